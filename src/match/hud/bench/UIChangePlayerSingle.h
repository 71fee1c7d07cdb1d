/*
 * Holds the state of one substitution: the team, the candidates, the player picked and the
 * callback waiting for the answer. PlayBatterSelect or PlayPicherSelect starts a choice, after
 * which CurrentSelection follows the presses until the callback is given true for decide or false
 * for cancel.
 */
#pragma once

#include <memory>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class PlayerInfo;
class TeamInfo;
class UIOOrderFullItem;

/// Chooses one substitute: the player being replaced on top, then up to five candidates (the bench batters, or the
/// relievers and the closer). Candidates beyond the fifth row are listed but not shown.
class UIChangePlayerSingle final : public KuiPanel {
public:
    NESTED_ENUM(PlayMode, int, Batter, Pitcher)

    static constexpr int ITEM_NUM = 5;
    static constexpr float ITEM_HEIGHT = 107.0F;
    static constexpr float ITEM_HEIGHT_HALF = ITEM_HEIGHT * 0.5F;

    using CompleteCallback = Engine::Callback<void(bool)>;
    using PlayerPtr = std::shared_ptr<PlayerInfo>;

    void Hide() override;
    void PlayBatterSelect(std::shared_ptr<TeamInfo> team, CompleteCallback onComplete);
    void PlayPicherSelect(std::shared_ptr<TeamInfo> team, CompleteCallback onComplete);
    // The reset that both play calls share. It leaves the candidate list alone, so each of them
    // empties the list itself before adding to it.
    void PlayInitializeCommon(std::shared_ptr<TeamInfo> team, CompleteCallback onComplete);
    void OnSelectItem(int index);
    void OnPushDecide();
    void OnPushCancel();

    // Null until a candidate is pressed, and null again after a cancel.
    const PlayerPtr& CurrentSelection() const { return m_CurrentSelectPlayer; }
    const std::vector<PlayerPtr>& Candidates() const { return m_ListItems; }

protected:
    void Initialize() override;

private:
    void HideAllItem();
    void UpdateHeader(const PlayerPtr& player);
    void UpdateItem(int index, const PlayerPtr& player);
    void AddCandidate(const PlayerPtr& player);

    Ref<SceneObject> m_CurrentPlayerRoot;
    Ref<SceneObject> m_ItemRoot;

    std::shared_ptr<TeamInfo> m_CurrentTeam;
    Ref<UIOOrderFullItem> m_Current;
    // Filled once by Initialize and then reused; an entry is null where its row could not be made.
    std::vector<Ref<UIOOrderFullItem>> m_Items;
    CompleteCallback m_CallbackOnComplete;
    PlayerPtr m_CurrentSelectPlayer;
    PlayMode m_PlayMode = PlayMode::Batter;
    std::vector<PlayerPtr> m_ListItems;

    REFLECT(UIChangePlayerSingle, KuiPanel, m_CurrentPlayerRoot, m_ItemRoot, OnPushDecide, OnPushCancel)
};

}  // namespace Korvex
