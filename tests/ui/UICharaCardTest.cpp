/*
 * Checks which picture names and colours a card derives from its club and rarity, and when its
 * face becomes visible. The naming rules are static functions, called with plain numbers. The face
 * tests build the card by hand from a component, a root widget and two labels, wired through
 * reflected fields. Setup then fills the labels from a made-up card, and Show followed by a few
 * frames tells whether the face opens or keeps waiting.
 */
#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/data/records/CardRecords.h"
#include "src/ui/widgets/cards/UICharaCard.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using UICharaCardTest = UiTest;

// The club may be a value outside the enum, such as 40 cast to the type. The name is lower case on
// purpose: a test below expects the label to show it in capitals.
CardPtr MakeCard(Baseball::Team team, int rarity = 2) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = 1;
    card->c = std::make_shared<CharaModel>();
    card->c->id = 10001;
    card->c->teamId = team;
    card->c->rarity = rarity;
    card->c->engName = "k.ando";
    card->c->name = "安藤 健吾";
    card->c->uniformNumber = "52";
    card->c->season = 2601;
    return card;
}

// Scales each byte to the range 0 to 1, so 255 becomes 1.0, because labels report float colours
// while the table holds bytes.
Color ToColor(const Color32& c) {
    return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

TEST_F(UICharaCardTest, PicturesAreNamedByClubAndRarityAndColoursFallBackToTheFirstClub) {
    struct Case {
        int team;
        int rarity;
        const char* background;
        int colours;
    };
    // Clubs 1 to 12 map to the index one below them, so 12 gives 11, while 0, 13 and -3 fall back
    // to 0. The background keeps the club's two digits even for 13, but rarity 1 leaves the club
    // out.
    const Case cases[] = {
        {5, 3, "card_bg_05_3", 4}, {12, 2, "card_bg_12_2", 11}, {7, 1, "card_bg_1", 6},  {1, 4, "card_bg_01_4", 0},
        {0, 2, "card_bg_00_2", 0}, {13, 2, "card_bg_13_2", 0},  {-3, 1, "card_bg_1", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UICharaCard::BackgroundAssetName(c.team, c.rarity), c.background) << c.team;
        EXPECT_EQ(UICharaCard::ColorIndex(c.team), c.colours) << c.team;
    }
    EXPECT_EQ(UICharaCard::FrameAssetName(7, UICharaCard::FRAME_TYPE::TOP), "card_frame_07_1");
    EXPECT_EQ(UICharaCard::FrameAssetName(7, UICharaCard::FRAME_TYPE::BOTTOM), "card_frame_07_2");
}

class CardFace : public UICharaCardTest {
protected:
    CardFace() {
        const Ref<SceneObject> object = SceneObject::Create("UICharaCard", m_Root);
        m_Card = object->AddComponent<UICharaCard>();
        m_Face = Engine::AddChild<Engine::Widget>(object, "Root");
        m_EngName = Engine::AddChild<Engine::Label>(Ref<SceneObject>(m_Face->Object()), "Eng");
        m_Number = Engine::AddChild<Engine::Label>(Ref<SceneObject>(m_Face->Object()), "Number");
        // SetField takes its type from the value passed, hence the explicit Ref<Engine::Widget>; a
        // field name that reflection does not know fails the test.
        SetField(*m_Card, "m_ObjectRoot", Ref<Engine::Widget>(m_Face));
        SetField(*m_Card, "m_EngName", m_EngName);
        SetField(*m_Card, "m_NumLabel", m_Number);
    }

    Ref<UICharaCard> m_Card;
    Ref<Engine::Widget> m_Face;
    Ref<Engine::Label> m_EngName;
    Ref<Engine::Label> m_Number;
};

TEST_F(CardFace, ACardOfNoClubTakesTheFirstClubsColours) {
    for (const Baseball::Team team : {Baseball::Team::NONE, static_cast<Baseball::Team>(40)}) {
        m_Card->Setup(MakeCard(team));
        EXPECT_EQ(m_EngName->GetColor(), ToColor(UICharaCard::ENG_COLORS_BODY[0]));
        EXPECT_EQ(m_Number->GetColor(), ToColor(UICharaCard::ENG_COLORS_BODY[0]));
    }
    m_Card->Setup(MakeCard(Baseball::Team::DOLPHINS));
    EXPECT_EQ(m_EngName->GetColor(), ToColor(UICharaCard::ENG_COLORS_BODY[11]));
    EXPECT_EQ(m_EngName->Text(), "K.ANDO");
    EXPECT_EQ(m_Number->Text(), "52");
}

TEST_F(CardFace, TheFaceWaitsForThePictureUnlessItWasSetUpBeforeWithoutAReset) {
    m_Card->Setup(MakeCard(Baseball::Team::FOXES));
    m_Card->Show();
    RunFrames(5);
    EXPECT_FALSE(m_Card->IsSetup) << "the frames and logo count, the picture has not come";
    EXPECT_EQ(m_Face->Alpha(), 0);

    // Set up again without a reset: the counts add up and it opens at once.
    m_Card->Setup(MakeCard(Baseball::Team::FOXES));
    m_Card->Show();
    RunFrames(1);
    EXPECT_TRUE(m_Card->IsSetup);
    EXPECT_EQ(m_Face->Alpha(), 1);

    // Reset clears the count as well as the flag, so what earlier setups added up cannot open the
    // face next time.
    m_Card->Reset();
    EXPECT_FALSE(m_Card->IsSetup);
    EXPECT_EQ(m_Card->DownloadCompleteCount(), 0);
    EXPECT_EQ(m_Face->Alpha(), 0);
}

}  // namespace
}  // namespace Korvex::Testing
