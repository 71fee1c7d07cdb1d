/*
 * Follows the power-up confirmation from opening to its answer and checks what the window shows
 * for a gained level, for experience alone and for the result afterwards. The popup compares the
 * manager's selected card with the preview card stored on the manager, so both have to be in place
 * before it is shown. Answers are collected through the completion callback, which shows how often
 * each button's action ran.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/powerup/UIDugoutPopupPowerUpConfirm.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

// Builds a shortstop of rarity 2 in which just the evolve level and the meet value vary. The id is
// fixed at 7, so the current card and its preview stand for the same player, before and after the
// power-up.
CardPtr Fielder(int evolveLevel, int meet) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = 7;
    card->evolveLevel = evolveLevel;
    card->c = std::make_shared<CharaModel>();
    card->c->rarity = 2;
    card->c->maxEvolveLevel = 4;
    card->p = std::make_shared<UserCharaParamModel>();
    card->p->meet = meet;
    card->p->fielders.push_back({.position = Baseball::Position::SHORT, .rank = Baseball::Rank::C});
    return card;
}

/// The confirmation of a fielder at evolve level 0 whose preview reaches level 1.
class PowerUpConfirmTest : public UiTest {
protected:
    PowerUpConfirmTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<ResourceManager>();
        // One row is enough: it matches the rarity of the cards and starts level 1 at 50
        // experience.
        system->AddComponent<GlobalDataManager>()->Masters().evolutions = {
            {.id = 1, .rarity = 2, .evolveLevel = 1, .experience = 50}};
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        m_Manager = system->AddComponent<DugoutManager>();
        m_Manager->SetUserCharas({Fielder(0, 60)});
        // The card can be selected by id because the manager was given it on the line before.
        EXPECT_TRUE(m_Manager->SelectUserChara(7));
        // The preview gains one level and 2 points of meet, 60 to 62. A test that needs another
        // outcome replaces it before opening.
        m_Manager->PrePowerUpCurrentUserChara = Fielder(1, 62);
        m_Popup = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIDugoutPopupPowerUpConfirm"), m_Root)
                      ->GetComponent<UIDugoutPopupPowerUpConfirm>();
        m_Popup->Setup();
    }

    // Sets the type and the callback again at each opening, then lets the popup appear. The
    // answers are not cleared, so they add up over several openings in one test.
    void Open() {
        m_Popup->SetType(UIDugoutPopupPowerUpConfirm::Type::Normal);
        m_Popup->SetOnComplete([this](bool ok) { m_Answers.push_back(ok); });
        m_Popup->Show();
        RunSeconds(0.5f);
    }

    Ref<DugoutManager> m_Manager;
    Ref<UIDugoutPopupPowerUpConfirm> m_Popup;
    std::vector<bool> m_Answers;
};

TEST_F(PowerUpConfirmTest, ALevelUpShowsTheFieldersFiveRowsOnceHoweverOftenItIsConfirmed) {
    Open();
    EXPECT_EQ(m_Popup->WindowHeight(), UIDugoutPopupPowerUpConfirm::HEIGHT_LEVELUP_BATTER_DEFAULT);
    EXPECT_EQ(m_Popup->ParamRowCount(), 5);
    // The power-up failed after the confirmation: the next confirmation builds its rows anew, not beside the old.
    m_Popup->OnPushOK();
    RunSeconds(0.5f);
    EXPECT_EQ(m_Answers, std::vector<bool>{true});
    RunFrames(2);
    Open();
    EXPECT_EQ(m_Popup->ParamRowCount(), 5);
    m_Popup->OnPushCancel();
    RunFrames(2);
    EXPECT_EQ(m_Popup->ParamRowCount(), 0) << "cancel removes the rows";
    // One entry for OK and one for cancel: a callback left over from the first opening would have
    // added a third.
    EXPECT_EQ(m_Answers, (std::vector<bool>{true, false})) << "each action runs once";
}

TEST_F(PowerUpConfirmTest, TheResultAfterALevelUpShowsNoEmptyQuestionPlate) {
    const Ref<SceneObject> question = m_Popup->Object().Find("Root/Window/Direction");
    ASSERT_TRUE(question && question->Find("Plate"));
    Open();
    // Activity in the hierarchy also depends on the parents, so this fails as well when the
    // question around the plate is switched off.
    EXPECT_TRUE(question->Find("Plate")->ActiveInHierarchy()) << "the question stands on its plate";
    // The popup stays open here; the new type is followed by a redraw before the question is
    // looked at.
    m_Popup->SetType(UIDugoutPopupPowerUpConfirm::Type::AfterEffect);
    m_Popup->Redraw();
    EXPECT_FALSE(question->ActiveSelf()) << "the result asks nothing, and shows neither text nor plate";
    m_Popup->SetType(UIDugoutPopupPowerUpConfirm::Type::Normal);
    m_Popup->Redraw();
    EXPECT_TRUE(question->Find("Plate")->ActiveInHierarchy()) << "the next confirmation asks again";
}

TEST_F(PowerUpConfirmTest, ExperienceWithoutALevelShowsNoRowsAndAPitcherGrowsByHisBreakingBalls) {
    // The preview equals the selected card in level and meet, so no level is gained.
    m_Manager->PrePowerUpCurrentUserChara = Fielder(0, 60);
    Open();
    EXPECT_EQ(m_Popup->WindowHeight(), UIDugoutPopupPowerUpConfirm::HEIGHT_LEVELSTAY);
    EXPECT_EQ(m_Popup->ParamRowCount(), 0);
    const CardPtr pitcher = Fielder(0, 0);
    // The fielder becomes a pitcher by losing his fielding ranks and gaining a pitching rank.
    pitcher->p->fielders.clear();
    pitcher->p->pitchers.push_back({.pitcher = Baseball::Pitcher::STARTER, .rank = Baseball::Rank::B});
    pitcher->p->breakings = {{.breaking = 2, .level = 3},
                             {.breaking = 3, .level = 2},
                             {.breaking = 5, .level = 1},
                             {.breaking = 8, .level = 4}};
    // The height is worked out from the card alone, here one with four breaking balls, so the
    // popup need not be opened for it.
    EXPECT_EQ(UIDugoutPopupPowerUpConfirm::LevelUpHeight(*pitcher), 1148);
}

}  // namespace
}  // namespace Korvex::Testing
