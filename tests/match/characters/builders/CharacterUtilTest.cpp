/*
 * Checks the character helpers that turn height and weight into a body type, scale a body by
 * height, move it to the character layer and read a visual record from JSON. Body types come from
 * BMI bands along two routes: the editor's, which takes an Asian flag, and the configured one,
 * which reads its thresholds from GlobalDataManager by country. That manager therefore has to
 * exist and hold both lists before the configured route is called.
 */
#include "engine/reflect/Encoding.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/builders/CharacterUtil.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using CharacterUtilTest = ::Testing::EngineTest;

// At 100 cm the BMI equals the weight, so those rows state the BMI directly: for an Asian body
// 22.9 gives D and 23 already gives A. At 180 cm it is the weight / 3.24, so 81 kg gives 25 and
// 105 kg about 32.4.
TEST_F(CharacterUtilTest, TheEditorThresholdsSortHeightAndWeightIntoBodyTypes) {
    EXPECT_FLOAT_EQ(CharacterUtil::CalcBmi(180, 81), 25.0f);
    struct Case {
        float height, weight;
        bool isAsian;
        int body;
    };
    // A BMI equal to a threshold falls into the higher band.
    for (const Case& c :
         {Case{180, 81, true, CharacterUtil::BodyTypeA}, Case{180, 81, false, CharacterUtil::BodyTypeC},
          Case{180, 105, true, CharacterUtil::BodyTypeB}, Case{180, 105, false, CharacterUtil::BodyTypeB},
          Case{100, 22.9f, true, CharacterUtil::BodyTypeD}, Case{100, 23, true, CharacterUtil::BodyTypeA},
          Case{100, 23, false, CharacterUtil::BodyTypeC}, Case{100, 29.5f, true, CharacterUtil::BodyTypeE},
          Case{100, 28.8f, false, CharacterUtil::BodyTypeF}, Case{100, 31, true, CharacterUtil::BodyTypeB},
          Case{100, 31.6f, false, CharacterUtil::BodyTypeF}})
        EXPECT_EQ(CharacterUtil::CalcBmiToBodyTypeForCharacterEditor(c.height, c.weight, c.isAsian), c.body)
            << c.height << " cm " << c.weight << " kg " << c.isAsian;
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CharacterUtilTest, TheConfiguredThresholdsDecideAndAnUnknownCountryIsAnError) {
    using Id = ConfigInfo::ConfigParameter;
    const Ref<GlobalDataManager> data = SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
    // With CountryJp, 19 is under the first threshold and gives D, 20 equals it and gives A, and
    // 25 lies between 24 and 30 and gives E. CountryEtc uses the other list, where the same 25 is
    // still below 26 and gives C.
    data->SetConfig(Id::Avatar_Bmi_Threshold, {20, 24, 30});
    data->SetConfig(Id::Avatar_Bmi_Foreigner_Threshold, {21, 26, 33});
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(100, 19, CharacterUtil::CountryJp), CharacterUtil::BodyTypeD);
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(100, 20, CharacterUtil::CountryJp), CharacterUtil::BodyTypeA);
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(100, 25, CharacterUtil::CountryJp), CharacterUtil::BodyTypeE);
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(100, 25, CharacterUtil::CountryEtc), CharacterUtil::BodyTypeC);
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(100, 32, CharacterUtil::CountryEtc), CharacterUtil::BodyTypeF);
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(100, 33, CharacterUtil::CountryEtc), CharacterUtil::BodyTypeB);

    // An unknown country and a negative weight both fall back to B. B is also an ordinary result,
    // so only the logged error tells the two apart.
    ExpectError("bmi error.");
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(180, 70, 2), CharacterUtil::BodyTypeB);
    EXPECT_EQ(CharacterUtil::CalcBmiToBodyType(180, -70, CharacterUtil::CountryJp), CharacterUtil::BodyTypeB);
}

TEST_F(CharacterUtilTest, TheHeightScalesTheBodyAndShrinksTheHeadBack) {
    const Ref<SceneObject> root = SceneObject::Create("Player");
    Ref<SceneObject> at = root;
    for (const char* name : {"Hips", "Spine", "Spine1", "Spine2", "Neck", "Head"}) at = SceneObject::Create(name, at);
    // The second argument is null, so the head can only be found from the root, through the chain
    // of bone names built above.
    CharacterUtil::ChangeHeightScale(*root, nullptr, 198);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(at->LocalScale().y, 1 / 1.1f);

    // Only active branches move to the character layer.
    const Ref<SceneObject> hidden = SceneObject::Create("hidden", root);
    // This node is active itself and only its parent is switched off, so the walk has to stop at
    // an inactive node and not merely skip it.
    const Ref<SceneObject> under = SceneObject::Create("under", hidden);
    hidden->SetActive(false);
    CharacterUtil::ChangeLayerToCharacterLayerInChildren(*root);
    EXPECT_EQ(root->Layer(), 14);
    EXPECT_EQ(at->Layer(), 14);
    EXPECT_EQ(hidden->Layer(), 0);
    EXPECT_EQ(under->Layer(), 0);
}

TEST_F(CharacterUtilTest, AVisualRecordFromJsonKeepsLowBitsAndLowerCaseAndRefusesGaps) {
    // 263 is 256 + 7, and only the 7 survives in frontHair. 4660 is 0x1234 and keeps its full
    // value. The record names no body, guards or bottom, so those show their defaults.
    const auto info = CharacterVisualInfo::FromJson(Engine::DecodeJson(
        R"({"chara": {"uniformName": "SATO"}, "visual": {"frontHair": 263, "backHair": 2, "hairColor": 4660,)"
        R"( "glasses": 1, "bat": 3, "glove": 4, "battingGlove": 5}})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->uniformName, "sato");
    EXPECT_EQ(info->frontHair, 7);
    EXPECT_EQ(info->backHair, 2);
    EXPECT_EQ(info->hairColor, 0x1234u);
    EXPECT_EQ(info->battingGlove, 5);
    EXPECT_EQ(info->body, 0);
    EXPECT_TRUE(info->elbowGuard && info->footGuard);
    EXPECT_EQ(info->bottom, AvatarShinType::Normal);

    // The first record lacks its visual fields. The second has them, but gives a number where the
    // uniform name must be a string.
    ExpectError("visual info");
    EXPECT_FALSE(CharacterVisualInfo::FromJson(Engine::DecodeJson(R"({"chara": {"uniformName": "x"}, "visual": {}})")));
    EXPECT_FALSE(CharacterVisualInfo::FromJson(Engine::DecodeJson(
        R"({"chara": {"uniformName": 5}, "visual": {"frontHair": 1, "backHair": 2, "hairColor": 4660,)"
        R"( "glasses": 1, "bat": 3, "glove": 4, "battingGlove": 5}})")));
}

}  // namespace
}  // namespace Korvex
