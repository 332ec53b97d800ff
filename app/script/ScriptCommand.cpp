#include "app/script/ScriptCommand.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>

#include "app/FileOutput.h"
#include "app/RZMainFrame.h"
#include "app/RZMealsHost.h"
#include "app/script/RZScriptReader.h"
#include "app/script/RZScriptRunner.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"

namespace {

// The main window's size, as the served program opens it.
constexpr int kWidth = 1024;
constexpr int kHeight = 720;

int Failed(const std::string& message) {
  std::fprintf(stderr, "meals script : %s\n", message.c_str());
  return 1;
}

// The file's bytes, at most one more than a scenario may hold; nothing and `why` set when it
// cannot be read.
std::optional<std::string> ReadScenario(const std::string& path, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // The system's word for a missing file speaks of the folder one writes into.
    *why = "impossible de lire " + path + " : " + (errno == ENOENT ? "ce fichier n'existe pas" : DescribeSystemError(errno));
    return std::nullopt;
  }
  std::string bytes(RZScriptReader::kMaxBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) {
    *why = "impossible de lire " + path + " : " + DescribeSystemError(errno);
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

int RunScriptCommand(const std::string& path, const RZHostOptions& options) {
  std::string why;
  const std::optional<std::string> text = ReadScenario(path, &why);
  if (!text) return Failed(why);
  const std::optional<std::vector<RZScriptStep>> steps = RZScriptReader::Read(*text, &why);
  if (!steps) return Failed(path + ", " + why);

  RZMealsHost host;
  std::string menu;
  RTCStatus status = host.Start(options);
  if (status.ok()) status = RZMealsHost::ChooseMenuToOpen(&menu);
  if (!status.ok()) return Failed(status.message());
  RZMainFrame frame;
  if (!frame.Create(CSize(kWidth, kHeight))) return Failed("la fenêtre principale n'a pas pu être créée");
  status = host.OpenViewIn(frame, kMenuTag, menu);
  if (!status.ok()) {
    frame.DestroyWindow();
    return Failed(status.message());
  }
  AFXEventQueue::Instance().RunUntilIdle();
  status = RZScriptRunner(frame).Run(*steps);
  frame.DestroyWindow();
  if (!status.ok()) return Failed(path + ", " + status.message());
  std::printf("%s : %zu étapes, toutes faites\n", path.c_str(), steps->size());
  return 0;
}
