#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/TutorialId.h"
#include "src/game/scene/GameTutorial.h"
#include "src/match/modes/IMatchTutorial.h"
#include "src/modes/tutorial/TutorialEventEnums.h"

namespace Korvex {

class TutorialData;
struct BattlePvpResultTutorialResponse;
struct TutorialModel;

/// Holds the tutorials that are still ahead of the user, opens them when a flow state is entered or a feature asks,
/// runs their scripts and reports them to the server. Screens ask it how far the user has come; while there is no
/// list, every tutorial counts as passed.
class TutorialEventManager final : public SingletonComponent<TutorialEventManager>,
                                   public IGameTutorial,
                                   public IMatchTutorial {
public:
    using IMatchTutorial::CallFuncCallback;
    static constexpr uint32_t USER_NONE_TUTORIAL_IDS = 1000;

    /// Fetches the list, unless a non-empty one is held and `isReload` is false.
    void LoadInitTutorial(Action onFinish, bool isReload) override;
    void InitDataList(const std::vector<TutorialModel>& models);
    /// Like `InitDataList`, but an empty array leaves the list alone.
    void LoadData(const std::vector<TutorialModel>& models);
    void ClearTutorialForTutorialPvp(const BattlePvpResultTutorialResponse& response) override;

    /// Selects the tutorial bound to this flow state of the current scene. Finding none drops the running one, unless
    /// that was switched off with `SetIsTriggerSceneClear`.
    bool IsTriggerSceneStart(std::string_view flowName) override;
    /// Runs the selected tutorial from its first event.
    void Open(Action onFinish, CallFuncCallback onCallFunc) override;
    /// Opens the tutorial of that identifier. Finding none drops the running one and calls `onFinish` at once.
    void StartTriggerCustom(std::string_view identifier, Action onFinish = {}, CallFuncCallback callFunc = {}) override;

    /// Stops the script until `Resume` or `Goto`. With `isWait`, touches are blocked meanwhile.
    void Halt(bool isWait);
    void EndHalt();
    void Resume() override;
    /// Continues after the label; like `Resume` when the script lacks it.
    void Goto(const std::string& label);
    void Restart();
    void ForceTalkClose();
    /// Blocks touches for `time` seconds of game time, then continues.
    void Wait(float time);
    /// Records the open tutorial's clear as its trigger asks, and ends the run.
    void Close();
    /// Ends the run and records nothing. A tutorial that a finish callback opens runs on.
    void End();

    /// Marks that tutorial and the earlier ones of its chain as cleared, until the next reload.
    void ClearData(uint32_t tutorialId);
    /// Clears a step, reports it to the server and continues the open tutorial.
    void ClearTutorial(TutorialId id);
    void ClearTutorialLocal(TutorialId id) override;

    /// Whether the user has passed `id`: no uncleared tutorial has an id at or below it.
    bool IsTutorialEnd(TutorialId id) const override;
    /// True also for an id that is not listed.
    bool IsTutorialClear(TutorialId id) const override;
    /// Whether the forced onboarding still holds the player.
    bool IsForceTutorial() const override;
    /// Whether such a tutorial is still to be played.
    bool FindTutorialData(std::string_view identifier) const;
    bool FindTutorialData(int tutorialId) const override;
    bool FindTutorialData(TutorialId id) const { return FindTutorialData(static_cast<int>(id)); }
    /// The id of the selected tutorial, or 0.
    uint32_t NextTutorialId() const;

    bool IsTutorial() const override { return m_isTutorial; }
    /// Whether `data` is the selected tutorial.
    bool IsOpenData(const TutorialData& data) const { return m_openData.get() == &data; }
    bool IsHalt() const override { return m_isHalt; }
    const CallFuncCallback& onCallFunc() const { return m_onCallFunc; }
    void SetOnFinish2(Action onFinish) override { m_onFinish2 = std::move(onFinish); }
    void SetIsTriggerSceneClear(bool clear) { m_IsTriggerSceneClear = clear; }
    /// Kept for the match's pitcher-change tutorial.
    bool IsChangePitcher() const override { return m_changePitcher; }
    void SetIsChangePitcher(bool change) override { m_changePitcher = change; }

    void OnFrame() override;

private:
    std::shared_ptr<TutorialData> Select(TutorialEventTriggerId trigger, std::string_view flowName) const;
    const TutorialData* FindById(uint32_t id) const;
    bool IsFlagged(const TutorialData& data) const;
    bool IsPending(const TutorialData& data) const;
    void RecordClear(TutorialData& data);
    bool Exec();
    void Continue();
    void ContinueOrEnd();
    Routine WaitRoutine(float time);

    std::vector<std::shared_ptr<TutorialData>> m_dataList;
    /// False until the first list arrives; until then every tutorial counts as passed.
    bool m_HasList = false;
    /// The tutorials of type NON_USER that were played in this run, by id.
    std::bitset<USER_NONE_TUTORIAL_IDS> m_userNoneTutorialFlags;
    std::shared_ptr<TutorialData> m_openData;
    Action m_onFinish;
    Action m_onFinish2;
    CallFuncCallback m_onCallFunc;
    bool m_isTutorial = false;
    bool m_isHalt = false;
    bool m_isHaltWait = false;
    bool m_IsTriggerSceneClear = true;
    bool m_changePitcher = false;
    /// Counts the runs opened, so that ending one does not end the next that its finish callback opened.
    uint64_t m_RunCount = 0;

    REFLECT(TutorialEventManager, Component)
};

}  // namespace Korvex
