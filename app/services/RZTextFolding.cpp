/*
 * Reduces text to a form in which spellings that differ by case, accents or spacing compare equal.
 * RZFoldText decodes the UTF-8 and writes each character folded, while RZTrimText only cuts the
 * ends.
 */
#include "app/services/RZTextFolding.h"

#include "host/ui/text/RZText.h"

namespace {

// The base letter of a lower- or upper-case accented Latin letter, 0 for others.
char BaseLetter(char32_t c) {
  switch (c) {
    case U'à': case U'â': case U'ä': case U'á': case U'À': case U'Â': case U'Ä': case U'Á': return 'a';
    case U'ç': case U'Ç': return 'c';
    case U'é': case U'è': case U'ê': case U'ë': case U'É': case U'È': case U'Ê': case U'Ë': return 'e';
    case U'î': case U'ï': case U'í': case U'Î': case U'Ï': return 'i';
    case U'ô': case U'ö': case U'ó': case U'Ô': case U'Ö': return 'o';
    case U'ù': case U'û': case U'ü': case U'ú': case U'Ù': case U'Û': case U'Ü': return 'u';
    case U'ÿ': return 'y';
    case U'ñ': return 'n';
    default: return 0;
  }
}

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == U'\u00A0' || c == U'\u202F'; }

}  // namespace

std::string RZFoldText(std::string_view text, bool dropDots) {
  std::string folded;
  folded.reserve(text.size());
  bool pendingBlank = false;
  for (char32_t c : RZDecodeUtf8(text)) {
    if (IsBlank(c) || (dropDots && c == '.')) {
      // The blank is only noted here and written once another character follows, so a run gives
      // one blank and the ends give none. With `dropDots`, "c. à s." becomes "c a s".
      pendingBlank = !folded.empty();
      continue;
    }
    if (pendingBlank) {
      folded += ' ';
      pendingBlank = false;
    }
    if (c < 0x80) {
      folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (const char base = BaseLetter(c)) {
      folded += base;
    } else if (c == U'œ' || c == U'Œ') {
      // Two letters, so that "œuf" and "oeuf" fold alike.
      folded += "oe";
    } else {
      folded += RZEncodeUtf8(c);
    }
  }
  return folded;
}

std::string RZTrimText(std::string_view text) { return RZTrim(text, " \t\n\r"); }
