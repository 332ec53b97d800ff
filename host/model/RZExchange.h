#pragma once
#include <cstdint>

// The host's exchange record: whether a data exchange goes through a shared file, and a
// second word the host keeps with it. Its members are inline, so every module that uses it
// carries them.
class RZExchange {
 public:
  RZExchange(std::int32_t sharedFile = 0, std::int32_t flags = 0) : sharedFile_(sharedFile), flags_(flags) {}
  RZExchange(const RZExchange& other) = default;
  RZExchange& operator=(const RZExchange& other) = default;
  virtual ~RZExchange() = default;

  std::int32_t UsingSharedFile() const { return sharedFile_; }
  std::int32_t GetFlags() const { return flags_; }

 private:
  std::int32_t sharedFile_;
  std::int32_t flags_;
};
