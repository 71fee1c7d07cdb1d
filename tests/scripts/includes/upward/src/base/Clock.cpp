#include "src/base/Clock.h"

#include "src/feature/Match.h"
