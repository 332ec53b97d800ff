#pragma once
// The file-open (and save) dialog: a title, a filter ("Images (*.png)|*.png|Tous (*.*)|*.*||"),
// flags, and the path the person chose.
#include <string>

class CWnd;

constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog {
 public:
  CFileDialog(bool openFileDialog, std::string defaultExt = std::string(), std::string fileName = std::string(),
              unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, std::string filter = std::string(),
              CWnd* parent = nullptr);

  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& GetTitle() const { return title_; }
  const std::string& GetFilter() const { return filter_; }
  unsigned GetFlags() const { return flags_; }
  bool IsOpenDialog() const { return open_; }
  CWnd* GetParent() const { return parent_; }

  // Runs until the person chose a file (IDOK) or cancelled (IDCANCEL).
  int DoModal();
  // What the person chose; the driver of the modal calls Choose before ending it with IDOK.
  // A path that must exist and does not is refused (false).
  bool Choose(const std::string& path);
  std::string GetPathName() const { return path_; }
  // The last part of the path.
  std::string GetFileName() const;
  // The extension without its dot; empty when there is none.
  std::string GetFileExt() const;

 private:
  bool open_;
  std::string defaultExt_;
  std::string path_;
  unsigned flags_;
  std::string filter_;
  CWnd* parent_;
  std::string title_;
};
