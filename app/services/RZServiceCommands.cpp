/*
 * Carries out the command-line services: importing recipes, exporting and printing calendar days,
 * writing shopping lists and setting prices. Validate checks the arguments without opening any
 * file or the calendar; Check stops there, while Run validates again and then hands over to one
 * function per command. The three calendar commands share a span of days that Validate fills for
 * them. The exit code is 0 on success, 2 from Refuse for arguments that make no sense and 1 from
 * Fail for work that went wrong.
 */
#include "app/services/RZServiceCommands.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>

#include "app/services/RZCalendarExport.h"
#include "app/services/RZDateArgument.h"
#include "app/FileOutput.h"
#include "app/services/RZHostCalendar.h"
#include "app/services/RZIngredientPrice.h"
#include "app/services/RZMealCollection.h"
#include "app/services/RZPrintedPages.h"
#include "app/services/RZPublishService.h"
#include "app/services/RZRecipeImporter.h"
#include "app/services/RZRecipeLibrary.h"
#include "app/services/RZShoppingListBuilder.h"
#include "app/services/RZTextFolding.h"
#include "host/model/RZClock.h"

namespace {

// A year of weeks: what a printed file holds at most.
constexpr long kMostPrintedDays = 366;

// Prints the usage after the message, as the command line itself is at fault; Fail leaves it out
// because the arguments were sound.
int Refuse(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "meals %s : %s\nusage :\n%s", command.c_str(), message.c_str(), RZServiceCommands::Usage());
  return 2;
}

int Fail(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "meals %s : %s\n", command.c_str(), message.c_str());
  return 1;
}

// --from DATE --to DATE --out FILE, each once, nothing else.
struct SpanArguments {
  // Both dates are in seconds: Validate divides their difference by 86400 to count days.
  long from = 0;
  long to = 0;
  std::string out;
};

// Reads the options in any order, starting at index `first`. Whenever it returns nothing, Refuse
// has already printed the reason and `exitCode` holds the code to return.
std::optional<SpanArguments> ReadSpan(const std::string& command, const std::vector<std::string>& args,
                                      std::size_t first, int& exitCode) {
  // Optional, so that a date not given is told apart from a date whose value is 0.
  std::optional<long> from;
  std::optional<long> to;
  std::string out;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--from" && arg != "--to" && arg != "--out") {
      exitCode = Refuse(command, "argument inattendu : " + arg);
      return std::nullopt;
    }
    // An empty value is refused here, which lets an empty `out` after the loop mean that --out was
    // not given.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      exitCode = Refuse(command, "l'option " + arg + " attend une valeur");
      return std::nullopt;
    }
    // Steps over the value too, so the loop goes on with the next option.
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
  // Equal dates pass and mean a single day.
  if (*from > *to) {
    exitCode = Refuse(command, "la date de début est après la date de fin");
    return std::nullopt;
  }
  return SpanArguments{*from, *to, out};
}

// meals price INGRÉDIENT PRIX [QUANTITÉ]: the quantity may come in several words ("500 g").
int ReadPrice(const std::vector<std::string>& command, RZIngredientPrice& price) {
  // The command word, the ingredient and the price are required; all words after them form the
  // quantity.
  if (command.size() < 3) {
    return Refuse("price", "il faut l'ingrédient et son prix");
  }
  std::string quantity;
  // Joins the words with single spaces: "500" and "g" become "500 g". With no further word the
  // quantity stays empty, which the usage text defines as the price of one piece.
  for (std::size_t i = 3; i < command.size(); ++i) quantity += (i > 3 ? " " : "") + command[i];
  RTCStatus status = RZIngredientPrice::CheckName(command[1]);
  // The price is read only when the name was accepted, so the message shown is about the first
  // thing wrong.
  if (status.ok()) status = RZIngredientPrice::Read(command[2], quantity, price);
  return status.ok() ? 0 : Refuse("price", status.message());
}

int SetPrice(const std::vector<std::string>& command) {
  RZIngredientPrice price;
  // Parses again what Validate has already checked, because Validate does not hand its price on.
  if (const int refused = ReadPrice(command, price); refused != 0) return refused;
  const RTCStatus status = price.Store(command[1]);
  if (!status.ok()) {
    return Fail("price", status.message());
  }
  std::printf("%s : %s\n", RZTrimText(command[1]).c_str(), price.Describe().c_str());
  return 0;
}

// Refuses what the command's arguments cannot mean, before anything is opened; fills `span`
// for the commands that take one. 0 when the arguments are sound, else the exit code.
int Validate(const std::vector<std::string>& command, SpanArguments& span) {
  // The command word must be there: at() throws on an empty vector.
  const std::string& name = command.at(0);
  if (name == "import") {
    return command.size() < 2 ? Refuse("import", "quels fichiers faut-il importer ?") : 0;
  }
  if (name == "price") {
    RZIngredientPrice price;
    // The price read here is discarded; only the exit code counts.
    return ReadPrice(command, price);
  }
  std::size_t first = 1;
  if (name == "export") {
    if (command.size() < 2 || command[1] != "ics") {
      return Refuse("export", "format inconnu (connu : ics)");
    }
    // The options of "export" start after the format word.
    first = 2;
  }
  int exitCode = 0;
  const std::optional<SpanArguments> read = ReadSpan(name, command, first, exitCode);
  if (!read) {
    return exitCode;
  }
  // The last day counts as well, hence >=: a difference of 0 is one day, 365 is 366 days and still
  // allowed, 366 is refused.
  if (name == "print" && (read->to - read->from) / 86400 >= kMostPrintedDays) {
    return Refuse("print", "au plus " + std::to_string(kMostPrintedDays) + " jours à la fois");
  }
  // The caller's span is written only once every check has passed.
  span = *read;
  return 0;
}

int ExportIcs(const SpanArguments& span) {
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return Fail("export", "le calendrier n'a pas pu être ouvert");
  }
  // The whole text is built before the output file is touched.
  const std::string text = RZCalendarExport::Write(*calendar, span.from, span.to, RZClock::Instance().Now());
  const RTCStatus status = WriteFileReplacing(span.out, text);
  return status.ok() ? 0 : Fail("export", status.message());
}

int WriteShoppingList(const SpanArguments& span) {
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return Fail("shopping-list", "le calendrier n'a pas pu être ouvert");
  }
  RZMealCollection meals;
  // The days' meals are collected first and then turned into one list, so the builder sees the
  // whole span at once.
  meals.AddCalendarDays(*calendar, span.from, span.to);
  RZShoppingList list;
  RZShoppingListBuilder::AddMeals(meals, list);
  const std::string title =
      "Liste de courses du " + RZDateArgument::Format(span.from) + " au " + RZDateArgument::Format(span.to);
  // The size test comes first because size() - 3 would wrap around for a shorter path. The
  // comparison is exact: "liste.md" gives Markdown, while "liste.MD" or "liste.txt" gives plain
  // text.
  const bool markdown = span.out.size() >= 3 && span.out.compare(span.out.size() - 3, 3, ".md") == 0;
  const RTCStatus status = WriteFileReplacing(span.out, markdown ? list.ToMarkdown(title) : list.ToText(title));
  return status.ok() ? 0 : Fail("shopping-list", status.message());
}

int PrintDays(const SpanArguments& span) {
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return Fail("print", "le calendrier n'a pas pu être ouvert");
  }
  const std::vector<RZPrintedPage> pages = RZPrintedPages::LayCalendar(*calendar, span.from, span.to);
  const std::string title = "Repas du " + RZDateArgument::Format(span.from) + " au " + RZDateArgument::Format(span.to);
  const RTCStatus status = RZPublishService::Save(pages, title, span.out);
  return status.ok() ? 0 : Fail("print", status.message());
}

// Why a file to import cannot be read, for a person.
std::string ReadFailure() {
  // Saved at once, since building the message could change errno.
  const int error = errno;
  return "impossible de lire le fichier : " +
         (error == ENOENT ? std::string("il n'existe pas") : DescribeSystemError(error));
}

// The bytes of a file to import, refused beyond the importer's bound before they are read.
RTCStatus ReadImportFile(const std::string& path, std::string& bytes) {
  // Opening at the end makes tellg below return the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    return RTCStatus::Error(ReadFailure());
  }
  const std::streamoff size = file.tellg();
  // tellg gives -1 on failure; that is tested before the cast, which would turn it into a huge
  // number. A file of exactly the bound is accepted.
  if (size < 0 || static_cast<std::size_t>(size) > RZRecipeImporter::kMaxFileBytes) {
    // Shifting by 20 turns bytes into Mio: 4194304 becomes 4.
    return RTCStatus::Error("fichier trop grand (plus de " + std::to_string(RZRecipeImporter::kMaxFileBytes >> 20) +
                            " Mio)");
  }
  bytes.resize(static_cast<std::size_t>(size));
  // Back to the start, as the file was opened at its end.
  file.seekg(0);
  // Also fails when fewer bytes arrive than the size announced, so a partly read file is not
  // passed on. An empty file gets through and is left to the importer to judge.
  if (!file.read(bytes.data(), size)) {
    return RTCStatus::Error(ReadFailure());
  }
  return RTCStatus::OK();
}

// Every file is read before anything is stored: one refused file and nothing is imported.
int ImportRecipes(const std::vector<std::string>& args) {
  std::vector<RZImportedRecipe> recipes;
  bool refused = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string bytes;
    std::vector<RZImportedRecipe> found;
    RTCStatus status = ReadImportFile(args[i], bytes);
    if (status.ok()) status = RZRecipeImporter::Read(bytes, found);
    if (!status.ok()) {
      std::fprintf(stderr, "meals import : %s refusé : %s\n", args[i].c_str(), status.message().c_str());
      refused = true;
      // Goes on to the next file, so that one run reports every refused file and not just the
      // first.
      continue;
    }
    for (RZImportedRecipe& recipe : found) recipes.push_back(std::move(recipe));
  }
  // Nothing has been stored yet at this point, so there is nothing to undo.
  if (refused) {
    return Fail("import", "aucune recette n'a été importée");
  }
  std::vector<std::string> names;
  const RTCStatus status = RZRecipeLibrary::AddAll(recipes, names);
  if (!status.ok()) {
    return Fail("import", status.message() + " ; aucune recette n'a été importée");
  }
  // Prints the names given by the library, which may differ from the titles in the files, e.g.
  // "Tarte (2)".
  for (const std::string& name : names) {
    std::printf("%s\n", name.c_str());
  }
  std::printf("%zu recette%s importée%s\n", names.size(), names.size() > 1 ? "s" : "", names.size() > 1 ? "s" : "");
  return 0;
}

}  // namespace

bool RZServiceCommands::Handles(const std::string& name) {
  // Keep in step with Validate and Run: both treat a name they do not list as a command taking a
  // span, and Run then writes a shopping list. Callers should ask here first.
  return name == "import" || name == "export" || name == "print" || name == "shopping-list" || name == "price";
}

int RZServiceCommands::Check(const std::vector<std::string>& command) {
  // Needed only to satisfy Validate; the span is thrown away.
  SpanArguments span;
  return Validate(command, span);
}

int RZServiceCommands::Run(const std::vector<std::string>& command) {
  const std::string& name = command.at(0);
  SpanArguments span;
  // Run does not rely on an earlier Check, and this call is also what fills the span used below.
  if (const int refused = Validate(command, span); refused != 0) return refused;
  if (name == "import") return ImportRecipes(command);
  if (name == "export") return ExportIcs(span);
  if (name == "print") return PrintDays(span);
  if (name == "price") return SetPrice(command);
  return WriteShoppingList(span);
}

// Holds only the entries; Refuse prints the "usage" heading above them.
const char* RZServiceCommands::Usage() {
  return "  import FICHIER...\n"
         "                  importe les recettes (schema.org, JSON-LD ou page HTML)\n"
         "  export ics --from AAAA-MM-JJ --to AAAA-MM-JJ --out FICHIER.ics\n"
         "                  exporte les repas du calendrier au format iCalendar\n"
         "  print --from AAAA-MM-JJ --to AAAA-MM-JJ --out FICHIER.pdf|.html\n"
         "                  imprime les repas de ces jours, une semaine par page\n"
         "  shopping-list --from AAAA-MM-JJ --to AAAA-MM-JJ --out FICHIER.md|.txt\n"
         "                  écrit la liste de courses des repas de ces jours\n"
         "  price INGRÉDIENT PRIX [QUANTITÉ]\n"
         "                  donne son prix à un ingrédient (2,40 kg : 2,40 € le kilo ;\n"
         "                  sans quantité, le prix d'une pièce)\n";
}
