#pragma once
// Reads the messages the page sends over its WebSocket: outside bytes, so every field is
// checked and anything unexpected is refused with the reason, changing nothing.
//
// A message is one JSON object whose "t" names its kind:
//   {"t":"size","w":W,"h":H}                      the page's drawing area
//   {"t":"mouse","a":"down|up|move|dbl","b":0|1|2,"w":ID,"x":X,"y":Y,"m":M}
//   {"t":"wheel","w":ID,"x":X,"y":Y,"n":NOTCHES,"m":M}
//   {"t":"key","k":"ArrowDown","m":M}              a key by its DOM name ("a" with Ctrl...)
//   {"t":"text","s":"é"}                          characters typed, composed or pasted
//   {"t":"menu","c":COMMAND}                      a pop-up menu item (0: dismissed)
//   {"t":"scroll","w":ID,"p":POSITION}            a scroll bar moved
//   {"t":"clipboard","s":"text"} or {"t":"clipboard","picture":"BASE64"}
//   {"t":"drop","w":ID,"x":X,"y":Y,"picture":"BASE64"}
//   {"t":"file","bytes":"BASE64","ext":"png"}     the file chosen in the file dialog's form
//   {"t":"file"}                                  that form cancelled
//   {"t":"close","w":ID}
// M is a bit set: 1 Shift, 2 Ctrl, 4 Alt, 8 left button, 16 middle button, 32 right button.
// ID is a window's number as the server sent it. Numbers are integers within the bounds below.
#include <optional>
#include <string>
#include <string_view>

#include "app/serve/RZPageEvent.h"

class RZPageMessageReader {
 public:
  // The largest message: a picture of a few megabytes, in base64.
  static constexpr std::size_t kMaxMessageBytes = 12u << 20;
  // The most characters of one text message (a paste of a long note).
  static constexpr std::size_t kMaxTextBytes = 64u << 10;
  // The largest coordinate, size or scroll position.
  static constexpr int kMaxCoordinate = 1 << 20;

  // The event, or none with `why` saying what was wrong.
  static std::optional<RZPageEvent> Read(std::string_view message, std::string* why);
};
