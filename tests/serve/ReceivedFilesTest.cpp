// The files the pages send: each in a new file of the program's, in a private folder, all
// gone when the keeper goes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/serve/RZReceivedFiles.h"

namespace {

std::vector<std::uint8_t> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::string extension;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class ReceivedFilesTest : public testing::TestWithParam<FileCase> {};

TEST_P(ReceivedFilesTest, KeepsTheBytesInANewPrivateFileUntilItGoes) {
  const FileCase& c = GetParam();
  std::string folder;
  std::vector<std::string> paths;
  {
    RZReceivedFiles files;
    std::string why;
    for (int i = 0; i < 2; ++i) {
      const std::optional<std::string> path = files.Keep(c.bytes, c.extension, &why);
      ASSERT_TRUE(path) << why;
      paths.push_back(*path);
      EXPECT_EQ(Read(*path), c.bytes);
      EXPECT_EQ(std::filesystem::path(*path).extension().string(), c.extension.empty() ? "" : "." + c.extension);
      struct stat file {};
      ASSERT_EQ(::stat(path->c_str(), &file), 0);
      EXPECT_EQ(file.st_mode & 0777, 0600u);
    }
    EXPECT_NE(paths[0], paths[1]) << "each file is a new one";
    folder = files.GetFolder();
    EXPECT_EQ(std::filesystem::path(paths[0]).parent_path().string(), folder);
    struct stat dir {};
    ASSERT_EQ(::stat(folder.c_str(), &dir), 0);
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
  }
  for (const std::string& path : paths) EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReceivedFilesTest,
    testing::Values(FileCase{"picture", {0x89, 'P', 'N', 'G', 0, 1}, "png"}, FileCase{"no_extension", {1, 2, 3}, ""},
                    FileCase{"long_extension", std::vector<std::uint8_t>(70000, 7), "mpeg2ts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceivedFilesKeeperTest, MakesNoFolderUntilTheFirstFile) {
  RZReceivedFiles files;
  EXPECT_TRUE(files.GetFolder().empty());
}

}  // namespace
