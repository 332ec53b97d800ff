#pragma once
// What the grid's tests share: a table whose cells hold texts in a map and that records
// what the grid asks of it, a top-level window with an undo history to hold tables, a
// clipboard slot of the test's own, and pressing, dragging and releasing the mouse.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/model/RZUndoRedo.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/CWnd.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/grid/AFXCell.h"
#include "tests/host/ui/core/UiTestSupport.h"

// The texts written into a table, kept outside it so that they outlive it.
struct CellWrite {
  AFXCell cell;
  std::optional<std::string> text;
  bool operator==(const CellWrite&) const = default;
};

// A table of kind `Base` whose cells hold the texts of `data` ("" for the others) and
// which records what it draws.
template <class Base>
class DataTable : public Base {
 public:
  std::map<AFXCell, std::string> data;
  std::vector<CellWrite>* writes = nullptr;
  std::vector<AFXCell> drawn;      // rows of the table
  std::vector<AFXCell> drawnPast;  // the space below them

  // Fills rows x cols cells with "r<row> c<col>".
  void Fill(unsigned rows, unsigned cols) {
    Base::SetTableSize(rows, cols);
    for (unsigned r = 1; r <= rows; ++r) {
      for (unsigned c = 1; c <= cols; ++c) data[AFXCell(r, c)] = "r" + std::to_string(r) + " c" + std::to_string(c);
    }
  }

  std::optional<std::string> GetCellData(const AFXCell& cell) const override {
    if (!Base::IsValidCell(cell)) return std::nullopt;
    const auto it = data.find(cell);
    return it != data.end() ? it->second : std::string();
  }
  void SetCellData(const AFXCell& cell, std::optional<std::string> text) override {
    if (writes != nullptr) writes->push_back({cell, text});
    data[cell] = text.value_or(std::string());
  }
  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override {
    (pastRows ? drawnPast : drawn).push_back(cell);
    Base::DrawCell(dc, cell, rect, pastRows);
  }
};

// The same for editable tables, with editing restricted to `editableCols`.
template <class Base>
class EditDataTable : public DataTable<Base> {
 public:
  std::set<unsigned> editableCols;  // every column when empty

  bool IsEditableCell(const AFXCell& cell) const override {
    return Base::IsEditableCell(cell) && (this->editableCols.empty() || this->editableCols.count(cell.col) != 0);
  }
};

// A top-level window that keeps an undo history, so that the tables inside it record
// their commands there.
class HostWindow : public RZUndoRedo<CWnd> {
 public:
  explicit HostWindow(const CRect& rect = CRect(0, 0, 500, 400)) {
    CreateEx(AFXCreateParams{"", "grid test", WS_VISIBLE, rect, 0});
    CreateCommandLists();
  }
  ~HostWindow() override { DestroyWindow(); }

  template <class T>
  T* Add(const CRect& rect, unsigned id = 100) {
    return CreateChild(std::make_unique<T>(), AFXCreateParams{"", "", WS_VISIBLE | WS_TABSTOP, rect, id});
  }
};

// A clipboard slot of the test's own, so that tests do not share the process slot.
class TestClipboardSlot : public AFXClipboardSlot {
 public:
  TestClipboardSlot() : previous_(SetCurrent(this)) {}
  ~TestClipboardSlot() override { SetCurrent(previous_); }
  void SetText(const std::string& text) override { text_ = text; }
  std::optional<std::string> GetText() const override { return text_; }
  void SetPicture(const AfxCanvas& picture) override { picture_ = picture; }
  AfxCanvas GetPicture() const override { return picture_; }

  std::optional<std::string> text_;

 private:
  AfxCanvas picture_;
  AFXClipboardSlot* previous_;
};

// Presses the left button at `from`, moves through `path` with it held, and releases it at
// the last point, as the person does; the loop then runs until idle.
inline void DragMouse(CWnd* window, CPoint from, const std::vector<CPoint>& path, unsigned mkFlags = 0) {
  AFXEventQueue& queue = AFXEventQueue::Instance();
  queue.PostInput(window, AFXMessage::Mouse(AFXMsg::kLButtonDown, mkFlags | MK_LBUTTON, from), mkFlags | MK_LBUTTON);
  for (const CPoint& p : path) {
    queue.PostInput(window, AFXMessage::Mouse(AFXMsg::kMouseMove, mkFlags | MK_LBUTTON, p), mkFlags | MK_LBUTTON);
  }
  const CPoint end = path.empty() ? from : path.back();
  queue.PostInput(window, AFXMessage::Mouse(AFXMsg::kLButtonUp, mkFlags, end), mkFlags);
  queue.RunUntilIdle();
}

// Every grid test starts with a host window of its own and leaves no window behind.
class GridTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    host_ = std::make_unique<HostWindow>();
  }
  void TearDown() override {
    host_.reset();
    UiTest::TearDown();
  }

  std::unique_ptr<HostWindow> host_;
};
