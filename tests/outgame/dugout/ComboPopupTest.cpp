#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupCombo.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using Type = CharaComboModel::ComboType;
using Row = UIDugoutPopupCombo::Row;

CharaComboModel Combo(int id, Type type, int param) {
    return {.id = id, .type = type, .param = param};
}

/// Zigzag at levels 3, 5 and 7, one right-handed lineup, and the clean-up at levels 1 and 2.
const std::vector<CharaComboModel> kMaster{Combo(1, Type::ZIGZAG_LINEUP, 3),  Combo(2, Type::ZIGZAG_LINEUP, 5),
                                           Combo(3, Type::ZIGZAG_LINEUP, 7),  Combo(4, Type::ALL_RIGHT_HAND_LINEUP, 9),
                                           Combo(5, Type::POWER_CLEAN_UP, 1), Combo(6, Type::POWER_CLEAN_UP, 2)};

std::string Describe(const std::vector<std::optional<Row>>& rows) {
    std::string text;
    for (const std::optional<Row>& row : rows) {
        text += row ? std::to_string(row->row) + (row->enabled ? "+ " : "- ") : "x ";
    }
    return text;
}

TEST(ComboPopupTest, TriggeredCombosComeFirstAndEachTypeOffersItsNextOne) {
    struct Case {
        std::vector<CharaComboModel> current;
        const char* expected;  ///< row and "+" for an active entry, "-" for an offered one, "x" for hidden
        const char* what;
    };
    const std::vector<Case> cases{
        {{}, "0- x x 1- 2- x ", "nothing triggered: the first of each type"},
        {{kMaster[0]}, "0+ 1- x 2- 3- x ", "level 3 triggered: level 5 offered, level 7 hidden"},
        {{kMaster[4], kMaster[1]}, "x 0+ 2- 3- 1+ 4- ", "a higher level passes the lower ones"},
        // The higher combo of the type comes first in the answer: the lower one it passed stays shown all the same.
        {{kMaster[2], kMaster[0]}, "0+ x 1+ 2- 3- x ", "both triggered combos keep their rows"},
        {{Combo(99, Type::POWER_CLEAN_UP, 9)}, "0- x x 1- x x ", "a combo the master lacks passes its type's levels"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Describe(UIDugoutPopupCombo::Layout(kMaster, test.current)), test.expected) << test.what;
    }
}

}  // namespace
}  // namespace Korvex::Testing
