/*
 * Turns cues into voice numbers and speaks them through the sound manager, one after another.
 * `PlayQue` raises the playing flag and starts the first cue; the completion of that voice comes
 * back through `PlayNext`, which takes the following cue until the queue is empty and the flag
 * drops. A cue spoken at once bypasses the queue but empties it when it ends.
 */
#include "src/match/presentation/commentary/LiveVoicePlayer.h"

#include <algorithm>

#include "src/audio/SoundManager.h"

namespace Korvex {

namespace {

/// Numbers an unordered pair of scores: 0-0 is 0, 1-0 is 1, 1-1 is 2, 2-0 is 3, ... 10-10 is 65.
uint32_t ScorePair(uint32_t a, uint32_t b) {
    // Sorting the pair first gives 3-5 and 5-3 the same number: 5 * 6 / 2 + 3 = 18.
    const uint32_t lo = std::min(a, b);
    const uint32_t hi = std::max(a, b);
    return hi * (hi + 1) / 2 + lo;
}

}  // namespace

void LiveVoicePlayer::CompletelyStop() {
    // With the flag already off, a completion that still arrives makes `PlayNext` return without
    // speaking.
    m_IsPlayingQue = false;
    m_QueVoice.clear();
    if (SoundManager::IsValid()) SoundManager::I()->StopLive(2);
}

void LiveVoicePlayer::PlayVoice(LiveCategory category, uint32_t id, uint32_t option) {
    PlayVoice(category, id, option, false, Bind(this, &LiveVoicePlayer::OnCompleteImmediate), 1);
}

// Cues added while the immediate voice was speaking and not yet started are dropped here,
// unspoken.
void LiveVoicePlayer::OnCompleteImmediate() {
    m_IsPlayingQue = false;
    m_QueVoice.clear();
}

void LiveVoicePlayer::AddPlayQue(LiveCategory category, uint32_t id, uint32_t option) {
    if (SoundManager::IsValid()) SoundManager::I()->PreloadLive(static_cast<int>(ResolveId(category, id, option)));
    m_QueVoice.push_back({category, id, option});
}

void LiveVoicePlayer::PlayQue() {
    if (m_IsPlayingQue || m_QueVoice.empty()) return;
    m_IsPlayingQue = true;
    PlayFromQueue(false);
}

void LiveVoicePlayer::PlayNext() {
    if (!m_IsPlayingQue) return;
    PlayFromQueue(true);
}

void LiveVoicePlayer::PlayFromQueue(bool sequence) {
    // A cue leaves the queue before it is spoken, so `PlayNext` finds the following one in front.
    // Without a sound manager no cue gets a handle, and the loop drains the whole queue.
    while (!m_QueVoice.empty()) {
        const VoiceData cue = m_QueVoice.front();
        m_QueVoice.pop_front();
        if (PlayVoice(cue.Category, cue.Id, cue.Option, sequence, Bind(this, &LiveVoicePlayer::PlayNext), m_Volume)) {
            return;
        }
        // The sound manager has logged the missing voice; the next cue takes its turn.
    }
    m_IsPlayingQue = false;
}

AudioHandle LiveVoicePlayer::PlayVoice(LiveCategory category, uint32_t id, uint32_t subId, bool sequence,
                                       Action onComplete, float volume) {
    if (!SoundManager::IsValid()) return nullptr;
    return SoundManager::I()->PlayLive(static_cast<int>(ResolveId(category, id, subId)), sequence,
                                       std::move(onComplete), volume);
}

uint32_t LiveVoicePlayer::ResolveId(LiveCategory category, uint32_t id, uint32_t subId) {
    switch (category) {
        case LiveCategory::AwayTeam: return id + 2600;
        case LiveCategory::HomeTeam: return id + 2700;
        case LiveCategory::TeamLow: return id + 2900;
        case LiveCategory::TeamHigh: return id + 2200;
        case LiveCategory::TeamP: return id + 2400;
        case LiveCategory::TeamAtk: return id + 2500;
        case LiveCategory::TeamBase: return id + 496;
        case LiveCategory::Inning: return id + 509;
        case LiveCategory::InningTop: return id + 914;
        case LiveCategory::CurrentInningTop: return id + 522;
        case LiveCategory::InningBottom: return id + 535;
        case LiveCategory::BattingResult: return id + 548;
        // The 66 pairs up to 10-10 fill 590 to 655 and the high voices start at 656, so both
        // scores must stay at 10 or below: 11-0 would already give 590 + 66 = 656.
        case LiveCategory::ScoreLow: return 590 + ScorePair(id, subId);
        case LiveCategory::ScoreHight: return 656 + ScorePair(id, subId);
        case LiveCategory::TeamMiddle: return id + 2000;
        case LiveCategory::TeamGa: return id + 2300;
        case LiveCategory::CM: break;
    }
    return id;
}

}  // namespace Korvex
