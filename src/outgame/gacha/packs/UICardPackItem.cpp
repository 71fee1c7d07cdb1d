/*
 * Shows one card-pack slot and animates it. Setup stores the pack and looks up its opener;
 * ApplyStatusToUI turns the two into a state and decides from it which parts are visible, whether
 * the button reacts and which texts are filled. OnFrame reads the same state to scroll the banner.
 * The drop, count-up and hide animations move the button or the gauge and finish with a fresh
 * Setup or the caller's callback. Focus shifts widget depths against the values recorded in
 * OnCreated.
 */
#include "src/outgame/gacha/packs/UICardPackItem.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/match/presentation/effects/EffectHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"

namespace Korvex {

REGISTER(UICardPackItem)

namespace {

constexpr const char* kFocusTweens = "FocusAnimation";
constexpr const char* kScoutCardUnlimited = "cardpack_scout_scoutmanCard";
constexpr const char* kScoutCardLimited = "cardpack_scout_scoutmanCard_02";
constexpr const char* kSlotUnlimited = "outgame_scout_autoBG_b";
constexpr const char* kSlotLimited = "outgame_scout_autoBG_b_orange";
constexpr const char* kScoutBundle = "Effects/ef-Scout";
constexpr float kDropHeight = 1500;
constexpr float kDropSeconds = 0.5f;
constexpr float kLandingJingleSeconds = 0.4f;
constexpr float kLandingEffectSeconds = 2;
constexpr int kDroppingDepth = 10;
constexpr float kCountSeconds = 1.0f;
constexpr float kHiddenHeight = -1000;
constexpr float kHideSeconds = 0.8f;
constexpr float kBannerFadeSeconds = 1.0f;
constexpr float kFocusHeight = 20;
constexpr float kFocusMoveSeconds = 0.3f;
constexpr float kFocusScaleSeconds = 0.2f;
constexpr int kFocusDepthStep = 100;

void PlaySe(SoundId::Gacha id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id);
}

std::shared_ptr<UserCardPackData> Packs() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetUserCardPackData() : nullptr;
}

/// The widget's own touch area.
void SetTouchable(const Ref<Engine::Widget>& area, bool touchable) {
    if (area) area->SetTouchable(touchable);
}

/// The local x of a banner text that crosses from `from` to -`from` in `period` seconds, `offset` seconds along.
float BannerX(float from, float period, float offset) {
    const float turns = (offset + Time::Scaled()) / period;
    return from - 2 * from * (turns - std::floor(turns));
}

void SetLocalX(const Ref<SceneObject>& object, float x) {
    if (!object) return;
    Vector3 position = object->LocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}

}  // namespace

// Records each widget's resting depth, inactive ones included, before any focus changes it.
// Widgets added later are not in the list and so do not move with SetFocus.
void UICardPackItem::OnCreated() {
    for (const Ref<Engine::Widget>& widget : Object().GetComponentsInChildren<Engine::Widget>(Inactive::Include)) {
        m_depthDic.emplace_back(widget, widget->Depth());
    }
    m_IsBlackLimit = false;
}

void UICardPackItem::Setup(const std::optional<UserCardPackModel>& data, bool isNewFlag, bool forceIgnoreOpener,
                           bool isNegotiation) {
    m_data = data;
    m_isNewFlag = isNewFlag;
    m_isNegotiation = isNegotiation;
    if (!m_data) {
        m_state = State::Empty;
        // An emptied slot shows no time limit of the pack it held.
        m_IsBlackLimit = false;
        m_opener.reset();
    } else {
        // With forceIgnoreOpener the lookup is skipped and m_opener ends up empty, so the slot
        // shows a held pack even if an opener exists for it.
        const std::shared_ptr<UserCardPackData> packs = forceIgnoreOpener ? nullptr : Packs();
        const UserPackOpenerModel* opener = packs ? packs->GetUserPackOpener(*m_data) : nullptr;
        // Kept as a copy, so the slot does not hold on to the pointer that the lookup returned.
        m_opener = opener ? std::optional(*opener) : std::nullopt;
    }
    ApplyStatusToUI(true);
}

void UICardPackItem::ApplyStatusToUI(bool instant) {
    // A pack with an opener is being scouted, a pack alone is just held, and with no pack the
    // Empty state set by Setup stands. The scouting case leaves m_IsBlackLimit untouched; that
    // does no harm because scouting is tested before it below and in OnFrame.
    if (m_data && m_opener) {
        m_state = State::ScoutSet;
        m_isNewFlag = false;
        KuiTools::SetSpriteName(m_scoutSprite, m_opener->orderNumber == 0 ? kScoutCardUnlimited : kScoutCardLimited);
    } else if (m_data) {
        m_state = State::HasPack;
        m_IsBlackLimit = m_data->limitedAt.has_value();
    }
    KuiTools::SetActive(m_newRoot, m_isNewFlag);
    if (m_newRoot) {
        if (const Ref<UIAssetBundleTemplate> loader = m_newRoot->GetComponent<UIAssetBundleTemplate>()) {
            loader->SetTarget(m_bgSprite, NEW_EFFECT_DEPTH_OFFSET);
        }
    }
    const bool scouting = m_state == State::ScoutSet;
    KuiTools::SetActive(m_packTexture, scouting || m_state == State::HasPack);
    KuiTools::SetActive(m_spRoot, scouting || m_IsBlackLimit);
    KuiTools::SetActive(m_emptySliderBgSprite, !scouting);
    KuiTools::SetActive(m_scoutSprite, scouting && !m_isNegotiation);
    if (scouting) {
        // Without `instant` the banner's visibility and colour are left as they are, so
        // PlayAnimOpenNegotiation(false) can fade it in separately.
        if (instant) PlayAnimOpenNegotiation(true);
        KuiTools::SetSpriteName(m_negotiation, DENKOU_DEFAULT);
        KuiTools::SetActive(m_NegotiationDefaultRoot, true);
        KuiTools::SetActive(m_NegotiationLimitRoot, false);
        KuiTools::SetActive(m_spGuageRoot, m_isNegotiation);
    } else if (m_IsBlackLimit) {
        KuiTools::SetActive(m_negotiation, true);
        KuiTools::SetActive(m_spGuageRoot, false);
        KuiTools::SetSpriteName(m_negotiation, DENKOU_DEFAULT_LIMIT);
        KuiTools::SetActive(m_NegotiationDefaultRoot, false);
        KuiTools::SetActive(m_NegotiationLimitRoot, true);
        if (m_data && m_data->limitedAt) {
            const int64_t now = TimeManager::IsValid() ? TimeManager::I()->unixTimestamp() : 0;
            const Engine::TimeSpan left =
                TimeManager::GetLocalUnixTime(*m_data->limitedAt) - TimeManager::GetLocalUnixTime(now);
            // TotalHours folds whole days into the hours: 1 day, 2 hours and 5 minutes left reads
            // as 26 hours and 5 minutes. The text is computed here and not in OnFrame, so it
            // stands still until the next call.
            const std::string text = Format("{0}時間{1}分", static_cast<int>(left.TotalHours()), left.Minutes());
            for (const Ref<Engine::Label>& label : m_LimitTimeLabel) KuiTools::SetLabelText(label, text);
        }
    }
    // Has to come after the state is settled, since SetButtonEnabled lets the button react only in
    // HasPack.
    SetButtonEnabled(true);
    if (m_state != State::Empty && m_data) {
        const std::string bundle = m_data->GetPackBundleName();
        if (m_packTexture && !bundle.empty()) m_packTexture->SetAssetBundleAsync(bundle, "pack");
        if (scouting) SetSpPoint(static_cast<float>(m_data->restPoint));
    }
    KuiTools::SetActive(m_bgSprite, !m_isNegotiation && m_state != State::Empty);
    // A pack without an opener gets the same background as one whose opener has an orderNumber
    // other than 0.
    KuiTools::SetSpriteName(m_bgSprite, m_opener && m_opener->orderNumber == 0 ? kSlotUnlimited : kSlotLimited);
}

void UICardPackItem::SetPanelDepth(int depth, float alpha) {
    if (!m_scoutPanel) return;
    m_scoutPanel->SetDepth(depth);
    m_scoutPanel->SetAlpha(alpha);
}

// Takes the points still missing, not those earned. With openPoint 100 and point 30 the bar stands
// at 0.7 and the labels read "70" and "/100 sp". The total comes from m_data, so the pack must be
// set first.
void UICardPackItem::SetSpPoint(float point) {
    const CardPackModel* kind = m_data ? m_data->GetPackInfo() : nullptr;
    const int open = kind ? kind->openPoint : 0;
    const float earned = static_cast<float>(open) - point;
    // A kind that needs no points is full at once.
    KuiTools::SetProgressValue(m_slider, open > 0 ? earned / static_cast<float>(open) : 1.0f);
    KuiTools::SetLabelText(m_currentSpLabel, Format("{0}", static_cast<int>(earned)));
    KuiTools::SetLabelText(m_targetSpLabel, Format("/{0} sp", open));
}

void UICardPackItem::ShowSpGuage(bool show) {
    KuiTools::SetActive(m_spGuageRoot, show);
    KuiTools::SetActive(m_spEmptyGuage, show);
}

void UICardPackItem::ShowEffect(bool show) {
    // In any other state the call changes nothing, not even with `show` false.
    if (m_state == State::ScoutSet) KuiTools::SetActive(m_effectRoot, show);
}

void UICardPackItem::SetButtonEnabled(bool enabled) {
    if (m_button) m_button->SetInteractable(enabled && m_state == State::HasPack);
}

void UICardPackItem::PlayAnimOpenNegotiation(bool instant) {
    if (!m_negotiation) return;
    m_negotiation->Object().SetActive(true);
    if (instant) {
        m_negotiation->SetColor(Color(1, 1, 1, 1));
        return;
    }
    // The banner starts fully transparent, so the fade runs from nothing even if it was visible
    // before.
    m_negotiation->SetColor(Color(1, 1, 1, 0));
    TweenUtils::DOColor(m_negotiation, Color(1, 1, 1, 1), kBannerFadeSeconds);
}

void UICardPackItem::SetFocus(bool focus, bool select) {
    // Running focus tweens are stopped first; otherwise an old move and a new one would pull the
    // same object to different heights.
    TweenUtils::Kill(*this, kFocusTweens, false);
    m_isForcas = focus;
    m_isSelect = select;
    const Ref<SceneObject> self(&Object());
    const auto owned = [this](Engine::Tween tween) {
        TweenUtils::OwnedBy(std::move(tween), Ref<Referable>(this), kFocusTweens);
    };
    if (focus) {
        // Focus without selection raises the depths but leaves the item at its height.
        if (select) {
            owned(Engine::Tweens::LocalMoveY(self, kFocusHeight, kFocusMoveSeconds));
            owned(Engine::Tweens::Scale(self, 1.0f, kFocusScaleSeconds));
        }
        // An empty slot takes no touches while focused; losing focus turns the touch area on again
        // in every state.
        if (m_state == State::Empty) SetTouchable(m_buttonCollider, false);
        // The step is added to the recorded depth and not to the current one, so focusing twice
        // does not add up: a widget at 5 goes to 105 both times and returns to 5.
        for (const auto& [widget, depth] : m_depthDic) {
            if (widget) widget->SetDepth(depth + kFocusDepthStep);
        }
        return;
    }
    owned(Engine::Tweens::LocalMoveY(self, 0, kFocusMoveSeconds));
    owned(Engine::Tweens::Scale(self, 1.0f, kFocusScaleSeconds));
    SetTouchable(m_buttonCollider, true);
    for (const auto& [widget, depth] : m_depthDic) {
        if (widget) widget->SetDepth(depth);
    }
}

float UICardPackItem::ButtonHeight() const {
    return m_button ? m_button->Object().LocalPosition().y : 0;
}

void UICardPackItem::SetButtonHeight(float height) {
    if (!m_button) return;
    Vector3 position = m_button->Object().LocalPosition();
    position.y = height;
    m_button->Object().SetLocalPosition(position);
}

// Drops the button into the slot from above and runs `onComp` on landing, without waiting for the
// landing effect to end. Without a button it counts as landed at once. m_spRoot is hidden at the
// start and stays so until something like ApplyStatusToUI shows it again.
Routine UICardPackItem::PlayAttachSlotAnimation(Action onComp) {
    SetButtonHeight(kDropHeight);
    KuiTools::SetActive(m_spRoot, false);
    KuiTools::SetActive(m_emptySliderBgSprite, false);
    // The pack texture is drawn at a depth of its own while it falls; its former depth is
    // remembered here and put back on landing.
    const int depth = m_packTexture ? m_packTexture->Depth() : 0;
    if (m_packTexture) m_packTexture->SetDepth(kDroppingDepth);
    PlaySe(SoundId::Gacha::CardPackSlideToSlot);
    // Shared by the coroutine and the tween's callback, so the flag stays valid whichever of them
    // ends first.
    const auto landed = std::make_shared<bool>(false);
    if (m_button) {
        Engine::Tweens::LocalMoveY(Ref<SceneObject>(&m_button->Object()), Object().LocalPosition().y, kDropSeconds)
            .SetEase(Engine::Ease::OutCubic)
            .SetTarget(Ref<Referable>(this))
            .OnComplete(Bind(this, [this, depth, landed] {
                EffectHelper::EmmitEffect(kScoutBundle, "ef-01004", Ref<SceneObject>(&m_button->Object()),
                                          m_packTexture, kLandingEffectSeconds,
                                          Bind(this,
                                               [this](Ref<SceneObject> effect) {
                                                   if (effect && m_button) {
                                                       effect->SetPosition(m_button->Object().Position());
                                                       effect->SetLocalRotation(Quaternion::Identity);
                                                   }
                                                   KuiTools::SetActive(m_emptySliderBgSprite, true);
                                               }),
                                          kDroppingDepth);
                if (m_packTexture) m_packTexture->SetDepth(depth);
                *landed = true;
            }));
    } else {
        *landed = true;
    }
    // Timed separately from the fall: the jingle starts at 0.4 s, a tenth of a second before the
    // pack lands at 0.5 s.
    Engine::Tweens::DelayedCall(
        kLandingJingleSeconds,
        [] {
            if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::LoginBonus);
        },
        true);
    while (!*landed) co_await NextFrame();
    if (onComp) onComp();
}

// Missing points fall from the old pack's value to the new one's, which SetSpPoint shows as a
// rise: with openPoint 100, going from 60 to 30 counts from 40 up to 70. m_data stays the old pack
// until the tween ends, and `newCard` is captured by value to last that long.
void UICardPackItem::PlayCountUpAnimation(UserCardPackModel newCard) {
    PlaySe(SoundId::Gacha::SP_Increase);
    const float from = m_data ? static_cast<float>(m_data->restPoint) : 0;
    Engine::Tweens::FromTo<float>(Bind(this, [this](float point) { SetSpPoint(point); }), from,
                                  static_cast<float>(newCard.restPoint), kCountSeconds)
        .SetEase(Engine::Ease::OutSine)
        .SetTarget(Ref<Referable>(this))
        .OnComplete(Bind(this, [this, newCard] {
            if (newCard.restPoint < 1) PlaySe(SoundId::Gacha::SP_Full);
            Setup(newCard, false, false, false);
            // Must follow Setup, which may have made the button react again.
            if (m_button) m_button->SetInteractable(false);
        }));
}

void UICardPackItem::PlayPackOpenHideAnimation(Action onComplete) {
    KuiTools::SetActive(m_spRoot, false);
    KuiTools::SetActive(m_emptySliderBgSprite, false);
    // Without a button there is nothing to move, so the background goes and the callback runs
    // within this call.
    if (!m_button) {
        KuiTools::SetActive(m_bgSprite, false);
        if (onComplete) onComplete();
        return;
    }
    Engine::Tweens::LocalMoveY(Ref<SceneObject>(&m_button->Object()), kHiddenHeight, kHideSeconds)
        .SetEase(Engine::Ease::OutCubic)
        .SetTarget(Ref<Referable>(this))
        .OnComplete(Bind(this, [this, onComplete] {
            // The background stays until the pack has sunk out of the slot.
            KuiTools::SetActive(m_bgSprite, false);
            if (onComplete) onComplete();
        }));
}

bool UICardPackItem::IsNotAttachedToSlot() const {
    // Judged by the button's height and not by a flag, so it follows whatever the drop and hide
    // animations did. Without a button the height reads as 0.
    return ButtonHeight() <= kDetachedHeight;
}

void UICardPackItem::OnClickCardPack() {
    if (onClick) onClick(Ref<UICardPackItem>(this));
}

Vector3 UICardPackItem::ScoutSpritePos() const {
    return m_scoutSprite ? m_scoutSprite->Object().Position() : Object().Position();
}

void UICardPackItem::OnFrame() {
    if (m_state == State::ScoutSet) {
        // Positions come from the shared scaled time and the index alone, so no progress is stored
        // and the banners of several slots run in step. Each text here trails its neighbour by 2
        // of 6 seconds, in the limited banner by 6 of 12.
        for (size_t i = 0; i < m_scoutTexts.size(); ++i) {
            SetLocalX(m_scoutTexts[i], BannerX(150, 6, 2.0f * static_cast<float>(i)));
        }
    } else if (m_IsBlackLimit) {
        for (size_t i = 0; i < m_LimitScoutTexts.size(); ++i) {
            SetLocalX(m_LimitScoutTexts[i], BannerX(350, 12, 6.0f * static_cast<float>(i)));
        }
    }
}

}  // namespace Korvex
