#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/modes/tutorial/TutorialEventData.h"

namespace Korvex {

struct TutorialEventModel;
struct TutorialModel;

/// One listed tutorial: its trigger, its events and how far it has run.
class TutorialData {
public:
    /// A script of fewer than two rows has no trigger. It can never open, but still counts in the progress queries.
    explicit TutorialData(const TutorialModel& model);

    uint32_t tutorialId() const { return m_tutorialId; }
    TutorialEventTutorialType type() const { return m_type; }
    const std::string& sceneName() const { return m_sceneName; }
    const std::optional<TutorialEventTriggerData>& Trigger() const { return m_triggerData; }
    std::string GetFlowName() const { return m_triggerData ? m_triggerData->m_flowName : std::string(); }
    /// Whether the clock is inside the tutorial's period, both ends included.
    bool IsOpen() const;

    bool IsCleared() const { return m_isCleared; }
    void Cleared() { m_isCleared = true; }

    /// Puts the cursor before the first event.
    void Rewind() { m_tutorialDataCount = -1; }
    /// Puts the cursor on the label, if the script has it.
    void SeekLabel(const std::string& label);
    /// The index of the first label of that name, or -1.
    int FindLabel(const std::string& label) const;
    /// Runs the events after the cursor until one has to wait (false) or none is left (true). A run that an event's
    /// callback begins inside it takes over: the outer run then answers false and leaves the outcome to it.
    bool Exec(TutorialEventManager& manager);

    bool IsTalk() const { return IsTalkAt(m_tutorialDataCount); }
    bool IsNextTalk() const { return IsTalkAt(m_tutorialDataCount + 1); }
    /// The number of runs begun.
    uint64_t ExecCount() const { return m_ExecCount; }

private:
    /// Builds the event of one row into its slot; a row that makes no event leaves the slot empty.
    void createTutorialEventData(size_t slot, const TutorialEventModel& row);
    bool execData(TutorialEventManager& manager);
    bool IsTalkAt(int index) const;

    uint32_t m_tutorialId;
    TutorialEventTutorialType m_type;
    std::string m_sceneName;
    Engine::DateTime m_startDate;
    Engine::DateTime m_endDate;
    std::optional<TutorialEventTriggerData> m_triggerData;
    /// Null for a row that makes no event.
    std::vector<std::unique_ptr<TutorialEventBaseData>> m_dataList;
    int m_tutorialDataCount = -1;
    bool m_isCleared = false;
    /// Counts the runs begun, so that a run knows when a callback has begun another inside it.
    uint64_t m_ExecCount = 0;
};

}  // namespace Korvex
