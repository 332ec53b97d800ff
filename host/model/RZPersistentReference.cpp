#include "host/model/RZPersistentReference.h"
