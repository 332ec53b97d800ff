#pragma once
// A thin wrapper of the system clipboard whose opens nest: every operation opens and closes
// the clipboard around its work, so a caller can open it once, put several formats and
// close it, and only the first SetData of that outer open empties the clipboard.
//
// The clipboard is opened for the application's main window; when there is none, a helper
// window of the class "RZCBUtilWnd" is made for as long as the clipboard stays open.
//
// Blocks: SetData takes over the block it is given in every case (the clipboard keeps it,
// or it is freed when the clipboard refuses it), so a caller never leaks one. GetData lends
// the clipboard's own block: read it, never free it, and not after the clipboard changes.
//
// Used from the user-interface thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "host/ui/clipboard/AFXGlobalHandle.h"

class CWnd;

class AFXClipboard {
 public:
  // The class name of the helper window.
  static constexpr const char* kHelperWindowClass = "RZCBUtilWnd";

  AFXClipboard();
  AFXClipboard(const AFXClipboard&) = delete;
  AFXClipboard& operator=(const AFXClipboard&) = delete;

  // The number of formats on the clipboard.
  virtual int CountFormats();
  // The clipboard's text (CF_TEXT, up to its first zero byte); empty when there is none.
  virtual std::string GetText();
  // Puts the text on the clipboard (see SetText(const char*, int)).
  virtual bool SetText(const std::string& text);
  // Opens, empties the clipboard, closes. False when the clipboard could not be opened.
  virtual bool Empty();
  // Ends one open; the last one closes the clipboard and destroys the helper window.
  virtual void Close();
  // The clipboard's block of the format, lent (see above); null when absent.
  virtual AFXGlobalHandle GetData(unsigned format);
  // Copies the text into `buffer`: at most size - 1 characters, always terminated. Returns
  // the number of characters copied; 0 (buffer untouched when size < 1) when there is none.
  virtual int GetText(char* buffer, int size);
  // Whether the clipboard holds the format; needs no open.
  virtual int IsFormatAvailable(unsigned format);
  // Starts one open. The outermost open takes the owner window and opens the system
  // clipboard; returns whether the system clipboard is open for this object (it is refused
  // while another owner holds it). Every Open, refused or not, is ended by one Close.
  virtual bool Open();
  // Puts the block under the format. The first SetData since the outermost Open empties the
  // clipboard first, so formats put within one outer open stay together. The block is the
  // clipboard's from now on, or freed when refused (false).
  virtual bool SetData(unsigned format, AFXGlobalHandle handle);
  // Puts `length` characters of `text` (and a terminating zero) as CF_TEXT, emptying as
  // SetData does. False, nothing changed, for a null text or a negative length.
  virtual bool SetText(const char* text, int length);
  // The format at that position of the clipboard's list (0: the first); 0 past the end.
  virtual std::uint16_t GetFormat(int index);
  // The system id of the named format: always the same for one name while the process runs.
  virtual unsigned RegisterFormat(const char* name);

  // Closes the clipboard if this object still holds it open.
  virtual ~AFXClipboard();

  // State, for the enabling code and tests.
  int GetOpenCount() const { return openCount_; }
  CWnd* GetOwnerWindow() const { return owner_; }
  bool OwnsWindow() const { return helper_ != nullptr; }
  bool WasEmptied() const { return emptied_ != 0; }

 private:
  // Empties the clipboard once per outermost open.
  void EmptyOnce();
  void DestroyHelperWindow();

  std::int32_t openCount_ = 0;    // nested opens in force
  CWnd* owner_ = nullptr;         // the window the clipboard is open for
  std::unique_ptr<CWnd> helper_;  // the helper window this object made, when owner_ is it
  std::int32_t emptied_ = 0;      // emptied since the outermost open
};
