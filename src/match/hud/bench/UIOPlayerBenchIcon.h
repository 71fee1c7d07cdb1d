#pragma once

#include <memory>

#include "src/data/baseball/BaseballEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;
class UIOPlayerIconBase;

/// The eight fielding aptitude sprites of a bench icon, catcher to right field, and how they are filled.
struct BenchAptitudeSprites {
    Ref<Engine::Sprite> catcher, first, second, third, shortstop, left, center, right;

    /// Each position's rank of the player; a rank below F hides its sprite.
    void Fill(const PlayerInfo& info) const;
};

/// A rank sprite, hidden for no rank when `hideDisabled`.
void SetBenchRankSprite(Ref<Engine::Sprite> sprite, Baseball::Rank rank, bool hideDisabled);
/// "right-handed thrower, left-handed batter" and the like, from the two hands.
std::string BenchHandText(const PlayerInfo& info);

/// A candidate slot of the bench list: portrait, ratings as rank sprites, hands, soul and, while the player still
/// rests from his last game, a rest indicator with the time left.
class UIOPlayerBenchIcon : public KuiObject {
public:
    /// Fielder ratings, or pitcher ratings when `isPitcher`; with `isUseableAll` the rest indicator never shows.
    void UpdateIcon(const std::shared_ptr<PlayerInfo>& pi, bool isPitcher, bool isUseableAll);
    const std::shared_ptr<PlayerInfo>& Player() const { return m_player; }

protected:
    void Initialize() override;
    void OnUpdate() override;
    /// The portrait, made on first use under the icon anchor.
    void FillPortrait(const std::shared_ptr<PlayerInfo>& pi, bool isSoulPlayerInfo, bool hideSoul);
    void UpdateRest();

    Ref<SceneObject> m_iconRoot;
    Ref<SceneObject> m_fielderRoot;
    Ref<SceneObject> m_pitcherRoot;
    Ref<Engine::Sprite> m_meetRankSprite;
    Ref<Engine::Sprite> m_powerRankSprite;
    Ref<Engine::Sprite> m_runningRankSprite;
    Ref<Engine::Sprite> m_throwingRankSprite;
    Ref<Engine::Sprite> m_defenseRankSprite;
    Ref<Engine::Sprite> m_catcherRankSprite;
    Ref<Engine::Sprite> m_firstRankSprite;
    Ref<Engine::Sprite> m_secondRankSprite;
    Ref<Engine::Sprite> m_thirdRankSprite;
    Ref<Engine::Sprite> m_shortRankSprite;
    Ref<Engine::Sprite> m_leftRankSprite;
    Ref<Engine::Sprite> m_centerRankSprite;
    Ref<Engine::Sprite> m_rightRankSprite;
    Ref<Engine::Sprite> m_controllRankSprite;
    Ref<Engine::Sprite> m_staminaRankSprite;
    Ref<Engine::Label> m_speedLabel;
    Ref<Engine::Sprite> m_breakingLeftSprite;
    Ref<Engine::Sprite> m_breakingDownLeftSprite;
    Ref<Engine::Sprite> m_breakingDownSprite;
    Ref<Engine::Sprite> m_breakingDownRightSprite;
    Ref<Engine::Sprite> m_breakingRightSprite;
    Ref<Engine::Label> m_soulLabel;
    Ref<Engine::Label> m_handLabel;
    Ref<SceneObject> m_During_a_BreakRoot;
    Ref<Engine::Sprite> m_ProgressSprite;
    Ref<Engine::Label> m_RemainLabel;

    Ref<UIOPlayerIconBase> m_playerIcon;
    std::shared_ptr<PlayerInfo> m_player;
    bool m_IsUseableAll = false;

    REFLECT(UIOPlayerBenchIcon, KuiObject, m_iconRoot, m_fielderRoot, m_pitcherRoot, m_meetRankSprite,
            m_powerRankSprite, m_runningRankSprite, m_throwingRankSprite, m_defenseRankSprite, m_catcherRankSprite,
            m_firstRankSprite, m_secondRankSprite, m_thirdRankSprite, m_shortRankSprite, m_leftRankSprite,
            m_centerRankSprite, m_rightRankSprite, m_controllRankSprite, m_staminaRankSprite, m_speedLabel,
            m_breakingLeftSprite, m_breakingDownLeftSprite, m_breakingDownSprite, m_breakingDownRightSprite,
            m_breakingRightSprite, m_soulLabel, m_handLabel, m_During_a_BreakRoot, m_ProgressSprite, m_RemainLabel)
};

/// The outgoing or incoming player of the change dialog, on an "old" or a "new" background.
class UIPlayerBenchConfirmIcon final : public UIOPlayerBenchIcon {
public:
    void SetBg(bool isOld);

private:
    Ref<SceneObject> m_oldBg;
    Ref<SceneObject> m_newBg;

    REFLECT(UIPlayerBenchConfirmIcon, UIOPlayerBenchIcon, m_oldBg, m_newBg)
};

/// A candidate slot of the fielder change: the portrait with the in-match soul, the fielding ratings and the hands.
class UIOPlayerBenchDefenseIcon final : public KuiObject {
public:
    void UpdateIcon(const std::shared_ptr<PlayerInfo>& pi, bool isPitcher, bool isUseableAll);
    const std::shared_ptr<PlayerInfo>& Player() const { return m_player; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    bool IsResting() const;
    void FillRest();

    Ref<SceneObject> m_iconRoot;
    Ref<SceneObject> m_fielderRoot;
    Ref<Engine::Sprite> m_runningRankSprite;
    Ref<Engine::Sprite> m_throwingRankSprite;
    Ref<Engine::Sprite> m_defenseRankSprite;
    Ref<Engine::Sprite> m_catcherRankSprite;
    Ref<Engine::Sprite> m_firstRankSprite;
    Ref<Engine::Sprite> m_secondRankSprite;
    Ref<Engine::Sprite> m_thirdRankSprite;
    Ref<Engine::Sprite> m_shortRankSprite;
    Ref<Engine::Sprite> m_leftRankSprite;
    Ref<Engine::Sprite> m_centerRankSprite;
    Ref<Engine::Sprite> m_rightRankSprite;
    Ref<SceneObject> m_During_a_BreakRoot;
    Ref<Engine::Sprite> m_ProgressSprite;
    Ref<Engine::Label> m_RemainLabel;
    Ref<Engine::Label> m_handLabel;

    Ref<UIOPlayerIconBase> m_playerIcon;
    std::shared_ptr<PlayerInfo> m_player;
    bool m_IsUseableAll = false;

    REFLECT(UIOPlayerBenchDefenseIcon, KuiObject, m_iconRoot, m_fielderRoot, m_runningRankSprite, m_throwingRankSprite,
            m_defenseRankSprite, m_catcherRankSprite, m_firstRankSprite, m_secondRankSprite, m_thirdRankSprite,
            m_shortRankSprite, m_leftRankSprite, m_centerRankSprite, m_rightRankSprite, m_During_a_BreakRoot,
            m_ProgressSprite, m_RemainLabel, m_handLabel)
};

/// The picked field player or bench player of the fielder change, in the menu and in the defense dialog; without a
/// player it shows an empty plate that says which of the two is still to be picked.
class UIPlayerBenchConfirmDefenseIcon final : public KuiObject {
public:
    static constexpr Color EMPTY_OLD_BG_COLOR{0.8862745F, 1.0F, 0.8862745F, 1.0F};
    static constexpr Color EMPTY_NEW_BG_COLOR{0.8901961F, 0.9647059F, 1.0F, 1.0F};
    static constexpr const char* EMPTY_FORMAT = "ingame_text_{0}";

    /// Shows `pi`, or the empty display for none; `position` and `isUseableAll` do not change the display.
    void UpdateIcon(const std::shared_ptr<PlayerInfo>& pi, Baseball::Position position, bool isUseableAll);
    void SetBg(bool isOld);
    const std::shared_ptr<PlayerInfo>& Player() const { return m_player; }

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_defaultRoot;
    Ref<SceneObject> m_emptyRoot;
    Ref<SceneObject> m_iconRoot;
    Ref<SceneObject> m_fielderRoot;
    Ref<Engine::Sprite> m_runningRankSprite;
    Ref<Engine::Sprite> m_throwingRankSprite;
    Ref<Engine::Sprite> m_defenseRankSprite;
    Ref<Engine::Label> m_soulLabel;
    Ref<Engine::Sprite> m_catcherRankSprite;
    Ref<Engine::Sprite> m_firstRankSprite;
    Ref<Engine::Sprite> m_secondRankSprite;
    Ref<Engine::Sprite> m_thirdRankSprite;
    Ref<Engine::Sprite> m_shortRankSprite;
    Ref<Engine::Sprite> m_leftRankSprite;
    Ref<Engine::Sprite> m_centerRankSprite;
    Ref<Engine::Sprite> m_rightRankSprite;
    Ref<SceneObject> m_newBg;
    Ref<SceneObject> m_oldBg;
    Ref<Engine::Widget> m_emptyBg;
    Ref<Engine::Sprite> m_EmptySprite;
    Ref<Engine::Label> m_handLabel;

    Ref<UIOPlayerIconBase> m_playerIcon;
    std::shared_ptr<PlayerInfo> m_player;

    REFLECT(UIPlayerBenchConfirmDefenseIcon, KuiObject, m_defaultRoot, m_emptyRoot, m_iconRoot, m_fielderRoot,
            m_runningRankSprite, m_throwingRankSprite, m_defenseRankSprite, m_soulLabel, m_catcherRankSprite,
            m_firstRankSprite, m_secondRankSprite, m_thirdRankSprite, m_shortRankSprite, m_leftRankSprite,
            m_centerRankSprite, m_rightRankSprite, m_newBg, m_oldBg, m_emptyBg, m_EmptySprite, m_handLabel)
};

}  // namespace Korvex
