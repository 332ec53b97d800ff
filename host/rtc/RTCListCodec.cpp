#include "host/rtc/RTCListCodec.h"
