/*
 * Turns one text message into an event, or into a reason for refusing it. Read checks the size and
 * the nesting, parses, takes the kind from "t" and lets ReadBody fill the event through a Fields
 * object, whose getters check presence, type and range. A getter that fails records its reason and
 * returns false, so chained && calls stop at the first wrong field and Read hands that reason
 * back. The event is built locally and leaves only when complete, so a half-filled one is never
 * seen.
 */
#include "app/serve/RZPageMessageReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>

#include "app/serve/RZBase64.h"
#include "host/ui/AFXKeys.h"

namespace {

using Json = nlohmann::json;

// Bits of the page's "m" field.
constexpr unsigned kPageShift = 1, kPageCtrl = 2, kPageAlt = 4, kPageLeft = 8, kPageMiddle = 16, kPageRight = 32;

// Every message is one flat object: anything nested deeper is refused before parsing, so
// that no hostile nesting reaches the parser.
bool IsFlat(std::string_view message) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (inString) {
      // Brackets inside a string do not count, and a backslash skips the character after it: in
      // "a\"{" the escaped quote leaves the string open, so the brace is text.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > 1) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

const std::map<std::string_view, unsigned>& NamedKeys() {
  static const std::map<std::string_view, unsigned> keys = {
      {"Backspace", VK_BACK}, {"Tab", VK_TAB},       {"Enter", VK_RETURN},    {"Escape", VK_ESCAPE},
      {" ", VK_SPACE},        {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT},   {"End", VK_END},
      {"Home", VK_HOME},      {"ArrowLeft", VK_LEFT}, {"ArrowUp", VK_UP},     {"ArrowRight", VK_RIGHT},
      {"ArrowDown", VK_DOWN}, {"Insert", VK_INSERT}, {"Delete", VK_DELETE},
  };
  return keys;
}

// The virtual key of a DOM key name: the named keys, F1 to F12, and one letter or digit
// (which comes as a key only with Ctrl or Alt, else as text). 0 when unknown.
unsigned VirtualKey(std::string_view name) {
  if (auto it = NamedKeys().find(name); it != NamedKeys().end()) return it->second;
  if (name.size() == 1) {
    const char c = name[0];
    // Letters give the code of their capital, whichever case came: "a" and "A" both give 65.
    if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<unsigned>(c);
  }
  // "F" alone was taken above as the letter, so a digit or two must follow: "F12" gives n = 12 and
  // VK_F1 + 11, while "F0" and "F13" fall through to 0.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return VK_F1 + static_cast<unsigned>(n - 1);
  }
  return 0;
}

unsigned Modifiers(unsigned page) {
  unsigned flags = 0;
  if (page & kPageShift) flags |= MK_SHIFT;
  if (page & kPageCtrl) flags |= MK_CONTROL;
  if (page & kPageAlt) flags |= MK_ALT;
  if (page & kPageLeft) flags |= MK_LBUTTON;
  if (page & kPageMiddle) flags |= MK_MBUTTON;
  if (page & kPageRight) flags |= MK_RBUTTON;
  return flags;
}

// Reads the fields of one message, remembering the first thing wrong.
class Fields {
 public:
  explicit Fields(const Json& object) : object_(object) {}

  bool Integer(const char* name, long long low, long long high, long long* out) {
    auto it = object_.find(name);
    if (it == object_.end() || !it->is_number_integer()) return Fail(std::string("le champ ") + name + " manque ou n'est pas un entier");
    const long long value = it->get<long long>();
    // An unsigned value above the signed range turns negative in get<long long>:
    // 18446744073709551615 would read as -1 and pass as a coordinate. Comparing it unsigned stops
    // that; the cast of high needs a limit that is not negative, as the callers here pass.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(high)) return Fail(std::string("le champ ") + name + " est hors limites");
    if (value < low || value > high) return Fail(std::string("le champ ") + name + " est hors limites");
    *out = value;
    return true;
  }
  bool Int(const char* name, int low, int high, int* out) {
    long long value = 0;
    if (!Integer(name, low, high, &value)) return false;
    *out = static_cast<int>(value);
    return true;
  }
  bool Window(std::uint64_t* out) {
    long long value = 0;
    // 2^53 is the bound up to which a JavaScript number holds each integer exactly; 0 is refused,
    // so it cannot name a window.
    if (!Integer("w", 1, (1LL << 53), &value)) return false;
    *out = static_cast<std::uint64_t>(value);
    return true;
  }
  bool Point(CPoint* out) {
    const int limit = RZPageMessageReader::kMaxCoordinate;
    return Int("x", -limit, limit, &out->x) && Int("y", -limit, limit, &out->y);
  }
  bool Mods(unsigned* out) {
    int page = 0;
    // 63 is the six bits together, 1 + 2 + 4 + 8 + 16 + 32, so a message with an unknown bit is
    // refused rather than the bit dropped.
    if (!Int("m", 0, 63, &page)) return false;
    *out = Modifiers(static_cast<unsigned>(page));
    return true;
  }
  bool String(const char* name, std::size_t limit, std::string* out) {
    auto it = object_.find(name);
    if (it == object_.end() || !it->is_string()) return Fail(std::string("le champ ") + name + " manque ou n'est pas un texte");
    const std::string& value = it->get_ref<const std::string&>();
    // The limit counts UTF-8 bytes, not characters: "é" takes two. The length is checked on a
    // reference, before the text is copied out.
    if (value.size() > limit) return Fail(std::string("le champ ") + name + " est trop long");
    *out = value;
    return true;
  }
  bool Has(const char* name) const { return object_.contains(name); }
  bool Picture(std::vector<std::uint8_t>* out) { return Bytes("picture", "l'image", out); }
  // Non-empty base64 bytes; `what` names them in the reason.
  bool Bytes(const char* name, const std::string& what, std::vector<std::uint8_t>* out) {
    std::string text;
    // Base64 makes four characters of three bytes, so a message of 12 MiB carries less than 9 MiB
    // of picture or file.
    if (!String(name, RZPageMessageReader::kMaxMessageBytes, &text)) return false;
    auto bytes = RZBase64::Decode(text);
    if (!bytes || bytes->empty()) return Fail(what + " n'est pas en base64");
    *out = std::move(*bytes);
    return true;
  }
  bool Fail(std::string why) {
    // Keeps the first reason; returning false lets a caller report and leave in one statement.
    if (why_.empty()) why_ = std::move(why);
    return false;
  }
  const std::string& Why() const { return why_; }

 private:
  // A reference: the parsed object must outlive this reader, as it does in Read.
  const Json& object_;
  std::string why_;
};

bool ReadMouse(Fields& f, RZPageEvent& e) {
  std::string action;
  int button = 0;
  if (!f.String("a", 8, &action) || !f.Int("b", 0, 2, &button) || !f.Window(&e.window) || !f.Point(&e.point) ||
      !f.Mods(&e.modifiers)) {
    return false;
  }
  using A = RZPageEvent::MouseAction;
  static const std::map<std::string_view, A> actions = {
      {"down", A::kDown}, {"up", A::kUp}, {"move", A::kMove}, {"dbl", A::kDoubleClick}};
  auto it = actions.find(action);
  if (it == actions.end()) return f.Fail("action de souris inconnue : " + action);
  e.action = it->second;
  // The cast relies on the range check above and on the order of Button: 0 left, 1 middle, 2
  // right.
  e.button = static_cast<RZPageEvent::Button>(button);
  return true;
}

bool ReadBody(const std::string& type, Fields& f, RZPageEvent& e) {
  using K = RZPageEvent::Kind;
  const int limit = RZPageMessageReader::kMaxCoordinate;
  if (type == "size") {
    e.kind = K::kSize;
    // In this message "w" is a width, not a window's number, and a size of 0 is refused.
    return f.Int("w", 1, limit, &e.point.x) && f.Int("h", 1, limit, &e.point.y);
  }
  if (type == "mouse") {
    e.kind = K::kMouse;
    return ReadMouse(f, e);
  }
  if (type == "wheel") {
    e.kind = K::kWheel;
    return f.Window(&e.window) && f.Point(&e.point) && f.Int("n", -100, 100, &e.notches) && f.Mods(&e.modifiers);
  }
  if (type == "key") {
    e.kind = K::kKey;
    std::string name;
    if (!f.String("k", 16, &name) || !f.Mods(&e.modifiers)) return false;
    e.key = VirtualKey(name);
    // 0 is VirtualKey's answer for an unknown name, so it never leaves as a key.
    return e.key != 0 || f.Fail("touche inconnue : " + name);
  }
  if (type == "text") {
    e.kind = K::kText;
    if (!f.String("s", RZPageMessageReader::kMaxTextBytes, &e.text)) return false;
    return !e.text.empty() || f.Fail("texte vide");
  }
  if (type == "menu") {
    e.kind = K::kMenuChoice;
    int command = 0;
    if (!f.Int("c", 0, 0xFFFF, &command)) return false;
    e.command = static_cast<unsigned>(command);
    return true;
  }
  if (type == "scroll") {
    e.kind = K::kScroll;
    return f.Window(&e.window) && f.Int("p", 0, limit, &e.position);
  }
  if (type == "clipboard") {
    if (f.Has("picture")) {
      e.kind = K::kClipboardPicture;
      return f.Picture(&e.bytes);
    }
    e.kind = K::kClipboardText;
    return f.String("s", RZPageMessageReader::kMaxTextBytes, &e.text);
  }
  if (type == "drop") {
    e.kind = K::kDropPicture;
    return f.Window(&e.window) && f.Point(&e.point) && f.Picture(&e.bytes);
  }
  if (type == "file") {
    // A missing "bytes" means cancelled; one that is present but empty or not base64 is an error.
    if (!f.Has("bytes")) {
      e.kind = K::kFileCancelled;
      return true;
    }
    e.kind = K::kFileChosen;
    if (!f.Bytes("bytes", "le fichier", &e.bytes)) return false;
    // Without "ext" the event's text stays empty; an "ext" that is there must have one to eight
    // characters.
    if (!f.Has("ext")) return true;
    // Only letters and digits: the extension ends the name of a file the program makes.
    if (!f.String("ext", 8, &e.text)) return false;
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // char above 127 may be.
    const bool plain = std::all_of(e.text.begin(), e.text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    return (plain && !e.text.empty()) || f.Fail("extension refusée : " + e.text);
  }
  if (type == "close") {
    e.kind = K::kClose;
    return f.Window(&e.window);
  }
  return f.Fail("message inconnu : " + type);
}

}  // namespace

std::optional<RZPageEvent> RZPageMessageReader::Read(std::string_view message, std::string* why) {
  auto refuse = [why](std::string reason) -> std::optional<RZPageEvent> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  if (message.size() > kMaxMessageBytes) return refuse("message trop long");
  if (!IsFlat(message)) return refuse("message imbriqué");
  // Without exceptions a syntax error gives a discarded value, which is no object, so the one test
  // below refuses both cases.
  const Json object = Json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return refuse("ce n'est pas un objet JSON");
  Fields fields(object);
  std::string type;
  if (!fields.String("t", 16, &type)) return refuse(fields.Why());
  RZPageEvent event;
  if (!ReadBody(type, fields, event)) return refuse(fields.Why());
  // The parser has refused malformed UTF-8; a zero would cut the text short on the clipboard.
  if (event.text.find('\0') != std::string::npos) return refuse("texte avec un caractère nul");
  return event;
}
