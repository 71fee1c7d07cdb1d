/*
 * Checks the panels of the digest, built from their real templates: line score, step-in badge,
 * field panel, instruction looks, result cut-in and explanation. A test makes a panel, feeds it
 * data or lets it read the score book, then lets game time run and reads labels, sprites and
 * active flags by their path in the template. Renaming an object in one of these templates
 * therefore breaks the tests that look it up.
 */
#include <string>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/hud/digest/UIInstructionPanels.h"
#include "src/match/hud/digest/UISituationExplanation.h"
#include "src/match/hud/digest/UISituationFieldExplanation.h"
#include "src/match/hud/digest/UISituationScoreboard.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

/// The digest's panels from their templates, in a match's score book.
class DigestPanelsTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // Added only when there is none yet, so that a second manager is never put beside an
        // existing one.
        if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
    }

    template <class T>
    Ref<T> Make(const char* path) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
        // A missing template gives a null panel instead of a crash here; the caller's ASSERT_TRUE
        // then reports it.
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        // Setup comes before the frame below, so the panel is already set up when its first frame
        // runs.
        if (panel) panel->Setup();
        RunFrames(1);
        return panel;
    }
    static std::string Text(const Ref<KuiPanel>& panel, const char* path) {
        // A path that is not in the template reads as "(none)", which shows up in the failed
        // comparison. Alpha has no such fallback and needs a path that exists.
        const Ref<SceneObject> object = panel->Object().Find(path);
        return object ? object->GetComponent<Engine::Label>()->Text() : "(none)";
    }
    static float Alpha(const Ref<KuiPanel>& panel, const char* path) {
        return panel->Object().Find(path)->GetComponent<Engine::Label>()->Alpha();
    }
};

// SetScore only records a half, as runs, hits and errors; ShowScore draws it and CloseInning marks
// the home side's unplayed or cut-off half. The away totals are 2 + 1 = 3 runs and 3 + 1 = 4 hits.
// Errors cross over: the away side gets the 2 made during the home half, the home side the 1 + 1
// made during the away halves.
TEST_F(DigestPanelsTest, TheLineScoreKeepsNineInningsAndGivesEachSidesErrorsToTheOtherSide) {
    const Ref<UISituationScoreboard> board = Make<UISituationScoreboard>("Prefabs/UI/UISituationScoreboard");
    ASSERT_TRUE(board);
    board->Show();
    // The away side's halves with an error each, the home side's with two: errors are the fielders'.
    board->SetScore(0, HomeAway::AWAY, 2, 3, 1);
    board->SetScore(0, HomeAway::HOME, 0, 1, 2);
    board->SetScore(1, HomeAway::AWAY, 1, 1, 1);
    // Innings count from 0, so -1 and 9 lie just outside the nine columns and must be dropped
    // without touching a neighbour.
    board->SetScore(-1, HomeAway::AWAY, 9, 9, 9);
    board->SetScore(9, HomeAway::AWAY, 9, 9, 9);
    for (const auto [inning, side] : {std::pair{0, HomeAway::AWAY}, {0, HomeAway::HOME}, {1, HomeAway::AWAY}}) {
        // Only these three halves are drawn, which is why the home cell of the second inning is
        // still at alpha 0 below.
        board->ShowScore(inning, side, false);
    }
    EXPECT_EQ(Text(board, "Root/Board/Away/R"), "3");
    EXPECT_EQ(Text(board, "Root/Board/Away/H"), "4");
    EXPECT_EQ(Text(board, "Root/Board/Away/E"), "2") << "the home side's halves";
    EXPECT_EQ(Text(board, "Root/Board/Home/E"), "2") << "the away side's halves";
    EXPECT_EQ(Text(board, "Root/Board/Away/Cells/C1"), "1");
    EXPECT_FLOAT_EQ(Alpha(board, "Root/Board/Away/Cells/C1"), 1);
    EXPECT_FLOAT_EQ(Alpha(board, "Root/Board/Home/Cells/C1"), 0) << "not reached yet";
    EXPECT_FALSE(board->Score(8).IsValid[0]) << "innings outside 0 to 8 change nothing";

    // The home side's last half: "x" alone without runs, the runs and "x" with them.
    board->CloseInning(0);
    EXPECT_EQ(Text(board, "Root/Board/Home/Cells/C0"), "x");
    board->SetScore(1, HomeAway::HOME, 3, 2, 0);
    board->CloseInning(1);
    EXPECT_EQ(Text(board, "Root/Board/Home/Cells/C1"), "3x");

    // Hiding clears the drawing but keeps what it was told.
    board->Hide();
    EXPECT_EQ(Text(board, "Root/Board/Away/R"), "0");
    EXPECT_FLOAT_EQ(Alpha(board, "Root/Board/Away/Cells/C0"), 0);
    // The record outlives Hide.
    EXPECT_TRUE(board->Score(0).IsValid[0]);
}

// Play reveals the recorded halves one after another and then blinks the half that comes next. Two
// halves are recorded here, so the next one is the away cell of the second inning, C1.
TEST_F(DigestPanelsTest, TheFullRevealBlinksTheHalfAfterTheLastRecordedOne) {
    const Ref<UISituationScoreboard> board = Make<UISituationScoreboard>("Prefabs/UI/UISituationScoreboard");
    board->Show();
    board->SetScore(0, HomeAway::AWAY, 1, 1, 0);
    board->SetScore(0, HomeAway::HOME, 0, 0, 0);
    board->Play();
    EXPECT_TRUE(board->IsPlaying());
    // Long enough for both recorded halves to be revealed, so IsPlaying is false although the
    // blink goes on: the blink does not count as playing.
    RunSeconds(1);
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(board, "Root/Board/Home/Cells/C0"), 1);
    // The top of the second now blinks: its alpha keeps moving between 0 and 1.
    float least = 1;
    // One sample could fall on a moment when the cell is nearly opaque, so the lowest alpha over
    // 20 frames is taken.
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        least = std::min(least, Alpha(board, "Root/Board/Away/Cells/C1"));
    }
    EXPECT_LT(least, 0.9f);
    board->SkipAnimation();  // nothing runs: no effect
    board->Hide();
    // Frames pass after Hide so that a blink still running would have raised the alpha again.
    RunFrames(10);
    EXPECT_FLOAT_EQ(Alpha(board, "Root/Board/Away/Cells/C1"), 0) << "hiding stops the blink";
}

// The inning is given from 1 and held within 1 to 9: 10 shows as "9", 0 as "1", and 4 stays as it
// is.
TEST_F(DigestPanelsTest, TheStepInBadgeClampsItsInningAndItsSequenceRunsTwoSeconds) {
    const Ref<UISituationExplanation> panel = Make<UISituationExplanation>("Prefabs/UI/UISituationExplanation");
    ASSERT_TRUE(panel);
    const struct {
        int inning;
        bool top;
        const char* shown;
        const char* sprite;
    } cases[] = {{10, true, "9", "text_top"}, {0, false, "1", "text_bottom"}, {4, false, "4", "text_bottom"}};
    for (const auto& item : cases) {
        panel->SetupInning(item.inning, item.top);
        EXPECT_EQ(panel->Object().Find("Root/Inning/Num")->GetComponent<PsdLayerSpriteFont>()->text, item.shown);
        EXPECT_EQ(panel->Object().Find("Root/Afterglow/TopBottom")->GetComponent<Engine::Sprite>()->SpriteName(),
                  item.sprite);
    }
    bool called = false;
    panel->SetupForDigest(nullptr, [&called] { called = true; });
    EXPECT_TRUE(called) << "without a player the set-up ends at once";
    panel->Show();
    panel->Play();
    // The sequence lasts two seconds: it is still playing at 1.9 s and over at 1.9 + 0.2 = 2.1 s.
    RunSeconds(1.9f);
    EXPECT_TRUE(panel->IsPlaying());
    // The box unfolds by its vertical scale, from 0 when folded to 1 when open; Hide sets it back
    // to 0.
    EXPECT_GT(panel->RollBox()->Object().LocalScale().y, 0.99f) << "the box has unfolded";
    RunSeconds(0.2f);
    EXPECT_FALSE(panel->IsPlaying());
    panel->Hide();
    EXPECT_FLOAT_EQ(panel->RollBox()->Object().LocalScale().y, 0) << "folded again";
}

// SetupCount takes the outs and then the runners on first, second and third. Two outs light lamps
// 0 and 1, and the runner on second lights only his own base. SetupForDigest reads the runners
// from the score book instead.
TEST_F(DigestPanelsTest, TheFieldPanelLightsAnOutLampAPieceAndABaseForEachRunner) {
    const Ref<UISituationFieldExplanation> panel =
        Make<UISituationFieldExplanation>("Prefabs/UI/UISituationFieldExplanation");
    ASSERT_TRUE(panel);
    panel->SetupCount(2, false, true, false);
    const auto on = [&panel](const char* path) { return panel->Object().Find(path)->ActiveSelf(); };
    EXPECT_TRUE(on("Root/Outs/Lamp0/On"));
    EXPECT_TRUE(on("Root/Outs/Lamp1/On"));
    EXPECT_FALSE(on("Root/Outs/Lamp2/On"));
    EXPECT_FALSE(on("Root/Runners/First/On"));
    EXPECT_TRUE(on("Root/Runners/Second/On"));
    // No chance when the user's side fields, or with a runner on first alone.
    m_Book->UpdateDiamondData({true, false, false});
    // The argument says whether the user's side bats. A chance needs that and a runner in a better
    // place than first: first with true is none, third with false is none, third with true is one.
    panel->SetupForDigest(true);
    EXPECT_FALSE(panel->IsChance());
    m_Book->UpdateDiamondData({false, false, true});
    panel->SetupForDigest(false);
    EXPECT_FALSE(panel->IsChance());
    panel->SetupForDigest(true);
    EXPECT_TRUE(panel->IsChance());
}

// The looks are plain lookups by grade, so no panel is made here. Grade A gets the rare look with
// its own effects, sound and manager's gesture; None is not rare.
TEST_F(DigestPanelsTest, AnInstructionsGradeAndEffectChooseItsLookAndARowsScoreItsSprite) {
    using enum IMatchQuest::EffectType;
    const InstructionLook rare = InstructionLook::Of(InstructionEffect::A);
    EXPECT_TRUE(rare.Rare);
    EXPECT_EQ(rare.BackEffect, InstructionBack01);
    EXPECT_EQ(rare.FrameEffect, InstructionFrame01);
    EXPECT_EQ(rare.EffectSound, SoundId::Career::CareerMisson_fire);
    EXPECT_EQ(rare.ManagerAnimation, Adventure::CHARA_ANIM::ENCOURAGE);
    EXPECT_EQ(InstructionLook::Of(InstructionEffect::C).ManagerAnimation, Adventure::CHARA_ANIM::ANGRY);
    EXPECT_FALSE(InstructionLook::Of(InstructionEffect::None).Rare);

    const InstructionResultLook great = InstructionResultLook::Of(Career::InstructionResult::Great);
    EXPECT_EQ(great.ResultEffect, InstructionResultGreat);
    EXPECT_EQ(great.ResultSound, SoundId::Career::CareerSS);
    EXPECT_EQ(great.ManagerAnimation, Adventure::CHARA_ANIM::HAPPY);
    const InstructionResultLook bad = InstructionResultLook::Of(Career::InstructionResult::Bad);
    EXPECT_EQ(bad.ResultEffect, InstructionResultFailed);
    EXPECT_EQ(bad.ManagerAnimation, Adventure::CHARA_ANIM::NO);
    // Without a result there is no sound to play, and the empty value has to be tested before use.
    EXPECT_FALSE(InstructionResultLook::Of(Career::InstructionResult::None).ResultSound);

    // The scores stand at the edges of the bands: 0 and anything below give icon 1, 5 still gives
    // icon 2, 6 to 29 give icon 3, and 30 starts icon 4.
    const struct {
        int score;
        const char* icon;
    } rows[] = {{0, "ingame_result_icon_1"},  {5, "ingame_result_icon_2"},  {6, "ingame_result_icon_3"},
                {29, "ingame_result_icon_3"}, {30, "ingame_result_icon_4"}, {-7, "ingame_result_icon_1"}};
    for (const auto& row : rows) EXPECT_EQ(UIInstructionResultItem::ScoreSpriteName(row.score, false), row.icon);
    // The second argument swaps the icon for the label of the same band: 10 lies between 6 and 29,
    // so the number stays 3.
    EXPECT_EQ(UIInstructionResultItem::ScoreSpriteName(10, true), "ingame_result_label_3");
}

TEST_F(DigestPanelsTest, TheResultCutInFinishesWithItsGradeAndTheExplanationAnswersItsBackButton) {
    const Ref<UIInstructionResultCutin> cutin = Make<UIInstructionResultCutin>("Prefabs/UI/UIInstructionResultCutin");
    ASSERT_TRUE(cutin);
    EXPECT_TRUE(cutin->IsFinished()) << "before the first play";
    InstructionData data(nullptr);
    data.Result = Career::InstructionResult::Great;
    cutin->Play(data, nullptr);
    EXPECT_FALSE(cutin->IsFinished());
    // 0.7 s is just short of the end and 0.7 + 0.1 = 0.8 s just past it.
    RunSeconds(0.7f);
    EXPECT_FALSE(cutin->IsFinished());
    RunSeconds(0.1f);
    EXPECT_TRUE(cutin->IsFinished()) << "the grade shows at 0.75 s";

    const Ref<UIInstructionExplanation> explanation =
        Make<UIInstructionExplanation>("Prefabs/UI/UIInstructionExplanation");
    ASSERT_TRUE(explanation);
    auto model = std::make_shared<CareerInstructionModel>();
    model->description = "一発を狙え";
    model->effect = InstructionEffect::B;
    // Counts the calls rather than noting one, so a callback that ran twice would be caught.
    int closed = 0;
    explanation->Show();
    explanation->PlayDescription(InstructionData(model), nullptr, [&closed] { ++closed; });
    EXPECT_TRUE(explanation->IsSelf());
    EXPECT_EQ(explanation->Depth(), UIInstructionExplanation::DescriptionDepth);
    EXPECT_EQ(Text(explanation, "Root/Instruction/Text"), "一発を狙え");
    // The back button runs the callback given to PlayDescription. The panel is hidden by a call of
    // its own, after which IsSelf turns false.
    explanation->OnPushBack();
    EXPECT_EQ(closed, 1);
    explanation->Hide();
    EXPECT_FALSE(explanation->IsSelf());
}

}  // namespace
}  // namespace Korvex::Testing
