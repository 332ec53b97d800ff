/*
 * Turns a step number into one store operation and into the same change on a State in memory.
 * DocumentOf decides the kind of step: a document means SaveDoc, none means SaveDays with DaysOf.
 * Write and Apply both take their data from these two functions, which depend on the number alone,
 * so a State built by Apply can be compared with what Read finds.
 */
#include "tests/host/store/StoreCrashWorkload.h"

#include "tests/host/store/StoreTestData.h"

namespace {

constexpr RTCTag kMenu = RTCMakeTag("MENU");
const char kCalendar[] = "Calendrier";
constexpr int kMenus = 7;
constexpr int kDays = 64;
constexpr std::int32_t kFirstDay = 19000;

}  // namespace

bool StoreCrashWorkload::State::operator==(const State& other) const {
  if (days != other.days || documents.size() != other.documents.size()) {
    return false;
  }
  // Equal sizes and each key found on the other side mean equal key sets; kind and name are
  // compared through the key.
  for (const auto& [key, document] : documents) {
    const auto found = other.documents.find(key);
    if (found == other.documents.end() || found->second.file != document.file ||
        found->second.collection != document.collection || found->second.data != document.data) {
      return false;
    }
  }
  return true;
}

std::optional<RZStoredDocument> StoreCrashWorkload::DocumentOf(int step) {
  if (step == 0) {
    return RZStoredDocument{RZStore::kCalendarKind, kCalendar, "Mes recettes", 1, TestBytes("calendrier")};
  }
  if (step % 2 == 1) {
    // Sizes from a few bytes to a few pages, so that a write spans several pages.
    const std::size_t size = 16 + static_cast<std::size_t>(step * 977) % 9000;
    // Step 9 saves "Menu 2" with 16 + 8793 = 8809 bytes. Odd steps reuse the seven names, so step
    // 15 overwrites the "Menu 1" of step 1.
    return RZStoredDocument{kMenu, "Menu " + std::to_string(step % kMenus), "Mes recettes", step,
                            PatternBytes(static_cast<std::uint32_t>(step), size)};
  }
  return std::nullopt;
}

std::map<std::int32_t, std::optional<RZBytes>> StoreCrashWorkload::DaysOf(int step) {
  // Four days written and one deleted, all different (13 * j stays apart from 52 modulo 64).
  std::map<std::int32_t, std::optional<RZBytes>> changes;
  for (int j = 0; j < 4; ++j) {
    const auto seed = static_cast<std::uint32_t>(step * 4 + j);
    changes[kFirstDay + (step + 13 * j) % kDays] = PatternBytes(seed, 1500 + seed % 1000);
  }
  // Step 2 writes days 19002, 19015, 19028 and 19041; step 14 deletes 19002 again, since (14 + 52)
  // % 64 = 2.
  changes[kFirstDay + (step + 52) % kDays] = std::nullopt;
  return changes;
}

RTCStatus StoreCrashWorkload::Write(int step, RZStore& store) {
  if (const auto document = DocumentOf(step)) {
    return store.SaveDoc(*document);
  }
  return store.SaveDays(kCalendar, DaysOf(step));
}

void StoreCrashWorkload::Apply(int step, State& state) {
  if (const auto document = DocumentOf(step)) {
    state.documents[{document->kind, document->name}] = *document;
    return;
  }
  for (const auto& [day, bytes] : DaysOf(step)) {
    if (bytes) {
      state.days[day] = *bytes;
    } else {
      state.days.erase(day);
    }
  }
}

StoreCrashWorkload::State StoreCrashWorkload::Read(RZStore& store) {
  State state;
  for (const RTCTag kind : {RZStore::kCalendarKind, kMenu}) {
    for (const std::string& name : store.GetDocNames(kind)) {
      // A name that is listed but does not load stays out of the state, so the comparison shows it
      // as missing.
      if (auto document = store.LoadDoc(kind, name)) {
        state.documents[{kind, name}] = std::move(*document);
      }
    }
  }
  state.days = store.LoadDays(kCalendar);
  return state;
}

std::string StoreCrashWorkload::Describe(const State& state) {
  std::string text = std::to_string(state.documents.size()) + " documents (";
  for (const auto& [key, document] : state.documents) {
    text += key.second + " [" + std::to_string(document.data.size()) + " bytes] ";
  }
  return text + ") and " + std::to_string(state.days.size()) + " days";
}
