/*
 * Shows one gesture guide at a time and moves it where the tutorial wants it. The set-up methods
 * go through ShowGuide, which hides the whole list, shows the chosen guide and records the mode;
 * some also switch the hand's tween component on or off. The position setters work on their own
 * guide, and only the hand's setter asks for a mode. Apart from that, PlayPitchingPosition starts
 * an endless tween that drags the pitching panel's cursor along with the pitching guide until it
 * is killed.
 */
#include "src/modes/tutorial/UIInGameTutorialControlGuid.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameTutorialControlGuid)

namespace {

/// Where the index finger's tip lies from the hand's origin, in world units.
constexpr Vector3 kHitosashiOffset{-0.039F, 0.031F, 0};
/// The pitching cursor follows the guide at this share of its distance.
constexpr float kPitchingCursorRate = 0.8F;
constexpr float kPitchingLoopEnd = 1.1F;
constexpr float kPitchingLoopSeconds = 1;
constexpr float kPitchingLoopDelay = 1;

}  // namespace

void UIInGameTutorialControlGuid::Initialize() {
    HideAll();
    m_CurrentMode = Mode::ManualControl;
    KuiTools::SetActive(m_RootHand, true);
    // The pitching panel is looked up only here. If there is no InGameUI yet, the reference stays
    // empty and the pitching loop moves no cursor.
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        m_uiNormalPitching = ui->GetUI(InGameUI::UIType::Pitching).As<UINormalPitching>();
    }
}

// HideAll works from this list, so a new guide must be added here, or it would stay visible beside
// the next one shown.
std::vector<Ref<SceneObject>> UIInGameTutorialControlGuid::Guides() const {
    return {m_RootHand,     m_RootTapCursor, m_RootTargetCircle, m_RootTapHitosashi,
            m_BattingSwish, m_BattingTap,    m_BattingPosition,  m_PitchingPosition};
}

void UIInGameTutorialControlGuid::HideAll() {
    KuiTools::SetActiveList(Guides(), false);
}

void UIInGameTutorialControlGuid::ShowOnlyOne(Ref<SceneObject> target) {
    // Hiding comes first because the target is normally in the list too; the other way round it
    // would be hidden again.
    HideAll();
    KuiTools::SetActive(target, true);
}

// Inside this class the mode decides only whether SetCursorPosition is obeyed, which is why the
// tap and position guides can share SwipeAction.
void UIInGameTutorialControlGuid::ShowGuide(const Ref<SceneObject>& guide, Mode mode) {
    ShowOnlyOne(guide);
    m_CurrentMode = mode;
}

void UIInGameTutorialControlGuid::SetupManualMode() {
    // The tween component is enabled only for the swiping hand; here SetCursorPosition places the
    // hand.
    KuiTools::SetEnabled(m_MyTween, false);
    ShowGuide(m_RootHand, Mode::ManualControl);
}

void UIInGameTutorialControlGuid::SetupSwipeActionMode() {
    KuiTools::SetEnabled(m_MyTween, true);
    ShowGuide(m_RootHand, Mode::SwipeAction);
    // Manual mode may have left the hand anywhere, so the swipe begins from the local origin.
    if (m_RootHand) m_RootHand->SetLocalPosition(Vector3::Zero);
}

void UIInGameTutorialControlGuid::SetupBattingSwipeActionMode() {
    KuiTools::SetEnabled(m_MyTween, false);
    ShowGuide(m_BattingSwish, Mode::SwipeAction);
}

void UIInGameTutorialControlGuid::SetupBattingTapActionMode() {
    KuiTools::SetEnabled(m_MyTween, false);
    ShowGuide(m_BattingTap, Mode::SwipeAction);
}

void UIInGameTutorialControlGuid::SetupBattingPosition() {
    KuiTools::SetEnabled(m_MyTween, false);
    ShowGuide(m_BattingPosition, Mode::SwipeAction);
}

void UIInGameTutorialControlGuid::SetupPitchingPosition() {
    KuiTools::SetEnabled(m_MyTween, false);
    ShowGuide(m_PitchingPosition, Mode::SwipeAction);
}

void UIInGameTutorialControlGuid::SetupTapHitosashiMode() {
    ShowGuide(m_RootTapHitosashi, Mode::SwipeAction);
}

void UIInGameTutorialControlGuid::SetupTapCursorMode() {
    ShowGuide(m_RootTapCursor, Mode::SwipeAction);
}

void UIInGameTutorialControlGuid::SetupTargetCircleMode() {
    ShowGuide(m_RootTargetCircle, Mode::TargetCircle);
}

void UIInGameTutorialControlGuid::SetCursorPosition(const Vector3& localPos) {
    if (m_CurrentMode == Mode::ManualControl && m_RootHand) m_RootHand->SetLocalPosition(localPos);
}

// Takes a world position, unlike SetCursorPosition, and moves the guide whether or not it is
// shown.
void UIInGameTutorialControlGuid::SetTapCursorPosition(const Vector3& pos) {
    if (m_RootTapCursor) m_RootTapCursor->SetPosition(pos);
}

void UIInGameTutorialControlGuid::SetTargetCirclePosition(const Vector3& pos) {
    if (m_RootTargetCircle) m_RootTargetCircle->SetPosition(pos);
}

void UIInGameTutorialControlGuid::SetTapHitosashiPosition(const Vector3& pos) {
    // A target at (1, 2, 0) puts the hand's origin at (0.961, 2.031, 0).
    if (m_RootTapHitosashi) m_RootTapHitosashi->SetPosition(pos + kHitosashiOffset);
}

// Zero also stands for a missing guide, so a caller cannot tell that from a guide at the origin.
Vector3 UIInGameTutorialControlGuid::GetBattingPosition() const {
    return m_BattingPosition ? m_BattingPosition->LocalPosition() : Vector3::Zero;
}

void UIInGameTutorialControlGuid::PlayPitchingPosition() {
    // Without this, a second call would leave two endless loops writing the same cursor.
    m_Tweener.Kill();
    // The tweened value only paces the updates: the guide's own animation moves it, and the cursor follows.
    m_Tweener = Engine::Tweens::FromTo<float>(Bind(this, [](float) {}), 0, kPitchingLoopEnd, kPitchingLoopSeconds)
                    .SetEase(Engine::Ease::OutQuint)
                    .SetDelay(kPitchingLoopDelay)
                    .SetLoops(-1, Engine::LoopType::Restart)
                    .SetTarget(this)
                    .OnUpdate(Bind(this, [this] {
                        if (!m_uiNormalPitching || !m_PitchingPosition) return;
                        // Read afresh on each update. A guide at (100, -50) puts the cursor at
                        // (80, -40), with z held at 0.
                        const Vector3 guide = m_PitchingPosition->LocalPosition();
                        m_uiNormalPitching->SetCursorPosition(
                            {kPitchingCursorRate * guide.x, kPitchingCursorRate * guide.y, 0});
                    }));
}

// Sends the cursor back to the origin, so that it does not stay where the guide last dragged it.
void UIInGameTutorialControlGuid::StopPitchingPosition() {
    if (m_uiNormalPitching) m_uiNormalPitching->SetCursorPosition(Vector3::Zero);
    m_Tweener.Kill();
}

void UIInGameTutorialControlGuid::StopTargetCursorAnim() {
    StopPitchingPosition();
}

}  // namespace Korvex
