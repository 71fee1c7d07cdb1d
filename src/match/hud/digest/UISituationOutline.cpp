/*
 * Puts the opponent's logo and the two texts in place, then reveals them in one tween sequence:
 * backdrop, logo, versus sprite, versus label, mission label. SetupData supplies the content and
 * Play the motion, while Hide puts the parts back to the pose from which Play starts. A part that
 * is not bound is left out, and the later steps move up.
 */
#include "src/match/hud/digest/UISituationOutline.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UISituationOutline, UISituationMission)

const AnimationData<Vector3> UISituationOutline::SpriteBGScalingAnimationData{{1, 0, 1}, {1, 1, 1}, 0.2f};
const AnimationData<float> UISituationOutline::SpriteVSAlphaAnimationData{0, 1, 0.5f};
AnimationData<Vector3> UISituationOutline::LabelAnimationWorkData{{0, 0, 0}, {0, 0, 0}, 0.25f};

namespace {

constexpr Vector3 kLogoTurnFrom{0, -300, 0};
constexpr float kLogoTurnTime = 0.35f;
constexpr float kLogoGrowth = 3;

// Passes a missing widget on as null, so callers can test the object alone.
Ref<SceneObject> ObjectOf(const Ref<Engine::Widget>& widget) {
    return widget ? Ref<SceneObject>(&widget->Object()) : nullptr;
}

}  // namespace

void UISituationOutline::SetupData(Baseball::Team vsTeam, const std::string& vsTeamName, const QuestMissionInfo& info) {
    if (const Ref<SceneObject> logo = SceneUI::Instantiate3DLogo(vsTeam, true)) {
        logo->SetLayerRecursively(Object().Layer());
        KuiTools::SetParentAndReset(logo, m_NullLogo);
    }
    KuiTools::SetLabelText(m_LabelVS, Engine::Format("vs{0}", vsTeamName));
    KuiTools::SetLabelText(m_LabelMission, info.MissionName());
}

void UISituationOutline::Play() {
    m_IsPlaying = true;
    const Ref<SceneObject> backdrop = ObjectOf(m_SpriteBG);
    // The tween below is given just a target, so the start has to be set here. After an earlier
    // run the height would already be 1 and nothing would unfold.
    if (backdrop) backdrop->SetLocalScale(SpriteBGScalingAnimationData.From);
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    if (backdrop) {
        sequence = sequence.Append(
            Engine::Tweens::Scale(backdrop, SpriteBGScalingAnimationData.To, SpriteBGScalingAnimationData.Duration));
    }
    // The logo's holder is switched on once the backdrop has unfolded, at 0.2 s; Hide switches it
    // off again.
    sequence = sequence.AppendCallback(Bind(this, [this] { KuiTools::SetActive(m_NullLogo, true); }));
    if (m_NullLogo) {
        // The holder's own scale is the end value, so the layout's size is kept: a scale of 1
        // starts at 3 and shrinks to 1. Inserting at `at` makes the shrinking run alongside the
        // turn, both 0.35 s long.
        const Vector3 scale = m_NullLogo->LocalScale();
        const float at = sequence.Duration();
        sequence = sequence.Append(TweenUtils::DORotateFrom(m_NullLogo, kLogoTurnFrom, {0, 0, 0}, kLogoTurnTime));
        sequence = sequence.Insert(at, TweenUtils::DOScaleFrom(m_NullLogo, scale * kLogoGrowth, scale, kLogoTurnTime));
    }
    if (m_SpriteVS) {
        sequence = sequence.Append(TweenUtils::DOAlphaFrom(m_SpriteVS, SpriteVSAlphaAnimationData.From,
                                                           SpriteVSAlphaAnimationData.To,
                                                           SpriteVSAlphaAnimationData.Duration));
    }
    for (const auto& [label, start] :
         {std::pair{m_LabelVS, m_LabelVSIn}, std::pair{m_LabelMission, m_LabelMissionIn}}) {
        if (!label || !start) continue;
        // The work data is shared by both labels, so the start is written before each slide is
        // built. The end stays at the local origin.
        LabelAnimationWorkData.From = start->LocalPosition();
        const Ref<SceneObject> object = ObjectOf(label);
        // Moves the label out now, since its slide comes late in the sequence and it would
        // otherwise wait at its resting place.
        object->SetLocalPosition(LabelAnimationWorkData.From);
        sequence = sequence.Append(TweenUtils::DOLocalMoveFrom(
            object, LabelAnimationWorkData.From, LabelAnimationWorkData.To, LabelAnimationWorkData.Duration, false));
    }
    sequence.OnComplete(Bind(this, [this] { m_IsPlaying = false; }));
}

// Restores the start pose, so the next showing does not open with the finished picture.
void UISituationOutline::Hide() {
    KuiTools::SetAlpha(m_SpriteVS, SpriteVSAlphaAnimationData.From);
    if (const Ref<SceneObject> backdrop = ObjectOf(m_SpriteBG))
        backdrop->SetLocalScale(SpriteBGScalingAnimationData.From);
    for (const auto& [label, start] :
         {std::pair{m_LabelVS, m_LabelVSIn}, std::pair{m_LabelMission, m_LabelMissionIn}}) {
        if (label && start) label->Object().SetLocalPosition(start->LocalPosition());
    }
    KuiTools::SetActive(m_NullLogo, false);
    KuiPanel::Hide();
}

}  // namespace Korvex
