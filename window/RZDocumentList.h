#pragma once
// A page of the Meals window's tabs that lists the stored documents of one kind by name
// (menus or meal plans; RZMenuList and RZMealList say which), kept in step with the document
// registry. It tells the Meals window which document is selected, drags and copies it,
// deletes it on request, and never stays empty: shown with no document of its kind, it
// creates a first one.
//
// Each row keeps the document's full stored name; only what the row shows is cut after the
// last "\" or "/". Every lookup, deletion, drag and copy goes by the full name.
#include <memory>
#include <string>
#include <vector>

#include "host/rtc/RTCTag.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"
#include "host/ui/templates/TabTemplate.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"

class AFXDataSource;
class RZListBox;
class RZMealsDlg;
class RZObject;
class RZRTCObject;

class RZDocumentList : public TabTemplate, public AFXObserver {
 public:
  // What tells the two lists apart.
  struct Kind {
    RTCTag kind;                  // kMenuTag or kMealplanTag
    unsigned pageTemplate;        // 9103 or 9104
    const char* firstName;        // the first document: "Nouveau Menu 1"
    const char* fallbackPrefix;   // the name tried when a row cannot be had: "Nouveau Menu"
    unsigned deleteQuestion;      // 9080 or 9081
    unsigned (*format)();         // the clipboard and drag format: "RZMenu-List"
  };

  explicit RZDocumentList(const Kind& kind);
  ~RZDocumentList() override;

  // Stores the new owner; returns the previous one.
  virtual RZMealsDlg* SetOwner(RZMealsDlg* owner);
  // Refills the list from the registry and selects the row named `select` (the full stored
  // name, compared exactly), else with `keepSelection` the row selected before, else row 0.
  virtual void Refresh(int keepSelection, const char* select);
  // The selected document, creating documents where the list needs one: the first one when
  // the list is empty, the document of a row the registry no longer knows, and, when that
  // fails, one of a free fallback name. `out` is empty when a row is selected that cannot be
  // read, or creation failed.
  virtual void GetSelectedDoc(AFXPtrLock<RZObject>& out);
  // The full stored name of row `current`; false when the list is empty, the row cannot be
  // read or its name is empty.
  virtual bool GetSelectedName(std::string& out);
  // Drags the selected document from (x, y), in the page's coordinates; only while the
  // mouse button is held (a selection made with the keyboard starts no drag). Returns 1.
  virtual int BeginDrag(int x, int y);

  // The selected document as it is stored, creating nothing; null when the row names no
  // stored document. Enabling handlers and the drag's rendering use this.
  AFXPtrLock<RZRTCObject> FindSelectedDoc();
  // Asks before deleting the document of row `index` (-1: the selected row), deletes it and
  // refreshes; when it was the last of its kind, a first one takes its place.
  void DeleteSelected(int index);
  // Puts the selected document on the clipboard.
  void CopySelected();
  // 1 when there is a selected document (none is created to tell).
  int CanCopy();
  // A new block with a reference list ("RZ5Recipe") of the selected stored document; null
  // when there is none.
  AFXGlobalHandle WriteSelectedReference();
  // 1 when the list is empty and has no name to give.
  int NeedsFirstDoc();

  // The row of the stored name `oldName` goes, and `newName` is added at the end (the list
  // is not sorted) and selected; nothing happens when no row has `oldName`.
  void RenameRow(const std::string& oldName, const std::string& newName);
  // Selects row `index` as the window's navigation does (no drag); false when out of range.
  bool SelectRow(int index);
  // Selects the row of the stored name `name`; false when no row has it.
  bool SelectName(const std::string& name) { return SelectRow(FindRow(name)); }
  int GetCurrent() const { return current_; }
  // The rows' full stored names, in the list's order.
  const std::vector<std::string>& GetNames() const { return names_; }
  RZListBox* GetListBox() const { return listBox_; }
  RTCTag GetKind() const { return kind_.kind; }
  RZMealsDlg* GetOwnerWindow() const { return owner_; }
  bool IsDragging() const { return dragging_ != 0; }

  // A change of the kind's set of documents refreshes the list, keeping the selection.
  void Update(AFXChanged& notice) override;

  // What a row shows of a stored name: the part after the last "\" or "/".
  static std::string DisplayName(const std::string& name);

 protected:
  int OnCreate(const AFXCreateParams& params) override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnShowWindow(bool show, unsigned status) override;
  const AFXCommandMap* GetCommandMap() const override;

  // The Meals window shows the selected document.
  virtual void ShowSelected() = 0;
  // The source a drag of the page carries.
  virtual std::unique_ptr<AFXDataSource> MakeDataSource() = 0;

 private:
  // The row the list box has selected, else row `current`.
  int SelectedRow() const;
  void OnSelChange();
  void OnDoubleClick();
  // The document of the kind named `name`, made (titled and committed) when the name is free.
  AFXPtrLock<RZRTCObject> CreateNamed(const std::string& name);
  // A name of the kind that no stored document has, starting from `name`.
  std::string FreeName(const std::string& name);
  // The row whose full name is `name`, or -1.
  int FindRow(const std::string& name) const;

  Kind kind_;
  RZListBox* listBox_ = nullptr;
  RZMealsDlg* owner_ = nullptr;
  int current_ = 0;
  int dragging_ = 0;
  std::vector<std::string> names_;
};
