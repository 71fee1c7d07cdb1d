#pragma once

#include <array>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/input/KuiPanelWithTouchpad.h"

namespace Engine {
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class InGameCharacterManager;

/// Runner progress round the bases, 100 a base from home (0) to scored (400), and the points of a small diamond.
namespace DiamondIcons {
/// The base at int(progress / 100) mod 4.
Vector3 GetBase(float progress, const std::array<Ref<SceneObject>, 4>& bases);
/// The base after it; home once past third.
Vector3 GetNextBase(float progress, const std::array<Ref<SceneObject>, 4>& bases);
/// Between the two, by the progress within the base.
Vector3 GetPositionFromProgress(float progress, const std::array<Ref<SceneObject>, 4>& bases);
}  // namespace DiamondIcons

/// While a batted ball is in play: the runners on a small diamond, each pointing where it runs, the outs, both
/// scores, and once the ball has landed fair a lamp for a hit, an error or a fielder's choice.
class UIDefense final : public KuiPanelWithTouchpad {
public:
    NESTED_ENUM(RampType, int, H, E, Fc)

    void Show() override;
    void Hide() override;
    void Draw() override;
    void RequestPlayRamp(RampType type);
    void CancelPlayRamp() { m_IsRequestRamp = false; }
    void ExecRamp();
    void PlayH();
    void PlayE();
    void PlayFc();
    void ResetRamp();
    void UpdateCount();
    void UpdateIcons() { UpdateIconsCommon(m_RunnerIcons_Batting, m_BasePoint_Batting); }
    void UpdateScore();
    /// Units digit first, "logo_chain_" and the digit; the remaining sprites show 0. Clamped to 0..99.
    static void SetScoreSprite(const std::vector<Ref<Engine::Sprite>>& sprites, int val);
    void OnPushHalt() {}
    void ExecRunningHalt() {}
    void OnPushNextSingle(BaseType) {}
    void OnPushPrevSingle(BaseType) {}

    bool IsRequestRamp() const { return m_IsRequestRamp; }
    bool IsShowRamp() const { return m_IsShowRamp; }
    RampType RequestRampType() const { return m_RequestRampType; }
    int ShowOutCount() const { return m_ShowOutCount; }

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnPlayingUpdate() override;

private:
    void UpdateIconsCommon(const std::vector<Ref<Engine::Sprite>>& icons, const std::array<Ref<SceneObject>, 4>& bases);
    void PlayOutCount(int count);

    std::vector<Ref<Engine::Sprite>> m_RunnerIcons_Batting;
    std::array<Ref<SceneObject>, 4> m_BasePoint_Batting;
    std::vector<Ref<Engine::Sprite>> m_SprOutCounts;
    Ref<Engine::Sprite> m_SprAwayTeamLogo;
    Ref<Engine::Sprite> m_SprHomeTeamLogo;
    std::vector<Ref<Engine::Sprite>> m_SprAwayScores;
    std::vector<Ref<Engine::Sprite>> m_SprHomeScores;
    std::vector<Ref<SceneObject>> m_DefenseOnlys;
    std::vector<Ref<SceneObject>> m_OffenseOnlys;
    Ref<SceneObject> m_ObjH;
    Ref<SceneObject> m_ObjE;
    Ref<SceneObject> m_ObjFc;
    int m_ShowOutCount = 0;
    RampType m_RequestRampType = RampType::H;
    bool m_IsRequestRamp = false;
    Ref<KuiAnimationPlayer> m_AnimationPlayer;
    bool m_IsShowRamp = false;
    Ref<InGameCharacterManager> m_InGameCharacterManagerCache;

    REFLECT(UIDefense, KuiPanelWithTouchpad, m_RunnerIcons_Batting, m_BasePoint_Batting, m_SprOutCounts,
            m_SprAwayTeamLogo, m_SprHomeTeamLogo, m_SprAwayScores, m_SprHomeScores, m_DefenseOnlys, m_OffenseOnlys,
            m_ObjH, m_ObjE, m_ObjFc)
};

/// The runners alone on a small diamond; its running commands do nothing.
class UIRunning final : public KuiPanel {
public:
    void Show() override;
    void UpdateIcons();
    void OnPushBack() {}
    void OnPushHalt() {}
    void OnPushNext() {}
    void OnPushNextSingle(BaseType) {}
    void OnPushPrevSingle(BaseType) {}
    void ExecRunningPrev() {}
    void ExecRunningHalt() {}
    void ExecRunningNext() {}

protected:
    void Initialize() override;
    void OnPlayingUpdate() override { UpdateIcons(); }

private:
    std::vector<Ref<Engine::Sprite>> m_RunnerIcons;
    std::array<Ref<SceneObject>, 4> m_BasePoint;

    REFLECT(UIRunning, KuiPanel, m_RunnerIcons, m_BasePoint)
};

/// A four-way ring of scrolling arrows round the touch pad's centre; the drag lights the arrow it points along.
class UIDefenseRingCommand final : public KuiPanelWithTouchpad {
public:
    static constexpr float kScrollSpeed = -0.85F;
    static constexpr float kArrowDistance = 135;

    void Show() override;
    void Hide() override;
    void BeginRing(const Vector3& target);
    void EndRing();
    void RequestHide() { m_IsRequestEnd = true; }
    void UpdateArrowTexture();
    void PlayDecision(int direction);
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsDecideAnimationPlaying() const { return m_IsDecideAnimationPlaying; }
    /// The top arrow for a drag at that angle in degrees: right 1, up 0, left 3, down 2.
    static int ArrowIndexForAngle(float degrees);

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;
    void OnTouchDown(Vector2 pos) override { m_TouchBasePos = pos; }
    void OnTouch(Vector2 pos) override;

private:
    Routine Co_DicisionAnimation();

    Ref<SceneObject> m_ControlRoot;
    Ref<Engine::Sprite> m_ToggleOnCursor;
    std::vector<Ref<Engine::Sprite>> m_Icons;
    Ref<SceneObject> m_TrArrowRoot;
    std::array<Ref<Engine::TextureWidget>, 4> m_ArrowTextures;
    std::array<Ref<Engine::TextureWidget>, 4> m_ArrowTopTextures;
    Vector3 m_Target;
    Vector3 m_Offset;
    bool m_IsPlaying = false;
    bool m_IsDecideAnimationPlaying = false;
    bool m_IsRequestEnd = false;
    float m_CurrentScroll = 0;
    float m_ScrollSpeed = kScrollSpeed;
    Vector2 m_TouchBasePos;

    REFLECT(UIDefenseRingCommand, KuiPanelWithTouchpad, m_ControlRoot, m_ToggleOnCursor, m_Icons, m_TrArrowRoot,
            m_ArrowTextures, m_ArrowTopTextures, m_Offset)
};

}  // namespace Korvex
