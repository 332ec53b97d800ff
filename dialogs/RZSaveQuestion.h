#pragma once
// The questions an editor asks before it leaves a document with unsaved changes, and the
// report of a step the host refused. The menu editor and the meal-plan editor ask the same:
// a document never stored cannot be saved from the editor, so its question (50166) offers
// only to leave it unsaved or to stay; a stored one is saved at once when the preferences
// say so, else 50040 asks Yes, No or Cancel. "%s" in the strings stands for the title.
#include <string>

class RZRTCObject;

class RZSaveQuestion {
 public:
  static constexpr unsigned kStrSaveChanges = 50040;
  static constexpr unsigned kStrCannotSave = 50166;

  // IDYES, IDNO or IDCANCEL for leaving `document`, shown as `title`.
  static int Ask(RZRTCObject& document, const std::string& title);
  // 50166 with OK and Cancel: IDNO (leave it unsaved) or IDCANCEL.
  static int AskCannotSave(const std::string& title);
  // Whether `result` (a host step on `document`: 1 done, 0 refused) succeeded; a refusal
  // shows the host's reason.
  static bool Succeeded(RZRTCObject* document, int result);

 private:
  static int Show(unsigned stringId, const std::string& title, unsigned type);
};
