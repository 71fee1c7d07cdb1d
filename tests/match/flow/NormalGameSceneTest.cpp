/*
 * Checks what the match scene answers about its settings, stadium, sky, music and mixer for the
 * stored preferences. Most tests write the preferences through FileManager, let InitializeSettings
 * copy them into the game settings, and then query the scene; the selected quest stage and the
 * career team come from the global data instead. The last test loads the real scene data and
 * checks that the scene refers to the director of its normal match.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetNames.h"
#include "engine/assets/Resources.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/rules/InGameSettings.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using BGM = SoundId::BGM;
using Snapshot = SoundManager::Snapshot;

// The match scene's answers, read from the settings it fills; its steps are not run here.
class NormalGameSceneTest : public ::Testing::EngineTest {
protected:
    NormalGameSceneTest() {
        const Ref<SceneObject> system = MakeTestSystemObject();
        m_Global = system->AddComponent<GlobalDataManager>();
        // Without a list of its own every tutorial counts as done.
        system->AddComponent<TutorialEventManager>();
        const auto user = std::make_shared<UserModel>();
        // The team decides the fallback stadium: ZinguStudium is the home of this one in the tests
        // below.
        user->teamId = Baseball::Team::HERONS;
        m_Global->SetUser(user);
        SceneObject::Create("InGameManagers")->AddComponent<InGameManager>();
        RunFrames(1);
        m_Scene = SceneObject::Create("InGameNormal")->AddComponent<NormalGameScene>();
    }

    /// Stores the preferences and fills the settings from them.
    void Prefer(MainGameMode main, InGameMode mode) {
        FileManager::SetMainMode(main);
        FileManager::SetIngameMode(mode);
        // Must follow the two stores, since it is what carries the new modes into the settings
        // that the scene answers from.
        m_Scene->InitializeSettings();
    }

    Ref<GlobalDataManager> m_Global;
    Ref<NormalGameScene> m_Scene;
};

TEST_F(NormalGameSceneTest, TheSettingsComeFromTheStoredPreferences) {
    FileManager::SetStartMode(StartMode::Home);
    InGameSettings& settings = *InGameManager::GameSettings();
    // These two start with the opposite of what is expected, so that the checks prove
    // InitializeSettings resets them and does not merely leave a default.
    settings.PVPMode = NormalGameScene::PvpMode::Pvp;
    settings.IsEnabledCalledGame = true;
    Prefer(MainGameMode::Solo, InGameMode::Normal);
    EXPECT_EQ(m_Scene->MainGameMode(), MainGameMode::Solo);
    EXPECT_EQ(m_Scene->StartMode(), StartMode::Home);
    EXPECT_EQ(settings.PVPMode, NormalGameScene::PvpMode::None);
    EXPECT_FALSE(settings.IsEnabledCalledGame);
    EXPECT_TRUE(settings.IsEnabledStrikezoneAttribute);
    EXPECT_TRUE(settings.IsEnabledStaminaSystem);
    EXPECT_TRUE(settings.StartTop);
    EXPECT_FALSE(m_Scene->IsPvp());
    Prefer(MainGameMode::Career, InGameMode::Quest);
    // The stamina system, on in the solo match above, is off in a career quest.
    EXPECT_FALSE(settings.IsEnabledStaminaSystem);
}

// Stadium and sky are stored twice, once for career and once for the other modes, with different
// values here so that a mix-up shows. A career quest takes no stored sky: it answers Day_Sunny
// although Cloudy is saved.
TEST_F(NormalGameSceneTest, TheStadiumAndSkyFollowTheModesPreferences) {
    FileManager::SetStageNo(FieldType::ChibaStudium);
    FileManager::SetCareerStageNo(FieldType::NagoyaDoom);
    FileManager::SetSkyType(SkyType::Evening);
    FileManager::SetCareerSkyType(SkyType::Cloudy);
    Prefer(MainGameMode::Solo, InGameMode::Normal);
    EXPECT_EQ(m_Scene->GetLoadStageFieldType(), FieldType::ChibaStudium);
    EXPECT_EQ(m_Scene->GetLoadStageSkyType(), SkyType::Evening);
    Prefer(MainGameMode::Career, InGameMode::Digest);
    EXPECT_EQ(m_Scene->GetLoadStageFieldType(), FieldType::NagoyaDoom);
    EXPECT_EQ(m_Scene->GetLoadStageSkyType(), SkyType::Cloudy);
    Prefer(MainGameMode::Career, InGameMode::Quest);
    EXPECT_EQ(m_Scene->GetLoadStageSkyType(), SkyType::Day_Sunny);
    // No stadium chosen: the user's team plays at home.
    FileManager::SetStageNo(FieldType::Unknown);
    // With Unknown stored, the scene falls back from the preference to the home of the user's
    // team.
    Prefer(MainGameMode::Match, InGameMode::Normal);
    EXPECT_EQ(m_Scene->GetLoadStageFieldType(), FieldType::ZinguStudium);
}

TEST_F(NormalGameSceneTest, AQuestPlaysAtItsStagesStadiumOrAtTheCareerTeamsHome) {
    Prefer(MainGameMode::Quest, InGameMode::Quest);
    // No stage selected yet: the user's team plays at home.
    EXPECT_EQ(m_Scene->GetLoadStageFieldType(), FieldType::ZinguStudium);
    auto stage = std::make_shared<QuestStageModel>();
    stage->stadiumModel = static_cast<int>(FieldType::RiverbedStadium);
    m_Global->SetSelectedQuestStage(stage);
    // Prefer is not called again, so the selected stage is read when the stadium is asked for and
    // not when the settings are filled.
    EXPECT_EQ(m_Scene->GetLoadStageFieldType(), FieldType::RiverbedStadium);

    // A career quest ignores the stage and plays at the career team's home.
    auto career = std::make_shared<UserCareerModel>();
    // A third team and stadium: the stage chosen above would give RiverbedStadium and the user's
    // own team ZinguStudium, so OsakaDoom can only come from the career.
    career->teamId = Baseball::Team::WOLVES;
    m_Global->CreateCareerSlotSaveDataList(career);
    Prefer(MainGameMode::Career, InGameMode::Quest);
    EXPECT_EQ(m_Scene->GetLoadStageFieldType(), FieldType::OsakaDoom);
}

// The music depends on both modes: a Normal game keeps the current music in Solo but has none in
// Quest, and a Quest game in Career has its own. The mixer in this table follows the in-game mode
// alone, InGameMatch for Normal and InGameDefault for the rest.
TEST_F(NormalGameSceneTest, MusicAndMixerFollowTheMode) {
    const struct {
        MainGameMode main;
        InGameMode mode;
        BGM music;
        Snapshot mixer;
    } cases[] = {
        {MainGameMode::Solo, InGameMode::Normal, BGM::Keep, Snapshot::InGameMatch},
        {MainGameMode::Match, InGameMode::Tutorial, BGM::Tutorial_InGame, Snapshot::InGameDefault},
        {MainGameMode::Match, InGameMode::Training, BGM::None, Snapshot::InGameDefault},
        {MainGameMode::Career, InGameMode::Digest, BGM::CareerInGame, Snapshot::InGameDefault},
        {MainGameMode::Career, InGameMode::Quest, BGM::CareerTraining, Snapshot::InGameDefault},
        {MainGameMode::Quest, InGameMode::Normal, BGM::None, Snapshot::InGameMatch},
    };
    for (const auto& c : cases) {
        Prefer(c.main, c.mode);
        EXPECT_EQ(m_Scene->GetSceneBgmId(), c.music) << EnumName(c.main) << " " << EnumName(c.mode);
        EXPECT_EQ(m_Scene->GetSceneMixerSnapshot(), c.mixer) << EnumName(c.main) << " " << EnumName(c.mode);
    }
    // A continued real-time match keeps the default mix.
    Prefer(MainGameMode::Pvp, InGameMode::Normal);
    // Overrides the table: the in-game mode is Normal, yet the mixer answer is InGameDefault.
    m_Global->SetIsPvpContinuePlay(true);
    EXPECT_EQ(m_Scene->GetSceneMixerSnapshot(), Snapshot::InGameDefault);
}

TEST_F(NormalGameSceneTest, AnUndefinedGameModeKeepsTheCurrentRoot) {
    Prefer(MainGameMode::Solo, InGameMode::Normal);
    // Tutorial has a name but no root to switch to, while 5 has no enumerator at all. Both must
    // report the error and leave the mode as it was.
    for (const auto mode : {NormalGameScene::GameMode::Tutorial, static_cast<NormalGameScene::GameMode>(5)}) {
        // Announced before the call, as the error is raised inside ChangeGameMode.
        ExpectError("Undefined GameMode:" + EnumName(mode));
        m_Scene->ChangeGameMode(mode);
        // No mode was entered earlier in this test, so keeping the current one means that there is
        // still none.
        EXPECT_FALSE(m_Scene->CurrentMode()) << EnumName(mode);
    }
    // A value without a name prints as its number, which the expected error text above relies on.
    // Giving the enum a member with value 5 would break both.
    EXPECT_EQ(EnumName(static_cast<NormalGameScene::GameMode>(5)), "5");
}

// The replays, the called game after a home run, the opening commentary and the time-out all reach the match through
// the scene's director: the scene's data names the normal match's.
using NormalGameSceneDataTest = ::Testing::EngineTest;

// Object names are part of what is tested: InGameNormalScene is looked up in the loaded data and
// Normal beneath it, so renaming either one fails here.
TEST_F(NormalGameSceneDataTest, TheMatchSceneNamesTheNormalMatchsDirector) {
    const Ref<SceneObject> roots =
        Engine::Resources::Load<SceneObject>(std::string(Engine::AssetNames::kSceneFolder) + "/InGameNormal");
    ASSERT_TRUE(roots);
    const Ref<SceneObject> scene = roots->Find("InGameNormalScene");
    ASSERT_TRUE(scene);
    const Ref<NormalGameScene> game = scene->GetComponent<NormalGameScene>();
    const Ref<SceneObject> normal = scene->Find("Normal");
    ASSERT_TRUE(game && normal);
    const Ref<NormalGameDirector> director = normal->GetComponent<NormalGameDirector>();
    ASSERT_TRUE(director);
    // The scene has to point at the component on its own Normal object, not just at some director.
    EXPECT_EQ(game->SceneDirector(), director);
}

}  // namespace
}  // namespace Korvex
