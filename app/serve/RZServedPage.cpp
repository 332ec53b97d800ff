/*
 * Destroys the window before freeing its object; a second call does nothing.
 */
#include "app/serve/RZServedPage.h"

void RZServedPage::CloseFrame() {
  if (frame_) {
    frame_->DestroyWindow();
    frame_.reset();
  }
}
