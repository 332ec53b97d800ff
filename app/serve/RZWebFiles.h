#pragma once
// The files the page is made of: the program's own page, scripts and styles (the web folder
// beside the program) and the DejaVu fonts it draws with. They are read once at start into
// memory and served by name from that fixed set, so that no request names a path on disk.
#include <map>
#include <string>
#include <string_view>

#include "host/rtc/RTCStatus.h"

class RZWebFiles {
 public:
  struct File {
    std::string contentType;
    std::string bytes;
  };

  // The folder of the fonts the page and the text measures use.
  static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
  // The fonts served, under /fonts/.
  static constexpr const char* kFonts[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                           "DejaVuSans-BoldOblique.ttf"};

  // The web folder beside the program.
  static std::string DefaultFolder();

  // Reads every .html, .js and .css file of `folder` (served at /NAME) and the fonts.
  RTCStatus Load(const std::string& folder);

  // Null when there is no such file. "/" is the page.
  const File* Find(std::string_view path) const;

 private:
  std::map<std::string, File, std::less<>> files_;
};
