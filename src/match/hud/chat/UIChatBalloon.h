#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/widgets/ImageWidget.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/tracers/TargetTracer.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class GameCharacterController;
class TeamInfo;

/// The balloons of a real-time match's canned chat. A message shows for two seconds in two places at once: a VS
/// balloon beside the batter or the pitcher on the pitch view, and a defense balloon at the side of the screen with the
/// sender's name and club logo; only one of the two is visible, by whether the common-information panel is up. Each of
/// the two slots (the batting side's and the fielding side's) holds one message; a newer one replaces it.
class UIChatBalloon final : public KuiPanel {
public:
    static constexpr int Index_Batter_B_Right = 0;
    static constexpr int Index_Batter_B_Left = 1;
    static constexpr int Index_Batter_P_Right = 2;
    static constexpr int Index_Batter_P_Left = 3;
    static constexpr int Index_Pitching_B_RightToRight = 0;
    static constexpr int Index_Pitching_B_RightToLeft = 1;
    static constexpr int Index_Pitching_B_LeftToLeft = 2;
    static constexpr int Index_Pitching_B_LeftToRight = 3;
    static constexpr int Index_Pitching_P_Left = 4;
    static constexpr int Index_Pitching_P_Right = 5;

    /// A VS balloon.
    struct BalloonData {
        Ref<SceneObject> Root;
        Ref<Engine::Sprite> Balloon;
        Ref<Engine::Label> Text;

        REFLECT_RECORD(BalloonData, void, Root, Balloon, Text)
    };

    /// Where a VS balloon stands and which way it points.
    struct LayoutInfo {
        Engine::Flip flip = Engine::Flip::None;
        Ref<SceneObject> pos;

        REFLECT_RECORD(LayoutInfo, void, flip, pos)
    };

    /// A side's balloon at the edge of the screen.
    struct DefenseBalloonData {
        Ref<SceneObject> Root;
        Ref<SceneObject> Anchor;
        std::vector<Ref<Engine::Sprite>> Balloons;  ///< one per balloon style, by its value
        Ref<Engine::Label> Name;
        Ref<Engine::TextureWidget> TeamLogo;
        Ref<Engine::Label> Text;

        REFLECT_RECORD(DefenseBalloonData, void, Root, Anchor, Balloons, Name, TeamLogo, Text)
    };

    void Show() override;
    /// Clears both slots, stops the grow-ins and hides every balloon.
    void Hide() override;

    /// Shows a message of side `homeAway` in the slot of its half of the inning.
    void PlayBalloon(HomeAway homeAway, BalloonType type, const std::string& text);
    void PlayDefenseBalloon(HomeAway homeOrAway, BalloonType type, const std::string& text);
    void PlayVSBalloon(BatterOrPitcher bop, BalloonType type, const std::string& text);
    /// Set while the match shows a synchronisation error: the defense balloons move out of its way.
    void SetErrorState(bool isErrorState) { m_isErrorState = isErrorState; }
    void Hideballoon(BatterOrPitcher bop);
    void AutoHide();

    /// The layout index of a slot's VS balloon, by the local phase and the players' hands.
    static int GetLayout(BatterOrPitcher bop, bool batterIsLeft, bool pitcherIsLeft, bool isBattingPhase);

    bool IsPlayingBatter() const { return m_IsPlayingBatter; }
    bool IsPlayingPitcher() const { return m_IsPlayingPitcher; }
    bool IsErrorState() const { return m_isErrorState; }
    const DefenseBalloonData& DefenseData(HomeAway side) const {
        return side == HomeAway::HOME ? m_DefenseHomeData : m_DefenseAwayData;
    }
    Ref<SceneObject> RootBalloon() const { return m_RootBallon; }
    Ref<SceneObject> RootDefense() const { return m_RootDefense; }

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;

private:
    int GetLayout(BatterOrPitcher bop, const Ref<GameCharacterController>& batter,
                  const Ref<GameCharacterController>& pitcher) const;
    BalloonData& VSSlot(bool isBattingPhase, BatterOrPitcher bop);
    void SetBaloonData(BalloonData& data, const LayoutInfo& layout, BalloonType type, const std::string& text);
    void PlayAnimation(BatterOrPitcher bop, BalloonData& data, Engine::Flip bFlip);
    void SetupDefenseBalloon(DefenseBalloonData& data, const std::shared_ptr<TeamInfo>& team, HomeAway side,
                             const std::string& userName, BalloonType type, const std::string& text);
    void PlayDefenseBalloonAnimaton(DefenseBalloonData& data);
    void HideVS(BalloonData& data);
    void HideDefense(DefenseBalloonData& data);
    /// The VS root when the common-information panel is up, else the defense root.
    bool IsCommonInformationShown() const;
    void ApplyRootAlpha();

    BalloonData m_BattingBatterBalloon;
    BalloonData m_BattingPitcherBalloon;
    BalloonData m_PitchingBatterBalloon;
    BalloonData m_PitchingPitcherBalloon;
    std::vector<LayoutInfo> m_LayoutBattingInfos;
    std::vector<LayoutInfo> m_LayoutPitchingInfos;
    Ref<SceneObject> m_RootBallon;
    Ref<SceneObject> m_RootDefense;
    DefenseBalloonData m_DefenseAwayData;
    DefenseBalloonData m_DefenseHomeData;
    Engine::Tween m_BatterTweener;
    Engine::Tween m_PitcherTweener;
    bool m_IsPlayingBatter = false;
    bool m_IsPlayingPitcher = false;
    float m_BatterAnimTimer = 0;
    float m_PitcherAnimTimer = 0;
    float m_AnimationTime = 2.0F;
    float m_BalloonInAnimTime = 0.25F;
    bool m_isErrorState = false;

    REFLECT(UIChatBalloon, KuiPanel, m_BattingBatterBalloon, m_BattingPitcherBalloon, m_PitchingBatterBalloon,
            m_PitchingPitcherBalloon, m_LayoutBattingInfos, m_LayoutPitchingInfos, m_RootBallon, m_RootDefense,
            m_DefenseAwayData, m_DefenseHomeData, m_AnimationTime, m_BalloonInAnimTime)
};

}  // namespace Korvex
