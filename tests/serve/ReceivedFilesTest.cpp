// The files the pages send: each in a new file of the program's, in a private folder where
// they stay (a menu may link to one).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/serve/RZReceivedFiles.h"

namespace {

// Gives the whole file as bytes. A file that cannot be opened gives an empty vector, which matches
// none of the cases, as each of them has at least three bytes.
std::vector<std::uint8_t> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::string extension;
};

// Only the name is printed, since one case holds 70000 bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class ReceivedFilesTest : public testing::TestWithParam<FileCase> {};

// A folder of the test's own, gone with it.
class ReceivedFolder {
 public:
  ReceivedFolder() {
    // mkdtemp writes the folder's real name over the six X, so it needs a string of its own that
    // it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "received-XXXXXX").string();
    // If the folder cannot be made, top_ stays empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) top_ = pattern;
  }
  ~ReceivedFolder() {
    if (!top_.empty()) std::filesystem::remove_all(top_);
  }
  // Where the files go: not there yet.
  std::string Files() const { return top_ + "/meals.db.fichiers"; }

 private:
  std::string top_;
};

TEST_P(ReceivedFilesTest, KeepsTheBytesInANewPrivateFileThatStays) {
  const FileCase& c = GetParam();
  const ReceivedFolder folder;
  std::vector<std::string> paths;
  {
    // Lives only in this block, so the reads after it see what is left once the object is
    // destroyed.
    RZReceivedFiles files(folder.Files());
    std::string why;
    // The same bytes and extension are kept twice, so the second call cannot pass by giving back
    // the first path.
    for (int i = 0; i < 2; ++i) {
      const std::optional<std::string> path = files.Keep(c.bytes, c.extension, &why);
      ASSERT_TRUE(path) << why;
      paths.push_back(*path);
      EXPECT_EQ(Read(*path), c.bytes);
      // The extension is handed over without its dot: "png" must give ".png", and an empty one
      // must leave no dot behind.
      EXPECT_EQ(std::filesystem::path(*path).extension().string(), c.extension.empty() ? "" : "." + c.extension);
      struct stat file {};
      ASSERT_EQ(::stat(path->c_str(), &file), 0);
      // The mask drops the file type bits of st_mode and leaves the permissions: read and write
      // for the owner, nothing for others.
      EXPECT_EQ(file.st_mode & 0777, 0600u);
    }
    EXPECT_NE(paths[0], paths[1]) << "each file is a new one";
    EXPECT_EQ(std::filesystem::path(paths[0]).parent_path().string(), folder.Files());
    struct stat dir {};
    ASSERT_EQ(::stat(folder.Files().c_str(), &dir), 0);
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
  }
  // A menu links to them: the next run of the program still finds them.
  for (const std::string& path : paths) EXPECT_EQ(Read(path), c.bytes) << path;
  // A second keeper on the same path finds the folder already made, and must use it instead of
  // failing because it exists.
  RZReceivedFiles again(folder.Files());
  std::string why;
  EXPECT_TRUE(again.Keep(c.bytes, c.extension, &why)) << "the folder that is there is taken: " << why;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReceivedFilesTest,
    testing::Values(FileCase{"picture", {0x89, 'P', 'N', 'G', 0, 1}, "png"}, FileCase{"no_extension", {1, 2, 3}, ""},
                    FileCase{"long_extension", std::vector<std::uint8_t>(70000, 7), "mpeg2ts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceivedFilesKeeperTest, MakesNoFolderUntilTheFirstFileAndRefusesAFileInItsPlace) {
  const ReceivedFolder folder;
  {
    RZReceivedFiles files(folder.Files());
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Files()));
  // The temporary stream closes at the end of this statement, so the file is on disk before Keep
  // tries to make a folder of the same name.
  std::ofstream(folder.Files()) << "not a folder";
  RZReceivedFiles files(folder.Files());
  std::string why;
  // The constructor reports nothing about the blocked path; the refusal comes from Keep, with its
  // reason in why.
  EXPECT_FALSE(files.Keep({1, 2, 3}, "png", &why));
  EXPECT_NE(why.find("dossier des fichiers reçus"), std::string::npos) << why;
}

}  // namespace
