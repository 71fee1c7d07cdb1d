#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/storage/SavePack.h"
#include "src/match/characters/RootLinkedController.h"

namespace Korvex {

class BattingBallBehaviour;
class InGameSettings;
class PitcherControllerSkelton;
class ZereController;
class DirectorBase;
struct SaveDataInGame;

NAMED_ENUM(UserControlType, int, Both, None)
NAMED_ENUM(StaminaZone, int, Green, Yellow, Red, Zero)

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
    /// The match's touch pad; the first one enabled in the match scene.
    Ref<ZereController> Touchpad() const { return m_Touchpad; }
    void SetTouchpad(Ref<ZereController> touchpad) { m_Touchpad = std::move(touchpad); }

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

    // Pitch timing, wild pitches and stamina, from the tuning records read at initialisation.

    static constexpr Engine::Color STAMINA_GREEN_COLOR{0.322F, 1.0F, 0.0F, 1.0F};
    static constexpr Engine::Color STAMINA_YELLOW_COLOR{1.0F, 0.847F, 0.0F, 1.0F};
    static constexpr Engine::Color STAMINA_RED_COLOR{1.0F, 0.267F, 0.0F, 1.0F};

    /// Reads the tuning records; a record the configuration lacks stays absent.
    void ReadTuning();
    /// How fast the timing gauge runs after a timing result.
    float GetTimingSpeedRatio(PitchingTimingResult timing) const;
    /// The offsets of a wild pitch of the timing result, or none.
    const GameParameterConfigData* GetMissConfig(PitchingTimingResult timing) const;
    /// The chance (0 to 1) that a pitch of the timing result by a pitcher of control `controll` goes wild. Throws for
    /// a timing without a record.
    float GetMissRatioConfig(PitchingTimingResult timing, int controll) const;
    /// `staminaRest` is the remaining stamina as a fraction of the maximum.
    StaminaZone GetStaminaZone(float staminaRest) const;
    Engine::Color ConvertStaminaColor(float staminaRest) const;
    /// The offset that a well or badly timed pitch adds to the chosen ball position, drawn from the general random
    /// source.
    Engine::Vector2 CalcAddPositionFromTiming(PitchingTimingResult timing) const;
    /// How far a well-timed pitch strays, by the pitcher's control.
    float GetTimingDeflection(PitchingTimingResult type, Ref<PitcherControllerSkelton> pitcher) const;
    float WidthCursorMoveAreaRate() const { return m_WidthCursorMoveAreaRate; }
    float HeightCursorMoveAreaRate() const { return m_HeightCursorMoveAreaRate; }

    const GameParameterConfigData* ConfigRatioNormalPerfectSettings() const {
        return Get(m_ConfigRatioNormalPerfectSettings);
    }
    const GameParameterConfigData* ConfigRatioNormalGreatSettings() const {
        return Get(m_ConfigRatioNormalGreatSettings);
    }
    const GameParameterConfigData* ConfigRatioNormalNiceSettings() const {
        return Get(m_ConfigRatioNormalNiceSettings);
    }
    const GameParameterConfigData* ConfigRatioNormalBadSettings() const { return Get(m_ConfigRatioNormalBadSettings); }
    const GameParameterConfigData* ConfigRatioNormalMissSettings() const {
        return Get(m_ConfigRatioNormalMissSettings);
    }
    const GameParameterConfigData* ConfigNormalPerfectSettings() const { return Get(m_ConfigNormalPerfectSettings); }
    const GameParameterConfigData* ConfigNormalGreatSettings() const { return Get(m_ConfigNormalGreatSettings); }
    const GameParameterConfigData* ConfigNormalNiceSettings() const { return Get(m_ConfigNormalNiceSettings); }
    const GameParameterConfigData* ConfigNormalBadSettings() const { return Get(m_ConfigNormalBadSettings); }
    const GameParameterConfigData* ConfigNormalMissSettings() const { return Get(m_ConfigNormalMissSettings); }
    const GameParameterConfigData* ConfigTimingSpeedRatioSettings() const {
        return Get(m_ConfigTimingSpeedRatioSettings);
    }
    const GameParameterConfigData* PitchingStaminaThreshold() const { return Get(m_PitchingStaminaThreshold); }
    const GameParameterConfigData* ConfigImpactSlowScale() const { return Get(m_ConfigImpactSlowScale); }
    const GameParameterConfigData* ConfigImpactSlowTime() const { return Get(m_ConfigImpactSlowTime); }
    const GameParameterConfigData* ConfigCatcherCatchPos() const { return Get(m_ConfigCatcherCatchPos); }

    /// The batted ball of the current play, when one flies.
    Ref<BattingBallBehaviour> FlyBall() const;

protected:
    void Initialize() override;

private:
    Ref<DirectorBase> CurrentDirector() const;
    /// Leaves a match against the computer that was suspended for too long.
    void ShowBackgroundTimeOut();
    Routine DelayOneFrame(Action action);
    static const GameParameterConfigData* Get(const std::optional<GameParameterConfigData>& record) {
        return record ? &*record : nullptr;
    }
    /// The wild-pitch chance record of a timing result; throws for one without.
    const GameParameterConfigData& MissRatioRecord(PitchingTimingResult timing) const;

    InGameCommonState m_CurrentState = InGameCommonState::Idle;
    InGamePhaseType m_Phase = InGamePhaseType::Batting;
    bool m_ControllableTouchpad = true;  ///< The time-out menu and the quest and lesson states switch it off and on.
    Ref<ZereController> m_Touchpad;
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

    std::optional<GameParameterConfigData> m_ConfigRatioNormalPerfectSettings;
    std::optional<GameParameterConfigData> m_ConfigRatioNormalGreatSettings;
    std::optional<GameParameterConfigData> m_ConfigRatioNormalNiceSettings;
    std::optional<GameParameterConfigData> m_ConfigRatioNormalBadSettings;
    std::optional<GameParameterConfigData> m_ConfigRatioNormalMissSettings;
    std::optional<GameParameterConfigData> m_ConfigNormalPerfectSettings;
    std::optional<GameParameterConfigData> m_ConfigNormalGreatSettings;
    std::optional<GameParameterConfigData> m_ConfigNormalNiceSettings;
    std::optional<GameParameterConfigData> m_ConfigNormalBadSettings;
    std::optional<GameParameterConfigData> m_ConfigNormalMissSettings;
    std::optional<GameParameterConfigData> m_ConfigTimingSpeedRatioSettings;
    std::optional<GameParameterConfigData> m_ConfigCursorArea;
    std::optional<GameParameterConfigData> m_PitchingStaminaThreshold;
    std::optional<GameParameterConfigData> m_ConfigTimingResult;
    std::optional<GameParameterConfigData> m_ConfigDeflectionPerfect;
    std::optional<GameParameterConfigData> m_ConfigDeflectionGreat;
    std::optional<GameParameterConfigData> m_ConfigDeflectionNice;
    std::optional<GameParameterConfigData> m_ConfigImpactSlowScale;
    std::optional<GameParameterConfigData> m_ConfigImpactSlowTime;
    std::optional<GameParameterConfigData> m_ConfigCatcherCatchPos;
    float m_WidthCursorMoveAreaRate = 1.25F;
    float m_HeightCursorMoveAreaRate = 1.25F;

    REFLECT(InGameManager, Component, m_GameLimitEndTime)
};

}  // namespace Korvex
