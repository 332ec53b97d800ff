#pragma once
// What the small programs that prepare a store (for the figures, for the browser stories)
// share: the host started on the store at `path`, or why not printed on stderr.
#include <cstdio>

#include "app/RZMealsHost.h"

inline bool StartHostOnStore(RZMealsHost& host, const char* path) {
  RZHostOptions options;
  options.storePath = path;
  if (RTCStatus status = host.Start(options); !status.ok()) {
    std::fprintf(stderr, "%s\n", status.message().c_str());
    return false;
  }
  return true;
}
