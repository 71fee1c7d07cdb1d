#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Korvex {

/// The small JSON texts that name the game-service player in the transfer calls. Each operation answers none when
/// the host reports no player, so that no request is sent.
class AdvancedMigration {
public:
    struct AdvancedJson {
        std::string playerId;
        std::string key;  ///< the current time, as decimal Unix seconds

        std::string SaveToJson() const;
        REFLECT_RECORD(AdvancedJson, void, playerId, key)
    };

    struct RegistrationJson {
        std::string playerId;
        std::string key;
        int forceRegistration = 0;

        std::string SaveToJson() const;
        REFLECT_RECORD(RegistrationJson, void, playerId, key, forceRegistration)
    };

    struct GetUserByMigrationNumberJsonClass {
        std::string platformKey;
        std::string migrationNumber;
        std::string userName;  ///< never filled
        std::string key;

        std::string SaveToJson() const;
        REFLECT_RECORD(GetUserByMigrationNumberJsonClass, void, platformKey, migrationNumber, userName, key)
    };

    /// None when the player is not signed in.
    static std::optional<std::string> GetGameServicePlayerId();
    static std::optional<std::string> GetAccount();
    static std::optional<std::string> UseAccount();
    static std::optional<std::string> CreateMigrationNumber();
    static std::optional<std::string> GetMigrationNumber();
    static std::optional<std::string> GetUserByMigrationNumber(const std::string& migrationNumber);
    static std::optional<std::string> Registration(int isForceRegistration);

private:
    static std::optional<std::string> Advanced();
};

}  // namespace Korvex
