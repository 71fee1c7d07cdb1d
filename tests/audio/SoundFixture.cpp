/*
 * Supplies the sound tests with assets held in memory and a fixture that fills them. Prepare swaps
 * the in-memory assets in for the real ones, fills them with a mixer, a sound table and steady
 * clips, and creates the voice pool; CreateManager then adds the sound manager on top. The maps
 * stay open to the tests through m_Assets, so a test can add, replace or withhold an asset.
 */
#include "tests/audio/SoundFixture.h"

#include "engine/reflect/Encoding.h"

namespace Korvex::Testing {
namespace {

constexpr int kSampleRate = 22050;

// The groups, parameters and two of the snapshots of the main mixer.
constexpr const char* kMainMixer = R"({
    "groups": ["Master", "Master/ConfigBGM", "Master/ConfigSE", "Master/ConfigLive", "Master/ConfigBGM/BGM",
               "Master/ConfigSE/Game", "Master/ConfigSE/UISE", "Master/ConfigSE/Jingle", "Master/ConfigLive/Live",
               "Master/ConfigSE/Game/Stadium", "Master/ConfigSE/Game/SE", "Master/ConfigSE/Game/Umpire",
               "Master/ConfigSE/Game/InGameSE"],
    "parameters": {"ConfigBGMVolume": "Master/ConfigBGM", "ConfigSEVolume": "Master/ConfigSE",
                   "ConfigLiveVolume": "Master/ConfigLive"},
    "snapshots": {"Default": {}, "InGameDefault": {},
                  "InGameLiveMain": {"Master/ConfigBGM/BGM": -20, "Master/ConfigSE/Game/InGameSE": -10},
                  "InGameBgmMain": {"Master/ConfigLive/Live": -20}}})";

}  // namespace

Engine::AssetPtr MemorySoundAssets::LoadBuiltIn(std::string_view path, Engine::AssetType type) {
    const auto found = builtIn.find(std::string(path));
    // An asset of the wrong type is answered like a missing one, with null.
    return found != builtIn.end() && type.Accepts(found->second) ? found->second : nullptr;
}

Engine::AssetPtr MemorySoundAssets::FromBundle(std::string_view bundleName, std::string_view assetName,
                                               Engine::AssetType type) {
    // An entry in the map is not enough: until its bundle is held, the asset stays hidden.
    if (!IsBundleLoaded(bundleName)) return nullptr;
    const auto found = bundled.find({std::string(bundleName), std::string(assetName)});
    return found != bundled.end() && type.Accepts(found->second) ? found->second : nullptr;
}

void MemorySoundAssets::LoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                                  Callback<void(Engine::AssetPtr)> loaded) {
    // Noted before the lookup, so requests that find nothing are counted too. The bundle counts as
    // held from then on, whatever the outcome, and the callback is not called if the asset is
    // missing.
    asyncLoads.push_back(bundleName + ":" + assetName);
    loadedBundles.insert(bundleName);
    if (Engine::AssetPtr asset = FromBundle(bundleName, assetName, type)) loaded(asset);
}

void SoundTest::Prepare() {
    auto assets = std::make_unique<MemorySoundAssets>();
    // The plain pointer has to be taken before the move, which leaves the local owner empty.
    m_Assets = assets.get();
    SoundAssets::Replace(std::move(assets));

    Engine::FromValue(Engine::DecodeJson(kMainMixer), *m_Mixer, Engine::Style::Content);
    m_Mixer->OnLoaded();
    m_Assets->builtIn["Setting/MainMixer"] = m_Mixer;
    m_Assets->builtIn["Setting/SoundTableData"] = MakeTable(1);
    m_Assets->builtIn["Se/1001"] = SteadyClip(0.5F);
    // The two music clips differ in level, 8000 here and 4000 for 3002, so the output tells which
    // one plays.
    m_Assets->builtIn["Bgm/3001"] = SteadyClip(4, 8000);
    m_Assets->bundled[{"Audio/InGame", "2001"}] = SteadyClip(0.5F);
    m_Assets->bundled[{"Audio/Music", "3002"}] = SteadyClip(4, 4000);
    m_Assets->bundled[{"Audio/Live", "0007"}] = SteadyClip(0.5F);
    m_Assets->loadedBundles = {"Audio/InGame", "Audio/Music", "Audio/Live"};

    SceneObject::Create("AudioObjectPool")->AddComponent<AudioObjectPool>();
}

// Prepare does not call this, so a test can still change the assets before the manager exists.
void SoundTest::CreateManager() {
    m_Manager = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
}

std::shared_ptr<Engine::AudioClip> SoundTest::SteadyClip(float seconds, int16_t level) {
    // Half a second gives 11025 samples and four seconds give 88200.
    const auto count = static_cast<size_t>(seconds * static_cast<float>(kSampleRate));
    return std::make_shared<Engine::AudioClip>(std::vector<int16_t>(count, level), kSampleRate);
}

std::shared_ptr<SoundTableData> SoundTest::MakeTable(int64_t timeStamp, std::vector<SETable::Data> rows) {
    auto table = std::make_shared<SoundTableData>();
    table->m_timeStamp = timeStamp;
    // Keys and file ids pair up by position, so both lists must keep the same order and length:
    // Button1 is file 1001 and Title is file 3002.
    table->m_keyHashList = {static_cast<int>(SoundId::UISE::Button1),
                            static_cast<int>(SoundId::InGame::Runner_Run_Normal),
                            static_cast<int>(SoundId::BGM::OutGame), static_cast<int>(SoundId::BGM::Title)};
    table->m_fileIdList = {1001, 2001, 3001, 3002};
    table->m_seTableList = std::move(rows);
    table->m_volumeDataKeyList = {7};
    table->m_volumeDataValueList = {-6};
    // The value list points into the name list: file 3002 has value 0, which is "Music". Files
    // without an entry have no bundle of their own.
    table->m_assetBundleNameList = {"Music"};
    table->m_assetBundleKeyList = {3002};
    table->m_assetBundleValueList = {0};
    table->OnLoaded();
    return table;
}

SETable::Data SoundTest::Row(int keyIdHash, AudioCullingTypes culling, int limit, float interval) {
    SETable::Data row;
    row.keyIdHash = keyIdHash;
    row.cullingType = static_cast<uint32_t>(culling);
    row.limitNum = limit;
    row.intervalLimit = interval;
    return row;
}

}  // namespace Korvex::Testing
