// The menu editor's picture area: the menu's picture or video, its placeholders, and the
// picture menu that inserts, cuts, copies, pastes and deletes them. Every change is stored
// in the menu at once and announced with RZMenuMediaChanged; the menu keeps one medium,
// the one the player shows, so that a new video is not hidden behind an older picture.
#include <memory>

#include "clipboard/AFXGlobalClipboard.h"
#include "host/model/RZMenu.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXWaitCursor.h"
#include "host/ui/CFileDialog.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/controls/AFXBitmapButton.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuView.h"
#include "observe/AFXChanged.h"
#include "resources/MenuViewResources.h"

// Builds what the picture menu needs before the base class goes on with the creation. Each failure
// returns -1, which makes the window's creation fail, so later code can count on the button and
// the menu.
int RZMenuView::OnCreate(const AFXCreateParams& params) {
  AfxCanvas arrow;
  if (!arrow.LoadFromNamedResource(kPictureMenuArrow).ok() || !pictureMenu_.LoadMenu(kMenuViewPictureMenu)) {
    return -1;
  }
  auto button = std::make_unique<AFXBitmapButton>();
  button->SetBitmap(AFXBitmapButton::kUp, arrow);
  // The child takes over the button through the unique_ptr, and pictureButton_ is only a plain
  // pointer to it. The rectangle starts at 0,0 and has exactly the arrow's size.
  pictureButton_ = CreateChild(std::move(button), AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE,
                                                                   CRect(CPoint(0, 0), arrow.GetSize()),
                                                                   kMenuViewPictureButton});
  if (pictureButton_ == nullptr) {
    return -1;
  }
  return Base::OnCreate(params);
}

// Null when the control does not exist or is not a media player, so callers check the result
// before using it.
AFXMediaPlayer* RZMenuView::GetPlayer() const { return dynamic_cast<AFXMediaPlayer*>(GetDlgItem(kMenuViewPicture)); }

void RZMenuView::RefreshMedia(int /*flag*/) {
  RZMenu* menu = GetMenu();
  AFXMediaPlayer* player = GetPlayer();
  if (menu == nullptr || player == nullptr) {
    return;
  }
  // Cleared first, so that only the two placeholder branches below can leave it at 1.
  placeholder_ = 0;
  RZBytes bytes;
  std::string link;
  // A stored picture wins over a video link, which is looked at only when there is no picture.
  // This is why the methods that store one medium also remove the other.
  if (menu->GetImage(bytes) != 0) {
    AfxCanvas picture;
    if (!picture.LoadFromBytes(bytes).ok() || !picture.IsValid()) {
      // Only the display falls back to the placeholder; the bytes stored in the menu stay as they
      // are.
      picture.LoadFromResource(kPictureUnreadable);
      placeholder_ = 1;
    }
    player->SetImage(picture);
  } else if (AFXMediaPlayer::HasMovieSupport() && menu->GetVideoLink(link) != 0) {
    if (link.empty()) {
      AfxCanvas picture;
      picture.LoadFromResource(kPictureNoVideo);
      player->SetImage(picture);
      placeholder_ = 1;
    } else {
      player->SetMovie(link);
    }
  } else {
    // Reached without any medium, and also when the menu has a video link but the player has no
    // movie support. The link then stays in the menu.
    player->Clear();
  }
  player->Invalidate();
}

void RZMenuView::TrackPictureMenu() {
  // The loaded resource is a menu bar whose first submenu is the popup to show. The view is passed
  // as owner, so the chosen command comes back to it.
  if (CMenu* popup = pictureMenu_.GetSubMenu(0)) {
    const CPoint at = AFXEventQueue::Instance().GetCursorPos();
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
  }
}

// Handles three messages of the picture control, recognised by its id in wParam; everything else
// goes to the base class.
long RZMenuView::OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (wParam == kMenuViewPicture && message == kMsgPictureMenu) {
    TrackPictureMenu();
    return 0;
  }
  if (wParam == kMenuViewPicture && message == kMsgRefreshMedia) {
    // Reloads only while a placeholder is showing, then reports the state after the attempt. If
    // placeholder_ is 1 and the picture now decodes, RefreshMedia sets it to 0 and the result is
    // 0; if it fails again, the result is 1.
    if (placeholder_ != 0) {
      RefreshMedia(1);
    }
    return placeholder_ != 0 ? 1 : 0;
  }
  if (wParam == kMenuViewPicture && message == kMsgPictureDropped) {
    OnPictureDropped(lParam != 0);
    return 0;
  }
  return Base::OnPrivateMessage(message, wParam, lParam);
}

// The view does not refresh itself from its own notice, so callers bring the player and the menu
// up to date before calling this.
void RZMenuView::AnnounceMedia() {
  RZMenuMediaChanged notice;
  Announce(notice);
}

// --- The picture menu ---

void RZMenuView::OnUpdateInsertMedia(AFXCmdUI* cmdUI) { cmdUI->Enable(true); }

void RZMenuView::OnUpdatePictureCommand(AFXCmdUI* cmdUI) {
  const AFXMediaPlayer* player = GetPlayer();
  cmdUI->Enable(player != nullptr && player->HasImage());
}

void RZMenuView::OnUpdatePastePicture(AFXCmdUI* cmdUI) {
  AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
  // Either format is enough. This tests only what the clipboard offers, so the paste itself can
  // still fail and OnPastePicture reports that.
  cmdUI->Enable(clipboard.IsFormatAvailable(CF_BITMAP) != 0 || clipboard.IsFormatAvailable(CF_DIB) != 0);
}

void RZMenuView::OnUpdateDeleteMedia(AFXCmdUI* cmdUI) {
  const AFXMediaPlayer* player = GetPlayer();
  const bool video = player != nullptr && player->HasMovie();
  // The label follows what the player shows. With nothing to delete, or no player, it reads as the
  // picture text and the command is disabled.
  cmdUI->SetText(video ? kTextDeleteVideo : kTextDeletePicture);
  cmdUI->Enable(video || (player != nullptr && player->HasImage()));
}

void RZMenuView::OnInsertMedia() {
  RZMenu* menu = GetMenu();
  AFXMediaPlayer* player = GetPlayer();
  if (menu == nullptr || player == nullptr) {
    return;
  }
  RZResources& resources = RZResources::Instance();
  CFileDialog dialog(true, std::string(), std::string(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     resources.LoadString(kStrMediaFilter), this);
  dialog.SetTitle(resources.LoadString(kStrMediaTitle));
  if (dialog.DoModal() != IDOK) {
    return;
  }
  // The path is only kept: a file that is not a picture stands for a movie, never opened here.
  const std::string path = dialog.GetPathName();
  AfxCanvas picture;
  // Decoding decides the kind of medium, not the file's extension: whatever does not load as a
  // valid picture is taken as a video.
  if (picture.LoadFromFile(path).ok() && picture.IsValid()) {
    player->SetImage(picture);
    AFXWaitCursor wait;
    // The picture's encoded data goes into the menu, so the menu no longer depends on the file. A
    // video, in the other branch, is stored only as its path.
    menu->SetImage(picture.GetImage()->encoded);
    menu->RemoveVideoLink();
  } else {
    player->SetMovie(path);
    AFXWaitCursor wait;
    menu->SetVideoLink(path);
    // Without this, the next RefreshMedia would find the old picture first and show it instead of
    // the new video.
    menu->RemoveImage();
  }
  // The player now shows real media; a leftover 1 would make the next kMsgRefreshMedia load it
  // again.
  placeholder_ = 0;
  AnnounceMedia();
  player->Invalidate();
}

void RZMenuView::OnCutPicture() {
  // The copy has to come first, because it takes the picture from the player and the deletion
  // clears the player.
  OnCopyPicture();
  OnDeleteMedia();
}

void RZMenuView::OnCopyPicture() {
  if (const AFXMediaPlayer* player = GetPlayer()) {
    player->CopyPictureToClipboard();
  }
}

void RZMenuView::OnPastePicture() {
  RZMenu* menu = GetMenu();
  AFXMediaPlayer* player = GetPlayer();
  if (menu == nullptr || player == nullptr) {
    return;
  }
  // The player takes the picture from the clipboard first and the menu is changed only if that
  // worked, so a failed paste leaves the stored medium alone.
  if (!player->PastePictureFromClipboard()) {
    AfxMessageBox(kStrNoPictureToPaste, MB_OK | MB_ICONWARNING);
    return;
  }
  TakePlayerPicture(*menu, *player);
}

// Requires that the player already holds a picture, since its image is dereferenced without a
// check; both callers get here only after a successful paste or drop. The menu is changed before
// the notice goes out, so that observers reading it find the new picture.
void RZMenuView::TakePlayerPicture(RZMenu& menu, const AFXMediaPlayer& player) {
  menu.SetImage(player.GetImage().GetImage()->encoded);
  menu.RemoveVideoLink();
  placeholder_ = 0;
  AnnounceMedia();
}

void RZMenuView::OnPictureDropped(bool decoded) {
  RZMenu* menu = GetMenu();
  AFXMediaPlayer* player = GetPlayer();
  if (menu == nullptr || player == nullptr) {
    return;
  }
  // A refused drop ends with the message, leaving the menu and placeholder_ unchanged.
  if (!decoded) {
    AfxMessageBox(kStrDroppedNoPicture, MB_OK | MB_ICONWARNING);
    return;
  }
  TakePlayerPicture(*menu, *player);
}

void RZMenuView::OnDeleteMedia() {
  RZMenu* menu = GetMenu();
  AFXMediaPlayer* player = GetPlayer();
  if (menu == nullptr || player == nullptr) {
    return;
  }
  player->Clear();
  player->Invalidate();
  // Both media are removed whichever one was showing; if only the picture went, a remaining video
  // link would appear at the next RefreshMedia.
  menu->RemoveImage();
  menu->RemoveVideoLink();
  placeholder_ = 0;
  AnnounceMedia();
}
