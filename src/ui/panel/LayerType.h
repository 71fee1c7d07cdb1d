#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex::UI {

/// Where a panel stands in the drawing order. All but `Game`, `Dialog` and `SystemTop` keep the authored depth.
NAMED_ENUM(LayerType, int, Custom, SystemBack, Game, Dialog, SystemTop)

/// The depth bands of the screen stack.
NAMED_ENUM(LayerDepth, int, SystemBack = 0, Scene = 100, Menu = 200, Overlay = 1000, SystemTop = 2000,
           ErrorDialog = 10015)

/// What a layer type adds to a panel's authored depth.
constexpr int DepthOffset(LayerType layer) {
    switch (layer) {
        case LayerType::Game: return static_cast<int>(LayerDepth::Scene);
        case LayerType::Dialog: return static_cast<int>(LayerDepth::Overlay);
        case LayerType::SystemTop: return static_cast<int>(LayerDepth::SystemTop);
        default: return 0;
    }
}

/// The object layers of screens.
inline constexpr int kLayer3D = 8;
inline constexpr int kLayer2D = 9;
inline constexpr int kLayerBackground = 24;
inline constexpr int kLayerSystem = 29;

}  // namespace Korvex::UI
