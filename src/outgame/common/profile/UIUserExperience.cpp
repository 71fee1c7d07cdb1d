/*
 * Plays an experience gain from one user record to another and keeps the OK button locked until
 * the sequence ends. The slider helper runs the bar and reports whether a level was gained.
 * Without a level-up the button unlocks at once; with one, a routine plays the jingle, the effect
 * and the reward dialog in turn, and closing that dialog unlocks it. The close callback given to
 * Play is held until OK is clicked.
 */
#include "src/outgame/common/profile/UIUserExperience.h"

#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/UserRecords.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"

namespace Korvex {

REGISTER(UIUserExperience)

namespace {

constexpr int kEffectDepthOffset = 1;

}  // namespace

Ref<UIUserExperience> UIUserExperience::Instantiate(Ref<SceneObject> parent) {
    // Null comes back both without a resource manager and when the template yields no panel, so
    // callers must check the result.
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIUserExperience> panel =
        ResourceManager::I()->Instantiate<UIUserExperience>(IO::Category::UI, kTemplate);
    if (!panel) return nullptr;
    panel->Object().SetParent(parent, Keep::LocalValues);
    return panel;
}

void UIUserExperience::Initialize() {
    m_DialogHelper = GetComponent<DialogAnimationHelper>();
}

bool UIUserExperience::IsOkEnabled() const {
    return m_OkButton && m_OkButton->Interactable();
}

void UIUserExperience::Show() {
    if (m_DialogHelper) m_DialogHelper->Play(false, {});
    KuiPanel::Show();
}

void UIUserExperience::Hide() {
    if (m_DialogHelper) m_DialogHelper->PlayBack(false, {});
    KuiPanel::Hide();
}

void UIUserExperience::Play(const UserModel& prev, const UserModel& next, Action onClose) {
    m_OnClose = std::move(onClose);
    if (m_OkButton) m_OkButton->SetInteractable(false);
    // Without a slider there is no bar to wait for and nothing to report a level-up, so the button
    // unlocks within this call and no reward follows.
    if (!m_SliderHelper) {
        OnPlayed(false, prev.experience, next.experience);
        return;
    }
    m_SliderHelper->Setup(prev);
    const int prevExperience = prev.experience;
    const int nextExperience = next.experience;
    // The two figures are captured by value because the records are references that may be gone
    // when the bar finishes.
    m_SliderHelper->Play(prevExperience, nextExperience,
                         Bind(this, [this, prevExperience, nextExperience](bool isLevelUp) {
                             OnPlayed(isLevelUp, prevExperience, nextExperience);
                         }));
}

void UIUserExperience::OnPlayed(bool isLevelUp, int prevExperience, int nextExperience) {
    if (!isLevelUp) {
        if (m_OkButton) m_OkButton->SetInteractable(true);
        return;
    }
    StartRoutine(RankUpRoutine(prevExperience, nextExperience));
}

Routine UIUserExperience::RankUpRoutine(int prevExperience, int nextExperience) {
    co_await RealSeconds(kJingleDelay);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::Common_UserLevelUp, 1, false);
    // Only the career scenes hold the rank-up effect; elsewhere the reward follows without it.
    const bool hasEffect = CareerEffect::IsValid();
    if (hasEffect) {
        CareerEffect::I()->CreateEffect(m_Panel, m_EffectRoot, CareerEffect::EffectType::UserRankUp, kEffectDepthOffset,
                                        {});
    }
    // Counted from the jingle, so the reward opens about 3.5 seconds after the bar reports the
    // level-up.
    co_await RealSeconds(kRewardDelay);
    const Ref<UIExperienceIncentiveDialog> reward =
        UIExperienceIncentiveDialog::Instantiate(Ref<SceneObject>(Object()));
    // With no dialog there is no close event to wait for; finishing here keeps the OK button from
    // staying locked.
    if (!reward) {
        OnRewardClosed(hasEffect);
        co_return;
    }
    reward->SetDepth(Depth() + kRewardDepthStep);
    reward->Open(prevExperience, nextExperience, Bind(this, [this, hasEffect] { OnRewardClosed(hasEffect); }));
}

void UIUserExperience::OnRewardClosed(bool hadEffect) {
    // The singleton is checked again because it may have gone while the dialog was open.
    if (hadEffect && CareerEffect::IsValid() && CareerEffect::I()->EffectMapping())
        CareerEffect::I()->EffectMapping()->Hide(CareerEffect::EffectType::UserRankUp);
    if (m_OkButton) m_OkButton->SetInteractable(true);
}

void UIUserExperience::OnClickOk() {
    if (m_OnClose) m_OnClose();
    Hide();
}

}  // namespace Korvex
