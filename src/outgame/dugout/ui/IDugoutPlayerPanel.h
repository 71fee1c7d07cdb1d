#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Korvex {

class DugoutCollection;
class DugoutPlayerIconContainer;

/// A dugout screen that shows player tiles: the registry hands it the taps and long presses on its tiles.
class IDugoutPlayerPanel {
public:
    virtual bool IsShow() const = 0;
    /// Every tile slot of the screen; a slot of an empty place may be unset.
    virtual const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const = 0;
    virtual Ref<DugoutCollection> Collection() const = 0;
    /// Makes the slots, on the first draw.
    virtual void BuildList() = 0;
    /// Fills the slots again, after the players or decks changed.
    virtual void RebuildList() = 0;
    virtual void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) = 0;
    /// True when the screen took the long press.
    virtual bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> container) = 0;

protected:
    ~IDugoutPlayerPanel() = default;
};

}  // namespace Korvex
