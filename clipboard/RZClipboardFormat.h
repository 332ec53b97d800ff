#pragma once
// A clipboard format known by its name: either a fixed name ("RZMenu-List") or the text of
// a tag (RTCTagText), under which the record formats are registered. Every writer and
// reader of a format goes through this class, so one name always gives one id.
#include <string>
#include <utility>

#include "host/rtc/RTCTag.h"

class RZClipboardFormat {
 public:
  explicit RZClipboardFormat(std::string name) : name_(std::move(name)) {}
  // The format named by the tag's text.
  explicit RZClipboardFormat(RTCTag tag) : name_(RTCTagText(tag)) {}

  const std::string& GetName() const { return name_; }
  // The id the global clipboard registers the name under; 0 for an empty name.
  unsigned GetId() const;

 private:
  std::string name_;
};
