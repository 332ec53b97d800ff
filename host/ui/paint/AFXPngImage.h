#pragma once
// The record of libpng's simplified interface, freed when it goes out of scope. That interface
// reports errors in the record instead of jumping out of our code, so no C++ frame is skipped
// when libpng's error callback fires on a bad file.
#include <png.h>

#include <cstring>
#include <string>

class AFXPngImage {
 public:
  AFXPngImage() {
    std::memset(&image_, 0, sizeof image_);
    image_.version = PNG_IMAGE_VERSION;
  }
  ~AFXPngImage() { png_image_free(&image_); }
  AFXPngImage(const AFXPngImage&) = delete;
  AFXPngImage& operator=(const AFXPngImage&) = delete;

  png_image* get() { return &image_; }
  std::string Message() const { return image_.message[0] ? image_.message : "unknown error"; }

 private:
  png_image image_;
};
