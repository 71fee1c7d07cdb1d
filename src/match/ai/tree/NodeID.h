#pragma once

#include <optional>
#include <typeindex>

#include "src/Prelude.h"

namespace Korvex::AI {

/// The identity of every state class of the role trees. `Unregisterd` has no class; every other value names one.
NAMED_ENUM(NodeID, int, Unregisterd = 0, Layer = 1, Idle = 2, LayerChara = 3,
           // Role roots
           DefInfielder = 100, DefOutfielder = 101, Pitcher = 102, Catcher = 103, Runner = 104, Batter = 105,
           // Common defense
           DefIdle = 1000, DefDelayedResponse = 1001, DefThinkFirst = 1002, DefInRootOwnState = 1003,
           DefOutRootOwnState = 1004, DefFoul = 1005, DefChange = 1006, DefHomerun = 1007, DefEndOnePlay = 1008,
           // Catch layer
           DefCatch = 1100, DefCatchSearchPoint = 1101, DefCatchFly = 1102, DefCatchHit = 1103, DefCatchTry = 1104,
           DefCatchThrow = 1105, DefCatchOutOfField = 1106, DefCatchBackup = 1107, DefCatchTouchBase = 1108,
           DefCatchError = 1109,
           // Base cover layer
           DefBaseCover = 1200, DefBaseCoverMove = 1201, DefBaseCoverWait = 1202, DefBaseCoverWaitForPass = 1203,
           DefBaseCoverReceivePassWithRun = 1204, DefBaseCoverTouchRunner = 1205, DefBaseCoverThrow = 1206,
           // Relay layer
           DefRelay = 1300, DefRelayWait = 1301, DefRelayWaitForPass = 1302, DefRelayThrow = 1303,
           // Ball owner layer
           DefBallOwner = 1400, DefBallOwnerIdle = 1401, DefBallOwnerChaseRunner = 1402, DefBallOwnerThrow = 1403,
           // Neutral layer
           DefNeutral = 1500, DefNeutralIdle = 1501, DefNeutralBackup = 1502, DefNeutralCatch = 1503,
           DefSqueeze = 1600,
           // Pitcher
           PitPitching = 2000, PitComeBacker = 2001, PitComeBackerThrow = 2002, PitComeBackerFumble = 2003,
           // Runner
           RunRootOwnState = 4000, RunLead = 4001, RunWaitAndSee = 4002, RunOut = 4003, RunHomeIn = 4004,
           RunFoul = 4005, RunMoveUp = 4006, RunReturn = 4007, RunOnBase = 4008, RunHomerun = 4009, RunSteal = 4010,
           // Batter
           BatBatting = 5000, BatRootOwnState = 5001, BatStartRunning = 5002)

class State;

/// The table from state class to `NodeID`, filled at start-up by `BIND_NODE` and never changed afterwards.
struct NodeInfo {
    static void Bind(NodeID id, std::type_index type);
    /// The bound value, or none when the class has no entry.
    static std::optional<NodeID> Find(std::type_index type);
};

}  // namespace Korvex::AI

/// Binds a state class to its identity: `BIND_NODE(DefCatchFly, StateDefenseCatchFly)`. Only states can be bound.
#define BIND_NODE(ID, CLASS)                                                                    \
    static_assert(std::is_base_of_v<::Korvex::AI::State, CLASS>, #CLASS " is not Node");        \
    [[maybe_unused]] static const bool kBindNode##ID = [] {                                     \
        ::Korvex::AI::NodeInfo::Bind(::Korvex::AI::NodeID::ID, std::type_index(typeid(CLASS))); \
        return true;                                                                            \
    }()
