#include "host/model/RZDocumentShape.h"

#include <limits>
#include <string>

#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"

namespace {

// The positional entries of each kind, with the kind of what each entry holds.
struct Positional {
  RTCTag entry;
  RTCTag child;
};

constexpr Positional kPositional[] = {
    {kMenuTag, kMenuItem},         {kMealplanTag, kDayplan}, {kDayplan, kMenuTag},
    {kRecipe, kIngredientLineTag}, {kIngrList, kIngrItem},
};

RTCStatus CheckEntries(RTCTag kind, const RTCPropertyList& list);

RTCStatus CheckChild(RTCTag childKind, const RTCPropertyData& data) {
  if (data.IsEmpty()) {
    return RTCStatus::OK();
  }
  const RTCPropertyList* nested = data.GetList();
  if (nested == nullptr) {
    return RTCStatus::Error("une entrée de type « " + RTCTagText(childKind) + " » n'est pas une liste");
  }
  return CheckEntries(childKind, *nested);
}

// Requires: the nesting of kPositional ends (no kind holds itself), so that the descent does.
RTCStatus CheckEntries(RTCTag kind, const RTCPropertyList& list) {
  const RTCPropertyList::Entries& entries = list.GetEntries();
  for (const Positional& positional : kPositional) {
    if (positional.entry != kind) {
      continue;
    }
    // Entries of one tag sit together in index order: they must read 0, 1, 2, ...
    std::int32_t expected = 0;
    for (auto it = entries.lower_bound(RTCKey{positional.child, std::numeric_limits<std::int32_t>::min()});
         it != entries.end() && it->first.tag == positional.child; ++it, ++expected) {
      if (it->first.index != expected) {
        return RTCStatus::Error("les entrées « " + RTCTagText(positional.child) + " » ne se suivent pas (position " +
                                std::to_string(it->first.index) + " au lieu de " + std::to_string(expected) + ")");
      }
      if (expected == kRZMaxPositionalEntries) {
        return RTCStatus::Error("plus de " + std::to_string(kRZMaxPositionalEntries) + " entrées « " +
                                RTCTagText(positional.child) + " »");
      }
      RTCStatus status = CheckChild(positional.child, it->second);
      if (!status.ok()) {
        return status;
      }
    }
  }
  if (kind == kCalendarTag) {
    for (auto it = entries.lower_bound(RTCKey{kDayplan, std::numeric_limits<std::int32_t>::min()});
         it != entries.end() && it->first.tag == kDayplan; ++it) {
      RTCStatus status = CheckChild(kDayplan, it->second);
      if (!status.ok()) {
        return RTCStatus::Error("le jour " + std::to_string(it->first.index) + " : " + status.message());
      }
    }
  }
  return RTCStatus::OK();
}

}  // namespace

RTCStatus RZCheckDocumentShape(RTCTag kind, const RTCPropertyList& list) { return CheckEntries(kind, list); }

RTCStatus RZReadStoredList(RTCTag kind, std::span<const std::uint8_t> bytes, RTCPropertyList& out) {
  if (bytes.size() > kRZMaxStoredDocumentBytes) {
    return RTCStatus::Error("le document occupe " + std::to_string(bytes.size()) + " octets, plus que les " +
                            std::to_string(kRZMaxStoredDocumentBytes) + " permis");
  }
  RTCPropertyList list;
  RTCStatus status = RTCDecodeList(bytes, list);
  if (status.ok()) {
    status = RZCheckDocumentShape(kind, list);
  }
  if (status.ok()) {
    out = std::move(list);
  }
  return status;
}
