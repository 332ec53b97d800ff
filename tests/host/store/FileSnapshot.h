#pragma once
// The bytes and the modification time of a file, to show that an operation left it as it was.
#include <sys/stat.h>

#include <ostream>
#include <string>

class FileSnapshot {
 public:
  static FileSnapshot Of(const std::string& path);

  bool operator==(const FileSnapshot& other) const {
    return bytes_ == other.bytes_ && seconds_ == other.seconds_ && nanoseconds_ == other.nanoseconds_;
  }
  friend std::ostream& operator<<(std::ostream& out, const FileSnapshot& snapshot) {
    return out << snapshot.bytes_.size() << " bytes, modified at " << snapshot.seconds_ << "."
               << snapshot.nanoseconds_;
  }

 private:
  std::string bytes_;
  long long seconds_ = 0;
  long nanoseconds_ = 0;
};
