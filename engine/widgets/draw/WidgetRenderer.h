#pragma once

namespace Engine {

class DrawList;

/// Turns the panels that a camera shows into draw calls: one for each run of widgets that share a texture and a
/// material, in panel order and then widget order. It gives each batch a render queue from 3000 up, and leaves one
/// free after a widget whose queue was asked for, so that meshes can go between it and the next. The geometry of a
/// panel is built again only when one of its widgets has changed, moved on it, faded or come or gone.
class WidgetRenderer {
public:
    /// Adds the batches of a camera's panels to its list. Called for each camera that draws.
    static void Submit(DrawList& list);
    /// How many times a panel's batches have been built since the engine was reset.
    static int Rebuilds();

private:
    struct Access;
};

}  // namespace Engine
