/*
 * Moves values between dialog controls and members, in the direction that saveAndValidate gives.
 * Each exchange returns at once when an earlier field has failed, so one refusal leaves the later
 * members untouched. DDX_RZFloat shows its value through FloatText and reads it back as a double
 * through DDX_Text.
 */
#include "servings/RZDialogExchange.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/CWnd.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/resources/RZHostResources.h"
#include "host/ui/resources/RZResources.h"

namespace {

// The shortest "%g" form (6 to 9 significant digits) that reads back as `value`.
std::string FloatText(float value) {
  char text[32];
  // 0.1f is done at 6 digits as "0.1", while 16777216 needs 8, because 6 or 7 digits read back as
  // another float.
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) {
      break;
    }
  }
  return text;
}

}  // namespace

void DDX_Check(CDataExchange* dx, unsigned id, int& value) {
  if (dx->HasFailed()) {
    return;
  }
  auto* button = dynamic_cast<CButton*>(dx->PrepareCtrl(id));
  if (button == nullptr) {
    return;
  }
  if (dx->saveAndValidate) {
    value = button->GetCheck() != 0 ? 1 : 0;
  } else {
    button->SetCheck(value != 0 ? 1 : 0);
  }
}

void DDX_RZFloat(CDataExchange* dx, unsigned id, float& value) {
  if (dx->HasFailed()) {
    return;
  }
  if (!dx->saveAndValidate) {
    if (CWnd* field = dx->PrepareCtrl(id)) {
      field->SetWindowText(FloatText(value));
    }
    return;
  }
  double typed = value;
  DDX_Text(dx, id, typed);
  if (dx->HasFailed()) {
    return;
  }
  // 1e39 is a valid double but lies beyond the float maximum of about 3.4e38, so it is refused
  // before the narrowing cast and value keeps its old number.
  if (std::fabs(typed) > static_cast<double>(std::numeric_limits<float>::max())) {
    AFXMessageBoxWnd box(RZResources::Instance().LoadString(kStrParseReal), std::string(), MB_OK | MB_ICONWARNING,
                         kStrParseReal, dx->dialog);
    box.DoModal();
    dx->Fail();
    return;
  }
  value = static_cast<float>(typed);
}
