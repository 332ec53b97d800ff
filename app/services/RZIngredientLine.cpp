/*
 * Splits a written ingredient line into amount, unit and name. Parse drives a LineReader from left
 * to right: quantity, optional end of a range, unit, and what remains as the name. The reader's
 * attempts put the position back when they fail, so the next attempt starts from the same place.
 * "2 gousses d'ail" gives amount 2, unit "gousses" and name "ail".
 */
#include "app/services/RZIngredientLine.h"

#include <array>
#include <vector>

#include "app/services/RZTextFolding.h"
#include "app/services/RZUnit.h"
#include "host/ui/text/RZText.h"

namespace {

// The longest unit written in words, in words.
constexpr std::size_t kLongestUnitWords = 4;

// A fraction written as one character, with its value.
struct VulgarFraction {
  char32_t c;
  double value;
};
constexpr std::array kVulgarFractions = {
    VulgarFraction{U'½', 0.5},       VulgarFraction{U'¼', 0.25},      VulgarFraction{U'¾', 0.75},
    VulgarFraction{U'⅓', 1.0 / 3},   VulgarFraction{U'⅔', 2.0 / 3},   VulgarFraction{U'⅕', 0.2},
    VulgarFraction{U'⅖', 0.4},       VulgarFraction{U'⅗', 0.6},       VulgarFraction{U'⅘', 0.8},
    VulgarFraction{U'⅙', 1.0 / 6},   VulgarFraction{U'⅚', 5.0 / 6},   VulgarFraction{U'⅛', 0.125},
    VulgarFraction{U'⅜', 0.375},     VulgarFraction{U'⅝', 0.625},     VulgarFraction{U'⅞', 0.875},
};

// Units counted in pieces that the unit table does not convert, folded and singular.
constexpr std::array<const char*, 24> kCountedUnits = {
    "gousse", "pincee", "tranche", "boite", "sachet", "botte", "brin", "feuille", "branche", "pot",
    "verre",  "bol",    "poignee", "zeste", "noix",   "clove", "pinch", "slice", "can",    "bunch",
    "sprig",  "stick",  "handful", "dash"};

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Includes the no-break and narrow no-break spaces, which French typography puts between a number
// and its unit.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == U'\u00A0' || c == U'\u202F'; }

std::optional<double> VulgarValue(char32_t c) {
  for (const VulgarFraction& f : kVulgarFractions) {
    if (f.c == c) return f.value;
  }
  return std::nullopt;
}

// A cursor over code points rather than bytes, so that "½" or "à" is one step and positions can be
// saved and restored freely.
class LineReader {
 public:
  explicit LineReader(std::u32string text) : text_(std::move(text)) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Pos() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = pos; }
  // Gives 0 past the end, which is neither digit, blank nor fraction, so loops that test Peek stop
  // there without a bounds check.
  char32_t Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : 0; }
  std::string Rest() const { return Encode(pos_, text_.size()); }

  std::string Encode(std::size_t from, std::size_t to) const {
    std::string out;
    for (std::size_t i = from; i < to && i < text_.size(); ++i) out += RZEncodeUtf8(text_[i]);
    return out;
  }

  // A whole or decimal number; nothing (and no move) when none starts here.
  std::optional<double> Number() {
    const std::size_t start = pos_;
    double value = 0;
    std::size_t digits = 0;
    while (IsDigit(Peek()) && digits < 9) {
      value = value * 10 + static_cast<double>(Peek() - '0');
      ++pos_;
      ++digits;
    }
    // A tenth digit makes the whole number unreadable instead of cutting it in two.
    if (digits == 0 || IsDigit(Peek())) {
      pos_ = start;
      return std::nullopt;
    }
    // The separator counts only with a digit behind it: "1,5" is 1.5, while in "2, hachés" the
    // comma is left for the name.
    if ((Peek() == '.' || Peek() == ',') && IsDigit(Peek(1))) {
      ++pos_;
      double scale = 0.1;
      for (std::size_t decimals = 0; IsDigit(Peek()); ++decimals) {
        // Decimals past the sixth are passed over without changing the value, so they do not end
        // up in the unit.
        if (decimals < 6) value += static_cast<double>(Peek() - '0') * scale;
        scale /= 10;
        ++pos_;
      }
    }
    return value;
  }

  // A number, a fraction, a whole number and a fraction, or a vulgar fraction.
  std::optional<double> Quantity() {
    if (std::optional<double> alone = VulgarValue(Peek())) {
      ++pos_;
      return alone;
    }
    std::optional<double> whole = Number();
    if (!whole) {
      return std::nullopt;
    }
    // Catches a fraction character right behind the number: "1½" gives 1 + 0.5 = 1.5.
    if (std::optional<double> part = Fraction()) {
      return *whole + *part;
    }
    // "1/2" is a fraction, "1 1/2" a whole number and a fraction.
    if (Peek() == '/' || Peek() == U'⁄') {
      const std::size_t slash = pos_;
      ++pos_;
      std::optional<double> denominator = Number();
      if (denominator && *denominator > 0) return *whole / *denominator;
      // With no usable denominator, as in "1/0", the amount is 1 and the text from the slash on
      // stays unread.
      pos_ = slash;
      return whole;
    }
    const std::size_t afterWhole = pos_;
    SkipBlanks();
    if (pos_ > afterWhole) {
      // "1 1/2" gives 1.5. In "2 200" the second number has no slash, so Fraction refuses it and
      // the amount stays 2.
      if (std::optional<double> part = Fraction()) {
        return *whole + *part;
      }
    }
    // Going back before the blanks matters: Parse looks at this character to tell "200g" from "200
    // g".
    pos_ = afterWhole;
    return whole;
  }

  // A range's other end: "-3", "–3", " à 3", " to 3", " ou 3", " or 3".
  std::optional<double> RangeEnd() {
    const std::size_t start = pos_;
    SkipBlanks();
    bool joined = false;
    if (Peek() == '-' || Peek() == U'–') {
      ++pos_;
      joined = true;
    } else {
      for (std::u32string_view word : {U"à", U"a", U"to", U"ou", U"or"}) {
        // The blank after the word is required, or "2 oranges" would be read as "2 or" followed by
        // "anges".
        if (std::u32string_view(text_).substr(pos_, word.size()) == word && IsBlank(Peek(word.size()))) {
          pos_ += word.size();
          joined = true;
          break;
        }
      }
    }
    if (joined) {
      SkipBlanks();
      // A dash or word without a quantity behind it is no range, and the position goes back to
      // before it.
      if (std::optional<double> end = Quantity()) return end;
    }
    pos_ = start;
    return std::nullopt;
  }

  // The words from here, at most `count` of them, each ending at a blank; their ends.
  std::vector<std::size_t> WordEnds(std::size_t count) const {
    // The ends are positions in the whole text, ready for Encode and Seek. For "2 gousses d'ail",
    // read from position 2, they are 9, 12 and 15.
    std::vector<std::size_t> ends;
    std::size_t i = pos_;
    while (ends.size() < count && i < text_.size()) {
      while (i < text_.size() && !IsBlank(text_[i]) && text_[i] != '\'' && text_[i] != U'’') ++i;
      // "d'ail": the apostrophe ends "d'", which is no unit; keep it with the word.
      if (i < text_.size() && (text_[i] == '\'' || text_[i] == U'’')) ++i;
      ends.push_back(i);
      while (i < text_.size() && IsBlank(text_[i])) ++i;
    }
    return ends;
  }

 private:
  // "1/2" or "½" right here.
  std::optional<double> Fraction() {
    if (std::optional<double> vulgar = VulgarValue(Peek())) {
      ++pos_;
      return vulgar;
    }
    // A number without a slash and a positive denominator is given back unread, since it may
    // belong to something else.
    const std::size_t start = pos_;
    std::optional<double> numerator = Number();
    if (numerator && (Peek() == '/' || Peek() == U'⁄')) {
      ++pos_;
      std::optional<double> denominator = Number();
      if (denominator && *denominator > 0) return *numerator / *denominator;
    }
    pos_ = start;
    return std::nullopt;
  }

  std::u32string text_;
  std::size_t pos_ = 0;
};

// Tries the folded word as it is, then without a final "s" or "x", then without "es". "noix"
// matches at once, "gousses" as "gousse" and "bunches" as "bunch".
bool IsCountedUnit(const std::string& word) {
  std::string folded = RZFoldText(word, true);
  for (const char* unit : kCountedUnits) {
    if (folded == unit) return true;
    if (folded.size() > 1 && (folded.back() == 's' || folded.back() == 'x') &&
        folded.substr(0, folded.size() - 1) == unit) {
      return true;
    }
  }
  // "handfuls", "bunches", "pinches".
  return folded.size() > 2 && folded.ends_with("es") && [&] {
    const std::string stem = folded.substr(0, folded.size() - 2);
    for (const char* unit : kCountedUnits) {
      if (stem == unit) return true;
    }
    return false;
  }();
}

// Lowers only the ASCII letters of `text`; `prefix` must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// "de ", "d'", "of " before the name.
std::string DropLink(const std::string& name) {
  for (std::string_view link : {"de ", "des ", "du ", "d'", "d\u2019", "of "}) {
    // The name must be longer than the link, so that a line ending in the link keeps it rather
    // than losing its name. One link at most is dropped.
    if (name.size() > link.size() && StartsWithNoCase(name, link)) {
      return RZTrimText(std::string_view(name).substr(link.size()));
    }
  }
  return name;
}

}  // namespace

RZIngredientLine RZIngredientLine::Parse(std::string_view text) {
  RZIngredientLine line;
  LineReader reader(RZDecodeUtf8(RZTrimText(text)));
  reader.SkipBlanks();
  std::optional<double> amount = reader.Quantity();
  if (!amount) {
    // A line without an amount, such as "sel", is all name; amount and unit stay unset.
    line.name = RZTrimText(text);
    return line;
  }
  if (std::optional<double> end = reader.RangeEnd()) {
    // The larger end of a range is kept: "2-3 carottes" gives 3, and so does "3-2".
    amount = std::max(*amount, *end);
  }
  line.amount = amount;

  // A unit stuck to the number ("200g", "25cl") or in up to four words.
  const bool stuck = !reader.AtEnd() && !IsBlank(reader.Peek());
  reader.SkipBlanks();
  const std::size_t unitStart = reader.Pos();
  const std::vector<std::size_t> ends = reader.WordEnds(stuck ? 1 : kLongestUnitWords);
  // Longest first, so that a unit of several words wins over a shorter one that begins the same
  // way.
  for (std::size_t n = ends.size(); n > 0; --n) {
    const std::string words = reader.Encode(unitStart, ends[n - 1]);
    if (std::optional<RZUnit> unit = RZUnitTable::Find(words)) {
      // A unit from the table takes the table's name for it, whereas a counted unit below keeps
      // the words as written.
      line.unit = unit->name;
      reader.Seek(ends[n - 1]);
      break;
    }
    // A counted unit only when a name follows it ("2 gousses d'ail", not "2 gousses").
    if (n == 1 && !stuck && ends.size() > 1 && IsCountedUnit(words)) {
      line.unit = RZTrimText(words);
      reader.Seek(ends[0]);
    }
  }
  reader.SkipBlanks();
  // Reads from behind the unit, or from the first word after the amount when no unit matched.
  line.name = DropLink(RZTrimText(reader.Rest()));
  return line;
}
