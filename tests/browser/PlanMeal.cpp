// meals-plan-meal FICHIER DATE REPAS HEURE TITRE LIGNE...: plans one meal on a calendar day
// of the store's calendar (the one `meals serve` and `meals export ics` read), for the
// browser stories, since no command of the program plans meals yet. DATE is AAAA-MM-JJ,
// REPAS the course number (1 breakfast ... 6 dinner), HEURE HH:MM or "-" for all day.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/RZStoreTool.h"
#include "app/services/RZDateArgument.h"
#include "app/services/RZHostCalendar.h"

int main(int argc, char** argv) {
  int hours = 0;
  int minutes = 0;
  const bool allDay = argc > 4 && std::string(argv[4]) == "-";
  const std::optional<long> date = argc > 2 ? RZDateArgument::Parse(argv[2]) : std::nullopt;
  const int course = argc > 3 ? std::atoi(argv[3]) : 0;
  if (argc < 7 || !date || course < 1 || course > 8 ||
      (!allDay && std::sscanf(argv[4], "%d:%d", &hours, &minutes) != 2)) {
    std::fprintf(stderr, "usage : meals-plan-meal FICHIER AAAA-MM-JJ REPAS HH:MM|- TITRE LIGNE...\n");
    return 2;
  }
  RZMealsHost host;
  if (!StartHostOnStore(host, argv[1])) return 1;
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) return 1;
  AFXPtrLock<RZMenu> meal = calendar->GetDay(*date)->AddMenu(-1);
  meal->SetCourse(course, "repas");
  meal->SetTitle(argv[5]);
  meal->SetServings(2);
  if (!allDay) meal->SetTime(hours * 3600L + minutes * 60L);
  for (int i = 6; i < argc; ++i) {
    AFXPtrLock<RZMenuItem> item = meal->AddItem(-1);
    item->SetType('I');
    item->SetText(argv[i]);
  }
  if (calendar->Commit(0) == 0) {
    std::fprintf(stderr, "%s\n", calendar->GetLastError().c_str());
    return 1;
  }
  return 0;
}
