#include "app/serve/RZReceivedFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Writes all of `bytes` to `fd`, going on after interruptions.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

RZReceivedFiles::~RZReceivedFiles() {
  for (const std::string& file : files_) ::unlink(file.c_str());
  if (!folder_.empty()) ::rmdir(folder_.c_str());
}

std::optional<std::string> RZReceivedFiles::Keep(const std::vector<std::uint8_t>& bytes, const std::string& extension,
                                                 std::string* why) {
  if (folder_.empty()) {
    // mkdtemp makes the folder with mode 0700.
    std::string pattern = (std::filesystem::temp_directory_path() / "meals-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      *why = std::string("dossier des fichiers reçus : ") + std::strerror(errno);
      return std::nullopt;
    }
    folder_ = pattern;
  }
  const std::string suffix = extension.empty() ? std::string() : "." + extension;
  std::string path = folder_ + "/fichier-XXXXXX" + suffix;
  const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
  if (fd < 0) {
    *why = std::string("fichier reçu : ") + std::strerror(errno);
    return std::nullopt;
  }
  files_.push_back(path);
  const bool written = WriteAll(fd, bytes);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    *why = "fichier reçu : écriture impossible";
    return std::nullopt;
  }
  return path;
}
