#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/core/scene/GameSceneType.h"
#include "src/modes/tutorial/TutorialEventEnums.h"

// The rows of a tutorial script. Each is built from a comma-separated parameter string; a field that is missing or
// does not parse takes its default.
namespace Korvex {

class TutorialEventManager;
struct TutorialEventModel;

/// The first row: when the tutorial may open, and how its end is recorded.
struct TutorialEventTriggerData {
    enum class CLEAR_TYPE { NORMAL = 0, QUEST_NOT_CLEAR = 1, QUEST_CLEAR = 2, LOCAL_CLEAR = 98, NOT_END_CLEAR = 99 };

    explicit TutorialEventTriggerData(const std::string& param);

    TutorialEventTriggerId triggerId;
    /// The flow state's name, or the identifier of a custom trigger.
    std::string flowName;
    CLEAR_TYPE clearType;
    std::string clearTypeParam;
};

struct TutorialEventBaseData {
    /// Null for a command that makes no event.
    static std::unique_ptr<TutorialEventBaseData> Create(const TutorialEventModel& row);

    virtual ~TutorialEventBaseData() = default;
    /// True to go on with the next event, false when the script has to wait.
    virtual bool Run(TutorialEventManager& /*manager*/) const { return true; }

    TutorialEventCommandId commandId = TutorialEventCommandId::None;
};

/// Shows a line and waits until the player has read it.
struct TutorialEventTalkData final : TutorialEventBaseData {
    static constexpr float TALK_WINDOW_POS_X = 0;
    static constexpr float TALK_WINDOW_POS_Y = 0;
    static constexpr auto kNoVoice = static_cast<SoundId::Announcer>(-1);

    explicit TutorialEventTalkData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    std::string text;
    Engine::Vector3 pos;
    /// 0 dims the screen, 1 leaves it clear, 2 also hides the guide.
    int bg;
    int anim;
    int colOff;
    SoundId::Announcer soundKey;
};

struct TutorialEventWaitData final : TutorialEventBaseData {
    explicit TutorialEventWaitData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    float wait;
};

/// Passes its whole parameter to the code that opened the tutorial.
struct TutorialEventCallFuncData final : TutorialEventBaseData {
    explicit TutorialEventCallFuncData(const std::string& param) : param(param) {}
    bool Run(TutorialEventManager& manager) const override;

    std::string param;
};

struct TutorialEventArrowData final : TutorialEventBaseData {
    enum class ObjTracking { None, Position, Parent };

    explicit TutorialEventArrowData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    bool isShow = false;
    bool is3DPos = false;
    std::string objName;
    Engine::Vector3 pos;
    float angle = 0;
    ObjTracking objTracking = ObjTracking::None;
};

/// Stops the script until game code calls `Resume` or `Goto`.
struct TutorialEventHaltData final : TutorialEventBaseData {
    explicit TutorialEventHaltData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    /// Touches are blocked during the halt.
    bool isWait;
    std::string callParam;
};

struct TutorialEventLabelData final : TutorialEventBaseData {
    explicit TutorialEventLabelData(const std::string& param);

    std::string LabelName;
};

/// Opens one of the two focus frames, or hides both.
struct TutorialEventFocusData final : TutorialEventBaseData {
    explicit TutorialEventFocusData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    bool isShow = false;
    bool isShow2 = false;
    std::string objName;
    Engine::Vector3 pos;
    Engine::Vector3 scale;
};

/// Clears a step and reports it. The events that follow run inside that call.
struct TutorialEventTutorialStepData final : TutorialEventBaseData {
    explicit TutorialEventTutorialStepData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    uint32_t tutorialId;
};

struct TutorialEventJumpSceneData final : TutorialEventBaseData {
    explicit TutorialEventJumpSceneData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    GameSceneType gameSceneType;
    std::optional<std::string> sceneParam;
};

/// Read from the script, but does nothing when it is run.
struct TutorialEventAudienceData final : TutorialEventBaseData {
    explicit TutorialEventAudienceData(const std::string& param);

    bool isPlay;
    SoundManager::StadiumAudioKind channel;
    int looptime;
    float interval;
};

}  // namespace Korvex
