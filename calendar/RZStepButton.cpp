/*
 * Swaps a control made by the dialog template for a bitmap button, reading the old window's
 * attributes before it goes.
 */
#include "calendar/RZStepButton.h"

#include <memory>

#include "host/ui/CDialog.h"
#include "host/ui/controls/AFXBitmapButton.h"
#include "host/ui/controls/AFXControlStyles.h"

bool RZReplaceWithStepButton(CDialog& dialog, unsigned id, unsigned firstPicture) {
  CWnd* placeHolder = dialog.GetDlgItem(id);
  if (placeHolder == nullptr) return false;
  auto button = std::make_unique<AFXBitmapButton>();
  button->LoadBitmaps(firstPicture, firstPicture + 1, firstPicture + 2, firstPicture + 3);
  // The place holder's style says whether the button starts shown and enabled.
  const AFXCreateParams params{"Button", placeHolder->GetWindowText(), placeHolder->GetStyle(),
                               placeHolder->GetRectInParent(), id};
  // Destroyed only after its text, style and rectangle are copied, and before the button is
  // created, so two children never share the id.
  placeHolder->DestroyWindow();
  return dialog.CreateChild(std::move(button), params) != nullptr;
}
