#pragma once
// The image of a whole menu (its header values and all its items) that the menu table's
// undo commands keep, written into and read from a memory file:
//
//   offset 0   4 bytes   n, the number of bytes that follow (u32, little-endian)
//   offset 4   n bytes   the menu's property list in byte form (kRTCListClipboardFormat)
//
// An empty file is the image of nothing: restoring it changes nothing.
#include "host/rtc/RTCStatus.h"

class RZMenu;
class RZSharedMemFile;

class RZMenuSnapshot {
 public:
  // Appends the menu's image to the file; writes nothing and answers the error when the
  // list has no byte form or the file cannot take it.
  static RTCStatus Write(const RZMenu& menu, RZSharedMemFile& file);
  // Replaces all of the menu's data with the image read from the file's position. A file
  // holding fewer than 4 bytes or n = 0 changes nothing (OK); a truncated or damaged image
  // changes nothing and answers the error.
  static RTCStatus Read(RZMenu& menu, RZSharedMemFile& file);
};
