#pragma once

#include <memory>

#include "src/data/records/RecordsFwd.h"

namespace Korvex {
class PlayerInfo;
}

namespace Korvex::Career {

/// The career's save slot: the server's record of the career and its player as a match player.
class SaveDataWrapper {
public:
    const std::shared_ptr<UserCareerModel>& Save() const { return m_Save; }
    const std::shared_ptr<PlayerInfo>& Player() const { return m_PlayerInfo; }
    /// Keeps the record; builds the player from its card the first time that there is one, and never again.
    void SetSaveData(std::shared_ptr<UserCareerModel> career);

private:
    std::shared_ptr<UserCareerModel> m_Save;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
};

}  // namespace Korvex::Career
