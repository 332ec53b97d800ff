// The writer that the crash test kills: opens the store, tells the test it is ready (one
// byte on standard output), then writes the steps of StoreCrashWorkload from the given one
// on, forever, appending each step's number to the log once its commit has returned.
//
// Usage: store_crash_child STORE LOG FIRST_STEP
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/host/store/StoreCrashWorkload.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s STORE LOG FIRST_STEP\n", argv[0]);
    return 2;
  }
  std::unique_ptr<RZStore> store;
  const RTCStatus opened = RZStore::Open(argv[1], store);
  if (!opened.ok()) {
    std::fprintf(stderr, "%s\n", opened.message().c_str());
    return 3;
  }
  const int log = open(argv[2], O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (log < 0 || write(STDOUT_FILENO, "R", 1) != 1) {
    std::perror("store_crash_child");
    return 4;
  }
  for (int step = std::stoi(argv[3]);; ++step) {
    const RTCStatus written = StoreCrashWorkload::Write(step, *store);
    if (!written.ok()) {
      std::fprintf(stderr, "step %d: %s\n", step, written.message().c_str());
      return 5;
    }
    const std::string line = std::to_string(step) + "\n";
    if (write(log, line.data(), line.size()) != static_cast<ssize_t>(line.size()) || fsync(log) != 0) {
      std::perror("store_crash_child: log");
      return 6;
    }
  }
}
