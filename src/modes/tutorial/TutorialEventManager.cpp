#include "src/modes/tutorial/TutorialEventManager.h"

#include <algorithm>
#include <limits>

#include "src/core/scene/AppSceneManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/modes/tutorial/TutorialData.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/net/api/account/TutorialEventRequestManager.h"
#include "src/net/api/battle/BattleResultMessages.h"

namespace Korvex {

REGISTER(TutorialEventManager)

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
    if (m_HasList && !m_DataList.empty() && !isReload) {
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
    m_DataList.clear();
    m_HasList = true;
    for (const TutorialModel& model : models) m_DataList.push_back(std::make_shared<TutorialData>(model));
}

void TutorialEventManager::LoadData(const std::vector<TutorialModel>& models) {
    if (!models.empty()) InitDataList(models);
}

void TutorialEventManager::ClearTutorialForTutorialPvp(const BattlePvpResultTutorialResponse& response) {
    if (response.userTutorial) ClearData(response.userTutorial->tutorialId);
    InitDataList(response.nextTutorials);
}

bool TutorialEventManager::IsTriggerSceneStart(std::string_view flowName) {
    const std::shared_ptr<TutorialData> found = Select(TutorialEventTriggerId::SceneStart, flowName);
    if (found || m_IsTriggerSceneClear) m_OpenData = found;
    return found != nullptr;
}

void TutorialEventManager::Open(Action onFinish, CallFuncCallback onCallFunc) {
    if (!m_OpenData) return;
    m_IsTutorial = true;
    ++m_RunCount;
    m_OnFinish = std::move(onFinish);
    m_OnCallFunc = std::move(onCallFunc);
    m_OpenData->Rewind();
    Continue();
}

void TutorialEventManager::StartTriggerCustom(std::string_view identifier, Action onFinish, CallFuncCallback callFunc) {
    if (std::shared_ptr<TutorialData> found = Select(TutorialEventTriggerId::CustomStart, identifier)) {
        m_OpenData = std::move(found);
        Open(std::move(onFinish), std::move(callFunc));
        return;
    }
    m_OpenData = nullptr;
    onFinish();
}

void TutorialEventManager::Halt(bool isWait) {
    if (const auto ui = TutorialEventUIManager::I()) ui->EndTalk();
    m_IsHalt = true;
    m_IsHaltWait = isWait;
    if (isWait) BlockTouches(true);
}

void TutorialEventManager::EndHalt() {
    m_IsHalt = false;
    if (std::exchange(m_IsHaltWait, false)) BlockTouches(false);
}

void TutorialEventManager::Resume() {
    EndHalt();
    if (m_OpenData) Continue();
}

void TutorialEventManager::Goto(const std::string& label) {
    if (m_OpenData) m_OpenData->SeekLabel(label);
    Resume();
}

void TutorialEventManager::Restart() {
    if (!m_OpenData) return;
    m_OpenData->Rewind();
    Exec();
}

void TutorialEventManager::ForceTalkClose() {
    const auto ui = TutorialEventUIManager::I();
    if (ui && m_OpenData && m_OpenData->IsTalk()) ui->ForceEndTalk();
}

void TutorialEventManager::Wait(float time) {
    StartRoutine(WaitRoutine(time));
}

Routine TutorialEventManager::WaitRoutine(float time) {
    BlockTouches(true);
    co_await Seconds(time);
    BlockTouches(false);
    ContinueOrEnd();
}

void TutorialEventManager::Close() {
    if (m_OpenData) {
        EndHalt();
        RecordClear(*m_OpenData);
    }
    End();
}

void TutorialEventManager::RecordClear(TutorialData& data) {
    if (!data.Trigger()) return;
    const ClearType clearType = data.Trigger()->clearType;
    if (clearType == ClearType::LOCAL_CLEAR) data.Cleared();
    if (data.type() == TUTORIAL_TYPE_NON_USER) {
        if (data.tutorialId() < USER_NONE_TUTORIAL_IDS) m_UserNoneTutorialFlags.set(data.tutorialId());
    } else if (clearType != ClearType::LOCAL_CLEAR && clearType != ClearType::NOT_END_CLEAR) {
        ClearData(data.tutorialId());
        ReportStep(data.tutorialId());
    }
}

void TutorialEventManager::End() {
    // The ending tutorial stays open while its callbacks run. One of them may open the next tutorial, which then
    // keeps its callbacks, its talk window and the running flag.
    const uint64_t run = m_RunCount;
    m_OnFinish.CallOnce();
    m_OnFinish2.CallOnce();
    if (m_RunCount != run) return;
    if (TutorialEventUIManager::IsValid()) {
        TutorialEventUIManager::I()->EndTalk();
        TutorialEventUIManager::UnloadAnnouncerVoice();
    }
    m_OnFinish = nullptr;
    m_OnFinish2 = nullptr;
    m_OnCallFunc = nullptr;
    m_OpenData = nullptr;
    m_IsTutorial = false;
}

void TutorialEventManager::ClearData(uint32_t tutorialId) {
    const TutorialData* named = FindById(tutorialId);
    const TutorialEventTutorialType chain = named ? named->type() : TUTORIAL_TYPE_NONE;
    for (const auto& data : m_DataList) {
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
    if (!m_OpenData) {
        End();
        return;
    }
    const bool exhausted = Exec();
    m_IsTutorial = !exhausted;
    if (m_OpenData) m_OpenData->Cleared();
    if (exhausted) Close();
}

bool TutorialEventManager::IsTutorialEnd(TutorialId id) const {
    if (!m_HasList) return true;
    int firstUncleared = std::numeric_limits<int>::max();
    for (const auto& data : m_DataList) {
        if (!data->IsCleared()) firstUncleared = std::min(firstUncleared, static_cast<int>(data->tutorialId()));
    }
    return static_cast<int>(id) < firstUncleared;
}

bool TutorialEventManager::IsTutorialClear(TutorialId id) const {
    const TutorialData* data = FindById(static_cast<uint32_t>(id));
    return !data || data->IsCleared();
}

bool TutorialEventManager::IsForceTutorial() const {
    return !IsTutorialEnd(TutorialId::TutorialEnd) || !IsTutorialClear(TutorialId::ScoutDescEnd) ||
           (IsTutorialClear(TutorialId::CareerHighEnable) && !IsTutorialClear(TutorialId::CareerHighStart));
}

bool TutorialEventManager::FindTutorialData(std::string_view identifier) const {
    return std::ranges::any_of(m_DataList,
                               [&](const auto& data) { return data->GetFlowName() == identifier && IsPending(*data); });
}

bool TutorialEventManager::FindTutorialData(int tutorialId) const {
    return std::ranges::any_of(m_DataList, [&](const auto& data) {
        return std::cmp_equal(data->tutorialId(), tutorialId) && IsPending(*data);
    });
}

uint32_t TutorialEventManager::NextTutorialId() const {
    return m_OpenData ? m_OpenData->tutorialId() : 0;
}

void TutorialEventManager::OnFrame() {
    if (!m_IsTutorial) return;
    if (!m_OpenData) {
        End();
        return;
    }
    if (!m_OpenData->IsTalk()) return;
    // With nothing to show it, a line is over at once.
    if (const auto ui = TutorialEventUIManager::I()) {
        if (!ui->isTalkEnd()) return;
        if (m_OpenData->IsNextTalk()) {
            ui->HideArrow();
        } else {
            ui->EndTalk();
        }
    }
    ContinueOrEnd();
}

std::shared_ptr<TutorialData> TutorialEventManager::Select(TutorialEventTriggerId trigger,
                                                           std::string_view flowName) const {
    for (const auto& data : m_DataList) {
        if (!data->Trigger() || data->Trigger()->triggerId != trigger || data->Trigger()->flowName != flowName)
            continue;
        if (data->sceneName() != Engine::EnumName(AppSceneManager::I()->CurrentScene())) continue;
        if (data->type() == TUTORIAL_TYPE_NON_USER && IsFlagged(*data)) continue;
        if (!data->IsCleared() && data->IsOpen()) return data;
    }
    return nullptr;
}

const TutorialData* TutorialEventManager::FindById(uint32_t id) const {
    const auto found = std::ranges::find(m_DataList, id, &TutorialData::tutorialId);
    return found == m_DataList.end() ? nullptr : found->get();
}

bool TutorialEventManager::IsFlagged(const TutorialData& data) const {
    return data.tutorialId() < USER_NONE_TUTORIAL_IDS && m_UserNoneTutorialFlags.test(data.tutorialId());
}

bool TutorialEventManager::IsPending(const TutorialData& data) const {
    return !data.IsCleared() && !IsFlagged(data);
}

bool TutorialEventManager::Exec() {
    // Held here because an event may reload the list or drop the open tutorial.
    const std::shared_ptr<TutorialData> running = m_OpenData;
    return running->Exec(*this);
}

void TutorialEventManager::Continue() {
    const bool exhausted = Exec();
    m_IsTutorial = !exhausted;
    if (exhausted) Close();
}

void TutorialEventManager::ContinueOrEnd() {
    if (m_OpenData) {
        Continue();
    } else {
        End();
    }
}

}  // namespace Korvex
