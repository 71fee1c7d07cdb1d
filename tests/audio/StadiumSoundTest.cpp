/*
 * Exercises the crowd's sound at two levels. The first tests use the helper alone, made from its
 * template, and check which player takes a reaction and how cheer, chance and ambient sounds
 * replace one another. The later ones load a whole stage and check what the stadium manager picks
 * for it: reaction clips, active channels, sky and shadow defaults. Several checks depend on clip
 * lengths set against the seconds that are run, so the two must be changed together.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/audio/StadiumSoundHelper.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Time = AudienceSurpriseTime;
using Type = AudienceSurpriseType;

// A steady quiet clip at 8000 samples a second, so 0.5 s makes 4000 samples. Only its length
// matters to these tests.
std::shared_ptr<Engine::AudioClip> Clip(float seconds) {
    constexpr int kRate = 8000;
    return std::make_shared<Engine::AudioClip>(std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 100), kRate);
}

/// The crowd's sound helper as its template makes it, with no mixer.
Ref<StadiumSoundHelper> MakeHelper() {
    const Ref<SceneObject> made = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Sound/StadiumSoundHelper"));
    const Ref<StadiumSoundHelper> helper = made->GetComponent<StadiumSoundHelper>();
    helper->Setup(nullptr, {});
    return helper;
}

using StadiumSoundTest = Testing::EngineTest;

TEST_F(StadiumSoundTest, AStrongReactionFadesAWeakerLongOneWhenTwoVoicesAreBusy) {
    const Ref<StadiumSoundHelper> helper = MakeHelper();
    helper->PlayStadiumSurpriseSE(Clip(0.5f), 1, Type::PositiveSmall, Time::Short);
    EXPECT_TRUE(helper->SurprisePlayer(2)->IsPlaying());  // the last idle voice in list order
    // Voice 2 is still busy with the half-second clip, so the two long reactions take voices 0 and
    // 1.
    helper->PlayStadiumSurpriseSE(Clip(10), 1, Type::PositiveSmall, Time::Nomal);
    helper->PlayStadiumSurpriseSE(Clip(10), 1, Type::PositiveSmall, Time::Nomal);
    EXPECT_TRUE(helper->SurprisePlayer(0)->IsPlaying());
    EXPECT_TRUE(helper->SurprisePlayer(1)->IsPlaying());
    // Outlasts the short clip but not the ten-second ones, which leaves voice 2 idle and the other
    // two busy.
    RunSeconds(1);
    ASSERT_FALSE(helper->SurprisePlayer(2)->IsPlaying());

    // A weak reaction gets no player while two voices are busy, even though the third is idle.
    EXPECT_EQ(helper->GetSurpriseAudioPlayer(Type::NegativeSmall, Time::Nomal), nullptr);
    // A stronger reaction takes the idle voice and also fades one of the weaker ones, voice 0, so
    // two remain in the end.
    helper->PlayStadiumSurpriseSE(Clip(3), 1, Type::PositiveBig, Time::Nomal);
    EXPECT_EQ(helper->SurprisePlayer(2)->Type(), Type::PositiveBig);
    EXPECT_TRUE(helper->SurprisePlayer(2)->IsPlaying());
    RunSeconds(1.6f);
    EXPECT_FALSE(helper->SurprisePlayer(0)->IsPlaying());  // faded out over 1.5 s
    EXPECT_TRUE(helper->SurprisePlayer(1)->IsPlaying());
}

TEST_F(StadiumSoundTest, CheerAndChanceMusicTakeTurnsAndTheAmbientLayersRepeatUntilStopped) {
    const Ref<StadiumSoundHelper> helper = MakeHelper();
    helper->PlayStadiumAmbientSE(Clip(1), 1, SoundManager::StadiumAudioKind::Mainloop);
    helper->PlayStadiumAmbientSE(Clip(1), 1, SoundManager::StadiumAudioKind::CheerMusic);
    // The clips last one second, so still playing after 3.5 s shows that they repeat.
    RunSeconds(3.5f);
    EXPECT_TRUE(helper->MainLoopPlayer()->IsPlaying());
    EXPECT_TRUE(helper->CheerMusicPlayer()->IsPlaying());
    // Starting the chance music begins the cheer music's fade-out; both sound until it ends.
    helper->PlayStadiumAmbientSE(Clip(1), 1, SoundManager::StadiumAudioKind::CheerChanceMusic);
    EXPECT_TRUE(helper->ChanceMusicPlayer()->IsPlaying());
    RunSeconds(2.1f);
    EXPECT_FALSE(helper->CheerMusicPlayer()->IsPlaying());  // faded out over 2 s
    // A fade of zero stops the player within the call, so no frame is run before the check.
    helper->StopStadiumAudio(SoundManager::StadiumAudioKind::CheerChanceMusic, 0);
    EXPECT_FALSE(helper->ChanceMusicPlayer()->IsPlaying());
}

/// A stadium manager on a stage loaded through the stage manager, as the match scene loads it.
class StadiumManagerTest : public Testing::EngineTest {
protected:
    // Builds the managers, stadium record and stage in the order they depend on each other. The
    // record goes in first, with the field type as its id, then the scene is defined under the
    // name the stage manager will ask for. The sky argument picks the scene, while recordSky goes
    // only into the record, so the two can disagree.
    void Load(FieldType type, bool big, SkyType sky = SkyType::Day_Sunny, int recordSky = 0) {
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<ResourceManager>();
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        StadiumModel stadium;
        stadium.id = static_cast<int>(type);
        stadium.existsAudienceFlag = big;
        stadium.visibleSkyFlag = true;
        stadium.skyType = recordSky;
        data->Masters().stadiums.push_back(stadium);
        m_Stage = managers->AddComponent<InGameStageManager>();
        m_Stadium = managers->AddComponent<InGameStadiumManager>();
        const std::string name = StageBuilder::GetStageName(type, sky);
        Engine::Scenes::Define(name, Engine::Resources::Load<SceneObject>("Scenes/" + name));
        m_Stage->Load(type, sky);
        // The stage does not arrive within the Load call, so frames are run until its root exists.
        // Setting up the stadium manager has to wait for that.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(m_Stage->StageRoot()); }, 2));
        m_Stadium->Setup(0, 0);
    }

    Ref<InGameStageManager> m_Stage;
    Ref<InGameStadiumManager> m_Stadium;
};

TEST_F(StadiumManagerTest, AMiddleReactionIsLouderAtSmallGroundsAndShortReactionsUseTheShortForm) {
    struct Case {
        FieldType type;
        bool big;
        SoundId::Stadium middle;
        SoundId::Stadium middleShort;
    };
    // The first ground is big yet uses level 4 for a middle reaction, where the other big one uses
    // level 3. The ground that is not big takes its clips from the Reaction family instead of the
    // Positive one.
    const Case cases[] = {
        {FieldType::MunicipalStudium, true, SoundId::Stadium::Audience_Positive_Level_4,
         SoundId::Stadium::Audience_Positive_Short_Level_4},
        {FieldType::RiverbedStadium, false, SoundId::Stadium::Audience_Reaction_Level_3,
         SoundId::Stadium::Audience_Reaction_Short_Level_3},
        {FieldType::TokyoDoom, true, SoundId::Stadium::Audience_Positive_Level_3,
         SoundId::Stadium::Audience_Positive_Short_Level_3},
    };
    for (const Case& c : cases) {
        Load(c.type, c.big);
        EXPECT_EQ(m_Stage->CurrentStageType(), c.type);
        EXPECT_EQ(m_Stadium->isBigStage(), c.big);
        EXPECT_EQ(m_Stadium->SurpriseClip(Type::PositiveMiddle, Time::Nomal), c.middle) << EnumName(c.type);
        EXPECT_EQ(m_Stadium->SurpriseClip(Type::PositiveMiddle, Time::Short), c.middleShort) << EnumName(c.type);
        EXPECT_EQ(m_Stadium->SurpriseClip(Type::PositiveSmall, Time::Nomal),
                  c.big ? SoundId::Stadium::Audience_Positive_Level_2 : SoundId::Stadium::Audience_Reaction_Level_2);
        EXPECT_GT(m_Stage->HomeRunDistance(), 80.0f);
        // Load adds a fresh set of managers each time, so the engine is restarted to keep those of
        // one case out of the next.
        RestartEngine();
    }
}

TEST_F(StadiumManagerTest, ChannelsAreOffBeforeSetUpAndCheerMusicStartsOnce) {
    const Ref<InGameStadiumManager> early = SceneObject::Create("Early")->AddComponent<InGameStadiumManager>();
    EXPECT_FALSE(early->IsActive(AudienceChannelType::Cheer));
    // Removed at once so that the manager made by Load is the only one left.
    DestroyImmediate(early->Object());
    AllowError("Unimplemented");
    Load(FieldType::TokyoDoom, true);
    EXPECT_TRUE(m_Stadium->IsActive(AudienceChannelType::Cheer));
    m_Stadium->PlayCheerMusic();
    EXPECT_EQ(m_Stadium->currentPlayingCheerType(), CheerMusicType::Cheer);
    m_Stadium->StopCheerChanceMusic(1.0f);  // the chance music is not playing: nothing changes
    EXPECT_EQ(m_Stadium->currentPlayingCheerType(), CheerMusicType::Cheer);
    m_Stadium->StopCheerMusic(1.0f);
    EXPECT_EQ(m_Stadium->currentPlayingCheerType(), CheerMusicType::None);
    m_Stadium->SetChannelActive(AudienceChannelType::Cheer, false);
    // With the Cheer channel off the request is ignored, and the current type stays None.
    m_Stadium->PlayChance();
    EXPECT_EQ(m_Stadium->currentPlayingCheerType(), CheerMusicType::None);
}

TEST_F(StadiumManagerTest, ANightAtAnOpenGroundWhoseRecordSaysEveningShowsTheEveningSky) {
    // The stage is asked for at night, while the record's sky value is 1.
    Load(FieldType::ZinguStudium, true, SkyType::Night, 1);
    // The scene still follows the requested night; only the sky's material below follows the
    // record.
    ASSERT_EQ(m_Stage->StageRoot()->Name(), "stgn_06");
    const Ref<SceneObject> sky = m_Stage->CurrentLoadedFieldController()->Object().Find("sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->GetComponent<Engine::MeshRenderer>()->SharedMaterial(),
              Engine::Resources::Load<Engine::Material>("InGame/Sky/sky_06"));
    // The shadow defaults are static members, so they are read from the class and not from an
    // object on the stage.
    EXPECT_EQ(PlaneProjectionShadow::defaultShadowType, PlaneProjectionShadow::Type::Multiple);
    EXPECT_FLOAT_EQ(PlaneProjectionShadow::defaultShadowAlpha, 0.75f);
}

}  // namespace
}  // namespace Korvex
