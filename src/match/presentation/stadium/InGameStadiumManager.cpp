/*
 * Turns match events into crowd sound: its methods choose a clip or a mixer snapshot and hand it
 * to the sound manager. Initialize fills the clip lists, Setup then fixes the big-stage flag, the
 * reaction levels and the channel switches, and Run starts the base ambience. Before Setup,
 * IsActive reports each channel as off, so cheers and reactions stay silent. Cheer and chance
 * music share one state field, which decides whether a play or stop call takes effect.
 */
#include "src/match/presentation/stadium/InGameStadiumManager.h"

#include <vector>

#include "src/audio/SoundManager.h"
#include "src/data/baseball/KTool.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(InGameStadiumManager)

namespace {

using Stadium = SoundId::Stadium;
using Kind = SoundManager::StadiumAudioKind;
using Snapshot = SoundManager::InGameSnapshotType;
using Weight = SoundManager::InGameSnapshotWeight;

constexpr float kMusicFadeSeconds = 0.4f;
// Distance in the clip lists from a full-length reaction to the short one of the same level:
// Level_2 is at index 1, Short_Level_2 at 1 + 5 = 6.
constexpr int kShortOffset = 5;
constexpr unsigned kAllSituations = ~0u;

struct SnapshotChoice {
    Snapshot snapshot;
    Weight weight;
    float seconds;
};

// Situations without a case of their own, such as Idel, HomeIn and FlyEnd, go back to the default
// mix over one second, slower than the 0.2 seconds of Default itself.
SnapshotChoice SnapshotFor(StadiumSituation situation) {
    switch (situation) {
        case StadiumSituation::Default: return {Snapshot::Default, Weight::High, 0.2f};
        case StadiumSituation::InningChange: return {Snapshot::Bgm, Weight::Middle, 1.0f};
        case StadiumSituation::InningBatter: return {Snapshot::Default, Weight::High, 0.5f};
        case StadiumSituation::BatterNext:
        case StadiumSituation::BestHit:
        case StadiumSituation::HomeRunEnd: return {Snapshot::Bgm, Weight::Middle, 0.5f};
        case StadiumSituation::FlyIn: return {Snapshot::Live, Weight::Low, 1.0f};
        case StadiumSituation::FlyOut: return {Snapshot::Live, Weight::High, 1.0f};
        case StadiumSituation::HomeRun: return {Snapshot::Bgm, Weight::High, 0.5f};
        default: return {Snapshot::Default, Weight::High, 1.0f};
    }
}

Ref<SoundManager> Sound() {
    return SoundManager::I();
}

/// One of two clips with equal chance, from the general random source.
Stadium EitherOf(Stadium first, Stadium second) {
    return KTool::Roll(2) == 0 ? first : second;
}

}  // namespace

void InGameStadiumManager::Initialize() {
    // The order matters in both lists: SurpriseClip computes its index on the basis that 0 to 4
    // are the full-length levels and 5 to 9 the short ones.
    m_audiencePositiveIdList = {
        Stadium::Audience_Positive_Level_1,       Stadium::Audience_Positive_Level_2,
        Stadium::Audience_Positive_Level_3,       Stadium::Audience_Positive_Level_4,
        Stadium::Audience_Positive_Level_5,       Stadium::Audience_Positive_Short_Level_1,
        Stadium::Audience_Positive_Short_Level_2, Stadium::Audience_Positive_Short_Level_3,
        Stadium::Audience_Positive_Short_Level_4, Stadium::Audience_Positive_Short_Level_5,
    };
    m_audienceReactionIdList = {
        Stadium::Audience_Reaction_Level_1,       Stadium::Audience_Reaction_Level_2,
        Stadium::Audience_Reaction_Level_3,       Stadium::Audience_Reaction_Level_4,
        Stadium::Audience_Reaction_Level_5,       Stadium::Audience_Reaction_Short_Level_1,
        Stadium::Audience_Reaction_Short_Level_2, Stadium::Audience_Reaction_Short_Level_3,
        Stadium::Audience_Reaction_Short_Level_4, Stadium::Audience_Reaction_Short_Level_5,
    };
}

void InGameStadiumManager::Setup(int, int) {
    m_IsSetup = true;
    m_SurpriseSituationMask = kAllSituations;
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    const FieldType stageType = stage ? stage->CurrentStageType() : FieldType::Unknown;
    m_isBigStage = InGameStageManager::IsBigStage(stageType);

    bool isNormalMatch = false;
    const Ref<AppSceneManager> scenes = AppSceneManager::I();
    const Ref<NormalGameManager> game = NormalGameManager::I();
    if (scenes && scenes->CurrentScene() == GameSceneType::InGameNormal && game) {
        isNormalMatch = game->InGameMode() == InGameMode::Normal;
    }
    // Background music needs a normal-mode match in the normal scene and a stage that is not big;
    // PlayCheerMusic, in contrast, works on big stages only.
    m_isEnabledPlayBgm = !m_isBigStage && isNormalMatch;

    m_channelActivations = {true, true, true};
    m_HasChannels = true;

    const int type = static_cast<int>(stageType);
    m_useAudienceSurpriseLevelArray[0] = AudienceSurpriseLevel::Level2;
    // The middle strength depends on the stage's number: 101 gives Level4, while 102 and anything
    // below 100 give Level3.
    m_useAudienceSurpriseLevelArray[1] =
        type < 100 || type == 102 || type == 105 ? AudienceSurpriseLevel::Level3 : AudienceSurpriseLevel::Level4;
    m_useAudienceSurpriseLevelArray[2] = AudienceSurpriseLevel::Level5;

    if (const Ref<SoundManager> sound = Sound()) {
        sound->Preload(std::vector<Stadium>(m_audiencePositiveIdList.begin(), m_audiencePositiveIdList.end()));
        sound->Preload(std::vector<Stadium>(m_audienceReactionIdList.begin(), m_audienceReactionIdList.end()));
    }
}

void InGameStadiumManager::Run() {
    const Ref<SoundManager> sound = Sound();
    if (!sound) return;
    sound->RunStadiumSoundSystem();
    // The channel decides only whether the ambience starts. Switching it off later does not end a
    // loop that already plays.
    if (IsActive(AudienceChannelType::MainLoop)) {
        sound->PlayStadiumAmbientSE(m_isBigStage ? Stadium::Audience_Base_0 : Stadium::Audience_Base_2, Kind::Mainloop);
    }
}

void InGameStadiumManager::Exit() {
    if (!m_IsSetup) return;
    if (const Ref<SoundManager> sound = Sound()) sound->ExitStadiumSoundSystem();
}

bool InGameStadiumManager::IsActive(AudienceChannelType channel) const {
    const auto index = static_cast<size_t>(channel);
    // The size test also rejects Num, whose index 3 lies just past the three switches, and a
    // negative value, which turns into a huge size_t.
    return m_HasChannels && index < m_channelActivations.size() && m_channelActivations[index];
}

// Changes the flag and nothing else. The stop methods for cheer and chance music test the same
// flag, so call them before switching Cheer off.
void InGameStadiumManager::SetChannelActive(AudienceChannelType channel, bool activation) {
    const auto index = static_cast<size_t>(channel);
    if (!m_HasChannels) {
        Engine::Log::Error("the crowd's channels are switched before the stadium is set up");
        return;
    }
    if (index < m_channelActivations.size()) m_channelActivations[index] = activation;
}

void InGameStadiumManager::ChangeSituation(StadiumSituation situation) {
    const SnapshotChoice choice = SnapshotFor(situation);
    if (const Ref<SoundManager> sound = Sound()) {
        sound->TransitionToInGameSnapshot(choice.snapshot, choice.weight, choice.seconds);
    }
}

void InGameStadiumManager::ChangeMusic() {
    if (InGameReplayManager::IsReplayMode()) return;
    if (const Ref<SoundManager> sound = Sound()) sound->StopBgm(kMusicFadeSeconds);
}

// Also false without an umpire, so callers then pick the clips numbered 1, as for a batting away
// side.
bool InGameStadiumManager::IsHomeBatting() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->AtkBattingTeamIndex() == HomeAway::HOME;
}

// With live runners the batting side's cheer music plays, otherwise one of two shouts under a
// separate kind. The choice is made once: while the state is Cheer, further calls return at the
// guard, so a runner who gets on later changes nothing until the state has changed.
void InGameStadiumManager::PlayCheerMusic() {
    if (!IsActive(AudienceChannelType::Cheer) || m_currentPlayingCheerType == CheerMusicType::Cheer || !m_isBigStage) {
        return;
    }
    const Ref<SoundManager> sound = Sound();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const bool hasRunners = characters && characters->CountAliveRunnersNum() > 0;
    if (sound) {
        if (hasRunners) {
            sound->PlayStadiumAmbientSE(IsHomeBatting() ? Stadium::Cheer_0 : Stadium::Cheer_1, Kind::CheerMusic);
        } else {
            sound->PlayStadiumAmbientSE(EitherOf(Stadium::Shout_00, Stadium::Shout_01), Kind::CheerShout);
        }
    }
    m_currentPlayingCheerType = CheerMusicType::Cheer;
}

void InGameStadiumManager::StopCheerMusic(float fadeTime) {
    // Testing for Cheer keeps a late call from resetting the state after chance music has taken
    // over.
    if (!IsActive(AudienceChannelType::Cheer) || m_currentPlayingCheerType != CheerMusicType::Cheer) return;
    m_currentPlayingCheerType = CheerMusicType::None;
    if (m_isBigStage) {
        if (const Ref<SoundManager> sound = Sound()) sound->StopStadium(Kind::CheerMusic, fadeTime);
    }
}

// Unlike cheer music this works on every stage: one that is not big gets Audience_Base_2, the clip
// that Run loops there, but under the chance kind so that it can be stopped on its own.
void InGameStadiumManager::PlayChance() {
    if (!IsActive(AudienceChannelType::Cheer) || m_currentPlayingCheerType == CheerMusicType::Chance) return;
    m_currentPlayingCheerType = CheerMusicType::Chance;
    Stadium clip = Stadium::Audience_Base_2;
    if (m_isBigStage) {
        clip = IsHomeBatting() ? EitherOf(Stadium::Cheering_Chance_0, Stadium::Chance_0)
                               : EitherOf(Stadium::Cheering_Chance_1, Stadium::Chance_1);
    }
    if (const Ref<SoundManager> sound = Sound()) sound->PlayStadiumAmbientSE(clip, Kind::CheerChanceMusic);
}

void InGameStadiumManager::StopCheerChanceMusic(float fadeTime) {
    if (!IsActive(AudienceChannelType::Cheer) || m_currentPlayingCheerType != CheerMusicType::Chance) return;
    m_currentPlayingCheerType = CheerMusicType::None;
    if (const Ref<SoundManager> sound = Sound()) sound->StopStadium(Kind::CheerChanceMusic, fadeTime);
}

// Goes through the stage manager instead of the sound manager, so the channel switches have no
// influence here.
void InGameStadiumManager::PlayAudienceCheeringPositive(HomeAway homeAway) {
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        stage->SetAudienceCheeringType(homeAway, StageBuilder::CheeringType::Positive, false);
    }
}

void InGameStadiumManager::StopAudienceCheeringPositive(HomeAway homeAway) {
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        stage->SetAudienceCheeringType(homeAway, StageBuilder::CheeringType::Normal, false);
    }
}

// NegativeSmall has one clip whatever the length; other types need a number from 0 to 2 or give
// None. For example, type 1 at Level4 has index 3, and a Short one 3 + 5 = 8, which is
// Short_Level_4 of the list for this stage.
SoundId::Stadium InGameStadiumManager::SurpriseClip(AudienceSurpriseType type, AudienceSurpriseTime time) const {
    if (type == AudienceSurpriseType::NegativeSmall) return Stadium::Audience_Negative_Small;
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= static_cast<int>(m_useAudienceSurpriseLevelArray.size())) return Stadium::None;
    const int index = static_cast<int>(m_useAudienceSurpriseLevelArray[static_cast<size_t>(kind)]) +
                      (time == AudienceSurpriseTime::Short ? kShortOffset : 0);
    const auto& list = m_isBigStage ? m_audiencePositiveIdList : m_audienceReactionIdList;
    return list[static_cast<size_t>(index)];
}

void InGameStadiumManager::FireAudienceSurprise(unsigned situ, AudienceSurpriseType type, AudienceSurpriseTime time) {
    // One shared bit is enough: with bit 2 masked out, a situ of 2 is dropped but 6 still passes
    // through its bit 4.
    if (!IsActive(AudienceChannelType::Surprise) || (situ & m_SurpriseSituationMask) == 0) return;
    // Types below zero are heard on big stages only.
    if (static_cast<int>(type) < 0 && !m_isBigStage) return;
    const Stadium clip = SurpriseClip(type, time);
    if (clip == Stadium::None) return;
    if (const Ref<SoundManager> sound = Sound()) sound->PlayStadiumSurpriseSE(clip, type, time);
}

// Not tied to the channel, so a reaction can still be faded out after Surprise has been switched
// off.
void InGameStadiumManager::StopAudienceSurprise(float fadeTime) {
    if (const Ref<SoundManager> sound = Sound()) sound->StopStadium(Kind::Surprise, fadeTime);
}

// Sets or clears just the bits in type and leaves the others as they were; the next Setup allows
// every situation again.
void InGameStadiumManager::SetSurpriseSituationMask(unsigned type, bool v) {
    if (v) {
        m_SurpriseSituationMask |= type;
    } else {
        m_SurpriseSituationMask &= ~type;
    }
}

}  // namespace Korvex
