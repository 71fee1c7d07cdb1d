#pragma once

namespace Korvex {

/// A list of the dugout's cards; each redraws when marked dirty.
class DugoutPlayerList {
public:
    /// Marks every registered list for redraw, but those that ignore it.
    static void SetDirtyAll();
    static void Register(DugoutPlayerList* list);
    static void Unregister(DugoutPlayerList* list);
    /// How many times the lists have been marked, for the screens that poll it.
    static int DirtyGeneration();

    bool ignoreSetDirtyAll = false;
    bool isDirty = false;
};

}  // namespace Korvex
