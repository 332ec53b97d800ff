#include "host/store/RZStore.h"
