/*
 * Plays chat messages on the balloon panel and checks which balloons appear, whose name they carry
 * and how long they stay. One message shows up in two places: a defense balloon picked by the
 * sender's side, and a VS balloon picked by whether that side bats or pitches in the half inning
 * held by the score book. The half therefore has to be set before PlayBalloon where the slot
 * matters. Further tests cover the layout choice, the check of phrase keys and the chat button,
 * which depends on the game mode.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/chat/UIChatBalloon.h"
#include "src/match/hud/chat/UIInGameChatButton.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using Bop = BatterOrPitcher;

/// The chat balloons from their template, over a real score book, a text table and both teams of a made-up match in
/// which the user plays away.
class UIChatBalloonTest : public RulesFixture {
protected:
    // The users and decks go into the global data before SetupInGameData puts the match together
    // from them, and the panel is set up last. StartMode::Away makes the user the away side, so a
    // HOME message carries the name of the target user.
    void SetUp() override {
        RulesFixture::SetUp();
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        auto user = std::make_shared<UserModel>();
        user->id = 7;
        user->name = "ミナト";
        user->teamId = Baseball::Team::FOXES;
        auto target = std::make_shared<TargetUserModel>();
        target->id = 8;
        target->name = "カザミ";
        target->teamId = Baseball::Team::OWLS;
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        data->SetUser(user);
        data->SetTargetUser(target);
        data->SetMyDeck(MakeDeck(100));
        data->SetTargetDeck(MakeDeck(200));
        data->SetupInGameData(StartMode::Away);
        m_Panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIChatBalloon"))
                      ->GetComponent<UIChatBalloon>();
        m_Panel->Setup();
    }

    // A path the template lacks reads as inactive, just like a hidden object. ActiveSelf looks at
    // the object's own switch, so a balloon can count as active while its root is transparent.
    bool Active(const char* path) const {
        const Ref<SceneObject> found = m_Panel->Object().Find(path);
        return found && found->ActiveSelf();
    }
    std::string Text(const char* path) const {
        return m_Panel->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }

    Ref<UIChatBalloon> m_Panel;
};

TEST_F(UIChatBalloonTest, TheSenderSideInItsHalfChoosesTheSlotAndTheDefenseBalloon) {
    ASSERT_TRUE(m_Panel);
    EXPECT_FALSE(m_Panel->IsShow());
    EXPECT_FALSE(Active("Root/VS"));
    EXPECT_FALSE(Active("Root/Defense"));

    m_Book->SetInningParamters(3, false);  // the home side bats
    m_Panel->PlayBalloon(HomeAway::HOME, BalloonType::Normal, "よろしく！");
    EXPECT_TRUE(m_Panel->IsShow());
    EXPECT_TRUE(m_Panel->IsPlayingBatter());
    EXPECT_FALSE(m_Panel->IsPlayingPitcher());
    EXPECT_TRUE(Active("Root/Defense/Home"));
    EXPECT_FALSE(Active("Root/Defense/Away"));
    EXPECT_EQ(Text("Root/Defense/Home/Text"), "よろしく！");
    EXPECT_EQ(Text("Root/Defense/Home/Name"), "カザミ") << "the user plays away: home is the opponent's";
    EXPECT_TRUE(Active("Root/Defense/Home/Normal"));
    EXPECT_FALSE(Active("Root/Defense/Home/Explosion"));
    EXPECT_FALSE(Active("Root/Defense/Home/Cloud"));
    // With no match manager the local phase reads as batting: the batting view's batter balloon.
    EXPECT_TRUE(Active("Root/VS/BattingBatter"));
    EXPECT_EQ(Text("Root/VS/BattingBatter/Text"), "よろしく！");
    // The header is not up, so the defense balloons are the visible ones.
    EXPECT_EQ(m_Panel->RootDefense()->GetComponent<Engine::Widget>()->Alpha(), 1.0F);
    EXPECT_EQ(m_Panel->RootBalloon()->GetComponent<Engine::Widget>()->Alpha(), 0.0F);

    // The first message is taken down before the half changes, so that the checks below speak of
    // the second one. With the top half on, the away side bats and the same HOME sender now
    // pitches.
    m_Panel->Hide();
    m_Book->SetInningParamters(3, true);
    m_Panel->PlayBalloon(HomeAway::HOME, BalloonType::Cloud, "うーん…");
    EXPECT_TRUE(m_Panel->IsPlayingPitcher()) << "the pitcher's slot gets the VS balloon";
    EXPECT_TRUE(m_Panel->IsPlayingBatter()) << "the home defense balloon runs on the batter's timer";
    // The first word of the balloon's name is the local view, still batting here, and the second
    // is the slot of the sender.
    EXPECT_TRUE(Active("Root/VS/BattingPitcher"));
    EXPECT_TRUE(Active("Root/Defense/Home/Cloud"));
    EXPECT_FALSE(Active("Root/Defense/Home/Normal"));

    m_Panel->PlayBalloon(HomeAway::AWAY, BalloonType::Normal, "さあ来い！");
    EXPECT_EQ(Text("Root/Defense/Away/Name"), "ミナト");
}

TEST_F(UIChatBalloonTest, ANewMessageReplacesTheOldAndStaysTwoSecondsFromItsOwnArrival) {
    m_Book->SetInningParamters(1, false);
    m_Panel->PlayBalloon(HomeAway::HOME, BalloonType::Normal, "一つ目");
    // The second message comes at 1.0 s, while the first is still up. Had the first timer gone on,
    // the balloon would vanish at 2.0 s; counted anew it lasts until 3.0 s, so it is up at 2.6 s
    // and gone at 3.2 s.
    RunSeconds(1.0F);
    m_Panel->PlayBalloon(HomeAway::HOME, BalloonType::Normal, "二つ目");
    EXPECT_EQ(Text("Root/VS/BattingBatter/Text"), "二つ目");
    RunSeconds(1.6F);
    EXPECT_TRUE(m_Panel->IsShow()) << "2.6 s after the first, 1.6 s after the second";
    EXPECT_TRUE(Active("Root/Defense/Home"));
    RunSeconds(0.6F);
    EXPECT_FALSE(m_Panel->IsPlayingBatter());
    EXPECT_FALSE(Active("Root/Defense/Home"));
    EXPECT_FALSE(Active("Root/VS/BattingBatter"));
    EXPECT_FALSE(m_Panel->IsShow()) << "no slot is up";
}

TEST_F(UIChatBalloonTest, TheErrorStateMovesOnlyTheDefenseBalloonsOutOfTheWay) {
    m_Panel->PlayBalloon(HomeAway::AWAY, BalloonType::Normal, "よろしく！");
    m_Panel->SetErrorState(true);
    // The position is read after a frame has run, both for the move and for the way back.
    RunFrames(1);
    EXPECT_EQ(m_Panel->RootDefense()->LocalPosition(), Vector3(0, -135, 0));
    EXPECT_TRUE(m_Panel->IsPlayingPitcher()) << "chat goes on";
    m_Panel->SetErrorState(false);
    RunFrames(1);
    EXPECT_EQ(m_Panel->RootDefense()->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(UIChatBalloonTest, TheVSLayoutFollowsThePhaseAndBothHands) {
    struct Case {
        bool batting;
        Bop bop;
        bool batterLeft;
        bool pitcherLeft;
        int index;
    };
    using B = UIChatBalloon;
    // While the user pitches, the batter's layouts name the pitcher's hand first and the batter's
    // second: a right-handed pitcher against a left-handed batter gives RightToLeft. The pitcher's
    // own layouts there follow his hand alone. In the batting rows the name agrees with the
    // batter's hand, for the pitcher's balloon too.
    for (const Case& c : std::initializer_list<Case>{
             {true, Bop::Batter, false, true, B::Index_Batter_B_Right},
             {true, Bop::Batter, true, false, B::Index_Batter_B_Left},
             {true, Bop::Pitcher, false, true, B::Index_Batter_P_Right},
             {true, Bop::Pitcher, true, false, B::Index_Batter_P_Left},
             {false, Bop::Batter, false, false, B::Index_Pitching_B_RightToRight},
             {false, Bop::Batter, true, false, B::Index_Pitching_B_RightToLeft},
             {false, Bop::Batter, true, true, B::Index_Pitching_B_LeftToLeft},
             {false, Bop::Batter, false, true, B::Index_Pitching_B_LeftToRight},
             {false, Bop::Pitcher, false, true, B::Index_Pitching_P_Left},
             {false, Bop::Pitcher, true, false, B::Index_Pitching_P_Right},
         }) {
        // The phase is the last argument here but the first column of the table.
        EXPECT_EQ(UIChatBalloon::GetLayout(c.bop, c.batterLeft, c.pitcherLeft, c.batting), c.index)
            << c.batting << ' ' << static_cast<int>(c.bop) << ' ' << c.batterLeft << c.pitcherLeft;
    }
}

TEST_F(UIChatBalloonTest, APeerPhraseMustNameAChatListEntryOfTheTextTable) {
    // A key passes only if it has the form of a chat phrase and also exists in the text table,
    // which the fixture loads with the MessageManager.
    EXPECT_TRUE(InGameUI::IsChatPhraseKey("INGAME_CHAT_BATTER_0"));
    EXPECT_TRUE(InGameUI::IsChatPhraseKey("INGAME_CHAT_PITCHER_0"));
    EXPECT_FALSE(InGameUI::IsChatPhraseKey("INGAME_CHAT_BATTER_99")) << "the form, but no such entry";
    EXPECT_FALSE(InGameUI::IsChatPhraseKey("INGAME_RBI_1")) << "an entry, but not of the chat list";
    EXPECT_EQ(InGameUI::GetChatMessageText("INGAME_CHAT_BATTER_1"), "打ってみせる！");
}

TEST_F(UIChatBalloonTest, TheChatButtonIsThereOnlyAgainstAPersonAndRestsInUnscaledTimeAfterAMessage) {
    // The manager is made here and not in the fixture, because the first balloon test relies on
    // the local phase reading as batting when there is none.
    SceneObject::Create("Manager")->AddComponent<InGameManager>();
    const Ref<UIInGameChatButton> button = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonChat"))
                                               ->GetComponent<UIInGameChatButton>();
    ASSERT_TRUE(button);
    button->Setup();
    const Ref<SceneObject> body = button->Object().Find("Root/Body");

    InGameManager::GameSettings()->MainGameMode = MainGameMode::Cpu;
    // UpdateShow settles whether the button may appear and Show then obeys it. The game mode
    // decides: full user control does not bring the button up against the computer, and no control
    // does not keep it away in Pvp.
    button->UpdateShow(UserControlType::Both);
    button->Show();
    EXPECT_FALSE(button->IsShow()) << "against the computer";

    InGameManager::GameSettings()->MainGameMode = MainGameMode::Pvp;
    button->UpdateShow(UserControlType::None);  // his manager mode plays: still a person on the line
    button->Show();
    EXPECT_TRUE(button->IsShow());
    EXPECT_TRUE(body->ActiveSelf());

    button->DisableButtonInterval(3.0F);
    EXPECT_FALSE(body->ActiveSelf());
    // At scale 0 a timer on scaled time would never run out. The button's rest of 3.0 s goes on
    // regardless: the body is still hidden after 2.9 s and back after 3.1 s.
    Time::SetScale(0);  // a paused match
    RunSeconds(2.9F);
    EXPECT_FALSE(body->ActiveSelf());
    RunSeconds(0.2F);
    Time::SetScale(1);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_TRUE(button->IsInternalShown());
}

}  // namespace
}  // namespace Korvex::Testing
