/*
 * Turns message-box answers and the save preference into IDYES, IDNO or IDCANCEL for the caller to
 * act on; nothing is saved here.
 */
#include "dialogs/RZSaveQuestion.h"

#include "host/model/RZPreferences.h"
#include "host/model/RZRTCObject.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"

int RZSaveQuestion::Show(unsigned stringId, const std::string& title, unsigned type) {
  return AfxMessageBox(RZReplaceFirst(RZResources::Instance().LoadString(stringId), "%s", title), type);
}

int RZSaveQuestion::AskCannotSave(const std::string& title) {
  return Show(kStrCannotSave, title, MB_OKCANCEL | MB_ICONWARNING) == IDOK ? IDNO : IDCANCEL;
}

int RZSaveQuestion::Ask(RZRTCObject& document, const std::string& title) {
  // Tested before the preference, so that a document that cannot be saved never gets an unasked
  // IDYES.
  if (document.GetStatus() != 0) {
    return AskCannotSave(title);
  }
  if (RZPreferences::Instance().GetInteger(kPrefSaveConfirmationOff) != 0) {
    return IDYES;
  }
  return Show(kStrSaveChanges, title, MB_YESNOCANCEL | MB_ICONQUESTION);
}

bool RZSaveQuestion::Succeeded(RZRTCObject* document, int result) {
  if (result != 0) {
    return true;
  }
  // With no document there is no reason to show, but the answer is still false.
  if (document != nullptr) {
    AfxMessageBox(document->GetLastError(), MB_OK | MB_ICONWARNING);
  }
  return false;
}
