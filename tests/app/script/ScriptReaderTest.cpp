// The scenario reader: each kind of line, the words it takes (quoted texts, numbers, keys,
// menu paths), and the bad lines it refuses, naming them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/RZScriptReader.h"
#include "host/ui/AFXKeys.h"

namespace {

using Action = RZScriptStep::Action;
using Check = RZScriptStep::Check;
using Subject = RZScriptStep::Subject;
using Place = RZScriptTarget::Place;

// Reads a scenario that should hold one step and hands that step back. EXPECT_TRUE records a
// failure without leaving the function, so a refused line, or one giving zero or several steps,
// returns a default step and the caller's own checks go on from there.
RZScriptStep ReadOne(const std::string& line) {
  std::string why;
  const std::optional<std::vector<RZScriptStep>> steps = RZScriptReader::Read(line, &why);
  EXPECT_TRUE(steps) << line << " : " << why;
  // The optional is tested again because the expectation above does not stop on failure, and
  // front() on an empty vector would be undefined.
  if (!steps || steps->size() != 1) return {};
  return steps->front();
}

// The counterpart of ReadOne: the text must be refused, and the reason the reader wrote into `why`
// is returned for the caller to compare. The text may hold several lines.
std::string Refusal(const std::string& text) {
  std::string why;
  EXPECT_FALSE(RZScriptReader::Read(text, &why)) << text;
  return why;
}

TEST(ScriptReaderTest, ClicksTakeAControlByIdTextOrTableRankAndAPlaceInIt) {
  RZScriptStep step = ReadOne("click 9216");
  EXPECT_EQ(step.action, Action::kClick);
  EXPECT_EQ(step.target.controlId, 9216u);
  EXPECT_EQ(step.target.place, Place::kWhole);

  // Quotes decide how a control is named: a bare number fills controlId, a quoted text fills
  // controlText. The modifiers belong to the step, not to its target.
  step = ReadOne("double-click \"Afficher menu\" with Ctrl+Shift");
  EXPECT_EQ(step.action, Action::kDoubleClick);
  EXPECT_EQ(step.target.controlText, "Afficher menu");
  // The braces make the combined flags one unsigned value, and would not compile if it did not
  // fit.
  EXPECT_EQ(step.modifiers, unsigned{MK_CONTROL | MK_SHIFT});

  // The number right after `table` is the table's rank; the two after `cell` are the row, then the
  // column, so this line gives 2, 3 and 4.
  step = ReadOne("click table 2 cell 3 4");
  EXPECT_EQ(step.target.tableRank, 2u);
  EXPECT_EQ(step.target.place, Place::kCell);
  EXPECT_EQ(step.target.row, 3u);
  EXPECT_EQ(step.target.col, 4u);
  // With no number between `table` and `cell`, both numbers belong to the cell and the rank falls
  // back to 1.
  EXPECT_EQ(ReadOne("click table cell 1 2").target.tableRank, 1u) << "the first table when no rank is given";

  // A day has no field of its own: 14 is kept in `row`, and `place` tells whether that number is a
  // day or a row.
  step = ReadOne("click table 2 day 14");
  EXPECT_EQ(step.target.place, Place::kDay);
  EXPECT_EQ(step.target.row, 14u);

  // What follows `row` picks the place: a quoted text is a row looked up by its words (kRowText),
  // a bare number is a row's position (kRow).
  step = ReadOne("click 9240 row \"Pot-au-feu\"");
  EXPECT_EQ(step.target.place, Place::kRowText);
  EXPECT_EQ(step.target.rowText, "Pot-au-feu");
  step = ReadOne("click 9240 row 2");
  EXPECT_EQ(step.target.place, Place::kRow);
  EXPECT_EQ(step.target.row, 2u);
}

TEST(ScriptReaderTest, KeysAreReadWithTheirModifiers) {
  struct Case {
    const char* line;
    unsigned key;
    unsigned modifiers;
  };
  // Letters give the capital's code however they are typed, so `ctrl+alt+r` yields 'R' with two
  // flags, and the modifier names ignore case too. A digit such as 7 is the key's character '7',
  // not the number 7.
  const Case cases[] = {
      {"key Ctrl+Z", 'Z', MK_CONTROL},       {"key Shift+Down", VK_DOWN, MK_SHIFT},
      {"key Return", VK_RETURN, 0},          {"key ctrl+alt+r", 'R', MK_CONTROL | MK_ALT},
      {"key F12", VK_F12, 0},                {"key F5", VK_F5, 0},
      {"key Del", VK_DELETE, 0},             {"key Shift+Tab", VK_TAB, MK_SHIFT},
      {"key 7", '7', 0},
  };
  for (const Case& c : cases) {
    const RZScriptStep step = ReadOne(c.line);
    EXPECT_EQ(step.action, Action::kKey) << c.line;
    EXPECT_EQ(step.key, c.key) << c.line;
    EXPECT_EQ(step.modifiers, c.modifiers) << c.line;
  }
}

TEST(ScriptReaderTest, TextsKeepTheirBlanksAccentsAndEscapedQuotes) {
  RZScriptStep step = ReadOne(R"(type "crème  \"fraîche\" \\ " into 9217)");
  EXPECT_EQ(step.action, Action::kType);
  EXPECT_EQ(step.text, "crème  \"fraîche\" \\ ");
  EXPECT_TRUE(step.hasTarget);
  EXPECT_EQ(step.target.controlId, 9217u);
  // An empty text is accepted for typing, whereas `click ""` is refused, since an empty text
  // cannot name a control.
  step = ReadOne(R"(type "")");
  EXPECT_EQ(step.text, "");
  EXPECT_FALSE(step.hasTarget) << "typed to the focused window";
}

TEST(ScriptReaderTest, MenuPathsJoinTheirWordsAndSplitAtTheArrows) {
  // Only `>` separates entries, so the two bare words after it join with a blank into the single
  // entry "Nouveau menu".
  RZScriptStep step = ReadOne("menu Fichier > Nouveau menu");
  EXPECT_EQ(step.action, Action::kMenu);
  EXPECT_EQ(step.menuPath, (std::vector<std::string>{"Fichier", "Nouveau menu"}));
  // Bare and quoted entries may be mixed in one path; the quotes around the last entry are
  // dropped.
  step = ReadOne("menu Edition > Insérer un repas... > \"Dîner\"");
  EXPECT_EQ(step.menuPath, (std::vector<std::string>{"Edition", "Insérer un repas...", "Dîner"}));
  // The path of an expectation has no closing mark: the word `text` ends it, so the last entry is
  // "Annuler" and not "Annuler text". The quoted words after it are the wanted text.
  step = ReadOne("expect menu Edition > Annuler text \"Annuler Frappe\"");
  EXPECT_EQ(step.subject, Subject::kMenu);
  EXPECT_EQ(step.menuPath, (std::vector<std::string>{"Edition", "Annuler"}));
  EXPECT_EQ(step.check, Check::kText);
  EXPECT_EQ(step.text, "Annuler Frappe");
  // A state word ends the path in the same way, though nothing follows it.
  step = ReadOne("expect menu Edition > Rétablir disabled");
  EXPECT_EQ(step.menuPath, (std::vector<std::string>{"Edition", "Rétablir"}));
  EXPECT_EQ(step.check, Check::kDisabled);
}

TEST(ScriptReaderTest, ExpectationsNameWhatTheyLookAtAndWhatTheyWant) {
  struct Case {
    const char* line;
    Subject subject;
    Check check;
  };
  // A control or table gives kWindow, while `command` and `message` give subjects of their own.
  // `message` takes its quoted text directly, with no check word, and still comes out as kText.
  const Case cases[] = {
      {"expect 9216 text \"Afficher menu\"", Subject::kWindow, Check::kText},
      {"expect table day 3 shows \"Dîner\"", Subject::kWindow, Check::kShows},
      {"expect table day 4 lacks \"Dîner\"", Subject::kWindow, Check::kLacks},
      {"expect 9216 enabled", Subject::kWindow, Check::kEnabled},
      {"expect 9216 disabled", Subject::kWindow, Check::kDisabled},
      {"expect 9251 checked", Subject::kWindow, Check::kChecked},
      {"expect 9251 unchecked", Subject::kWindow, Check::kUnchecked},
      {"expect 9213 visible", Subject::kWindow, Check::kVisible},
      {"expect 9213 hidden", Subject::kWindow, Check::kHidden},
      {"expect table rows 7", Subject::kWindow, Check::kRows},
      {"expect command 57643 disabled", Subject::kCommand, Check::kDisabled},
      {"expect command 57643 text \"Annuler\"", Subject::kCommand, Check::kText},
      {"expect message \"Nothing to analyze!\"", Subject::kMessage, Check::kText},
  };
  for (const Case& c : cases) {
    const RZScriptStep step = ReadOne(c.line);
    EXPECT_EQ(step.action, Action::kExpect) << c.line;
    EXPECT_EQ(step.subject, c.subject) << c.line;
    EXPECT_EQ(step.check, c.check) << c.line;
  }
  // One field serves two purposes: `number` holds the wanted count for `rows` and the command's id
  // for `command`, so it has to be read together with `subject` and `check`.
  EXPECT_EQ(ReadOne("expect table rows 7").number, 7u);
  EXPECT_EQ(ReadOne("expect command 57643 disabled").number, 57643u);
}

TEST(ScriptReaderTest, AnswersDragsCommandsAndPicturesAreRead) {
  // An answer names its button by quoted text, kept in `text`, or by number, kept in `number`.
  RZScriptStep step = ReadOne("answer \"Oui\"");
  EXPECT_EQ(step.action, Action::kAnswer);
  EXPECT_EQ(step.text, "Oui");
  EXPECT_EQ(ReadOne("answer 6").number, 6u);

  // What stands before `to` becomes the target and what stands after it the destination, each with
  // its own place. The closing `with Ctrl` applies to the whole drag.
  step = ReadOne("drag 9240 row \"Lundi\" to table cell 2 4 with Ctrl");
  EXPECT_EQ(step.action, Action::kDrag);
  EXPECT_EQ(step.target.rowText, "Lundi");
  EXPECT_EQ(step.destination.tableRank, 1u);
  EXPECT_EQ(step.destination.row, 2u);
  EXPECT_EQ(step.modifiers, unsigned{MK_CONTROL});

  EXPECT_EQ(ReadOne("command 56230").number, 56230u);

  // Without `to`, the single word is the file name and the step has no target. With `to`, the
  // window comes first and the file after it, and quotes let that name hold a blank.
  step = ReadOne("dump semaine.svg");
  EXPECT_EQ(step.action, Action::kDump);
  EXPECT_FALSE(step.hasTarget);
  EXPECT_EQ(step.text, "semaine.svg");
  step = ReadOne("dump table 1 to \"la semaine.svg\"");
  EXPECT_TRUE(step.hasTarget);
  EXPECT_EQ(step.target.tableRank, 1u);
  EXPECT_EQ(step.text, "la semaine.svg");
}

TEST(ScriptReaderTest, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
  std::string why;
  // The input mixes both line endings and leaves the last line unended. Skipped lines still count:
  // a comment, an empty line and a line of blanks are 1 to 3, the click is 4, a comment is 5 and
  // the key is 6.
  const std::optional<std::vector<RZScriptStep>> steps =
      RZScriptReader::Read("# Une semaine\r\n\n   \t\n  click 9216  \r\n# fin\nkey Escape", &why);
  // These two must be ASSERTs, because the lines below index the vector.
  ASSERT_TRUE(steps) << why;
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].line, 4);
  EXPECT_EQ((*steps)[0].source, "click 9216") << "without its blanks and its carriage return";
  EXPECT_EQ((*steps)[1].line, 6);
  // An empty scenario is valid and gives an empty list of steps, which is not the empty optional
  // of a refusal.
  EXPECT_TRUE(RZScriptReader::Read("", &why)->empty());
}

TEST(ScriptReaderTest, ABadLineIsRefusedNamingItsNumberItsTextAndTheFault) {
  struct Case {
    const char* text;
    const char* says;
  };
  // One bad line refuses the whole scenario, even after a good one, as the first case shows.
  // `says` need only be part of the message. Limits are tried from outside: days 0 and 32 would be
  // the edges of a month, and 32 is the one used here; `Ctrl+` leaves an empty key name between
  // the guillemets.
  const Case cases[] = {
      {"click 9216\nclik 9216", "ligne 2 « clik 9216 » : action inconnue : « clik »"},
      {"click", "ligne 1 « click » : il manque le contrôle"},
      {"click 0", "« 0 » n'est ni un numéro de contrôle"},
      {"click 70000", "« 70000 » n'est ni un numéro de contrôle"},
      {"click Afficher", "« Afficher » n'est ni un numéro de contrôle ni un texte entre guillemets"},
      {"click \"\"", "le texte d'un contrôle ne peut pas être vide"},
      {"click 9216 now", "« now » en trop"},
      {"click 9216 with Meta", "« Meta » n'est pas Ctrl, Shift ni Alt"},
      {"click table cell 0 1", "« 0 » n'est pas un numéro de ligne"},
      {"click table cell 2", "il manque un numéro de colonne"},
      {"click 9240 row x", "« x » n'est ni un numéro de ligne"},
      {"click table day 32", "« 32 » n'est pas un jour du mois (de 1 à 31)"},
      {"type pain", "il faut le texte à taper entre guillemets, pas « pain »"},
      {"type \"pain", "guillemet non fermé"},
      {"type \"pain\"x", "un blanc doit suivre le guillemet fermant"},
      {"type pa\"in\"", "guillemet au milieu du mot « pa\"in\" »"},
      {"key Ctrl+", "touche inconnue : «  »"},
      {"key Hyper+Z", "« Hyper » n'est pas Ctrl, Shift ni Alt"},
      {"key F13", "touche inconnue : « F13 »"},
      {"menu Fichier", "chemin de menu incomplet"},
      {"menu Fichier >", "chemin de menu incomplet"},
      {"menu > Nouveau", "chemin de menu incomplet"},
      {"command abc", "« abc » n'est pas un numéro de commande"},
      {"answer Oui", "« Oui » n'est ni un numéro de bouton ni un texte entre guillemets"},
      {"drag 9240 table", "il faut « to » et l'endroit où déposer"},
      {"drag 9240 to", "il manque le contrôle"},
      {"expect 9216", "il faut ce qui est attendu : text \"...\", shows \"...\", lacks \"...\", enabled"},
      {"expect 9216 bold", "il faut ce qui est attendu"},
      {"expect 9216 text Afficher", "il faut le texte attendu entre guillemets"},
      {"expect table rows -1", "« -1 » n'est pas un nombre de lignes"},
      {"expect menu Edition > Annuler", "il faut ce qui est attendu après le chemin de menu"},
      {"expect command 57643 rows 2", "rows ne s'attend que d'une table ou d'une liste"},
      {"expect message Oui", "il faut le texte du message attendu entre guillemets"},
      {"expect command 57643 shows \"Annuler\"", "shows et lacks ne s'attendent que d'une fenêtre"},
      {"expect message lacks \"Oui\"", "il faut le texte du message attendu entre guillemets"},
      {"expect table shows Dîner", "il faut le texte qui doit s'y voir entre guillemets"},
      {"dump", "il manque le fichier de l'image"},
      {"dump 9227 x.svg", "il faut « to FICHIER » après la fenêtre"},
      {"dump \"\"", "le nom du fichier est vide"},
  };
  for (const Case& c : cases) {
    const std::string why = Refusal(c.text);
    EXPECT_NE(why.find(c.says), std::string::npos) << c.text << "\n  says: " << why;
    // rfind with position 0 can match only at the very start, so this requires the message to
    // begin with the line number's prefix.
    EXPECT_EQ(why.rfind("ligne ", 0), 0u) << why;
  }
}

TEST(ScriptReaderTest, BytesThatAreNotTextAreRefusedBeforeAnythingIsRead) {
  // 0xC3 opens a two-byte UTF-8 sequence, but the closing quote that follows is not a continuation
  // byte. The sound first line does not shift the number reported.
  EXPECT_EQ(Refusal("click 9216\ntype \"\xC3\"\n"), "ligne 2 : la ligne n'est pas de l'UTF-8");
  // The explicit length of 10 carries the zero byte into the string; without it the text would end
  // after `a` and be refused for its unclosed quote instead.
  EXPECT_EQ(Refusal(std::string("type \"a\0b\"", 10)), "ligne 1 : caractère de contrôle dans la ligne");
  EXPECT_EQ(Refusal("type \"\x1b[2J\""), "ligne 1 : caractère de contrôle dans la ligne");
  // With the 4096 of the message, the line is 6 + 4096 + 1 = 4103 bytes long.
  EXPECT_EQ(Refusal("type \"" + std::string(RZScriptReader::kMaxLineBytes, 'a') + "\""),
            "ligne 1 : ligne de plus de 4096 octets");
  // Newlines alone are blank lines, so only the total size can be at fault. That refusal concerns
  // the scenario as a whole and carries no line number.
  EXPECT_EQ(Refusal(std::string(RZScriptReader::kMaxBytes + 1, '\n')), "le scénario dépasse 1048576 octets");
  // A tab is a blank, and a literal replacement character is text like any other.
  EXPECT_EQ(ReadOne("type\t\"\xEF\xBF\xBD\"").text, "\xEF\xBF\xBD");
}

}  // namespace
