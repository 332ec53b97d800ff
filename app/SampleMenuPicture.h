#pragma once
// The picture of the sample menu that the render command shows: PNG bytes of a dish.
#include "host/rtc/RZBytes.h"

RZBytes SampleMenuPicture();
