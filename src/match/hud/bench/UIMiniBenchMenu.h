#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/text/MessageIdFwd.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/hud/InGameUI.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class InGameScoreManager;
class PlayerInfo;
class TeamInfo;
class UIMiniBenchChangeDefenseDialog;
class UIMiniBenchChangeDialog;
class UIOPlayerBenchDefenseIcon;
class UIOPlayerBenchIcon;
class UIPlayerBenchConfirmDefenseIcon;

/// The bench menu of a match. During a time-out the local player puts a bench player in through it: a pinch hitter
/// or runner while his team bats, a relief pitcher or a defensive substitute while it fields. In real-time matches it
/// also sends one of a fixed set of phrases to the opponent, and shows a waiting view while the other side decides.
///
/// The menu changes nobody itself: the order manager opens it with a completion callback and carries the change out,
/// or calls the time-out off, when the callback fires, once per opening. A player who has left the game, or who came
/// in earlier, is never offered.
class UIMiniBenchMenu final : public KuiPanel {
public:
    NESTED_ENUM(State, int32_t, Button, Menu, Dialog, WaitSide, Chat, Close)

    /// success, in-player id, out-player id, position index.
    using CompleteCallback = Engine::Callback<void(bool, uint64_t, uint64_t, int)>;
    using PlayerPtr = std::shared_ptr<PlayerInfo>;
    static constexpr int kSlotCount = 6;
    using Candidates = std::array<PlayerPtr, kSlotCount>;

    static constexpr std::array<const char*, 10> ChatTypeString{
        "BATTER",      "PITCHER",     "DEF_OFF",     "DEF_DEF",      "CHANGE_WIN",
        "CHANGE_LOSE", "CHANGE_DRAW", "GAMESET_WIN", "GAMESET_LOSE", "GAMESET_DRAW"};
    static constexpr Color SELECT_COLOR{0.04F, 0.32F, 0.54F, 1.0F};

    /// Who may come in, in list order: the team's bench fielders, or for a pitcher change its relievers followed by
    /// its closers; nobody who has played in this match or appears in a substitution of `side` in `book`. Sorted by
    /// the rest still to go, then by deck position; empty slots last.
    static Candidates CollectCandidates(const TeamInfo& team, bool pitcherChange, const InGameScoreManager* book,
                                        HomeAway side);
    /// The chat phrase group for a director state, whether the local team fields, and the score lead (1 ahead,
    /// -1 behind, 0 level).
    static int ChatTypeFor(const std::string& directorState, bool isFielding, int lead);
    /// The balloon type named after the first comma of a phrase text, else `Normal`.
    static BalloonType BalloonTypeOfText(const std::string& text);
    /// The part of a phrase text before its first comma.
    static std::string PhraseOfText(const std::string& text);

    void Setup() override;
    void Show() override;
    void Hide() override;

    void SetupIdleMode();
    void SetupPlayerIconMode(CompleteCallback onComplete, bool isUseableAll);
    void SetupWaitSideMode(CompleteCallback onComplete);
    void SetupChatIconMode();
    /// Requests the closing unless it is under way.
    void Close(bool bForce, const std::string& message);
    void UpdateTimerLabel();
    void ShowTimer();
    void HideTimer();
    BalloonType GetBalloonType(const std::string& messageId) const;
    BalloonType GetBalloonType(int id) const;

    const PlayerPtr& CurrentSelection() const { return m_CurrentSelection; }
    State CurrentState() const { return m_State; }
    OrderChangeType CurrentMode() const { return m_Mode; }
    bool IsChatMode() const { return m_State == State::Chat; }
    bool IsBenchMode() const { return m_State != State::Chat; }
    const PlayerPtr& SelectOldPlayerInfo() const { return m_selectOldPlayerInfo; }
    bool IsTimerUpdating() const { return m_State == State::Menu || m_State == State::Dialog; }
    bool IsChatOpen() const { return !m_OnComplete; }
    const std::array<PlayerPtr, kSlotCount>& Players() const { return m_Players; }
    Engine::Callback<void(int)> OnChat;
    Action OnClose;

    // Button handlers
    void OnPushClose();
    void OnPushChat();
    /// The pressed object's name carries the index or the fielding role.
    void OnPushPosition(Ref<Engine::Button> button);
    void OnPushIcon();
    void OnPushPlayerIcon(Ref<Engine::Button> obj);

    // Selection
    bool IsChangeEnableBatting() const;
    bool IsChangeEnablePitching() const;
    PlayerPtr GetAttackPlayerInfo() const;
    void CompleteDialogYes(int index);

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;
    void OnDestroyed() override;

private:
    void LoadIcons();
    void LoadDialogs();
    void LoadChat();
    void SetupClose(bool bForce, const std::string& message);
    void OnComplete(bool success, uint64_t inId);
    void ChangeTimerState(State state);
    void SlideFrame(const Vector3& from, const Vector3& to);
    std::string ChatKey(int index) const;

    void SetupIconList(bool isUseableAll);
    void SetupButtons();
    void SetupSelectButton();
    void SetupDefenseChangeButton();
    void ShowEmpty(MessageId message);
    void OnChangeDialogResult(UIDialog::Result result, int slot);
    void OpenDefenseConfirmDialog();
    void OnDefenseDialogResult(UIDialog::Result result);
    void ClearFieldPick();
    void SetSelectSprites(Ref<SceneObject> selected);
    bool IsFielderChange() const { return m_isPitcher && m_positionIdx == 1; }
    Routine CompleteAfter(float seconds);

    Ref<SceneObject> m_RootMenu;
    Ref<SceneObject> m_RootIcons;
    Ref<SceneObject> m_RootWait;
    Ref<SceneObject> m_RootTimer;
    Ref<SceneObject> m_RootChat;
    Ref<SceneObject> m_RootCloseMessage;
    std::vector<Ref<SceneObject>> m_IconParents;
    std::vector<Ref<SceneObject>> m_DefenseIconParents;
    Ref<Engine::Panel> m_MaskPanel;
    Ref<Engine::Label> m_LbTimerCurrent;
    Ref<Engine::Sprite> m_SpriteFrame;
    Ref<SceneObject> m_IconListGrid;
    std::vector<Ref<Engine::Label>> m_ChatText;
    Ref<Engine::Label> m_EmptyLabel;
    Ref<SceneObject> m_effectRoot;
    Ref<SceneObject> m_attackRoot;
    std::vector<Ref<Engine::Sprite>> m_attackPositionButtons;
    Ref<SceneObject> m_defenseRoot;
    std::vector<Ref<Engine::Sprite>> m_defensePositionButtons;
    Ref<SceneObject> m_defenseGridRoot;
    Ref<SceneObject> m_oldDefenseIconRoot;
    Ref<SceneObject> m_newDefenseIconRoot;
    std::vector<Ref<Engine::Button>> m_defenseChangeButton;
    Ref<Engine::Label> m_defenseInfoLabel;
    Ref<Engine::Button> m_buttonDefence;

    std::array<Ref<UIOPlayerBenchIcon>, kSlotCount> m_Icons;
    std::array<Ref<UIOPlayerBenchDefenseIcon>, kSlotCount> m_DefenseIcons;
    std::array<PlayerPtr, kSlotCount> m_Players;
    Ref<UIMiniBenchChangeDialog> m_ChangeDialog;
    Ref<UIMiniBenchChangeDefenseDialog> m_ChangeDefenseDialog;
    Ref<UIPlayerBenchConfirmDefenseIcon> m_oldDefenseIcon;
    Ref<UIPlayerBenchConfirmDefenseIcon> m_newDefenseIcon;
    Ref<UIPlayerBenchConfirmDefenseIcon> m_oldDefenseIconForDialog;
    Ref<UIPlayerBenchConfirmDefenseIcon> m_newDefenseIconForDialog;
    std::vector<Ref<Engine::Sprite>> m_defenseChangeSelectSprite;
    Ref<SceneObject> m_effect;
    PlayerPtr m_CurrentSelection;
    State m_State = State::Button;
    OrderChangeType m_Mode = OrderChangeType::PinchHitter;
    bool m_isPitcher = false;
    int32_t m_currentChatType = -1;
    CompleteCallback m_OnComplete;
    Engine::TweenHandle m_tweener;
    bool m_isDialogClosing = false;
    int32_t m_positionIdx = 0;
    PlayerPtr m_selectOldPlayerInfo;
    int32_t m_selectNewPlayerIndex = -1;
    bool m_isFirstSelectOld = false;

    REFLECT(UIMiniBenchMenu, KuiPanel, m_RootMenu, m_RootIcons, m_RootWait, m_RootTimer, m_RootChat, m_RootCloseMessage,
            m_IconParents, m_DefenseIconParents, m_MaskPanel, m_LbTimerCurrent, m_SpriteFrame, m_IconListGrid,
            m_ChatText, m_EmptyLabel, m_effectRoot, m_attackRoot, m_attackPositionButtons, m_defenseRoot,
            m_defensePositionButtons, m_defenseGridRoot, m_oldDefenseIconRoot, m_newDefenseIconRoot,
            m_defenseChangeButton, m_defenseInfoLabel, m_buttonDefence, OnPushClose, OnPushChat, OnPushPosition,
            OnPushIcon, OnPushPlayerIcon)
};

}  // namespace Korvex
