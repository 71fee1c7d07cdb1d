/*
 * Runs the power-up presentation as one coroutine, with tweens and delayed calls beside it. Play
 * stores the cards and the completion action, then starts PlayEffectInternal, which loads the
 * effect assets, waits for the card faces, prepares the hidden effects and then follows a fixed
 * timetable, short for gained experience and longer for a changed evolve level. Both ways out, the
 * end of the coroutine and Stop, meet in CompleteAnimation, which hides everything and hands
 * control back to the host. Tweens tagged with kTweenId are ended together by Stop, while the
 * delayed level-up steps are held in members and ended one by one.
 */
#include "src/outgame/dugout/powerup/UIUpgradeEffectHelper.h"

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/layout/Grid.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpSelectList.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/CacheAssetBundleLoader.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/cards/UICharaCard.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIUpgradeEffectHelper, UIUpgradeEffectHelper::MaxLevelUpIcon)

namespace {

using ExtensionMethod::SetActive;

/// The smallest positive float: a gauge part above it counts as progress.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
/// Where the gauge and the icon row rest and where they stand while shown.
constexpr float kSliderHiddenLeft = -2000;
constexpr float kSliderHiddenRight = 2000;
constexpr float kIconsHidden = -600;
constexpr float kIconsShown = -500;
/// The layer of the interface, on which the level icons draw.
constexpr int kUILayer = 9;

// Changes x alone, so the y and z laid out in the scene survive. A null object is ignored.
void SetLocalX(const Ref<SceneObject>& object, float x) {
    if (!object) return;
    Vector3 position = object->LocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}

void SetLocalY(const Ref<SceneObject>& object, float y) {
    if (!object) return;
    Vector3 position = object->LocalPosition();
    position.y = y;
    object->SetLocalPosition(position);
}

// A template, so that ids from both the UISE and the Jingle group can be passed. Without a sound
// manager the result is an empty handle, which callers may drop or test before use.
template <class Id>
AudioHandle PlaySe(Id id) {
    return SoundManager::IsValid() ? SoundManager::I()->PlaySe(id, 1, false) : AudioHandle{};
}

}  // namespace

// The grid is found through the parent of the first icon root. With no icons, or no parent,
// m_EffectGrid stays null and the icon row is simply not laid out again later.
void UIUpgradeEffectHelper::OnCreated() {
    if (!m_effectMaxLevelUpIcons.empty() && m_effectMaxLevelUpIcons.front().root) {
        if (const Ref<SceneObject> parent = m_effectMaxLevelUpIcons.front().root->Parent()) {
            m_EffectGrid = parent->GetComponent<Engine::Grid>();
        }
    }
}

// CompleteAnimation leaves the gauge at 2000 on the right, not here at -2000, and Play does not
// move it. For the gauge to enter from the left, this has to run before Play.
void UIUpgradeEffectHelper::Setup() {
    SetActive(m_effectRoot, false);
    SetLocalX(m_sliderRoot, kSliderHiddenLeft);
    SetLocalY(m_iconRoot, kIconsHidden);
}

// There is no separate flag: Play switches the root on and CompleteAnimation switches it off, so
// the root's own state is the answer.
bool UIUpgradeEffectHelper::IsPlaying() const {
    return m_root && m_root->ActiveSelf();
}

// The gauge is set to the old progress before anything is visible, since PlayGaugeAnimation later
// starts from whatever the gauge shows. With a null `before` the gauge keeps its last value.
void UIUpgradeEffectHelper::Play(const CardPtr& before, const CardPtr& after, Ref<UICharaCard> renderCard,
                                 Action onComplete) {
    m_uicard = std::move(renderCard);
    m_after = after;
    m_onComplete = std::move(onComplete);
    if (before) SetGauge(PowerUpHelper::GetCurrentEvolveRate(*before));
    m_selectCharaCard = SelectListCharaCard();
    SetActive(m_effectRoot, true);
    SetActive(m_root, true);
    StartRoutine(PlayEffectInternal(before, after));
}

// Gives null when there is no dugout interface, or when the registered screen is not of the
// expected type. The presentation then neither waits for that card nor hides it.
Ref<UICharaCard> UIUpgradeEffectHelper::SelectListCharaCard() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<UIDugoutPowerUpSelectList> list =
        registry ? Ref<UIDugoutPowerUpSelectList>(
                       dynamic_cast<UIDugoutPowerUpSelectList*>(registry->GetUI(DugoutUI::UIType::PowerUpSelect).Get()))
                 : nullptr;
    return list ? list->CharaCard() : nullptr;
}

Routine UIUpgradeEffectHelper::PlayEffectInternal(CardPtr before, CardPtr after) {
    DOFadeMask(0.6f, 0.2f, 0);
    // True only when both records exist, so the level-up branch below can dereference `before` and
    // `after` without further checks.
    const bool isLevelUp = before && after && after->evolveLevel != before->evolveLevel;
    co_await LoadAssetBundle(isLevelUp);
    // Both faces must be drawn before the card comes up: the rendered one and the material screen's own.
    co_await Engine::Until(Bind(this, [this] {
        return (!m_uicard || m_uicard->IsSetup) && (!m_selectCharaCard || m_selectCharaCard->IsSetup);
    }));
    isLoaded = true;
    SetupCamera();
    // Hidden only after the wait above, and shown again by CompleteAnimation, so each way out has
    // to pass through there or the material screen would stay without its card.
    if (m_selectCharaCard) m_selectCharaCard->Object().SetActive(false);
    // Unscaled time, so the delay before a tap can skip does not stretch or shrink with the game's
    // time scale.
    m_startTime = Engine::Time::Unscaled();
    if (before) SetupMaxLevelIconEffect(*before);
    if (after && after->c) {
        if (isLevelUp) {
            SetupUpgradeEffect(*after->c);
            SetActive(m_effectUpgradeObj, true);
        } else {
            SetupExpGetEffect(*after->c);
            SetActive(m_effectExpGetObj, true);
        }
    }
    SetActive(m_effectCameraObj, true);
    PlaySe(SoundId::UISE::CardScaleUp);
    PlaySliderInAnimation(0.3f);
    // Same level: after one second the gauge fills for 0.5 seconds, slides out from 1.0 to 1.3
    // seconds after that, and the wait of 1.65 seconds lets the slide finish before
    // CompleteAnimation places everything at rest.
    if (!isLevelUp) {
        co_await Engine::Seconds(1.0f);
        if (before && after) PlayGaugeAnimation(*before, *after);
        PlaySliderOutAnimation(0.3f, 1.0f);
        DOFadeMask(0, 0.2f, 1.5f);
        co_await Engine::Seconds(1.65f);
    } else {
        // Level-up timetable, counted from the end of this half second: the gauge fills until 1.5,
        // the gauge and icons are put in place with the jingle at 2.2, the markers start at 4.5,
        // and the presentation closes at 6.0. Changing one of these times means checking the
        // others.
        co_await Engine::Seconds(0.5f);
        PlayGaugeLevelUpAnimation(*before, *after);
        m_ShutTween = Engine::Tweens::DelayedCall(2.2f, Bind(this, [this] {
                                                      if (m_sliderRoot) m_sliderRoot->SetLocalPosition({0, -360, 0});
                                                      if (m_iconRoot) m_iconRoot->SetLocalPosition({0, kIconsShown, 0});
                                                      // The jingle starts only while the presentation is
                                                      // still open. Its handle is kept because Stop has to
                                                      // silence it on a skip.
                                                      if (m_root && m_root->ActiveSelf())
                                                          m_EvolveSE = PlaySe(SoundId::Jingle::LimitBreak_Change);
                                                  }));
        // Copied into plain values because the callback runs 4.5 seconds later and should not
        // depend on the records.
        const int from = before->evolveLevel;
        const int to = after->evolveLevel;
        const float reached = static_cast<float>(after->evolveLevel) + PowerUpHelper::GetCurrentEvolveRate(*after);
        m_OpenTween =
            Engine::Tweens::DelayedCall(4.5f, Bind(this, [this, from, to, reached] {
                                            m_MarkerSequence = Engine::Tweens::NewSequence();
                                            // One marker for each level gained, half a second
                                            // apart. Going from level 1 to 3 lights the icons at
                                            // index 1 and 2, the first at once and the second 0.5
                                            // seconds later.
                                            for (int level = from; level < to; ++level) {
                                                const size_t index = static_cast<size_t>(level);
                                                m_MarkerSequence.AppendCallback(Bind(this, [this, index] {
                                                    if (index < m_effectMaxLevelUpIcons.size())
                                                        SetActive(m_effectMaxLevelUpIcons[index].upRoot, true);
                                                    PlaySe(SoundId::Jingle::LimitBreak_ChangeMark);
                                                }));
                                                m_MarkerSequence.AppendInterval(0.5f);
                                            }
                                            // The gauge holds its value within 0 to 1, so it reads full from the first
                                            // level on.
                                            SetGauge(reached);
                                        }));
        co_await Engine::Seconds(6.0f);
    }
    CompleteAnimation();
    if (m_ShutTween || m_OpenTween) {
        m_ShutTween.Kill(false);
        m_OpenTween.Kill(false);
    }
}

// Only the effects for the coming branch are requested, besides the camera and icon effects that
// both use. The loader is a local of the coroutine and so lives until the wait is over; a null
// yield counts as finished. The assets themselves are fetched afterwards through EffectAsset.
Routine UIUpgradeEffectHelper::LoadAssetBundle(bool isLevelUp) {
    CacheAssetBundleLoader loader;
    loader.AddRequest<SceneObject>(kEffectBundle, kCameraEffect);
    loader.AddRequest<SceneObject>(kEffectBundle, kLevelIconEffect);
    if (isLevelUp) {
        loader.AddRequest<SceneObject>(kEffectBundle, kUpgradeEffect);
        loader.AddRequest<SceneObject>(kEffectBundle, kLevelUpExtraEffect);
    } else {
        loader.AddRequest<SceneObject>(kEffectBundle, kExpGetEffect);
    }
    const std::shared_ptr<CacheAssetBundleLoader::LoadCountYield> yield = loader.Load();
    co_await Engine::Until([yield] { return !yield || !yield->keepWaiting(); });
}

Ref<SceneObject> UIUpgradeEffectHelper::EffectAsset(const char* name) {
    return AssetBundleManager::IsValid() ? AssetBundleManager::I()->Get<SceneObject>(kEffectBundle, name) : nullptr;
}

void UIUpgradeEffectHelper::SetupCamera() {
    if (!m_effectCameraObj) {
        if (const Ref<SceneObject> asset = EffectAsset(kCameraEffect))
            m_effectCameraObj = Instantiate(asset, m_effectRoot);
    }
    SetActive(m_effectCameraObj, false);
}

void UIUpgradeEffectHelper::SetupExpGetEffect(const CharaModel& data) {
    SetupCardEffect(kExpGetEffect, m_effectExpGetObj, m_effectExpGetCardHelper, m_expGetDepthHelper, data);
}

void UIUpgradeEffectHelper::SetupUpgradeEffect(const CharaModel& data) {
    SetupCardEffect(kUpgradeEffect, m_effectUpgradeObj, m_effectUpgradeCardHelper, m_upgradeDepthHelper, data);
}

// The effect, card model and depth helper are kept in the caller's members, passed by reference,
// and reused by later presentations. Only the card's texture is set anew each time. If the asset
// is not available, `effect` stays null and the next presentation tries again.
void UIUpgradeEffectHelper::SetupCardEffect(const char* asset, Ref<SceneObject>& effect,
                                            Ref<CardModelCreator::CardModelHelper>& card,
                                            Ref<SyncWidgetDepthHelper>& depth, const CharaModel& data) {
    if (!effect) {
        if (const Ref<SceneObject> source = EffectAsset(asset)) effect = Instantiate(source, m_effectRoot);
        if (!effect) return;
        const Ref<SceneObject> holder = effect->Find(kCardPath);
        if (m_cardModelCreator && holder) {
            card = m_cardModelCreator->InstantiateCard(holder);
            if (card && m_renderCamera) card->SetRenderTexture(m_renderCamera->TargetTexture());
        }
        depth = effect->GetOrAddComponent<SyncWidgetDepthHelper>();
        depth->SetTargetWidget(m_mask, 1, false);
    }
    // Switched off even when reused, so that PlayEffectInternal turns it on from an inactive
    // state.
    effect->SetActive(false);
    if (card) card->SetBackTexture(data);
}

void UIUpgradeEffectHelper::SetupMaxLevelIconEffect(const UserCharaDataModel& before) {
    // A record without card data counts as having no levels, which hides every icon root.
    const int top = before.c ? before.c->maxEvolveLevel : 0;
    // CompleteAnimation clears this flag, so the icons are built once per presentation and fit the
    // current card's number of levels.
    if (!m_isSetupMaxLevelUpIcon) {
        m_isSetupMaxLevelUpIcon = true;
        const Ref<SceneObject> asset = EffectAsset(kLevelIconEffect);
        for (size_t i = 0; i < m_effectMaxLevelUpIcons.size(); ++i) {
            MaxLevelUpIcon& icon = m_effectMaxLevelUpIcons[i];
            SetActive(icon.root, static_cast<int>(i) < top);
            // An icon made for an earlier card is never shown again: it makes way for this card's.
            if (icon.obj) Engine::Destroy(icon.obj);
            icon.obj = asset && icon.root ? Instantiate(asset, icon.root) : nullptr;
            if (!icon.obj) continue;
            icon.obj->SetLayerRecursively(kUILayer);
            icon.depthHelper = icon.obj->GetOrAddComponent<SyncWidgetDepthHelper>();
            icon.depthHelper->SetTargetWidget(m_mask, 2, false);
            icon.upRoot = icon.obj->Find("plus_root");
            icon.onRoot = icon.obj->Find("on");
            icon.offRoot = icon.obj->Find("off");
        }
        // Comes after the loop because the roots switched on and off there change which cells the
        // row has to place.
        if (m_EffectGrid) m_EffectGrid->Reposition();
    }
    for (size_t i = 0; i < m_effectMaxLevelUpIcons.size(); ++i) {
        const MaxLevelUpIcon& icon = m_effectMaxLevelUpIcons[i];
        // Shows the state before the power-up: at level 2 the icons 0 and 1 are on and the rest
        // off. The plus parts stay hidden until the marker sequence lights them.
        const bool reached = static_cast<int>(i) < before.evolveLevel;
        SetActive(icon.onRoot, reached);
        SetActive(icon.offRoot, !reached);
        SetActive(icon.upRoot, false);
        SetActive(icon.obj, true);
    }
}

void UIUpgradeEffectHelper::PlaySliderInAnimation(float time) {
    const Ref<Referable> self(this);
    if (m_sliderRoot) {
        TweenUtils::OwnedBy(Engine::Tweens::LocalMoveX(m_sliderRoot, 0, time).SetEase(Engine::Ease::OutCirc), self,
                            kTweenId);
    }
    if (m_iconRoot) {
        TweenUtils::OwnedBy(Engine::Tweens::LocalMoveY(m_iconRoot, kIconsShown, time).SetEase(Engine::Ease::OutCirc),
                            self, kTweenId);
    }
}

void UIUpgradeEffectHelper::PlaySliderOutAnimation(float time, float delay) {
    const Ref<Referable> self(this);
    if (m_sliderRoot) {
        TweenUtils::OwnedBy(Engine::Tweens::LocalMoveX(m_sliderRoot, kSliderHiddenRight, time)
                                .SetEase(Engine::Ease::InCirc)
                                .SetDelay(delay),
                            self, kTweenId);
    }
    if (m_iconRoot) {
        TweenUtils::OwnedBy(
            Engine::Tweens::LocalMoveY(m_iconRoot, kIconsShown, time).SetEase(Engine::Ease::InCirc).SetDelay(delay),
            self, kTweenId);
    }
}

// Used when the level is unchanged, so the progress moves directly between two values, for example
// from 0.2 to 0.6, without passing through a full gauge.
void UIUpgradeEffectHelper::PlayGaugeAnimation(const UserCharaDataModel& /*before*/, const UserCharaDataModel& after) {
    PlaySe(SoundId::Jingle::LimitBreak_NoChange);
    PlaySe(SoundId::Jingle::LimitBreak_Meter);
    if (!m_currentExpSlider) return;
    // This one carries no tag: after a skip it may still finish, out of sight.
    const float start = m_currentExpSlider->GetValue();
    Engine::Tweens::FromTo<float>(Bind(this, [this](float value) { SetGauge(value); }), start,
                                  PowerUpHelper::GetCurrentEvolveRate(after), 0.5f);
}

// Fills the gauge once, up to the next whole level, however many levels were gained; the markers
// show the number. From level 2 with progress 0.3 it runs from 2.3 to 3.0.
void UIUpgradeEffectHelper::PlayGaugeLevelUpAnimation(const UserCharaDataModel& before,
                                                      const UserCharaDataModel& /*after*/) {
    PlaySe(SoundId::Jingle::LimitBreak_Meter);
    const float level = static_cast<float>(before.evolveLevel);
    PlayGauge(level + PowerUpHelper::GetCurrentEvolveRate(before) + kEpsilon, level + 1.0f);
}

void UIUpgradeEffectHelper::PlayGauge(float startValue, float targetValue) {
    TweenUtils::OwnedBy(Engine::Tweens::FromTo<float>(Bind(this,
                                                           [this](float value) {
                                                               // The value counts levels and its fraction is the
                                                               // gauge part: 2.3 shows 0.3. At 3.0 the remainder is
                                                               // 0, which would show an empty gauge at the moment
                                                               // it fills, so 1 is shown instead.
                                                               const float part = std::fmod(value, 1.0f);
                                                               SetGauge(part > kEpsilon ? part : 1.0f);
                                                           }),
                                                      startValue, targetValue, 1.5f),
                        Ref<Referable>(this), kTweenId);
}

void UIUpgradeEffectHelper::DOFadeMask(float value, float time, float delay) {
    if (!m_mask) return;
    TweenUtils::OwnedBy(TweenUtils::DOAlpha(Ref<Engine::Widget>(m_mask), value, time).SetDelay(delay),
                        Ref<Referable>(this), kTweenId);
}

void UIUpgradeEffectHelper::SetGauge(float value) {
    if (m_currentExpSlider) m_currentExpSlider->SetValue(value);
}

// Shared by the natural end and the skip. It relies on the caller having no tagged slide still
// running, since such a tween would move the gauge or icons away from the places set here.
void UIUpgradeEffectHelper::CompleteAnimation() {
    SetActive(m_effectCameraObj, false);
    SetActive(m_effectUpgradeObj, false);
    SetActive(m_effectExpGetObj, false);
    if (m_isSetupMaxLevelUpIcon) {
        for (const MaxLevelUpIcon& icon : m_effectMaxLevelUpIcons) SetActive(icon.obj, false);
    }
    if (m_selectCharaCard) m_selectCharaCard->Object().SetActive(true);
    SetLocalX(m_sliderRoot, kSliderHiddenRight);
    SetLocalY(m_iconRoot, kIconsHidden);
    SetActive(m_root, false);
    m_isSetupMaxLevelUpIcon = false;
    if (m_onComplete) {
        // Moved out and cleared before the call, so the action runs once and a new one stored
        // during the call is not wiped afterwards.
        const Action complete = std::move(m_onComplete);
        m_onComplete = {};
        complete();
    }
}

// These do not carry kTweenId, so ending the tagged tweens does not reach them. The marker
// sequence exists only once the m_OpenTween callback has run.
void UIUpgradeEffectHelper::KillLevelUpTweens() {
    m_ShutTween.Kill(false);
    m_OpenTween.Kill(false);
    m_MarkerSequence.Kill(false);
}

void UIUpgradeEffectHelper::OnClickMask() {
    if (Engine::Time::Unscaled() - m_startTime > kSkipAfterSeconds) Stop();
}

void UIUpgradeEffectHelper::Stop() {
    if (!isLoaded) return;
    // The coroutine stops first, so it cannot reach CompleteAnimation a second time, and the
    // tagged tweens end before the resting places are set.
    StopAllRoutines();
    TweenUtils::Kill(*this, kTweenId, false);
    CompleteAnimation();
    // Has to follow the kill above, because this fade carries the same tag and would be ended with
    // the others.
    DOFadeMask(0, 0.2f, 0);
    KillLevelUpTweens();
    if (m_EvolveSE) m_EvolveSE.Stop(0);
}

}  // namespace Korvex
