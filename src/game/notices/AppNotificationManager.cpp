/*
 * Keeps the waiting notices sorted and shows them one at a time beneath a sliding root. AddInform
 * only queues; Play slides the root in, and the end of that slide enters NextInform, which each
 * banner's OnOut then calls again. NextInform removes the old banner and shows the next, closes
 * when the queue is empty, or slides the root out if Stop has cleared the playing flag.
 */
#include "src/game/notices/AppNotificationManager.h"

#include <algorithm>

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "src/game/notices/AppNotificationItem.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {
namespace {

namespace Tweens = Engine::Tweens;

constexpr const char* kItemTemplate = "Prefabs/UI/Item/AppNotificationItem";
constexpr float kShownY = 0.0f;
constexpr float kHiddenY = 200.0f;
// One depth each for the frame, the label and the icon, so that banners in the list would not
// interleave.
constexpr int kDepthsPerBanner = 3;

}  // namespace

REGISTER(AppNotificationManager)

void AppNotificationManager::AddInform(const std::vector<InformTextModel>& models) {
    m_ReservedList.insert(m_ReservedList.end(), models.begin(), models.end());
    // The sort is descending and stable: priorities 1, 5, 5 become 5, 5, 1, with the two equal
    // notices still in order of arrival.
    std::ranges::stable_sort(m_ReservedList, std::greater(), &InformTextModel::priority);
}

void AppNotificationManager::Play() {
    if (m_IsPlaying || m_ReservedList.empty()) {
        return;
    }
    if (m_IsClosing) {
        // The slide out ends in Close, which would clear the playing flag set below.
        m_SlideOut.Kill();
        const Vector3 position = m_ItemRoot->LocalPosition();
        m_ItemRoot->SetLocalPosition({position.x, kHiddenY, position.z});
    }
    m_SlideIn = Tweens::LocalMoveY(m_ItemRoot, kShownY, ANIMATION_TIME)
                    .SetEase(Engine::Ease::OutCubic)
                    .SetTarget(this)
                    .SetId(TWEEN_ID_IN)
                    .OnComplete(Bind(this, &AppNotificationManager::NextInform));
    m_IsPlaying = true;
}

void AppNotificationManager::NextInform() {
    Clear();
    if (!m_IsPlaying) {
        SlideOut();
    } else if (m_ReservedList.empty()) {
        Close();
    } else {
        ShowBanner(PopFirstInform());
    }
}

void AppNotificationManager::ShowBanner(const InformTextModel& notice) {
    const auto item = ResourceManager::I()->Instantiate<AppNotificationItem>(kItemTemplate, m_ItemRoot);
    item->Setup(notice, kDepthsPerBanner * static_cast<int>(m_ShowItemList.size()));
    // Binding after Setup is still in time, since OnOut comes only at the end of a slide out.
    item->OnOut = Bind(this, &AppNotificationManager::NextInform);
    m_ShowItemList.push_back(item);
}

void AppNotificationManager::SlideOut() {
    if (std::exchange(m_IsClosing, true)) {
        return;
    }
    m_SlideIn.Kill(true);
    m_SlideOut = Tweens::LocalMoveY(m_ItemRoot, kHiddenY, ANIMATION_TIME)
                     .SetTarget(this)
                     .SetId(TWEEN_ID_OUT)
                     .OnComplete(Bind(this, &AppNotificationManager::Close));
}

// The queue is left alone, so notices still waiting are shown by the next Play.
void AppNotificationManager::Close() {
    m_IsPlaying = false;
    m_IsClosing = false;
    Clear();
}

void AppNotificationManager::Clear() {
    // The member is emptied before the first Destroy, so code reached from there finds no banner
    // left in it.
    for (const Ref<AppNotificationItem>& item : std::exchange(m_ShowItemList, {})) {
        if (item) {
            Destroy(item->Object());
        }
    }
}

InformTextModel AppNotificationManager::PopFirstInform() {
    // Needs a non-empty queue, which NextInform checks. The front is moved from and has to be
    // erased straight away.
    InformTextModel first = std::move(m_ReservedList.front());
    m_ReservedList.erase(m_ReservedList.begin());
    return first;
}

void AppNotificationManager::OnDestroyed() {
    Tweens::Kill(this);
    SingletonComponent::OnDestroyed();
}

}  // namespace Korvex
