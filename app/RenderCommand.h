#pragma once
// `meals render WHAT --out FILE.svg`: draws a window of the framework into an SVG picture,
// with a window frame and caption around it as a desktop shows it. WHAT is "demo" (the
// demonstration dialog), "menu-editor" (the plug-in's menu editor showing a sample menu,
// in the Meals view the program opens on a store of its own, made and removed by the
// command: the person's store is never opened), "plan-editor" (the plug-in's meal-plan
// editor showing a sample plan of three days, in the Meals view on such a store too),
// "month" (the plug-in's month view of a sample calendar with its mini calendar, from such
// a store too) or "meals" (the whole Meals window in the host's main frame, on such a store
// holding a few menus, a plan and a calendar with meals this month; `--mode menu` shows a
// menu, `--mode week` this week's calendar days in the meal-plan editor, `--mode month`
// the month calendar). `args` are the words after "render"; `options` name the plug-in to
// load. Exit status: 0 done, 1 the picture could not be made or written, 2 a wrong command
// line (with a message on stderr).
#include <string>
#include <vector>

#include "app/RZMealsHost.h"

int RunRenderCommand(const std::vector<std::string>& args, const RZHostOptions& options);
