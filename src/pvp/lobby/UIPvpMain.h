#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class ClipPlayer;
class Button;
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class PlayerInfo;
class PsdLayerSpriteFont;
class TeamInfo;
class UILineDialog;
struct UserAbstract;

/// The opponent as the lobby shows him once the decks are known.
struct UIPvpMainOpponentInfo {
    std::shared_ptr<UserAbstract> user;
    std::shared_ptr<TeamInfo> teamInfo;
    std::shared_ptr<PlayerInfo> pi;
    uint32_t rating = 0;
    bool isManager = false;
};

/// The backdrop behind the versus board: the match's stadium picture and the lobby background.
class UIPvpMain3D final : public Component {
public:
    void Initialize(int stadiumId);
    void PlayAnimationMy();
    void PlayAnimationOpponent();

private:
    Ref<SceneObject> m_root;
    Ref<AppUITexture> m_stadiumTexture;
    Ref<AppUITexture> m_backTexture;
    std::vector<Ref<SceneObject>> m_charaRoot;
    Ref<Engine::ClipPlayer> m_animation;
    int m_stadiumId = 0;

    REFLECT(UIPvpMain3D, Component, m_root, m_stadiumTexture, m_backTexture, m_charaRoot, m_animation)
};

/// One side of the versus board.
struct PvpTeamData {
    Ref<Engine::Widget> m_playerModeWidget;
    Ref<Engine::Sprite> m_playerModeSprite;
    Ref<SceneObject> m_userNameRoot;
    Ref<Engine::Label> m_userNameLabel;
    Ref<SceneObject> m_parameterRoot;
    Ref<SceneObject> m_playerRoot;
    Ref<Engine::Label> m_playerNameLabel;
    Ref<SceneObject> m_playerIconRoot;
    Ref<SceneObject> m_ratingRoot;
    Ref<PsdLayerSpriteFont> m_ratingFont;
    Ref<SceneObject> m_recordRoot;
    Ref<Engine::Label> m_battingLabel;
    Ref<Engine::Label> m_pitchingLabel;

    REFLECT_RECORD(PvpTeamData, void, m_playerModeWidget, m_playerModeSprite, m_userNameRoot, m_userNameLabel,
                   m_parameterRoot, m_playerRoot, m_playerNameLabel, m_playerIconRoot, m_ratingRoot, m_ratingFont,
                   m_recordRoot, m_battingLabel, m_pitchingLabel)
};

/// The lobby's main screen: the versus board on which the player's side slides in while the opponent is searched
/// for, and the opponent's side with the versus effect once he is known; the count-down before the match; the back
/// button, the searching sign or the friend room's number, the league header and the change-stadium notice.
class UIPvpMain final : public Component {
public:
    using OpponentInfo = UIPvpMainOpponentInfo;
    NESTED_ENUM(State, int, Idle, MyAnimation, OpponentWait, OpponentAnimation, Finish)

    static constexpr const char* TutorialPracticePath = "Prefabs/UI/UIHomeLeagueSpriteLabelTutorial";

    void Initialize(int stadiumId);
    void SetupMy(std::shared_ptr<PlayerInfo> myInfo);
    void SetupOpponent(const OpponentInfo& opponentInfo);
    void SetRoomId(uint32_t roomId);
    void ShowBackButton();
    void HideBackButton();
    void OnPushBack();
    void SetOnCancel(Action onCancel) { m_onCancel = std::move(onCancel); }
    void StartCountDown();
    void SetCount(int sec);
    void ShowChangeStadiumDialog();
    void HideChangeStadiumDialog();
    void ShowVsEffect();
    void HideVsEffect();
    void ShowWaitingParts();
    void HideWaitingParts();
    bool IsPlaying() const { return m_state != State::Finish; }
    State CurrentState() const { return m_state; }

    void OnFrame() override;

private:
    void SetupTitle(bool isTutorial, bool isTrialLeague, bool isFriendRoom);
    void SetupUser(int side, const std::shared_ptr<UserAbstract>& user, uint32_t rating);
    void SetupPlayer(int side, const std::shared_ptr<PlayerInfo>& player);
    Routine PlayAnimationMy();
    Routine PlayAnimationOpponent();
    PvpTeamData& Side(int side) { return m_teamData[static_cast<size_t>(side)]; }

    std::vector<PvpTeamData> m_teamData;
    Ref<SceneObject> m_header;
    Ref<SceneObject> m_headerPivot;
    Ref<SceneObject> m_countDown;
    Ref<SceneObject> m_searching;
    Ref<SceneObject> m_roomNumber;
    Ref<Engine::Widget> m_vsWidget;
    Ref<Engine::Sprite> m_titleSprite;
    Ref<Engine::TextureWidget> m_headerTexture;
    Ref<Engine::TextureWidget> m_headerLeagueTexture;
    Ref<Engine::Button> m_backButton;
    Ref<PsdLayerSpriteFont> m_countDownFont;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    Ref<UILineDialog> m_lineDialog;
    Ref<SceneObject> m_vsEffectRoot;
    Vector3 m_playerOffset;
    Vector3 m_recordOffset;
    std::vector<Ref<Engine::Sprite>> m_roomIdSprite;
    Ref<UIPvpMain3D> m_uiPvpMain3D;
    Ref<SceneObject> m_vsEffect;
    State m_state = State::Idle;
    bool m_isOpponentSetup = false;
    Action m_onCancel;

    REFLECT(UIPvpMain, Component, m_teamData, m_header, m_headerPivot, m_countDown, m_searching, m_roomNumber,
            m_vsWidget, m_titleSprite, m_headerTexture, m_headerLeagueTexture, m_backButton, m_countDownFont,
            m_beltAnimationHelper, m_lineDialog, m_vsEffectRoot, m_playerOffset, m_recordOffset, m_roomIdSprite,
            OnPushBack)
};

}  // namespace Korvex
