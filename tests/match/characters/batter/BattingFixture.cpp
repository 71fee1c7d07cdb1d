/*
 * Builds the small world that the batting tests share: master data rows, one pitch per type,
 * contact curves and a strike zone with its swing and lock zones. The constructor fills the data
 * first, then makes the match objects, runs a frame, and sizes the zones before the mit manager's
 * setup. The tests work out their expected powers and angles from these numbers, so changing a row
 * here changes those results too.
 */
#include "tests/match/characters/batter/BattingFixture.h"

#include <memory>

#include "engine/math/Curve.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/match/rules/InGameBattingData.h"

namespace Korvex::Testing {

REGISTER(DepthBat)

namespace {

using Config = ConfigInfo::ConfigParameter;

Ref<SwingZone> MakeZone(const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 1.0f));
    const Ref<SwingZone> zone = object->AddComponent<SwingZone>();
    return zone;
}

}  // namespace

BattingTest::BattingTest() : m_Data(SceneObject::Create("Data")->AddComponent<GlobalDataManager>()) {
    // Ranks G to SS start at these power values; the highest value a player can have is 120.
    const float ranks[] = {1, 20, 40, 50, 60, 70, 80, 90, 100};
    // Counts on the nine rank entries following each other in the enum: r = 6 fills rank A with
    // 80.
    for (int r = 0; r < 9; ++r) SetConfig(static_cast<Config>(static_cast<int>(Config::Rank_G) + r), {ranks[r], 0});
    m_Data->UpdateConfigData();
    SetConfig(Config::PlayerParamRange, {120});
    SetConfig(Config::ImpactRange, {0.5f, 0.5f, 0.0f});
    SetConfig(Config::Batting_Timing_Theoushold, {0.1f, 0.3f, 0.6f});
    SetConfig(Config::StrikeZone_Fluctuation, {20, 30, 0});
    SetConfig(Config::Batting_PitchTiming_Perfect, {0, 0.9f});
    SetConfig(Config::Batting_PitchTiming_Good, {0, 0.95f});
    SetConfig(Config::Batting_PitchTiming_Nice, {0, 1.0f});
    SetConfig(Config::Batting_PitchTiming_Bad, {0, 1.1f});
    // The bat's model.
    SetConfig(Config::HitPowerRange, {5, 50});
    // Direction in degrees: 90 is centre field, the place across adds 10 x h and the timing 35 x
    // t, so t = 0.6 gives 111.
    SetConfig(Config::Hit_Normal_H, {0, 10, 90, 35});
    SetConfig(Config::Hit_Powerful_H, {0, 10, 90, 40});
    // A vertical value v leaves the bat at 5 + v x 19.1 degrees, the factor being 2 x 30 / 180
    // radians.
    SetConfig(Config::Ballistic_Calculation_Parameter, {30, 5});
    // Shares lost across, up and by timing; the first two grow with the square, so 0.8 up costs
    // 0.4 x 0.64 = 25.6 %.
    SetConfig(Config::BattingPower_Calculation_Parameter, {0.3f, 0.4f, 0.25f});
    SetConfig(Config::BattingPower_CalculationCurve_Parameter, {2, 2});
    // Each degree off the ideal direction costs 0.4 %, so 21 degrees cost 8.4 %.
    SetConfig(Config::Batter_PitchingCourse_PowerAttenuation, {70, 110, 0.004f});
    SetConfig(Config::Pitching_Timing_PowerCoefficient, {0.85f, 0.92f, 1.0f, 1.05f, 1.1f});
    SetConfig(Config::Batting_BallCourse_Coe, {0.85f});
    SetConfig(Config::Batting_Impact_Define, {0.9f, 0.5f, 0.2f});
    SetConfig(Config::Batting_Powerful_Settings, {1.15f, 0.75f});
    SetConfig(Config::HitPower_Bunt, {1.2f, 1.5f, 0.5f, 1.6f, 1.0f});
    SetConfig(Config::Bunt_Chip, {1.0f, 0.1f, 0.2f, -0.5f, -0.3f});
    SetConfig(Config::BattingCalc_Vertical, {0.05f, 0.05f, 0.1f, -0.1f});
    SetConfig(Config::CommentaryTestParam, {38});
    // Rank A (80 to 89) of every table; the centre box is |h| <= 0.3 with v from 0.3 to 0.7.
    SetConfig(Config::NormalSwing2Value_A, {6.1f, 6.4f});
    SetConfig(Config::CenterNormalSwing2Value_A, {6.4f, 6.7f});
    SetConfig(Config::CenterNormalSwingJudgeValue_A, {0, 0.3f, 0.3f, 0.7f});
    SetConfig(Config::NormalSwing2Value_G, {4.2f, 4.6f});
    // This rank runs from 100 to the 120 set as the range above, so a power of 130 still reads
    // 7.0.
    SetConfig(Config::NormalSwing2Value_SS, {6.7f, 7.0f});
    SetConfig(Config::PowerfulSwing2Value_A, {6.3f, 6.6f});

    std::vector<BreakingModel> pitches(static_cast<size_t>(PitchType::NUM) - 1);
    for (size_t i = 0; i < pitches.size(); ++i) {
        // Ids start at 1, so the pitch of type t sits at index t - 1.
        pitches[i].id = static_cast<int>(i) + 1;
        pitches[i].unassigned = 100;
    }
    pitches[static_cast<int>(PitchType::Curve) - 1].shortCategory = PitchCategory3::Curve;
    m_Data->SetPitchData(std::make_shared<PitchInfo>(pitches, std::vector<BreakingPathModel>{}));

    SceneObject::Create("InGameManager")->AddComponent<InGameManager>();
    const Ref<InGameBattingData> curves = SceneObject::Create("BattingData")->AddComponent<InGameBattingData>();
    // The contact's vertical rate -1 .. 1 becomes the vertical value -1 .. 2.
    SetDeclaredField(*curves, "m_battingVerticalCurve", Engine::Curve::Linear(-1, -1, 1, 2));
    SetDeclaredField(*curves, "m_battingVerticalCurveForStrongSwing", Engine::Curve::Linear(-1, -1, 1, 2));
    // A bunt keeps its vertical rate: 0.5 stays 0.5, where the swing curves give 1.25.
    SetDeclaredField(*curves, "m_buntVerticalCurve", Engine::Curve::Linear(-1, -1, 1, 1));

    const Ref<SceneObject> strike = SceneObject::Create("Strikezone");
    strike->SetPosition(Vector3(0.0f, kZoneY, 0.0f));
    strike->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(kZoneWidth, kZoneHeight, 0.1f));
    m_Swing = MakeZone("SwingZone");
    m_Lock = MakeZone("LockZone");
    m_Marker = SceneObject::Create("ImpactPosition");
    m_Mit = SceneObject::Create("MitManager")->AddComponent<MitManager>();
    SetDeclaredField(*m_Mit, "m_Strikezone", strike);
    SetDeclaredField(*m_Mit, "m_SwingZone", m_Swing);
    SetDeclaredField(*m_Mit, "m_LockZone", m_Lock);
    SetDeclaredField(*m_Mit, "m_ImpactPosition", m_Marker);
    RunFrames(1);
    // Contact reaches 0.5 m from the centre: a ball at -0.3 can be hit, one at -0.55 is missed.
    m_Swing->ResizeZone(0.5f, 0.0f, 1.0f);
    m_Lock->ResizeZone(1.0f, 0.3f, 1.4f);
    m_Mit->Setup();
}

// Also lets a test replace a row after construction, as the fly ball test does with the ballistic
// one.
void BattingTest::SetConfig(ConfigParameter id, std::vector<float> values) {
    m_Data->SetConfig(id, values);
}

}  // namespace Korvex::Testing
