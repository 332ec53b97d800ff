#pragma once
// The writes of the crash test, numbered from 0. Each step is one write operation of the
// store, fixed by its number, so that the child that writes and the test that checks agree
// on what the store holds after any step without talking to each other.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "host/store/RZStore.h"

class StoreCrashWorkload {
 public:
  // Everything the workload writes: documents by (kind, name), and the calendar's days.
  struct State {
    std::map<std::pair<RTCTag, std::string>, RZStoredDocument> documents;
    std::map<std::int32_t, RZBytes> days;
    bool operator==(const State& other) const;
  };

  // Writes step `step` into the store, in one transaction.
  static RTCStatus Write(int step, RZStore& store);
  // Applies step `step` to `state`, as Write does to the store.
  static void Apply(int step, State& state);
  // What the store holds of the workload's documents and days.
  static State Read(RZStore& store);
  // A short description for failure messages.
  static std::string Describe(const State& state);

 private:
  // Step 0 makes the calendar; odd steps save a menu, even ones change days of the calendar.
  static std::optional<RZStoredDocument> DocumentOf(int step);
  static std::map<std::int32_t, std::optional<RZBytes>> DaysOf(int step);
};
