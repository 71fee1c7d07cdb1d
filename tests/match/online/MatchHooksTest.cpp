#include <gtest/gtest.h>

#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"

namespace Korvex {
namespace {

// The match reaches the real-time play, the tutorial and the quests only through these hooks, and a hook that is left
// as it stands answers as though they were not there: a real-time match played alone and sending nothing, every
// tutorial passed, no quest, no opening movies. Every one must be set by the layer that serves it by the time the game
// runs.
// A hook is set when it no longer holds the function that its table starts with.
#define KORVEX_HOOK(table, field) {#table "." #field, table::Install().field != table::Hooks{}.field}

TEST(MatchHooksTest, EveryHookOfTheMatchIsSetByTheLayerThatServesIt) {
    const struct {
        const char* name;
        bool set;
    } hooks[] = {
        KORVEX_HOOK(MatchNet, isOnline),
        KORVEX_HOOK(MatchNet, isStandAlone),
        KORVEX_HOOK(MatchNet, isPriorityOrder),
        KORVEX_HOOK(MatchNet, isNotConnect),
        KORVEX_HOOK(MatchNet, isTargetDisconnected),
        KORVEX_HOOK(MatchNet, isWaitingPitchingAndBatting),
        KORVEX_HOOK(MatchNet, setWaitingPitchingAndBatting),
        KORVEX_HOOK(MatchNet, clearStatus),
        KORVEX_HOOK(MatchNet, isPrePitchReceived),
        KORVEX_HOOK(MatchNet, isStealReceived),
        KORVEX_HOOK(MatchNet, lastReceiversNum),
        KORVEX_HOOK(MatchNet, hub),
        KORVEX_HOOK(MatchNet, findHub),
        KORVEX_HOOK(MatchNet, sync),
        KORVEX_HOOK(MatchNet, relay),
        KORVEX_HOOK(MatchNet, findRelay),
        KORVEX_HOOK(MatchPeer, sendBuntSwitch),
        KORVEX_HOOK(MatchPeer, sendSwing),
        KORVEX_HOOK(MatchPeer, sendHit),
        KORVEX_HOOK(MatchPeer, alignLeadAtContact),
        KORVEX_HOOK(MatchPeer, sendDeltaStrikezoneAreaAttribute),
        KORVEX_HOOK(MatchPeer, sendStealMode),
        KORVEX_HOOK(MatchPeer, sendNotHit),
        KORVEX_HOOK(MatchPeer, applyNotHitParameter),
        KORVEX_HOOK(MatchPeer, sendPrePitch),
        KORVEX_HOOK(MatchPeer, sendPitch),
        KORVEX_HOOK(MatchPeer, isUnableTime),
        KORVEX_HOOK(MatchPeer, setIsUnableTime),
        KORVEX_HOOK(MatchPeer, sendUnableTimeSignal),
        KORVEX_HOOK(MatchPeer, startCallTimeReserve),
        KORVEX_HOOK(MatchPeer, endCallTimeReserve),
        KORVEX_HOOK(MatchPeer, sendCallTimeReserve),
        KORVEX_HOOK(MatchPeer, sendCallTime),
        KORVEX_HOOK(MatchPeer, sendPlayerChange),
        KORVEX_HOOK(MatchPeer, sendChatMessage),
        KORVEX_HOOK(MatchTutorial, events),
        KORVEX_HOOK(MatchTutorial, findEvents),
        KORVEX_HOOK(MatchTutorial, findTalk),
        KORVEX_HOOK(MatchTutorial, requestOpeningBundles),
        KORVEX_HOOK(MatchQuest, manager),
        KORVEX_HOOK(MatchQuest, findManager),
    };
    for (const auto& hook : hooks) EXPECT_TRUE(hook.set) << hook.name;
}

}  // namespace
}  // namespace Korvex
