#pragma once
// The framework's media player: shows a picture (scaled down to fit when it is larger than
// the player), or stands for a movie given by its path.
// Movies are never decoded or run here: the player keeps the path and shows the file's
// name. A host that cannot show movies at all switches movie support off. The picture can
// be copied to and pasted from the clipboard (AFXClipboardSlot), and a picture file (its
// encoded PNG or JPEG bytes under CF_DIB) dropped on the player is shown.
#include <string>

#include "host/ui/clipboard/AFXDropTarget.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/paint/AfxCanvas.h"

class AFXMediaPlayer : public AFXControl, public AFXDropTarget {
 public:
  static bool HasMovieSupport() { return movieSupport_; }
  static void SetMovieSupport(bool on) { movieSupport_ = on; }

  // Shows `picture` (the movie, if any, is forgotten).
  void SetImage(const AfxCanvas& picture);
  const AfxCanvas& GetImage() const { return picture_; }
  bool HasImage() const { return picture_.IsValid(); }
  // Keeps the movie's path (the picture, if any, is forgotten); nothing is opened or run.
  void SetMovie(const std::string& path);
  const std::string& GetMovie() const { return movie_; }
  bool HasMovie() const { return !movie_.empty(); }
  void Clear();

  // False when there is no picture to copy.
  bool CopyPictureToClipboard() const;
  // False (and nothing changes) when the slot holds no picture that decodes.
  bool PastePictureFromClipboard();

 protected:
  int OnCreate(const AFXCreateParams& params) override;
  void OnPaint(CDC& dc) override;
  // After a dropped picture file was shown (`decoded`), or refused because its bytes do not
  // decode (the player unchanged).
  virtual void OnPictureDropped(bool /*decoded*/) {}

 private:
  bool DragOver(AFXDataObject* data, CPoint point) override;
  void DragLeave() override {}
  int Drop(AFXDataObject* data, DROPEFFECT effect, CPoint point) override;

  static inline bool movieSupport_ = true;

  AfxCanvas picture_;
  std::string movie_;
};
