/*
 * Gives the packet bodies their copying and their wire form. One macro, expanded over the list of
 * bodies, defines Clone, Write and Read, and these hand the whole record to the reflection codec.
 * The field order given to REFLECT_RECORD is therefore the format that sender and receiver must
 * share. The rest turns close codes into names and compares two match statuses.
 */
#include "src/pvp/NetPackets.h"

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/ForEach.h"

namespace Korvex::Network {

// A new body has to join the ENGINE_FOR_EACH list below as well: KORVEX_PACKET_TYPE only declares
// the three codec methods, and without the expansion they have no definition to link.
REGISTER(Ack, Join, Disconnect, Noop, OnlineRoomMatch, Greeting, PrePitch, Pitch, Shift, Swing, Hit, NotHit, Bunt,
         Steal, Cheering, StrikezoneArea, CallTime, PlayerChange, UnableTimeSignal, ActionReserve, ActionReserveResult,
         Chat, SynchronizeScene, RealtimeBattleParticipant, MatchStatus, LastBattingRecord, GiveUp)

#define KORVEX_BODY_CODEC(Class)                                     \
    std::unique_ptr<IPacketData> Class::Clone() const {              \
        return std::make_unique<Class>(*this);                       \
    }                                                                \
    Engine::Value Class::Write() const {                             \
        return Engine::ToValue(*this, Engine::Style::Wire);          \
    }                                                                \
    bool Class::Read(const Engine::Value& value) {                   \
        return Engine::FromValue(value, *this, Engine::Style::Wire); \
    }

ENGINE_FOR_EACH(KORVEX_BODY_CODEC, Ack, Join, Disconnect, Noop, OnlineRoomMatch, Greeting, PrePitch, Pitch, Shift,
                Swing, Hit, NotHit, Bunt, Steal, Cheering, StrikezoneArea, CallTime, PlayerChange, UnableTimeSignal,
                ActionReserve, ActionReserveResult, Chat, SynchronizeScene, RealtimeBattleParticipant, MatchStatus,
                LastBattingRecord, GiveUp)

#undef KORVEX_BODY_CODEC

std::string RealtimeCode::Name(int code) {
    switch (code) {
        case NORMAL: return "NORMAL";
        case SERVER_TIMEOUT: return "SERVER_TIMEOUT";
        case FORCE: return "FORCE";
        case CLIENT_TIMEOUT: return "CLIENT_TIMEOUT";
        case ACK_TIMEOUT: return "ACK_TIMEOUT";
        case SYNC_TIMEOUT: return "SYNC_TIMEOUT";
        default: return std::to_string(code);
    }
}

bool MatchStatus::IsEqualTo(const MatchStatus& target) const {
    // Bases are compared one by one, so the same runner on first here and on second there is a
    // difference.
    return HomeScore == target.HomeScore && AwayScore == target.AwayScore && Out == target.Out &&
           FirstId == target.FirstId && SecondId == target.SecondId && ThirdId == target.ThirdId;
}

std::string MatchStatus::GetDiffString(const MatchStatus& target) const {
    // Comes first so that two statuses which differ only in Version, Strike or Ball still give
    // "None".
    if (IsEqualTo(target)) return "None";
    std::string text = Engine::Format("Version\n{0}\n{1}\n", Version, target.Version);
    // The auto parameters let one helper take both the int32_t scores and the uint64_t runner ids.
    // With home scores 3 and 2 it adds "HomeScore 3:2"; equal values add nothing.
    const auto line = [&text](const char* pattern, auto mine, auto theirs) {
        if (mine != theirs) text += Engine::Format(pattern, mine, theirs);
    };
    line("HomeScore {0}:{1}\n", HomeScore, target.HomeScore);
    line("AwayScore {0}:{1}\n", AwayScore, target.AwayScore);
    line("Out {0}:{1}\n", Out, target.Out);
    line("First {0}:{1}\n", FirstId, target.FirstId);
    line("Second {0}:{1}\n", SecondId, target.SecondId);
    line("Third {0}:{1}\n", ThirdId, target.ThirdId);
    return text;
}

}  // namespace Korvex::Network
