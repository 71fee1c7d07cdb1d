#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Holds the career's data while a career scene runs.
class CareerDataManager final : public SingletonComponent<CareerDataManager> {};

}  // namespace Korvex
