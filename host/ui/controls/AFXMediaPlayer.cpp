/*
 * Shows either a picture or the file name of a movie: setting one clears the other, and painting
 * tries the picture first. Pasted and dropped pictures reach SetImage only once they prove valid,
 * so a failed paste or drop leaves the shown content as it was. Each change of content invalidates
 * the player.
 */
#include "host/ui/controls/AFXMediaPlayer.h"

#include "host/ui/AFXWindowStyles.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/paint/CDC.h"

void AFXMediaPlayer::SetImage(const AfxCanvas& picture) {
  picture_ = picture;
  movie_.clear();
  Invalidate();
}

void AFXMediaPlayer::SetMovie(const std::string& path) {
  movie_ = path;
  picture_.Clear();
  Invalidate();
}

void AFXMediaPlayer::Clear() {
  picture_.Clear();
  movie_.clear();
  Invalidate();
}

bool AFXMediaPlayer::CopyPictureToClipboard() const {
  if (!picture_.IsValid()) return false;
  AFXClipboardSlot::Current().SetPicture(picture_);
  return true;
}

bool AFXMediaPlayer::PastePictureFromClipboard() {
  const AfxCanvas pasted = AFXClipboardSlot::Current().GetPicture();
  if (!pasted.IsValid()) return false;
  SetImage(pasted);
  return true;
}

int AFXMediaPlayer::OnCreate(const AFXCreateParams& params) {
  if (AFXControl::OnCreate(params) == -1) return -1;
  // Becomes a drop target only after the base has created the control; a failed creation returns
  // before this.
  Register(this);
  return 0;
}

bool AFXMediaPlayer::DragOver(AFXDataObject* data, CPoint /*point*/) { return data->IsDataAvailable(CF_DIB); }

int AFXMediaPlayer::Drop(AFXDataObject* data, DROPEFFECT /*effect*/, CPoint /*point*/) {
  const AFXGlobalBlock block(data->GetGlobalData(CF_DIB));
  const AFXGlobalLock lock(block.Get());
  AfxCanvas picture;
  // The lock is tested first, since without it there are no bytes to decode. Decoding fills a
  // local canvas, not the shown picture.
  const bool decoded = lock && picture.LoadFromBytes(lock.GetBytes(), lock.GetSize()).ok() && picture.IsValid();
  if (decoded) SetImage(picture);
  // Called for a refusal too, and after SetImage, so an override finds the new picture already in
  // place.
  OnPictureDropped(decoded);
  return decoded ? 1 : 0;
}

void AFXMediaPlayer::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  dc.FillSolidRect(client, AFXControlLook::FieldBackground());
  if (GetStyle() & WS_BORDER) AFXControlLook::DrawSunken(dc, client);
  dc.IntersectClipRect(client);
  if (picture_.IsValid()) {
    picture_.DrawFitted(dc, client);
  } else if (HasMovie()) {
    // "clips/intro.mov" shows as "intro.mov"; a path without a slash is shown whole.
    const std::size_t slash = movie_.find_last_of('/');
    const std::string name = slash == std::string::npos ? movie_ : movie_.substr(slash + 1);
    dc.SelectObject(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(AFXControlLook::FieldText());
    CRect text = client;
    text.DeflateRect(4, 2);
    dc.DrawText("Vidéo : " + name, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}
