#pragma once

#include <vector>

#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

/// Base of the match scenes, which hold one mode root for each mode that they can play, indexed by the mode.
class InGameScene : public GameScene {
public:
    static constexpr float REQUEST_FRIEND_ALIVE_INTERVAL = 270.0F;

    /// The root in use, else the first.
    Ref<RootBase> CurrentMode() const {
        return m_CurrentModeRoot || m_RootList.empty() ? m_CurrentModeRoot : m_RootList.front();
    }
    void SetCurrentMode(Ref<RootBase> mode) { m_CurrentModeRoot = mode; }
    const std::vector<Ref<RootBase>>& RootList() const { return m_RootList; }

    /// Shuts the current root down and runs the one at `index`; an index past the list changes nothing.
    void ChangeRoot(int index);

    /// Keeps a friend match alive on the server until stopped; does nothing for another match.
    void StartRequestFriendMatchAlive(bool isFriendMatch);
    void StopRequestFriendMatchAlive() { m_FriendMatchAlive.Stop(); }

    virtual FieldType GetLoadStageFieldType() const { return FieldType::TokyoDoom; }
    virtual SkyType GetLoadStageSkyType() const { return SkyType::Day_Sunny; }
    virtual InGamePlayMode GetInGamePlayMode() const { return InGamePlayMode::Player; }

protected:
    void Initialize() override;
    void OnAfterEnterGame() override;
    void OnDownload() override;
    bool IsRequestFooterAssetBundle() const override { return false; }
    /// Adds the stage, the logos and the audiences of both teams and the match effects.
    void OnAssetBundleLoad() override;
    void OnStageLoad() override;
    void OnSetup() override;
    void OnExitGame() override;

    std::vector<Ref<RootBase>> m_RootList;
    Ref<RootBase> m_CurrentModeRoot;

private:
    Routine RequestFriendMatchAlive();

    RoutineHandle m_FriendMatchAlive;

    REFLECT(InGameScene, GameScene, m_RootList)
};

}  // namespace Korvex
