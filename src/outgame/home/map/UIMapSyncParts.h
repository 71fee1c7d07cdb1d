#pragma once

#include "src/data/records/RegionIds.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Korvex {

/// The region name tags over the map. Not built yet.
class UIMapSyncParts : public UIHomePanel {
public:
    /// The region last tapped on the map.
    static inline RegionId selectRegionId{};

    void Close(bool /*immediate*/) { Engine::Unimplemented(); }
};

}  // namespace Korvex
