#pragma once

namespace Korvex {

/// How the map screens place each region's pictures.
class RegionVisualAdjustData {};

}  // namespace Korvex
