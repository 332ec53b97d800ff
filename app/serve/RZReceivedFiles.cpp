/*
 * Stores received bytes in a new file: Keep makes the folder if needed, creates a uniquely named
 * file, and returns its path only once all is written and closed.
 */
#include "app/serve/RZReceivedFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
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
    // A write may take only part of the bytes, or be interrupted before taking one; both go round
    // again from done.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> RZReceivedFiles::Keep(const std::vector<std::uint8_t>& bytes, const std::string& extension,
                                                 std::string* why) {
  // The folder is this user's alone; one that is there already must be a folder.
  if (::mkdir(folder_.c_str(), 0700) != 0) {
    // Saved at once, since the folder check may change errno.
    const int error = errno;
    if (error != EEXIST || !std::filesystem::is_directory(folder_)) {
      *why = "dossier des fichiers reçus " + folder_ + " : " + std::strerror(error);
      return std::nullopt;
    }
  }
  const std::string suffix = extension.empty() ? std::string() : "." + extension;
  std::string path = folder_ + "/fichier-XXXXXX" + suffix;
  // mkstemps replaces the X's inside path itself; the length tells it what follows them, 4 for
  // ".png".
  const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
  if (fd < 0) {
    *why = std::string("fichier reçu : ") + std::strerror(errno);
    return std::nullopt;
  }
  const bool written = WriteAll(fd, bytes);
  // Closed even after a failed write, so the descriptor is not leaked; a failing close counts too,
  // as it can report a late write error.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(path.c_str());
    *why = "fichier reçu : écriture impossible";
    return std::nullopt;
  }
  return path;
}
