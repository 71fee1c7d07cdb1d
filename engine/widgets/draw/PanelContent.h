#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace Engine {

class Panel;
class UIRoot;
class Widget;

/// A panel that shows, with its widgets, as drawing and hit testing both see it.
struct PanelContent {
    struct Entry {
        Widget* widget;
        float alpha;  ///< Inherited.
    };

    /// The enabled panels that are not transparent, back to front, whatever their layers. The list is kept, and worked
    /// out again only once the trees or the alphas, depths or clip regions of widgets and panels have changed; it and
    /// its pointers are good until the next call after such a change. A clip offset that moves (a list that scrolls)
    /// only has the clips worked out again.
    static const std::vector<PanelContent>& Collect();
    /// The layers of the panels of the last `Collect`, as a mask.
    static int Layers();
    /// How many times the list has been worked out since the engine was reset.
    static uint64_t Collections();

    bool IsOn(int layerMask) const { return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0; }

    Panel* panel = nullptr;
    /// The nearest UI root at or above the panel; none outside any.
    UIRoot* root = nullptr;
    int layer = 0;
    /// In the panel's space; narrowed by the clipping panels above.
    std::optional<Rect> clip;
    /// The enabled widgets that are not transparent, back to front.
    std::vector<Entry> widgets;
};

}  // namespace Engine
