#include "src/feature/Match.h"

#include "src/base/Clock.h"
