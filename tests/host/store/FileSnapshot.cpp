/*
 * Reads the bytes in binary mode, then the modification time; an unopenable file gives no bytes, a
 * failed stat zero times.
 */
#include "tests/host/store/FileSnapshot.h"

#include <fstream>
#include <iterator>

FileSnapshot FileSnapshot::Of(const std::string& path) {
  FileSnapshot snapshot;
  std::ifstream in(path, std::ios::binary);
  snapshot.bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    snapshot.seconds_ = status.st_mtim.tv_sec;
    snapshot.nanoseconds_ = status.st_mtim.tv_nsec;
  }
  return snapshot;
}
