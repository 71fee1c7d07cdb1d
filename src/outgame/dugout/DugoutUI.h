#pragma once

#include <optional>

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/DugoutDirector.h"
#include "src/ui/registry/GameUISingleton.h"

namespace Korvex {

/// The dugout scene's screen registry.
class DugoutUI final : public GameUISingleton<DugoutUI> {
public:
    NESTED_ENUM(OrderMode, int, None, Order, PowerUp, PowerUpSelect, Directory, Sell)
    /// The results with which the dugout's screens finish a state.
    NESTED_ENUM(FinishResult, int, PowerUpSelect = 35, SellCheck = 43)

    OrderMode CurrentOrderMode() const { return m_CurrentOrderMode; }
    void SetCurrentOrderMode(OrderMode mode) { m_CurrentOrderMode = mode; }
    /// Finishes the dugout director's current state with `state` as its result.
    void FinishState(int state);
    std::optional<int> FinishedState() const { return m_FinishedState; }

private:
    OrderMode m_CurrentOrderMode = OrderMode::None;
    std::optional<int> m_FinishedState;

    REFLECT(DugoutUI, SceneUI)
};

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
