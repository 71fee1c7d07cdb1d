/*
 * Keeps one region's tag over its place on the map and decides its frame, its flag and whether a
 * tap counts. UpdatePosition carries the target's place from the map camera to the UI camera,
 * scales the tag by height and calls Show or Hide. Those two share m_isShow, the state last asked
 * for, and m_isPlayAnimation, which marks a change under way. UpdateInfo sets the flag from the
 * selected region and ends in UpdateColor, which picks the frame from the user's record.
 */
#include "src/outgame/home/map/UIMapSyncPartsNameItem.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/presentation/effects/EffectHelper.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIMapSyncPartsNameItem)

namespace {

constexpr float kFlagBounceSeconds = 1.0f;
constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.1f;
constexpr float kSmallScale = 0.5f;
constexpr int kLastStreakFrame = 4;
constexpr int kTopFrame = 5;
constexpr int kToWinFrame = 6;

}  // namespace

Ref<UIMapSyncPartsNameItem> UIMapSyncPartsNameItem::Instantiate(Ref<SceneObject> parent) {
    return ResourceManager::I()->Instantiate<UIMapSyncPartsNameItem>("Prefabs/Map/UIMapSyncPartsNameItem", parent);
}

void UIMapSyncPartsNameItem::OnCreated() {
    m_transCache = Object();
    // The bounce moves this object; where none is given, it moves the flag itself.
    if (!m_currentFlagTrans) m_currentFlagTrans = m_currentFlagObj;
}

void UIMapSyncPartsNameItem::Setup(PushCallback callback, RegionId id) {
    m_callback = std::move(callback);
    m_id = id;
    const RegionMasterModel* master = GlobalDataManager::I()->GetRegionMasterModel(id);
    m_label->SetText(master ? master->name : std::string());
    // UpdateInfo starts the bounce only when the flag goes from off to on, so the flag must begin
    // as off; one already on would stand still.
    m_currentFlagObj->SetActive(false);
    UpdateInfo();
}

void UIMapSyncPartsNameItem::SetSyncTarget(Ref<Engine::Camera> uiCamera, Ref<Engine::Camera> mapCamera,
                                           Ref<SceneObject> target) {
    m_uiCamera = uiCamera;
    m_mapCamera = mapCamera;
    m_target = target;
    m_transCache = Object();
}

void UIMapSyncPartsNameItem::SetEnabled(bool enabled) {
    m_button->SetInteractable(enabled);
}

std::string UIMapSyncPartsNameItem::FrameSpriteName(int bestWinStreak) {
    // Streaks 0 to 4 have a frame each and longer ones share frame 5: 3 gives 3, 12 gives 5. A
    // negative value gives frame 6.
    const int frame = bestWinStreak < 0 ? kToWinFrame : std::min(bestWinStreak, kTopFrame);
    return Format("outgame_leaguemap_nameBase_{0}", frame);
}

void UIMapSyncPartsNameItem::SetFrameSprite(int bestWinStreak) {
    m_currentBestWinStreak = bestWinStreak;
    m_frame->SetSpriteName(FrameSpriteName(bestWinStreak));
}

bool UIMapSyncPartsNameItem::IsCurrentFlagShown() const {
    return m_currentFlagObj->ActiveSelf();
}

void UIMapSyncPartsNameItem::UpdateInfo() {
    if (m_isShowCurrentFlag) {
        const bool isCurrent = GlobalDataManager::I()->CurrentSelectedRegionId() == m_id;
        if (IsCurrentFlagShown() != isCurrent) {
            if (IsCurrentFlagShown()) {
                m_currentFlagObj->SetActive(false);
                TweenUtils::Kill(*this, "CurrentFlagAnimation", false);
                m_currentFlagTrans->SetLocalPosition(currentFlagMoveEnd);
            } else {
                m_currentFlagObj->SetActive(true);
                // The flag can also be switched off elsewhere without ending its bounce, so an old
                // one is stopped before a new one starts.
                TweenUtils::Kill(*this, "CurrentFlagAnimation", false);
                TweenUtils::OwnedBy(TweenUtils::DOLocalMoveFrom(m_currentFlagTrans, currentFlagMoveStart,
                                                                currentFlagMoveEnd, kFlagBounceSeconds)
                                        .SetLoops(-1, Engine::LoopType::Yoyo),
                                    Ref<Referable>(this), "CurrentFlagAnimation");
            }
        }
    } else {
        m_currentFlagObj->SetActive(false);
    }
    UpdateColor();
}

void UIMapSyncPartsNameItem::UpdateColor() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel(m_id);
    int value = -1;
    if (data->CurrentLeagueMode() == LeagueMode::REGION) {
        value = record ? static_cast<int>(record->bestWinStreak) : 0;
        const RegionMasterModel* mine = data->GetRegionMasterModel(m_id);
        const RegionMasterModel* selected = data->GetRegionMasterModel(data->CurrentSelectedRegionId());
        const bool sameGroup = mine && selected && mine->groupId == selected->groupId;
        // Say the group's best is 2 and the selected region belongs to this group: a tag at 2
        // turns to frame 6, while one at 3 keeps frame 3. A tag at 5 or more keeps frame 5 even
        // when the group's best equals it, and with the current flag turned off the plain streak
        // is shown.
        if (value <= kLastStreakFrame && sameGroup && value == data->GetCurrentGroupBestWinStreak() &&
            m_isShowCurrentFlag) {
            value = -1;
        }
    } else if (record && record->bestWinStreak != 0) {
        // Outside the region league a region without a streak stays at -1, and so gets frame 6 and
        // not frame 0.
        value = static_cast<int>(record->bestWinStreak);
    }
    SetFrameSprite(value);
}

void UIMapSyncPartsNameItem::SetShowCurrentFlag(bool show) {
    m_isShowCurrentFlag = show;
    UpdateInfo();
}

void UIMapSyncPartsNameItem::UpdatePosition(float zoomYPos) {
    m_zoomYPos = zoomYPos;
    if (m_target && m_uiCamera && m_mapCamera) {
        // Viewport coordinates are relative to a camera's view, so a point taken from the map
        // camera can be handed to the UI camera and lands on the same spot of the screen.
        const Vector3 viewport = m_mapCamera->WorldToViewportPoint(m_target->Position());
        const Vector3 world = m_uiCamera->ViewportToWorldPoint(viewport);
        m_transCache->SetPosition({world.x, world.y, 0});
    }
    if (zoomYPos < ZoomShowLimitPos) {
        // The scale falls evenly with height: 1.3 at 0, 1.0 at half the limit, close to 0.7 just
        // under it. The tag with the flag is 0.1 larger.
        float scale = 1.3f - 0.6f * zoomYPos / ZoomShowLimitPos;
        if (IsCurrentFlagShown()) scale += 0.1f;
        m_updateScale = {scale, scale, m_transCache->LocalScale().z};
        m_transCache->SetLocalScale(m_updateScale);
        Show();
    } else {
        Hide(false);
    }
}

void UIMapSyncPartsNameItem::Show() {
    if (m_isShow) return;
    // Set before the UpdatePosition below, which calls Show again; the check above then ends the
    // recursion.
    m_isShow = true;
    TweenUtils::Kill(*this, "Anim", false);
    UpdatePosition(m_zoomYPos);
    m_root->SetActive(false);
    // Taps are refused for about 0.4 seconds: the root stays off for 0.2, then grows from half
    // size to full in another 0.2.
    m_isPlayAnimation = true;
    TweenUtils::OwnedBy(Engine::Tweens::DelayedCall(kShowSeconds, Bind(this, [this] { m_root->SetActive(true); })),
                        Ref<Referable>(this), "Anim");
    TweenUtils::OwnedBy(TweenUtils::DOScaleFrom(m_root, Vector3::One * kSmallScale, Vector3::One, kShowSeconds)
                            .SetDelay(kShowSeconds)
                            .SetEase(Engine::Ease::OutBack)
                            .SetUnscaled()
                            .OnComplete(Bind(this, [this] { m_isPlayAnimation = false; })),
                        Ref<Referable>(this), "Anim");
}

void UIMapSyncPartsNameItem::Hide(bool immediate) {
    if (!m_isShow) return;
    m_isShow = false;
    TweenUtils::Kill(*this, "Anim", false);
    if (immediate) {
        m_root->SetActive(false);
        m_isPlayAnimation = false;
        return;
    }
    m_isPlayAnimation = true;
    TweenUtils::OwnedBy(
        Engine::Tweens::Scale(m_root, kSmallScale, kHideSeconds).SetEase(Engine::Ease::InBack).SetUnscaled(),
        Ref<Referable>(this), "Anim");
    // This shares its name with the shrink, so a Show within the 0.1 seconds cancels both; left
    // running, it would switch the root off while the tag is coming back.
    TweenUtils::OwnedBy(Engine::Tweens::DelayedCall(kHideSeconds, Bind(this,
                                                                       [this] {
                                                                           m_root->SetActive(false);
                                                                           m_isPlayAnimation = false;
                                                                       })),
                        Ref<Referable>(this), "Anim");
}

void UIMapSyncPartsNameItem::OnPushLabel() {
    if (!m_isShow || m_isPlayAnimation) return;
    if (m_callback) m_callback(m_id);
}

// The flag stays off until an UpdateInfo finds this region selected and the flag wanted. The
// effect follows after 2 seconds.
void UIMapSyncPartsNameItem::PlayWinAnimation() {
    m_currentFlagObj->SetActive(false);
    Engine::Tweens::DelayedCall(
        2.0f,
        Bind(this,
             [this] { EffectHelper::EmmitEffect("Effects/ef-Home", "ef-73001", m_effectRoot, m_frame, 2.0f, {}, 2); }))
        .SetTarget(Ref<Referable>(this));
}

}  // namespace Korvex
