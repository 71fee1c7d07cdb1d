/*
 * Exercises D_UITitle by calling its button and toggle handlers directly and reading the outcome
 * from FileManager, the label text and the toggles. MakeLauncher assembles a small inert
 * hierarchy, fills the panel's fields by name and hands out an instantiated copy under m_Root.
 * Setup is the start step: it loads stored values into the toggles, and only after it do the
 * toggle handlers store anything.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/data/storage/FileManager.h"
#include "src/tools/launcher/D_UITitle.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

class LauncherTest : public UiTest {
protected:
    /// A launcher with the given toggles (each on) and a model-type label, as a scene would give it.
    Ref<D_UITitle> MakeLauncher(const std::vector<std::string>& toggles) {
        const Ref<SceneObject> source = SceneObject::CreateInert("Launcher");
        const Ref<SceneObject> root = SceneObject::CreateInert("Root");
        root->SetParent(source);
        for (const std::string& name : toggles) {
            const Ref<SceneObject> object = SceneObject::CreateInert(name);
            object->SetParent(root);
            // Writes the field itself, so the toggle is on before any handler could hear of a
            // change.
            SetField(*object->AddComponent<Engine::Toggle>(), "m_Value", true);
        }
        const Ref<SceneObject> type = SceneObject::CreateInert("Type");
        type->SetParent(root);
        const Ref<Engine::Label> label = type->AddComponent<Engine::Label>();
        const Ref<D_UITitle> panel = source->AddComponent<D_UITitle>();
        // These references point into the source, while TypeText reads the copy's label, so the
        // tests rely on Instantiate redirecting them to the copy's own objects.
        SetField(*panel, "m_ManualRoot", root);
        SetField(*panel, "m_TextType", label);
        return Instantiate(source, m_Root)->GetComponent<D_UITitle>();
    }
    static std::string TypeText(const Ref<D_UITitle>& panel) {
        return panel->Object().Find("Root/Type")->GetComponent<Engine::Label>()->Text();
    }
};

TEST_F(LauncherTest, StageArrowsStepThroughTheListAndWrap) {
    const struct {
        int stored;
        bool left;
        int stored2;
    } cases[] = {
        {1, true, 104}, {104, false, 1}, {12, true, 11}, {12, false, 101}, {101, true, 12}, {103, false, 104},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(static_cast<int>(D_UITitle::StepStage(static_cast<FieldType>(test.stored), test.left)), test.stored2)
            << test.stored << (test.left ? " left" : " right");
    }
}

TEST_F(LauncherTest, AStageOutsideTheListIsLoggedAndReplacedByAnEnd) {
    // A stage that is not in the list has no neighbour, so the direction alone decides the result.
    // The error is expected again before the second call because each call logs it.
    ExpectError("stageListNo is Error");
    EXPECT_EQ(D_UITitle::StepStage(FieldType::Unknown, true), FieldType::LocalStudium);
    ExpectError("stageListNo is Error");
    EXPECT_EQ(D_UITitle::StepStage(FieldType::Ballpark, false), FieldType::SapporoDoom);
}

TEST_F(LauncherTest, TogglesStoreNothingDuringStartAndEveryToggleAfter) {
    FileManager::SetTapBatting(false);
    const Ref<D_UITitle> panel = MakeLauncher({"ShinSocks", "TapBatting", "QuestMock"});
    // Before the start the handlers store nothing, whatever fires them.
    panel->OnToggleEditedAvatar();
    EXPECT_FALSE(FileManager::GetAvatarCheckBoxState("QuestMock"));
    panel->Setup();
    // The start set the stored values: the shin box and tap batting off; the mock box kept the scene's.
    const auto isOn = [&panel](const char* name) {
        return panel->Object().Find(std::string("Root/") + name)->GetComponent<Engine::Toggle>()->IsOn();
    };
    EXPECT_FALSE(isOn("ShinSocks"));
    EXPECT_FALSE(isOn("TapBatting"));
    EXPECT_TRUE(isOn("QuestMock"));
    // The box is on, yet its stored state is still false: Setup changes toggles without saving
    // them.
    EXPECT_FALSE(FileManager::GetAvatarCheckBoxState("QuestMock"));
    panel->OnToggleEditedAvatar();
    EXPECT_TRUE(FileManager::GetAvatarCheckBoxState("QuestMock"));
    EXPECT_FALSE(FileManager::GetAvatarCheckBoxState("TapBatting"));
}

TEST_F(LauncherTest, TheModelTypeLabelNamesAToCAndTheEButtonsStoreD) {
    const Ref<D_UITitle> panel = MakeLauncher({});
    panel->OnPushB();
    EXPECT_EQ(TypeText(panel), "モデルタイプ：太め");
    // E is stored first so that the label can only show A's text if the push itself changed the
    // mode.
    FileManager::SetModelTypeMode(FileManager::ModelTypeMode::E);
    panel->OnPushA();
    EXPECT_EQ(TypeText(panel), "モデルタイプ：普通");
    // E has no name of its own on the label, so Setup leaves just the prefix.
    FileManager::SetModelTypeMode(FileManager::ModelTypeMode::E);
    panel->Setup();
    EXPECT_EQ(TypeText(panel), "モデルタイプ：");
    // The pushes below also ask for a scene that the test does not provide, and that error is
    // tolerated.
    AllowError("no scene named");
    panel->OnPush4HeadBattingE();
    EXPECT_EQ(FileManager::GetModelTypeMode(), FileManager::ModelTypeMode::D);
    EXPECT_EQ(FileManager::GetStartMode(), StartMode::Away);
    panel->OnPuch4HeadPitchingC();
    EXPECT_EQ(FileManager::GetModelTypeMode(), FileManager::ModelTypeMode::C);
    EXPECT_EQ(FileManager::GetStartMode(), StartMode::Home);
    EXPECT_EQ(FileManager::GetPitcherInputMode(), FileManager::PitcherInputMode::PitchingOneStep);
    RunFrames(2);
}

}  // namespace
}  // namespace Korvex::Testing
