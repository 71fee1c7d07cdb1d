#include "src/outgame/home/panels/UIHomeSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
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
    // The shared header and footer are the common screens' own.
    Engine::Unimplemented();
}

void UIHomeSystem::OnDestroyed() {
    UIHomePanel::OnDestroyed();
}

void UIHomeSystem::SlideBars(bool /*in*/) {
    Engine::Unimplemented();
}

void UIHomeSystem::OnOverlapWindow(bool /*isOverlap*/) {
    Engine::Unimplemented();
}

void UIHomeSystem::Open() {
    Show();
    SlideBars(true);
    if (m_shopButtonAnimationRoot) {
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
