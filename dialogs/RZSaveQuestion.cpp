#include "dialogs/RZSaveQuestion.h"

#include "host/model/RZPreferences.h"
#include "host/model/RZRTCObject.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/resources/RZResources.h"

int RZSaveQuestion::Show(unsigned stringId, const std::string& title, unsigned type) {
  std::string text = RZResources::Instance().LoadString(stringId);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) {
    text.replace(at, 2, title);
  }
  return AfxMessageBox(text, type);
}

int RZSaveQuestion::AskCannotSave(const std::string& title) {
  return Show(kStrCannotSave, title, MB_OKCANCEL | MB_ICONWARNING) == IDOK ? IDNO : IDCANCEL;
}

int RZSaveQuestion::Ask(RZRTCObject& document, const std::string& title) {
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
  if (document != nullptr) {
    AfxMessageBox(document->GetLastError(), MB_OK | MB_ICONWARNING);
  }
  return false;
}
