#pragma once
// An SQLite VFS over the default one that makes a chosen write, sync or truncate fail
// with an I/O error, as a full disk or a failing device would. While it lives it is the
// default VFS, so the store uses it without knowing.
#include <sqlite3.h>

class FaultInjectingVfs {
 public:
  FaultInjectingVfs();
  ~FaultInjectingVfs();
  FaultInjectingVfs(const FaultInjectingVfs&) = delete;
  FaultInjectingVfs& operator=(const FaultInjectingVfs&) = delete;

  // The `count`th write, sync or truncate from now fails (1: the next one); 0 disarms.
  void FailAt(int count) {
    countdown_ = count;
    fired_ = false;
  }
  // Whether the armed fault has happened.
  bool Fired() const { return fired_; }

 private:
  struct File;
  static File* Ours(sqlite3_file* file);
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Close(sqlite3_file* file);
  static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
  static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);
  static int Truncate(sqlite3_file* file, sqlite3_int64 size);
  static int Sync(sqlite3_file* file, int flags);
  static int FileSize(sqlite3_file* file, sqlite3_int64* size);
  static int Lock(sqlite3_file* file, int level);
  static int Unlock(sqlite3_file* file, int level);
  static int CheckReservedLock(sqlite3_file* file, int* result);
  static int FileControl(sqlite3_file* file, int op, void* argument);
  static int SectorSize(sqlite3_file* file);
  static int DeviceCharacteristics(sqlite3_file* file);
  static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory);
  static int ShmLock(sqlite3_file* file, int offset, int count, int flags);
  static void ShmBarrier(sqlite3_file* file);
  static int ShmUnmap(sqlite3_file* file, int deleteFlag);
  static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages);
  static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages);

  // Counts one changing operation; true when it is the one that must fail.
  bool Strike();

  static const sqlite3_io_methods kMethods;
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  int countdown_ = 0;
  bool fired_ = false;
};
