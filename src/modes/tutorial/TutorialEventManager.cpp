/*
 * Picks a tutorial from the held list, runs its script in steps and records its clear.
 * IsTriggerSceneStart puts a match in m_openData for a later Open, while StartTriggerCustom
 * selects and opens in one call. Open rewinds the script and enters Continue; from a pause,
 * OnFrame at the end of a talk line, WaitRoutine, Resume and Goto carry it on. An exhausted script
 * goes through Close, which records the clear before End runs the finish callbacks. List entries
 * are shared with m_openData, so replacing the list leaves a running tutorial alive.
 */
#include "src/modes/tutorial/TutorialEventManager.h"

#include <algorithm>
#include <limits>

#include "src/data/records/MasterRecords.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/modes/tutorial/TutorialData.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/net/api/account/TutorialEventRequestManager.h"
#include "src/net/api/battle/BattleResultMessages.h"

namespace Korvex {

REGISTER(TutorialEventManager)

// The match finds the tutorial's events and talk through these hooks.
[[maybe_unused]] static const bool kAnswersTheMatch = [] {
    MatchTutorial::Hooks& hooks = MatchTutorial::Install();
    // This hook yields an empty reference while no manager is valid; findEvents below asks I()
    // without that check.
    hooks.events = [] {
        return TutorialEventManager::IsValid() ? Ref<IMatchTutorial>(TutorialEventManager::I()) : Ref<IMatchTutorial>();
    };
    hooks.findEvents = [] { return Ref<IMatchTutorial>(TutorialEventManager::I()); };
    hooks.findTalk = [] { return Ref<IMatchTutorialTalk>(TutorialEventUIManager::I()); };
    return true;
}();

// The scene wiring finds the tutorial's events and takes its talk down through these hooks.
[[maybe_unused]] static const bool kAnswersTheScenes = [] {
    GameTutorial::Hooks& hooks = GameTutorial::Install();
    hooks.events = [] {
        return TutorialEventManager::IsValid() ? Ref<IGameTutorial>(TutorialEventManager::I()) : Ref<IGameTutorial>();
    };
    hooks.findEvents = [] { return Ref<IGameTutorial>(TutorialEventManager::I()); };
    hooks.disableTalk = [] {
        if (TutorialEventUIManager::IsValid()) TutorialEventUIManager::I()->DisableUI();
    };
    return true;
}();

namespace {

using ClearType = TutorialEventTriggerData::CLEAR_TYPE;
using enum TutorialEventTutorialType;

void ReportStep(uint32_t tutorialId) {
    TutorialEventRequestManager::I()->RequestTutorialStep(tutorialId, {});
}

void BlockTouches(bool block) {
    const auto ui = TutorialEventUIManager::I();
    if (!ui) return;
    if (block) {
        ui->StartWait();
    } else {
        ui->EndWait();
    }
}

}  // namespace

void TutorialEventManager::LoadInitTutorial(Action onFinish, bool isReload) {
    // A held but empty list does not count as loaded, so it is requested again.
    if (m_HasList && !m_dataList.empty() && !isReload) {
        onFinish();
        return;
    }
    TutorialEventRequestManager::I()->RequestInitTutorial(
        Bind(this, [this, onFinish](std::shared_ptr<UserInitTutorialResponse> response) {
            InitDataList(response->nextTutorials);
            onFinish();
        }));
}

void TutorialEventManager::InitDataList(const std::vector<TutorialModel>& models) {
    // The entries are new objects. A tutorial that is already open keeps its old entry, which
    // later ClearData calls no longer reach through the list.
    m_dataList.clear();
    m_HasList = true;
    for (const TutorialModel& model : models) m_dataList.push_back(std::make_shared<TutorialData>(model));
}

void TutorialEventManager::LoadData(const std::vector<TutorialModel>& models) {
    if (!models.empty()) InitDataList(models);
}

void TutorialEventManager::ClearTutorialForTutorialPvp(const BattlePvpResultTutorialResponse& response) {
    // The clear goes to the old entries, so it still reaches an open tutorial among them before
    // the list is replaced.
    if (response.userTutorial) ClearData(response.userTutorial->tutorialId);
    InitDataList(response.nextTutorials);
}

bool TutorialEventManager::IsTriggerSceneStart(std::string_view flowName) {
    const std::shared_ptr<TutorialData> found = Select(TutorialEventTriggerId::SceneStart, flowName);
    // With m_IsTriggerSceneClear off, a miss leaves m_openData as it was, yet the method still
    // returns false.
    if (found || m_IsTriggerSceneClear) m_openData = found;
    return found != nullptr;
}

void TutorialEventManager::Open(Action onFinish, CallFuncCallback onCallFunc) {
    if (!m_openData) return;
    m_isTutorial = true;
    ++m_RunCount;
    m_onFinish = std::move(onFinish);
    m_onCallFunc = std::move(onCallFunc);
    m_openData->Rewind();
    Continue();
}

void TutorialEventManager::StartTriggerCustom(std::string_view identifier, Action onFinish, CallFuncCallback callFunc) {
    if (std::shared_ptr<TutorialData> found = Select(TutorialEventTriggerId::CustomStart, identifier)) {
        m_openData = std::move(found);
        Open(std::move(onFinish), std::move(callFunc));
        return;
    }
    // Dropped before the callback runs, so a tutorial that onFinish opens is not overwritten. If a
    // run was in progress, m_isTutorial stays true and the next OnFrame calls End for it.
    m_openData = nullptr;
    onFinish();
}

void TutorialEventManager::Halt(bool isWait) {
    if (const auto ui = TutorialEventUIManager::I()) ui->EndTalk();
    m_isHalt = true;
    m_isHaltWait = isWait;
    if (isWait) BlockTouches(true);
}

void TutorialEventManager::EndHalt() {
    m_isHalt = false;
    // Touches are released only if Halt blocked them; a halt without isWait leaves the collider
    // alone.
    if (std::exchange(m_isHaltWait, false)) BlockTouches(false);
}

void TutorialEventManager::Resume() {
    // The halt is lifted before the script runs on, so that a Halt raised by one of the next
    // events is kept.
    EndHalt();
    if (m_openData) Continue();
}

void TutorialEventManager::Goto(const std::string& label) {
    if (m_openData) m_openData->SeekLabel(label);
    Resume();
}

void TutorialEventManager::Restart() {
    if (!m_openData) return;
    m_openData->Rewind();
    Exec();
}

void TutorialEventManager::ForceTalkClose() {
    const auto ui = TutorialEventUIManager::I();
    // ForceEndTalk also marks the line as ended, which lets the next OnFrame move the script on.
    if (ui && m_openData && m_openData->IsTalk()) ui->ForceEndTalk();
}

void TutorialEventManager::Wait(float time) {
    StartRoutine(WaitRoutine(time));
}

Routine TutorialEventManager::WaitRoutine(float time) {
    BlockTouches(true);
    co_await Seconds(time);
    BlockTouches(false);
    // The tutorial may have been dropped during the wait; then this ends the run instead of
    // continuing it.
    ContinueOrEnd();
}

void TutorialEventManager::Close() {
    if (m_openData) {
        EndHalt();
        // The clear is recorded before End, whose callbacks may select the next tutorial and must
        // not find this one still pending.
        RecordClear(*m_openData);
    }
    End();
}

void TutorialEventManager::RecordClear(TutorialData& data) {
    if (!data.Trigger()) return;
    // LOCAL_CLEAR marks just this entry and sends nothing. NON_USER tutorials get a flag whatever
    // their clear type. Of the rest, NOT_END_CLEAR records nothing, and other types clear the
    // chain up to this id and report the step.
    const ClearType clearType = data.Trigger()->m_clearType;
    if (clearType == ClearType::LOCAL_CLEAR) data.Cleared();
    if (data.type() == TUTORIAL_TYPE_NON_USER) {
        // The bitset holds ids 0 to 999, and set() throws beyond that, so larger ids are not
        // remembered. IsFlagged applies the same bound.
        if (data.tutorialId() < USER_NONE_TUTORIAL_IDS) m_userNoneTutorialFlags.set(data.tutorialId());
    } else if (clearType != ClearType::LOCAL_CLEAR && clearType != ClearType::NOT_END_CLEAR) {
        ClearData(data.tutorialId());
        ReportStep(data.tutorialId());
    }
}

void TutorialEventManager::End() {
    // The ending tutorial stays open while its callbacks run. One of them may open the next tutorial, which then
    // keeps its callbacks, its talk window and the running flag.
    const uint64_t run = m_RunCount;
    m_onFinish.CallOnce();
    m_onFinish2.CallOnce();
    // If run 3 is ending and a callback calls Open, the count is 4 here and the new run's state is
    // left untouched.
    if (m_RunCount != run) return;
    if (TutorialEventUIManager::IsValid()) {
        TutorialEventUIManager::I()->EndTalk();
        TutorialEventUIManager::UnloadAnnouncerVoice();
    }
    m_onFinish = nullptr;
    m_onFinish2 = nullptr;
    m_onCallFunc = nullptr;
    m_openData = nullptr;
    m_isTutorial = false;
}

void TutorialEventManager::ClearData(uint32_t tutorialId) {
    const TutorialData* named = FindById(tutorialId);
    // Ids are compared within one chain. With NORMAL 10, 20, 30 and EVENT 15, clearing 20 marks 10
    // and 20 but not 15 or 30. An unlisted id gives TUTORIAL_TYPE_NONE, which spares the other
    // chains.
    const TutorialEventTutorialType chain = named ? named->type() : TUTORIAL_TYPE_NONE;
    for (const auto& data : m_dataList) {
        if (data->type() == chain && data->tutorialId() <= tutorialId) data->Cleared();
    }
}

void TutorialEventManager::ClearTutorial(TutorialId id) {
    ClearData(static_cast<uint32_t>(id));
    ReportStep(static_cast<uint32_t>(id));
    ContinueOrEnd();
}

void TutorialEventManager::ClearTutorialLocal(TutorialId id) {
    ClearData(static_cast<uint32_t>(id));
    if (!m_openData) {
        End();
        return;
    }
    // This method sends no report of its own for id, but an exhausted script reaches Close, which
    // may report the open tutorial.
    const bool exhausted = Exec();
    m_isTutorial = !exhausted;
    // Checked again because an event run by Exec may have dropped the open tutorial.
    if (m_openData) m_openData->Cleared();
    if (exhausted) Close();
}

bool TutorialEventManager::IsTutorialEnd(TutorialId id) const {
    if (!m_HasList) return true;
    // The smallest uncleared id decides, across all chains. With 30 and 50 uncleared, 20 is passed
    // and 30 is not. If nothing is uncleared, the limit stays at the maximum int and ids below it
    // count as passed.
    int firstUncleared = std::numeric_limits<int>::max();
    for (const auto& data : m_dataList) {
        if (!data->IsCleared()) firstUncleared = std::min(firstUncleared, static_cast<int>(data->tutorialId()));
    }
    return static_cast<int>(id) < firstUncleared;
}

bool TutorialEventManager::IsTutorialClear(TutorialId id) const {
    const TutorialData* data = FindById(static_cast<uint32_t>(id));
    return !data || data->IsCleared();
}

bool TutorialEventManager::IsForceTutorial() const {
    // An unlisted id counts as clear in IsTutorialClear, so a list without CareerHighStart does
    // not hold the player through the last condition.
    return !IsTutorialEnd(TutorialId::TutorialEnd) || !IsTutorialClear(TutorialId::ScoutDescEnd) ||
           (IsTutorialClear(TutorialId::CareerHighEnable) && !IsTutorialClear(TutorialId::CareerHighStart));
}

bool TutorialEventManager::FindTutorialData(std::string_view identifier) const {
    // Unlike Select, this ignores the trigger, the scene and IsOpen; it tells whether the tutorial
    // is pending, not whether it could start now.
    return std::ranges::any_of(m_dataList,
                               [&](const auto& data) { return data->GetFlowName() == identifier && IsPending(*data); });
}

bool TutorialEventManager::FindTutorialData(int tutorialId) const {
    return std::ranges::any_of(m_dataList, [&](const auto& data) {
        // cmp_equal keeps a negative argument from matching a large unsigned id.
        return std::cmp_equal(data->tutorialId(), tutorialId) && IsPending(*data);
    });
}

uint32_t TutorialEventManager::NextTutorialId() const {
    return m_openData ? m_openData->tutorialId() : 0;
}

void TutorialEventManager::OnFrame() {
    if (!m_isTutorial) return;
    if (!m_openData) {
        End();
        return;
    }
    if (!m_openData->IsTalk()) return;
    // With nothing to show it, a line is over at once.
    if (const auto ui = TutorialEventUIManager::I()) {
        if (!ui->isTalkEnd()) return;
        // When IsNextTalk holds, the window stays up between lines and only the marker goes.
        if (m_openData->IsNextTalk()) {
            ui->HideArrow();
        } else {
            ui->EndTalk();
        }
    }
    ContinueOrEnd();
}

std::shared_ptr<TutorialData> TutorialEventManager::Select(TutorialEventTriggerId trigger,
                                                           std::string_view flowName) const {
    // The first match in list order wins, so the order in which the list arrived sets the
    // priority.
    for (const auto& data : m_dataList) {
        if (!data->Trigger() || data->Trigger()->m_triggerId != trigger || data->Trigger()->m_flowName != flowName)
            continue;
        if (data->sceneName() != Engine::EnumName(AppSceneManager::I()->CurrentScene())) continue;
        if (data->type() == TUTORIAL_TYPE_NON_USER && IsFlagged(*data)) continue;
        if (!data->IsCleared() && data->IsOpen()) return data;
    }
    return nullptr;
}

const TutorialData* TutorialEventManager::FindById(uint32_t id) const {
    const auto found = std::ranges::find(m_dataList, id, &TutorialData::tutorialId);
    return found == m_dataList.end() ? nullptr : found->get();
}

bool TutorialEventManager::IsFlagged(const TutorialData& data) const {
    return data.tutorialId() < USER_NONE_TUTORIAL_IDS && m_userNoneTutorialFlags.test(data.tutorialId());
}

bool TutorialEventManager::IsPending(const TutorialData& data) const {
    return !data.IsCleared() && !IsFlagged(data);
}

// Needs an open tutorial: running is used without a check, and the callers test m_openData first.
bool TutorialEventManager::Exec() {
    // Held here because an event may reload the list or drop the open tutorial.
    const std::shared_ptr<TutorialData> running = m_openData;
    return running->Exec(*this);
}

void TutorialEventManager::Continue() {
    const std::shared_ptr<TutorialData> running = m_openData;
    // One Exec is expected to raise the count by one. From 4, run is 5; if a callback resumed the
    // script meanwhile, the count is 6 and the outer call must not overwrite m_isTutorial or close
    // again.
    const uint64_t run = running->ExecCount() + 1;
    const bool exhausted = Exec();
    // A callback that resumed, jumped or closed inside this run has settled the outcome already.
    if (running->ExecCount() != run || m_openData != running) return;
    m_isTutorial = !exhausted;
    if (exhausted) Close();
}

void TutorialEventManager::ContinueOrEnd() {
    if (m_openData) {
        Continue();
    } else {
        End();
    }
}

}  // namespace Korvex
