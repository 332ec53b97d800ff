/*
 * Adds quantities up under a key made of the folded ingredient name and what the unit can be
 * summed with, then turns each sum into a line to read. Add keeps the sums in grams, millilitres
 * or the unit's own count; GetLines converts them through Present on each call, and both text
 * forms are built from its lines. Bought marks are kept apart from the sums, as the text of the
 * line, so a mark stops matching when the amount shown changes.
 */
#include "app/services/RZShoppingList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/services/RZTextFolding.h"

namespace {

// The metric unit that shows `base` grams or millilitres best: kilograms or litres from a
// thousand up, else the largest unit met that the amount fills at least once ("75 cl" for
// 25 cl and half a litre), else the smallest met.
RZUnit MetricFor(RZDimension dimension, double base, const std::vector<RZUnit>& met) {
  // Both names are in the unit table, so ByName has a value to dereference. The unit need not have
  // been met: 1500 g written in grams becomes 1.5 kg.
  if (base >= 1000) {
    return *RZUnitTable::ByName(dimension == RZDimension::kMass ? "kg" : "l");
  }
  const RZUnit* best = nullptr;
  const RZUnit* smallest = nullptr;
  for (const RZUnit& unit : met) {
    if (unit.toBase <= base && (best == nullptr || unit.toBase > best->toBase)) best = &unit;
    if (smallest == nullptr || unit.toBase < smallest->toBase) smallest = &unit;
  }
  // Present calls this only when `met` is not empty, so `smallest` is set. With only "kg" met, 500
  // g fills no unit and is shown as 0.5 kg.
  return best != nullptr ? *best : *smallest;
}

}  // namespace

std::string RZFormatAmount(double amount) {
  char text[64];
  // The two fixed decimals stop the loop below from eating zeros of the whole part: 100 goes
  // through "100.00" and "100." to "100", and 1.5 ends as "1,5".
  std::snprintf(text, sizeof text, "%.2f", std::round(amount * 100) / 100);
  std::string out = text;
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out;
}

std::string RZShoppingLine::Describe() const {
  if (!hasAmount) {
    return name;
  }
  return RZFormatAmount(amount) + " " + (unit.empty() ? "" : unit + " ") + name;
}

void RZShoppingList::Add(const std::string& name, double amount, const std::string& unitText) {
  const std::string trimmed = RZTrimText(name);
  if (trimmed.empty()) {
    return;
  }
  const bool hasAmount = amount > 0 && std::isfinite(amount);
  const RZUnit unit = RZUnitTable::Resolve(unitText);
  // Without an amount the unit is left out of the key, so such mentions gather in one line. "sel"
  // and "5 g sel" stay two lines.
  const std::string what = hasAmount ? RZUnitTable::SumKey(unit) : std::string("~none");
  Sum& sum = sums_[{RZFoldText(trimmed), what}];
  // An empty name marks a sum that the map has just made, since `trimmed` is not empty here. Later
  // additions under the same key keep this first spelling.
  if (sum.name.empty()) {
    sum.name = trimmed;
    sum.dimension = unit.dimension;
    sum.unit = unit.name;
    sum.hasAmount = hasAmount;
  }
  if (!hasAmount) {
    return;
  }
  // A unit that does not convert has toBase 1, so this counts it; 2 tablespoons add 30 ml.
  sum.base += amount * unit.toBase;
  if (unit.system == RZUnitSystem::kMetric) {
    const bool known = std::any_of(sum.metricMet.begin(), sum.metricMet.end(),
                                   [&](const RZUnit& met) { return met.name == unit.name; });
    if (!known) sum.metricMet.push_back(unit);
  } else if (sum.largestOther.name.empty() || unit.toBase > sum.largestOther.toBase) {
    sum.largestOther = unit;
  }
}

RZShoppingLine RZShoppingList::Present(const Sum& sum) {
  RZShoppingLine line{sum.name, sum.hasAmount, 0, ""};
  if (!sum.hasAmount) {
    return line;
  }
  if (sum.dimension == RZDimension::kNone) {
    line.amount = sum.base;
    line.unit = sum.unit;
    return line;
  }
  // Metric as soon as a metric quantity is in the sum; else the largest unit met.
  const RZUnit shown = sum.metricMet.empty() ? sum.largestOther : MetricFor(sum.dimension, sum.base, sum.metricMet);
  // Back from the base unit: 2 tablespoons and 1 teaspoon make 35 ml, and 35 / 15 reads "2,33 c. à
  // soupe".
  line.amount = sum.base / shown.toBase;
  line.unit = shown.name;
  return line;
}

std::vector<RZShoppingLine> RZShoppingList::GetLines() const {
  std::vector<RZShoppingLine> lines;
  lines.reserve(sums_.size());
  for (const auto& [key, sum] : sums_) {
    lines.push_back(Present(sum));
  }
  return lines;
}

std::string RZShoppingList::ToText(const std::string& title) const {
  std::string text = title + "\n\n";
  for (const RZShoppingLine& line : GetLines()) {
    text += "- " + line.Describe() + "\n";
  }
  return text;
}

void RZShoppingList::SetBought(const RZShoppingLine& line, bool bought) {
  if (bought) {
    bought_.insert(line.Describe());
  } else {
    bought_.erase(line.Describe());
  }
}

bool RZShoppingList::IsBought(const RZShoppingLine& line) const { return bought_.count(line.Describe()) != 0; }

std::string RZShoppingList::ToMarkdown(const std::string& title) const {
  std::string text = "# " + title + "\n\n";
  for (const RZShoppingLine& line : GetLines()) {
    text += (IsBought(line) ? "- [x] " : "- [ ] ") + line.Describe() + "\n";
  }
  return text;
}
