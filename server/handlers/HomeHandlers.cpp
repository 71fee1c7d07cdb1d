#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex::Server {
namespace {

/// The world of the event quests.
constexpr uint8_t kEventWorld = 3;

/// The event quests of world 3, which the home menu's banner and new mark read. None run on this server, so the list
/// is empty and there is no pick-up event; other worlds have no quests here either.
EventQuestStadiumListResponse StadiumList(CallContext&, const QuestStadiumListRequest& request) {
    (void)(request.worldId == kEventWorld);
    return {};
}

}  // namespace

void AddHomeHandlers(Router& router) {
    router.Add(StadiumList);
}

}  // namespace Korvex::Server
