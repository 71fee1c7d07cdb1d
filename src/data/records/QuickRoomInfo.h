#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/records/PvpRecords.h"

namespace Korvex {

/// The room that matching has found, with the keys of its relay connection. The keys serve only to open it.
class QuickRoomInfo {
public:
    explicit QuickRoomInfo(const QuickRoomModel& data)
        : quickRoomId(data.quickRoomId),
          NodeHost(data.nodeHost),
          type(data.type),
          cpuUserId(data.targetCpuUserId),
          stadiumId(data.stadiumId),
          inning(data.inning),
          maxInning(data.maxInning),
          tieBreakInning(data.tieBreakInning),
          battingFirst(data.battingFirst),
          gameMode(data.gameMode),
          skyType(data.skyType),
          sessionKey(data.s),
          cipherKey(data.c),
          hmacKey(data.h),
          hostUserId(data.hostUserId),
          clientUserId(data.clientUserId) {}

    /// The host of a matched room.
    bool IsHost() const { return type == 1; }
    bool IsGuestMatching() const { return type == 2; }
    /// The opponent is a computer-run user.
    bool IsCpuMatching() const { return type == 3; }
    bool IsPvpMatching() const { return type != 3; }

    /// The opponent's user id.
    uint32_t GetTargetUserId() const {
        if (type == 1) return clientUserId;
        if (type == 3) return cpuUserId;
        return hostUserId;
    }
    /// Stores the opponent's user id, on the side this client does not hold.
    void SetTargetUserId(uint32_t userId) {
        if (type == 2) {
            hostUserId = userId;
        } else if (type == 1) {
            clientUserId = userId;
        }
    }

    uint32_t quickRoomId = 0;
    /// The address of the relay node to open.
    std::string NodeHost;
    /// 1 host, 2 guest, 3 a computer opponent.
    uint8_t type = 0;
    uint32_t cpuUserId = 0;
    uint32_t stadiumId = 0;
    uint32_t inning = 0;
    uint32_t maxInning = 0;
    uint32_t tieBreakInning = 0;
    uint32_t battingFirst = 0;
    uint32_t gameMode = 0;
    uint32_t skyType = 0;
    std::vector<uint8_t> sessionKey;
    std::vector<uint8_t> cipherKey;
    std::vector<uint8_t> hmacKey;
    uint32_t hostUserId = 0;
    uint32_t clientUserId = 0;
};

}  // namespace Korvex
