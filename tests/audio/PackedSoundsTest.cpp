/*
 * Checks the packed audio content against the sound enums of the game. SetUp loads the bundles and
 * the sound table; the tests then go from an enum member to its file id, from there to a bundle or
 * the built-in folder, and look at the samples of the clip they end at. Commentary voices skip the
 * file lookup, since their number is the name of the clip.
 */
#include <cstdlib>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "src/audio/SoundId.h"
#include "src/audio/table/SETable.h"
#include "src/audio/table/SoundTableData.h"
#include "src/match/presentation/commentary/LiveVoiceCatalog.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The game's own sound table and clips, as the match loads them.
class PackedSoundsTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Content.Load({"Audio/Common", "Audio/InGame", "Audio/Stadium/Common", "Audio/Opening",
                                    "Audio/League1", "Audio/League2", "Audio/League3", "Audio/Title", "Audio/Live"}));
        m_Table = m_Content.Resources()->Load<SoundTableData>(IO::Category::Audio, "Setting/SoundTableData");
        ASSERT_TRUE(m_Table);
        SETable::I()->CreateData();
        m_Table->Initialize();
    }

    /// The clip where the sound manager looks for it: the file's own bundle, else the kind's, else built in.
    std::shared_ptr<Engine::AudioClip> ClipOf(int key, std::string bundle, const std::string& builtInFolder) const {
        // A key that the table does not know gives no clip, which the callers report as a missing
        // sound.
        const std::optional<int> fileId = m_Table->GetSoundFileId(key);
        if (!fileId) return nullptr;
        // The parameter is a copy that starts as the kind's bundle. It is replaced only for a file
        // with a bundle of its own, and the caller's string stays as it was.
        m_Table->GetAssetBundleName(*fileId, bundle);
        const std::string name = std::to_string(*fileId);
        // Jingles and music pass an empty name, so without a bundle of their own they go straight
        // to the built-in folder.
        if (!bundle.empty()) {
            if (auto clip = AssetBundleManager::I()->Get<Engine::AudioClip>("Audio/" + bundle, name)) return clip;
        }
        return m_Content.Resources()->Load<Engine::AudioClip>(IO::Category::Audio, builtInFolder + "/" + name);
    }

    // Walks the reflected members of the enum, so a sound added to it is checked without a change
    // here.
    template <class E>
    void ExpectEveryMemberSounds(const std::string& bundle, const std::string& builtInFolder = "Se") {
        for (const Engine::EnumInfo::Member& member : Engine::EnumInfoOf<E>().Members()) {
            if (member.value == -1) continue;
            const auto clip = ClipOf(static_cast<int>(member.value), bundle, builtInFolder);
            // A failed ASSERT leaves only this helper: the first missing clip ends the check of
            // its enum, and the enums after it are still checked.
            ASSERT_TRUE(clip) << member.name;
            EXPECT_GT(clip->Length(), 0.05f) << member.name;
            int peak = 0;
            // Samples are widened to int before the absolute value is taken, since 32768, the
            // magnitude of the lowest sample, does not fit in 16 bits. The 3000 asked for below is
            // about 9% of that full scale.
            for (const int16_t sample : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
            EXPECT_GT(peak, 3000) << member.name << " is silent";
        }
    }

    ::Testing::PackedBundles m_Content;
    std::shared_ptr<SoundTableData> m_Table;
};

TEST_F(PackedSoundsTest, EverySoundOfTheMatchHasAnAudibleClipWhereTheManagerLooks) {
    ExpectEveryMemberSounds<SoundId::UISE>("Common");
    ExpectEveryMemberSounds<SoundId::InGame>("InGame");
    ExpectEveryMemberSounds<SoundId::InGameMatch>("InGame");
    ExpectEveryMemberSounds<SoundId::Umpire>("InGame");
    ExpectEveryMemberSounds<SoundId::Jingle>("");
    ExpectEveryMemberSounds<SoundId::Stadium>("Stadium/Common");
    ExpectEveryMemberSounds<SoundId::Opening>("Opening");
    ExpectEveryMemberSounds<SoundId::OpeningSE>("Opening");
    ExpectEveryMemberSounds<SoundId::BGM>("", "Bgm");
}

TEST_F(PackedSoundsTest, LoopsAreTrackedSoThatTheirGroupsCanStopThem) {
    for (const SoundId::Stadium bed : {SoundId::Stadium::Audience_Base_0, SoundId::Stadium::Audience_Base_1,
                                       SoundId::Stadium::Audience_Base_2, SoundId::Stadium::Audience_Base_3}) {
        const SETable::Data& row = SETable::I()->GetSeData(static_cast<int32_t>(bed));
        // Comparing the key makes sure that the lookup found this sound's own row and not some
        // other.
        EXPECT_EQ(row.keyIdHash, static_cast<int32_t>(bed));
        EXPECT_NE(row.CullingType, AudioCullingTypes::NONE);
        EXPECT_GE(row.limitNum, 1);
    }
    const auto bed = ClipOf(static_cast<int>(SoundId::Stadium::Audience_Base_0), "Stadium/Common", "Se");
    ASSERT_TRUE(bed);
    EXPECT_GE(bed->Length(), 1.0f);  // a bed, not a blip, under the whole match
}

TEST_F(PackedSoundsTest, EveryCommentaryVoiceHasItsOwnAudibleClip) {
    // Holds whole sample lists, so two voices count as the same only if every sample agrees.
    std::set<std::vector<int16_t>> distinct;
    const std::vector<uint32_t> voices = ReachableLiveVoices();
    for (const uint32_t number : voices) {
        // Clips are named by the number padded to four digits: 7 becomes "0007".
        const std::string name = Format("{0:D4}", number);
        const auto clip = AssetBundleManager::I()->Get<Engine::AudioClip>("Audio/Live", name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.3f) << name;
        int peak = 0;
        for (const int16_t sample : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        EXPECT_GT(peak, 3000) << name << " is silent";
        distinct.insert(clip->Samples());
        EXPECT_EQ(m_Table->GetVolumeData(static_cast<int>(number)), -7) << name << " has no gain row";
    }
    // The set keeps equal clips once: 100 voices of which two share a clip would leave 99.
    EXPECT_EQ(distinct.size(), voices.size()) << "two voices sound the same";
}

}  // namespace
}  // namespace Korvex
