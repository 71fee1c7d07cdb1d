/*
 * Builds the JSON payloads that go with the account transfer requests. Each operation asks the
 * host for the player id first, answers none without one, and otherwise fills a record with the id
 * and the current time and encodes it through reflection. The operations that take no argument
 * share one payload shape, so a change to that shape reaches all of them.
 */
#include "src/outgame/title/transfer/AdvancedMigration.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "src/data/AppClock.h"
#include "src/platform/host/Native.h"

namespace Korvex {

REGISTER(AdvancedMigration::AdvancedJson)
REGISTER(AdvancedMigration::RegistrationJson)
REGISTER(AdvancedMigration::GetUserByMigrationNumberJsonClass)

namespace {

std::string KeyNow() {
    return std::to_string(AppClock::Now().UnixSeconds());
}

// Takes a record that carries a REFLECT_RECORD list; the encoding goes through that list rather
// than through code written for each type.
template <class T>
std::string Json(const T& record) {
    return Engine::EncodeJson(Engine::ToValue(record));
}

}  // namespace

std::string AdvancedMigration::AdvancedJson::SaveToJson() const {
    return Json(*this);
}

std::string AdvancedMigration::RegistrationJson::SaveToJson() const {
    return Json(*this);
}

std::string AdvancedMigration::GetUserByMigrationNumberJsonClass::SaveToJson() const {
    return Json(*this);
}

std::optional<std::string> AdvancedMigration::GetGameServicePlayerId() {
    // The host answers an empty string for a missing player; it becomes none here, so callers have
    // a single test to make.
    std::string id = Native::getGameServicePlayerId();
    if (id.empty()) return std::nullopt;
    return id;
}

std::optional<std::string> AdvancedMigration::Advanced() {
    const std::optional<std::string> id = GetGameServicePlayerId();
    if (!id) return std::nullopt;
    return AdvancedJson{.playerId = *id, .key = KeyNow()}.SaveToJson();
}

std::optional<std::string> AdvancedMigration::GetAccount() {
    return Advanced();
}

std::optional<std::string> AdvancedMigration::UseAccount() {
    return Advanced();
}

std::optional<std::string> AdvancedMigration::CreateMigrationNumber() {
    return Advanced();
}

std::optional<std::string> AdvancedMigration::GetMigrationNumber() {
    return Advanced();
}

std::optional<std::string> AdvancedMigration::GetUserByMigrationNumber(const std::string& migrationNumber) {
    const std::optional<std::string> id = GetGameServicePlayerId();
    if (!id) return std::nullopt;
    // The id travels as platformKey in this record, not as playerId.
    return GetUserByMigrationNumberJsonClass{.platformKey = *id, .migrationNumber = migrationNumber, .key = KeyNow()}
        .SaveToJson();
}

std::optional<std::string> AdvancedMigration::Registration(int isForceRegistration) {
    const std::optional<std::string> id = GetGameServicePlayerId();
    if (!id) return std::nullopt;
    // The flag is passed on as given, without a range check.
    return RegistrationJson{.playerId = *id, .key = KeyNow(), .forceRegistration = isForceRegistration}.SaveToJson();
}

}  // namespace Korvex
