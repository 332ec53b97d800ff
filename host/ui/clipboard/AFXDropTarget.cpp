#include "host/ui/clipboard/AFXDropTarget.h"

#include <map>

#include "host/ui/CWnd.h"

namespace {

// By window handle: handles are never reused, so an entry whose window went reaches no
// other window, and is pruned at the next registration.
std::map<AFXHandle, AFXDropTarget*>& Targets() {
  static std::map<AFXHandle, AFXDropTarget*> targets;
  return targets;
}

}  // namespace

AFXDropTarget::~AFXDropTarget() { Revoke(); }

bool AFXDropTarget::Register(CWnd* window) {
  if (window == nullptr || !window->IsWindow()) {
    return false;
  }
  std::map<AFXHandle, AFXDropTarget*>& targets = Targets();
  std::erase_if(targets, [](const auto& entry) { return CWnd::FromHandle(entry.first) == nullptr; });
  const auto [it, added] = targets.emplace(window->GetSafeHwnd(), this);
  return added || it->second == this;
}

void AFXDropTarget::Revoke() {
  std::erase_if(Targets(), [this](const auto& entry) { return entry.second == this; });
}

AFXDropTarget* AFXDropTarget::FromWindow(const CWnd* window) {
  if (window == nullptr || !window->IsWindow()) {
    return nullptr;
  }
  const auto it = Targets().find(window->GetSafeHwnd());
  return it != Targets().end() ? it->second : nullptr;
}
