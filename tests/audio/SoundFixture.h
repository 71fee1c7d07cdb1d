#pragma once

#include <map>
#include <set>

#include "engine/audio/AudioPlayer.h"
#include "src/audio/SoundAssets.h"
#include "src/audio/SoundManager.h"
#include "src/audio/table/SoundTableData.h"
#include "src/audio/voices/AudioObjectPool.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {

/// Built-in resources and held bundles in memory.
class MemorySoundAssets final : public SoundAssets {
public:
    Engine::AssetPtr LoadBuiltIn(std::string_view path, Engine::AssetType type) override;
    Engine::AssetPtr FromBundle(std::string_view bundleName, std::string_view assetName,
                                Engine::AssetType type) override;
    bool IsManifestLoaded() const override { return isManifestLoaded; }
    bool IsBundleLoaded(std::string_view bundleName) const override {
        return loadedBundles.contains(std::string(bundleName));
    }
    /// Answers at once when the bundle is held.
    void LoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                   Callback<void(Engine::AssetPtr)> loaded) override;

    /// By path, such as "Se/1001".
    std::map<std::string, Engine::AssetPtr> builtIn;
    /// By bundle and asset name. A bundle is held once it is in `loadedBundles`.
    std::map<std::pair<std::string, std::string>, Engine::AssetPtr> bundled;
    std::set<std::string> loadedBundles;
    bool isManifestLoaded = false;
    std::vector<std::string> asyncLoads;
};

/// A sound manager with the voice pool, a main mixer and a small table:
///
/// | sound | file | where |
/// |---|---|---|
/// | UISE.Button1 | 1001 | built in |
/// | InGame.Runner_Run_Normal | 2001 | bundle Audio/InGame |
/// | BGM.OutGame | 3001 | built in, level 8000 |
/// | BGM.Title | 3002 | bundle Audio/Music, level 4000 |
/// | commentary line 7 | 0007 | bundle Audio/Live, at -6 dB |
///
/// Every clip is a steady level, half a second long unless it is music (four seconds).
class SoundTest : public ::Testing::EngineTest {
protected:
    SoundTest() { Prepare(); }

    /// Puts the assets and the voice pool in place, as after every engine restart.
    void Prepare();

    static std::shared_ptr<Engine::AudioClip> SteadyClip(float seconds, int16_t level = 8000);
    /// A table with the sounds above and these playback rows.
    static std::shared_ptr<SoundTableData> MakeTable(int64_t timeStamp, std::vector<SETable::Data> rows = {});
    static SETable::Data Row(int keyIdHash, AudioCullingTypes culling, int limit, float interval = 0);
    /// Also sets the manager up.
    void CreateManager();

    static int FreeVoices() { return AudioObjectPool::I()->CachedObjectCount(); }
    Ref<SoundManager> Sound() const { return m_Manager; }

    MemorySoundAssets* m_Assets = nullptr;
    std::shared_ptr<Engine::AudioMixer> m_Mixer = std::make_shared<Engine::AudioMixer>();

private:
    Ref<SoundManager> m_Manager;
};

}  // namespace Korvex::Testing
