#pragma once
// `meals render WHAT --out FILE.svg`: draws a window of the framework into an SVG picture,
// with a window frame and caption around it as a desktop shows it. WHAT is "demo" (the
// demonstration dialog). `args` are the words after "render". Exit status: 0 done, 1 the
// file could not be written, 2 a wrong command line (with a message on stderr).
#include <string>
#include <vector>

int RunRenderCommand(const std::vector<std::string>& args);
