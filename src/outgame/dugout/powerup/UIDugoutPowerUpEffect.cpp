/*
 * Plays the presentation of a power-up's result, either as a screen that ends in the caller's
 * action or as a popup that ends by stepping back. Setup or Initialize makes the card face once;
 * Play then shows the old record on it, raises the input mask and hands both records to the
 * helper. When the helper reports its end, the shared closing step spends the choice on the
 * material screen and redraws it, and the mask comes down.
 */
#include "src/outgame/dugout/powerup/UIDugoutPowerUpEffect.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpSelectList.h"
#include "src/outgame/dugout/powerup/UIUpgradeEffectHelper.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UIDugoutPowerUpEffect, UIDugoutPopupPowerUpResult)

namespace {

Ref<UIDugoutPowerUpSelectList> SelectList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    // The cast gives null when the registered screen is absent or of another type, so callers must
    // test the result.
    return registry ? Ref<UIDugoutPowerUpSelectList>(dynamic_cast<UIDugoutPowerUpSelectList*>(
                          registry->GetUI(DugoutUI::UIType::PowerUpSelect).Get()))
                    : nullptr;
}

/// What follows a presentation on the material screen: the choice is spent, and every list shows the new box.
void AfterPresentation(const Ref<UIDugoutPowerUpSelectList>& list) {
    if (list) list->ClearSelectCharaList();
    DugoutPlayerList::SetDirtyAll();
    if (!list) return;
    list->Redraw();
    // Drawing the material screen starts a gauge tween, so it is ended after the redraw and not
    // before.
    list->SkipExpAnimation();
}

void ShowFace(const Ref<UICharaCard>& card, const CardPtr& before) {
    if (!card) return;
    // The same face serves one presentation after another, so what the last one left is reset
    // first.
    card->Reset();
    card->Setup(before);
    card->Show();
}

}  // namespace

void UIDugoutPowerUpEffect::Setup() {
    if (!m_charaCard) m_charaCard = UICharaCard::Instantiate(m_cardRenderRoot);
    // Only the render camera sees the face, on the layer of its stage.
    if (m_charaCard && m_cardRenderRoot) m_charaCard->Object().SetLayerRecursively(m_cardRenderRoot->Layer());
    m_selectList = SelectList();
    if (m_upgradeEffectHelper) m_upgradeEffectHelper->Setup();
    if (m_inputMask) m_inputMask->Object().SetActive(false);
    if (m_panel) m_panel->SetDepth(kDepth);
}

void UIDugoutPowerUpEffect::Play(const CardPtr& before, const CardPtr& after, Action onComplete) {
    // With no helper there is nothing to play, but the choice is still spent and the caller still
    // gets its call.
    if (!m_upgradeEffectHelper) {
        AfterPresentation(m_selectList);
        if (onComplete) onComplete();
        return;
    }
    m_upgradeEffectHelper->Setup();
    ShowFace(m_charaCard, before);
    // Raised before the helper starts: a callback that ran at once would otherwise lower the mask
    // first and leave it up afterwards.
    if (m_inputMask) m_inputMask->Object().SetActive(true);
    if (!m_selectList) m_selectList = SelectList();
    m_upgradeEffectHelper->Play(before, after, m_charaCard, Bind(this, [this, onComplete] {
                                    AfterPresentation(m_selectList);
                                    if (m_inputMask) m_inputMask->Object().SetActive(false);
                                    if (onComplete) onComplete();
                                }));
}

void UIDugoutPopupPowerUpResult::Initialize() {
    DugoutPopupPanel::Initialize();
    if (!m_charaCard) m_charaCard = UICharaCard::Instantiate(m_cardRenderRoot);
    if (m_charaCard && m_cardRenderRoot) m_charaCard->Object().SetLayerRecursively(m_cardRenderRoot->Layer());
    if (m_upgradeEffectHelper) m_upgradeEffectHelper->Setup();
    if (m_inputMask) m_inputMask->Object().SetActive(false);
}

void UIDugoutPopupPowerUpResult::Play(const CardPtr& before, const CardPtr& after) {
    if (!m_upgradeEffectHelper) return;
    m_upgradeEffectHelper->Setup();
    ShowFace(m_charaCard, before);
    if (m_inputMask) m_inputMask->Object().SetActive(true);
    m_upgradeEffectHelper->Play(before, after, m_charaCard, Bind(this, [this] {
                                    AfterPresentation(SelectList());
                                    if (m_inputMask) m_inputMask->Object().SetActive(false);
                                    DugoutUI::FinishState(DugoutDirector::State::Back);
                                }));
}

}  // namespace Korvex
