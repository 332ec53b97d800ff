#include "host/rtc/RTCPropertyList.h"
