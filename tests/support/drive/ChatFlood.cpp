/*
 * Sends a set number of chat packets from one chosen client at a steady pace. Each call to Observe
 * first passes a row of guards that leave the count untouched, then starts the clock once, and
 * from then on sends whatever has fallen due since the last call.
 */
#include "tests/support/drive/ChatFlood.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/RealtimeNet.h"

namespace Testing::Drive {

void ChatFlood::Observe() {
    if (m_Left <= 0) return;
    const bool flooder =
        m_Flooder == ForcedMismatch::Liar::Host ? Korvex::InGameNet::IsHost() : Korvex::InGameNet::IsGuest();
    if (!flooder || Korvex::InGameNet::IsStandAlone()) return;
    const Engine::Ref<Korvex::RealtimeNet> net = Korvex::InGameNet::Net();
    if (!net) return;
    if (!m_Started) {
        // The flood begins once both members are on the field, at the first pitch, so that what the match carried
        // before it is on the relay.
        const auto director = Engine::SceneObject::FindComponentInScenes<Korvex::NormalGameDirector>();
        if (!director) return;
        const Korvex::InGameState state = director->CurrentState();
        if (state != Korvex::InGameState::BattingIdle && state != Korvex::InGameState::PitchingIdle) return;
        m_Started = true;
        m_Next = std::chrono::steady_clock::now();
        Engine::Log::Warning("[Drive] the flooder begins: " + std::to_string(m_Left) + " chats of " +
                             std::to_string(m_Bytes) + " bytes, " + std::to_string(m_Gap.count()) + " ms apart");
    }
    const Engine::Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    const Korvex::HomeAway side =
        global && global->GetMyTeamIndex() == 1 ? Korvex::HomeAway::HOME : Korvex::HomeAway::AWAY;
    // A late frame catches up: with a gap of 100 ms, a first call at the start sends one chat, and
    // the next call 250 ms later sends two, those due at 100 and 200.
    while (m_Left > 0 && std::chrono::steady_clock::now() >= m_Next) {
        Korvex::Network::Chat chat;
        chat.messageId = std::string(m_Bytes, 'x');
        chat.HomeAway = side;
        net->Send(chat, Korvex::NetFilter::Type::None, false, {});
        --m_Left;
        ++m_Sent;
        // Steps from the due time rather than from now, so that frame delays do not add up.
        m_Next += m_Gap;
    }
    // Logged once, as the next call returns at the top.
    if (m_Left == 0) Engine::Log::Warning("[Drive] the flooder sent " + std::to_string(m_Sent) + " chats");
}

}  // namespace Testing::Drive
