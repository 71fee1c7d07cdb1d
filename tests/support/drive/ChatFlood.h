#pragma once

#include <chrono>
#include <cstddef>

#include "tests/support/drive/ForcedMismatch.h"

namespace Testing::Drive {

/// Makes one member of a real-time match, the room's host or its guest, send the other what a flooder sends beside the
/// match: `count` chat packets whose phrase key is `bytes` long, `gap` apart by the wall clock (all in one frame for
/// none), through his client's own sender, from the first pitch of the match on. The other client shows no phrase of
/// them, as none is of the chat list. On the other member, and in a match played alone, it does nothing, so that both
/// drivers of a pair can be given the same command. Observed once a frame; logs when the flood begins and when its last
/// chat has gone.
class ChatFlood {
public:
    ChatFlood(ForcedMismatch::Liar flooder, int count, size_t bytes, std::chrono::milliseconds gap)
        : m_Flooder(flooder), m_Left(count), m_Bytes(bytes), m_Gap(gap) {}

    void Observe();

private:
    ForcedMismatch::Liar m_Flooder;
    int m_Left;
    size_t m_Bytes;
    std::chrono::milliseconds m_Gap;
    int m_Sent = 0;
    bool m_Started = false;
    std::chrono::steady_clock::time_point m_Next{};
};

}  // namespace Testing::Drive
