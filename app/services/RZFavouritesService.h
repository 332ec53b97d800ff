#pragma once
// vAddFave: adds what the subject names to the person's favourites and shows them.
#include "host/model/RZService.h"

class CWnd;

class RZFavouritesService : public RZService {
 public:
  explicit RZFavouritesService(CWnd* window) : window_(window) {}
  int Perform(int b) override;

 private:
  CWnd* window_;
};
