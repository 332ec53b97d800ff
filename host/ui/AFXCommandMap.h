#pragma once
// Per-class command tables. A class builds its table once, chained to its base class's:
//
//   const AFXCommandMap* RZFooDlg::GetCommandMap() const {
//     static const AFXCommandTable<RZFooDlg> table =
//         AFXCommandTable<RZFooDlg>(CDialog::GetCommandMap())
//             .On(57603, &RZFooDlg::OnSave)
//             .OnUpdate(57603, &RZFooDlg::OnUpdateSave)
//             .OnRange(56057, 56064, &RZFooDlg::OnCourse)
//             .OnNotify(9207, -999, &RZFooDlg::OnDayChosen);
//     return &table;
//   }
//
// The first matching entry of the most derived table wins.
#include <functional>
#include <vector>

#include "host/ui/AFXCmdTarget.h"

class AFXCmdUI;

class AFXCommandMap {
 public:
  struct Entry {
    unsigned first = 0;
    unsigned last = 0;
    int code = 0;  // 0: command; else notification code, compared as a 16-bit word
    std::function<void(AFXCmdTarget&, unsigned)> run;   // set for commands and notifications
    std::function<void(AFXCmdTarget&, AFXCmdUI*)> update;  // set for update handlers
  };

  explicit AFXCommandMap(const AFXCommandMap* base) : base_(base) {}

  // The entry that runs `id` with `code` (update == false) or updates `id` (update == true),
  // looked up in this table and then in its bases. Null when there is none.
  const Entry* Find(unsigned id, int code, bool update) const;

 protected:
  void Add(Entry entry) { entries_.push_back(std::move(entry)); }

 private:
  const AFXCommandMap* base_;
  std::vector<Entry> entries_;
};

template <class T>
class AFXCommandTable : public AFXCommandMap {
 public:
  explicit AFXCommandTable(const AFXCommandMap* base) : AFXCommandMap(base) {}

  // A menu or accelerator command, or a button click (code 0).
  AFXCommandTable& On(unsigned id, void (T::*handler)()) { return OnNotify(id, 0, handler); }
  // Commands first..last; the handler gets the id.
  AFXCommandTable& OnRange(unsigned first, unsigned last, void (T::*handler)(unsigned)) {
    return OnNotifyRange(first, last, 0, handler);
  }
  // A control's notification `code`.
  AFXCommandTable& OnNotify(unsigned id, int code, void (T::*handler)()) {
    Add({id, id, code, [handler](AFXCmdTarget& t, unsigned) { (static_cast<T&>(t).*handler)(); }, {}});
    return *this;
  }
  AFXCommandTable& OnNotifyRange(unsigned first, unsigned last, int code, void (T::*handler)(unsigned)) {
    Add({first, last, code, [handler](AFXCmdTarget& t, unsigned id) { (static_cast<T&>(t).*handler)(id); }, {}});
    return *this;
  }
  AFXCommandTable& OnUpdate(unsigned id, void (T::*handler)(AFXCmdUI*)) {
    return OnUpdateRange(id, id, handler);
  }
  // Update handler of first..last; the handler reads the id from the AFXCmdUI.
  AFXCommandTable& OnUpdateRange(unsigned first, unsigned last, void (T::*handler)(AFXCmdUI*)) {
    Add({first, last, 0, {}, [handler](AFXCmdTarget& t, AFXCmdUI* ui) { (static_cast<T&>(t).*handler)(ui); }});
    return *this;
  }
};
