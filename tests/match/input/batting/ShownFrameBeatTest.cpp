#include <gtest/gtest.h>

#include <vector>

#include "src/match/input/batting/BattingBallCursor.h"

namespace Korvex {
namespace {

/// Whether each frame of a 60-frame second is shown at `shownRate`, as a loop shows a frame once its share of the
/// shown rate's period has come.
std::vector<bool> ShownPattern(int shownRate, int frames) {
    std::vector<bool> shown;
    double since = 0;
    for (int frame = 0; frame < frames; ++frame) {
        since += 1.0 / 60;
        const bool isShown = since >= 1.0 / shownRate - 1e-9;
        if (isShown) since -= 1.0 / shownRate;
        if (since >= 1.0 / shownRate) since = 0;
        shown.push_back(isShown);
    }
    return shown;
}

TEST(ShownFrameBeatTest, ForetellsTheNextFrameShownAtRatesThatDivideTheFrameRateOrNot) {
    for (const int rate : {60, 30, 20, 14, 11, 10}) {
        SCOPED_TRACE(rate);
        const std::vector<bool> shown = ShownPattern(rate, 600);
        ShownFrameBeat beat;
        int wrong = 0;
        int foretold = 0;
        for (size_t frame = 0; frame < shown.size(); ++frame) {
            beat.Note(shown[frame]);
            // After three seconds of frames, each frame shown foretells the next.
            if (!shown[frame] || frame < 180) continue;
            size_t next = frame + 1;
            while (next < shown.size() && !shown[next]) ++next;
            if (next == shown.size()) break;
            ++foretold;
            wrong += beat.FramesToNext() == static_cast<int>(next - frame) ? 0 : 1;
        }
        EXPECT_GT(foretold, 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ShownFrameBeatTest, TakesTheNextFrameForShownUntilAWholeIntervalHasBeenSeen) {
    ShownFrameBeat beat;
    EXPECT_EQ(beat.FramesToNext(), 1);
    // Frames before the first one shown are no interval: six left out, then one shown, foretell nothing yet.
    for (int frame = 0; frame < 6; ++frame) beat.Note(false);
    beat.Note(true);
    EXPECT_EQ(beat.FramesToNext(), 1);
    for (int frame = 0; frame < 5; ++frame) beat.Note(false);
    beat.Note(true);
    EXPECT_EQ(beat.FramesToNext(), 6);
}

}  // namespace
}  // namespace Korvex
