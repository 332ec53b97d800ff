/*
 * Guards the way between property lists and stored bytes. Reading checks the size, decodes, then
 * checks the shape; writing checks the shape, encodes, then checks the size. The shape check is
 * driven by two tables, one of entries that must be numbered without gaps and one of number
 * ranges, and descends through nested lists by CheckEntries and CheckChild calling each other. The
 * first failure ends the work with a message, and the caller's output is then left untouched.
 */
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

// The calendar has no row here because its days are keyed by day number and may have gaps;
// CheckEntries treats them separately. A plan descends from days to meals to items.
constexpr Positional kPositional[] = {
    {kMenuTag, kMenuItem},         {kMealplanTag, kDayplan}, {kDayplan, kMenuTag},
    {kRecipe, kIngredientLineTag}, {kIngrList, kIngrItem},
};

// The numbers that the documents hand out narrower than they store them (an int, a char):
// a wider stored value is refused rather than cut.
struct Narrow {
  RTCTag kind;
  RTCTag property;
  // Both bounds are themselves allowed.
  std::int64_t low;
  std::int64_t high;
};

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// The range -128 to 255 admits a character stored as a signed or as an unsigned char: the same
// byte may read -23 or 233.
constexpr Narrow kNarrow[] = {
    {kMenuTag, kServingsTag, kIntMin, kIntMax},
    {kMenuTag, kCourseTag, kIntMin, kIntMax},
    {kRecipe, kServingsTag, kIntMin, kIntMax},
    {kMenuItem, kItemTypeTag, -128, 255},
    {kMenuItem, kBasisTag, kIntMin, kIntMax},
    {kMenuItem, kScaleToServeTag, kIntMin, kIntMax},
    {kMenuItem, kPortionDivisorTag, kIntMin, kIntMax},
    {kMenuItem, kIngredientLinkTag, kIntMin, kIntMax},
    {kIngredientLineTag, kItemTypeTag, -128, 255},
    {kIngredientLineTag, kBasisTag, kIntMin, kIntMax},
    {kIngredientLineTag, kScaleToServeTag, kIntMin, kIntMax},
    {kIngredientLineTag, kPortionDivisorTag, kIntMin, kIntMax},
    {kIngredientLineTag, kIngredientLinkTag, kIntMin, kIntMax},
};

RTCStatus CheckNarrowNumbers(RTCTag kind, const RTCPropertyList& list) {
  for (const Narrow& narrow : kNarrow) {
    const RTCPropertyData* data = narrow.kind == kind ? list.Find(narrow.property) : nullptr;
    // An absent property passes, and so does one that is neither an integer nor a real; only
    // numbers are held to a range.
    if (data == nullptr || (data->GetKind() != RTCDataKind::kInteger && data->GetKind() != RTCDataKind::kReal)) {
      continue;
    }
    const std::int64_t value = data->GetInteger();
    if (value < narrow.low || value > narrow.high) {
      return RTCStatus::Error("la valeur « " + RTCTagText(narrow.property) + " » " + std::to_string(value) +
                              " est hors de sa plage");
    }
  }
  return RTCStatus::OK();
}

RTCStatus CheckEntries(RTCTag kind, const RTCPropertyList& list);

RTCStatus CheckChild(RTCTag childKind, const RTCPropertyData& data) {
  // An entry without a value counts as a child that holds nothing; any other value must be a list.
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
  if (RTCStatus status = CheckNarrowNumbers(kind, list); !status.ok()) {
    return status;
  }
  const RTCPropertyList::Entries& entries = list.GetEntries();
  for (const Positional& positional : kPositional) {
    if (positional.entry != kind) {
      continue;
    }
    // Entries of one tag sit together in index order: they must read 0, 1, 2, ...
    std::int32_t expected = 0;
    // Starting at the lowest index makes a negative position come first and be refused, where a
    // start at 0 would skip it. Positions 0, 1, 3 fail at 3, where 2 is expected.
    for (auto it = entries.lower_bound(RTCKey{positional.child, std::numeric_limits<std::int32_t>::min()});
         it != entries.end() && it->first.tag == positional.child; ++it, ++expected) {
      if (it->first.index != expected) {
        return RTCStatus::Error("les entrées « " + RTCTagText(positional.child) + " » ne se suivent pas (position " +
                                std::to_string(it->first.index) + " au lieu de " + std::to_string(expected) + ")");
      }
      // Since expected counts from 0, reaching the limit here means one entry too many; exactly
      // the limit passes. Stopping here also spares the check of the remaining entries.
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
  // Any day number is accepted, in any spacing; only what each day holds is checked, and the
  // message names the day at fault.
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
  // Tested before decoding, so that an oversized document costs no decoding work.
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
    // Reached only when both decoding and the shape check succeed.
    out = std::move(list);
  }
  return status;
}

RTCStatus RZEncodeStoredList(RTCTag kind, const RTCPropertyList& list, std::vector<std::uint8_t>& out) {
  // Applies the same shape check and size limit as RZReadStoredList, so that a document the reader
  // would refuse on those grounds is not written.
  RTCStatus status = RZCheckDocumentShape(kind, list);
  std::vector<std::uint8_t> bytes;
  if (status.ok()) {
    status = RTCEncodeCheckedList(list, bytes);
  }
  // The size is known only once the list is encoded, so this test comes last; a document of
  // exactly the limit is accepted.
  if (status.ok() && bytes.size() > kRZMaxStoredDocumentBytes) {
    status = RTCStatus::Error("le document occuperait " + std::to_string(bytes.size()) + " octets, plus que les " +
                              std::to_string(kRZMaxStoredDocumentBytes) + " permis");
  }
  if (status.ok()) {
    out = std::move(bytes);
  }
  return status;
}
