// Speed of the window framework's event loop.
#include <benchmark/benchmark.h>

#include "host/ui/AFXEventQueue.h"
#include "host/ui/CWnd.h"

namespace {

class CountingWnd : public CWnd {
 public:
  long handled = 0;

 protected:
  long OnPrivateMessage(unsigned, std::uintptr_t wParam, std::intptr_t) override {
    handled += static_cast<long>(wParam & 1);
    return 0;
  }
};

// Posts 100,000 private messages to one window and runs the loop until the queue is empty.
void PostedMessageDispatch(benchmark::State& state) {
  constexpr int kMessages = 100000;
  CountingWnd window;
  window.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 100, 100), 0});
  AFXEventQueue& queue = AFXEventQueue::Instance();
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) {
      window.PostMessage(0xB007, static_cast<std::uintptr_t>(i), i);
    }
    queue.RunUntilIdle();
    benchmark::DoNotOptimize(window.handled);
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
  window.DestroyWindow();
}
BENCHMARK(PostedMessageDispatch)->Unit(benchmark::kMillisecond);

}  // namespace
