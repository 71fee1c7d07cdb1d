/*
 * Checks pieces of the opening movie without playing it: the inning text of the score board, the
 * receiver's answer to malformed score events and unknown sounds, and the asset names that movie
 * objects and cuts work out. The engine fixture stands behind the tests that create a component or
 * ask for the tutorial stadium.
 */
#include <string>

#include "engine/base/Format.h"
#include "src/modes/tutorial/TutorialGameDirector.h"
#include "src/modes/tutorial/opening/OpeningMovieData.h"
#include "src/modes/tutorial/opening/OpeningMovieEventReceiver.h"
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

TEST(OpeningMovieEventReceiverTest, TheScoreBoardNamesTheHalfOfTheInning) {
    // The second argument picks the half of the inning: 0 gives the top (表) and 1 the bottom (裏).
    EXPECT_EQ(OpeningMovieEventReceiver::ScoreMessage(3, 1), "3裏");
    EXPECT_EQ(OpeningMovieEventReceiver::ScoreMessage(1, 0), "1表");
}

using OpeningMovieTest = ::Testing::EngineTest;

TEST_F(OpeningMovieTest, AScoreEventWithoutItsFourFieldsShowsNothing) {
    const Ref<OpeningMovieEventReceiver> receiver =
        SceneObject::Create("OpeningMovieEventReceiver")->AddComponent<OpeningMovieEventReceiver>();
    // One field too few, then one too many: the count has to be exactly four, not at least four.
    receiver->OnAddScore("3,1,0");
    receiver->OnAddScore("3,1,0,2,5");
    EXPECT_EQ(receiver->CachedEffectCount(), 0U);
    // A stadium sound of no such name plays nothing.
    receiver->PlayStadiumSound("NoSuchCheer", 1);
    EXPECT_TRUE(receiver->AudioList().empty());
}

TEST_F(OpeningMovieTest, NamesOfEveryStadiumAreTheTutorialStadiumsAndAreKept) {
    const int stadium = static_cast<int>(TutorialGameDirector::GetTutorialStadium());
    OpeningMovieData::OpeningObject object{.Type = OpeningMovieData::OpeningObjectType::Effect,
                                           .EveryStadium = true,
                                           .m_AssetBundleName = "Effects/ef-Opening",
                                           .m_AssetName = "cameraFlashA"};
    // The stadium number, padded to two digits, becomes a folder after the bundle name but a
    // prefix of the asset name: stadium 3 would give "stg_03_cameraFlashA".
    EXPECT_EQ(object.GetAssetBundleName(), Format("Effects/ef-Opening/stg_{0:D2}", stadium));
    EXPECT_EQ(object.GetAssetName(), Format("stg_{0:D2}_cameraFlashA", stadium));
    // The name is built on the first call and kept, so the fields must be set before anyone asks
    // for it.
    object.m_AssetName = "cameraFlashB";
    EXPECT_EQ(object.GetAssetName(), Format("stg_{0:D2}_cameraFlashA", stadium)) << "the first name is kept";

    OpeningMovieData::CutSceneData cut;
    EXPECT_FALSE(cut.IsAnyAssetBundleName("Opening/MovieAnimator"));
    cut.Objects.push_back({.Type = OpeningMovieData::OpeningObjectType::Camera,
                           .m_AssetBundleName = "Opening/MovieAnimator",
                           .m_AssetName = "op01_camera"});
    EXPECT_TRUE(cut.IsAnyAssetBundleName("Opening/MovieAnimator"));
    EXPECT_FALSE(cut.IsAnyAssetBundleName("Opening/Other"));
}

}  // namespace
}  // namespace Korvex
