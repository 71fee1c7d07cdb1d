#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Korvex {

class UICardPackGet;
class UICardPackSpGet;

/// The base of the result screens that hand out several won packs at once. The subclass fills the end action, the
/// scene root and the two arrays of won packs, queues them with `InitCardPackGetAnim`, and calls `CardPackGet`: the
/// packs are shown one at a time, in the order won, each stored pack put into its slot on the scout-point board when
/// one is shown; then the board's scout men are refreshed and the end action runs.
class UICardPackGetBase : public Component {
public:
    /// One won pack to show: its kind, and the user's new pack record, none for a pack that found no free slot.
    struct CardPackGetAnimRequest {
        CardPackModel cardPackModel;
        std::optional<UserCardPackModel> userCardPackModel;
    };

    /// Queues one request per won pack; mismatched or missing arrays are an error and queue nothing.
    void InitCardPackGetAnim();
    /// Shows the next request, or ends the queue.
    void CardPackGet();
    bool ShouldGoRefreshCardPackScout() const;
    void GoSetNewCardToFreeSlot(CardPackGetAnimRequest request);
    void GoRefreshCardPackScout();

    const std::deque<CardPackGetAnimRequest>& Queue() const { return m_cardPackGetAnimReqQueue; }
    Ref<UICardPackGet> CurrentPackGet() const { return m_current; }

protected:
    Action m_OnEndAction;
    Ref<UICardPackSpGet> m_uiSpGet;
    std::optional<std::vector<CardPackModel>> m_CardPackModels;
    std::optional<std::vector<std::optional<UserCardPackModel>>> m_UserCardPackModels;
    Ref<SceneObject> m_SceneRootTransform;
    std::deque<CardPackGetAnimRequest> m_cardPackGetAnimReqQueue;

private:
    void EndBoard();
    Routine SlotRoutine(CardPackGetAnimRequest request);
    Routine RefreshRoutine();

    Ref<UICardPackGet> m_current;

    REFLECT(UICardPackGetBase, Component)
};

}  // namespace Korvex
