/*
 * Gathers the data of the play under way, decides at its end whether to keep it, and picks the
 * kept plays to show again. The save and add calls fill one working set; `SaveReplayData` files a
 * copy of it under scoring plays, the two hit slots or the game's last play. `SetCurrentData`
 * later draws from those three stores into the list that `Current` reads. While `m_IsReplay` is
 * set, `SaveReplayData` and the calls that save a snapshot change nothing.
 */
#include "src/match/presentation/replay/InGameReplayManager.h"

#include <algorithm>

#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

REGISTER(InGameReplayManager)

// The umpire's calls stay silent while the director shows a replay.
[[maybe_unused]] static const bool kQuietsUmpireInReplays = [] {
    // Only the function is installed at start-up; the state is read on each call. `IsReplayInGame`
    // is true outside the replay states, hence the negation, and `IsValid` comes first so that no
    // instance counts as no replay.
    SoundManager::Match().showingReplay = [] {
        return InGameReplayManager::IsValid() && !InGameReplayManager::I()->IsReplayInGame();
    };
    return true;
}();

namespace {

constexpr int kListLimit = 9;

template <class T>
void AddLimited(std::vector<T>& list, T entry) {
    // A tenth entry is dropped without notice, so the lists need `ClearSaveCurrentReplayData`
    // between plays, or old entries crowd out new ones.
    if (static_cast<int>(list.size()) >= kListLimit) return;
    list.push_back(entry);
}

bool IsSingle(BattingResultType result) {
    // Relies on the enum keeping these hits side by side; a value inserted between the two ends
    // would count as a single.
    return result >= BattingResultType::PitcherHit && result <= BattingResultType::RightHit;
}
bool IsDouble(BattingResultType result) {
    return result >= BattingResultType::PitcherDouble && result <= BattingResultType::RightDouble;
}
bool IsTriple(BattingResultType result) {
    return result >= BattingResultType::PitcherTriple && result <= BattingResultType::RightTriple;
}

}  // namespace

void InGameReplayManager::Initialize() {
    m_IsReplay = false;
    m_CurrentReplayIndex = 0;
    m_IsFinishReplay = false;
    m_LoadedEffectCount = 0;
    m_dummyReplayData.m_SituationData.Inning = kNoPlayInning;
    // `DeadBall` marks a hit slot as empty; `IsDataExist`, `KeptHit` and `SaveReplayData` test for
    // it.
    m_ReplayHitResult = {BattingResultType::DeadBall, BattingResultType::DeadBall};
    m_ReplayLastData.m_SituationData.Inning = kNoPlayInning;
    m_pvpJudge = false;
    // Equal to the id used when there is no record, so plays before a side's first record are not
    // taken for a new at-bat.
    m_LastSeenAtBat = {-1, -1};
}

void InGameReplayManager::OnDestroyed() {
    ReleaseEffect();
    SingletonComponent::OnDestroyed();
}

// Recording.

void InGameReplayManager::SaveCurrentRandomReplayData(const ReplayDataRandom& data) {
    if (m_IsReplay) return;
    m_SaveRandomData = data;
}

void InGameReplayManager::ClearSaveCurrentReplayData() {
    m_SaveSituationData.Clear();
    m_SavePichingData.Clear();
    m_SaveBattingData = {};
    m_SaveBattingData.rangeType = ImpactRangeType::Normal;
    m_SaveDefensePlayerList.clear();
    m_SaveOffensePlayerList.clear();
    m_SaveRunnerList.clear();
}

void InGameReplayManager::SaveCurrentSituationReplayData(const ReplayDataSituation& data) {
    if (m_IsReplay) return;
    m_SaveSituationData = data;
}

void InGameReplayManager::SaveCurrentPitchingReplayData(const ReplayDataPitching& data) {
    if (m_IsReplay) return;
    m_SavePichingData = data;
}

void InGameReplayManager::SaveCurrentBattingReplayData(const ReplayDataBatting& data) {
    if (m_IsReplay) return;
    m_SaveBattingData = data;
}

bool InGameReplayManager::IsSetSaveCurrentBattingReplayData() const {
    return !m_IsReplay && m_SaveBattingData.IsSwing;
}

void InGameReplayManager::AddDeffensePlayerList(uint64_t playerId, RoleType role) {
    AddLimited(m_SaveDefensePlayerList, ReplayPlayer{playerId, role});
}

void InGameReplayManager::AddOffensePlayerList(uint64_t playerId, RoleType role) {
    AddLimited(m_SaveOffensePlayerList, ReplayPlayer{playerId, role});
}

void InGameReplayManager::AddRunnerList(uint64_t playerId, BaseType base) {
    AddLimited(m_SaveRunnerList, ReplayRunner{playerId, base});
}

bool InGameReplayManager::IsSaveReplayScore() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->IsOnePlayScoreUpdate();
}

bool InGameReplayManager::IsSaveReplayHit() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Depends on the enum order: results from `FourBall` upwards do not count as hits.
    return book && book->IsLastBatterRecordValid() && book->LastBatterRecord().Result < BattingResultType::FourBall;
}

// Tells whether the last batter record differs from the one last seen with this side batting, and
// remembers it. Asking uses up the answer: a second call for the same at-bat gives false, so it
// must run once for each play. The memory is kept apart for each side, at 1 for home and 0 for
// away.
bool InGameReplayManager::SeeLatestAtBat() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return false;
    const int latest = book->IsLastBatterRecordValid() ? book->LastBatterRecord().Id : -1;
    int& seen = m_LastSeenAtBat[book->BattingSide() == HomeAway::HOME ? 1 : 0];
    if (latest == seen) return false;
    seen = latest;
    return true;
}

ReplayData InGameReplayManager::CreateReplayData() const {
    ReplayData data;
    data.m_randomData = m_SaveRandomData;
    data.m_SituationData = m_SaveSituationData;
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        // The totals are stamped now, after the play, because the score queries look for the play
        // that reached a given total.
        data.m_SituationData.SetResultScore(book->HomeScore(), book->AwayScore());
    }
    data.m_PichingData = m_SavePichingData;
    data.m_BattingData = m_SaveBattingData;
    data.m_OffensePlayerList.reserve(REPLAY_PLAYER_LIST_NUM);
    data.m_OffensePlayerList = m_SaveOffensePlayerList;
    data.m_DefensePlayerList.reserve(REPLAY_PLAYER_LIST_NUM);
    data.m_DefensePlayerList = m_SaveDefensePlayerList;
    data.m_RunnerList.reserve(REPLAY_RUNNER_LIST_NUM);
    data.m_RunnerList = m_SaveRunnerList;
    return data;
}

void InGameReplayManager::UpdateReplayHitData(int index) {
    if (index < 0 || index >= static_cast<int>(m_ReplayHitData.size())) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book || !book->IsLastBatterRecordValid()) return;
    // Data and result change together, since the result alone tells whether the slot is filled.
    m_ReplayHitData[index] = CreateReplayData();
    m_ReplayHitResult[index] = book->LastBatterRecord().Result;
}

void InGameReplayManager::SaveReplayData(bool isGameSet) {
    if (m_IsReplay) return;
    // Seen before anything may skip the play: a hit whose own play stored nothing stays unkept.
    const bool isAtBatNew = SeeLatestAtBat();
    // A one-time flag: it drops the play being saved and is cleared by doing so.
    if (m_pvpJudge) {
        m_pvpJudge = false;
        return;
    }
    if (static_cast<int>(m_ReplayScoreData.size()) >= SAVE_REPLAY_NUM) return;
    // The first rule that applies decides.
    if (IsSaveReplayScore()) {
        m_ReplayScoreData.push_back(CreateReplayData());
        return;
    }
    if (IsSaveReplayHit()) {
        // The latest at-bat stays the same over the next batter's pitches: only the play that ended it may keep it.
        if (!isAtBatNew) return;
        // Slot 0 holds a hit from the batting phase and slot 1 one from any other; `KeptHit` reads
        // them as the user's and the opponent's.
        const int slot = m_SaveSituationData.Phase == InGamePhaseType::Batting ? 0 : 1;
        const BattingResultType kept = m_ReplayHitResult[slot];
        const BattingResultType result = InGameScoreManager::I()->LastBatterRecord().Result;
        // Only a longer hit replaces a kept single or double. After a single, a double and another
        // single, the slot holds the double; whatever else is kept, a triple included, stays.
        bool take = false;
        if (kept == BattingResultType::DeadBall) {
            take = true;  // an empty slot takes its side's first hit
        } else if (IsSingle(kept)) {
            take = IsDouble(result) || IsTriple(result);
        } else if (IsDouble(kept)) {
            take = IsTriple(result);
        }
        if (take) UpdateReplayHitData(slot);
        return;
    }
    // Reached only by a play with neither a score nor a hit as the last batter's result, so a game
    // that ends on a run leaves this unset.
    if (isGameSet) m_ReplayLastData = CreateReplayData();
}

// Queries.

bool InGameReplayManager::IsDataExist() const {
    return !m_ReplayScoreData.empty() || m_ReplayHitResult[0] != BattingResultType::DeadBall ||
           m_ReplayHitResult[1] != BattingResultType::DeadBall || !IsDummyData(m_ReplayLastData);
}

bool InGameReplayManager::IsReplayInGame() const {
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
    // Without a scene or director no replay can be showing, so the answer is the same as during
    // play.
    if (!director) return true;
    const auto state = static_cast<InGameState>(director->GetCurrentStateNo());
    return state != InGameState::ReplayInit && state != InGameState::ReplayStart && state != InGameState::ReplayEnd;
}

// An index outside the play list gives the dummy, whose player lists are never filled here, so the
// id lookups return 0. The reference holds only until `SetCurrentData` rebuilds the list.
const ReplayData& InGameReplayManager::Current() const {
    if (m_CurrentReplayIndex < 0 || m_CurrentReplayIndex >= static_cast<int>(m_CurrentReplayData.size())) {
        return m_dummyReplayData;
    }
    return m_CurrentReplayData[m_CurrentReplayIndex];
}

uint64_t InGameReplayManager::GetDefensePlayerId(RoleType role) const {
    for (const ReplayPlayer& player : Current().m_DefensePlayerList) {
        if (player.Role == role) return player.PlayerId;
    }
    return 0;
}

uint64_t InGameReplayManager::GetOffensePlayerId(RoleType role) const {
    for (const ReplayPlayer& player : Current().m_OffensePlayerList) {
        if (player.Role == role) return player.PlayerId;
    }
    return 0;
}

bool InGameReplayManager::IsPlaying(const ReplayData& data, bool /*isHome*/, bool isBatting) {
    // The phase is seen from the user's side, so `isBatting` must say whether the user bats, as
    // `side == user` does in `SetCurrentData`.
    return data.m_SituationData.Phase == (isBatting ? InGamePhaseType::Batting : InGamePhaseType::Pitching);
}

ReplayData InGameReplayManager::GetLastCurrentScoreData(int lastScore, bool isHome, bool isBatting) const {
    for (const ReplayData& data : m_ReplayScoreData) {
        if (!IsPlaying(data, isHome, isBatting)) continue;
        const int score = isHome ? data.m_SituationData.ResultHomeScore : data.m_SituationData.ResultAwayScore;
        if (score == lastScore) return data;
    }
    return m_dummyReplayData;
}

ReplayData InGameReplayManager::GetFirstCurrentScoreData(int lastScore, bool isHome, bool isBatting) const {
    for (const ReplayData& data : m_ReplayScoreData) {
        if (!IsPlaying(data, isHome, isBatting)) continue;
        const int score = isHome ? data.m_SituationData.ResultHomeScore : data.m_SituationData.ResultAwayScore;
        // With totals of 1, 3 and 4 saved and `lastScore` 4, this gives the play that made 1. The
        // final total is left out so that the play from `GetLastCurrentScoreData` is not chosen
        // twice; if all runs came at once, the dummy is returned.
        if (score > 0 && score != lastScore) return data;
    }
    return m_dummyReplayData;
}

const ReplayData* InGameReplayManager::KeptHit(bool isUser) const {
    const int slot = isUser ? 0 : 1;
    if (m_ReplayHitResult[slot] == BattingResultType::DeadBall) return nullptr;
    return &m_ReplayHitData[slot];
}

void InGameReplayManager::SetCurrentData() {
    m_CurrentReplayData.clear();
    std::vector<ReplayData> work;
    const auto add = [&work](const ReplayData& data) {
        if (!IsDummyData(data)) work.push_back(data);
    };

    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> mine = global ? global->GetMyTeamInfo() : nullptr;
    const HomeAway user = mine ? mine->HomeOrAway() : HomeAway::AWAY;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const int home = book ? book->HomeScore() : 0;
    const int away = book ? book->AwayScore() : 0;
    const auto scoreOf = [home, away](HomeAway side) { return side == HomeAway::HOME ? home : away; };
    const auto lastOf = [this, user, &scoreOf](HomeAway side) {
        return GetLastCurrentScoreData(scoreOf(side), side == HomeAway::HOME, side == user);
    };
    const auto firstOf = [this, user, &scoreOf](HomeAway side) {
        return GetFirstCurrentScoreData(scoreOf(side), side == HomeAway::HOME, side == user);
    };
    const auto addLastOrHit = [&](HomeAway side) {
        // The kept hit stands in only for a side with no runs.
        if (scoreOf(side) >= 1) {
            add(lastOf(side));
        } else if (const ReplayData* hit = KeptHit(side == user)) {
            add(*hit);
        }
    };

    bool useLast = true;
    if (home != away) {
        const HomeAway winner = home > away ? HomeAway::HOME : HomeAway::AWAY;
        const HomeAway loser = winner == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
        // At home 3, away 0, this picks the home play that made 3 and the first one with a lower
        // total; the away side then adds its kept hit, if it has one.
        if (scoreOf(winner) >= 2) {
            add(lastOf(winner));
            add(firstOf(winner));
        } else if (scoreOf(winner) == 1) {
            add(lastOf(winner));
        }
        addLastOrHit(loser);
        if (static_cast<int>(work.size()) == PLAY_REPLAY_NUM) useLast = false;
    } else {
        addLastOrHit(HomeAway::HOME);
        addLastOrHit(HomeAway::AWAY);
    }
    // The picks were added side by side, so they are put in order by inning, then top half before
    // bottom, then fewer outs first.
    std::stable_sort(work.begin(), work.end(), [](const ReplayData& a, const ReplayData& b) {
        const ReplayDataSituation& x = a.m_SituationData;
        const ReplayDataSituation& y = b.m_SituationData;
        if (x.Inning != y.Inning) return x.Inning < y.Inning;
        if (x.IsTop != y.IsTop) return x.IsTop;
        return x.OutCount < y.OutCount;
    });
    // Added after the sort so that it closes the list.
    if (useLast && !IsDummyData(m_ReplayLastData)) work.push_back(m_ReplayLastData);
    for (ReplayData& data : work) {
        if (static_cast<int>(m_CurrentReplayData.size()) >= PLAY_REPLAY_NUM) break;
        m_CurrentReplayData.push_back(std::move(data));
    }
}

}  // namespace Korvex
