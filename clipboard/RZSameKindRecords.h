#pragma once
// The records of a stream's first kind, from the start: reading stops at a record of
// another kind, so that a stream of day records holding a menu-item record brings only
// the days before it.
#include "clipboard/RZRecordReader.h"

class RZSameKindRecords {
 public:
  explicit RZSameKindRecords(RZRecordReader& records) : records_(records), kind_(records.PeekFirstTag()) {
    records_.Rewind();
  }
  RTCTag GetKind() const { return kind_; }
  bool Next(RZRecord& record) { return kind_ != 0 && records_.Next(record) && record.tag == kind_; }

 private:
  RZRecordReader& records_;
  RTCTag kind_;
};
