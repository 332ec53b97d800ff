/*
 * Registers a copy of the default SQLite VFS as the new default and wraps each file it opens.
 * SQLite calls the functions in kMethods, which find the real file behind ours and forward the
 * call. Write, Truncate and Sync first ask Strike, which counts down over all files of this VFS
 * together, so the armed number spans database and WAL alike. The object must outlive every
 * connection opened through it, because each open file points back to it.
 */
#include "tests/host/store/FaultInjectingVfs.h"

// Our file: the VFS it came from, then the real file right behind it.
struct FaultInjectingVfs::File {
  // Must stay the first member: SQLite holds a sqlite3_file pointer, and Ours casts that same
  // address back to File.
  sqlite3_file base;
  FaultInjectingVfs* owner;
  // The real file starts at the first byte after this struct, in the room that szOsFile reserves.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultInjectingVfs::File* FaultInjectingVfs::Ours(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

// Version 3 announces the shared-memory calls and Fetch and Unfetch, which are forwarded
// unconditionally, so the real file's table must have them as well.
const sqlite3_io_methods FaultInjectingVfs::kMethods = {
    3,        Close,   Read,        Write,      Truncate, Sync,      FileSize,  Lock, Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

FaultInjectingVfs::FaultInjectingVfs() {
  // Looked up before registering; afterwards the default would be this VFS itself and Open would
  // call itself.
  real_ = sqlite3_vfs_find(nullptr);
  // The copy keeps the real functions for everything but opening, so deleting a file, for
  // instance, is not counted by Strike.
  vfs_ = *real_;
  vfs_.zName = "meals-fault-injecting";
  // SQLite allocates this many bytes per file: our part, then as many as the real VFS asks for.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  sqlite3_vfs_register(&vfs_, 1);
}

FaultInjectingVfs::~FaultInjectingVfs() { sqlite3_vfs_unregister(&vfs_); }

bool FaultInjectingVfs::Strike() {
  // With countdown_ at 3, two calls leave 2 and 1 and pass, the third reaches 0 and strikes. At 0
  // nothing more is counted, so one arming gives one fault.
  if (countdown_ <= 0 || --countdown_ > 0) {
    return false;
  }
  fired_ = true;
  return true;
}

int FaultInjectingVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* self = static_cast<FaultInjectingVfs*>(vfs->pAppData);
  File* ours = Ours(file);
  ours->owner = self;
  // The real VFS gets its own structure, not ours, whose pAppData now holds this object.
  const int result = self->real_->xOpen(self->real_, name, ours->Real(), flags, outFlags);
  // SQLite calls Close only on files whose methods are set.
  ours->base.pMethods = ours->Real()->pMethods != nullptr ? &kMethods : nullptr;
  return result;
}

int FaultInjectingVfs::Close(sqlite3_file* file) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xClose(real);
}

int FaultInjectingVfs::Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xRead(real, buffer, amount, offset);
}

int FaultInjectingVfs::Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // Asked before the real call, so a struck write changes nothing in the file.
  if (Ours(file)->owner->Strike()) {
    return SQLITE_IOERR_WRITE;
  }
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xWrite(real, buffer, amount, offset);
}

int FaultInjectingVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (Ours(file)->owner->Strike()) {
    return SQLITE_IOERR_TRUNCATE;
  }
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xTruncate(real, size);
}

int FaultInjectingVfs::Sync(sqlite3_file* file, int flags) {
  if (Ours(file)->owner->Strike()) {
    return SQLITE_IOERR_FSYNC;
  }
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xSync(real, flags);
}

int FaultInjectingVfs::FileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xFileSize(real, size);
}

int FaultInjectingVfs::Lock(sqlite3_file* file, int level) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xLock(real, level);
}

int FaultInjectingVfs::Unlock(sqlite3_file* file, int level) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xUnlock(real, level);
}

int FaultInjectingVfs::CheckReservedLock(sqlite3_file* file, int* result) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xCheckReservedLock(real, result);
}

int FaultInjectingVfs::FileControl(sqlite3_file* file, int op, void* argument) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xFileControl(real, op, argument);
}

int FaultInjectingVfs::SectorSize(sqlite3_file* file) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xSectorSize(real);
}

int FaultInjectingVfs::DeviceCharacteristics(sqlite3_file* file) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xDeviceCharacteristics(real);
}

int FaultInjectingVfs::ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xShmMap(real, region, size, extend, memory);
}

int FaultInjectingVfs::ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xShmLock(real, offset, count, flags);
}

void FaultInjectingVfs::ShmBarrier(sqlite3_file* file) {
  sqlite3_file* real = Ours(file)->Real();
  real->pMethods->xShmBarrier(real);
}

int FaultInjectingVfs::ShmUnmap(sqlite3_file* file, int deleteFlag) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xShmUnmap(real, deleteFlag);
}

int FaultInjectingVfs::Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xFetch(real, offset, amount, pages);
}

int FaultInjectingVfs::Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  sqlite3_file* real = Ours(file)->Real();
  return real->pMethods->xUnfetch(real, offset, pages);
}
