// Files the program writes: whole or not at all, and a failure that says why in French.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/services/RZFileWriter.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("meals-writer-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
};

TEST_F(FileWriterTest, ReplacesTheOldFileWholeAndLeavesNothingBeside) {
  const fs::path file = folder_ / "liste.md";
  std::ofstream(file) << "ancienne liste, plus longue que la nouvelle";
  ASSERT_TRUE(RZFileWriter::WriteAtomically(file.string(), "nouvelle").ok());
  EXPECT_EQ(Slurp(file), "nouvelle");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileWriterTest, AFailureSaysWhyAndLeavesWhatWasThere) {
  const RTCStatus missing = RZFileWriter::WriteAtomically((folder_ / "absent" / "x.pdf").string(), "x");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("aucun fichier ou dossier de ce nom"), std::string::npos) << missing.message();
  // A folder where the file should go stays a folder, and no temporary file is left.
  fs::create_directories(folder_ / "dossier" / "dedans");
  const RTCStatus folder = RZFileWriter::WriteAtomically((folder_ / "dossier").string(), "x");
  ASSERT_FALSE(folder.ok());
  EXPECT_TRUE(fs::is_directory(folder_ / "dossier" / "dedans"));
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
