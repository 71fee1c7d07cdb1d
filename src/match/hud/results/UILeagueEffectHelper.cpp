/*
 * Plays a rank-up effect whose title sprites are swapped for those of the region and the league.
 * Setup stores the setting and starts RankUpRoutine, which loads both title textures, then the
 * effect asset, lets PlaceEffect build it, plays the jingle and reports back after kShownSeconds.
 * The textures have to arrive first, because PlaceEffect reads the region's width. Loading
 * callbacks and the routine meet through shared flags that the routine checks once a frame.
 */
#include "src/match/hud/results/UILeagueEffectHelper.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Widget.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UILeagueEffectHelper)

namespace {

/// Every object under `root`, itself included, inactive ones too, in pre-order.
void Walk(const Ref<SceneObject>& root, const std::function<void(const Ref<SceneObject>&)>& visit) {
    if (!root) return;
    visit(root);
    for (const Ref<SceneObject>& child : root->Children()) Walk(child, visit);
}

}  // namespace

// A new Type needs its own case here, or it drops to the last return and names no effect.
const char* UILeagueEffectHelper::EffectName(Type type) {
    switch (type) {
        case Type::V1: return "ef-52001";
        case Type::V2: return "ef-52002";
        case Type::V3: return "ef-52003";
        case Type::V4: return "ef-52004";
        case Type::V5: return "ef-52005";
        case Type::None: break;
    }
    return "";
}

void UILeagueEffectHelper::OnCreated() {
    Object().SetActive(true);
    if (m_mask) m_mask->Object().SetActive(false);
    if (m_effectRoot) m_effectRoot->SetActive(false);
}

// The widget is taken by value so that the coroutine holds its own Ref across the waits.
Routine UILeagueEffectHelper::FadeIn(Ref<Engine::Widget> widget) {
    if (!widget) co_return;
    widget->Object().SetActive(true);
    widget->SetAlpha(0);
    // Shared, because the tween's callback may still write it after the routine has ended; the
    // wait below also ends when the widget is gone.
    auto done = std::make_shared<bool>(false);
    TweenUtils::DOAlpha(widget, kMaskAlpha, kFadeSeconds).OnComplete([done] { *done = true; });
    while (!*done && widget) co_await NextFrame();
}

void UILeagueEffectHelper::FadeOut(Ref<Engine::Widget> widget, Action onComplete) {
    // A missing widget still completes, so a caller that continues in onComplete is not left
    // hanging.
    if (!widget) {
        if (onComplete) onComplete();
        return;
    }
    TweenUtils::DOAlpha(widget, 0, kFadeSeconds).OnComplete([widget, onComplete] {
        if (widget) widget->Object().SetActive(false);
        if (onComplete) onComplete();
    });
}

// One texture pixel becomes one unit, with the pivot in the middle: a 200 by 40 texture gives a
// 200 by 40 sprite. Without a texture the effect's own sprite stays as it was.
void UILeagueEffectHelper::ReplaceSprite(const Ref<Engine::SpriteRenderer>& renderer,
                                         const std::shared_ptr<Engine::Texture>& texture) {
    if (!renderer || !texture) return;
    renderer->SetTexture(texture, Rect{0, 0, 1, 1});
    renderer->SetPivot({0.5f, 0.5f});
    renderer->SetPixelsPerUnit(1);
    renderer->SetSize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

void UILeagueEffectHelper::Setup(Setting setting, Action onComplete) {
    m_setting = setting;
    m_onComplete = std::move(onComplete);
    StartRoutine(RankUpRoutine());
}

Routine UILeagueEffectHelper::RankUpRoutine() {
    auto region = std::make_shared<bool>(false);
    auto league = std::make_shared<bool>(false);
    // Each flag is set even if the load brought no texture, so the wait below ends; PlaceEffect
    // then leaves that title alone.
    UIHelper::LoadAsyncRegionTexture(m_setting.regionId, Bind(this, [this, region](Engine::AssetPtr asset) {
                                         m_texRegion = Engine::AssetCast<Engine::Texture>(asset);
                                         *region = true;
                                     }));
    UIHelper::LoadAsyncLeagueTexture(Bind(this, [this, league](Engine::AssetPtr asset) {
        m_texLeague = Engine::AssetCast<Engine::Texture>(asset);
        *league = true;
    }));
    while (!*region || !*league) co_await NextFrame();
    auto placed = std::make_shared<bool>(false);
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        // The flag is set after PlaceEffect returns, even if it built nothing, so the jingle does
        // not start before the effect stands.
        resources->LoadAsync(kEffectBundle, EffectName(m_setting.type), Engine::AssetType::Of<SceneObject>(),
                             Bind(this,
                                  [this, placed](Engine::AssetPtr asset) {
                                      PlaceEffect(Engine::TemplateRoot(asset));
                                      *placed = true;
                                  }),
                             {}, PosType::TAIL);
    }
    while (!*placed) co_await NextFrame();
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::LeagueRankUp, 1, false);
    co_await Seconds(kShownSeconds);
    // The effect is still on screen at this point; hiding it is up to Close.
    if (m_onComplete) m_onComplete();
}

void UILeagueEffectHelper::PlaceEffect(Ref<SceneObject> source) {
    if (m_effectRoot) m_effectRoot->SetActive(true);
    if (!source) return;
    m_effect = Engine::Instantiate(source, m_effectRoot);
    if (!m_effect) return;
    m_effect->SetName(source->Name());
    const float regionWidth = m_texRegion ? static_cast<float>(m_texRegion->Width()) : 0;
    Walk(m_effect, [this, regionWidth](const Ref<SceneObject>& node) {
        if (node->Name() == "home_league_title") {
            ReplaceSprite(node->GetComponent<Engine::SpriteRenderer>(), m_texRegion);
        } else if (node->Name() == "home_league_title_league") {
            // The region's sprite is centred, so its right edge moves by half of any change in
            // width, and this title follows by the same half. At x = 100 and scale 1, a width of
            // 403 gives 82 and a width of 303 gives 32.
            const Vector3 at = node->LocalPosition();
            // The league's title stands just after the region's, however wide that is.
            node->SetLocalPosition({at.x - 18 + (403 - regionWidth) * -0.5f * node->LocalScale().x, at.y + 7, at.z});
            ReplaceSprite(node->GetComponent<Engine::SpriteRenderer>(), m_texLeague);
        }
    });
}

void UILeagueEffectHelper::Close() {
    if (m_mask) m_mask->Object().SetActive(false);
    if (m_effectRoot) m_effectRoot->SetActive(false);
    FadeOut(m_mask, Bind(this, [this] {
                if (m_mask) m_mask->Object().SetActive(false);
                if (m_effectRoot) m_effectRoot->SetActive(false);
            }));
}

}  // namespace Korvex
