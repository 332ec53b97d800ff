// meals: the host program. It opens the store, loads the Meals plug-in and runs a command.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/RZMealsHost.h"
#include "app/RenderCommand.h"
#include "app/services/RZServiceCommands.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

constexpr const char* kUsage =
    "usage : meals [--db FICHIER] [--plugin FICHIER] [--refuse N] COMMANDE\n"
    "  registrations   affiche ce que le module d'extension a enregistré\n"
    "  render demo --out FICHIER.svg\n"
    "                  dessine la fenêtre de démonstration dans une image SVG\n"
    "  render menu-editor --out FICHIER.svg\n"
    "                  dessine l'éditeur de menus montrant un menu d'exemple, pris\n"
    "                  dans des données temporaires (les vôtres ne sont pas ouvertes)\n"
    "Les données sont dans $MEALS_DB, sinon $XDG_DATA_HOME/meals/meals.db,\n"
    "sinon ~/.local/share/meals/meals.db.\n";

// The usage, with the service commands after the program's own.
std::string Usage() {
  std::string usage = kUsage;
  usage.insert(usage.find("Les données"), RZServiceCommands::Usage());
  return usage;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "meals : %s\n", message.c_str());
  return 1;
}

int PrintRegistrations(const RZMealsHost& host) {
  for (const auto& registration : host.GetRegistrar().GetAccepted()) {
    std::printf("%s\n", RZHostRegistrar::Describe(registration).c_str());
  }
  if (!host.IsRegistered()) {
    std::fprintf(stderr, "meals : l'enregistrement du module d'extension s'est arrêté sur un refus\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RZHostOptions options;
  std::vector<std::string> command;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if ((arg == "--db" || arg == "--plugin" || arg == "--refuse") && !hasValue) {
      return Fail("l'option " + arg + " attend une valeur\n" + Usage());
    }
    if (arg == "--db") {
      options.storePath = argv[++i];
    } else if (arg == "--plugin") {
      options.pluginPath = argv[++i];
    } else if (arg == "--refuse") {
      options.refuseRegistration = std::atoi(argv[++i]);
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(Usage().c_str(), stdout);
      return 0;
    } else {
      command.push_back(arg);
    }
  }

  AFXWindowPainter::Install();
  // Drawing opens no store of the person's: what needs documents makes a store of its own.
  if (!command.empty() && command[0] == "render") {
    return RunRenderCommand(std::vector<std::string>(command.begin() + 1, command.end()), options);
  }
  RZMealsHost host;
  const RTCStatus status = host.Start(options);
  if (!status.ok()) {
    return Fail(status.message());
  }
  if (command.empty()) {
    std::printf("Meals est prêt : données dans %s\n", host.GetStore().GetPath().c_str());
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }
  if (command[0] == "registrations") {
    return PrintRegistrations(host);
  }
  if (RZServiceCommands::Handles(command[0])) {
    return RZServiceCommands::Run(command);
  }
  return Fail("commande inconnue : " + command[0] + "\n" + Usage());
}
