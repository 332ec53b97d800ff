/*
 * Replaces a file in one step and puts system errors into words. WriteFileReplacing creates a
 * temporary file, gives it the mode from ModeFor, fills it through WriteAll and renames it; a
 * failing step ends in a message built with DescribeSystemError.
 */
#include "app/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

std::string DescribeSystemError(int code) {
  switch (code) {
    case ENOSPC:
      return "le disque est plein";
    case EDQUOT:
      return "le quota de disque est atteint";
    case EFBIG:
      return "le fichier dépasse la taille permise";
    case EACCES:
    case EPERM:
      return "permission refusée";
    case EROFS:
      return "le système de fichiers est en lecture seule";
    case ENOENT:
      return "le dossier n'existe pas";
    case ENOTDIR:
      return "un élément du chemin n'est pas un dossier";
    case EISDIR:
      return "c'est un dossier";
    case EIO:
      return "erreur de lecture ou d'écriture sur le disque";
    case ENAMETOOLONG:
      return "le nom est trop long";
    default:
      return std::strerror(code);
  }
}

namespace {

// The mode a new file gets (0666 less the umask), or the mode of the file it replaces.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    return existing.st_mode & 07777;
  }
  // The mask can only be read by setting it, so the second call puts it back. A mask of 022 gives
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

RTCStatus WriteFileReplacing(const std::string& path, std::string_view bytes) {
  const auto fail = [&path](const std::string& reason) {
    return RTCStatus::Error("impossible d'écrire " + path + " : " + reason);
  };
  const std::filesystem::path target(path);
  // True for an empty path and for one ending in a slash.
  if (target.filename().empty()) {
    return fail("ce n'est pas un nom de fichier");
  }
  std::filesystem::path folder = target.parent_path();
  // A bare name such as "a.svg" has no parent path.
  if (folder.empty()) folder = ".";
  // In the same folder because rename cannot cross file systems. mkstemp replaces the XXXXXX in
  // place.
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    const int error = errno;
    return fail(error == ENOENT
                    ? "le dossier " + folder.string() + " n'existe pas"
                    : "le dossier " + folder.string() + " refuse le fichier temporaire où il s'écrit d'abord (" +
                          DescribeSystemError(error) + ")");
  }
  // mkstemp creates the file with mode 0600, hence fchmod. The chain stops at the first failure,
  // leaving its errno.
  bool written = fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  int error = written ? 0 : errno;
  // Closed even after a failure, but an earlier error is the one reported.
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    // The error number was saved beforehand, since unlink may change errno.
    unlink(temporary.c_str());
    return fail(DescribeSystemError(error));
  }
  return RTCStatus::OK();
}
