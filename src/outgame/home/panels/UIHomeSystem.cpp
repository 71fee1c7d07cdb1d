/*
 * Creates the hub's header and footer, connects them to each other and moves them together with
 * the shop button. `OnStart` builds both bars and subscribes to the footer's overlap event, which
 * switches the header's shop button; `OnDestroyed` ends that subscription. `Open` and `Close` run
 * the same moves in opposite directions.
 */
#include "src/outgame/home/panels/UIHomeSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIHomeSystem)

namespace {

constexpr float kShopSlideSeconds = 0.4f;
constexpr Vector3 kShopShown{0, 0, 0};
constexpr Vector3 kShopHidden{0, 800, 0};

}  // namespace

void UIHomeSystem::OnStart() {
    // The footer does not exist yet at this point, so the callback looks it up when it runs
    // instead of capturing it.
    m_uiStatusHeader = UIUserStatusHeader::Instantiate(m_headerRoot, [] {
        if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) footer->OnClickedScout();
    });
    if (m_uiStatusHeader) m_uiStatusHeader->SetShopButtonEnabled(false);
    m_uiGlobalFooter = UIGlobalFooter::Instantiate(m_footerRoot, [] {
        const Ref<UIUserStatusHeader> header = UIUserStatusHeader::Instance();
        if (header && GlobalDataManager::IsValid()) header->SetUser(GlobalDataManager::I()->User(), false);
    });
    if (m_uiGlobalFooter) {
        // One below this panel's own depth: a panel at 20 puts the footer at 19.
        m_uiGlobalFooter->SetDepth(Depth() - 1);
        m_uiGlobalFooter->OnOverlapWindow.Add(this, &UIHomeSystem::OnOverlapWindow);
    }
}

void UIHomeSystem::OnDestroyed() {
    // Must match the `Add` in `OnStart`, or a footer that outlives this panel would still hold its
    // handler.
    if (m_uiGlobalFooter) m_uiGlobalFooter->OnOverlapWindow.Remove(this, &UIHomeSystem::OnOverlapWindow);
    UIHomePanel::OnDestroyed();
}

void UIHomeSystem::SlideBars(bool in) {
    if (in) {
        UIUserStatusHeader::Open();
        UIGlobalFooter::Open();
    } else {
        UIUserStatusHeader::Close();
        UIGlobalFooter::Close();
    }
}

void UIHomeSystem::OnOverlapWindow(bool isOverlap) {
    if (m_uiStatusHeader) m_uiStatusHeader->SetShopButtonEnabled(isOverlap);
}

void UIHomeSystem::Open() {
    Show();
    SlideBars(true);
    if (m_shopButtonAnimationRoot) {
        // `Open` and `Close` share the tag `shop`, so a slide still running is stopped before the
        // opposite one starts and the two do not pull the button both ways.
        TweenUtils::Kill(*this, "shop", false);
        TweenUtils::OwnedBy(Engine::Tweens::LocalMove(m_shopButtonAnimationRoot, kShopShown, kShopSlideSeconds)
                                .SetEase(Engine::Ease::OutQuart),
                            Ref<Referable>(this), "shop");
    }
}

void UIHomeSystem::Close() {
    SlideBars(false);
    if (m_shopButtonAnimationRoot) {
        TweenUtils::Kill(*this, "shop", false);
        TweenUtils::OwnedBy(Engine::Tweens::LocalMove(m_shopButtonAnimationRoot, kShopHidden, kShopSlideSeconds)
                                .SetEase(Engine::Ease::OutQuart),
                            Ref<Referable>(this), "shop");
    }
}

}  // namespace Korvex
