/*
 * Keeps the login bonus of the last reward reply in a static record and shows it on a screen of
 * its own. The network layer's hooks fill or clear the record, and Open takes it, starts the
 * effect, message, icon and sound, and then clears it. OK runs the caller's callback at once and
 * starts a routine that fades the effect and the screen. When the fade ends, the effect is
 * destroyed, the screen hidden and its alpha restored for the next opening.
 */
#include "src/outgame/social/UIHomeLoginBonus.h"

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/audio/SoundManager.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIHomeLoginBonus)

// The login bonus that home shows is the reward reply's; the network layer hands it over through these hooks.
[[maybe_unused]] static const bool kKeepsLoginBonus = [] {
    // This runs during static initialisation, before any screen exists, so the hooks may touch
    // only static state. The returned true merely gives the constant a value.
    HomeReplyHooks& hooks = HomeNetworkManager::Hooks();
    hooks.loginBonus = [](const RewardResponse& reply) { UIHomeLoginBonus::SetLoginBonusResponse(reply); };
    hooks.forgetLoginBonus = [] { UIHomeLoginBonus::ResetLoginBonusResponse(); };
    return true;
}();

void UIHomeLoginBonus::SetLoginBonusResponse(const RewardResponse* response) {
    if (!response) return;
    // The new record is filled before it replaces the old one, and a screen still holding the old
    // one keeps it alive through its own shared pointer.
    auto record = std::make_shared<LoginBonusReceiveResponse>();
    record->LoginBonus = response->loginBonus;
    record->UserLoginBonus = response->userLoginBonus;
    record->LoginBonusItem = response->loginBonusItem;
    s_LoginBonusResponse = std::move(record);
}

void UIHomeLoginBonus::ResetLoginBonusResponse() {
    s_LoginBonusResponse.reset();
}

bool UIHomeLoginBonus::HasLoginBonus() {
    return static_cast<bool>(s_LoginBonusResponse);
}

const std::shared_ptr<UIHomeLoginBonus::LoginBonusReceiveResponse>& UIHomeLoginBonus::StoredResponse() {
    return s_LoginBonusResponse;
}

bool UIHomeLoginBonus::IsExistBonus(const LoginBonusReceiveResponse& bonus) {
    // A reply without an item part and one with an empty item list both count as no bonus. Open
    // relies on this check before it reads the first item.
    return bonus.LoginBonusItem && !bonus.LoginBonusItem->items.empty();
}

void UIHomeLoginBonus::Open(Action onFinish) {
    m_isClosing = false;
    Show();
    m_onFinish = std::move(onFinish);
    // The message starts invisible and stays so when there is no reward to describe.
    if (m_alphaWidget) m_alphaWidget->SetAlpha(0);
    // The local copy keeps the record alive for the whole method, whatever happens to the static
    // one.
    const std::shared_ptr<LoginBonusReceiveResponse> record = s_LoginBonusResponse;
    if (!record) return;
    if (const Ref<HomeManager> manager = HomeManager::I(); manager && manager->effectMapping()) {
        // There is one handle for the effect, so the old object must be destroyed before the
        // handle is overwritten, or nothing could remove it later.
        ClearEffect();
        m_effect = manager->effectMapping()->Instantiate(HomeManager::EffectType::LoginBonus, {.parent = m_effectRoot});
    }
    if (m_animation) m_animation->Play();
    if (IsExistBonus(*record)) {
        if (m_descriptionText) m_descriptionText->SetText(record->LoginBonusItem->message);
        // Only the first reward gets an icon, even if the list holds more.
        const LoginBonusItemDetailModel& first = record->LoginBonusItem->items.front();
        SetupIncentive(first.type, first.params, first.chara);
        // The tween waits 0.25 seconds and then takes 0.75, so the message is fully visible one
        // second after opening.
        if (m_alphaWidget) TweenUtils::DOAlpha(m_alphaWidget, 1, kMessageFadeSeconds).SetDelay(kMessageFadeDelay);
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::LoginBonus, 1, false);
    // From here on HasLoginBonus is false, so the same bonus is not offered a second time.
    ResetLoginBonusResponse();
}

void UIHomeLoginBonus::SetupIncentive(PresentType type, const std::string& param, const CardPtr& chara) {
    // The icon is made once and reused: later calls only give it new data. It takes the depth of
    // the widget that holds its place.
    if (!m_item && m_itemWidget) {
        m_item = UIUserIncentiveItem::Instantiate(Ref<SceneObject>(m_itemWidget->Object()),
                                                  UIUserIncentiveItem::Size::Medium);
        if (m_item) m_item->SetDepth(m_itemWidget->Depth());
    }
    if (m_item) m_item->SetData(type, param, chara);
}

void UIHomeLoginBonus::OnPushOK() {
    // A second press while the screen fades out is not a second answer.
    if (m_isClosing) return;
    // Only Open lowers this flag again, so OK stays dead through the fade and until the next
    // opening.
    m_isClosing = true;
    // The sequence goes on while the screen fades out.
    if (const Action onFinish = std::exchange(m_onFinish, nullptr)) onFinish();
    StartRoutine(CloseEffect(Bind(this, [this] { OnEffectFinished(); })));
}

Routine UIHomeLoginBonus::CloseEffect(Action onComplete) {
    std::vector<Ref<Engine::SpriteRenderer>> sprites;
    std::vector<Ref<Engine::Renderer>> renderers;
    if (m_effect) {
        sprites = m_effect->GetComponentsInChildren<Engine::SpriteRenderer>(Inactive::Include);
        renderers = m_effect->GetComponentsInChildren<Engine::Renderer>(Inactive::Include);
    }
    const double start = Engine::Time::Scaled();
    while (true) {
        const double now = Engine::Time::Scaled();
        // The loop leaves before it writes an alpha of 0, so the last trace goes only when
        // onComplete destroys the effect and hides the screen.
        if (now >= start + kCloseFadeSeconds) break;
        const float ratio = static_cast<float>((now - start) / kCloseFadeSeconds);
        const float alpha = Math::Lerp(1, 0, ratio);
        for (const Ref<Engine::SpriteRenderer>& sprite : sprites) {
            // Checked anew in every frame, because an object can be destroyed while the routine
            // waits.
            if (!sprite) continue;
            Engine::Color color = sprite->GetColor();
            color.a = alpha;
            sprite->SetColor(color);
        }
        for (const Ref<Engine::Renderer>& renderer : renderers) {
            if (!renderer) continue;
            for (const std::shared_ptr<Engine::Material>& material : renderer->OwnMaterials()) {
                // Materials without the main colour property have no alpha to set here and are
                // left alone.
                if (!material || !material->HasProperty(Engine::Material::kMainColor)) continue;
                Engine::Color color = material->GetColor(Engine::Material::kMainColor);
                color.a = alpha;
                material->SetColor(Engine::Material::kMainColor, color);
            }
        }
        SetAlpha(alpha);
        co_await NextFrame{};
    }
    if (onComplete) onComplete();
}

void UIHomeLoginBonus::ClearEffect() {
    if (m_effect) Destroy(m_effect);
    // Emptying the handle makes a repeated call harmless: opening, the end of the fade and
    // destruction all come through here.
    m_effect = nullptr;
}

void UIHomeLoginBonus::OnEffectFinished() {
    ClearEffect();
    Hide();
    // The next opening starts from a screen at full strength.
    SetAlpha(1);
}

void UIHomeLoginBonus::OnDestroyed() {
    ClearEffect();
    UIHomePanel::OnDestroyed();
}

}  // namespace Korvex
