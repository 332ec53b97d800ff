#include "plugin/RZMenuService.h"

int RZMenuService::Perform(int /*b*/) { return 0; }
