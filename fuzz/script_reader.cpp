// Feeds arbitrary bytes to the reader of scenarios, as a damaged or hostile file would hold
// them. A refusal must name a line; accepted steps must keep within the reader's bounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/script/RZScriptReader.h"
#include "fuzz/FuzzRequire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const std::optional<std::vector<RZScriptStep>> steps = RZScriptReader::Read(text, &why);
  if (!steps) {
    Require(why.rfind("ligne ", 0) == 0 || why.rfind("le scénario", 0) == 0);
    return 0;
  }
  int previous = 0;
  for (const RZScriptStep& step : *steps) {
    Require(step.line > previous);
    previous = step.line;
    Require(!step.source.empty() && step.source.size() <= RZScriptReader::kMaxLineBytes);
    Require(step.number <= RZScriptReader::kMaxCount);
    Require(step.target.controlId <= RZScriptReader::kMaxId && step.destination.controlId <= RZScriptReader::kMaxId);
    Require(step.action != RZScriptStep::Action::kMenu || step.menuPath.size() >= 2);
    Require(step.action != RZScriptStep::Action::kDump || !step.text.empty());
  }
  return 0;
}
