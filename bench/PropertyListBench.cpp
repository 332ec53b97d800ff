// The byte form of property lists, against memcpy of as many bytes: a menu of 1,000 items
// goes through it on every copy, drop and commit. The round trip is the figure to hold
// against the baseline; the others show what reading everything or writing a list built in
// memory costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"

namespace {

RTCPropertyList MakeMenu(int itemCount) {
  RTCPropertyList menu;
  menu.SetText(kTitleTag, 0, "Menu de la semaine");
  menu.SetInteger(kServingsTag, 0, 6);
  menu.SetInteger(kCourseTag, 0, 6);
  for (int i = 0; i < itemCount; ++i) {
    RTCPropertyList& item = menu.Ensure(kMenuItem, i).MakeList();
    item.SetInteger(kItemTypeTag, 0, 'I');
    item.SetText(kTextTag, 0, "Farine de blé T55 tamisée n° " + std::to_string(i));
    item.SetText(kUnitTag, 0, i % 2 == 0 ? "g" : "c. à soupe");
    item.SetReal(kAmountTag, 0, 12.5 + i);
    item.SetInteger(kBasisTag, 0, i % 2);
  }
  return menu;
}

// Paste then copy: the bytes are decoded into a list and that list is encoded again.
void PropertyListRoundTrip(benchmark::State& state) {
  const RTCPropertyList menu = MakeMenu(1000);
  const std::vector<std::uint8_t> pasted = RTCEncodeList(menu);
  RTCPropertyList decoded;
  std::vector<std::uint8_t> copied;
  for (auto _ : state) {
    if (!RTCDecodeList(pasted, decoded).ok()) {
      state.SkipWithError("the menu did not decode");
      break;
    }
    copied.clear();
    RTCEncodeList(decoded, copied);
    benchmark::DoNotOptimize(copied.data());
    benchmark::ClobberMemory();
  }
  if (copied != pasted || !(decoded == menu)) {
    state.SkipWithError("the menu did not survive the round trip");
  }
  state.counters["bytes"] = static_cast<double>(pasted.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pasted.size()));
}
BENCHMARK(PropertyListRoundTrip);

// Reads every entry of a decoded menu and of its items (which builds them); the count of
// the items' entries.
std::int64_t ReadEveryEntry(const RTCPropertyList& menu) {
  std::int64_t entries = 0;
  for (const auto& [key, data] : menu.GetEntries()) {
    if (const RTCPropertyList* item = data.GetList()) {
      entries += static_cast<std::int64_t>(item->GetEntries().size());
    }
  }
  return entries;
}

// The round trip of a paste that is read before it is copied again: decoded, every entry of
// the menu and of its items read (which builds them), then encoded from what was built. The
// lazy round trip above never builds an entry; this one builds all of them.
void PropertyListRoundTripRead(benchmark::State& state) {
  const RTCPropertyList menu = MakeMenu(1000);
  const std::vector<std::uint8_t> pasted = RTCEncodeList(menu);
  RTCPropertyList decoded;
  std::vector<std::uint8_t> copied;
  for (auto _ : state) {
    if (!RTCDecodeList(pasted, decoded).ok()) {
      state.SkipWithError("the menu did not decode");
      break;
    }
    benchmark::DoNotOptimize(ReadEveryEntry(decoded));
    copied.clear();
    RTCEncodeList(decoded, copied);
    benchmark::DoNotOptimize(copied.data());
    benchmark::ClobberMemory();
  }
  if (copied != pasted || !(decoded == menu)) {
    state.SkipWithError("the menu did not survive the round trip");
  }
  state.counters["bytes"] = static_cast<double>(pasted.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pasted.size()));
}
BENCHMARK(PropertyListRoundTripRead);

// Decoding, then reading every entry of the menu and of its items: the most a user of the
// list can make the reader do.
void PropertyListDecodeAndReadAll(benchmark::State& state) {
  const RTCPropertyList menu = MakeMenu(1000);
  const std::vector<std::uint8_t> bytes = RTCEncodeList(menu);
  RTCPropertyList decoded;
  for (auto _ : state) {
    if (!RTCDecodeList(bytes, decoded).ok()) {
      state.SkipWithError("the menu did not decode");
      break;
    }
    benchmark::DoNotOptimize(ReadEveryEntry(decoded));
  }
  if (!(decoded == menu)) {
    state.SkipWithError("the menu did not survive decoding");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(PropertyListDecodeAndReadAll);

// Encoding the menu as built in memory, as a commit of an edited document does.
void PropertyListEncodeBuilt(benchmark::State& state) {
  const RTCPropertyList menu = MakeMenu(1000);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    bytes.clear();
    RTCEncodeList(menu, bytes);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(PropertyListEncodeBuilt);

void PropertyListMemcpyBaseline(benchmark::State& state) {
  const std::size_t size = RTCEncodeList(MakeMenu(1000)).size();
  const std::vector<std::uint8_t> from(size, 0x5A);
  std::vector<std::uint8_t> to(size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), size);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(PropertyListMemcpyBaseline);

}  // namespace
