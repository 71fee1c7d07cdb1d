#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "src/core/scene/AppSceneManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/platform/resources/ResourceManager.h"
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
            GTEST_SKIP() << error.what();
        }
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<ResourceManager>();
        managers->AddComponent<AppSceneManager>();
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        StadiumModel open;
        open.id = 6;
        open.visibleSkyFlag = true;
        open.existsAudienceFlag = true;
        open.skyType = 1;
        data->Masters().stadiums.push_back(open);
        m_Stage = managers->AddComponent<InGameStageManager>();
    }

    void TearDown() override { Engine::Display::Close(); }

    void Build(const std::string& name, FieldType type, SkyType sky) {
        const Ref<SceneObject> scene = Instantiate(Engine::Resources::Load<SceneObject>("Scenes/" + name));
        const Ref<SceneObject> root = scene->Find(name);
        m_Stage->Builder().LoadController();
        m_Stage->Builder().SetupStage(root, type, sky);
        AppSceneManager::I()->SetActiveStage(root, m_Stage->Builder().CommonFieldController());
        m_Stage->Load(type, sky);
        m_Stage->Setup();
        m_Stage->Builder().CommonFieldController()->SetSkyType(sky == SkyType::Night ? SkyType::Night : sky);
    }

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
    const Testing::DriverLeaks m_DriverLeaks;
};

const View kViews[] = {
    {"behind_plate", {0, 4.5f, -9}, {0, 1, 40}},
    {"centre_field", {0, 9, 128}, {0, 0, 10}},
    {"above", {0, 170, 40}, {0, 0, 45}},
};

bool IsGreen(Color32 c) {
    return c.g > c.r + 15 && c.g > c.b + 15;
}

TEST_F(StageLookTest, TheFieldIsGrassBelowTheSkyByDayAndByNight) {
    AllowError("Unimplemented");
    for (const auto& [name, skyType] :
         {std::pair("stg_06", SkyType::Day_Sunny), std::pair("stgn_06", SkyType::Night)}) {
        Build(name, FieldType::ZinguStudium, skyType);
        const Engine::Image plate = Shoot(kViews[0], name);
        // Middle of the lower half: the outfield grass; the top row: the sky.
        const Color32 grass = plate.At(plate.Width() / 2, plate.Height() / 3);
        EXPECT_TRUE(IsGreen(grass)) << name << " " << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
        const Color32 sky = plate.At(plate.Width() / 2, plate.Height() - 2);
        if (std::string(name).starts_with("stgn")) {
            EXPECT_LT(sky.r + sky.g + sky.b, 260) << name;
        } else {
            EXPECT_GT(sky.b, sky.r) << name;
        }
        const Engine::Image above = Shoot(kViews[2], name);
        // Picture rows count from the bottom: three quarters up lies the outfield.
        EXPECT_TRUE(IsGreen(above.At(above.Width() / 2, above.Height() * 3 / 4))) << name;
        Shoot(kViews[1], name);
        m_Stage->PlayMovieOnBackScreen(Stage::BackScreenMovieType::Homerun);
        RunSeconds(1.0f);
        Shoot({"home_run_movie", {0, 12, 60}, {13.5f, 14, 140}}, name);
        DestroyImmediate(m_Stage->StageRoot()->Parent());
    }
}

}  // namespace
}  // namespace Korvex
