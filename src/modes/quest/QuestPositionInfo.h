#pragma once

#include <cstdint>

#include "src/data/records/QuestRecords.h"

namespace Korvex {

/// The quest map point that a stage was chosen from: its id and its number, which heads the stage's label.
class QuestPositionInfo {
public:
    explicit QuestPositionInfo(const QuestPositionModel& model) : m_id(model.id), m_position(model.position) {}

    uint32_t Id() const { return m_id; }
    int Position() const { return m_position; }

private:
    uint32_t m_id = 0;
    int m_position = 0;
};

}  // namespace Korvex
