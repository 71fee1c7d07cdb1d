#pragma once

#include "engine/tween/Tween.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class UINormalPitching;

/// Animated hands and cursors that show which gesture to make and where. Each set-up hides the eight guides and shows
/// one.
class UIInGameTutorialControlGuid final : public KuiPanel {
public:
    NESTED_ENUM(Mode, int, ManualControl = 0, SwipeAction = 1, TapCursor = 2, TargetCircle = 3)

    void SetupManualMode();
    void SetupSwipeActionMode();
    void SetupBattingSwipeActionMode();
    void SetupBattingTapActionMode();
    void SetupBattingPosition();
    void SetupPitchingPosition();
    void SetupTapHitosashiMode();
    void SetupTapCursorMode();
    void SetupTargetCircleMode();

    void HideAll();
    void ShowOnlyOne(Ref<SceneObject> target);
    /// Moves the hand; only in the manual form.
    void SetCursorPosition(const Vector3& localPos);
    void SetTapCursorPosition(const Vector3& pos);
    void SetTargetCirclePosition(const Vector3& pos);
    void SetTapHitosashiPosition(const Vector3& pos);
    Vector3 GetBattingPosition() const;
    /// Moves the pitching panel's course cursor with the pitching guide, over and over.
    void PlayPitchingPosition();
    void StopPitchingPosition();
    void StopTargetCursorAnim();

    Mode CurrentMode() const { return m_CurrentMode; }

protected:
    void Initialize() override;

private:
    std::vector<Ref<SceneObject>> Guides() const;
    void ShowGuide(const Ref<SceneObject>& guide, Mode mode);

    Ref<SceneObject> m_RootHand;
    Ref<SceneObject> m_RootTapCursor;
    Ref<SceneObject> m_RootTargetCircle;
    Ref<SceneObject> m_RootTargetCursor;
    Ref<SceneObject> m_RootTapHitosashi;
    Ref<SceneObject> m_BattingSwish;
    Ref<SceneObject> m_BattingTap;
    Ref<SceneObject> m_BattingPosition;
    Ref<SceneObject> m_PitchingPosition;
    Engine::TweenHandle m_Tweener;
    Ref<Component> m_MyTween;
    Ref<UINormalPitching> m_uiNormalPitching;
    Mode m_CurrentMode = Mode::ManualControl;

    REFLECT(UIInGameTutorialControlGuid, KuiPanel, m_RootHand, m_RootTapCursor, m_RootTargetCircle, m_RootTargetCursor,
            m_RootTapHitosashi, m_BattingSwish, m_BattingTap, m_BattingPosition, m_PitchingPosition, m_MyTween)
};

}  // namespace Korvex
