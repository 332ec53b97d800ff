#pragma once
// The system clipboard: one for the process, shared by the host program and the plug-in.
// It holds data under numbered formats: the predefined ones below, and formats registered
// by name. The content is put by a window that has opened it (Open, Empty, SetData,
// Close), or as a whole by a data source (AFXDataSource::SetClipboard), whose formats
// rendered on demand are rendered the first time someone asks for them.
//
// Ownership: a block that SetData accepts belongs to the clipboard, which frees it when
// the clipboard is emptied or the format is put again; GetData lends the clipboard's own
// block, to be read (locked and unlocked) and never freed, and valid only until the
// clipboard changes. A data object (AFXDataObject) gives a copy that the caller owns.
//
// Used from the user-interface thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/clipboard/AFXGlobalHandle.h"

class AFXDataSource;
class CWnd;

// Predefined formats.
constexpr unsigned CF_TEXT = 1;    // text ending with a zero byte
constexpr unsigned CF_BITMAP = 2;  // a bitmap
constexpr unsigned CF_DIB = 8;     // a device-independent bitmap

class AFXSystemClipboard {
 public:
  // Registered formats take the ids from kFirstRegisteredFormat, in order of registration.
  static constexpr unsigned kFirstRegisteredFormat = 0xC000;
  static constexpr unsigned kLastRegisteredFormat = 0xFFFF;

  static AFXSystemClipboard& Instance();

  // --- Format names (at any time) ---

  // The id of the named format: the same name (compared exactly, case included) always
  // gives the same id while the process runs. 0 for an empty name, or when every id of the
  // registered range is taken.
  unsigned RegisterFormat(const std::string& name);
  // The name a format was registered under; empty for a predefined or unknown format.
  std::string GetFormatName(unsigned format) const;

  // --- Opening ---

  // Opens the clipboard for `owner`, a window that is only compared, never used (null is
  // allowed). Refused while it is open for another owner. Opening it again for the same
  // owner succeeds, and one Close then closes it: counting nested opens is the caller's.
  bool Open(CWnd* owner);
  // False when it was not open.
  bool Close();
  bool IsOpen() const { return open_; }
  // The owner it is open for; null when closed.
  CWnd* GetOpenWindow() const { return open_ ? openWindow_ : nullptr; }

  // --- While open (refused otherwise) ---

  // Frees everything the clipboard holds.
  bool Empty();
  // Puts `handle` under `format`, replacing what the format held (other formats stay).
  // On success the clipboard owns the block. Refused, the block staying the caller's, for
  // format 0 or a handle that does not name a block the caller owns.
  bool SetData(unsigned format, AFXGlobalHandle handle);
  // The clipboard's block for the format, lent (see the ownership rule above); a format
  // offered by a data source for rendering on demand is rendered now and then kept. Null
  // when the format is absent or could not be rendered.
  AFXGlobalHandle GetData(unsigned format);
  // The format after `format` (0: the first), in the order they were put; 0 after the last
  // and for a format that is absent.
  unsigned EnumFormats(unsigned format) const;

  // --- At any time ---

  bool IsFormatAvailable(unsigned format) const;
  int CountFormats() const { return static_cast<int>(entries_.size()); }

 private:
  friend class AFXDataSource;
  friend class AFXDataObject;

  struct Entry {
    unsigned format = 0;
    AFXGlobalHandle handle;  // null: not rendered yet (the data source renders it)
  };

  AFXSystemClipboard() = default;

  // Makes the source's formats the whole content (AFXDataSource::SetClipboard); refused
  // while the clipboard is open, as a window is putting data.
  bool SetDataSource(std::shared_ptr<AFXDataSource> source);
  // A copy of the format's data that the caller owns, rendered afresh when the format is
  // rendered on demand and was not rendered yet; no opening needed (AFXDataObject).
  AFXGlobalHandle CopyData(unsigned format);
  void Clear();
  Entry* Find(unsigned format);
  const Entry* Find(unsigned format) const;

  std::map<std::string, unsigned> formatIds_;
  std::vector<std::string> formatNames_;  // by id, from kFirstRegisteredFormat
  bool open_ = false;
  CWnd* openWindow_ = nullptr;
  std::vector<Entry> entries_;            // in the order the formats were put
  std::shared_ptr<AFXDataSource> source_;  // renders the entries without a block
};
