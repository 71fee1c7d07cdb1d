#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace Engine {

class Panel;
class Widget;

/// A panel that shows, with its widgets, as drawing and hit testing both see it. Good until the scene next changes.
struct PanelContent {
    struct Entry {
        Widget* widget;
        float alpha;  ///< Inherited.
    };

    /// The enabled panels on the layers of a mask that are not transparent, back to front.
    static std::vector<PanelContent> Collect(int layerMask);

    Panel* panel = nullptr;
    /// In the panel's space; narrowed by the clipping panels above.
    std::optional<Rect> clip;
    /// The enabled widgets that are not transparent, back to front.
    std::vector<Entry> widgets;
};

}  // namespace Engine
