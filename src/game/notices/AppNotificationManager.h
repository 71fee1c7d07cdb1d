#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/records/AccountRecords.h"

namespace Korvex {

class AppNotificationItem;

/// Queues the server's short notices and shows them as banners, one after another, the most important first.
class AppNotificationManager : public SingletonComponent<AppNotificationManager> {
public:
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr const char* TWEEN_ID_IN = "InformInMove";
    static constexpr const char* TWEEN_ID_OUT = "InformOutMove";

    void AddInform(const std::vector<InformTextModel>& models);
    /// Does nothing while playing or with nothing queued.
    void Play();
    /// Lets the banner on screen finish, and shows no more.
    void Stop() { m_IsPlaying = false; }
    /// Takes the banner away at once.
    void Close();
    void Clear();

    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void OnDestroyed() override;

private:
    void NextInform();
    void ShowBanner(const InformTextModel& notice);
    void SlideOut();
    InformTextModel PopFirstInform();

    Required<SceneObject> m_ItemRoot;
    bool m_IsPlaying = false;
    bool m_IsClosing = false;
    Engine::Tween m_SlideIn;
    Engine::Tween m_SlideOut;
    std::vector<InformTextModel> m_ReservedList;
    std::vector<Ref<AppNotificationItem>> m_ShowItemList;

    REFLECT(AppNotificationManager, Component, m_ItemRoot)
};

}  // namespace Korvex
