// A writer killed at any moment leaves the store whole: after each SIGKILL the file passes
// SQLite's integrity check and holds exactly the state of the last commit the writer
// logged, or of the one after it (committed, but killed before it could log it).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "tests/host/store/SqliteTestConnection.h"
#include "tests/host/store/StoreCrashWorkload.h"
#include "tests/host/store/StoreTestFolder.h"

namespace {

constexpr int kKills = 30;

// The last step that the log names in full (a line is written with its newline at once).
int LastLoggedStep(const std::string& log) {
  std::ifstream in(log);
  std::string line;
  int last = -1;
  while (std::getline(in, line) && !in.eof()) {
    last = std::stoi(line);
  }
  return last;
}

// Starts the writer from `firstStep`; returns its id, and in `ready` the pipe on which it
// says that it opened the store.
pid_t StartWriter(const std::string& store, const std::string& log, int firstStep, int& ready) {
  int fds[2];
  if (pipe(fds) != 0) {
    return -1;
  }
  const std::string first = std::to_string(firstStep);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(MEALS_STORE_CRASH_CHILD, MEALS_STORE_CRASH_CHILD, store.c_str(), log.c_str(), first.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  ready = fds[0];
  return pid;
}

bool WaitUntilReady(int ready) {
  pollfd wait{ready, POLLIN, 0};
  char byte = 0;
  return poll(&wait, 1, 20000) == 1 && read(ready, &byte, 1) == 1 && byte == 'R';
}

TEST(StoreCrashTest, AKilledWriterLeavesTheStoreAtItsLastOrNextCommit) {
  StoreTestFolder folder;
  const std::string store = folder.File("meals.db");
  const std::string log = folder.File("commits.log");
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(1, 50);

  int lastStep = -1;  // the last step the store is known to hold
  StoreCrashWorkload::State committed;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int ready = -1;
    const pid_t writer = StartWriter(store, log, lastStep + 1, ready);
    ASSERT_GT(writer, 0);
    // Every fourth kill may come while the writer is still opening (or creating) the store.
    if (kill % 4 != 0) {
      EXPECT_TRUE(WaitUntilReady(ready));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    close(ready);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself with status " << status;

    const int logged = std::max(lastStep, LastLoggedStep(log));
    for (int step = lastStep + 1; step <= logged; ++step) {
      StoreCrashWorkload::Apply(step, committed);
    }
    StoreCrashWorkload::State next = committed;
    StoreCrashWorkload::Apply(logged + 1, next);

    std::unique_ptr<RZStore> opened;
    const RTCStatus reopened = RZStore::Open(store, opened);
    ASSERT_TRUE(reopened.ok()) << reopened.message();
    EXPECT_EQ(SqliteTestConnection(store).QueryText("PRAGMA integrity_check"), "ok");
    const StoreCrashWorkload::State found = StoreCrashWorkload::Read(*opened);
    if (found == next) {
      lastStep = logged + 1;
      committed = std::move(next);
    } else {
      ASSERT_TRUE(found == committed) << "after step " << logged << " the store holds "
                                      << StoreCrashWorkload::Describe(found) << ", not "
                                      << StoreCrashWorkload::Describe(committed) << " nor "
                                      << StoreCrashWorkload::Describe(next);
      lastStep = logged;
    }
  }
  // The kills landed among commits, not all before the first one.
  EXPECT_GT(lastStep, kKills);
}

}  // namespace
