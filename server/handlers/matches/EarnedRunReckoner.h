#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Korvex {
struct BattingData;
struct StealData;
}  // namespace Korvex

namespace Korvex::Server {

/// The runs charged to the pitchers of the side in the field, reckoned from the records of a match in the order of
/// play by the score book's own rule, as the client charges them when it writes each at-bat: the clients' records name
/// no pitcher charged with a run, so the server follows who put each runner on base. A runner who reaches base is the
/// responsibility of the pitcher who faced him (of none after an error, or while earned runs are suspended); a runner
/// who reaches on a batted-ball out on which a runner ahead of him is forced takes that runner's; one sent in to run
/// for another takes his. The runs of an at-bat, those that scored on its earlier pitches first, are charged when its
/// record comes. An error with two out suspends earned runs for the rest of the half.
///
/// The reckoner holds only the half under way; the caller keeps it between reports with the book's state.
struct EarnedRunReckoner {
    /// The pitchers charged with the runs of a play, one entry a run, and those of its earned runs.
    struct Runs {
        std::vector<uint64_t> charged;
        std::vector<uint64_t> earned;
    };

    /// The half under way (a number that the next half does not share), its outs, and whether an error with two out
    /// has suspended its earned runs.
    int half = -1;
    int outs = 0;
    bool suspended = false;
    /// The responsible pitcher of the runner on first, second and third; 0 for none or an empty base.
    std::array<uint64_t, 3> responsible{};
    /// The runners who scored on the at-bat's earlier pitches and their responsible pitchers (0 for none), in the
    /// order they scored: their runs are charged with the at-bat's record.
    std::vector<uint64_t> scoredEarlier;
    std::vector<uint64_t> scoredEarlierPitchers;

    /// The at-bat of the half `half` that ends with `batting`, which made `newOuts` outs beyond those of its earlier
    /// pitches: the runs that it charges.
    Runs AtBat(int half, const BattingData& batting, int newOuts);
    /// A pitch of the half `half` that ended no at-bat, with the steal record of its base changes.
    void Steal(int half, const StealData& steal);

private:
    void Enter(int half);
};

}  // namespace Korvex::Server
