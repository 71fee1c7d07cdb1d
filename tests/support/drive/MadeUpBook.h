#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/drive/ForcedMismatch.h"

namespace Testing::Drive {

/// Makes one member of a real-time match, the room's host or its guest, keep a score book of its own making, as a
/// cheat would, while its client plays the real match through the relay: none of the other side's runs count in it.
/// Each run of the other side is taken off this client's score as soon as it comes, so that every view of the match
/// that it tells the other client after a play is of that book, and it never takes the other's runs from a verdict
/// either: a verdict that gives them back is taken off again. Each of its reports of the match to the server leaves
/// the other side's men who came home out of its records, which the server's book rules accept as men who neither
/// scored nor stayed on. On the other member, and in a match played alone, it changes nothing, so that both drivers of
/// a pair can be given the same command. Observed once a frame.
class MadeUpBook {
public:
    explicit MadeUpBook(ForcedMismatch::Liar cheat) : m_Cheat(cheat) {}

    void Observe();

private:
    ForcedMismatch::Liar m_Cheat;
    /// The other side's score in the made-up book, once this client's match has begun.
    int m_Shown = -1;
};

/// The ids of `ids` that are not of `others`: a record's men who came home, without the other side's.
std::vector<uint64_t> WithoutOthers(const std::vector<uint64_t>& ids, const std::vector<uint64_t>& others);

}  // namespace Testing::Drive
