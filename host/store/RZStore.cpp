/*
 * Chooses the default store path from the environment and hands opening over to the SQLite store.
 */
#include "host/store/RZStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "host/store/RZSqliteStore.h"

RTCStatus RZStore::Open(const std::string& path, std::unique_ptr<RZStore>& out) {
  return RZSqliteStore::Open(path, out);
}

std::string RZStore::DefaultPath() {
  const char* explicitPath = std::getenv("MEALS_DB");
  if (explicitPath != nullptr && *explicitPath != '\0') {
    return explicitPath;
  }
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') {
    // An absolute XDG_DATA_HOME of /data gives /data/meals/meals.db.
    return std::string(dataHome) + "/meals/meals.db";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    // The passwd record lies in storage that a later getpwuid call may overwrite, so pw_dir is
    // copied into the returned string at once.
    const passwd* account = getpwuid(getuid());
    home = account != nullptr ? account->pw_dir : "";
  }
  return std::string(home) + "/.local/share/meals/meals.db";
}
