#pragma once
// What to buy: quantities gathered by ingredient and by what adds up (masses with masses,
// volumes with volumes, a counted unit with itself), each shown in the unit that reads best.
// An ingredient named without an amount is listed once, however often it comes.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/services/RZUnit.h"

struct RZShoppingLine {
  std::string name;
  bool hasAmount = false;
  double amount = 0;
  std::string unit;  // may be empty (a number of pieces)

  // "1,5 kg farine", "3 œufs", "sel".
  std::string Describe() const;
};

class RZShoppingList {
 public:
  // Adds `amount` of `unit` (as written) of the ingredient `name`. An amount of 0 or less
  // counts as none.
  void Add(const std::string& name, double amount, const std::string& unit);

  // The lines, by ingredient name (ignoring case and accents), then by unit.
  std::vector<RZShoppingLine> GetLines() const;
  bool IsEmpty() const { return sums_.empty(); }

  // A line checked off as bought. A line is known by how it reads: once more of it is
  // added, the new amount is still to buy.
  void SetBought(const RZShoppingLine& line, bool bought);
  bool IsBought(const RZShoppingLine& line) const;

  // The list as plain text, one line per item, and as a Markdown checklist under a title
  // (what is bought checked).
  std::string ToText(const std::string& title) const;
  std::string ToMarkdown(const std::string& title) const;

 private:
  struct Sum {
    std::string name;          // as first written
    RZDimension dimension = RZDimension::kNone;
    std::string unit;          // the unit of a sum that does not convert
    bool hasAmount = false;
    double base = 0;           // grams, millilitres, or the amount of `unit`
    std::vector<RZUnit> metricMet;  // the metric units met, each once
    RZUnit largestOther;            // the largest of the other units met (spoons, cups, imperial)
  };
  static RZShoppingLine Present(const Sum& sum);

  // By folded name, then by what adds up.
  std::map<std::pair<std::string, std::string>, Sum> sums_;
  std::set<std::string> bought_;  // the lines as they read
};

// Amounts as a French list writes them: "1,5", "0,25", "3" (at most two decimals).
std::string RZFormatAmount(double amount);
