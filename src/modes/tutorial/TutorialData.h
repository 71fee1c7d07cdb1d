#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/modes/tutorial/TutorialEventData.h"

namespace Korvex {

struct TutorialModel;

/// One listed tutorial: its trigger, its events and how far it has run.
class TutorialData {
public:
    /// A script of fewer than two rows has no trigger. It can never open, but still counts in the progress queries.
    explicit TutorialData(const TutorialModel& model);

    uint32_t tutorialId() const { return m_TutorialId; }
    TutorialEventTutorialType type() const { return m_Type; }
    const std::string& sceneName() const { return m_SceneName; }
    const std::optional<TutorialEventTriggerData>& Trigger() const { return m_TriggerData; }
    std::string GetFlowName() const { return m_TriggerData ? m_TriggerData->flowName : std::string(); }
    /// Whether the clock is inside the tutorial's period, both ends included.
    bool IsOpen() const;

    bool IsCleared() const { return m_IsCleared; }
    void Cleared() { m_IsCleared = true; }

    /// Puts the cursor before the first event.
    void Rewind() { m_Cursor = -1; }
    /// Puts the cursor on the label, if the script has it.
    void SeekLabel(const std::string& label);
    /// The index of the first label of that name, or -1.
    int FindLabel(const std::string& label) const;
    /// Runs the events after the cursor until one has to wait (false) or none is left (true).
    bool Exec(TutorialEventManager& manager);

    bool IsTalk() const { return IsTalkAt(m_Cursor); }
    bool IsNextTalk() const { return IsTalkAt(m_Cursor + 1); }

private:
    bool execData(TutorialEventManager& manager);
    bool IsTalkAt(int index) const;

    uint32_t m_TutorialId;
    TutorialEventTutorialType m_Type;
    std::string m_SceneName;
    Engine::DateTime m_StartDate;
    Engine::DateTime m_EndDate;
    std::optional<TutorialEventTriggerData> m_TriggerData;
    /// Null for a row that makes no event.
    std::vector<std::unique_ptr<TutorialEventBaseData>> m_Events;
    int m_Cursor = -1;
    bool m_IsCleared = false;
};

}  // namespace Korvex
