#include <optional>

#include "engine/base/Format.h"
#include "server/LocalServer.h"
#include "src/data/records/AccountRecords.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

/// Puts the batter `base` places before the one at the plate on that base (1 first, 2 second, 3 third), with his own
/// mind for the pitch, as a runner who reached it.
void PutRunner(int base) {
    using namespace Korvex;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!characters || !umpire) throw Failure{"runner: no match is being played"};
    if (base < 1 || base > 3) throw Failure{"runner: the base is 1, 2 or 3"};
    constexpr BaseType kBases[] = {BaseType::First, BaseType::Second, BaseType::Third};
    const BaseType at = kBases[base - 1];
    if (characters->GetRunnerOccupyBase(at)) throw Failure{"runner: that base is taken"};
    const int index = (umpire->AtkBattingCurrentIndex() + 9 - base) % 9;
    const Ref<BatterControllerSkelton> runner = characters->MakeRunnerAt(at, index, false);
    if (!runner) throw Failure{"runner: no batter in slot " + std::to_string(index)};
    AI::InGameAIMaster::I()->SetRunnerAITo(runner);
    InGameScoreManager::I()->AutoUpdateDiamond();
}

/// `present KIND OBJECT COUNT [TIMES]`: the server puts TIMES presents (1 unless given) of a kind, such as MONEY or
/// EXPERIENCE, into every player's box.
void GivePresents(Session& session, const std::vector<std::string>& arguments) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw Failure{"present needs the driver's own server"};
    const std::optional<Korvex::PresentType> kind = Engine::ParseEnum<Korvex::PresentType>(arguments[0]);
    if (!kind) throw Failure{"'" + arguments[0] + "' is no kind of present"};
    const int times = arguments.size() > 3 ? Number<int>(arguments[3]) : 1;
    for (int i = 0; i < times; ++i) {
        server->GivePresent({.type = static_cast<int>(*kind),
                             .objectId = Number<uint64_t>(arguments[1]),
                             .count = Number<int64_t>(arguments[2]),
                             .name = Engine::Format("テストのプレゼント{0}", i + 1),
                             .comment = "動作確認のために届いたプレゼントです。"});
    }
}

}  // namespace Testing::Drive::ScriptCommands
