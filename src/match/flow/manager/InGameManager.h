#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/data/storage/SavePack.h"
#include "src/match/characters/RootLinkedController.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class BattingBallBehaviour;
class InGameSettings;
class DirectorBase;
struct SaveDataInGame;

NAMED_ENUM(UserControlType, int, Both, None)

/// The match manager; it exists while a match scene is loaded. It holds the phase and the one settings record of the
/// match, and turns the play requests raised during a pitch into requests for the next state of the match director.
class InGameManager final : public SingletonComponent<InGameManager> {
public:
    /// The play requests of characters and event handlers.
    NESTED_ENUM(InGameCommonState, int, Idle, Control, Play, Fly, Result, NextPlay, Homerun, Pause, Open, Close,
                PlayerChange)

    static constexpr float MIN_COUNT_DOWN_TIME = 3.0F;
    static constexpr float BACKGROUND_TIME_OUT_FOR_CPU = 10.0F;

    InGameManager();
    ~InGameManager() override;

    /// The one settings record of the match scene. A resume loads the stored values into it, so that everybody who
    /// took it earlier sees them. Throws when there is no match manager.
    static std::shared_ptr<InGameSettings> GameSettings() { return I()->m_GameSettings; }
    /// The side the user plays in the current half-inning, or a quest, training or tutorial phase.
    static InGamePhaseType Phase() { return I()->m_Phase; }
    static void SetPhase(InGamePhaseType phase) { I()->m_Phase = phase; }
    static bool IsBattingPhase();
    static bool IsPitchingPhase();
    /// A squeeze is ordered and could be played now.
    static bool SqueezeMode();
    /// Fewer than two out, and the runner who stood on third when the play began is still in it.
    static bool CanSqueezeSituation();
    static bool IsStealOccured();

    Korvex::UserControlType UserControlType() const { return m_ControlType; }
    void SetUserControlType(Korvex::UserControlType type) { m_ControlType = type; }
    bool IsUserControlBatting() const { return m_ControlType == Korvex::UserControlType::Both; }
    bool IsUserControlPitching() const { return m_ControlType == Korvex::UserControlType::Both; }

    bool ControllableTouchpad() const { return m_ControllableTouchpad; }
    void SetTouchpadEnable(bool enable) { m_ControllableTouchpad = enable; }

    /// The app came back to the foreground during the match; the bench menu asks for the server time when it opens.
    bool IsRequestServerTime() const { return m_isRequestServerTime; }
    void SetIsRequestServerTime(bool request) { m_isRequestServerTime = request; }

    // The bench time of a real-time match: a budget of seconds for the whole match, spent in the bench menu.

    float UseCountDownTime() const { return m_UseCountDownTime; }
    float RestAllottedTime() const { return m_TimeCountdownTimer; }
    /// In a match against another player the time already stored is never given back.
    void SetUseCountDownTime(float useCountDownTime);
    void BeginTimer();
    void ExecuteTimeCountdown();
    /// A new batter gets a few seconds even when the budget is spent.
    void SetupCountdownTimer();
    bool IsEnableTime() const;

    // The match time limit, which runs only when the settings enable it.

    void ExecuteLimitTimerUpdate(float deltaTime);
    float RestGameLimitTime() const;
    bool IsGameLimitTimeOver() const;

    // Time-outs and the in-game pause.

    /// `uiControl`: the local user works the bench menu, rather than waiting for the other side.
    void RequestTimePause(bool uiControl);
    void EndTimePause() { m_RequestTimePause = false; }
    bool IsTimePauseRequest() const { return m_RequestTimePause; }
    bool RequestTimeMenuUIControl() const { return m_RequestTimeMenuUIControl; }
    /// The touch pad is shut while the match pauses.
    void BeginInGamePause();
    void EndInGamePause();
    void ToggleInGamePause();
    bool IsGamePausing() const { return m_IsGamePausing; }

    // Play requests. Both route alike, through the director's ordinary request.

    void RequestNextState(InGameCommonState state) { ChangeNext(state, false); }
    void ForceChangeNextState(InGameCommonState state) { ChangeNext(state, true); }
    void ChangeNext(InGameCommonState state, bool force);
    /// The request last routed to the director.
    InGameCommonState CurrentState() const { return m_CurrentState; }
    /// The director state of a request in the batting or pitching phase.
    int GetNextSingleMode(InGameCommonState state) const;
    /// The quest mini-game's state of a request, or -1 when it has none.
    static int GetNextQuestBattingMode(InGameCommonState state);
    /// Fielding practice routes nothing through the manager.
    static int GetNextTrainingDeffenseMode(InGameCommonState /*state*/) { return -1; }

    // The match's character controllers, each under an index that is not reused within the match.

    int RegisterLinkedController(Ref<RootLinkedController> controller);
    void DeleteRegistryLinkedController(const RootLinkedController& controller);
    /// Throws when nothing is listed under the index.
    Ref<RootLinkedController> GetLinkedController(int index) const { return m_DicLinkedController.at(index); }
    /// The last listed controller of the type, or null.
    template <class T>
    Ref<T> GetLinkedController() const {
        Ref<T> found;
        for (const auto& [index, controller] : m_DicLinkedController) {
            if (const Ref<T> typed = controller.template As<T>()) found = typed;
        }
        return found;
    }
    template <class T>
    Ref<T> GetLinkedController(int index) const {
        const auto it = m_DicLinkedController.find(index);
        return it == m_DicLinkedController.end() ? nullptr : it->second.template As<T>();
    }

    // Set-up and the resume record.

    void Setup();
    SaveInGameSettings SaveSettings() const;
    /// The decks and the opponent, without the settings.
    SaveDataInGame SaveDeck();
    /// Restores a resumed match. The stored settings go into the existing settings record.
    void Load(SaveDataInGame& data);
    bool IsDirtyForSave() const { return m_IsDirtyForSave; }
    bool IsContinueFirstSetup() const { return m_IsContinueFirstSetup; }
    void SetDirty() { m_IsDirtyForSave = true; }
    void FinishSetup() { m_IsContinueFirstSetup = false; }
    /// The result state's exit step, when it was put off until the digest moves on.
    void SetGameResultOnExitAction(std::function<void()> action) { executeGameResultOnExitAction = std::move(action); }
    /// Runs the put-off step once.
    void ExecuteGameResultOnExit();

    void OnDestroyed() override;
    /// Time spent away counts on the bench clock; a match against the computer left too long ends.
    void OnAppPause(bool isPause) override;

    /// The batted ball of the current play, when one flies.
    Ref<BattingBallBehaviour> FlyBall() const {
        Engine::Unimplemented();
        return nullptr;
    }

protected:
    void Initialize() override;

private:
    Ref<DirectorBase> CurrentDirector() const;
    /// Leaves a match against the computer that was suspended for too long.
    void ShowBackgroundTimeOut();
    Routine DelayOneFrame(Action action);

    InGameCommonState m_CurrentState = InGameCommonState::Idle;
    InGamePhaseType m_Phase = InGamePhaseType::Batting;
    bool m_ControllableTouchpad = false;
    std::shared_ptr<InGameSettings> m_GameSettings;
    int m_UniqueIdCursor = 0;
    float m_TimeAllottedTime = 0;
    float m_UseCountDownTime = 0;
    float m_TimeCountdownTimer = 0;
    float m_LastCountdownExecuteTime = 0;
    float m_LastCountdownExecuteWriteTime = 0;
    float m_GameLimitEndTime = 0;
    float m_GameLimitTimer = 0;
    bool m_IsGamePausing = false;
    bool m_RequestTimePause = false;
    bool m_isRequestServerTime = false;
    bool m_RequestTimeMenuUIControl = false;
    bool m_IsDirtyForSave = false;
    bool m_IsContinueFirstSetup = false;
    std::map<int, Ref<RootLinkedController>> m_DicLinkedController;
    Korvex::UserControlType m_ControlType = Korvex::UserControlType::Both;
    std::function<void()> executeGameResultOnExitAction;
    float m_BackgroundInTime = std::numeric_limits<float>::max();
    bool m_IsForceUpdateTimer = false;

    REFLECT(InGameManager, Component, m_GameLimitEndTime)
};

}  // namespace Korvex
