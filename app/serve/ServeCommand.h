#pragma once
// `meals serve`: the program a person uses, in a browser (see RZFrontEnd).
#include <string>
#include <vector>

struct RZHostOptions;

int RunServeCommand(const std::vector<std::string>& args, const RZHostOptions& options);
