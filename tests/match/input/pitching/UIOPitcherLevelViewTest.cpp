/*
 * Draws made-up pitchers in the pitch level view and checks which direction lines are active and
 * how many arrows they show. The fixture installs a small pitch table, loads the view's template,
 * and offers helpers that build a pitcher and read the lines back. Lines and arrows are told apart
 * by object name, so the tests rely on the template's names.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Sprite.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/input/pitching/views/UIOPitcherLevelView.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using Breaking = PlayerInfo::Breaking;

/// The pitch level lines of the batting view's pitcher panel, as its template lays them out.
class UIOPitcherLevelViewTest : public TeamTest {
protected:
    UIOPitcherLevelViewTest() {
        // Row n - 1 holds the pitch type n.
        std::vector<BreakingModel> rows(static_cast<size_t>(PitchType::NUM) - 1);
        // Three types are given a category; a test with another breaking ball needs its row filled
        // in here too.
        rows[static_cast<int>(PitchType::Straight) - 1].category = PitchCategory::Straight;
        rows[static_cast<int>(PitchType::Slider) - 1].category = PitchCategory::Slider;
        rows[static_cast<int>(PitchType::Fork) - 1].category = PitchCategory::Fork;
        m_Data->SetPitchData(std::make_shared<PitchInfo>(rows, std::vector<BreakingPathModel>{}));
        const Ref<SceneObject> panel =
            Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIPitchLevelViewer"));
        m_View = panel->Find("Root/Viewer")->GetComponent<UIOPitcherLevelView>();
    }

    // The throwing hand is fixed to right because it decides the side a slider breaks to.
    static PlayerInfo Pitcher(std::vector<Breaking> breakings) {
        CardPtr card = MakeCard(1, Baseball::Position::STARTER_1);
        card->c->pitchingHand = Baseball::Hand::RIGHT;
        card->p->breakings = std::move(breakings);
        return PlayerInfo(card);
    }

    bool LineShown(const char* name) const { return m_View->Object().Find(std::string("Root/") + name)->ActiveSelf(); }

    // Counts the active sprites below a line, leaving out two that are not arrows. They are
    // excluded by name, so another sprite added to the line would be counted as an arrow.
    int ArrowsShown(const char* name) const {
        int shown = 0;
        for (const Ref<Engine::Sprite>& arrow :
             m_View->Object().Find(std::string("Root/") + name)->GetComponentsInChildren<Engine::Sprite>()) {
            if (arrow->Object().Name() != "Capability" && arrow->Object().Name() != "Track" &&
                arrow->Object().ActiveSelf())
                ++shown;
        }
        return shown;
    }

    Ref<UIOPitcherLevelView> m_View;
};

TEST_F(UIOPitcherLevelViewTest, AStraightOnlyPitcherHidesTheViewAndTheNextWithBreakingBallsShowsItAgain) {
    ASSERT_TRUE(m_View && m_View->IsSetuped());
    // Without breaking balls the view switches its own object off, and the next Draw has to switch
    // it back on.
    m_View->Draw(Pitcher({}), true);
    EXPECT_FALSE(m_View->Object().ActiveSelf());

    const PlayerInfo slider = Pitcher({{.breaking = static_cast<uint8_t>(PitchType::Slider), .level = 5},
                                       {.breaking = static_cast<uint8_t>(PitchType::Fork), .level = 1}});
    m_View->Draw(slider, true);
    EXPECT_TRUE(m_View->Object().ActiveSelf()) << "a reliever's pitches after a pitcher who threw only straight balls";
    // His slider breaks to his left, which the batter sees on the right; the fork goes down.
    EXPECT_TRUE(LineShown("Type_pitch_Right"));
    EXPECT_FALSE(LineShown("Type_pitch_Left"));
    EXPECT_TRUE(LineShown("Type_pitch_Down"));
    EXPECT_FALSE(LineShown("Type_pitch_LowerLeft"));
    // Each line finds its eight arrows in the layout and shows as many as the rank gives.
    const auto arrows = [&slider](PitchUIDirection direction) {
        // The converted rank counts from zero, so 0 means one arrow. Using the view's own
        // conversion ties the expectation to the number of arrows drawn, not to the rank table.
        return static_cast<int>(UIOPitcherLevelView::ConvertRankToUIRank(slider.GetBreakingLevelRank(direction))) + 1;
    };
    EXPECT_EQ(ArrowsShown("Type_pitch_Right"), arrows(PitchUIDirection::Left));
    EXPECT_EQ(ArrowsShown("Type_pitch_Down"), arrows(PitchUIDirection::Down));
}

}  // namespace
}  // namespace Korvex::Testing
