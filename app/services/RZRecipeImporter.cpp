/*
 * Reads schema.org recipes from a JSON file or from the JSON-LD script blocks of an HTML page.
 * Read checks the size, tells the two formats apart and bounds the nesting before a tree is built,
 * because the code that follows recurses through it. FindRecipes then walks the parsed JSON and
 * hands each recipe node to ReadRecipe, which fills an RZImportedRecipe through the small readers
 * above it. Nearly all text passes through CleanText. Results collect in a local vector and reach
 * the caller only on success.
 */
#include "app/services/RZRecipeImporter.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/services/RZIsoDuration.h"
#include "app/services/RZTextFolding.h"
#include "host/ui/text/RZText.h"

namespace {

using Json = nlohmann::json;

// --- Bounds on the input, checked before any tree is built ---

// Refuses JSON nested deeper than the bound, without building it.
class DepthCheck : public nlohmann::json_sax<Json> {
 public:
  // Plain values always let the pass go on; only excess nesting and a syntax error return false,
  // which stops the parser.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  // Keeps the position for the message shown to the person; the parser's own wording is dropped.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    error = "JSON mal formé (octet " + std::to_string(position) + ")";
    return false;
  }

  std::string error;

 private:
  bool Enter() {
    // Counts the open objects and arrays together: kMaxJsonDepth levels pass, and the next one
    // opened ends the pass.
    if (++depth_ > RZRecipeImporter::kMaxJsonDepth) {
      error = "JSON trop imbriqué (plus de " + std::to_string(RZRecipeImporter::kMaxJsonDepth) + " niveaux)";
      return false;
    }
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

// Reads the text twice: a SAX pass that builds nothing and checks depth and syntax, then the parse
// that builds the tree. The order matters, since the second pass has no depth limit of its own.
RTCStatus ParseJson(std::string_view text, Json& out) {
  DepthCheck check;
  if (!Json::sax_parse(text.begin(), text.end(), &check)) {
    return RTCStatus::Error(check.error.empty() ? "JSON mal formé" : check.error);
  }
  // With exceptions off, a failure comes back as a discarded value, which is tested on the next
  // line.
  out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  return out.is_discarded() ? RTCStatus::Error("JSON mal formé") : RTCStatus::OK();
}

// The deepest nesting of elements an HTML text can open: start tags less end tags,
// leaving out the elements that close themselves or by the next of their kind, and what
// script, style and comments hold. It bounds the depth of the tree the HTML parser builds
// (which it builds and frees recursively).
int HtmlNestingBound(std::string_view html) {
  static constexpr std::string_view kSelfClosing[] = {
      "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr",
      "p", "li", "dt", "dd", "tr", "td", "th", "option", "optgroup", "rb", "rt", "rp", "html", "head", "body",
      "tbody", "thead", "tfoot", "colgroup"};
  int depth = 0;
  int deepest = 0;
  std::size_t i = 0;
  while ((i = html.find('<', i)) != std::string_view::npos) {
    if (html.substr(i, 4) == "<!--") {
      const std::size_t end = html.find("-->", i + 4);
      // A comment that is never closed swallows the rest of the text, so the scan ends with the
      // depth found so far.
      if (end == std::string_view::npos) break;
      i = end + 3;
      continue;
    }
    const bool closing = i + 1 < html.size() && html[i + 1] == '/';
    std::size_t nameStart = i + (closing ? 2 : 1);
    std::size_t nameEnd = nameStart;
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
    // Moves past the "<" before any `continue` below, so each round makes progress.
    i = nameEnd;
    // No letter or digit follows, as in "a < b" or a doctype: not an element, so it does not
    // count.
    if (nameEnd == nameStart) continue;
    std::string name(html.substr(nameStart, nameEnd - nameStart));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool counted = true;
    for (std::string_view self : kSelfClosing) {
      if (name == self) counted = false;
    }
    // Skips to the next "</", so a "<" inside script or style text does not count as a tag. The
    // closing tag found there is not counted either way by this branch.
    if (!closing && (name == "script" || name == "style")) {
      const std::size_t end = html.find("</", i);
      i = end == std::string_view::npos ? html.size() : end;
      continue;
    }
    if (counted) {
      // A stray end tag cannot take the depth below 0, where it would hide later nesting:
      // "</div><div><b>" still gives 2.
      depth = closing ? std::max(0, depth - 1) : depth + 1;
      deepest = std::max(deepest, depth);
    }
  }
  return deepest;
}

// --- Texts ---

// A text of the file as the recipe keeps it: character references that sites leave in
// JSON-LD decoded, tags dropped, blanks made single, and cut to the bound.
std::string CleanText(const std::string& raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    // A tag becomes a blank rather than nothing, so "sel<br>poivre" gives "sel poivre". A "<"
    // without a later ">" stays as text.
    if (c == '<') {
      const std::size_t end = raw.find('>', i);
      if (end != std::string::npos) {
        i = end;
        text += ' ';
        continue;
      }
    }
    if (c == '&') {
      // Only a ";" within 10 characters makes a reference, so an ordinary "&" in a sentence is
      // kept as written.
      const std::size_t end = raw.find(';', i);
      if (end != std::string::npos && end - i <= 10) {
        const std::string name = raw.substr(i + 1, end - i - 1);
        static const std::pair<const char*, const char*> kNamed[] = {
            {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}, {"eacute", "é"},
            {"egrave", "è"}, {"agrave", "à"}, {"ccedil", "ç"}, {"ecirc", "ê"}, {"deg", "°"}, {"frac12", "½"}};
        std::string decoded;
        for (const auto& [entity, value] : kNamed) {
          if (name == entity) decoded = value;
        }
        // Numeric references, decimal or hexadecimal. For "&#xE9;" the digits are "E9", and the
        // loop computes 14 * 16 + 9 = 233, which is "é".
        if (decoded.empty() && name.size() > 1 && name[0] == '#') {
          const bool hex = name[1] == 'x' || name[1] == 'X';
          const std::string digits = name.substr(hex ? 2 : 1);
          char32_t code = 0;
          // Six digits at most, which keeps the code well within char32_t.
          bool valid = !digits.empty() && digits.size() <= 6;
          for (char d : digits) {
            const int v = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                          : hex && std::isxdigit(static_cast<unsigned char>(d))
                              ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                              : -1;
            if (v < 0) valid = false;
            code = code * (hex ? 16 : 10) + static_cast<char32_t>(std::max(v, 0));
          }
          // Codes below 0x20 are refused, so no control character gets in; the reference then
          // stays in the text as written.
          if (valid && code >= 0x20) decoded = RZEncodeUtf8(code);
        }
        if (!decoded.empty()) {
          text += decoded;
          // Resumes after the ";", so decoded text is not decoded again: "&amp;lt;" gives "&lt;",
          // not "<".
          i = end;
          continue;
        }
      }
    }
    text += c;
  }
  std::string single;
  bool blank = false;
  for (char c : text) {
    const bool isBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (isBlank) {
      // A run of blanks is only remembered, then written as one space before the next visible
      // character. Blanks at the start or end therefore leave nothing.
      blank = !single.empty();
      continue;
    }
    if (blank) single += ' ';
    blank = false;
    single += c;
  }
  return RZTruncateChars(single, RZRecipeImporter::kMaxTextChars);
}

// Gives the cleaned text of a string, a number as an integer without its fraction, or the first
// element of an array. Anything else, an object or null included, gives an empty text, which
// callers treat as absent.
std::string TextOf(const Json& value) {
  if (value.is_string()) return CleanText(value.get<std::string>());
  if (value.is_number()) {
    const double number = value.get<double>();
    return std::isfinite(number) ? CleanText(std::to_string(static_cast<long long>(number))) : std::string();
  }
  if (value.is_array() && !value.empty()) return TextOf(value.front());
  return {};
}

// Null when the node is not an object or lacks the key, so callers need no type check first. The
// pointer leads into the document and is valid only as long as it lives.
const Json* Member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// The first number written at the start of a text ("240 kcal", "9,5 g").
std::optional<double> LeadingNumber(const std::string& text) {
  // Uses the ingredient parser for its reading of amounts; no amount gives an empty optional.
  const RZIngredientLine line = RZIngredientLine::Parse(text);
  return line.amount;
}

// --- The parts of a recipe ---

bool IsRecipe(const Json& node) {
  const Json* type = Member(node, "@type");
  if (type == nullptr) return false;
  const auto named = [](const Json& t) {
    if (!t.is_string()) return false;
    const std::string& s = t.get_ref<const std::string&>();
    return s == "Recipe" || s == "schema:Recipe" || s == "http://schema.org/Recipe" || s == "https://schema.org/Recipe";
  };
  // The type may be a list, as in ["Recipe", "NewsArticle"]; one matching entry is enough.
  if (type->is_array()) {
    for (const Json& t : *type) {
      if (named(t)) return true;
    }
    return false;
  }
  return named(*type);
}

// Takes the number of servings and the worded yield separately, each from the first entry that
// offers it. With ["4", "4 parts"], the first entry sets servings to 4, and the second can supply
// yieldText.
void ReadYield(const Json& value, RZImportedRecipe& recipe) {
  const auto one = [&](const Json& item) {
    const std::string text = TextOf(item);
    const std::optional<double> number = LeadingNumber(text);
    // Zero servings means not set yet. The range is checked before rounding, so the conversion to
    // int cannot overflow.
    if (recipe.servings == 0 && number && *number >= 1 && *number <= 10000) {
      recipe.servings = static_cast<int>(std::lround(*number));
    }
    // A number with no name after it adds nothing to servings, so it is not kept as the worded
    // yield.
    const bool bare = number && RZIngredientLine::Parse(text).name.empty();
    if (recipe.yieldText.empty() && !bare && !text.empty()) recipe.yieldText = text;
  };
  if (value.is_array()) {
    for (const Json& item : value) one(item);
  } else {
    one(value);
  }
}

// Every step goes through here, so the limit covers the recipe as a whole, however its sections
// are nested. Empty texts are dropped and do not count.
RTCStatus AddStep(std::string text, RZImportedRecipe& recipe) {
  if (text.empty()) return RTCStatus::OK();
  if (recipe.steps.size() >= RZRecipeImporter::kMaxLines) {
    return RTCStatus::Error("trop d'étapes (plus de " + std::to_string(RZRecipeImporter::kMaxLines) + ")");
  }
  recipe.steps.push_back(std::move(text));
  return RTCStatus::OK();
}

// Accepts the forms instructions take: one text, a list, a section with its own list, or a single
// step. It calls itself for lists and sections, and the first error ends the reading.
RTCStatus ReadInstructions(const Json& value, RZImportedRecipe& recipe, int depth) {
  if (depth > RZRecipeImporter::kMaxJsonDepth) return RTCStatus::OK();
  if (value.is_string()) {
    // A text of several lines is a step a line.
    const std::string& raw = value.get_ref<const std::string&>();
    std::size_t start = 0;
    while (start <= raw.size()) {
      // Without a further line break the end is the size of the text, and start then passes it and
      // ends the loop. "a\nb" gives "a" from 0 to 1 and "b" from 2 to 3.
      const std::size_t end = std::min(raw.find('\n', start), raw.size());
      RTCStatus status = AddStep(CleanText(raw.substr(start, end - start)), recipe);
      if (!status.ok()) return status;
      start = end + 1;
    }
    return RTCStatus::OK();
  }
  if (value.is_array()) {
    for (const Json& item : value) {
      RTCStatus status = ReadInstructions(item, recipe, depth + 1);
      if (!status.ok()) return status;
    }
    return RTCStatus::OK();
  }
  if (!value.is_object()) return RTCStatus::OK();
  if (const Json* items = Member(value, "itemListElement")) {
    // A HowToSection (or an ItemList): its name heads its steps.
    if (const Json* name = Member(value, "name")) {
      RTCStatus status = AddStep(TextOf(*name), recipe);
      if (!status.ok()) return status;
    }
    return ReadInstructions(*items, recipe, depth + 1);
  }
  // A step's full text is preferred; its name serves only when there is no text member.
  const Json* text = Member(value, "text");
  if (text == nullptr) text = Member(value, "name");
  return text != nullptr ? AddStep(TextOf(*text), recipe) : RTCStatus::OK();
}

// Finds a link in a plain string, in the first entry of a list or in an object. The first of the
// three keys that is present decides, even if its text is empty.
std::string LinkOf(const Json& value) {
  if (value.is_string()) return TextOf(value);
  if (value.is_array() && !value.empty()) return LinkOf(value.front());
  for (const char* key : {"url", "@id", "contentUrl"}) {
    if (const Json* link = Member(value, key)) return TextOf(*link);
  }
  return {};
}

// -1 stands for a duration that is missing or cannot be read.
long DurationOf(const Json* value) {
  if (value == nullptr) return -1;
  return RZIsoDuration::Parse(TextOf(*value)).value_or(-1);
}

// Stores sodium in milligrams, calories in kilocalories and the other nutrients in grams,
// converting where the text states another unit. Members that are missing or have no number leave
// no entry.
void ReadNutrition(const Json& value, RZImportedRecipe& recipe) {
  struct Field {
    const char* key;
    RZNutrient nutrient;
  };
  static constexpr Field kFields[] = {
      {"calories", RZNutrient::kCalories},         {"fatContent", RZNutrient::kFat},
      {"saturatedFatContent", RZNutrient::kSaturatedFat}, {"carbohydrateContent", RZNutrient::kCarbohydrate},
      {"sugarContent", RZNutrient::kSugar},        {"fiberContent", RZNutrient::kFibre},
      {"proteinContent", RZNutrient::kProtein},    {"sodiumContent", RZNutrient::kSodium}};
  for (const Field& field : kFields) {
    const Json* member = Member(value, field.key);
    if (member == nullptr) continue;
    const std::string text = TextOf(*member);
    const RZIngredientLine written = RZIngredientLine::Parse(text);
    if (!written.amount) continue;
    double amount = *written.amount;
    // Joins the unit and the name, because "kJ" may end up in either when the parser does not take
    // it as a unit. Folding lets the test below use lower case; 1000 kJ then becomes about 239
    // kcal.
    const std::string unit = RZFoldText(written.unit + " " + written.name);
    // Stated in another unit than the one kept.
    if (field.nutrient == RZNutrient::kCalories && unit.starts_with("kj")) amount /= 4.184;
    // Sodium written as "0,4 g" is kept as 400.
    if (field.nutrient == RZNutrient::kSodium && written.unit == "g") amount *= 1000;
    // The reverse for the others: 500 mg of fat is kept as 0.5.
    if (field.nutrient != RZNutrient::kSodium && written.unit == "mg") amount /= 1000;
    recipe.nutrition[field.nutrient] = amount;
  }
}

// Reads a cost from a number, a text or an object with a value. An object in a currency other than
// EUR gives no cost, since no conversion is made; one without a currency is accepted.
std::optional<double> CostOf(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return LeadingNumber(TextOf(value));
  const Json* currency = Member(value, "currency");
  if (currency != nullptr && TextOf(*currency) != "EUR") return std::nullopt;
  const Json* amount = Member(value, "value");
  return amount != nullptr ? CostOf(*amount) : std::nullopt;
}

// Fills one recipe from its node. A missing name, too many ingredients or too many steps is an
// error; other members that are absent or unreadable just leave their field empty or at -1.
RTCStatus ReadRecipe(const Json& node, RZImportedRecipe& recipe) {
  if (const Json* name = Member(node, "name")) recipe.title = TextOf(*name);
  if (recipe.title.empty()) {
    if (const Json* headline = Member(node, "headline")) recipe.title = TextOf(*headline);
  }
  if (recipe.title.empty()) return RTCStatus::Error("une recette n'a pas de nom");
  if (const Json* yield = Member(node, "recipeYield")) ReadYield(*yield, recipe);
  const Json* ingredients = Member(node, "recipeIngredient");
  if (ingredients == nullptr) ingredients = Member(node, "ingredients");
  if (ingredients != nullptr) {
    // A single ingredient outside a list is wrapped in one, so the loop below handles both forms.
    const Json list = ingredients->is_array() ? *ingredients : Json::array({*ingredients});
    // Checked on the raw list before a line is parsed, so blank entries count towards the limit
    // too.
    if (list.size() > RZRecipeImporter::kMaxLines) {
      return RTCStatus::Error("« " + recipe.title + " » a trop d'ingrédients (plus de " +
                              std::to_string(RZRecipeImporter::kMaxLines) + ")");
    }
    for (const Json& line : list) {
      const std::string text = TextOf(line);
      if (!text.empty()) recipe.ingredients.push_back(RZIngredientLine::Parse(text));
    }
  }
  if (const Json* instructions = Member(node, "recipeInstructions")) {
    RTCStatus status = ReadInstructions(*instructions, recipe, 0);
    // Adds the title to the message, so that in a file of many recipes the person can tell which
    // one failed.
    if (!status.ok()) return RTCStatus::Error("« " + recipe.title + " » : " + status.message());
  }
  recipe.prepTime = DurationOf(Member(node, "prepTime"));
  recipe.cookTime = DurationOf(Member(node, "cookTime"));
  recipe.totalTime = DurationOf(Member(node, "totalTime"));
  if (const Json* image = Member(node, "image")) recipe.imageLink = LinkOf(*image);
  if (const Json* url = Member(node, "url")) recipe.sourceLink = LinkOf(*url);
  // The page's address stands in when the recipe gives no link of its own.
  if (recipe.sourceLink.empty()) {
    if (const Json* page = Member(node, "mainEntityOfPage")) recipe.sourceLink = LinkOf(*page);
  }
  if (const Json* nutrition = Member(node, "nutrition")) ReadNutrition(*nutrition, recipe);
  if (const Json* cost = Member(node, "estimatedCost")) recipe.cost = CostOf(*cost);
  return RTCStatus::OK();
}

// Every recipe below `node`, in document order; a recipe's own members are not searched.
RTCStatus FindRecipes(const Json& node, std::vector<RZImportedRecipe>& recipes) {
  if (IsRecipe(node)) {
    // The vector is shared by all the blocks of a page, so the limit holds for the whole file.
    if (recipes.size() >= RZRecipeImporter::kMaxRecipes) {
      return RTCStatus::Error("trop de recettes (plus de " + std::to_string(RZRecipeImporter::kMaxRecipes) + ")");
    }
    RZImportedRecipe recipe;
    RTCStatus status = ReadRecipe(node, recipe);
    // Returns before the push, so a recipe read only in part never reaches the list; those already
    // found stay in it.
    if (!status.ok()) return status;
    recipes.push_back(std::move(recipe));
    return RTCStatus::OK();
  }
  if (node.is_array() || node.is_object()) {
    // Walks every array and object, so wrappers such as a "@graph" list need no case of their own.
    // The recursion is bounded by the depth check in ParseJson.
    for (const Json& child : node) {
      RTCStatus status = FindRecipes(child, recipes);
      if (!status.ok()) return status;
    }
  }
  return RTCStatus::OK();
}

// --- HTML ---

struct GumboFree {
  // Has to be given the same options as the parse, since they hold the allocator that made the
  // tree.
  void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

// The texts of the page's JSON-LD script blocks, in order.
std::vector<std::string> JsonLdBlocks(std::string_view html) {
  std::vector<std::string> blocks;
  std::unique_ptr<GumboOutput, GumboFree> output(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
  if (!output) return blocks;
  // An explicit stack instead of recursion. The nodes belong to `output`, so the texts are copied
  // into strings before it is freed on return.
  std::vector<const GumboNode*> pending{output->root};
  while (!pending.empty()) {
    const GumboNode* node = pending.back();
    pending.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboElement& element = node->v.element;
    if (element.tag == GUMBO_TAG_SCRIPT) {
      const GumboAttribute* type = gumbo_get_attribute(&element.attributes, "type");
      // Folded before comparing, so a type written in capitals matches too.
      if (type != nullptr && RZFoldText(type->value) == "application/ld+json") {
        std::string text;
        for (unsigned c = 0; c < element.children.length; ++c) {
          const auto* child = static_cast<const GumboNode*>(element.children.data[c]);
          if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA) text += child->v.text.text;
        }
        blocks.push_back(std::move(text));
      }
      // A script's children are not searched, whether or not its type matched.
      continue;
    }
    // Children last to first, so that the blocks come out in document order.
    for (unsigned c = element.children.length; c > 0; --c) {
      pending.push_back(static_cast<const GumboNode*>(element.children.data[c - 1]));
    }
  }
  return blocks;
}

// Decides by the first character that is not a blank. A blank or empty file is not JSON, goes the
// HTML way and ends with the message that no recipe was found.
bool LooksLikeJson(std::string_view bytes) {
  for (char c : bytes) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    return c == '{' || c == '[';
  }
  return false;
}

}  // namespace

// Leaves `recipes` untouched on every error; on success its former contents are replaced, not
// added to.
RTCStatus RZRecipeImporter::Read(std::string_view bytes, std::vector<RZImportedRecipe>& recipes) {
  if (bytes.size() > kMaxFileBytes) {
    return RTCStatus::Error("fichier trop grand (plus de " + std::to_string(kMaxFileBytes >> 20) + " Mio)");
  }
  // A leading UTF-8 byte order mark would otherwise be the first character LooksLikeJson sees, and
  // a JSON file would be read as HTML.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<RZImportedRecipe> found;
  if (LooksLikeJson(bytes)) {
    Json document;
    RTCStatus status = ParseJson(bytes, document);
    if (!status.ok()) return status;
    // In a plain JSON file any error refuses the whole file, unlike the blocks of a page below.
    status = FindRecipes(document, found);
    if (!status.ok()) return status;
  } else {
    // Has to come before JsonLdBlocks, which builds the tree this bound is about.
    if (HtmlNestingBound(bytes) > kMaxHtmlDepth) {
      return RTCStatus::Error("page HTML trop imbriquée (plus de " + std::to_string(kMaxHtmlDepth) + " niveaux)");
    }
    RTCStatus firstError;
    for (const std::string& block : JsonLdBlocks(bytes)) {
      Json document;
      RTCStatus status = ParseJson(block, document);
      // A block that fails part way keeps the recipes found in it before the failure, and the loop
      // goes on with the next block.
      if (status.ok()) status = FindRecipes(document, found);
      // A broken block beside good ones is the page's business; alone, it is the reason.
      if (!status.ok() && firstError.ok()) firstError = status;
    }
    if (found.empty() && !firstError.ok()) return RTCStatus::Error("bloc JSON-LD refusé : " + firstError.message());
  }
  if (found.empty()) {
    return RTCStatus::Error("aucune recette (données schema.org Recipe) dans ce fichier");
  }
  recipes = std::move(found);
  return RTCStatus::OK();
}
