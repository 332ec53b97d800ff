/*
 * Moves one value at a time between a dialog control and a member, in the direction fixed by
 * saveAndValidate. DDX_Text looks the control up through PrepareCtrl, which also records it, then
 * either writes the value as text or takes the text back, parsing it for numbers. A refusal goes
 * through Refuse, which shows the message and calls Fail. No method clears failed_, so one
 * CDataExchange serves one pass. Members stored before a refusal keep their new values.
 */
#include "host/ui/CDataExchange.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "host/ui/text/RZText.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/CDialog.h"
#include "host/ui/resources/RZHostResources.h"
#include "host/ui/resources/RZResources.h"

namespace {

// A whole number with an optional sign and blanks around it; false for anything else or a
// number outside the range of long.
bool ParseWhole(const std::string& text, long* value) {
  const std::string t = RZTrim(text);
  if (t.empty()) {
    return false;
  }
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make a
  // good number fail.
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(t.c_str(), &end, 10);
  // The parse must reach the end of the text: "12abc" stops at "a" and a lone "-" converts
  // nothing, so both are refused.
  if (errno == ERANGE || end != t.c_str() + t.size()) {
    return false;
  }
  *value = parsed;
  return true;
}

// A real number, "," or "." before the decimals; false for anything else or a value that is
// not finite.
bool ParseReal(const std::string& text, double* value) {
  std::string t = RZTrim(text);
  if (t.empty()) {
    return false;
  }
  // "1,5" becomes "1.5". "1,234.5" becomes "1.234.5", where strtod stops at the second point, so
  // grouped digits are refused.
  for (char& c : t) {
    if (c == ',') {
      c = '.';
    }
  }
  // Only plain decimal forms: no hexadecimal, infinity or "nan" spellings.
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) {
    return false;
  }
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(t.c_str(), &end);
  if (errno == ERANGE || end != t.c_str() + t.size() || !std::isfinite(parsed)) {
    return false;
  }
  *value = parsed;
  return true;
}

void Refuse(CDataExchange* dx, unsigned stringId, const std::string& text) {
  AFXMessageBoxWnd box(text, std::string(), MB_OK | MB_ICONWARNING, stringId, dx->dialog);
  box.DoModal();
  dx->Fail();
}

void Refuse(CDataExchange* dx, unsigned stringId) { Refuse(dx, stringId, RZResources::Instance().LoadString(stringId)); }

// The whole-number exchange shared by int and long members.
template <class T>
void ExchangeWhole(CDataExchange* dx, unsigned id, T& value) {
  if (dx->HasFailed()) {
    return;
  }
  CWnd* field = dx->PrepareCtrl(id);
  if (field == nullptr) {
    return;
  }
  if (!dx->saveAndValidate) {
    field->SetWindowText(std::to_string(value));
    return;
  }
  long parsed = 0;
  // Where long is wider than int, 3000000000 passes ParseWhole, and only the limits of T keep the
  // cast from changing the number.
  if (!ParseWhole(field->GetWindowText(), &parsed) || parsed < static_cast<long>(std::numeric_limits<T>::min()) ||
      parsed > static_cast<long>(std::numeric_limits<T>::max())) {
    Refuse(dx, kStrParseInt);
    return;
  }
  value = static_cast<T>(parsed);
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(unsigned id) {
  CWnd* control = dialog != nullptr ? dialog->GetDlgItem(id) : nullptr;
  if (control != nullptr) {
    lastControl_ = control;
  }
  return control;
}

void CDataExchange::Fail() {
  failed_ = true;
  if (dialog != nullptr && lastControl_ != nullptr && lastControl_->IsWindow()) {
    dialog->GotoDlgCtrl(lastControl_);
  }
}

void DDX_Text(CDataExchange* dx, unsigned id, std::string& value) {
  if (dx->HasFailed()) {
    return;
  }
  CWnd* field = dx->PrepareCtrl(id);
  if (field == nullptr) {
    return;
  }
  if (dx->saveAndValidate) {
    value = field->GetWindowText();
  } else {
    field->SetWindowText(value);
  }
}

void DDX_Text(CDataExchange* dx, unsigned id, int& value) { ExchangeWhole(dx, id, value); }

void DDX_Text(CDataExchange* dx, unsigned id, long& value) { ExchangeWhole(dx, id, value); }

void DDX_Text(CDataExchange* dx, unsigned id, double& value) {
  if (dx->HasFailed()) {
    return;
  }
  CWnd* field = dx->PrepareCtrl(id);
  if (field == nullptr) {
    return;
  }
  if (!dx->saveAndValidate) {
    char text[32];
    // Fifteen significant digits show 0.1 as "0.1", without the rounding tail that seventeen would
    // bring; the longest result still fits the buffer.
    std::snprintf(text, sizeof text, "%.15g", value);
    field->SetWindowText(text);
    return;
  }
  if (!ParseReal(field->GetWindowText(), &value)) {
    Refuse(dx, kStrParseReal);
  }
}

void DDV_MaxChars(CDataExchange* dx, const std::string& value, std::size_t maxChars) {
  // The check runs on the member that DDX_Text has already filled, so a refused text stays in it.
  // Exactly maxChars characters pass.
  if (dx->HasFailed() || !dx->saveAndValidate || RZCharCount(value) <= maxChars) {
    return;
  }
  const std::string text =
      RZReplaceFirst(RZResources::Instance().LoadString(kStrParseMaxChars), "%d", std::to_string(maxChars));
  Refuse(dx, kStrParseMaxChars, text);
}
