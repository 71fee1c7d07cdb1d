/*
 * Checks the profile, club change and reward dialogs together with the texts and sums they are
 * built from. The fixture fills GlobalDataManager with a user and a small rank table, from which
 * the reward sums and the rank bar take their thresholds. Tests open a dialog with a callback,
 * press its buttons by calling the handlers directly, and let simulated time pass so that closing
 * can finish. Other tests call the static text helpers alone, without a dialog.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/profile/UIUserStatusDialog.h"
#include "src/outgame/common/profile/UIUserTeamDialog.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/widgets/helpers/UIHelper.h"
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"
#include "src/ui/widgets/rewards/UIIncentiveDialog.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

/// The profile, the club change and the rank-up rewards, from their templates, with a rank table of five rows.
class ProfileDialogsTest : public UiTest {
protected:
    ProfileDialogsTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<ResourceManager>();
        system->AddComponent<LocalDataManager>();
        m_Data = system->AddComponent<GlobalDataManager>();
        auto user = std::make_shared<UserModel>();
        user->name = "新人";
        user->teamId = Baseball::Team::FOXES;
        user->badge = std::make_shared<UserBadgeModel>();
        user->pvp = std::make_shared<UserPvpStatusModel>();
        m_Data->SetUser(user);
        // Builds the shared reward record that a rank row holds; a row without one, such as ranks
        // 1 and 5, gives nothing.
        const auto reward = [](PresentType type, uint64_t id, int count) {
            return std::make_shared<UserIncentiveModel>(
                UserIncentiveModel{.itemType = type, .itemId = id, .itemNum = count});
        };
        // The experience is the total at which a rank starts, not the amount needed within it:
        // rank 2 runs from 100 up to 250 and rank 3 from 250 up to 450. Changing a row changes the
        // expected sums and bar positions in the tests below.
        m_Data->Masters().levelUpExperience = {
            {.level = 1, .experience = 0},
            {.level = 2, .experience = 100, .incentive = reward(PresentType::MONEY, 0, 50)},
            {.level = 3, .experience = 250, .incentive = reward(PresentType::MONEY, 0, 100)},
            {.level = 4, .experience = 450, .incentive = reward(PresentType::GOLD, 0, 7)},
            {.level = 5, .experience = 700}};
    }

    Ref<GlobalDataManager> m_Data;
};

TEST_F(ProfileDialogsTest, SeveralRanksInOneGainGiveOneRewardOfTheFirstRanksKind) {
    // Ranks 2 and 3 start at 100 and 250, within the gain from 50 to 300, so their rewards of 50
    // and 100 add up to 150. Rank 4 at 450 is out of reach.
    const std::optional<UserIncentiveModel> two = UIExperienceIncentiveDialog::GetIncentive(50, 300);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->itemType, PresentType::MONEY);
    EXPECT_EQ(two->itemNum, 150);
    // The old total does not count and the new one does: 100 has been reached before and 249 falls
    // one short of rank 3. In the next call 250 is reached exactly and gives that rank's 100.
    EXPECT_FALSE(UIExperienceIncentiveDialog::GetIncentive(100, 249)) << "no rank starts within the gain";
    const std::optional<UserIncentiveModel> exact = UIExperienceIncentiveDialog::GetIncentive(249, 250);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->itemNum, 100);
    EXPECT_EQ(UIIncentiveDialogHelper::GetIncentiveCaptionText(UIIncentiveDialogHelper::IncentiveType::Once),
              "初回クリア報酬");
    // A value without a caption gives an empty text and does not fail.
    EXPECT_EQ(UIIncentiveDialogHelper::GetIncentiveCaptionText(UIIncentiveDialogHelper::IncentiveType{4}), "");
}

TEST_F(ProfileDialogsTest, TheRankBarRunsAcrossRanksAndReportsTheRankUp) {
    const Ref<SceneObject> object = SceneObject::Create("Bar", m_Root);
    const Ref<Engine::ProgressBar> before = SceneObject::Create("Before", object)->AddComponent<Engine::ProgressBar>();
    const Ref<Engine::ProgressBar> after = SceneObject::Create("After", object)->AddComponent<Engine::ProgressBar>();
    const Ref<Engine::Label> rank = Engine::AddChild<Engine::Label>(object, "Rank");
    const Ref<Engine::Label> gain = Engine::AddChild<Engine::Label>(object, "Gain");
    const Ref<UIExperienceSliderHelper> bar = object->AddComponent<UIExperienceSliderHelper>();
    SetField(*bar, "m_sliderBefore", before);
    SetField(*bar, "m_sliderAfter", after);
    SetField(*bar, "m_rank", rank);
    SetField(*bar, "m_expNum", gain);

    // The optional keeps "not reported yet" apart from "reported, with no rank gained"; a plain
    // bool could not tell the two apart.
    std::optional<bool> levelUp;
    // 175 is 75 of the 150 points of rank 2, and 575 is 125 of the 250 points of rank 4. The bar
    // thus ends at 0.5 and the gain reads 575 - 175 = 400.
    bar->Play(175, 575, [&levelUp](bool up) { levelUp = up; });  // from the middle of rank 2 to that of rank 4
    RunSeconds(1.0F);
    EXPECT_FALSE(levelUp) << "two ranks and a half take 3 s";
    EXPECT_FLOAT_EQ(before->GetValue(), 0) << "cleared once the bar left the starting rank";
    RunSeconds(3.0F);
    ASSERT_TRUE(levelUp);
    EXPECT_TRUE(*levelUp);
    EXPECT_EQ(rank->Text(), "4");
    EXPECT_EQ(gain->Text(), "+400");
    EXPECT_NEAR(after->GetValue(), 0.5F, 1e-4F);

    // From the highest rank nothing runs.
    levelUp.reset();
    bar->Play(700, 800, [&levelUp](bool up) { levelUp = up; });
    // No frame has run since Play, so the callback must have come from within the call itself. 700
    // is where the table's last rank starts, hence the text "Max" and no rank gained.
    ASSERT_TRUE(levelUp);
    EXPECT_FALSE(*levelUp);
    EXPECT_EQ(rank->Text(), "Max");
}

TEST_F(ProfileDialogsTest, TheClubChangeSaysSoOnlyOnceTheServerHasTakenIt) {
    const Ref<UIUserTeamDialog> dialog = UIUserTeamDialog::Instantiate(m_Root);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->Items().size(), 12U);
    std::vector<Baseball::Team> chosen;
    // Open takes the address of this list, so it is kept in a variable that outlives the dialog's
    // use of it. It names two of the twelve clubs, one open and one closed.
    const std::vector<TeamConditionModel> conditions = {{.teamId = Baseball::Team::DOLPHINS, .isOpen = true},
                                                        {.teamId = Baseball::Team::STAGS, .isOpen = false}};
    dialog->Open(Baseball::Team::FOXES, [&chosen](Baseball::Team team) { chosen.push_back(team); }, &conditions);
    RunFrames(2);
    EXPECT_TRUE(dialog->Items()[0]->Check()) << "the present club is chosen at once";
    EXPECT_FALSE(dialog->Items()[3]->EnabledChange()) << "a closed club";
    // The check mark is set by hand before the handler is called, in the order in which a tap on
    // the symbol would do it.
    dialog->Items()[1]->SetCheck(true);  // the second symbol is club 12
    dialog->OnPushSymbol(1);
    EXPECT_EQ(dialog->SelectedTeam(), Baseball::Team::DOLPHINS);

    dialog->OnPushDecide();
    RunFrames(2);
    // Deciding hands the chosen club to the callback once and does nothing more. The test's
    // callback merely notes the club and never reports an answer, so the dialog has to stay open
    // without a message.
    EXPECT_EQ(chosen, std::vector<Baseball::Team>{Baseball::Team::DOLPHINS});
    EXPECT_FALSE(dialog->MessageDialog()) << "nothing is said before the server's answer";
    EXPECT_TRUE(dialog->IsDialogOpen());
}

TEST_F(ProfileDialogsTest, TheHeadersProfileMakesTheFriendRegistryItNeedsAndRemovesOnlyThatOne) {
    const Ref<UIUserStatusHeader> header = UIUserStatusHeader::Instantiate(m_Root, {});
    ASSERT_TRUE(header);
    RunFrames(1);
    // No registry may exist at this point, or the check after the click would prove nothing.
    ASSERT_FALSE(FriendUIManager::IsValid());
    header->OnClickStatus();
    RunFrames(1);
    EXPECT_TRUE(FriendUIManager::IsValid());
    header->StatusDialog()->Close();
    // The registry goes with the closing dialog, which needs this time to finish.
    RunSeconds(0.5F);
    EXPECT_FALSE(FriendUIManager::IsValid());

    // A registry that the scene holds already stays.
    const Ref<FriendUIManager> own = SceneObject::Create("Friends")->AddComponent<FriendUIManager>();
    header->OnClickStatus();
    header->StatusDialog()->Close();
    RunSeconds(0.5F);
    // The reference shows that the component itself was not destroyed, and IsValid shows that it
    // is still the registered one.
    EXPECT_TRUE(own);
    EXPECT_TRUE(FriendUIManager::IsValid());
}

TEST_F(ProfileDialogsTest, AQuestsRewardsAreListedOneARowAndOneRewardTakesTheSingleDialog) {
    const Ref<UIIncentiveDialog> list = UIIncentiveDialog::InstantiateIncentiveDialog(m_Root);
    ASSERT_TRUE(list);
    const std::vector<UserIncentiveModel> rewards = {{.itemType = PresentType::MONEY, .itemNum = 500},
                                                     {.itemType = PresentType::ITEM, .itemId = 1, .itemNum = 2},
                                                     {.itemType = PresentType::GOLD, .itemNum = 30}};
    int completed = 0;
    list->Open(UIIncentiveDialogHelper::IncentiveType::Once, &rewards, [&completed] { ++completed; });
    RunFrames(2);
    // Three rows of the template's 120-unit cells above the window's own 300.
    EXPECT_EQ(list->WindowHeight(), 660);
    ASSERT_EQ(list->Items().size(), 3U);
    EXPECT_EQ(list->Object().Find("Root/Window/Caption")->GetComponent<Engine::Label>()->Text(), "初回クリア報酬");
    list->OnPushOk();
    RunSeconds(0.5F);
    EXPECT_EQ(completed, 1);
    // The reference turns false because the dialog is destroyed after OK; the next part has to
    // make a new one.
    EXPECT_FALSE(list);

    const Ref<UIIncentiveDialog> single = UIIncentiveDialog::InstantiateIncentiveDialog(m_Root);
    const std::vector<UserIncentiveModel> one = {{.itemType = PresentType::MONEY, .itemNum = 500}};
    single->Open(UIIncentiveDialogHelper::IncentiveType::Career, &one, [&completed] { ++completed; });
    RunFrames(2);
    // With a single reward the work goes to a second dialog below the same object. The search
    // includes inactive objects, so it does not depend on that dialog being switched on.
    const Ref<UIExperienceIncentiveDialog> dialog =
        single->Object().GetComponentInChildren<UIExperienceIncentiveDialog>(Inactive::Include);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->Object().Find("Root/Distribute")->ActiveSelf()) << "no distribution note for the career";
    dialog->OnClickOk();
    RunSeconds(0.5F);
    EXPECT_EQ(completed, 2);

    // The counter is read without running a frame, so a null list must call the completion from
    // within Open. A caller has to expect its callback before Open returns.
    single->Open(UIIncentiveDialogHelper::IncentiveType::Once, nullptr, [&completed] { ++completed; });
    EXPECT_EQ(completed, 3) << "no rewards complete at once";
}

TEST_F(ProfileDialogsTest, TheSeasonRecordShowsDashesForWhatIsMissing) {
    const BattleRecordModel battle{.winCount = 30, .drawCount = 2};
    const TeamRecordModel team{.battingAverage = 0.285F, .era = "3.12"};
    EXPECT_EQ(UIUserStatusDialog::SeasonRecordText(&battle, &team), "30勝 2分 / .285 / 3.12");
    EXPECT_EQ(UIUserStatusDialog::SeasonRecordText(nullptr, nullptr), "- 勝 - 分 / - / -");
    // Dashes for the wins and draws appear when both records are missing. With a team record alone
    // they read 0, while a missing team record gives dashes for the average and the ERA in either
    // case.
    EXPECT_EQ(UIUserStatusDialog::SeasonRecordText(nullptr, &team), "0勝 0分 / .285 / 3.12");
    EXPECT_EQ(UIUserStatusDialog::SeasonRecordText(&battle, nullptr), "30勝 2分 / - / -");
}

TEST_F(ProfileDialogsTest, AMatchThatTheServerStillPlaysStandsInForTheRecordWithTheMinutesLeft) {
    // The message manager has to be in place before the notices are asked for, so a failed load
    // ends the test here.
    ASSERT_TRUE(Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager")) && MessageManager::I());
    const Ref<TimeManager> time = SceneObject::Create("Time")->AddComponent<TimeManager>();
    // Sets the server's clock to the same base that the lambda adds to, so endsIn is exactly the
    // number of seconds left.
    time->ParseServerNow(1'000'000);
    const auto notice = [](std::optional<int64_t> endsIn) {
        // Without a value the end time stays unset, which stands for no match under way.
        TeamRecordModel record{.battingAverage = 0.25F, .era = "3.00"};
        if (endsIn) record.autoMatchEndAt = Engine::DateTime::FromUnixSeconds(1'000'000 + *endsIn);
        return UIHelper::AutoMatchRecordNotice(&record);
    };
    EXPECT_EQ(notice(std::nullopt), "") << "no match under way: the record shows";
    EXPECT_EQ(UIHelper::AutoMatchRecordNotice(nullptr), "");
    // 540 s are exactly 9 minutes; one second more is rounded up to 10. From 0 downwards the
    // notice names no minutes, so a negative number can never show.
    EXPECT_EQ(notice(540), "オート対戦中（あと9分ほどで反映）");
    EXPECT_EQ(notice(541), "オート対戦中（あと10分ほどで反映）") << "a minute begun counts whole";
    EXPECT_EQ(notice(0), "オート対戦中（まもなく反映）");
    EXPECT_EQ(notice(-300), "オート対戦中（まもなく反映）") << "ended, and the record not yet asked for again";
}

}  // namespace
}  // namespace Korvex::Testing
