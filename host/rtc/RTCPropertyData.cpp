#include "host/rtc/RTCPropertyData.h"
