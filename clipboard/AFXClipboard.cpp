/*
 * Wraps the system clipboard in counted opens. The outermost Open picks an owner window and opens
 * the clipboard, inner ones only raise the count, and the Close that brings the count back to zero
 * releases both. Reads and writes bracket themselves with this pair, so they work alone or inside
 * a caller's own Open. The emptied flag lasts for one outermost open and lets several formats be
 * put together without each wiping the one before.
 */
#include "clipboard/AFXClipboard.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

AFXSystemClipboard& System() { return AFXSystemClipboard::Instance(); }

// The application's main window: the first top-level window still alive (the host's main
// frame is made before any other), leaving out clipboard helper windows.
CWnd* FindMainWindow() {
  for (CWnd* window : CWnd::GetTopLevelWindows()) {
    if (window->GetClassName() != AFXClipboard::kHelperWindowClass) {
      return window;
    }
  }
  return nullptr;
}

// The text of a CF_TEXT block, up to its first zero byte or its end, whichever comes first.
std::string TextOf(AFXGlobalHandle block) {
  const AFXGlobalLock lock(block);
  if (!lock) {
    return std::string();
  }
  const auto* begin = reinterpret_cast<const char*>(lock.GetBytes());
  return std::string(begin, std::find(begin, begin + lock.GetSize(), '\0'));
}

}  // namespace

AFXClipboard::AFXClipboard() = default;

AFXClipboard::~AFXClipboard() {
  if (openCount_ > 0) {
    // Dropping the nested opens to one makes the single Close below do the real closing.
    openCount_ = 1;
    Close();
  }
}

bool AFXClipboard::Open() {
  // The count rises even when the clipboard is refused, which is why callers here run Close
  // whatever Open answered. A nested open reports the present state and does not try again.
  if (openCount_++ > 0) {
    return System().IsOpen() && System().GetOpenWindow() == owner_;
  }
  owner_ = FindMainWindow();
  if (owner_ == nullptr) {
    auto helper = std::make_unique<CWnd>();
    AFXCreateParams params;
    params.className = kHelperWindowClass;
    if (helper->CreateEx(params)) {
      helper_ = std::move(helper);
      owner_ = helper_.get();
    }
  }
  // Reset only by the outermost open, so each such session empties the clipboard at most once.
  emptied_ = 0;
  return System().Open(owner_);
}

void AFXClipboard::Close() {
  // A Close without an Open is ignored, and an inner one only lowers the count: from 2 it goes to
  // 1 and returns here.
  if (openCount_ <= 0 || --openCount_ > 0) {
    return;
  }
  // Only close what this object opened: a refused Open leaves another owner's clipboard open.
  if (System().IsOpen() && System().GetOpenWindow() == owner_) {
    System().Close();
  }
  // The helper goes last, since the clipboard was open in its name and the test above compares
  // against it.
  DestroyHelperWindow();
  owner_ = nullptr;
}

void AFXClipboard::DestroyHelperWindow() {
  if (helper_ == nullptr) {
    return;
  }
  helper_->DestroyWindow();
  helper_.reset();
}

void AFXClipboard::EmptyOnce() {
  // A failed emptying leaves the flag at 0, so the next SetData in this session tries again.
  if (emptied_ == 0 && System().Empty()) {
    emptied_ = 1;
  }
}

int AFXClipboard::CountFormats() { return System().CountFormats(); }

std::string AFXClipboard::GetText() {
  std::string text;
  if (Open()) {
    // The text is copied while the clipboard is open, because the block belongs to the clipboard
    // and may go once others can change it.
    text = TextOf(System().GetData(CF_TEXT));
  }
  Close();
  return text;
}

int AFXClipboard::GetText(char* buffer, int size) {
  if (buffer == nullptr || size < 1) {
    return 0;
  }
  const std::string text = GetText();
  // One place is kept for the terminator: a text of 10 characters with a size of 5 copies 4 and
  // puts the zero at index 4.
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

bool AFXClipboard::SetText(const std::string& text) {
  // The overload below takes an int length, so a longer text is refused before the cast could
  // overflow.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return false;
  }
  return SetText(text.data(), static_cast<int>(text.size()));
}

bool AFXClipboard::SetText(const char* text, int length) {
  if (text == nullptr || length < 0) {
    return false;
  }
  AFXGlobalBlock block = AFXGlobalBlock::Alloc(GMEM_MOVEABLE, static_cast<std::size_t>(length) + 1);
  {
    // The inner scope ends the lock before the block is passed on, as the system clipboard expects
    // an unlocked block.
    const AFXGlobalLock lock(block.Get());
    if (!lock) {
      return false;
    }
    std::memcpy(lock.GetBytes(), text, static_cast<std::size_t>(length));  // the block is zero-filled: terminated
  }
  return SetData(CF_TEXT, block.Release());
}

bool AFXClipboard::Empty() {
  bool emptied = false;
  if (Open()) {
    emptied = System().Empty();
    // Counts as this session's emptying, so a SetData that follows within the same outer open does
    // not empty again. A failure leaves the flag as it was.
    emptied_ = emptied ? 1 : emptied_;
  }
  Close();
  return emptied;
}

AFXGlobalHandle AFXClipboard::GetData(unsigned format) {
  AFXGlobalHandle block;
  if (Open()) {
    block = System().GetData(format);
  }
  Close();
  return block;
}

bool AFXClipboard::SetData(unsigned format, AFXGlobalHandle handle) {
  AFXGlobalBlock block(handle);  // freed here unless the clipboard takes it
  bool taken = false;
  if (Open()) {
    // Has to precede the system's SetData, or it would wipe the format just put.
    EmptyOnce();
    taken = System().SetData(format, block.Get());
  }
  Close();
  if (taken) {
    static_cast<void>(block.Release());  // the clipboard's now
  }
  return taken;
}

int AFXClipboard::IsFormatAvailable(unsigned format) { return System().IsFormatAvailable(format) ? 1 : 0; }

std::uint16_t AFXClipboard::GetFormat(int index) {
  if (index < 0) {
    return 0;
  }
  unsigned format = 0;
  if (Open()) {
    // Enumeration starts from 0, and each answer is passed back to get the next; index 2 therefore
    // takes three calls. A 0 marks the end and stops the loop early.
    format = System().EnumFormats(0);
    for (int i = 0; i < index && format != 0; ++i) {
      format = System().EnumFormats(format);
    }
  }
  Close();
  // Nothing is lost by narrowing, as clipboard format ids fit in 16 bits.
  return static_cast<std::uint16_t>(format);
}

unsigned AFXClipboard::RegisterFormat(const char* name) {
  return name != nullptr ? System().RegisterFormat(name) : 0;
}
