#include "src/data/records/MasterRecords.h"
#include "src/ui/overlays/UITips.h"

namespace Korvex {
namespace {

TEST(TipsDrawTest, EachTipGetsExactlyItsWeightsShare) {
    TipsModel a, b, c;
    a.weight = 1;
    b.weight = 1;
    c.weight = 3;
    const std::vector<const TipsModel*> two{&a, &b};
    const std::vector<const TipsModel*> three{&a, &b, &c};
    const struct {
        const std::vector<const TipsModel*>* tips;
        uint32_t u;
        size_t drawn;
    } cases[] = {
        {&two, 0, 0},   {&two, 1, 1},                                    // two of weight 1: both are drawn
        {&three, 0, 0}, {&three, 1, 1}, {&three, 2, 2}, {&three, 4, 2},  // the last tip's whole weight is its own
        {&two, 7, 0},                                                    // out of range falls back to the first
    };
    for (const auto& test : cases) {
        EXPECT_EQ(UITips::PickByWeight(*test.tips, test.u), test.drawn) << "u " << test.u;
    }
    EXPECT_EQ(UITips::PickByWeight({}, 0), 0U);
}

}  // namespace
}  // namespace Korvex
