#pragma once
// The tables of a Meals store and the steps that bring an older file up to date.
//
// A store file carries kRZStoreApplicationId in PRAGMA application_id and its schema
// version in PRAGMA user_version. Version 0 is a file without tables (new or empty); each
// upgrade step takes the file from one version to the next, and the current version is
// the number of steps.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "host/rtc/RTCStatus.h"

inline constexpr std::int32_t kRZStoreApplicationId = 0x4D65616C;  // "Meal"

// The schema version this program writes and the newest one it can read.
int RZStoreSchemaVersion();

// Checks that `db` holds a Meals store of a version this program can read, or no tables at
// all (a new file). Reads only.
RTCStatus RZCheckStoreIdentity(sqlite3* db);

// Checks, reading only, that every page of `db` reads as part of its tables and indexes
// (SQLite's quick integrity check): a damaged file is refused before anything writes to it.
RTCStatus RZCheckStoreIntegrity(sqlite3* db);

// Checks the file as RZCheckStoreIdentity does and upgrades it to RZStoreSchemaVersion().
// On a refusal nothing has been written and the message says why, for a person.
// Requires: a write transaction is open on `db`; the caller commits or rolls it back.
RTCStatus RZUpgradeStoreSchema(sqlite3* db);

// Why an SQLite call on a store file failed (`code` is its result), for a person.
std::string RZDescribeStoreFailure(sqlite3* db, int code);
