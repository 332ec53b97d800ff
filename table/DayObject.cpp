#include "table/DayObject.h"

#include <utility>

DayObject::DayObject(RZDay* day, std::string label) : label_(std::move(label)) { Connect(day); }

DayObject::~DayObject() { Disconnect(); }

void DayObject::Connect(RZDay* day) {
  if (day_.Get() != day) {
    // The record stops observing the day it leaves as well, so that the old day keeps no
    // pointer to it and is not kept alive by it.
    RZDay* old = day_.Get();
    day_ = day;
    if (old != nullptr) {
      old->Detach(this);
    }
  }
  if (day_) {
    day_->Attach(this);
  }
}

void DayObject::Disconnect() {
  if (day_) {
    day_->Detach(this);
    day_ = nullptr;
  }
}
