#pragma once
// Where the framework reports a misuse that a person would notice: a modal that nothing
// answers, a scripted answer left unused, a press on a disabled button. Tests route it to
// their failure report; the program to standard error.
#include <functional>
#include <string>

class AFXFailure {
 public:
  using Handler = std::function<void(const std::string& message)>;

  // Returns the handler that was set before. An empty handler restores the default
  // (standard error).
  static Handler SetHandler(Handler handler);
  static void Report(const std::string& message);
};
