/*
 * Plays the game's sounds by key: the sound table turns a key into a file id, the id names a clip
 * in a held bundle or among the built-in resources, and the clip becomes a voice, usually inside a
 * control group that limits how many sound together. Setup has to run first, since it brings in
 * the table, the mixers and the groups that the later calls rely on. The table starts as the
 * built-in one and can give way to a newer one from the settings bundle. Preloading takes the same
 * path from key to clip, while live lines are found by number without the table.
 */
#include "src/audio/SoundManager.h"

#include "src/audio/SoundAssets.h"
#include "src/audio/StadiumSoundHelper.h"
#include "src/audio/table/SoundTableData.h"
#include "src/audio/voices/AudioControlGroup.h"
#include "src/audio/voices/AudioObjectPool.h"

namespace Korvex {
namespace {

constexpr const char* kSoundTableName = "SoundTableData";
constexpr const char* kSettingBundle = "Audio/Setting";

/// The limit and culling of each control group, by kind.
struct GroupSetup {
    AudioCullingTypes culling;
    int limit;
};
// Indexed by the kind's number, so the order here must follow that of the kinds. The last limit is
// the largest int, in effect no limit.
constexpr std::array<GroupSetup, 6> kControlGroupSetups = {{
    {AudioCullingTypes::NONE, 10},          // UISE
    {AudioCullingTypes::NONE, 10},          // SE
    {AudioCullingTypes::NONE, 3},           // Jingle
    {AudioCullingTypes::NONE, 10},          // InGameSE
    {AudioCullingTypes::OVERWRITE, 1},      // Live: one line at a time
    {AudioCullingTypes::NONE, 2147483647},  // InGameStadiumSE
}};

// "Se" and 1001 give "Se/1001", a path within the audio category.
std::string BuiltInPath(std::string_view folder, auto name) {
    return Format("{0}/{1}", folder, name);
}

}  // namespace

REGISTER(SoundManager)

SoundManager::MatchHooks& SoundManager::Match() {
    static MatchHooks hooks;
    return hooks;
}

using SoundId::InGame;

// The size is written out: an entry added here needs a larger number to compile, and one removed
// without lowering it leaves a zero key at the end.
const std::array<SoundId::InGame, 30> SoundManager::inGamePreloadSEList = {
    InGame::Bat_Bunt_Normal,
    InGame::Bat_Bunt_Perfect,
    InGame::Bat_Bunt_Push,
    InGame::Bat_Hit_Best,
    InGame::Bat_Hit_Good,
    InGame::Bat_Hit_Graze,
    InGame::Bat_Hit_Normal,
    InGame::Bat_Hit_Perfect,
    InGame::Bat_PHit_Swing,
    InGame::Bat_Swing,
    InGame::HomeRun1,
    InGame::HomeRun2,
    InGame::HomeRun3,
    InGame::HomeRun4,
    InGame::HomeRun_Two_Word,
    InGame::HomeRun_Four_Word,
    InGame::HomeRun_Two_Four_Word,
    InGame::Mitt_Catch_Perfect,
    InGame::Mitt_Catch_Normal,
    InGame::Mitt_Catch_Small,
    InGame::Defense_Catch_Small,
    InGame::Defense_Catch_Middle,
    InGame::Defense_Catch_Error,
    InGame::Skill_Positive,
    InGame::Skill_Negative,
    InGame::Pitching_UI_Perfect,
    InGame::Pitching_UI_Great,
    InGame::Pitching_UI_Good,
    InGame::Pitching_UI_Bad,
    InGame::Pitching_UI_Miss,
};

// The order matters: SETable gets its data before the sound table is installed, and the stadium
// mixer is loaded before its groups are looked up in it.
void SoundManager::Setup() {
    TransitionPreset(0);
    SETable::I()->CreateData();
    SetupSoundTableData();
    m_AudioMixer = GetAudioMixer("MainMixer");
    m_StadiumMixer = GetAudioMixer("StadiumMixer");
    SetupControlGroups();
    SetupStadiumMixerGroups();
    SetupMusicPlayers();
    UpdateConfigVolume();
}

void SoundManager::SetupControlGroups() {
    for (size_t kind = 0; kind < m_ControlGroups.size(); ++kind) {
        // A group that exists is kept, so running Setup again does not replace groups whose voices
        // may still be playing.
        if (!m_ControlGroups[kind]) {
            const GroupSetup& setup = kControlGroupSetups[kind];
            m_ControlGroups[kind] = AudioControlGroup::Create(setup.culling, setup.limit, Object());
        }
    }
}

void SoundManager::SetupStadiumMixerGroups() {
    m_stadiumMixerGroupMaster = GetAudioMixerGroup(m_StadiumMixer, STADIUM_MIXER_GROUP_MASTER_PATH);
    for (size_t i = 0; i < m_stadiumMixerGroupList.size(); ++i) {
        m_stadiumMixerGroupList[i] = GetAudioMixerGroup(m_StadiumMixer, STADIUM_MIXER_GROUP_PATH_LIST[i]);
    }
    // The helper is optional. Without a stadium mixer it is handed empty groups.
    if (m_StadiumSoundHelper) m_StadiumSoundHelper->Setup(m_StadiumMixer, m_stadiumMixerGroupList);
}

std::shared_ptr<Engine::AudioMixer> SoundManager::GetAudioMixer(const std::string& assetName) {
    return SoundAssets::Current().LoadBuiltIn<Engine::AudioMixer>(BuiltInPath("Setting", assetName));
}

Engine::AudioGroup SoundManager::GetAudioMixerGroup(const std::shared_ptr<Engine::AudioMixer>& mixer,
                                                    std::string_view path) {
    return mixer ? mixer->FindGroup(path) : Engine::AudioGroup();
}

// Effects

AudioHandle SoundManager::Play(const Route& route, int key, float volume, bool loop) {
    // -1 is the None of the sound enumerations. Like a key without a clip it gives a null handle
    // and no error, so callers must expect null.
    if (key == -1) return nullptr;
    Clip clip = GetSeAudioClip(route.bundleKind, key);
    if (!clip) return nullptr;
    AudioRequest request{.clip = std::move(clip),
                         .clipId = key,
                         .volume = volume,
                         .loop = loop,
                         .mixerGroup = GetAudioMixerGroup(route.mixerGroup)};
    // Count stands for no control group: such a voice has no limit or culling from here, and
    // StopGroups does not reach it.
    if (route.controlGroup == Kind::Count) return AudioObject::Create(request);
    return m_ControlGroups[static_cast<size_t>(route.controlGroup)]->CreateAudio(std::move(request));
}

AudioHandle SoundManager::PlayInGameSe(SoundId::InGame key, bool useDuckingMixerGroupe, float volume, bool loop) {
    return useDuckingMixerGroupe ? PlaySe(key, volume, loop)
                                 : Play(kUnduckedInGameRoute, static_cast<int>(key), volume, loop);
}

void SoundManager::StopAudioControlGroup(AudioControlGroupKind kind, int fadeoutFrames) {
    StopGroups(kind, &AudioControlGroup::StopAll, fadeoutFrames);
}

void SoundManager::StopAudioControlGroupOnlyLoopAudio(AudioControlGroupKind kind, int fadeoutFrames) {
    StopGroups(kind, &AudioControlGroup::StopLoopAll, fadeoutFrames);
}

// The member pointer lets both public stops share this loop. All matches each group, any other
// kind only the slot of its number, and slots not yet filled are skipped.
void SoundManager::StopGroups(Kind kind, void (AudioControlGroup::*stop)(int), int fadeoutFrames) {
    if (kind == Kind::Count) return;
    for (size_t i = 0; i < m_ControlGroups.size(); ++i) {
        if ((kind == Kind::All || static_cast<size_t>(kind) == i) && m_ControlGroups[i]) {
            (*m_ControlGroups[i].*stop)(fadeoutFrames);
        }
    }
}

// Only reports, and stops nothing: the looping voices still playing are gathered into a single
// error, with one line for each.
void SoundManager::CheckNoStopLoopSe() const {
    if (!AudioObjectPool::IsValid()) return;
    int count = 0;
    std::string lines;
    AudioObjectPool::I()->Foreach([&](Ref<AudioObject> voice) {
        if (voice->IsLoopSound() && voice->IsPlayingSound()) {
            ++count;
            lines += Format("No Stop Loop Sound :{0}({1})\n", voice->Object().Name(), voice->clipId());
        }
    });
    if (count > 0) Engine::Log::Error(Format("No Stop Loop Sound Count is {0}\n{1}", count, lines));
}

// The table and the clips

void SoundManager::SetupSoundTableData() {
    if (m_isCheckAssetBundleTabldeData) return;  // the settings bundle has had its say
    const std::shared_ptr<SoundTableData> table = GetSoundTableData(kSoundTableName);
    // A missing or unchanged table leaves the current entries alone. Only a different one clears
    // them, and that must come before Initialize.
    if (table && table != m_soundTableData) {
        SETable::I()->ClearData();
        table->Initialize();
        m_soundTableData = table;
    }
}

std::shared_ptr<SoundTableData> SoundManager::GetSoundTableData(const std::string& assetName) {
    SoundAssets& assets = SoundAssets::Current();
    // The bundle is consulted only once a table is installed, because its time stamp is compared
    // with that table's. The first call therefore gets the built-in one. On equal stamps the
    // installed table stays.
    if (assets.IsManifestLoaded() && assets.IsBundleLoaded(kSettingBundle) && m_soundTableData) {
        m_isCheckAssetBundleTabldeData = true;
        const auto bundled = assets.FromBundle<SoundTableData>(kSettingBundle, assetName);
        return bundled && bundled->timeStamp() > m_soundTableData->timeStamp() ? bundled : m_soundTableData;
    }
    return assets.LoadBuiltIn<SoundTableData>(BuiltInPath("Setting", assetName));
}

SoundManager::Clip SoundManager::GetAssetBundleClip(std::string_view assetBundleName, std::string_view assetName) {
    return SoundAssets::Current().FromBundle<Engine::AudioClip>(assetBundleName, assetName);
}

// The bundle name is taken by value because it is only a default, which the table may overwrite
// with the file's own. For file 1001 and the name "InGame" the clip is sought as "1001" in
// "Audio/InGame", then as the built-in "Se/1001".
SoundManager::Clip SoundManager::GetSeAudioClip(std::string assetBundleName, int keyHash) const {
    const std::optional<int> fileId = m_soundTableData ? m_soundTableData->GetSoundFileId(keyHash) : std::nullopt;
    if (!fileId) return nullptr;
    m_soundTableData->GetAssetBundleName(*fileId, assetBundleName);
    const std::string assetName = std::to_string(*fileId);
    if (Clip clip = GetAssetBundleClip(Format("Audio/{0}", assetBundleName), assetName)) return clip;
    return SoundAssets::Current().LoadBuiltIn<Engine::AudioClip>(BuiltInPath("Se", assetName));
}

SoundManager::Clip SoundManager::GetBgmAudioClip(int keyHash) const {
    const std::optional<int> fileId = m_soundTableData ? m_soundTableData->GetSoundFileId(keyHash) : std::nullopt;
    if (!fileId) return nullptr;
    std::string bundleName;
    m_soundTableData->GetAssetBundleName(*fileId, bundleName);
    const std::string assetName = std::to_string(*fileId);
    // No bundle name means built-in music. Unlike effects, bundled music has no fallback, so it
    // gives null while its bundle is not held.
    if (bundleName.empty()) {
        return SoundAssets::Current().LoadBuiltIn<Engine::AudioClip>(BuiltInPath("Bgm", assetName));
    }
    return GetAssetBundleClip(Format("Audio/{0}", bundleName), assetName);
}

SoundManager::Clip SoundManager::GetLiveAudioClip(int liveId) const {
    // Live clips are named with at least four digits: 7 becomes "0007". IsHeldLive and PreloadLive
    // must format the same way, as the name is also the key of m_liveClips.
    const std::string name = Format("{0:D4}", liveId);
    if (const Clip* held = m_liveClips.Find(name)) return *held;
    return GetAssetBundleClip("Audio/Live", name);
}

// Preloading: a lookup loads the clip, and later plays find it loaded.

void SoundManager::PreloadInGameSE() const {
    for (const SoundId::InGame key : inGamePreloadSEList) {
        GetSeAudioClip(RouteOf(key).bundleKind, static_cast<int>(key));
    }
    // These two kinds are preloaded by type, so they have no entries in the list above.
    Preload<SoundId::Umpire>();
    Preload<SoundId::UISE>();
}

bool SoundManager::IsHeldLive(int id) const {
    return m_liveClips.contains(Format("{0:D4}", id));
}

void SoundManager::PreloadLive(int id) {
    std::string name = Format("{0:D4}", id);
    SoundAssets::Current().LoadAsync("Audio/Live", name, Engine::AssetType::Of<Engine::AudioClip>(),
                                     Bind(this, [this, name](Engine::AssetPtr asset) {
                                         // An asset of another type casts to null and is not held.
                                         if (Clip clip = Engine::AssetCast<Engine::AudioClip>(asset)) {
                                             StartRoutine(HoldLive(name, std::move(clip)));
                                         }
                                     }));
}

// Keeps a loaded line at hand for ten seconds, within which GetLiveAudioClip finds it without its
// bundle. The parameters are values because they must outlive the wait.
Routine SoundManager::HoldLive(std::string name, Clip clip) {
    constexpr float kHoldSeconds = 10;
    // A repeated preload does not extend the time: loaded at 0 and again at 6 seconds, the line is
    // still dropped at 10.
    if (m_liveClips.contains(name)) co_return;
    m_liveClips.emplace(name, std::move(clip));
    co_await Seconds(kHoldSeconds);
    m_liveClips.erase(name);
}

void SoundManager::PreloadBundleAsync(const std::string& assetBundleName, int keyHash) {
    const std::shared_ptr<SoundTableData> table = GetSoundTableData(kSoundTableName);
    const std::optional<int> fileId = table ? table->GetSoundFileId(keyHash) : std::nullopt;
    if (!fileId) return;
    std::string ownBundle;
    table->GetAssetBundleName(*fileId, ownBundle);
    // The table's bundle name lacks the "Audio/" prefix, while the caller's is used whole, unlike
    // in GetSeAudioClip. The callback is empty because only the loading itself is wanted.
    SoundAssets::Current().LoadAsync(ownBundle.empty() ? assetBundleName : Format("Audio/{0}", ownBundle),
                                     std::to_string(*fileId), Engine::AssetType::Of<Engine::AudioClip>(),
                                     [](Engine::AssetPtr) {});
}

}  // namespace Korvex
