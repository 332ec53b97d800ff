// What the menu table receives: recipes ("RZ5Recipe" reference lists), meals (menu records)
// and menu items (menu-item records), pasted or dropped at a row.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordReader.h"
#include "host/model/RZMenu.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "menu/RZMenuTable.h"
#include "resources/MenuTableResources.h"

namespace {

// The item lists of the entries of `tag` in `list`, in their order.
std::vector<const RTCPropertyList*> NestedLists(const RTCPropertyList& list, RTCTag tag) {
  std::vector<const RTCPropertyList*> nested;
  for (const auto& [key, data] : list.GetEntries()) {
    if (key.tag != tag) continue;
    static const RTCPropertyList kEmpty;
    const RTCPropertyList* entry = data.GetList();
    nested.push_back(entry != nullptr ? entry : &kEmpty);
  }
  return nested;
}

// The lines a record brings into a menu: a menu item itself, the items of a meal, the items
// of every meal of a day. Records of whole meal plans bring none.
std::vector<const RTCPropertyList*> LinesOf(const RZRecord& record) {
  if (record.tag == kMenuItem) return {&record.list};
  if (record.tag == kMenuTag) return NestedLists(record.list, kMenuItem);
  std::vector<const RTCPropertyList*> lines;
  if (record.tag == kDayplan) {
    for (const RTCPropertyList* meal : NestedLists(record.list, kMenuTag)) {
      const std::vector<const RTCPropertyList*> items = NestedLists(*meal, kMenuItem);
      lines.insert(lines.end(), items.begin(), items.end());
    }
  }
  return lines;
}

}  // namespace

bool RZMenuTable::CanDropData(AFXDataObject* data) {
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(GetDragPoint(), cell)) return false;
  // Lines dragged from this table cannot land on themselves.
  if (IsDragging() && CellIsSelected(cell)) return false;
  return data->IsDataAvailable(RZClipboardFormats::RecipeList()) ||
         data->IsDataAvailable(RZClipboardFormats::MenuRecords()) || RZListTableBase::CanDropData(data);
}

int RZMenuTable::DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) {
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(point, cell)) return 0;
  int result = 0;
  if (data->IsDataAvailable(RZClipboardFormats::RecipeList())) {
    result = PasteRecipes(cell.row, data);
  } else if (data->IsDataAvailable(RZClipboardFormats::MenuRecords())) {
    const AFXGlobalBlock block(data->GetGlobalData(RZClipboardFormats::MenuRecords()));
    RZRecordReader records(block.Get());
    // The meals' lines are copied, never moved: the source keeps its meals.
    result = InsertClipboardRefs(records, cell.row, cell.col, true, false) > 0 ? 1 : 0;
    if (result != 0) TakeAsCopy();
  } else {
    return RZListTableBase::DropData(data, effect, point);
  }
  SetFocus();
  return result;
}

int RZMenuTable::PasteRecipes(unsigned row, AFXDataObject* data) {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr || data == nullptr || row == 0 || !data->IsDataAvailable(RZClipboardFormats::RecipeList())) {
    return 0;
  }
  const RZClipboardRefList list(*data, RZClipboardFormats::kRecipeListName);
  RunWrapped(kStrUndoInsertRecipes, true, [&] {
    // Whether the row showed a line when the paste began, before it gets one of its own.
    const bool rowShowedLine = GetRowItem(row) != nullptr;
    EnsureItems(row);
    unsigned target = row;
    int first = 0;
    int last = -1;
    list.GetItemRange(first, last);
    for (int i = first; i <= last; ++i) {
      const RZPersistentReference reference = list.GetItem(i);
      if (reference.GetRZObjectType() != kRecipe) continue;
      const bool targetShowsLine = target == row ? rowShowedLine : static_cast<int>(target) <= menu->GetItemCount();
      int position = static_cast<int>(target) - 1;
      AFXPtrLock<RZMenuItem> item;
      if (targetShowsLine && IsRowSelected(target)) {
        item = menu->GetItem(position);
      } else {
        // Before the target's line, or after the last line when the target shows none; the
        // grid's row goes in with it, so that the selection stays on its lines.
        if (!targetShowsLine) position = menu->GetItemCount();
        item = menu->AddItem(position);
        InsertRows(1, static_cast<unsigned>(position) + 1);
      }
      item->SetType(kRecipeLine);
      const AFXPtrLock<RZObject> object = reference.Dereference();
      if (const auto* recipe = dynamic_cast<RZRecipe*>(object.Get())) {
        item->SetText(recipe->GetTitle());
        item->SetEmbeddedRecipe(reference);
        target = static_cast<unsigned>(position) + 2;
      }
    }
    return true;
  });
  return 1;
}

bool RZMenuTable::LinesFitTheMenu(RZRecordReader& records) {
  RZMenu* menu = GetMenuDocument();
  // A menu's lines stand one level below the menu, which may itself be a meal of a day.
  int depth = 2;
  for (const RZRTCObject* above = menu->GetParent(); above != nullptr; above = above->GetParent()) ++depth;
  bool fit = true;
  for (RZRecord record; fit && records.Next(record);) {
    for (const RTCPropertyList* line : LinesOf(record)) fit = fit && RTCCheckByteForm(*line, depth).ok();
  }
  records.Rewind();
  return fit;
}

int RZMenuTable::InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned /*col*/, bool takeSnapshot,
                                     bool inPlace) {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr || (!inPlace && row == 0)) return 0;
  // Lines the menu could not store (its store's reader would refuse the menu) are refused
  // as a whole, before anything changes.
  if (!LinesFitTheMenu(records)) {
    AfxMessageBox(kStrLinesTooDeep, MB_OK | MB_ICONWARNING);
    return 0;
  }
  int used = 0;
  const auto insert = [&] {
    // Lines dropped or pasted past the last line go right after it: the rows below it are
    // there to type into, and no empty line is made in between.
    unsigned target = inPlace ? row : std::min(row, static_cast<unsigned>(menu->GetItemCount()) + 1);
    for (RZRecord record; records.Next(record);) {
      if (inPlace) {
        // A record goes back to its own row, one of the table's.
        if (record.sourceIndex < 1 || static_cast<unsigned>(record.sourceIndex) > GetRowCount()) continue;
        target = static_cast<unsigned>(record.sourceIndex);
      }
      for (const RTCPropertyList* line : LinesOf(record)) {
        // The lines above the target exist, so that the menu's positions stay contiguous.
        EnsureItems(target - 1);
        const auto position = static_cast<std::int32_t>(target) - 1;
        RTCPropertyList& items = menu->EditPropertyList();
        if (!inPlace && !IsRowSelected(target)) {
          items.InsertEmpty(kMenuItem, position);
          InsertRows(1, target);
        }
        items.Set(kMenuItem, position, RTCPropertyData::List(*line));
        // A copy is a line of its own: references to the original do not lead to it.
        menu->GetItem(position)->RenewChildId();
        ++target;
        ++used;
      }
    }
    return used > 0;
  };
  if (takeSnapshot) {
    RunWrapped(kStrUndoInsertMenuItems, true, insert);
  } else {
    insert();
    NotifyDocumentChanged();
  }
  const CRect client = GetClientRect();
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
  return used;
}

int RZMenuTable::InsertMenuItems(unsigned /*row*/, AFXDataObject* /*data*/) { return 0; }
