/*
 * Drives the animators of a pack-opening scene by setting boolean parameters and, for skips, by
 * jumping the current state to its end. The stage components look their parts up by child name in
 * Setup and clear the parameters there, so Setup must run before Open, Play or Next. A child that
 * is not found leaves a null reference, and later calls on it do nothing. CardPackOpenCamera
 * differs in that it searches on demand and needs no Setup.
 */
#include "src/outgame/gacha/packs/CardPackOpenStage.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"

namespace Korvex {

REGISTER(UICardPackOpen)
REGISTER(UICardPackOpenTurnOver)
REGISTER(UICardPackOpenFake)
REGISTER(CardPackOpenCamera)
REGISTER(UICardPackIconButton)

namespace {

Ref<Engine::Animator> AnimatorOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Engine::Animator>() : nullptr;
}

void SetBool(const Ref<Engine::Animator>& animator, const char* parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

}  // namespace

// The zero step follows Play so that the end pose is evaluated at once, with no time added.
void CardPackOpenAnimators::JumpToEnd(const Ref<Engine::Animator>& animator) {
    if (!animator || !animator->Controller()) return;
    animator->Play(animator->CurrentState().fullPathHash, 1.0f);
    animator->Step(0);
}

void UICardPackOpen::Setup(const DrawCharaGachaModel* drawCharaGachaModel) {
    const Ref<SceneObject> root = Object().Find("root");
    m_mainAnimator = AnimatorOf(root);
    SetBool(m_mainAnimator, "open", false);
    m_first = root ? root->Find("first") : nullptr;
    m_second = root ? root->Find("second") : nullptr;
    if (m_first) m_first->SetActive(true);
    if (m_second) m_second->SetActive(true);
    // With no draw result m_cardNum keeps its value, 3 at first. The list gets one entry per card,
    // null where the lookup below fails, so an index still means the same card.
    if (drawCharaGachaModel) m_cardNum = static_cast<int>(drawCharaGachaModel->ucdms.size());
    m_cardModelRoots.assign(static_cast<size_t>(std::max(0, m_cardNum)), nullptr);
    m_packRoot = m_second ? m_second->Find("pack_root") : nullptr;
    const Ref<SceneObject> card = m_second ? m_second->Find("card") : nullptr;
    m_cardAnimator = AnimatorOf(card);
    const Ref<SceneObject> efCard = card ? card->Find("ef_card") : nullptr;
    m_efCardAnimator = AnimatorOf(efCard);
    SetBool(m_efCardAnimator, "2nd", false);
    SetBool(m_efCardAnimator, "3rd", false);
    for (int i = 0; i < m_cardNum && efCard; ++i) {
        // Places are numbered from 01, so card 0 is looked up as "01"; its model root is the first
        // child of the place's first child.
        const Ref<SceneObject> place = efCard->Find(Format("{0:D2}", i + 1));
        const Ref<SceneObject> first = place && place->ChildCount() > 0 ? place->Child(0) : nullptr;
        m_cardModelRoots[static_cast<size_t>(i)] = first && first->ChildCount() > 0 ? first->Child(0) : nullptr;
    }
}

void UICardPackOpen::Open(int turnOverNum) {
    // Number 0 goes to the main animator, 1 and 2 to the one on ef_card. Other numbers are
    // ignored, here and in SkipAnim.
    switch (turnOverNum) {
        case 0: SetBool(m_mainAnimator, "open", true); break;
        case 1: SetBool(m_efCardAnimator, "2nd", true); break;
        case 2: SetBool(m_efCardAnimator, "3rd", true); break;
        default: break;
    }
}

void UICardPackOpen::SkipAnim(int turnOverNum) {
    switch (turnOverNum) {
        case 0:
            CardPackOpenAnimators::JumpToEnd(m_mainAnimator);
            // The pack is switched off directly, not left to the end pose of an animator.
            if (m_packRoot) m_packRoot->SetActive(false);
            CardPackOpenAnimators::JumpToEnd(m_cardAnimator);
            CardPackOpenAnimators::JumpToEnd(m_efCardAnimator);
            break;
        case 1:
        case 2: CardPackOpenAnimators::JumpToEnd(m_efCardAnimator); break;
        default: break;
    }
}

void UICardPackOpenTurnOver::Setup() {
    const Ref<SceneObject> card = Object().Find("root/card");
    if (!card) return;
    m_animator = AnimatorOf(card);
    SetBool(m_animator, "next", false);
    m_cardModelRoot = card->Find("CardModel");
    if (m_animator) m_animator->SetEnabled(false);  // nothing plays before the turn-over
}

void UICardPackOpenTurnOver::Play() {
    if (m_animator) m_animator->SetEnabled(true);
}

void UICardPackOpenTurnOver::Next() {
    SetBool(m_animator, "next", true);
}

void UICardPackOpenTurnOver::SkipAnim() {
    CardPackOpenAnimators::JumpToEnd(m_animator);
    // The list is gathered at the moment of the skip, so animators on anything attached under this
    // object since Setup jump too, switched-off ones included.
    for (const Ref<Engine::Animator>& animator :
         Object().GetComponentsInChildren<Engine::Animator>(Engine::Inactive::Include)) {
        CardPackOpenAnimators::JumpToEnd(animator);
    }
}

void UICardPackOpenFake::Setup() {
    m_animator = AnimatorOf(Object().Find("root"));
    SetBool(m_animator, "start", false);
}

void UICardPackOpenFake::Play() {
    SetBool(m_animator, "start", true);
}

void CardPackOpenCamera::Find() {
    // Each reference is searched until found and then kept. Next, Skip and SetCameraDepth call
    // this first, so they also work before OnStarted.
    if (!m_animator) m_animator = Object().GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
    if (!m_camera) m_camera = Object().GetComponentInChildren<Engine::Camera>(Engine::Inactive::Include);
}

void CardPackOpenCamera::Next() {
    Find();
    SetBool(m_animator, "open", true);
}

void CardPackOpenCamera::Skip() {
    Find();
    CardPackOpenAnimators::JumpToEnd(m_animator);
}

void CardPackOpenCamera::SetCameraDepth(int depth) {
    Find();
    if (m_camera) m_camera->SetDepth(static_cast<float>(depth));
}

void UICardPackIconButton::Setup(int index, Callback<void(int)> onDetail) {
    m_index = index;
    m_onDetail = std::move(onDetail);
}

void UICardPackIconButton::OnPushDetail() {
    if (m_onDetail) m_onDetail(m_index);
}

void UICardPackIconButton::ShowNewEffect(Ref<Engine::Sprite> renderTarget) {
    if (!m_newEffect) return;
    // The mark gets its target before it is switched on, so it does not appear without one.
    m_newEffect->SetTarget(std::move(renderTarget), 0);
    m_newEffect->Object().SetActive(true);
}

}  // namespace Korvex
