/*
 * Edits the two serving numbers of one menu line. Edit copies the menu, recipe and line values
 * into the dialog's public fields, runs it and writes the result back according to how it ended.
 * OnInitDialog sets the texts from those fields, so they must be filled before DoModal.
 * DoDataExchange carries just the scale and the divisor between members and controls.
 */
#include "servings/CustomServings.h"

#include "dialogs/RZDialogFonts.h"
#include "host/model/RZMenu.h"
#include "host/model/RZMenuItem.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "resources/ServingsDialogIds.h"

namespace {

// Four characters make 9999 the largest number that fits in either field.
constexpr int kServingsChars = 4;

}  // namespace

CustomServings::CustomServings(CWnd* parent) : CDialog(kCustomServingsDialog, parent) {}

int CustomServings::Edit(CWnd* parent, RZMenuItem& item) {
  // A line whose parent is not a menu has no servings to start from, so it ends here without a
  // dialog.
  auto* menu = dynamic_cast<RZMenu*>(item.GetParent());
  if (menu == nullptr) {
    return 0;
  }
  CustomServings dialog(parent);
  dialog.menuServings = menu->GetServings();
  // The lock keeps the recipe alive while its servings and title are copied; the dialog itself
  // holds no pointer to it.
  AFXPtrLock<RZObject> found = item.GetEmbeddedRecipe().Dereference();
  if (auto* recipe = dynamic_cast<RZRecipe*>(found.Get())) {
    dialog.recipeServings = recipe->GetServings();
    dialog.recipeName = recipe->GetTitle();
  }
  const int scale = item.GetScaleToServe();
  const int divisor = item.GetPortionDivisor();
  // A value of -1 marks a number that is not set. With a menu for 6, a scale of -1 and a divisor
  // of 4, the dialog opens on 6 and 4.
  dialog.scaleToServe = scale == -1 ? dialog.menuServings : scale;
  dialog.portionDivisor = divisor == -1 ? dialog.menuServings : divisor;

  switch (dialog.DoModal()) {
    case IDOK:
      // Both numbers are stored even if left untouched, so a scale that was not set and opened on
      // the menu's 6 becomes a set 6.
      item.SetScaleToServe(dialog.scaleToServe);
      item.SetPortionDivisor(dialog.portionDivisor);
      return 1;
    case kRedefine:
      // Clearing both, rather than storing the menu's present servings, lets the line follow later
      // changes of the menu.
      item.ClearScaleToServe();
      item.ClearPortionDivisor();
      return 1;
    default:
      return 0;
  }
}

bool CustomServings::OnInitDialog() {
  const RZResources& strings = RZResources::Instance();
  SetDlgItemText(kCustomPlanned, strings.LoadString(kStrPlannedServings) + " " + std::to_string(menuServings));
  SetDlgItemText(kCustomIntro, strings.LoadString(kStrCustomIntro));
  SetDlgItemText(kCustomScaleHeading, strings.LoadString(kStrScaleHeading));
  SetDlgItemText(kCustomItem, RZReplaceFirst(strings.LoadString(kStrCustomItem), "%s", recipeName));
  SetDlgItemText(kCustomScaleLabel, strings.LoadString(kStrScaleLabel));
  SetDlgItemText(kCustomOriginalLabel, strings.LoadString(kStrOriginalServings));
  SetDlgItemText(kCustomOriginalServings, std::to_string(recipeServings));
  SetDlgItemText(kCustomPortionsHeading, strings.LoadString(kStrPortionsHeading));
  SetDlgItemText(kCustomPortionsIntro, strings.LoadString(kStrPortionsIntro));
  SetDlgItemText(kCustomRecipeFor, strings.LoadString(kStrRecipeFor));
  SetDlgItemText(kCustomPortionsUnit, strings.LoadString(kStrPortionsUnit));

  const bool result = CDialog::OnInitDialog();
  RZSetControlFonts(*this, {kCustomPlanned, kCustomScaleHeading, kCustomOriginalServings, kCustomPortionsHeading},
                    kPrefHeadingFont);
  RZSetControlFonts(*this, {IDOK, IDCANCEL, kCustomRedefine}, kPrefDialogFont);
  const COLORREF background = AFXPreferredColor(kPrefBackgroundColor);
  for (unsigned id : {kCustomScaleField, kCustomPortionsField}) {
    // A control that is absent or is not a rich edit is skipped, leaving it without limit or
    // colour.
    if (auto* field = dynamic_cast<RZRichEdit*>(GetDlgItem(id))) {
      field->LimitText(kServingsChars);
      field->SetBackgroundColor(background);
    }
  }
  return result;
}

void CustomServings::DoDataExchange(CDataExchange* dx) {
  // The same two calls serve both directions, filling the fields and reading them back.
  DDX_Text(dx, kCustomScaleField, scaleToServe);
  DDX_Text(dx, kCustomPortionsField, portionDivisor);
}

const AFXCommandMap* CustomServings::GetCommandMap() const {
  // Built once, on the first call, and chained to the CDialog map so that the base commands keep
  // working.
  static const AFXCommandTable<CustomServings> table =
      AFXCommandTable<CustomServings>(CDialog::GetCommandMap()).On(kCustomRedefine, &CustomServings::OnRedefine);
  return &table;
}

// Ends the dialog without reading the fields, so numbers typed before this button are dropped.
void CustomServings::OnRedefine() { EndDialog(kRedefine); }
