#include "app/SceneDetour.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/core/scene/GameSceneType.h"
#include "tests/support/EngineTest.h"

namespace Korvex::App {
namespace {

using namespace Engine;

class SceneDetourTest : public Testing::EngineTest {
protected:
    static void DefineScene(const std::string& name) {
        // The root bears the scene's name and its one child the name plus "Scene", so "DebugTop"
        // gives "DebugTopScene", the object looked for after a load.
        const Ref<SceneObject> roots = SceneObject::CreateInert(name);
        SceneObject::CreateInert(name + "Scene")->SetParent(roots);
        Scenes::Define(name, roots);
    }
};

TEST_F(SceneDetourTest, OnlyTheScenesThatLiveUnderAnotherNameAreDetoured) {
    DefineScene(kStandInScene);
    DefineScene("Gacha");
    const std::pair<const char*, const char*> cases[] = {
        {"Town", kStandInScene},                             // the game has no town
        {"Matching", "Pvp"},                                 // the real-time lobby matches
        {"ServerConnectSetting", "DeveloperLauncher"},       // the launcher holds the server setting
        {"Title", "Title"},                                  // a game scene not built: its absence is an error
        {"Hexmap", "Hexmap"},                                // likewise
        {"Gacha", "Gacha"},                                  // built
        {kStandInScene, kStandInScene},                      // the stand-in itself
        {"SafetySceneTransition", "SafetySceneTransition"},  // no game scene
        {"Unknown", "Unknown"},                              // means no scene at all
    };
    for (const auto& [asked, loaded] : cases) {
        EXPECT_EQ(SceneDetour(asked), loaded) << asked;
    }
}

TEST_F(SceneDetourTest, WhetherAGameSceneExistsIsReadFromTheResourcesListAsMakingItWouldTell) {
    std::vector<std::string> names{kStandInScene};
    for (const GameSceneType type : EnumValues<GameSceneType>()) {
        names.emplace_back(EnumName(type));
    }
    int built = 0;
    for (const std::string& name : names) {
        const std::string path = std::string(AssetNames::kSceneFolder) + '/' + name;
        // Really loads the object, so that the answer of the list is held against the outcome it
        // has to predict.
        const bool made = static_cast<bool>(Resources::Load<SceneObject>(path));
        EXPECT_EQ(Resources::Lists(path), made) << name;
        built += made ? 1 : 0;
    }
    // Without this floor the loop would also pass if both sides said no to every name.
    EXPECT_GT(built, 10);
}

TEST_F(SceneDetourTest, ALoadOfTheTownLandsOnTheStandIn) {
    DefineScene(kStandInScene);
    InstallSceneDetour();
    Scenes::Load("Town");
    RunFrames(1);
    EXPECT_EQ(Scenes::LoadedNames(), std::vector<std::string>{kStandInScene});
    EXPECT_TRUE(SceneObject::FindInScenes("DebugTopScene"));
}

TEST_F(SceneDetourTest, WithoutTheStandInAMissingSceneIsStillAnError) {
    InstallSceneDetour();
    ExpectError("there is no scene named 'DebugTop'");
    Scenes::Load("Town");
    RunFrames(1);
    EXPECT_TRUE(Scenes::LoadedNames().empty());
}

}  // namespace
}  // namespace Korvex::App
