/*
 * Takes commentary events from match code, filters them and passes them to the think object of
 * their group, at once or after a delay. `Initialize` builds the voice player and the groups,
 * which share that one player. Both gates start closed, so events are dropped until `Run` opens
 * them.
 */
#include "src/match/presentation/commentary/InGameLiveManager.h"

#include <algorithm>

#include "src/audio/SoundManager.h"
#include "src/data/baseball/KTool.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/presentation/commentary/CommentaryThinks.h"

namespace Korvex {

REGISTER(InGameLiveManager)

void InGameLiveManager::Initialize() {
    beforeLiveId = LiveEventId::Unknown;
    m_IsEnableLive = false;
    m_IsEnabledOrderLive = false;
    m_VoicePlayer = std::make_unique<LiveVoicePlayer>();
    m_OnceLiveList.clear();
    // The position in this array is the event's number divided by 10000, so the order is fixed:
    // event 50201 goes to index 5, the E group.
    m_CommentaryThinks = {
        std::make_unique<CommentaryThink_Default_Common>(), std::make_unique<CommentaryThink_Default_A>(),
        std::make_unique<CommentaryThink_Default_B>(),      std::make_unique<CommentaryThink_Default_C>(),
        std::make_unique<CommentaryThink_Default_D>(),      std::make_unique<CommentaryThink_Default_E>(),
        std::make_unique<CommentaryThink_Default_F>(),      std::make_unique<CommentaryThink_Default_G>(),
        std::make_unique<CommentaryThink_Default_H>(),      std::make_unique<CommentaryThink_Default_I>()};
}

void InGameLiveManager::Setup() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const GameParameterConfigData* settings =
        global ? global->GetGameParameterConfigData(ConfigParameter::Live_Settings) : nullptr;
    if (settings) m_VoicePlayer->SetVolume(settings->param1);
}

void InGameLiveManager::Run() {
    m_IsEnableLive = true;
    m_IsEnabledOrderLive = true;
}

void InGameLiveManager::Stop() {
    m_IsEnableLive = false;
    m_IsEnabledOrderLive = false;
}

void InGameLiveManager::Exit() {
    Stop();
    if (SoundManager::IsValid()) SoundManager::I()->StopLive(2);
}

bool InGameLiveManager::FireLiveEvent(LiveEventId id, float delay) {
    if (!m_IsEnableLive || id == LiveEventId::Unknown || !m_IsEnabledOrderLive) return true;
    // The delay is stored, not just used. After one event with 1.5, an event fired with 0 also
    // waits 1.5 seconds, until `StartOrderLive` resets it.
    if (delay > 0) delayTime = delay;
    const int index = static_cast<int>(id) / 10000;
    // This check guards the array access in `ThinkNow`, which does none of its own; an event
    // numbered 100000 or more is dropped.
    if (index < 0 || index >= static_cast<int>(m_CommentaryThinks.size())) return true;
    if (delayTime <= 0) {
        ThinkNow(id);
    } else {
        StartRoutine(ThinkLater(delayTime, id));
    }
    return true;
}

void InGameLiveManager::ThinkNow(LiveEventId id) {
    m_CommentaryThinks[static_cast<size_t>(static_cast<int>(id) / 10000)]->Think(*m_VoicePlayer, id);
}

Routine InGameLiveManager::ThinkLater(float seconds, LiveEventId id) {
    co_await Seconds(seconds);
    // The gates were passed when the event was fired.
    ThinkNow(id);
}

void InGameLiveManager::StartOrderLive() {
    delayTime = 0;
    m_IsEnabledOrderLive = true;
}

bool InGameLiveManager::IsContainOnceLiveList(LiveEventId id) const {
    return std::ranges::find(m_OnceLiveList, id) != m_OnceLiveList.end();
}

void InGameLiveManager::AddLiveIdList(LiveEventId id) {
    // If the last pick is the sole candidate, the list stays empty and `RottyLiveId` says nothing.
    // That line remains barred until another one is picked.
    if (id != beforeLiveId) liveIdList.push_back(id);
}

void InGameLiveManager::RottyLiveId() {
    if (liveIdList.empty()) return;
    const LiveEventId picked = liveIdList[static_cast<size_t>(KTool::Roll(static_cast<uint32_t>(liveIdList.size())))];
    // The pick is remembered even when a closed gate keeps it from being spoken.
    beforeLiveId = picked;
    FireLiveEvent(picked, 0);
    liveIdList.clear();
}

Routine InGameLiveManager::DelayLive(float waitTime, Action action) {
    co_await Seconds(waitTime);
    action();
}

void InGameLiveManager::PlayVoice(LiveCategory category, uint32_t id) {
    // This path skips the order gate and the standing delay.
    if (m_IsEnableLive) m_VoicePlayer->PlayVoice(category, id, 0);
}

void FireLive(LiveEventId id, float delay) {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->FireLiveEvent(id, delay);
}

}  // namespace Korvex
