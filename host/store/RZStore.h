#pragma once
// The SQLite store behind the object factory: stored documents, the calendar's days (one
// row per day, so that a commit writes what changed), view states and preferences.
//
// Every write is one transaction; a write either lands whole or not at all, also when the
// process dies in the middle of it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/rtc/RTCStatus.h"
#include "host/rtc/RTCTag.h"
#include "host/rtc/RZBytes.h"

struct RZStoredDocument {
  RTCTag kind = 0;
  std::string name;
  std::string file;            // the file (cookbook) the document belongs to
  std::int64_t collection = 0;
  RZBytes data;                // the document's property list in its byte form
};

class RZStore {
 public:
  // The kind of the calendar documents, whose days LoadDays and SaveDays keep: the object
  // model's kCalendarTag.
  static constexpr RTCTag kCalendarKind = RTCMakeTag("Cal ");

  // Opens the store at `path`, creating it (and its folder) when absent. A file that is not
  // a store of ours, a damaged one or one locked by another program gives an error and is
  // left untouched.
  static RTCStatus Open(const std::string& path, std::unique_ptr<RZStore>& out);
  // The default path: $MEALS_DB, else $XDG_DATA_HOME/meals/meals.db, else
  // ~/.local/share/meals/meals.db. Empty variables and a relative XDG_DATA_HOME count as unset.
  static std::string DefaultPath();

  virtual ~RZStore() = default;

  virtual const std::string& GetPath() const = 0;

  // Documents, by kind and name. The read operations give empty results when the file
  // cannot be read; the write operations say why they failed.
  virtual std::vector<std::string> GetDocNames(RTCTag kind) = 0;
  virtual bool DocExists(RTCTag kind, const std::string& name) = 0;
  virtual std::optional<RZStoredDocument> LoadDoc(RTCTag kind, const std::string& name) = 0;
  // Inserts or replaces the document of that kind and name.
  virtual RTCStatus SaveDoc(const RZStoredDocument& document) = 0;
  // Refused when no such document is stored or another of that kind already has the name.
  virtual RTCStatus RenameDoc(RTCTag kind, const std::string& from, const std::string& to) = 0;
  // Deletes the document and, for a calendar, its days. Deleting a document that is not
  // stored succeeds: afterwards it is not stored either way.
  virtual RTCStatus DeleteDoc(RTCTag kind, const std::string& name) = 0;

  // Days of a calendar document, keyed by day number (date / 86400). SaveDays writes the
  // given days and deletes those given without bytes, in one transaction; the calendar
  // document itself must exist. A row whose day number is not a 32-bit whole number is no
  // day of ours: LoadDays leaves it out rather than cut the number.
  virtual std::map<std::int32_t, RZBytes> LoadDays(const std::string& calendar) = 0;
  virtual RTCStatus SaveDays(const std::string& calendar,
                             const std::map<std::int32_t, std::optional<RZBytes>>& changes) = 0;
  // Writes the calendar document itself and its changed days in one transaction, so that
  // a commit of the calendar lands whole or not at all.
  virtual RTCStatus SaveCalendar(const RZStoredDocument& calendar,
                                 const std::map<std::int32_t, std::optional<RZBytes>>& changes) = 0;

  // View states, by key and window name.
  virtual std::optional<RZBytes> LoadState(const std::string& key, const std::string& window) = 0;
  virtual RTCStatus SaveState(const std::string& key, const std::string& window, const RZBytes& state) = 0;

  // Preferences, by id; a row whose id is not a whole number in the range of int is left out.
  virtual std::map<int, RZBytes> LoadPreferences() = 0;
  virtual RTCStatus SavePreferences(const std::map<int, RZBytes>& changed) = 0;
};
