// The reader of the page's messages: what it takes, and every way it refuses.
#include "app/serve/RZPageMessageReader.h"

#include <gtest/gtest.h>

#include <ostream>

#include "host/ui/AFXKeys.h"

namespace {

using K = RZPageEvent::Kind;

// One message the reader must take. The check is a plain function pointer, so the lambdas in the
// table cannot capture anything and look only at the event they are given.
struct Accepted {
  const char* name;
  const char* message;
  K kind;
  void (*check)(const RZPageEvent&);
};

const Accepted kAccepted[] = {
    {"size", R"({"t":"size","w":1100,"h":700})", K::kSize, [](const RZPageEvent& e) { EXPECT_EQ(e.point, CPoint(1100, 700)); }},
    {"left_press_with_shift", R"({"t":"mouse","a":"down","b":0,"w":7,"x":12,"y":-3,"m":9})", K::kMouse,
     [](const RZPageEvent& e) {
       EXPECT_EQ(e.action, RZPageEvent::MouseAction::kDown);
       EXPECT_EQ(e.button, RZPageEvent::Button::kLeft);
       EXPECT_EQ(e.window, 7u);
       // A mouse position may be negative, here y is -3, whereas a negative size is refused as out
       // of bounds in the table of refusals.
       EXPECT_EQ(e.point, CPoint(12, -3));
       // The page's mask 9 must come out as exactly these two MK_ flags, since the comparison is
       // on the whole value: a flag too many fails as well as one missing. The unsigned{} gives
       // both sides the same type.
       EXPECT_EQ(e.modifiers, unsigned{MK_SHIFT | MK_LBUTTON});
     }},
    {"right_release", R"({"t":"mouse","a":"up","b":2,"w":7,"x":0,"y":0,"m":0})", K::kMouse,
     [](const RZPageEvent& e) { EXPECT_EQ(e.button, RZPageEvent::Button::kRight); }},
    {"double_click", R"({"t":"mouse","a":"dbl","b":0,"w":1,"x":0,"y":0,"m":8})", K::kMouse,
     [](const RZPageEvent& e) { EXPECT_EQ(e.action, RZPageEvent::MouseAction::kDoubleClick); }},
    {"wheel_with_ctrl", R"({"t":"wheel","w":3,"x":5,"y":6,"n":-2,"m":2})", K::kWheel,
     [](const RZPageEvent& e) {
       // The sign of the wheel's turn is kept, so the notches must stay a signed number all the
       // way.
       EXPECT_EQ(e.notches, -2);
       // Mask 2 gives MK_CONTROL alone. The ctrl_letter row sends the same mask with a small c and
       // expects the key code of the capital.
       EXPECT_EQ(e.modifiers, unsigned{MK_CONTROL});
     }},
    {"named_key", R"({"t":"key","k":"ArrowDown","m":0})", K::kKey, [](const RZPageEvent& e) { EXPECT_EQ(e.key, VK_DOWN); }},
    {"ctrl_letter", R"({"t":"key","k":"c","m":2})", K::kKey, [](const RZPageEvent& e) { EXPECT_EQ(e.key, unsigned{'C'}); }},
    {"function_key", R"({"t":"key","k":"F12","m":0})", K::kKey, [](const RZPageEvent& e) { EXPECT_EQ(e.key, VK_F12); }},
    {"accented_text", R"({"t":"text","s":"Bœuf à l'étouffée"})", K::kText,
     [](const RZPageEvent& e) { EXPECT_EQ(e.text, "Bœuf à l'étouffée"); }},
    {"escaped_text", R"({"t":"text","s":"\u00ce\ud83c\udf70"})", K::kText,
     [](const RZPageEvent& e) { EXPECT_EQ(e.text, "Î\xF0\x9F\x8D\xB0"); }},
    {"menu_choice", R"({"t":"menu","c":57634})", K::kMenuChoice, [](const RZPageEvent& e) { EXPECT_EQ(e.command, 57634u); }},
    {"menu_dismissed", R"({"t":"menu","c":0})", K::kMenuChoice, [](const RZPageEvent& e) { EXPECT_EQ(e.command, 0u); }},
    {"scroll", R"({"t":"scroll","w":4,"p":320})", K::kScroll, [](const RZPageEvent& e) { EXPECT_EQ(e.position, 320); }},
    {"clipboard_text", R"({"t":"clipboard","s":""})", K::kClipboardText, [](const RZPageEvent& e) { EXPECT_EQ(e.text, ""); }},
    {"clipboard_picture", R"({"t":"clipboard","picture":"iVBORw=="})", K::kClipboardPicture,
     [](const RZPageEvent& e) { EXPECT_EQ(e.bytes, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'})); }},
    {"drop", R"({"t":"drop","w":2,"x":1,"y":2,"picture":"AAEC"})", K::kDropPicture,
     [](const RZPageEvent& e) { EXPECT_EQ(e.bytes, (std::vector<std::uint8_t>{0, 1, 2})); }},
    {"file_chosen", R"({"t":"file","bytes":"AAEC","ext":"png"})", K::kFileChosen,
     [](const RZPageEvent& e) {
       // The base64 text AAEC stands for three bytes, the first of them zero, so the bytes must be
       // carried by length and not as a C string.
       EXPECT_EQ(e.bytes, (std::vector<std::uint8_t>{0, 1, 2}));
       EXPECT_EQ(e.text, "png");
     }},
    {"file_without_extension", R"({"t":"file","bytes":"AAEC"})", K::kFileChosen,
     [](const RZPageEvent& e) { EXPECT_EQ(e.text, ""); }},
    {"file_cancelled", R"({"t":"file"})", K::kFileCancelled, [](const RZPageEvent& e) { EXPECT_TRUE(e.bytes.empty()); }},
    {"close", R"({"t":"close","w":9})", K::kClose, [](const RZPageEvent& e) { EXPECT_EQ(e.window, 9u); }},
    {"fields_in_any_order", R"({"h":2,"w":1,"t":"size"})", K::kSize, [](const RZPageEvent& e) { EXPECT_EQ(e.point, CPoint(1, 2)); }},
};

// GoogleTest finds this overload by the type of its argument and uses it to show the parameter of
// a failed test. Without it the struct would be shown as raw bytes.
void PrintTo(const Accepted& c, std::ostream* out) { *out << c.message; }

class AcceptedTest : public ::testing::TestWithParam<Accepted> {};

// Read returns an empty optional when it refuses and explains itself in why, which is printed here
// if a message that should pass is turned down.
TEST_P(AcceptedTest, GivesTheEventWithItsFields) {
  std::string why;
  const std::optional<RZPageEvent> event = RZPageMessageReader::Read(GetParam().message, &why);
  // This must be an ASSERT: it leaves the test before the empty optional is dereferenced below.
  ASSERT_TRUE(event.has_value()) << why;
  EXPECT_EQ(event->kind, GetParam().kind);
  // The kind is checked above with an EXPECT, so the row's own check still runs when the kind is
  // wrong and both failures are shown.
  GetParam().check(*event);
}

// The row's name becomes the end of the test's name, so names must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, AcceptedTest, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

// A message the reader must refuse. It is a std::string and not a literal because some are built
// at run time, such as the one of 100000 brackets.
struct Refused {
  const char* name;
  std::string message;
  const char* reason;  // a part of the reason given
};

// Cut to 80 characters, as some messages run to tens of thousands and would flood the output of a
// failure.
void PrintTo(const Refused& c, std::ostream* out) { *out << c.message.substr(0, 80); }

class RefusedTest : public ::testing::TestWithParam<Refused> {};

// The reason is searched for as a part of the text, so the wording around it may change but the
// expected words must stay.
TEST_P(RefusedTest, IsRefusedWithItsReason) {
  std::string why;
  EXPECT_FALSE(RZPageMessageReader::Read(GetParam().message, &why).has_value());
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

// Some messages break two rules, and the reason expected tells which check must speak first. The
// 100000 open brackets are no valid JSON either, yet the answer must be about nesting. The spaces
// one byte over kMaxMessageBytes must be refused for length, before any parsing complaint. Numbers
// are neither rounded nor converted: 1.5 and "12" are both refused for their field. The largest
// 64-bit unsigned value must be out of bounds and not wrap to -1.
INSTANTIATE_TEST_SUITE_P(
    Messages, RefusedTest,
    ::testing::Values(
        Refused{"empty", "", "objet JSON"}, Refused{"not_json", "pas du JSON", "objet JSON"},
        Refused{"array", "[1,2]", "objet JSON"}, Refused{"truncated", R"({"t":"size","w":1)", "objet JSON"},
        Refused{"no_type", R"({"w":1})", "champ t"}, Refused{"unknown_type", R"({"t":"voler"})", "message inconnu"},
        Refused{"type_not_text", R"({"t":3})", "champ t"},
        Refused{"nested", R"({"t":"text","s":{"a":1}})", "imbriqué"},
        Refused{"deep_nesting", std::string(100000, '['), "imbriqué"},
        Refused{"missing_field", R"({"t":"mouse","a":"down","b":0,"w":1,"x":1,"m":0})", "champ y"},
        Refused{"float", R"({"t":"size","w":1.5,"h":2})", "champ w"},
        Refused{"string_number", R"({"t":"size","w":"12","h":2})", "champ w"},
        Refused{"negative_size", R"({"t":"size","w":-1,"h":2})", "hors limites"},
        Refused{"huge_coordinate", R"({"t":"wheel","w":1,"x":99999999,"y":0,"n":1,"m":0})", "hors limites"},
        Refused{"huge_unsigned", R"({"t":"close","w":18446744073709551615})", "hors limites"},
        Refused{"window_zero", R"({"t":"close","w":0})", "hors limites"},
        Refused{"unknown_button", R"({"t":"mouse","a":"down","b":3,"w":1,"x":1,"y":1,"m":0})", "champ b"},
        Refused{"unknown_action", R"({"t":"mouse","a":"glisser","b":0,"w":1,"x":1,"y":1,"m":0})", "action"},
        Refused{"unknown_modifiers", R"({"t":"key","k":"a","m":64})", "champ m"},
        Refused{"unknown_key", R"({"t":"key","k":"Hyper","m":0})", "touche inconnue"},
        Refused{"f13", R"({"t":"key","k":"F13","m":0})", "touche inconnue"},
        Refused{"empty_text", R"({"t":"text","s":""})", "texte vide"},
        Refused{"text_with_zero", R"({"t":"text","s":"a\u0000b"})", "nul"},
        Refused{"lone_surrogate", R"({"t":"text","s":"\ud800"})", "objet JSON"},
        Refused{"bad_utf8", "{\"t\":\"text\",\"s\":\"\xC3\"}", "objet JSON"},
        Refused{"too_much_text", R"({"t":"text","s":")" + std::string(70000, 'a') + R"("})", "trop long"},
        Refused{"bad_base64", R"({"t":"clipboard","picture":"pas une image"})", "base64"},
        Refused{"base64_bad_padding", R"({"t":"clipboard","picture":"AB=="})", "base64"},
        Refused{"empty_picture", R"({"t":"drop","w":1,"x":1,"y":1,"picture":""})", "base64"},
        Refused{"empty_file", R"({"t":"file","bytes":""})", "base64"},
        Refused{"file_bytes_not_text", R"({"t":"file","bytes":7})", "champ bytes"},
        Refused{"extension_with_slash", R"({"t":"file","bytes":"AAEC","ext":"/etc"})", "extension"},
        Refused{"extension_with_dot", R"({"t":"file","bytes":"AAEC","ext":"p.ng"})", "extension"},
        Refused{"empty_extension", R"({"t":"file","bytes":"AAEC","ext":""})", "extension"},
        Refused{"long_extension", R"({"t":"file","bytes":"AAEC","ext":"abcdefghi"})", "trop long"},
        Refused{"huge_message", std::string(RZPageMessageReader::kMaxMessageBytes + 1, ' '), "trop long"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
