#pragma once
// One line of a scenario, as the reader understood it: an action of the person (a click, a
// text typed, keys, a menu command, a drag), an answer for the next modal, a check of what
// a window shows, or a picture of a window. The runner carries it out.
#include <string>
#include <vector>

// What a line points at: a control of the window tree, by its control id, by its text as
// a person reads it ("&" marks aside) or, for the tables that have no id of their own, by
// their rank among the tables shown; and where in it (the middle, a cell of a table, a day
// of a calendar's month, a row of a list box). Ranks, rows and columns count from 1.
struct RZScriptTarget {
  enum class Place { kWhole, kCell, kDay, kRow, kRowText };

  unsigned controlId = 0;  // 0: found by `tableRank`, else by `controlText`
  unsigned tableRank = 0;  // the Nth table shown, in the windows' order
  std::string controlText;
  Place place = Place::kWhole;
  unsigned row = 0;       // kCell, kRow; kDay: the day of the month
  unsigned col = 0;        // kCell
  std::string rowText;     // kRowText

  // How messages name it: `9216`, `"Afficher menu"`, `table 1 cell 2 3`, `table 2 day 14`,
  // `9240 row "Lundi"`.
  std::string Describe() const;
};

struct RZScriptStep {
  enum class Action {
    kClick,
    kDoubleClick,
    kType,     // `text` to the focused window, or into `target` when `hasTarget`
    kKey,      // `key` with `modifiers`
    kMenu,     // the menu bar item at `menuPath`
    kCommand,  // the command `number` through the main window
    kAnswer,   // the next modal: its button `number` (an id), or the one reading `text`
    kDrag,     // from `target` to `destination`, with `modifiers` held
    kExpect,
    kDump,     // a picture of `target` (the main window when not `hasTarget`) to the file `text`
  };
  // What an expectation looks at.
  enum class Subject { kWindow, kMenu, kCommand, kMessage };
  // kText: what the control holds; kShows: a text drawn there (in the cell, the day, the row);
  // kLacks: a text drawn nowhere there.
  enum class Check { kText, kShows, kLacks, kEnabled, kDisabled, kChecked, kUnchecked, kVisible, kHidden, kRows };

  int line = 0;        // from 1
  std::string source;  // the line as written, blanks at its ends aside
  Action action = Action::kClick;
  bool hasTarget = false;
  RZScriptTarget target;
  RZScriptTarget destination;
  std::vector<std::string> menuPath;
  unsigned number = 0;
  unsigned key = 0;        // a virtual key
  unsigned modifiers = 0;  // MK_SHIFT, MK_CONTROL, MK_ALT
  std::string text;
  Subject subject = Subject::kWindow;
  Check check = Check::kText;
};
