/*
 * Checks the scenery around the field: billboards, the back-screen movie, the crowd strip, the
 * stage and crowd names, and the reading and writing of baked stage data. The moving parts are
 * driven by running frames or seconds and then read through their transform, mesh or material. The
 * name and data tests run no frames. Crowd names also depend on the stadium records in
 * GlobalDataManager, so the same query is made before and after a record is added.
 */
#include "engine/reflect/Codec.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/match/presentation/stage/AudienceAnimation.h"
#include "src/match/presentation/stage/BackScreenMoviePlayer.h"
#include "src/match/presentation/stage/BakedLightmapData.h"
#include "src/match/presentation/stage/Billboard.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

using SceneryTest = Testing::EngineTest;

TEST_F(SceneryTest, ABillboardAwayFromTheOriginFacesAlongTheLineFromItsCamera) {
    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    eye->SetPosition(Vector3(30, 2, 10));
    const Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
    const Ref<SceneObject> board = SceneObject::Create("Board");
    // Board minus camera is (0, 0, 50), so the board has to face (0, 0, 1), away from the camera.
    board->SetPosition(Vector3(30, 2, 60));
    board->AddComponent<Billboard>()->targetCamera = camera;
    RunFrames(1);
    // Looking at the difference as a point would turn it toward (0, 0, 50), to its left.
    EXPECT_NEAR(board->Forward().x, 0.0f, 1e-4f);
    EXPECT_NEAR(board->Forward().z, 1.0f, 1e-4f);
    // The difference is now (50, 0, 0), and one more frame has to turn the board to (1, 0, 0).
    eye->SetPosition(Vector3(-20, 2, 60));
    RunFrames(1);
    EXPECT_NEAR(board->Forward().x, 1.0f, 1e-4f);
}

/// A screen with a quad whose first four vertices the movie writes.
Ref<BackScreenMoviePlayer> MakeScreen() {
    const Ref<SceneObject> object = SceneObject::Create("Screen");
    const auto mesh = std::make_shared<Engine::Mesh>();
    // The corners go bottom left, top right, bottom right, top left, and the UV checks rely on
    // this order.
    mesh->AddQuad({Engine::Vertex{{-1, -1, 0}}, Engine::Vertex{{1, 1, 0}}, Engine::Vertex{{1, -1, 0}},
                   Engine::Vertex{{-1, 1, 0}}});
    object->AddComponent<Engine::MeshRenderer>()->SetMesh(mesh);
    const Ref<BackScreenMoviePlayer> player = object->AddComponent<BackScreenMoviePlayer>();
    // A grid of 5 by 5 with 25 frames of 0.1 s, so one run lasts 2.5 s.
    player->SetParameters(5, 5, 25, 0.1f);
    return player;
}

TEST_F(SceneryTest, TheBackScreenPlaysTwentyFiveFramesOnceAndHides) {
    const Ref<BackScreenMoviePlayer> player = MakeScreen();
    EXPECT_FALSE(player->Object().ActiveSelf());
    player->Stop();  // not playing: nothing changes
    EXPECT_FALSE(player->Object().ActiveSelf());
    player->Play();
    EXPECT_TRUE(player->Object().ActiveSelf());
    // 0.72 s covers seven whole frames and ends inside the next one, so small errors in the summed
    // time do not change the frame.
    RunSeconds(0.72f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Current(), 7);
    // A cell measures 0.2 each way: column 2 spans u from 0.4 to 0.6, and row 1 spans v from 0.8
    // to 1.0.
    const std::vector<Engine::Vertex>& uv = player->GetComponent<Engine::MeshRenderer>()->OwnMesh().Vertices();
    // Frame 7 of a grid of five: column 2, row 1.
    EXPECT_NEAR(uv[0].uv.x, 0.4f, 1e-5f);
    EXPECT_NEAR(uv[0].uv.y, 0.8f, 1e-5f);
    EXPECT_NEAR(uv[1].uv.x, 0.6f, 1e-5f);
    EXPECT_NEAR(uv[1].uv.y, 1.0f, 1e-5f);
    EXPECT_NEAR(uv[2].uv.y, 0.8f, 1e-5f);
    EXPECT_NEAR(uv[3].uv.x, 0.4f, 1e-5f);
    // Brings the time to 2.72 s, past the 2.5 s of one run.
    RunSeconds(2.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->Object().ActiveSelf());
}

TEST_F(SceneryTest, TheCrowdStepsThroughItsFramesByTheTextureOffset) {
    struct Case {
        int length;
        float step;
    };
    // A strip of 7 steps by about 1/7, while the lengths 10 and 4 both step by 0.1.
    for (const Case c : {Case{7, 0.1429f}, Case{10, 0.1f}, Case{4, 0.1f}}) {
        const auto material = std::make_shared<Engine::Material>();
        const Ref<AudienceAnimation> crowd = SceneObject::Create("Crowd")->AddComponent<AudienceAnimation>();
        crowd->material = material;
        crowd->SetLength(c.length);
        EXPECT_EQ(material->MainTextureOffset(), Vector2(0, 0));
        // Three steps of 0.1 s and half a step more, to stay clear of a step's edge.
        RunSeconds(0.1f * 3 + 0.05f);
        EXPECT_NEAR(material->MainTextureOffset().y, 3 * c.step, 1e-4f) << c.length;
        // One full round more: with a length of 7 the index comes to 3 + 7 = 10, and 10 mod 7 is 3
        // again.
        RunSeconds(0.1f * static_cast<float>(c.length));
        EXPECT_EQ(crowd->CurrentIndex(), 3) << c.length;  // round the strip and back
    }
}

TEST_F(SceneryTest, StageAndCrowdNamesFollowTheFieldTheSkyAndTheStadiumRecord) {
    EXPECT_EQ(StageBuilder::GetStageName(FieldType::TokyoDoom, SkyType::Day_Sunny), "stg_05");
    EXPECT_EQ(StageBuilder::GetStageName(FieldType::TokyoDoom, SkyType::Night), "stgn_05");
    EXPECT_EQ(StageBuilder::GetStageName(FieldType::PrefecturalStadium, SkyType::Evening), "stg_101");
    EXPECT_EQ(StageBuilder::GetAudienceBundleName(FieldType::TokyoDoom, 3, true),
              "InGame/Models/Stage/stg_common_audi/tex/stg_03_audi");
    // The query above found no record and gave a name in tex without a suffix. With a record for
    // stadium 5 that has the new crowd system, it gives tex2 and a suffix: _b for true, _a for
    // false.
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    StadiumModel stadium;
    stadium.id = 5;
    stadium.newAudienceSystem = true;
    data->Masters().stadiums.push_back(stadium);
    EXPECT_EQ(StageBuilder::GetAudienceBundleName(FieldType::TokyoDoom, 3, true),
              "InGame/Models/Stage/stg_common_audi/tex2/stg_03_audi_b");
    EXPECT_EQ(StageBuilder::GetAudienceAssetName(FieldType::TokyoDoom, 12, false), "stg_12_audi_a");
}

TEST_F(SceneryTest, StageDataCarriesItsBakedLightmapsAndProbeAreas) {
    using Engine::Value;
    const Value info = Value::Map(
        {{"lightmapIndex", 2}, {"lightmapOffsetScale", Engine::ToValue(Vector4(0.5f, 0.25f, 0.125f, 0.75f))}});
    const Ref<BakedLightmapData> data = SceneObject::Create("Stand")->AddComponent<BakedLightmapData>();
    Engine::ReadContext context(Engine::Style::Content);
    // The keys are given without the m_ prefix that the written fields carry, such as m_applied
    // below.
    Engine::Detail::InstanceOf(*data).Read(Value::Map({{"rendererInfo", Value::Array({info})}, {"applied", true}}),
                                           context);
    ASSERT_EQ(context.FailureCount(), 0);
    ASSERT_EQ(data->RendererInfos().size(), 1U);
    EXPECT_EQ(data->RendererInfos()[0].lightmapIndex, 2);
    EXPECT_EQ(data->RendererInfos()[0].lightmapOffsetScale, Vector4(0.5f, 0.25f, 0.125f, 0.75f));
    Engine::WriteContext writing(Engine::Style::Content);
    const Value written = Engine::Detail::InstanceOf(*data).Write(writing);
    EXPECT_TRUE(written["m_applied"].IsBool());
    // The field is written even though the input gave no lightmaps.
    EXPECT_NE(written.Find("m_Lightmaps"), nullptr);

    LightProbeGenerator::LightProbeArea area;
    EXPECT_EQ(area.Subdivisions, Vector3(5, 5, 5));
    ASSERT_TRUE(Engine::FromValue(Value::Map({{"RandomCount", 40}}), area, Engine::Style::Content));
    EXPECT_EQ(area.RandomCount, 40);
}

}  // namespace
}  // namespace Korvex
