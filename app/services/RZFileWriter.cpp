/*
 * Writes through a temporary file in the target's own directory, since a rename replaces a file in
 * one step only within a file system. Failures after its creation remove it before returning.
 */
#include "app/services/RZFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app/services/RZSystemReason.h"

namespace {

RTCStatus Failure(const std::string& path, int error) {
  return RTCStatus::Error("impossible d'écrire " + path + " : " + RZSystemReason(error));
}

}  // namespace

RTCStatus RZFileWriter::WriteAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) {
    return RTCStatus::Error("aucun nom de fichier");
  }
  const std::filesystem::path target(path);
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  if (target.parent_path().empty()) {
    temporary = "." + target.filename().string() + ".XXXXXX";
  }
  // mkstemp replaces the six X in the string itself, so `temporary` holds the real name from here
  // on.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    return Failure(path, errno);
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno; EIO stands in, and the loop ends instead of spinning.
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(temporary.c_str());
      return Failure(path, error);
    }
    written += static_cast<std::size_t>(n);
  }
  // The file is readable as any file the person makes (mkstemp makes it private).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A mask of 022 gives mode 0644. Syncing before the rename keeps the new name from pointing at
  // bytes not yet on disk.
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return Failure(path, error);
  }
  if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, because unlink may change errno.
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure(path, error);
  }
  return RTCStatus::OK();
}
