/*
 * Gives the commentary groups their tools for turning an event into voices. `Think` stores the
 * player first, because the queueing and playing helpers do nothing without one. A group then adds
 * cues and starts them with `PlayQue`, or leaves the event to the base `ThinkInternal`, which
 * speaks it directly. The team helpers return 0 when no team is found.
 */
#include "src/match/presentation/commentary/LiveThinkBase.h"

#include "src/data/baseball/KTool.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/presentation/commentary/CommentaryCueTable.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

namespace {

int TeamIdOf(const std::shared_ptr<TeamInfo>& team) {
    return team ? team->RealTeamId() : 0;
}

bool IsTopHalf() {
    // With no score book the half counts as the top, so `AttackTeamId` falls back to the away team
    // and `FieldingTeamId` to the home team.
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return !book || book->IsCurrentTop();
}

}  // namespace

void LiveThinkBase::Think(LiveVoicePlayer& player, LiveEventId id) {
    m_DefaultPlayer = Ref<LiveVoicePlayer>(&player);
    ThinkInternal(id);
}

void LiveThinkBase::ThinkInternal(LiveEventId id) {
    if (!m_DefaultPlayer) return;
    // The queue is emptied first so that cues left from earlier events don't follow this voice.
    // The event's number serves as the voice number, and the replay check in `PlayQue` doesn't
    // apply on this path.
    m_DefaultPlayer->Clear();
    PlayImmediate(LiveCategory::CM, static_cast<uint32_t>(id));
}

void LiveThinkBase::PlayImmediate(LiveCategory category, uint32_t id, uint32_t subId) {
    if (m_DefaultPlayer) m_DefaultPlayer->PlayVoice(category, id, subId);
}

void LiveThinkBase::PlayImmediateRandom(LiveCategory category, std::span<const uint32_t> ids) {
    if (ids.empty()) return;
    PlayImmediate(category, ids[static_cast<size_t>(KTool::Roll(static_cast<uint32_t>(ids.size())))]);
}

void LiveThinkBase::AddQue(LiveCategory category, uint32_t id, uint32_t option) {
    if (m_DefaultPlayer) m_DefaultPlayer->AddPlayQue(category, id, option);
}

void LiveThinkBase::AddQueRandom(LiveCategory category, std::span<const uint32_t> ids) {
    // An empty list has to leave before the roll, as there would be no element to index.
    if (ids.empty()) return;
    AddQue(category, ids[static_cast<size_t>(KTool::Roll(static_cast<uint32_t>(ids.size())))], 0);
}

void LiveThinkBase::AddQueRandom(LiveCategory category, uint32_t one, uint32_t two) {
    const uint32_t ids[] = {one, two};
    AddQueRandom(category, ids);
}

void LiveThinkBase::AddQueRandom(LiveCategory category, uint32_t one, uint32_t two, uint32_t three) {
    const uint32_t ids[] = {one, two, three};
    AddQueRandom(category, ids);
}

void LiveThinkBase::AddQueRow(const LiveCueRow& row) {
    // The kind tells how many entries of `cues` count and whether they are alternatives or a
    // sequence: `OneOf2` speaks one of two, `Then` speaks both in order.
    switch (row.kind) {
        case LiveCue::One: AddQue(row.cues[0]); break;
        case LiveCue::OneOf2: AddQueRandom(LiveCategory::CM, row.cues[0], row.cues[1]); break;
        case LiveCue::OneOf3: AddQueRandom(LiveCategory::CM, row.cues[0], row.cues[1], row.cues[2]); break;
        case LiveCue::Then:
            AddQue(row.cues[0]);
            AddQue(row.cues[1]);
            break;
    }
}

void LiveThinkBase::PlayQue() {
    // While a replay manager exists and `IsReplayInGame` is false, the queue isn't started. The
    // cues are not removed here, so they stay queued.
    if (InGameReplayManager::IsValid() && !InGameReplayManager::I()->IsReplayInGame()) return;
    if (m_DefaultPlayer) m_DefaultPlayer->PlayQue();
}

int LiveThinkBase::AwayTeamId() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Slot 0 holds the away team and slot 1 the home team.
    return global ? TeamIdOf(global->GetTeamInfo(0)) : 0;
}

int LiveThinkBase::HomeTeamId() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? TeamIdOf(global->GetTeamInfo(1)) : 0;
}

int LiveThinkBase::MyTeamId() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? TeamIdOf(global->GetMyTeamInfo()) : 0;
}

int LiveThinkBase::OpponentTeamId() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? TeamIdOf(global->GetOpponentTeamInfo()) : 0;
}

int LiveThinkBase::AttackTeamId() {
    // The away team bats in the top half; `FieldingTeamId` is the exact reverse, so the two must
    // change together.
    return IsTopHalf() ? AwayTeamId() : HomeTeamId();
}

int LiveThinkBase::FieldingTeamId() {
    return IsTopHalf() ? HomeTeamId() : AwayTeamId();
}

}  // namespace Korvex
