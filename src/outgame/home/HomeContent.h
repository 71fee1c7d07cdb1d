#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// What a home character, balloon or event area stands for.
NAMED_ENUM(HomeContent, int, None = 0, Training = 1, League = 2, Shop = 3, Friend = 4, Help = 5, User = 6,
           TutorialMgr = 7, Owner = 8)

}  // namespace Korvex
