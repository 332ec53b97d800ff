#pragma once
// `meals script FILE`: runs a scenario (see RZScriptReader for its language) in the Meals
// window, opened on the store as `meals serve` opens it, and says which line failed. The
// scenario is read whole before the store is opened: a bad line opens nothing. `path` is
// the file's path. Exit status: 0 every step held, 1 the scenario could not be read or a
// step failed (the line named on stderr).
#include <string>

struct RZHostOptions;

int RunScriptCommand(const std::string& path, const RZHostOptions& options);
