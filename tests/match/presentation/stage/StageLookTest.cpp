/*
 * Draws whole ballparks off screen and judges them by the colour of a few pixels, then checks that
 * a cheering crowd changes its texture. Both fixtures put stadium records in the master tables;
 * the tests then define the stage's scene, call Load, wait for the stage root and call Setup, in
 * that order. The picture test is skipped when no display can be opened, while the crowd test
 * opens none and reads textures straight from the materials.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/DriverLeaks.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::Color32;
using Engine::SceneObject;

struct View {
    const char* name;
    Vector3 eye;
    Vector3 target;
};

/// Draws a generated ballpark from the usual three points of view. Set KORVEX_STAGE_SHOTS to a directory to keep the
/// pictures.
class StageLookTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        try {
            Engine::Display::Open(Engine::DisplayKind::Offscreen);
        } catch (const Engine::DisplayError& error) {
            // The skip leaves SetUp before the managers are made, so m_Stage stays empty.
            GTEST_SKIP() << error.what();
        }
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<ResourceManager>();
        managers->AddComponent<AppSceneManager>();
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        // The ids match the stage numbers in the park list: 5 is a dome without a visible sky, 6
        // is open with a crowd, and 102 is open without one.
        for (const int id : {5, 6, 102}) {
            StadiumModel stadium;
            stadium.id = id;
            stadium.domeStadiumFlag = id == 5;
            stadium.visibleSkyFlag = id != 5;
            stadium.existsAudienceFlag = id != 102;
            stadium.skyType = 0;
            data->Masters().stadiums.push_back(stadium);
        }
        m_Stage = managers->AddComponent<InGameStageManager>();
    }

    void TearDown() override { Engine::Display::Close(); }

    /// Loads the stage through the stage manager, as the match scene does.
    void Build(const std::string& name, FieldType type, SkyType sky) {
        // The scene has to be defined before Load, which is given only the field and the sky and
        // not this name. Waiting for the name also keeps another stage's root from passing as this
        // one.
        Engine::Scenes::Define(name, Engine::Resources::Load<SceneObject>("Scenes/" + name));
        m_Stage->Load(type, sky);
        ASSERT_TRUE(RunUntil([&] { return m_Stage->StageRoot() && m_Stage->StageRoot()->Name() == name; }, 2));
        m_Stage->Setup();
    }

    // Takes one picture with a camera of its own, destroyed at once so that it has no part in the
    // next shot. The draw is requested before the frame runs, and the capture comes after it.
    // Saved files get names such as stg_06_above.png.
    Engine::Image Shoot(const View& view, const std::string& stage) {
        const Ref<SceneObject> eye = SceneObject::Create("Eye");
        const Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
        camera->SetFarClipPlane(2000);
        camera->SetFieldOfView(50);
        eye->SetPosition(view.eye);
        eye->LookAt(view.target);
        Engine::Graphics::RequestDraw();
        RunFrames(1);
        Engine::Image shot = Engine::Display::Capture();
        if (const char* folder = std::getenv("KORVEX_STAGE_SHOTS")) {
            shot.SavePng(std::filesystem::path(folder) / (stage + "_" + view.name + ".png"));
        }
        DestroyImmediate(eye);
        return shot;
    }

    Ref<InGameStageManager> m_Stage;
    // As a member it is built before SetUp opens the display and destroyed after TearDown has
    // closed it.
    const Testing::DriverLeaks m_DriverLeaks;
};

// The test picks these by index, and its pixel positions fit the views at 0 and 2, so the order
// matters.
const View kViews[] = {
    {"behind_plate", {0, 4.5f, -9}, {0, 1, 40}},
    {"centre_field", {0, 10, 96}, {0, 0, 10}},
    {"above", {0, 170, 40}, {0, 0, 45}},
};

// Green has to lead both red and blue by more than 15: (90, 120, 80) passes, (110, 120, 80) does
// not.
bool IsGreen(Color32 c) {
    return c.g > c.r + 15 && c.g > c.b + 15;
}

// The name has to be the one that Load arrives at for this type and sky, or the wait in Build runs
// out.
struct Park {
    const char* name;
    FieldType type;
    SkyType sky;
    /// What the top of the picture from behind the plate shows: 0 a roof, 1 a day sky, 2 a night sky.
    int above;
};

TEST_F(StageLookTest, TheFieldIsGrassBelowTheSkyOrTheRoof) {
    AllowError("Unimplemented");
    const Park parks[] = {
        {"stg_06", FieldType::ZinguStudium, SkyType::Day_Sunny, 1},
        {"stgn_06", FieldType::ZinguStudium, SkyType::Night, 2},
        {"stg_05", FieldType::TokyoDoom, SkyType::Day_Sunny, 0},
        {"stg_102", FieldType::RiverbedStadium, SkyType::Day_Sunny, 1},
    };
    for (const Park& park : parks) {
        const std::string name = park.name;
        Build(name, park.type, park.sky);
        const Engine::Image plate = Shoot(kViews[0], name);
        // Picture rows count from the bottom: a third up lies the infield grass, the top row is the sky.
        const Color32 grass = plate.At(plate.Width() / 2, plate.Height() / 3);
        EXPECT_TRUE(IsGreen(grass)) << name << " " << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
        const Color32 sky = plate.At(plate.Width() / 2, plate.Height() - 2);
        // At night the three channels together stay below 260 of 765. A day sky is told by its hue
        // instead: blue leads red by more than 60.
        if (park.above == 2) {
            EXPECT_LT(sky.r + sky.g + sky.b, 260) << name;
        } else if (park.above == 1) {
            EXPECT_GT(sky.b, sky.r + 60) << name;
        } else {
            EXPECT_FALSE(m_Stage->CurrentLoadedFieldController()->IsSkyActive()) << name;
            // A roof, not a blank pale sky: its ribs and panels cross the top of the picture in light and shade.
            int darkest = 255 * 3;
            // The two extremes start at opposite ends, so the first pixel sets both. A roof of one
            // flat colour would give a difference of 0.
            int lightest = 0;
            for (int x = 0; x < plate.Width(); ++x) {
                const Color32 c = plate.At(x, plate.Height() - 2);
                darkest = std::min(darkest, c.r + c.g + c.b);
                lightest = std::max(lightest, c.r + c.g + c.b);
            }
            EXPECT_GT(lightest - darkest, 90) << name << " " << darkest << " to " << lightest;
        }
        const Engine::Image above = Shoot(kViews[2], name);
        // Three quarters up lies the outfield.
        EXPECT_TRUE(IsGreen(above.At(above.Width() / 2, above.Height() * 3 / 4))) << name;
        // This view and the movie one below have no pixel check; their pictures are for looking at
        // when a folder is set.
        Shoot(kViews[1], name);
        m_Stage->PlayMovieOnBackScreen(Stage::BackScreenMovieType::Homerun);
        RunSeconds(1.0f);
        Shoot({"home_run_movie", {0, 12, 60}, {13.5f, 14, 140}}, name);
        // The active stage is cleared before its scene is unloaded, so that the scene manager is
        // not left with a stage that is gone. One frame then runs before the next park is built.
        AppSceneManager::I()->SetActiveStage(nullptr, nullptr);
        Engine::Scenes::Unload(name);
        RunFrames(1);
    }
}

/// A ballpark's crowd with the textures of the user's club, from the packed bundles, as a match shows it.
class StageCrowdTest : public Testing::EngineTest {
protected:
    StageCrowdTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<AppSceneManager>();
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        StadiumModel stadium;
        stadium.id = 6;
        stadium.visibleSkyFlag = true;
        stadium.existsAudienceFlag = true;
        stadium.newAudienceSystem = true;
        data->Masters().stadiums.push_back(stadium);
        // The user's club decides the crowd textures: with this team the test expects the stg_02
        // ones. The record's newAudienceSystem flag leads to the tex2 folder and the _a and _b
        // names.
        const auto user = std::make_shared<UserModel>();
        user->teamId = Baseball::Team::OWLS;
        data->SetUser(user);
        m_Stage = managers->AddComponent<InGameStageManager>();
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<InGameStageManager> m_Stage;
};

TEST_F(StageCrowdTest, ACheeringSideShowsItsCheeringCrowdAndItsUsualOneAfterwards) {
    AllowError("Unimplemented");
    const std::string folder = "InGame/Models/Stage/stg_common_audi/tex2/";
    ASSERT_TRUE(m_Bundles.Load({folder + "stg_02_audi_a", folder + "stg_02_audi_b"}));
    // A bundle's path ends in the name of its asset. An asset that is not a texture comes back as
    // null, which the ASSERT after the two calls catches. The lambda itself uses EXPECT because
    // ASSERT needs a function that returns void.
    const auto texture = [&](const std::string& name) {
        Engine::AssetPtr found;
        EXPECT_TRUE(AssetBundleManager::I()->TryGetValue(folder + name, name, found)) << name;
        return std::dynamic_pointer_cast<Engine::Texture>(found);
    };
    const std::shared_ptr<Engine::Texture> usual = texture("stg_02_audi_a");
    const std::shared_ptr<Engine::Texture> cheering = texture("stg_02_audi_b");
    ASSERT_TRUE(usual && cheering);
    // If both were the same texture, the checks below would pass without any swap.
    ASSERT_NE(usual, cheering);

    Engine::Scenes::Define("stg_06", Engine::Resources::Load<SceneObject>("Scenes/stg_06"));
    m_Stage->Load(FieldType::ZinguStudium, SkyType::Day_Sunny);
    ASSERT_TRUE(RunUntil([&] { return m_Stage->StageRoot() && m_Stage->StageRoot()->Name() == "stg_06"; }, 2));
    m_Stage->Setup();
    StageBuilder& builder = m_Stage->Builder();
    for (const HomeAway side : {HomeAway::HOME, HomeAway::AWAY}) {
        SCOPED_TRACE(EnumName(side));
        const std::shared_ptr<Engine::Material>& crowd =
            side == HomeAway::HOME ? builder.HomeAudienceMaterial() : builder.AwayAudienceMaterial();
        ASSERT_TRUE(crowd);
        EXPECT_EQ(crowd->MainTexture(), usual);
        m_Stage->SetAudienceCheeringType(side, StageBuilder::CheeringType::Positive, false);
        EXPECT_EQ(crowd->MainTexture(), cheering);
        EXPECT_EQ(builder.CurrentCheeringType(side), StageBuilder::CheeringType::Positive);
        m_Stage->SetAudienceCheeringType(side, StageBuilder::CheeringType::Normal, false);
        EXPECT_EQ(crowd->MainTexture(), usual);
    }
}

}  // namespace
}  // namespace Korvex
