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

    TutorialEventTriggerId m_triggerId;
    /// The flow state's name, or the identifier of a custom trigger.
    std::string m_flowName;
    CLEAR_TYPE m_clearType;
    std::string m_clearTypeParam;
};

struct TutorialEventBaseData {
    /// Null for a command that makes no event.
    static std::unique_ptr<TutorialEventBaseData> Create(const TutorialEventModel& row);

    virtual ~TutorialEventBaseData() = default;
    /// True to go on with the next event, false when the script has to wait.
    virtual bool Run(TutorialEventManager& /*manager*/) const { return true; }

    TutorialEventCommandId m_commandId = TutorialEventCommandId::None;
};

/// Shows a line and waits until the player has read it.
struct TutorialEventTalkData final : TutorialEventBaseData {
    static constexpr float TALK_WINDOW_POS_X = 0;
    static constexpr float TALK_WINDOW_POS_Y = 0;
    static constexpr auto kNoVoice = static_cast<SoundId::Announcer>(-1);

    explicit TutorialEventTalkData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    std::string m_text;
    Engine::Vector3 m_pos;
    /// 0 dims the screen, 1 leaves it clear, 2 also hides the guide.
    int m_bg;
    int m_colOff;
    int m_anim;
    SoundId::Announcer m_SoundKey;
};

struct TutorialEventWaitData final : TutorialEventBaseData {
    explicit TutorialEventWaitData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    float m_wait;
};

/// Passes its whole parameter to the code that opened the tutorial.
struct TutorialEventCallFuncData final : TutorialEventBaseData {
    explicit TutorialEventCallFuncData(const std::string& param) : m_param(param) {}
    bool Run(TutorialEventManager& manager) const override;

    std::string m_param;
};

struct TutorialEventArrowData final : TutorialEventBaseData {
    enum class ObjTracking { None, Position, Parent };

    explicit TutorialEventArrowData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    bool m_isShow = false;
    bool m_is3DPos = false;
    std::string m_objName;
    Engine::Vector3 m_pos;
    float m_angle = 0;
    ObjTracking m_objTracking = ObjTracking::None;
};

/// Stops the script until game code calls `Resume` or `Goto`.
struct TutorialEventHaltData final : TutorialEventBaseData {
    explicit TutorialEventHaltData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    /// Touches are blocked during the halt.
    bool m_isWait;
    std::string m_param;
};

struct TutorialEventLabelData final : TutorialEventBaseData {
    explicit TutorialEventLabelData(const std::string& param);

    const std::string& LabelName() const { return m_LabelName; }

    std::string m_LabelName;
};

/// Opens one of the two focus frames, or hides both.
struct TutorialEventFocusData final : TutorialEventBaseData {
    explicit TutorialEventFocusData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    enum class ObjTracking { None, Position };

    bool m_isShow = false;
    bool m_isShow2 = false;
    std::string m_objName;
    Engine::Vector3 m_pos;
    Engine::Vector3 m_scale;
    /// Never set by a script.
    ObjTracking m_objTracking = ObjTracking::None;
};

/// Clears a step and reports it. The events that follow run inside that call.
struct TutorialEventTutorialStepData final : TutorialEventBaseData {
    explicit TutorialEventTutorialStepData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    uint32_t tutorialId() const { return m_tutorialId; }

    uint32_t m_tutorialId;
};

struct TutorialEventJumpSceneData final : TutorialEventBaseData {
    explicit TutorialEventJumpSceneData(const std::string& param);
    bool Run(TutorialEventManager& manager) const override;

    GameSceneType m_gameSceneType;
    std::optional<std::string> m_param;
};

/// Read from the script, but does nothing when it is run.
struct TutorialEventAudienceData final : TutorialEventBaseData {
    explicit TutorialEventAudienceData(const std::string& param);

    bool m_isPlay;
    SoundManager::StadiumAudioKind channel;
    int looptime;
    float interval;
};

}  // namespace Korvex
