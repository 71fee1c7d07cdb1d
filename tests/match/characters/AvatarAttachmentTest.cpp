/*
 * Checks how gloves, accessories, hand shapes, body scale and headgear are switched on a
 * character's object tree. The fixture builds a bare tree of named nodes and puts the avatar on
 * it; the tests then attach an item or call a controller and read parents, scales and active flags
 * back. The glove and the headgear are built as inert templates and instantiated, and their models
 * are told apart by path or name alone. An expected error is announced before the call that logs
 * it.
 */
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

constexpr std::string_view kArm = "Hips/Spine/Spine1/Spine2/{0}Shoulder/{0}Arm/{0}ForeArm/{0}Hand";

/// Makes the object at a path, and every object on the way there.
Ref<SceneObject> Node(const Ref<SceneObject>& root, std::string_view path) {
    Ref<SceneObject> at = root;
    size_t start = 0;
    while (start <= path.size()) {
        // With no slash left, find gives npos and min cuts the name at the end of the path. For
        // "Hips/Spine" the ends are 4 and 10; start then becomes 11, past the size of 10, and the
        // loop stops.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, end - start));
        // Reusing a child that is already there lets paths with a common beginning share it: both
        // arms hang from the same Spine2.
        Ref<SceneObject> next = at->Find(name);
        if (!next) next = SceneObject::Create(name, at);
        at = next;
        start = end + 1;
    }
    return at;
}

class AvatarAttachmentTest : public ::Testing::EngineTest {
protected:
    AvatarAttachmentTest() {
        for (const char* side : {"Left", "Right"}) Node(body, Format(kArm, side));
        Node(body, "Hips/Spine/Spine1/Spine2/Neck/Head/AttachRoot");
        for (const char* hand : {"Hand_Open/Hand_Open_L", "Hand_Open/Hand_Open_R", "Hand_Pitching/Hand_Pitching_L",
                                 "Hand_Pitching/Hand_Pitching_R", "Glove_Hold/Glove_Hold_L", "Glove_Hold/Glove_Hold_R"})
            Node(body, std::string("body/base_body/") + hand);
        // Added last, so the bones and hand shapes are in place before the avatar can look for
        // them.
        avatar = body->AddComponent<GameCharacterAvatar>();
    }

    Ref<BaseballGloveControllerSkelton> MakeGlove() {
        const Ref<SceneObject> item = SceneObject::CreateInert("BasicGlove");
        for (const char* model :
             {"itm_glove_A/glove_L", "itm_glove_A/glove_R", "itm_glove_B/glove_L", "itm_glove_B/glove_R"})
            Node(item, model);
        item->AddComponent<BaseballGloveControllerSkelton>();
        // Returns the component of the copy, not of the template.
        return Instantiate(item)->GetComponent<BaseballGloveControllerSkelton>();
    }
    bool Shown(std::string_view path) const {
        const Ref<SceneObject> node = body->Find(path);
        // Reads the node's own flag, whatever the state of its ancestors. A path with no node also
        // gives false, so an expectation of false holds for a misspelt path too.
        return node && node->ActiveSelf();
    }

    Ref<SceneObject> body = SceneObject::Create("Fielder");
    Ref<GameCharacterAvatar> avatar;
};

TEST_F(AvatarAttachmentTest, ALeftHandedThrowersGloveGoesOnTheRightHandWithTheHandShapesToMatch) {
    const Ref<BaseballGloveControllerSkelton> glove = MakeGlove();
    avatar->AttachGlove(glove, RoleType::Short, Baseball::Hand::LEFT, 3);
    EXPECT_EQ(glove->Object().Parent(), avatar->GetBone(KorvexBodyBones::RightHand));
    // The hand bone picks the L or R model and the role picks the set: a shortstop uses set A, the
    // catcher below set B.
    EXPECT_TRUE(glove->Object().Find("itm_glove_A/glove_R")->ActiveSelf());
    EXPECT_FALSE(glove->Object().Find("itm_glove_A/glove_L")->ActiveSelf());
    EXPECT_FALSE(glove->Object().Find("itm_glove_B/glove_R")->ActiveSelf());
    // The gloved hand loses its open shape, while the throwing hand takes the pitching one.
    EXPECT_FALSE(Shown("body/base_body/Hand_Open/Hand_Open_R"));
    EXPECT_TRUE(Shown("body/base_body/Hand_Pitching/Hand_Pitching_L"));

    // The catcher's mitt; a bone that is not a hand shows no model at all.
    glove->ResetPitchingHands(KorvexBodyBones::LeftHand, RoleType::Catcher);
    EXPECT_TRUE(glove->Object().Find("itm_glove_B/glove_L")->ActiveSelf());
    glove->ResetPitchingHands(KorvexBodyBones::Head, RoleType::First);
    for (const char* model :
         {"itm_glove_A/glove_L", "itm_glove_A/glove_R", "itm_glove_B/glove_L", "itm_glove_B/glove_R"})
        EXPECT_FALSE(glove->Object().Find(model)->ActiveSelf()) << model;
}

TEST_F(AvatarAttachmentTest, AFourthAccessoryIsRefused) {
    for (int i = 0; i < 4; ++i) {
        const Ref<CharacterAttachmentController> item =
            SceneObject::Create(Format("Accessory{0}", i))->AddComponent<CharacterAttachmentController>();
        // The calls for 0, 1 and 2 are accepted. The name in the message is that of the avatar's
        // object, not of the accessory.
        if (i == 3) ExpectError("アクセサリー数はすでに最大 name=Fielder");
        avatar->AttachAccessary(item, KorvexBodyBones::Head);
    }
    EXPECT_EQ(avatar->Accessories().size(), 3u);
    avatar->DetachAll();
    EXPECT_TRUE(avatar->Accessories().empty());
}

TEST_F(AvatarAttachmentTest, ClipEventsNameTheHandShapesAndTheBodyScalesByType) {
    // The first word goes to the right hand and the second to the left; a single word, as below,
    // sets both.
    avatar->OnChangeHand_Wrapper("Gloves_Hold,Hide");
    EXPECT_TRUE(Shown("body/base_body/Glove_Hold/Glove_Hold_R"));
    EXPECT_FALSE(Shown("body/base_body/Glove_Hold/Glove_Hold_L"));
    EXPECT_FALSE(Shown("body/base_body/Hand_Open/Hand_Open_L"));
    avatar->OnChangeHand_Wrapper("Pitching");
    EXPECT_TRUE(Shown("body/base_body/Hand_Pitching/Hand_Pitching_L"));
    EXPECT_TRUE(Shown("body/base_body/Hand_Pitching/Hand_Pitching_R"));

    avatar->SetBodyScaleType(AvatarBodyScaleType::XXXL);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.5f);
    // The head is scaled against the body's growth: 1.5 times 0.83 leaves it at about 1.245 times
    // its size.
    EXPECT_FLOAT_EQ(avatar->GetBone(KorvexBodyBones::Head)->LocalScale().x, 0.83f);
    ExpectError("bodyScaleType = 12");
    avatar->SetBodyScaleType(static_cast<AvatarBodyScaleType>(12));
    // A value outside the enumeration changes nothing, so the scale of XXXL still stands.
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.5f);
}

TEST_F(AvatarAttachmentTest, TheCapOrHelmetFollowsTheRoleAndASwitchHitterBatsAwayFromThePitcher) {
    const Ref<SceneObject> item = SceneObject::CreateInert("itm_met");
    for (const char* model :
         {"head_cap", "head_capB", "head_met_L", "head_met_R", "head_met_Catcher/head_met_Catcher_mask"})
        Node(item, model);
    item->AddComponent<CapAndHelmetControllerSkelton>();
    const Ref<CapAndHelmetControllerSkelton> cap = Instantiate(item)->GetComponent<CapAndHelmetControllerSkelton>();
    SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    PlayerInfo player(Korvex::Testing::MakeCard(7, Baseball::Position::SECOND));
    // Model takes the bare name, even for the mask, which lies one level down.
    const auto shown = [&cap](const char* name) { return cap->Model(name)->ActiveSelf(); };

    player.SetBattingHands(Baseball::Hand::BOTH);
    // For a hitter of both hands the pitcher's hand decides: against a left-hander he bats right
    // and wears head_met_R.
    cap->ChangeRoleType(RoleType::Batter, player, Baseball::Hand::LEFT);
    EXPECT_TRUE(shown("head_met_R"));
    EXPECT_FALSE(shown("head_met_L"));
    cap->ChangeRoleType(RoleType::Batter, player, Baseball::Hand::RIGHT);
    EXPECT_TRUE(shown("head_met_L"));
    EXPECT_FALSE(shown("head_cap"));

    cap->ChangeRoleType(RoleType::Catcher, player, Baseball::Hand::RIGHT);
    EXPECT_TRUE(shown("head_met_Catcher"));
    EXPECT_FALSE(shown("head_met_L"));
    // Only the mask's own flag is read here; the helmet above it is a separate model.
    cap->SetActiveCatcherMask(false);
    EXPECT_FALSE(shown("head_met_Catcher_mask"));

    cap->ChangeRoleType(RoleType::Second, player, Baseball::Hand::RIGHT);
    EXPECT_TRUE(shown("head_cap"));
    EXPECT_FALSE(shown("head_met_Catcher"));
}

}  // namespace
}  // namespace Korvex
