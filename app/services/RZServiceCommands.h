#pragma once
// The commands of the host program that run its services without a window, on the store the
// program opened:
//   meals import FICHIER...
//   meals export ics --from DATE --to DATE --out FICHIER.ics
//   meals print --from DATE --to DATE --out FICHIER.pdf|.html
//   meals shopping-list --from DATE --to DATE --out FICHIER.md|.txt
//   meals price INGRÉDIENT PRIX [QUANTITÉ]
// Dates are written AAAA-MM-JJ. Each returns the program's exit code: 0 done, 1 failed,
// 2 the command was not understood; messages go to the error output, in French.
#include <string>
#include <vector>

class RZServiceCommands {
 public:
  // Whether `name` is one of these commands.
  static bool Handles(const std::string& name);
  // `command` holds the command's name (one it Handles) and its arguments.
  // Refuses arguments the command cannot mean, printing why, without opening anything: 0
  // when they are sound, else the exit code.
  static int Check(const std::vector<std::string>& command);
  // Checks, then runs the command on the store the program opened.
  static int Run(const std::vector<std::string>& command);
  // The lines of the program's usage that describe these commands.
  static const char* Usage();
};
