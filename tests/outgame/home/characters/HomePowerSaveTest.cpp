/*
 * Checks that switching power saving recasts the shadows of home's figures from four copies to
 * one, and that switching back restores the default kind. The fixture sets the default and hands
 * the manager its root before any figure is built, because a shadow takes its kind from the
 * setting in force at that time. MakeBody and MakeFigure then supply the two sorts of figure, and
 * the case flips the switch and reads each shadow's type.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "src/core/time/PowerSave.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/characters/HomeNpcKinds.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Type = PlaneProjectionShadow::Type;

/// Home's root of characters, where shadows are cast by the default kind of four turned copies unless power saving
/// asks for one.
class HomePowerSaveTest : public ::Testing::EngineTest {
protected:
    HomePowerSaveTest() {
        PlaneProjectionShadow::defaultShadowType = Type::Multiple;
        const Ref<HomeCharaManager> manager = SceneObject::Create("Home")->AddComponent<HomeCharaManager>();
        m_Root = SceneObject::Create("Characters");
        manager->SetCharaRoot(m_Root);
    }
    // The power saving switch and the default shadow type are shared beyond this fixture, so both
    // are put back here; otherwise later tests would start with four-copy shadows.
    ~HomePowerSaveTest() override {
        PowerSave::I()->SetEnablePowerSave(false);
        PlaneProjectionShadow::defaultShadowType = Type::Single;
    }

    static Ref<PlaneProjectionShadow> ShadowUnder(const Ref<SceneObject>& parent, const std::string& name) {
        return SceneObject::Create(name, parent)->AddComponent<PlaneProjectionShadow>();
    }

    /// A player's body under the root, with a body shadow when asked, holding a bat that casts its own.
    struct Body {
        Ref<PlaneProjectionShadow> body;
        Ref<PlaneProjectionShadow> bat;
    };
    // Without `withBodyShadow` the returned `body` stays null and only `bat` is set, so callers
    // must not read the body shadow of such a figure.
    Body MakeBody(const std::string& name, bool withBodyShadow) {
        const Ref<SceneObject> object = SceneObject::Create(name, m_Root);
        object->AddComponent<Engine::Animator>();
        Body made;
        if (withBodyShadow) made.body = ShadowUnder(object, "shadow_body");
        Ref<SceneObject> hand = object;
        // Each bone becomes the child of the one before it, down to Hand_bat_L. The chain is
        // complete before the avatar is added and the bat attached.
        for (const char* bone : {"Hips", "Spine", "Spine1", "Spine2", "LeftShoulder", "LeftArm", "LeftForeArm",
                                 "LeftHand", "Hand_bat_L"}) {
            hand = SceneObject::Create(bone, hand);
        }
        const Ref<GameCharacterAvatar> avatar = object->AddComponent<GameCharacterAvatar>();
        const Ref<BatControllerSkelton> bat = SceneObject::Create("Bat")->AddComponent<BatControllerSkelton>();
        // The bat is created outside the root and joins the player through AttachBat, with its
        // shadow already beneath it.
        made.bat = ShadowUnder(&bat->Object(), "shadow");
        avatar->AttachBat(bat, Baseball::Hand::RIGHT, 1, true, false);
        return made;
    }

    /// A standing figure under the root with two shadows.
    std::vector<Ref<PlaneProjectionShadow>> MakeFigure() {
        const Ref<SceneObject> anchor = SceneObject::Create("Anchor", m_Root);
        const Ref<SceneObject> object = SceneObject::Create("Figure", m_Root);
        std::vector<Ref<PlaneProjectionShadow>> shadows = {ShadowUnder(object, "shadow0"),
                                                           ShadowUnder(object, "shadow1")};
        // Setup runs last, when both shadows are already under the figure.
        object->AddComponent<HomeStandNpc>()->Setup(anchor, nullptr, SceneObject::Create("Look", anchor), false);
        return shadows;
    }

    Ref<SceneObject> m_Root;
};

TEST_F(HomePowerSaveTest, SwitchingPowerSaveRecastsEveryShadowAtHomeAndSwitchingBackRestoresTheDefault) {
    PowerSave& powerSave = *PowerSave::I();
    const Body player = MakeBody("Player", true);
    const Body bodiless = MakeBody("Bodiless", false);
    const std::vector<Ref<PlaneProjectionShadow>> figure = MakeFigure();
    // The bat of the body without a shadow is left out, since it follows a different rule and is
    // checked on its own below.
    const std::vector<Ref<PlaneProjectionShadow>> cast = {player.body, player.bat, figure[0], figure[1]};
    for (const Ref<PlaneProjectionShadow>& shadow : cast) {
        EXPECT_EQ(shadow->type(), Type::Multiple) << "cast as the setting stood when it was built";
    }

    powerSave.SetEnablePowerSave(true);
    for (const Ref<PlaneProjectionShadow>& shadow : cast) EXPECT_EQ(shadow->type(), Type::Single);
    // Set by hand to the opposite of what power saving casts: a recast that reached this bat would
    // turn it to Single.
    bodiless.bat->SetType(Type::Multiple);
    powerSave.SetEnablePowerSave(true);
    EXPECT_EQ(bodiless.bat->type(), Type::Multiple) << "a body without its own shadow leaves its bat's alone";

    powerSave.SetEnablePowerSave(false);
    // The kind restored is the default, which the fixture set to Multiple.
    for (const Ref<PlaneProjectionShadow>& shadow : cast) EXPECT_EQ(shadow->type(), Type::Multiple);
    // The same check the other way round: a recast to the default would turn this bat to Multiple.
    bodiless.bat->SetType(Type::Single);
    powerSave.SetEnablePowerSave(false);
    EXPECT_EQ(bodiless.bat->type(), Type::Single);
}

}  // namespace
}  // namespace Korvex
