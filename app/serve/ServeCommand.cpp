/*
 * Runs the serve command from its arguments to its exit code: 2 for bad usage, 1 for a failure, 0
 * after a normal run. It loads the fonts and web files first, then starts the host on its store,
 * and last joins a front end and a web server that refer to each other. The front end calls back
 * into this code for a main frame, and the chosen menu name is shared between those calls.
 */
#include "app/serve/ServeCommand.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/RZMealsHost.h"
#include "app/serve/RZFreeTypeMetrics.h"
#include "app/serve/RZFrontEnd.h"
#include "app/serve/RZWebServer.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"

extern char** environ;

namespace {

constexpr const char* kUsage =
    "usage : meals serve [--port N] [--bind ADRESSE] [--menu NOM] [--no-browser]\n"
    "  sert Meals à un navigateur, sur 127.0.0.1 (un port libre sans --port) ;\n"
    "  --bind ne sert ailleurs que si on le demande ; --menu ouvre ce menu.\n";
constexpr int kFirstWidth = 1024;
constexpr int kFirstHeight = 720;

int Usage(const std::string& message) {
  std::fprintf(stderr, "meals serve : %s\n%s", message.c_str(), kUsage);
  return 2;
}

int Failed(const std::string& message) {
  std::fprintf(stderr, "meals serve : %s\n", message.c_str());
  return 1;
}

struct ServeOptions {
  std::string bind = "127.0.0.1";
  unsigned short port = 0;
  std::string menu;
  bool openBrowser = true;
};

// Accepts a whole decimal number from 0 to 65535 and leaves `port` alone otherwise. "80x" fails
// because `end` stops at the x, and a number too large for a long comes back as the largest long,
// so the range test refuses it. "0" is valid and means a free port.
bool ParsePort(const std::string& text, unsigned short* port) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
  *port = static_cast<unsigned short>(value);
  return true;
}

// Opens the address in the desktop's browser when there is a desktop; nothing otherwise.
void OpenInBrowser(const std::string& address) {
  // One of these variables is set in an X11 or Wayland session; with neither there is no desktop
  // to open a browser on.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return;
  pid_t child = 0;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
  // posix_spawnp returns an error number instead of setting errno, and `child` has a meaning only
  // when it returns 0.
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return;
  // xdg-open hands the address to the browser and ends at once.
  int status = 0;
  // Waits for the child so that it doesn't stay behind as a zombie; the command is held up until
  // xdg-open ends.
  waitpid(child, &status, 0);
}

bool IsStoredMenu(const std::string& name) {
  const std::vector<std::string> names = RZWorldMap::Instance().GetDocNames(kMenuTag);
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

int RunServeCommand(const std::vector<std::string>& args, const RZHostOptions& options) {
  ServeOptions serve;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    // Checked once here, so that each ++i below can take the next argument without running past
    // the end.
    if ((arg == "--port" || arg == "--bind" || arg == "--menu") && !hasValue) return Usage("l'option " + arg + " attend une valeur");
    if (arg == "--port") {
      // The index has already moved on, so args[i] in the message is the refused value, not the
      // option's name.
      if (!ParsePort(args[++i], &serve.port)) return Usage("port invalide : " + args[i]);
    } else if (arg == "--bind") {
      serve.bind = args[++i];
    } else if (arg == "--menu") {
      serve.menu = args[++i];
    } else if (arg == "--no-browser") {
      serve.openBrowser = false;
    } else {
      return Usage("argument inconnu : " + arg);
    }
  }

  // The page draws with these fonts; text is measured with the same files.
  RZFreeTypeMetrics metrics;
  if (RTCStatus status = metrics.Load(RZWebFiles::kFontFolder); !status.ok()) return Failed(status.message());
  const AFXFontMetrics* previousMetrics = AFXFontMetrics::SetCurrent(&metrics);
  RZWebFiles files;
  if (RTCStatus status = files.Load(RZWebFiles::DefaultFolder()); !status.ok()) return Failed(status.message());

  int result = 0;
  {
    RZMealsHost host;
    RTCStatus status = host.Start(options);
    // Tested after Start, as the names are looked up in the world map. An empty name means no menu
    // was asked for and isn't an error here.
    if (status.ok() && !serve.menu.empty() && !IsStoredMenu(serve.menu)) {
      status = RTCStatus::Error("aucun menu « " + serve.menu + " » dans " + host.GetStore().GetPath());
    }
    if (status.ok()) status = RZMealsHost::ChooseMenuToOpen(&serve.menu);
    if (!status.ok()) {
      AFXFontMetrics::SetCurrent(previousMetrics);
      return Failed(status.message());
    }
    // The files a page sends stay beside the store, whose menus may link to them.
    const std::string receivedFolder = host.GetStore().GetPath() + ".fichiers";
    // Called for a new main frame; null means failure, with the reason in `why`. It holds `host`
    // and `serve` by reference, which works because both are declared before the front end and so
    // outlive it. A change to serve.menu stays for the next call.
    RZFrontEnd frontEnd([&host, &serve](std::string* why) -> std::unique_ptr<RZMainFrame> {
      auto frame = std::make_unique<RZMainFrame>();
      if (!frame->Create(CSize(kFirstWidth, kFirstHeight))) {
        *why = "la fenêtre principale n'a pas pu être créée";
        return nullptr;
      }
      // The menu a page opened on may have been renamed or deleted since: the next page
      // opens on the first one there is then.
      if (!IsStoredMenu(serve.menu)) serve.menu.clear();
      RTCStatus opened = RZMealsHost::ChooseMenuToOpen(&serve.menu);
      if (opened.ok()) opened = host.OpenViewIn(*frame, kMenuTag, serve.menu);
      // The window exists by now, so it is destroyed before the frame that owns it is released.
      if (!opened.ok()) {
        *why = opened.message();
        frame->DestroyWindow();
        return nullptr;
      }
      return frame;
    }, receivedFolder);
    // The server takes the front end as its listener and the front end needs the server, so the
    // second link is set once both exist. Leaving the block destroys the server first, then the
    // front end, then the host. `files` has been moved from and holds nothing to use afterwards.
    RZWebServer server(std::move(files), RZLaunchToken(), frontEnd);
    frontEnd.SetServer(&server);
    // Must come before the addresses are printed: with port 0 the real port is known only once
    // listening.
    status = server.Listen(serve.bind, serve.port);
    if (!status.ok()) {
      result = Failed(status.message());
    } else {
      std::printf("Meals est servi : ouvrez %s\n", server.GetLaunchAddress().c_str());
      std::printf("Calendrier des repas, pour s'y abonner : %s\n", server.GetCalendarAddress().c_str());
      // Output to a pipe or file is buffered in blocks; without the flush the address could stay
      // unseen for as long as the server runs.
      std::fflush(stdout);
      if (serve.openBrowser) OpenInBrowser(server.GetLaunchAddress());
      frontEnd.Run();
      std::printf("Meals s'arrête : données enregistrées dans %s\n", host.GetStore().GetPath().c_str());
    }
  }
  // Done after the block, so that the host and its windows are gone before the metrics they
  // measured with are replaced.
  AFXFontMetrics::SetCurrent(previousMetrics);
  return result;
}
