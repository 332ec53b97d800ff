/*
 * Keeps in memory a map from URL path to content type and bytes, and answers lookups from it
 * alone. Load fills the map from the top level of one folder, then from the font folder; Find only
 * reads it, so it gives null for each path until Load has run.
 */
#include "app/serve/RZWebFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The type of the page's own files by extension; other files are not served.
const char* ContentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js") return "text/javascript; charset=utf-8";
  if (ext == ".css") return "text/css; charset=utf-8";
  return nullptr;
}

bool ReadWhole(const std::filesystem::path& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // An empty file makes this insertion fail on `out`, not on `in`, so it still counts as read,
  // with no bytes. A file that can't be opened has already failed on `in`, which is what the
  // result reports.
  out << in.rdbuf();
  *bytes = out.str();
  return static_cast<bool>(in);
}

}  // namespace

std::string RZWebFiles::DefaultFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // A program at /opt/meals/bin/meals gives /opt/meals/bin/web. When the link can't be read the
  // result is relative, and so depends on the current directory.
  return (error ? std::filesystem::path("web") : self.parent_path() / "web").string();
}

RTCStatus RZWebFiles::Load(const std::string& folder) {
  std::error_code error;
  // A folder that can't be opened gives an end iterator: the loop is skipped and `error` is tested
  // after it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const char* type = ContentType(entry.path());
    if (type == nullptr || !entry.is_regular_file()) continue;
    File file{type, {}};
    if (!ReadWhole(entry.path(), &file.bytes)) return RTCStatus::Error("impossible de lire " + entry.path().string());
    files_["/" + entry.path().filename().string()] = std::move(file);
  }
  if (error || files_.count("/index.html") == 0) {
    return RTCStatus::Error("la page est introuvable dans " + folder);
  }
  for (const char* font : kFonts) {
    File file{"font/ttf", {}};
    const std::filesystem::path path = std::filesystem::path(kFontFolder) / font;
    if (!ReadWhole(path, &file.bytes)) return RTCStatus::Error("police introuvable : " + path.string() + " (paquet fonts-dejavu-core)");
    files_[std::string("/fonts/") + font] = std::move(file);
  }
  return RTCStatus::OK();
}

const RZWebFiles::File* RZWebFiles::Find(std::string_view path) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = files_.find(path == "/" ? std::string_view("/index.html") : path);
  return it == files_.end() ? nullptr : &it->second;
}
