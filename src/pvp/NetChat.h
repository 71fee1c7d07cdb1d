#pragma once

#include <string>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/RealtimeNet.h"

namespace Korvex {

/// The fixed chat phrases that the two players of a real-time match send each other, by the key of their text. A
/// stand-alone match sends nothing.
class NetChat {
public:
    /// Either side may chat at any moment of the match; nothing is acknowledged.
    static void SendChatMessage(HomeAway homeAway, const std::string& id) {
        const Ref<RealtimeNet> net = InGameNet::Net();
        if (!net) return;
        Network::Chat chat;
        chat.messageId = id;
        chat.HomeAway = homeAway;
        net->Send(chat, NetFilter::Type::None, false, {});
    }
    /// Shows the peer's phrase as the opponent's, whatever side the packet names; the screen shows only the
    /// phrases of the chat list.
    static void ReceiveChatMessage(const Network::Chat& chat);
};

}  // namespace Korvex
