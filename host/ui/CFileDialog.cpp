/*
 * Holds the settings and the result of a file choice: DoModal hands the object to an AFXModal, and
 * Choose stores the accepted path, which the getters then take apart.
 */
#include "host/ui/CFileDialog.h"

#include <filesystem>
#include <system_error>

#include "host/ui/AFXModal.h"
#include "host/ui/AFXStandardIds.h"

CFileDialog::CFileDialog(bool openFileDialog, std::string defaultExt, std::string fileName, unsigned flags,
                         std::string filter, CWnd* parent)
    : open_(openFileDialog),
      defaultExt_(std::move(defaultExt)),
      path_(std::move(fileName)),
      flags_(flags),
      filter_(std::move(filter)),
      parent_(parent) {}

int CFileDialog::DoModal() {
  AFXModal modal(AFXModal::Kind::kFileDialog, "file dialog \"" + title_ + "\"");
  modal.SetFileDialog(this);
  return modal.Run(IDCANCEL);
}

bool CFileDialog::Choose(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path chosen(path);
  if ((flags_ & OFN_FILEMUSTEXIST) != 0 && !fs::is_regular_file(chosen, error)) {
    return false;
  }
  // A bare file name has no parent part, so this check does not apply to it.
  if ((flags_ & OFN_PATHMUSTEXIST) != 0 && chosen.has_parent_path() && !fs::is_directory(chosen.parent_path(), error)) {
    return false;
  }
  path_ = path;
  // With the default extension "txt", "report" becomes "report.txt", while "report.v2" already has
  // an extension and stays.
  if (!defaultExt_.empty() && !chosen.has_extension()) {
    path_ += "." + defaultExt_;
  }
  return true;
}

std::string CFileDialog::GetFileName() const { return std::filesystem::path(path_).filename().string(); }

std::string CFileDialog::GetFileExt() const {
  const std::string ext = std::filesystem::path(path_).extension().string();
  // An empty string is returned as it is because substr(1) would throw on it; "a.tar.gz" gives
  // "gz".
  return ext.empty() ? ext : ext.substr(1);
}
