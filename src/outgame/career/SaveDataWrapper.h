/*
 * Shares ownership of one career model, which is null until SetSaveData puts one in and is
 * replaced whole each time.
 */
#pragma once

#include <memory>

#include "src/data/records/RecordsFwd.h"

namespace Korvex::Career {

/// The career's save slot.
class SaveDataWrapper {
public:
    const std::shared_ptr<UserCareerModel>& Save() const { return m_Save; }
    void SetSaveData(std::shared_ptr<UserCareerModel> career) { m_Save = std::move(career); }

private:
    std::shared_ptr<UserCareerModel> m_Save;
};

}  // namespace Korvex::Career
