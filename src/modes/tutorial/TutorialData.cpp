/*
 * Turns a tutorial's rows into a trigger and a list of events, and moves a cursor through that
 * list. Exec steps the cursor before it runs an event, so the cursor rests on the last event run,
 * and a later Exec goes on with the one after it.
 */
#include "src/modes/tutorial/TutorialData.h"

#include "src/core/base/Debug.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/modes/tutorial/TutorialEventManager.h"

namespace Korvex {

TutorialData::TutorialData(const TutorialModel& model)
    : m_tutorialId(model.id),
      m_type(static_cast<TutorialEventTutorialType>(model.tutorialType)),
      m_sceneName(model.sceneName),
      m_startDate(model.startDate),
      m_endDate(model.endDate) {
    const auto& rows = model.tutorialEvent;
    if (rows.size() < 2) return;
    // Row 0 is the trigger, so each event sits one slot below its row: four rows give three slots,
    // with row 1 in slot 0.
    m_dataList.resize(rows.size() - 1);
    m_triggerData.emplace(rows.front().param);
    for (size_t row = 1; row < rows.size(); ++row) createTutorialEventData(row - 1, rows[row]);
}

void TutorialData::createTutorialEventData(size_t slot, const TutorialEventModel& row) {
    m_dataList[slot] = TutorialEventBaseData::Create(row);
}

bool TutorialData::IsOpen() const {
    const Engine::DateTime now = TimeManager::I()->now();
    return m_startDate <= now && now <= m_endDate;
}

void TutorialData::SeekLabel(const std::string& label) {
    // With the label at index 4, the next Exec starts at 5. An unknown label leaves the cursor
    // where it was.
    if (const int index = FindLabel(label); index >= 0) m_tutorialDataCount = index;
}

int TutorialData::FindLabel(const std::string& label) const {
    for (int index = 0; index < std::ssize(m_dataList); ++index) {
        // An empty slot casts to null and is passed over like any other event that is not a label.
        const auto* event = dynamic_cast<const TutorialEventLabelData*>(m_dataList[index].get());
        if (event && event->LabelName() == label) return index;
    }
    return -1;
}

bool TutorialData::Exec(TutorialEventManager& manager) {
    const uint64_t run = ++m_ExecCount;
    while (++m_tutorialDataCount < std::ssize(m_dataList)) {
        if (!execData(manager)) return false;
        // An event whose callback moved the script on itself (a resume or a jump from a call) has run the events
        // after it already, and one that opened another tutorial has ended this one: either way this run stops.
        if (m_ExecCount != run || !manager.IsOpenData(*this)) return false;
    }
    return true;
}

bool TutorialData::execData(TutorialEventManager& manager) {
    if (const auto& event = m_dataList[m_tutorialDataCount]) return event->Run(manager);
    Debug::LogError("Data None Count = " + std::to_string(m_tutorialDataCount));
    // An empty slot is logged and skipped, so one unusable row does not stop the script.
    return true;
}

bool TutorialData::IsTalkAt(int index) const {
    // The range test is needed because the cursor is -1 before the first event and equals the size
    // after the last.
    return index >= 0 && index < std::ssize(m_dataList) && m_dataList[index] &&
           m_dataList[index]->m_commandId == TutorialEventCommandId::Talk;
}

}  // namespace Korvex
