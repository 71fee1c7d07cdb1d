/*
 * Fills the out lamps and base icons, from given numbers or from the score manager, and fades both
 * groups in together. SetupForDigest decides whether there is a chance and builds its effect
 * switched off; Play then switches it on, so setup has to come first. Hide destroys the effect and
 * makes both groups transparent again, so a later showing needs a new setup to have an effect.
 */
#include "src/match/hud/digest/UISituationFieldExplanation.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "src/match/hud/digest/DigestPanelSupport.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UISituationFieldExplanation)

const AnimationData<float> UISituationFieldExplanation::OutRunAlphaAnimData{0, 1, 0.25f};

void UISituationFieldExplanation::InitializeDrawing() {
    KuiTools::SetAlpha(m_WidgetRunner, 0);
    KuiTools::SetAlpha(m_WidgetOut, 0);
}

// Lamp i is lit while i is below `outCount`: with 2 outs, lamps 0 and 1 are on and the rest are
// off.
void UISituationFieldExplanation::SetupCount(int outCount, bool existFirst, bool existSecond, bool existThird) {
    for (size_t i = 0; i < m_IconOutCount.size(); ++i) {
        KuiTools::SetActive(m_IconOutCount[i], static_cast<int>(i) < outCount);
    }
    const bool bases[] = {existFirst, existSecond, existThird};
    // Icons are taken in the order first, second, third; the bound of 3 keeps the index inside
    // `bases` if the list is longer.
    for (size_t i = 0; i < m_IconRunners.size() && i < 3; ++i) KuiTools::SetActive(m_IconRunners[i], bases[i]);
}

void UISituationFieldExplanation::SetupForOutGame(int outCount, const DiamondCountData& dcd) {
    SetupCount(outCount, dcd.first, dcd.second, dcd.third);
}

void UISituationFieldExplanation::SetupForDigest(bool isAttack) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const DiamondCountData diamond = book ? book->DiamondCount() : DiamondCountData{};
    SetupCount(book ? book->Out() : 0, diamond.first, diamond.second, diamond.third);
    // Clears the result of an earlier setup, so repeated calls do not pile up effects under the
    // root.
    if (m_chanceEffect) Engine::Destroy(m_chanceEffect);
    m_chanceEffect = nullptr;
    m_isChance = false;
    if (isAttack && (diamond.second || diamond.third)) {
        m_chanceEffect =
            DigestPanelSupport::MakeQuestEffect(IMatchQuest::EffectType::FieldSituationChance, m_chanceEffectRoot);
        if (m_chanceEffect) m_chanceEffect->SetActive(false);
        m_isChance = true;
    }
}

void UISituationFieldExplanation::Play() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    sequence = sequence.AppendInterval(EachInterval);
    // Taken after the 0.25 s wait, so that the outs can be inserted beside the runners: both fades
    // run from 0.25 to 0.5 s.
    const float start = sequence.Duration();
    if (m_WidgetRunner) {
        sequence = sequence.Append(TweenUtils::DOAlphaFrom(m_WidgetRunner, OutRunAlphaAnimData.From,
                                                           OutRunAlphaAnimData.To, OutRunAlphaAnimData.Duration));
    }
    if (m_WidgetOut) {
        sequence =
            sequence.Insert(start, TweenUtils::DOAlphaFrom(m_WidgetOut, OutRunAlphaAnimData.From,
                                                           OutRunAlphaAnimData.To, OutRunAlphaAnimData.Duration));
    }
    // Not part of the sequence: the effect starts at once, before the wait is over.
    if (m_isChance && m_chanceEffect) m_chanceEffect->SetActive(true);
}

void UISituationFieldExplanation::Hide() {
    DestroyEffectResources();
    InitializeDrawing();
    KuiPanel::Hide();
}

void UISituationFieldExplanation::DestroyEffectResources() {
    if (m_chanceEffect) Engine::Destroy(m_chanceEffect);
    m_chanceEffect = nullptr;
}

void UISituationFieldExplanation::OnDestroyed() {
    DestroyEffectResources();
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
