/*
 * Passes a chat phrase from the peer to the match screen, under the side that the opponent's team
 * holds here.
 */
#include "src/pvp/NetChat.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/hud/InGameUI.h"

namespace Korvex {

void NetChat::ReceiveChatMessage(const Network::Chat& chat) {
    if (!chat.messageId) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> opponent = global ? global->GetOpponentTeamInfo() : nullptr;
    const Ref<InGameUI> ui = InGameUI::I();
    // A phrase that arrives while either is missing is dropped, not kept for later.
    if (!opponent || !ui) return;
    ui->ReceiveChat(opponent->HomeOrAway(), *chat.messageId);
}

}  // namespace Korvex
