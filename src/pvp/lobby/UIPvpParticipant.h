#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;
class PlayerInfo;
class UIOPlayerIconBase;
struct RunningRoomInfo;
struct UserModel;

/// The screen of a league match of this user that still runs on the server without him: the match as the server
/// last recorded it, both users and their clubs, the batter and the pitcher of the moment as figures, and the choice
/// to rejoin it, to look again, or to leave. An ended match shows the two leaders and the final score instead.
class UIPvpParticipant final : public Component {
public:
    static constexpr const char* kTemplate = "UIPvpParticipant";
    static constexpr const char* TeamBgSpriteNameFormat = "outgame_matching_BG_team{0:D2}";
    static constexpr float kDisableInterval = 5;
    static constexpr float kBeltHeight = -150;
    /// The object layer of the 2D interface, which the player icons are moved to.
    static constexpr int kUILayer = 9;

    /// One side of the match.
    struct DisplayData {
        Ref<Engine::Label> LabelName;
        Ref<Engine::Label> LabelSoul;
        Ref<Engine::Label> LabelLevel;
        Ref<Engine::Label> LabelTeamName;
        Ref<Engine::Sprite> SpriteTeamBg;
        Ref<SceneObject> IconRoot;
        Ref<UIOPlayerIconBase> PlayerIcon;

        REFLECT_RECORD(DisplayData, void, LabelName, LabelSoul, LabelLevel, LabelTeamName, SpriteTeamBg, IconRoot)
    };

    void Setup();
    void UpdateDisplay(const std::shared_ptr<RunningRoomInfo>& response);

    void OnPushParticipate();
    void OnPushRefresh();
    void OnPushCancel();
    void OnPushRefreshComplete();
    void OnPushRefreshError();

    void SetButtonsActive(bool isActive);
    void SetButtonsEnabled(bool isEnabled);
    void DisableComboButton(bool disable);
    void DisableButtonInterval(float interval);

    void SetTeam(HomeAway side, const UserModel& model);
    void SetSituation(int inning, bool isTop, int awayScore, int homeScore);
    void SetResult(int awayScore, int homeScore);
    static void SetCounts(const std::vector<Ref<SceneObject>>& lamps, int count);
    void SetRunners(const std::vector<uint64_t>& runnerIds);
    void ClearRunners();
    void SetPlayerData(HomeAway side, const std::shared_ptr<PlayerInfo>& info, int lineup);
    Routine SetPlayerModel(std::shared_ptr<PlayerInfo> homeInfo, std::shared_ptr<PlayerInfo> awayInfo);

    bool IsEndingRoom() const { return m_isEndingRoom; }
    bool IsLoadingModel() const { return m_isLoadingModel[0] || m_isLoadingModel[1]; }

    void OnFrame() override;

private:
    Routine WaitForModels();
    static void SetButton(const Ref<Engine::Button>& button, bool shown);
    static void EnableButton(const Ref<Engine::Button>& button, bool enabled);

    std::vector<DisplayData> m_DisplayData;
    Ref<SceneObject> m_RootCount;
    Ref<SceneObject> m_RootSituation;
    Ref<SceneObject> m_RootEnd;
    std::vector<Ref<SceneObject>> m_BallCount;
    std::vector<Ref<SceneObject>> m_StrikeCount;
    std::vector<Ref<SceneObject>> m_OutCount;
    std::vector<Ref<SceneObject>> m_Runners;
    std::vector<Ref<Engine::Label>> m_LabelScore;
    Ref<Engine::Label> m_LabelInning;
    std::vector<Ref<SceneObject>> m_OffenseSign;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    Ref<Engine::Button> m_ButtonParticipate;
    Ref<Engine::Button> m_ButtonParticipateEnd;
    Ref<Engine::Button> m_ButtonRefresh;
    Ref<Engine::Button> m_ButtonCancel;
    std::array<bool, 2> m_isLoadingModel{};
    bool m_isEndingRoom = false;
    float m_disableTimer = 0;
    float m_disableInterval = 0;
    RoutineHandle m_modelRoutine;

    REFLECT(UIPvpParticipant, Component, m_DisplayData, m_RootCount, m_RootSituation, m_RootEnd, m_BallCount,
            m_StrikeCount, m_OutCount, m_Runners, m_LabelScore, m_LabelInning, m_OffenseSign, m_animationPlayer,
            m_beltAnimationHelper, m_ButtonParticipate, m_ButtonParticipateEnd, m_ButtonRefresh, m_ButtonCancel,
            OnPushParticipate, OnPushRefresh, OnPushCancel)
};

}  // namespace Korvex
