#pragma once
// What the plug-in hands the host: an observable, reference-counted, ordered list of
// sections (object lists), read by the host's services through RTCObjectSort and its type
// tag (kMenuSel, kDayplanSel, ...), and able to offer its objects as a reference list.
//
// Lifetime: a selection is made with new and lives while something observes it (a locked
// pointer, a view, a service) or holds a reference on it; the last release of either kind,
// with nothing left of the other, destroys it, never in the middle of its own broadcast.
#include <cstdint>

#include "host/model/RTCObjectSort.h"
#include "host/model/RTCRCPtr.h"
#include "host/model/RZObject.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"
#include "selection/RZRCObject.h"
#include "selection/RZSectionList.h"

class AFXDataSource;

class RZSelection : public virtual RZObject, public virtual RZRCObject, public virtual RTCObjectSort {
 public:
  // The host's editing operations. A selection never changes once it is handed over.
  virtual void SelectObject(RZObject* object, int key) = 0;
  virtual void DeselectObject(RZObject* object, int key) = 0;
  virtual int CanModify(int how) = 0;
  virtual void Refresh() = 0;

  // Offers every object, section by section, as a reference list in the selection's
  // clipboard format. 0 for a null source. `value` is not used.
  virtual int WriteToDataSource(AFXDataSource* source, int value) = 0;
  // Puts every object on the clipboard as WriteToDataSource would.
  virtual int CopyToClipboard(int value) = 0;
  // Every object as a reference-list block of `format`, owned by the caller.
  virtual AFXGlobalHandle WriteToGlobal(unsigned format) = 0;
  // The number of objects over all sections.
  virtual int GetObjectCount() = 0;
  virtual void SetClipboardFormat(unsigned format) = 0;
  virtual unsigned GetClipboardFormat() = 0;
  // Appends a section; the selection keeps its own reference on it.
  virtual void AddSection(RTCRCPtr<RZSectionList> list) = 0;

  // The selection's kind, which GetObjectType answers.
  void SetObjectType(RTCTag kind) { typeTag = kind; }

  // The two holds on a selection: observers and references.
  void Detach(AFXObserver* observer) override;
  void Notify(AFXChanged& notice) override;
  void removeReference() override;

 protected:
  RZSelection() = default;

  // The host's bookkeeping values, kept as it lays them out.
  std::int32_t hostValues[3] = {1, 0, 0};

 private:
  // Destroys the selection when nothing holds it any more.
  void DeleteIfUnheld();

  int broadcasts_ = 0;  // Notify calls running
};
