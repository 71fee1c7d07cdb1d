/*
 * Picks the event that announces a new pitcher from the score, the inning and his position, then
 * passes it to the live manager.
 */
#include "src/match/presentation/commentary/InGameLiveExtension.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

void InGameLiveExtension::LiveChangePitcher(const PlayerInfo& player) {
    const Ref<InGameLiveManager> live = InGameLiveManager::I();
    if (!live) return;
    LiveEventId id = LiveEventId::B_ChangePithcerIntroduction;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // The comparison is strict, so a closer entering at 3 to 3 gets the ordinary introduction.
    if (book && book->IsLastInning() && book->NowAttackScore() < book->NowDefenseScore() &&
        player.Position() == Baseball::Position::CLOSER) {
        id = book->IsInningFirst() ? LiveEventId::B_ChangePithcerLastInningFirst
                                   : LiveEventId::B_ChangePithcerLastInning;
    }
    // A delay of 0 doesn't cancel one already standing in the manager.
    live->FireLiveEvent(id, 0);
}

}  // namespace Korvex
