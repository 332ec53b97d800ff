#pragma once
// The host's help. There is no help viewer in this program: a request is kept (the last
// one and how many came) so that the presented program can show it and tests can see it.
#include <string>

class RZHostHelp {
 public:
  static RZHostHelp& Instance();

  // The help on its finder page, with no topic (what F1 in the Meals windows opens).
  void ShowFinder() { Record("finder"); }
  // The page of the last request ("" before any), and how many there were.
  const std::string& GetLastPage() const { return lastPage_; }
  int GetRequestCount() const { return count_; }
  void Reset();

 private:
  void Record(const std::string& page);

  std::string lastPage_;
  int count_ = 0;
};
