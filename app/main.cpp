// meals: the host program. It opens the store, loads the Meals plug-in and runs a command.
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/RZMealsHost.h"
#include "app/RenderCommand.h"
#include "app/script/ScriptCommand.h"
#include "app/serve/ServeCommand.h"
#include "app/services/RZServiceCommands.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

// FullUsage looks for the two spaces followed by "--refuse N" in this text, so that line must keep
// its exact beginning. The synopsis at the top does not match, as a bracket precedes the option
// there.
constexpr const char* kUsage =
    "usage : meals [--db FICHIER] [--plugin FICHIER] [--refuse N] [COMMANDE]\n"
    "        meals --help | --version\n"
    "  (sans commande) ouvre vos données dans la fenêtre Meals, servie à un navigateur\n"
    "                  comme par serve sans option\n"
    "  serve [--port N] [--bind ADRESSE] [--menu NOM] [--no-browser]\n"
    "                  sert Meals à un navigateur (l'adresse à ouvrir s'affiche)\n"
    "  registrations   affiche ce que le module d'extension a enregistré\n"
    "  script SCÉNARIO joue un scénario dans la fenêtre Meals, sur les données choisies :\n"
    "                  une action ou une vérification par ligne (voir le README) ;\n"
    "                  la première qui échoue est nommée, le code de sortie est alors 1\n"
    "  render demo --out FICHIER.svg\n"
    "                  dessine la fenêtre de démonstration dans une image SVG\n"
    "  render menu-editor --out FICHIER.svg\n"
    "                  dessine l'éditeur de menus montrant un menu d'exemple, pris\n"
    "                  dans des données temporaires (les vôtres ne sont pas ouvertes)\n"
    "  render plan-editor --out FICHIER.svg\n"
    "                  dessine l'éditeur de planifications montrant une planification\n"
    "                  d'exemple de trois jours, prise de même dans des données temporaires\n"
    "  render month --out FICHIER.svg\n"
    "                  dessine le calendrier du mois d'un exemple et le petit calendrier,\n"
    "                  pris de même dans des données temporaires\n"
    "  render meals --mode menu|week|month --out FICHIER.svg\n"
    "                  dessine la fenêtre Meals dans la fenêtre principale, sur des données\n"
    "                  d'exemple temporaires (des menus, une planification, un calendrier) :\n"
    "                  un menu, la semaine du calendrier ou le mois\n"
    "  --refuse N      le N-ième enregistrement du module est refusé (0 : aucun)\n"
    "Les données sont dans $MEALS_DB, sinon $XDG_DATA_HOME/meals/meals.db,\n"
    "sinon ~/.local/share/meals/meals.db.\n"
    "Code de sortie : 0 fait, 1 échec, 2 ligne de commande erronée.\n";

constexpr int kFailed = 1;
constexpr int kWrongCommandLine = 2;

// The usage, with the service commands after the program's own.
std::string FullUsage() {
  std::string usage = kUsage;
  // Puts the service commands just before the first option described, after the last command. If
  // the marker were missing, find would give npos and insert would throw std::out_of_range, which
  // main reports as a failure.
  usage.insert(usage.find("  --refuse N"), RZServiceCommands::Usage());
  return usage;
}

// Returns the exit status, so that a caller can report and leave in one statement: return
// Fail(...).
int Fail(const std::string& message) {
  std::fprintf(stderr, "meals : %s\n", message.c_str());
  return kFailed;
}

// As Fail, but for a mistake in the command line: the full usage follows the message on stderr,
// and the status is 2.
int Usage(const std::string& message) {
  std::fprintf(stderr, "meals : %s\n%s", message.c_str(), FullUsage().c_str());
  return kWrongCommandLine;
}

// The accepted registrations are printed even when the plug-in's registration stopped on a
// refusal, so the list shows how far it got. The refusal then goes to stderr and makes the status
// 1.
int PrintRegistrations(const RZMealsHost& host) {
  for (const auto& registration : host.GetRegistrar().GetAccepted()) {
    std::printf("%s\n", RZHostRegistrar::Describe(registration).c_str());
  }
  if (!host.IsRegistered()) {
    return Fail("l'enregistrement du module d'extension s'est arrêté sur un refus");
  }
  return 0;
}

// A count written in full, 0 or more; nothing for anything else ("abc", "1x", "-1").
std::optional<int> ReadCount(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and takes no plus sign, so " 3" and "+3" are refused. A number too
  // large for int sets the error, and a stop before the end means trailing characters. "007" is
  // read as 7.
  if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
  return value;
}

// Works in three steps: reads the words into options and command, checks the command, then runs
// it. Until the checks have passed, each way out is a return with a message or the help, with
// nothing to undo.
int Run(int argc, char** argv) {
  RZHostOptions options;
  std::vector<std::string> command;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Recognised anywhere on the line, even after the command's own words, so these three never
    // reach a command. When one is repeated, the last value wins.
    if (arg == "--db" || arg == "--plugin" || arg == "--refuse") {
      // An empty value is refused like a missing one. Any other word is taken as the value, even
      // one that starts with a dash: "--db --help" names a store file called "--help".
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        return Usage("l'option " + arg + (arg == "--refuse" ? " attend un nombre" : " attend un nom de fichier"));
      }
      const std::string value = argv[++i];
      if (arg == "--db") {
        options.storePath = value;
      } else if (arg == "--plugin") {
        options.pluginPath = value;
      } else if (const std::optional<int> count = ReadCount(value)) {
        options.refuseRegistration = *count;
      } else {
        return Usage("l'option --refuse attend un nombre entier positif ou nul, pas « " + value + " »");
      }
    } else if (arg == "--help" || arg == "-h") {
      // Answered as soon as it is met, before the command is checked, so "meals render --help"
      // prints this usage with status 0. An error earlier on the line is reported first.
      std::fputs(FullUsage().c_str(), stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("meals %s\n", MEALS_VERSION);
      // Only words before the command are refused for their dash. In "render demo --out a.svg" the
      // command has already begun, so --out is kept for it; a lone "-" counts as a command word
      // and is refused later as unknown.
      return 0;
    } else if (command.empty() && arg.size() > 1 && arg[0] == '-') {
      return Usage("option inconnue : " + arg);
    } else {
      command.push_back(arg);
    }
  }

  // The command line is checked whole before anything is opened or made.
  if (!command.empty() && RZServiceCommands::Handles(command[0])) {
    // The service commands check their own words; a status other than 0 becomes the program's exit
    // status as it is.
    if (const int refused = RZServiceCommands::Check(command); refused != 0) {
      return refused;
    }
  } else if (!command.empty() && command[0] != "registrations" && command[0] != "render" && command[0] != "serve" &&
             command[0] != "script") {
    return Usage("commande inconnue : " + command[0]);
  }
  if (!command.empty() && command[0] == "registrations" && command.size() > 1) {
    return Usage("argument en trop : " + command[1]);
  }
  // Exactly two words, "script" and the scenario: this is what makes command[1] valid when the
  // script is run below. With "script a b" the message names b. The words of render and serve are
  // not checked here but passed on to them.
  if (!command.empty() && command[0] == "script" && command.size() != 2) {
    return Usage(command.size() < 2 ? "quel scénario ? (script SCÉNARIO)" : "argument en trop : " + command[2]);
  }

  // Stands after the checks and before the first command is run, so every command finds the
  // painter installed, while help and wrong command lines end without it.
  AFXWindowPainter::Install();
  // Without a command the program opens the person's store in the Meals window, served to a
  // browser: that is how a person sees it here.
  if (command.empty()) {
    return RunServeCommand({}, options);
  }
  // Drawing opens no store of the person's: what needs documents makes a store of its own.
  if (command[0] == "render") {
    // The command's own name is dropped: "render demo --out a.svg" passes on "demo", "--out" and
    // "a.svg".
    return RunRenderCommand(std::vector<std::string>(command.begin() + 1, command.end()), options);
  }
  if (command[0] == "serve") {
    return RunServeCommand(std::vector<std::string>(command.begin() + 1, command.end()), options);
  }
  if (!command.empty() && command[0] == "script") {
    return RunScriptCommand(command[1], options);
  }
  // Only the service commands and "registrations" come this far; the commands above receive the
  // options instead of a started host. The host lives until Run returns, so it outlasts the
  // command.
  RZMealsHost host;
  const RTCStatus status = host.Start(options);
  if (!status.ok()) {
    return Fail(status.message());
  }
  if (RZServiceCommands::Handles(command[0])) {
    // Unlike render and serve, it receives the whole command, its name included.
    return RZServiceCommands::Run(command);
  }
  // "registrations" is the one word left: the checks above let no other through, and the rest have
  // returned.
  return PrintRegistrations(host);
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing here throws by design; whatever does (memory running out) is reported, not an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    // Ends with status 1, the same as an ordinary failure, and the exception's own text is put in
    // the message.
    return Fail(std::string("erreur inattendue (") + error.what() + ")");
  }
}
