#include "app/services/RZServiceCommands.h"

#include <cstdio>
#include <optional>

#include "app/services/RZCalendarExport.h"
#include "app/services/RZDateArgument.h"
#include "app/services/RZFileWriter.h"
#include "app/services/RZHostCalendar.h"
#include "app/services/RZMealCollection.h"
#include "app/services/RZShoppingListBuilder.h"
#include "host/model/RZClock.h"

namespace {


int Refuse(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "meals %s : %s\n%s", command.c_str(), message.c_str(), RZServiceCommands::Usage());
  return 2;
}

int Fail(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "meals %s : %s\n", command.c_str(), message.c_str());
  return 1;
}

// --from DATE --to DATE --out FILE, each once, nothing else.
struct SpanArguments {
  long from = 0;
  long to = 0;
  std::string out;
};

std::optional<SpanArguments> ReadSpan(const std::string& command, const std::vector<std::string>& args,
                                      std::size_t first, int& exitCode) {
  std::optional<long> from;
  std::optional<long> to;
  std::string out;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--from" && arg != "--to" && arg != "--out") {
      exitCode = Refuse(command, "argument inattendu : " + arg);
      return std::nullopt;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      exitCode = Refuse(command, "l'option " + arg + " attend une valeur");
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (arg == "--out") {
      out = value;
      continue;
    }
    const std::optional<long> date = RZDateArgument::Parse(value);
    if (!date) {
      exitCode = Refuse(command, "date incorrecte : " + value + " (attendu AAAA-MM-JJ, de 1970 à 2037)");
      return std::nullopt;
    }
    (arg == "--from" ? from : to) = date;
  }
  if (!from || !to || out.empty()) {
    exitCode = Refuse(command, "les options --from, --to et --out sont obligatoires");
    return std::nullopt;
  }
  if (*from > *to) {
    exitCode = Refuse(command, "la date de début est après la date de fin");
    return std::nullopt;
  }
  return SpanArguments{*from, *to, out};
}

int ExportIcs(const std::vector<std::string>& args) {
  if (args.size() < 2 || args[1] != "ics") {
    return Refuse("export", "format inconnu (connu : ics)");
  }
  int exitCode = 0;
  const std::optional<SpanArguments> span = ReadSpan("export", args, 2, exitCode);
  if (!span) {
    return exitCode;
  }
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return Fail("export", "le calendrier n'a pas pu être ouvert");
  }
  const std::string text = RZCalendarExport::Write(*calendar, span->from, span->to, RZClock::Instance().Now());
  const RTCStatus status = RZFileWriter::WriteAtomically(span->out, text);
  return status.ok() ? 0 : Fail("export", status.message());
}

int WriteShoppingList(const std::vector<std::string>& args) {
  int exitCode = 0;
  const std::optional<SpanArguments> span = ReadSpan("shopping-list", args, 1, exitCode);
  if (!span) {
    return exitCode;
  }
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return Fail("shopping-list", "le calendrier n'a pas pu être ouvert");
  }
  RZMealCollection meals;
  meals.AddCalendarDays(*calendar, span->from, span->to);
  RZShoppingList list;
  RZShoppingListBuilder::AddMeals(meals, list);
  const std::string title = "Liste de courses du " + RZDateArgument::Format(span->from) + " au " +
                            RZDateArgument::Format(span->to);
  const bool markdown = span->out.size() >= 3 && span->out.compare(span->out.size() - 3, 3, ".md") == 0;
  const RTCStatus status = RZFileWriter::WriteAtomically(span->out, markdown ? list.ToMarkdown(title) : list.ToText(title));
  return status.ok() ? 0 : Fail("shopping-list", status.message());
}

}  // namespace

bool RZServiceCommands::Handles(const std::string& name) {
  return name == "export" || name == "shopping-list";
}

int RZServiceCommands::Run(const std::vector<std::string>& command) {
  const std::string& name = command.at(0);
  if (name == "export") return ExportIcs(command);
  if (name == "shopping-list") return WriteShoppingList(command);
  return Refuse(name, "commande inconnue");
}

const char* RZServiceCommands::Usage() {
  return "  export ics --from AAAA-MM-JJ --to AAAA-MM-JJ --out FICHIER.ics\n"
         "                  exporte les repas du calendrier au format iCalendar\n"
         "  shopping-list --from AAAA-MM-JJ --to AAAA-MM-JJ --out FICHIER.md|.txt\n"
         "                  écrit la liste de courses des repas de ces jours\n";
}
