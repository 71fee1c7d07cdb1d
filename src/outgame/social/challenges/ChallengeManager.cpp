/*
 * Decides which state the challenge scene is in and keeps the server answers it lists. A requested
 * state passes through IsAllowChangeState, is fetched for by ChallengeRequestManager if it needs a
 * download, and only then is pushed on the stack and handed to the director. Setup has to run
 * first, since without a director the stack moves but no state is entered. The same request
 * manager writes its answers into the two caches, whose lists are then read by index.
 */
#include "src/outgame/social/challenges/ChallengeManager.h"

#include <algorithm>

#include "src/game/scene/GameScene.h"
#include "src/outgame/social/challenges/ChallengeRequestManager.h"
#include "src/outgame/social/challenges/ChallengeUIManager.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {

REGISTER(ChallengeManager)

namespace {

using Status = UserChallengeModel::Status;

// An entry without its `uc` part counts as hidden, so it stays out of the active list instead of
// being dereferenced.
Status StatusOf(const UserChallengeDataModel& entry) {
    return entry.uc ? entry.uc->status : Status::Hide;
}

uint64_t IdOf(const UserChallengeDataModel& entry) {
    return entry.uc ? entry.uc->id : 0;
}

}  // namespace

// The active list is derived from the daily challenges, so it is rebuilt only after
// m_userChallengeList has been filled.
ChallengeCacheData::ChallengeCacheData(const ChallengeMasterResponse& response) {
    m_clearChallengeList.reserve(kClearCapacity);
    m_clearChallengeList = response.clearedUserChallenges;
    m_userChallengeList = response.dailyUserChallenges;
    m_totalClearCount = response.totalClearedChallengeCount;
    UpdateActiveChallengeList();
    m_challengeUpdateFlag = true;
}

// Rebuilds the list from m_userChallengeList and must follow every change to it. The order within
// each group is kept: with A open, B cleared, C hidden and D cleared, the result is B, D, A.
void ChallengeCacheData::UpdateActiveChallengeList() {
    m_activeUserChallengeList.clear();
    std::vector<UserChallengeDataModel> others;
    for (const UserChallengeDataModel& entry : m_userChallengeList) {
        const Status status = StatusOf(entry);
        if (status == Status::Hide) continue;
        (status == Status::Cleared ? m_activeUserChallengeList : others).push_back(entry);
    }
    m_activeUserChallengeList.insert(m_activeUserChallengeList.end(), others.begin(), others.end());
}

// Old copies are erased by id before the new ones go in, so a changed challenge is not listed
// twice. Each entry is inserted at the front, which reverses the order of `updated`: X then Y ends
// as Y, X.
void ChallengeCacheData::UpdateClearChallengeData(const std::vector<UserChallengeDataModel>& updated) {
    std::erase_if(m_userChallengeList, [&updated](const UserChallengeDataModel& entry) {
        return std::ranges::any_of(updated,
                                   [&entry](const UserChallengeDataModel& u) { return IdOf(u) == IdOf(entry); });
    });
    for (const UserChallengeDataModel& entry : updated) {
        // Cleared itself still has its reward to take and stays current. Only a status beyond it
        // counts as finished.
        if (static_cast<int>(StatusOf(entry)) > static_cast<int>(Status::Cleared)) {
            ++m_totalClearCount;
            m_clearChallengeList.insert(m_clearChallengeList.begin(), entry);
        } else {
            m_userChallengeList.insert(m_userChallengeList.begin(), entry);
        }
    }
    UpdateActiveChallengeList();
    m_challengeUpdateFlag = true;
}

// Keeps a copy, not an index, because the active list is rebuilt after a reward and positions
// shift. The id stored here is the one RequestChallengeAcceptIncentive sends, so a selection has
// to come before that call.
void ChallengeCacheData::SelectUserChallenge(int index) {
    m_selectUserChallengeCache = GetUserChallengeDataModel(index);
    userChallengeId = IdOf(m_selectUserChallengeCache);
}

// The index is a position in the active list, not in the server's list. One out of range, negative
// ones included, makes at() throw. The reference lasts only until the list is next rebuilt.
const UserChallengeDataModel& ChallengeCacheData::GetUserChallengeDataModel(int index) const {
    return m_activeUserChallengeList.at(static_cast<size_t>(index));
}

const UserChallengeDataModel& ChallengeCacheData::GetClearUserChallengeDataModel(int index) const {
    return m_clearChallengeList.at(static_cast<size_t>(index));
}

void AchievementDataCache::InitAchievementData(const AchievementMasterResponse& response) {
    m_userAchievements = response.userAchievements;
}

void AchievementDataCache::SetAchievementNativeList(const std::vector<AchievementModel>& achievements) {
    for (const AchievementModel& achievement : achievements) NetworkNative::unlockAchievement(achievement.key);
    // Set even when the list was empty: it records that the hand-over took place, not that
    // something was unlocked.
    hasAchievementNativeListCache = true;
}

// Files the answer under the id selected now, so the selection must not change between asking for
// a detail and storing it.
void AchievementDataCache::SetAchievementDetail(std::vector<UserAchievementModel> achievements) {
    m_achievementDetailDic[m_selectAchievementId] = std::move(achievements);
}

const UserAchievementModel& AchievementDataCache::GetAchievementModel(int index) const {
    return m_userAchievements.at(static_cast<size_t>(index));
}

// Null means that no detail is stored for the selected id; a stored but empty list gives a valid
// pointer.
const std::vector<UserAchievementModel>* AchievementDataCache::GetSelectAchievementDetailCache() const {
    const auto found = m_achievementDetailDic.find(m_selectAchievementId);
    return found == m_achievementDetailDic.end() ? nullptr : &found->second;
}

void AchievementDataCache::SetNewUserAchievement(std::vector<UserAchievementModel> achievements) {
    // The selected entry is copied before the list is replaced, so its former values can still be
    // read afterwards. If the id is not in the old list, the earlier copy stays.
    const auto found = std::ranges::find(m_userAchievements, static_cast<int>(m_selectAchievementId),
                                         &UserAchievementModel::achievementId);
    if (found != m_userAchievements.end())
        m_selectAchievementModelCache = std::make_shared<UserAchievementModel>(*found);
    m_userAchievements = std::move(achievements);
    m_achievementDetailDic.clear();
    hasAchievementNativeListCache = false;
}

void AchievementDataCache::ClearAchievementData() {
    m_userAchievements.clear();
    m_achievementDetailDic.clear();
    hasAchievementNativeListCache = false;
}

std::optional<std::string> ChallengeManager::GetRankIdentifierString(TrophyRank rank) {
    switch (rank) {
        case TrophyRank::Total: return "t";
        case TrophyRank::C: return "c";
        case TrophyRank::B: return "b";
        case TrophyRank::A: return "a";
        case TrophyRank::S: return "s";
        default: return std::nullopt;
    }
}

// The cast gives null when the running scene has another kind of director. The stack is emptied so
// that no state of an earlier run remains.
void ChallengeManager::Setup() {
    const Ref<GameScene> scene = GameScene::I();
    m_director = scene ? Ref<ChallengeDirector>(dynamic_cast<ChallengeDirector*>(scene->SceneDirector().Get()))
                       : Ref<ChallengeDirector>();
    m_StateStack.clear();
    m_StateStack.reserve(kStackCapacity);
}

std::shared_ptr<ChallengeCacheData> ChallengeManager::CurrentChallengeData() {
    const Ref<ChallengeManager> manager = I();
    return manager ? manager->ChallengeData() : nullptr;
}

bool ChallengeManager::TopAllowsPress() {
    const Ref<ChallengeManager> manager = I();
    return manager && manager->CurrentState() == State::Top && manager->IsAllowChangeState();
}

bool ChallengeManager::IsAllowChangeState() const {
    const Ref<ChallengeRequestManager> requests = ChallengeRequestManager::I();
    if ((requests && requests->IsWaitResponse()) || m_isAnimationWait) return false;
    return m_StateStack.empty() || CurrentState() != State::Close;
}

ChallengeManager::State ChallengeManager::CurrentState() const {
    return m_StateStack.empty() ? State::Init : m_StateStack.back();
}

// The stack must not be empty; ReturnRootState checks this before it calls.
ChallengeManager::State ChallengeManager::RootState() const {
    return m_StateStack.front();
}

// Needs at least two states. With fewer, the subtraction wraps around to a huge index and at()
// throws.
ChallengeManager::State ChallengeManager::PrevState() const {
    return m_StateStack.at(m_StateStack.size() - 2);
}

void ChallengeManager::RequestChangeState(State state) {
    // CurrentState reads Init on an empty stack, so without the emptiness test the first request
    // for Init would be dropped as a repeat.
    if (!m_StateStack.empty() && state == CurrentState()) return;
    if (!IsAllowChangeState()) return;
    const Ref<ChallengeRequestManager> requests = ChallengeRequestManager::I();
    // The state is pushed only once the answer is in. Until then the stack is unchanged and
    // further requests are refused by the wait flag.
    if (requests && requests->IsNeedDownloadResponseState(state)) {
        requests->DownloadNextStateResponse(state, Bind(this, [this, state] { OnRequestChangeState(state); }));
        return;
    }
    OnRequestChangeState(state);
}

void ChallengeManager::OnRequestChangeState(State state) {
    m_StateStack.push_back(state);
    if (m_director) m_director->ForceChangeState(state);
}

void ChallengeManager::ForceChangeRootState(State state) {
    if (!IsAllowChangeState()) return;
    // Clearing first lets the current state be entered again: from Init, Top a forced Top leaves
    // just Top, where a plain request would do nothing.
    m_StateStack.clear();
    RequestChangeState(state);
}

void ChallengeManager::ReturnRootState() {
    if (!IsAllowChangeState() || m_StateStack.empty()) return;
    ForceChangeRootState(RootState());
}

// True means a state was popped, even if there is no director to follow. From Top, ChallengingInfo
// it hides the latter's panel and enters Top again.
bool ChallengeManager::RequestBackState() {
    if (!IsAllowChangeState()) return false;
    if (m_StateStack.empty()) return false;
    if (const Ref<ChallengeUIManager> ui = ChallengeUIManager::I()) ui->HideUI(CurrentState());
    m_StateStack.pop_back();
    if (!m_director) return true;
    m_director->ForceChangeState(m_StateStack.empty() ? State::Close : m_StateStack.back());
    return true;
}

AchievementDataCache& ChallengeManager::AchievementData() {
    if (!m_achievementData) m_achievementData = std::make_shared<AchievementDataCache>();
    return *m_achievementData;
}

}  // namespace Korvex
