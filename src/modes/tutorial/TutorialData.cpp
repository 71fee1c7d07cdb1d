#include "src/modes/tutorial/TutorialData.h"

#include "src/core/base/Debug.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/MasterRecords.h"

namespace Korvex {

TutorialData::TutorialData(const TutorialModel& model)
    : m_TutorialId(model.id),
      m_Type(static_cast<TutorialEventTutorialType>(model.tutorialType)),
      m_SceneName(model.sceneName),
      m_StartDate(model.startDate),
      m_EndDate(model.endDate) {
    const auto& rows = model.tutorialEvent;
    if (rows.size() < 2) return;
    m_TriggerData.emplace(rows.front().param);
    for (size_t row = 1; row < rows.size(); ++row) m_Events.push_back(TutorialEventBaseData::Create(rows[row]));
}

bool TutorialData::IsOpen() const {
    const Engine::DateTime now = TimeManager::I()->now();
    return m_StartDate <= now && now <= m_EndDate;
}

void TutorialData::SeekLabel(const std::string& label) {
    if (const int index = FindLabel(label); index >= 0) m_Cursor = index;
}

int TutorialData::FindLabel(const std::string& label) const {
    for (int index = 0; index < std::ssize(m_Events); ++index) {
        const auto* event = dynamic_cast<const TutorialEventLabelData*>(m_Events[index].get());
        if (event && event->LabelName == label) return index;
    }
    return -1;
}

bool TutorialData::Exec(TutorialEventManager& manager) {
    while (++m_Cursor < std::ssize(m_Events)) {
        if (!execData(manager)) return false;
    }
    return true;
}

bool TutorialData::execData(TutorialEventManager& manager) {
    if (const auto& event = m_Events[m_Cursor]) return event->Run(manager);
    Debug::LogError("Data None Count = " + std::to_string(m_Cursor));
    return true;
}

bool TutorialData::IsTalkAt(int index) const {
    return index >= 0 && index < std::ssize(m_Events) && m_Events[index] &&
           m_Events[index]->commandId == TutorialEventCommandId::Talk;
}

}  // namespace Korvex
