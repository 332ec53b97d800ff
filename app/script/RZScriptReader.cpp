/*
 * Turns a scenario's text into a list of steps, or into one French message about the first line
 * that cannot be read. Read cuts the text into lines, refuses bad bytes, skips blank and "#" lines
 * and hands the others to ReadStep. There a LineReader splits the line into words, the verb picks
 * a branch, and the Read... helpers take words in grammar order to fill the step. They share the
 * LineReader's error, which ReadStep reports at the end, so a helper may return without saying
 * that it failed. Whether a control or menu exists is left until the steps run.
 */
#include "app/script/RZScriptReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "host/ui/AFXKeys.h"
#include "host/ui/text/RZText.h"

namespace {

// The quotes are gone from `text`, so `quoted` is what still tells the control number 12 from a
// control whose text is "12".
struct Word {
  std::string text;
  bool quoted = false;
};

// A line's reading: its words, then a cursor over them. Each Take... leaves `error` set
// (and answers nothing) when the line does not hold what was asked.
class LineReader {
 public:
  explicit LineReader(std::string_view line) { Split(line); }

  bool Failed() const { return !error_.empty(); }
  const std::string& GetError() const { return error_; }
  // The first message stays, since a later one is often a consequence of it. An empty message
  // would not count as a failure: Failed() looks at the text.
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }
  bool AtEnd() const { return next_ >= words_.size(); }
  // Skip() moves the cursor without a test, so it could stand past the end; without the min the
  // subtraction would wrap round to a huge count.
  std::size_t Left() const { return words_.size() - std::min(next_, words_.size()); }

  // Whether the next word is the bare keyword `word`; it is taken when it is.
  bool TakeKeyword(std::string_view word) {
    // A mismatch moves nothing and sets no error, so callers can try one keyword after another.
    // Case matters here, unlike in key names.
    if (AtEnd() || words_[next_].quoted || words_[next_].text != word) return false;
    ++next_;
    return true;
  }
  std::optional<Word> TakeWord(const char* what) {
    if (AtEnd()) {
      Fail(std::string("il manque ") + what);
      return std::nullopt;
    }
    return words_[next_++];
  }
  std::optional<std::string> TakeBare(const char* what) {
    std::optional<Word> word = TakeWord(what);
    if (!word) return std::nullopt;
    if (word->quoted) {
      Fail(std::string("« ") + word->text + " » entre guillemets : il faut " + what);
      return std::nullopt;
    }
    return word->text;
  }
  std::optional<std::string> TakeQuoted(const char* what) {
    std::optional<Word> word = TakeWord(what);
    if (!word) return std::nullopt;
    if (!word->quoted) {
      Fail(std::string("il faut ") + what + " entre guillemets, pas « " + word->text + " »");
      return std::nullopt;
    }
    return word->text;
  }
  // A whole number from `low` to `high`.
  std::optional<unsigned> TakeNumber(const char* what, unsigned low, unsigned high) {
    std::optional<std::string> word = TakeBare(what);
    if (!word) return std::nullopt;
    std::optional<unsigned> value = Number(*word, low, high);
    if (!value) {
      Fail(std::string("« ") + *word + " » n'est pas " + what + " (de " + std::to_string(low) + " à " +
           std::to_string(high) + ")");
    }
    return value;
  }
  void Skip() { ++next_; }
  // The next word as a number from `low` to `high`, not taken; nothing when it is not one.
  std::optional<unsigned> PeekNumber(unsigned low, unsigned high) const {
    if (AtEnd() || words_[next_].quoted) return std::nullopt;
    return Number(words_[next_].text, low, high);
  }
  void ExpectEnd() {
    if (!Failed() && !AtEnd()) Fail("« " + words_[next_].text + " » en trop");
  }
  // The words left, up to (not including) the last `keep` of them.
  std::vector<Word> TakeAllBut(std::size_t keep) {
    std::vector<Word> taken;
    while (Left() > keep) taken.push_back(words_[next_++]);
    return taken;
  }
  const std::vector<Word>& GetWords() const { return words_; }

  // The whole word must be digits: "12a" stops before the a, "-1" and "+1" do not start with a
  // digit, and a value too large for unsigned is reported as an error; each gives nothing. Leading
  // zeros pass, so "007" is 7.
  static std::optional<unsigned> Number(std::string_view text, unsigned low, unsigned high) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
  }

 private:
  void Split(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
      if (line[i] == ' ' || line[i] == '\t') {
        ++i;
      } else if (line[i] == '"') {
        // A quoted word is kept even when empty, so that the callers decide whether an empty text
        // will do.
        Word word{"", true};
        bool closed = false;
        for (++i; i < line.size(); ++i) {
          if (line[i] == '"') {
            closed = true;
            ++i;
            break;
          }
          // A backslash before any other character stays in the text. For a\"b between quotes, the
          // extra step drops the backslash and the word is a"b. The i + 1 test keeps a backslash
          // at the line's end from reading past it.
          if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
          word.text += line[i];
        }
        if (!closed) {
          Fail("guillemet non fermé");
          return;
        }
        if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
          Fail("un blanc doit suivre le guillemet fermant");
          return;
        }
        words_.push_back(std::move(word));
      } else {
        // find_first_of answers npos for a word that ends the line; the min turns that into the
        // line's length.
        const std::size_t end = std::min(line.find_first_of(" \t", i), line.size());
        std::string text(line.substr(i, end - i));
        if (text.find('"') != std::string::npos) {
          Fail("guillemet au milieu du mot « " + text + " »");
          return;
        }
        words_.push_back({std::move(text), false});
        i = end;
      }
    }
  }

  std::vector<Word> words_;
  std::size_t next_ = 0;
  std::string error_;
};

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for the negative char values that UTF-8 bytes
           // can have.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<unsigned> ModifierFlag(std::string_view name) {
  if (SameLetters(name, "Ctrl")) return MK_CONTROL;
  if (SameLetters(name, "Shift")) return MK_SHIFT;
  if (SameLetters(name, "Alt")) return MK_ALT;
  return std::nullopt;
}

// Tries the table of names, then a single letter or digit, then F1 to F12. So "F" is the letter
// key, while "F5" is too long for the second rule and reaches the third.
std::optional<unsigned> KeyCode(std::string_view name) {
  struct Named {
    const char* name;
    unsigned vk;
  };
  static constexpr Named kKeys[] = {
      {"Return", VK_RETURN}, {"Enter", VK_RETURN},     {"Tab", VK_TAB},       {"Escape", VK_ESCAPE},
      {"Esc", VK_ESCAPE},    {"Space", VK_SPACE},      {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
      {"Del", VK_DELETE},    {"Insert", VK_INSERT},    {"Home", VK_HOME},     {"End", VK_END},
      {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT},    {"Up", VK_UP},         {"Down", VK_DOWN},
      {"Left", VK_LEFT},     {"Right", VK_RIGHT},
  };
  for (const Named& key : kKeys) {
    if (SameLetters(name, key.name)) return key.vk;
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    // The virtual-key codes of letters and digits are those of the uppercase characters: "z" gives
    // 'Z'.
    return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    // "F5" gives n = 5 and so VK_F1 + 4, the codes being consecutive; F0 and F13 are out of range
    // and give nothing.
    if (std::optional<unsigned> n = LineReader::Number(name.substr(1), 1, 12)) return VK_F1 + *n - 1;
  }
  return std::nullopt;
}

// Modifiers joined by "+" ("Ctrl+Shift"), and with `withKey` a key after them ("Ctrl+Z").
bool ReadKeys(LineReader& reader, std::string_view text, bool withKey, unsigned* key, unsigned* modifiers) {
  // "Ctrl+Shift+Z" gives three parts; with `withKey` the last is the key and the two before it are
  // modifiers. Without it each part must be a modifier and `*key` is left alone. Repeating a
  // modifier changes nothing, as the flags are or-ed.
  const std::vector<std::string> parts = RZSplit(text, '+');
  *modifiers = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool isKey = withKey && i + 1 == parts.size();
    if (isKey) {
      if (std::optional<unsigned> vk = KeyCode(parts[i])) {
        *key = *vk;
        continue;
      }
      reader.Fail("touche inconnue : « " + parts[i] + " »");
      return false;
    }
    if (std::optional<unsigned> flag = ModifierFlag(parts[i])) {
      *modifiers |= *flag;
      continue;
    }
    reader.Fail("« " + parts[i] + " » n'est pas Ctrl, Shift ni Alt");
    return false;
  }
  return true;
}

void ReadModifiers(LineReader& reader, RZScriptStep& step) {
  if (!reader.TakeKeyword("with")) return;
  if (std::optional<std::string> keys = reader.TakeBare("les touches tenues (Ctrl, Shift, Alt)")) {
    ReadKeys(reader, *keys, false, &step.key, &step.modifiers);
  }
}

// A control by its id or its text; false (the reader failed) for anything else.
bool ReadControl(LineReader& reader, RZScriptTarget& target) {
  std::optional<Word> control = reader.TakeWord("le contrôle (son numéro, son texte entre guillemets ou table)");
  if (!control) return false;
  if (control->quoted) {
    if (control->text.empty()) reader.Fail("le texte d'un contrôle ne peut pas être vide");
    target.controlText = control->text;
  } else if (std::optional<unsigned> id = LineReader::Number(control->text, 1, RZScriptReader::kMaxId)) {
    // Numbers start at 1 because a controlId of 0 tells the runner that the control is named by
    // its text.
    target.controlId = *id;
  } else {
    reader.Fail("« " + control->text + " » n'est ni un numéro de contrôle ni un texte entre guillemets");
    return false;
  }
  return true;
}

// TARGET := CONTROL [PLACE]; CONTROL := table [N] | ID | "TEXT".
void ReadTarget(LineReader& reader, RZScriptTarget& target) {
  // A bare `table` is the first one shown. The number is peeked at before it is taken, so that in
  // `table cell 2 3` the word `cell` stays for the place below; in `table 2 cell 1 1` the first 2
  // is the rank.
  if (reader.TakeKeyword("table")) {
    target.tableRank = 1;
    if (std::optional<unsigned> rank = reader.PeekNumber(1, RZScriptReader::kMaxCount)) {
      target.tableRank = *rank;
      reader.Skip();
    }
  } else if (!ReadControl(reader, target)) {
    return;
  }
  if (reader.TakeKeyword("cell")) {
    target.place = RZScriptTarget::Place::kCell;
    if (std::optional<unsigned> row = reader.TakeNumber("un numéro de ligne", 1, RZScriptReader::kMaxCount)) target.row = *row;
    if (std::optional<unsigned> col = reader.TakeNumber("un numéro de colonne", 1, RZScriptReader::kMaxCount)) target.col = *col;
  } else if (reader.TakeKeyword("day")) {
    target.place = RZScriptTarget::Place::kDay;
    // The day is kept in `row`. 31 is the widest bound; whether the month shown has that day is
    // checked when the step runs.
    if (std::optional<unsigned> day = reader.TakeNumber("un jour du mois", 1, 31)) target.row = *day;
  } else if (reader.TakeKeyword("row")) {
    std::optional<Word> row = reader.TakeWord("la ligne (son numéro ou son texte entre guillemets)");
    if (!row) return;
    if (row->quoted) {
      target.place = RZScriptTarget::Place::kRowText;
      target.rowText = row->text;
    } else if (std::optional<unsigned> n = LineReader::Number(row->text, 1, RZScriptReader::kMaxCount)) {
      target.place = RZScriptTarget::Place::kRow;
      target.row = *n;
    } else {
      reader.Fail("« " + row->text + " » n'est ni un numéro de ligne ni un texte entre guillemets");
    }
  }
}

// Menu items from the words left (all but the last `keep`), separated by ">".
void ReadMenuPath(LineReader& reader, std::size_t keep, std::vector<std::string>& path) {
  // Words between two ">" are joined by one blank, so names need no quotes: `Edit > Select All`
  // gives "Edit" and "Select All". A quoted ">" is part of a name. `empty` means that no word has
  // come since the last separator.
  std::string item;
  bool empty = true;
  for (const Word& word : reader.TakeAllBut(keep)) {
    if (!word.quoted && word.text == ">") {
      // A ">" with nothing before it, as in `A > > B`, leaves `empty` true and so ends in the
      // failure below, like a path that ends in ">".
      if (empty) break;
      path.push_back(item);
      item.clear();
      empty = true;
      continue;
    }
    item += (empty ? "" : " ") + word.text;
    empty = false;
  }
  if (empty) {
    reader.Fail("chemin de menu incomplet : il faut « Menu > Commande »");
    return;
  }
  path.push_back(item);
  if (path.size() < 2) reader.Fail("chemin de menu incomplet : il faut « Menu > Commande »");
}

bool IsStateWord(const Word& word) {
  static constexpr const char* kStates[] = {"enabled", "disabled", "checked", "unchecked", "visible", "hidden"};
  // A quoted word is no state: `text "enabled"` ends in a text, and CheckLength must count two
  // words for it.
  return !word.quoted && std::any_of(std::begin(kStates), std::end(kStates), [&](const char* s) { return word.text == s; });
}

// How many words at the end of the line make its check: 1 for a state, 2 for `text "..."` or `rows N`.
std::size_t CheckLength(const LineReader& reader) {
  // Item names are free words, so the check is looked for from the line's end: `Edit > Undo
  // enabled` gives 1, `Edit > Undo text "Undo"` gives 2, and 0 means no check. shows, lacks and
  // rows are counted too, so that ReadExpect can refuse them with their own message.
  const std::vector<Word>& words = reader.GetWords();
  if (words.size() >= 1 && IsStateWord(words.back())) return 1;
  if (words.size() >= 2 && !words[words.size() - 2].quoted &&
      (words[words.size() - 2].text == "text" || words[words.size() - 2].text == "shows" ||
       words[words.size() - 2].text == "lacks" || words[words.size() - 2].text == "rows")) {
    return 2;
  }
  return 0;
}

void ReadCheck(LineReader& reader, RZScriptStep& step) {
  using Check = RZScriptStep::Check;
  struct State {
    const char* word;
    Check check;
  };
  static constexpr State kStates[] = {{"enabled", Check::kEnabled},   {"disabled", Check::kDisabled},
                                      {"checked", Check::kChecked},   {"unchecked", Check::kUnchecked},
                                      {"visible", Check::kVisible},   {"hidden", Check::kHidden}};
  if (reader.TakeKeyword("text")) {
    step.check = Check::kText;
    if (std::optional<std::string> text = reader.TakeQuoted("le texte attendu")) step.text = *text;
    return;
  }
  // `lacks` is tried only when `shows` was not taken, so in this branch a false `shows` means
  // lacks.
  if (const bool shows = reader.TakeKeyword("shows"); shows || reader.TakeKeyword("lacks")) {
    step.check = shows ? Check::kShows : Check::kLacks;
    if (std::optional<std::string> text = reader.TakeQuoted(shows ? "le texte qui doit s'y voir" : "le texte qui ne doit pas s'y voir")) {
      step.text = *text;
    }
    return;
  }
  if (reader.TakeKeyword("rows")) {
    step.check = Check::kRows;
    if (std::optional<unsigned> rows = reader.TakeNumber("un nombre de lignes", 0, RZScriptReader::kMaxCount)) {
      step.number = *rows;
    }
    return;
  }
  for (const State& state : kStates) {
    if (reader.TakeKeyword(state.word)) {
      step.check = state.check;
      return;
    }
  }
  reader.Fail(
      "il faut ce qui est attendu : text \"...\", shows \"...\", lacks \"...\", enabled, disabled, checked, unchecked, "
      "visible, hidden ou rows N");
}

void ReadExpect(LineReader& reader, RZScriptStep& step) {
  using Subject = RZScriptStep::Subject;
  if (reader.TakeKeyword("message")) {
    step.subject = Subject::kMessage;
    step.check = RZScriptStep::Check::kText;
    if (std::optional<std::string> text = reader.TakeQuoted("le texte du message attendu")) step.text = *text;
    return;
  }
  if (reader.TakeKeyword("menu")) {
    step.subject = Subject::kMenu;
    // Measured before the path is read, because ReadMenuPath must know how many words to leave for
    // ReadCheck.
    const std::size_t check = CheckLength(reader);
    if (check == 0) {
      reader.Fail("il faut ce qui est attendu après le chemin de menu");
      return;
    }
    ReadMenuPath(reader, check, step.menuPath);
  } else if (reader.TakeKeyword("command")) {
    step.subject = Subject::kCommand;
    if (std::optional<unsigned> id = reader.TakeNumber("un numéro de commande", 1, RZScriptReader::kMaxId)) step.number = *id;
  } else {
    step.subject = Subject::kWindow;
    step.hasTarget = true;
    ReadTarget(reader, step.target);
  }
  if (!reader.Failed()) ReadCheck(reader, step);
  // Refused while reading, before any step has run. `visible` and `hidden` do pass here for menus
  // and commands; the runner refuses those.
  if (step.subject != Subject::kWindow && step.check == RZScriptStep::Check::kRows) {
    reader.Fail("rows ne s'attend que d'une table ou d'une liste");
  }
  if (step.subject != Subject::kWindow && (step.check == RZScriptStep::Check::kShows || step.check == RZScriptStep::Check::kLacks)) {
    reader.Fail("shows et lacks ne s'attendent que d'une fenêtre");
  }
}

void ReadDump(LineReader& reader, RZScriptStep& step) {
  // One word left is the file; more must be a target, `to` and the file. `dump out.svg` has 1
  // left, `dump 12 to out.svg` has 3.
  if (reader.Left() > 1) {
    step.hasTarget = true;
    ReadTarget(reader, step.target);
    if (!reader.Failed() && !reader.TakeKeyword("to")) reader.Fail("il faut « to FICHIER » après la fenêtre");
  }
  if (reader.Failed()) return;
  if (std::optional<Word> file = reader.TakeWord("le fichier de l'image")) {
    if (file->text.empty()) reader.Fail("le nom du fichier est vide");
    step.text = file->text;
  }
}

std::optional<RZScriptStep> ReadStep(std::string_view line, int number, std::string* why) {
  using Action = RZScriptStep::Action;
  RZScriptStep step;
  step.line = number;
  step.source = std::string(line);
  LineReader reader(line);
  // When the line did not split there is no verb. An empty optional equals none of the words
  // below, so no branch runs and the splitting error is the one reported.
  const std::optional<std::string> verb = reader.Failed() ? std::nullopt : reader.TakeBare("l'action");
  if (verb == "click" || verb == "double-click") {
    step.action = verb == "click" ? Action::kClick : Action::kDoubleClick;
    step.hasTarget = true;
    ReadTarget(reader, step.target);
    ReadModifiers(reader, step);
  } else if (verb == "type") {
    step.action = Action::kType;
    if (std::optional<std::string> text = reader.TakeQuoted("le texte à taper")) step.text = *text;
    if (reader.TakeKeyword("into")) {
      step.hasTarget = true;
      ReadTarget(reader, step.target);
    }
  } else if (verb == "key") {
    step.action = Action::kKey;
    if (std::optional<std::string> keys = reader.TakeBare("la touche (Ctrl+Z, Shift+Down, Return)")) {
      ReadKeys(reader, *keys, true, &step.key, &step.modifiers);
    }
  } else if (verb == "menu") {
    step.action = Action::kMenu;
    ReadMenuPath(reader, 0, step.menuPath);
  } else if (verb == "command") {
    step.action = Action::kCommand;
    if (std::optional<unsigned> id = reader.TakeNumber("un numéro de commande", 1, RZScriptReader::kMaxId)) step.number = *id;
  } else if (verb == "answer") {
    step.action = Action::kAnswer;
    if (std::optional<Word> button = reader.TakeWord("le bouton (son texte entre guillemets ou son numéro)")) {
      if (button->quoted) {
        step.text = button->text;
      } else if (std::optional<unsigned> id = LineReader::Number(button->text, 1, RZScriptReader::kMaxId)) {
        // The runner tells an id from a text by `number` not being 0, hence ids from 1.
        step.number = *id;
      } else {
        reader.Fail("« " + button->text + " » n'est ni un numéro de bouton ni un texte entre guillemets");
      }
    }
  } else if (verb == "drag") {
    step.action = Action::kDrag;
    step.hasTarget = true;
    ReadTarget(reader, step.target);
    if (!reader.Failed() && !reader.TakeKeyword("to")) reader.Fail("il faut « to » et l'endroit où déposer");
    if (!reader.Failed()) ReadTarget(reader, step.destination);
    ReadModifiers(reader, step);
  } else if (verb == "expect") {
    step.action = Action::kExpect;
    ReadExpect(reader, step);
  } else if (verb == "dump") {
    step.action = Action::kDump;
    ReadDump(reader, step);
  } else if (verb) {
    reader.Fail("action inconnue : « " + *verb + " »");
  }
  // One test for all verbs: words left over refuse the line, so `command 5 6` fails on the 6 and
  // does not run as command 5.
  reader.ExpectEnd();
  if (reader.Failed()) {
    *why = RZScriptReader::NameLine(number, line) + " : " + reader.GetError();
    return std::nullopt;
  }
  return step;
}

// Why a line may not be read at all (its size, its bytes), or nothing.
std::optional<std::string> RefusedBytes(std::string_view line) {
  if (line.size() > RZScriptReader::kMaxLineBytes) {
    return "ligne de plus de " + std::to_string(RZScriptReader::kMaxLineBytes) + " octets";
  }
  // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
  // characters. The tab passes because it separates words.
  if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; })) {
    return "caractère de contrôle dans la ligne";
  }
  // Well-formed UTF-8 is what its code points encode back to.
  std::string again;
  for (char32_t point : RZDecodeUtf8(line)) again += RZEncodeUtf8(point);
  if (again != line) {
    return "la ligne n'est pas de l'UTF-8";
  }
  return std::nullopt;
}

}  // namespace

std::string RZScriptReader::NameLine(int number, std::string_view source) {
  return "ligne " + std::to_string(number) + " « " + std::string(source) + " »";
}

// A scenario without steps gives an empty list, which is not the same as nothing. `why` must not
// be null; it is written on failure only.
std::optional<std::vector<RZScriptStep>> RZScriptReader::Read(std::string_view text, std::string* why) {
  if (text.size() > kMaxBytes) {
    *why = "le scénario dépasse " + std::to_string(kMaxBytes) + " octets";
    return std::nullopt;
  }
  std::vector<RZScriptStep> steps;
  int number = 0;
  // A last line without a line feed ends at text.size(), which puts `start` one past it and stops
  // the loop. For "a\nb" the lines start at 0 and 2; a final line feed adds no extra line.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // The CR of a CR LF ending has to go first, since RefusedBytes would take it for a control
    // character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comes before the "#" test, so comments must be well-formed too. The message gives the number
    // without the text, which may be too long or unprintable.
    if (std::optional<std::string> refused = RefusedBytes(line)) {
      *why = "ligne " + std::to_string(number) + " : " + *refused;
      return std::nullopt;
    }
    const std::string trimmed = RZTrim(line);
    // Skipped lines have already been counted, so the numbers match those of the text.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    std::optional<RZScriptStep> step = ReadStep(trimmed, number, why);
    if (!step) return std::nullopt;
    steps.push_back(std::move(*step));
  }
  return steps;
}
