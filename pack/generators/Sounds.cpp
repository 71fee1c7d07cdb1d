// The game's sounds, synthesised: a clip for every member of the sound enumerations, and the sound table that leads
// from each to its clip. Bat cracks and glove pops are noise bursts, the umpire's calls and the announcer's lines
// short tones, the crowd filtered noise, the music short loops of a few notes. Each commentary voice is a short run of
// syllables, one for each digit of its number, so that no two voices sound alike.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "pack/Generator.h"
#include "src/audio/SoundId.h"
#include "src/match/presentation/commentary/LiveVoiceCatalog.h"

namespace {

constexpr int kRate = 11025;

/// The same noise for the same seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_State(seed * 2654435761U + 1U) {}
    float Next() {
        m_State = m_State * 1664525U + 1013904223U;
        return static_cast<float>(m_State >> 8) / static_cast<float>(1U << 23) - 1.0f;
    }

private:
    uint32_t m_State;
};

bool Has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

enum class Voice { Blip, Bat, Glove, Call, Crowd, Cheer, Music, Line };

Voice VoiceOf(std::string_view kind, std::string_view name) {
    if (kind == "BGM") return Voice::Music;
    if (kind == "Umpire") return Voice::Call;
    if (kind == "Opening" || kind == "Announcer") return Voice::Line;
    if (kind == "Stadium") {
        return Has(name, "Base") || Has(name, "Loop") || Has(name, "Ambient") ? Voice::Crowd : Voice::Cheer;
    }
    if (Has(name, "Hit") || Has(name, "Bat") || Has(name, "Foul") || Has(name, "Bunt")) return Voice::Bat;
    if (Has(name, "Catch") || Has(name, "Glove") || Has(name, "Mitt")) return Voice::Glove;
    if (Has(name, "Cheer") || Has(name, "Audience") || Has(name, "Crowd")) return Voice::Cheer;
    return Voice::Blip;
}

/// Each member's own pitch, from its name.
float PitchOf(std::string_view name) {
    uint32_t h = 0;
    for (const char c : name) h = h * 31U + static_cast<unsigned char>(c);
    return 440.0f * std::pow(2.0f, static_cast<float>(h % 24U) / 12.0f);
}

std::vector<float> Synthesise(Voice voice, std::string_view name, uint32_t seed) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    Noise noise(seed);
    const float pitch = PitchOf(name);
    const auto length = [](float seconds) { return static_cast<size_t>(seconds * kRate); };
    std::vector<float> out;
    switch (voice) {
        case Voice::Blip:
            out.resize(length(0.08f));
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                out[i] = 0.5f * std::sin(kTau * pitch * t) * std::exp(-t * 40);
            }
            break;
        case Voice::Bat:
            // A sharp crack: noise and a bright ring, both gone in a tenth of a second.
            out.resize(length(0.25f));
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                out[i] = (0.7f * noise.Next() + 0.5f * std::sin(kTau * 1250 * t)) * std::exp(-t * 30);
            }
            break;
        case Voice::Glove: {
            // A dull pop: low-passed noise over a low thump.
            out.resize(length(0.15f));
            float low = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                low += 0.15f * (noise.Next() - low);
                out[i] = (1.5f * low + 0.6f * std::sin(kTau * 180 * t)) * std::exp(-t * 35);
            }
            break;
        }
        case Voice::Call:
        case Voice::Line: {
            // Two tones in place of the spoken words.
            const float seconds = voice == Voice::Call ? 0.35f : 0.6f;
            out.resize(length(seconds));
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float f = t < seconds / 2 ? pitch / 2 : pitch * 0.75f / 2;
                const float edge = std::min({1.0f, t * 100, (seconds - t) * 100});
                out[i] = 0.4f * edge * (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t));
            }
            break;
        }
        case Voice::Crowd: {
            // A murmur that loops: band-passed noise, slowly swelling and falling twice over the loop.
            const float seconds = 2;
            out.resize(length(seconds));
            float low = 0, band = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                low += 0.3f * (noise.Next() - low);
                band += 0.05f * (low - band);
                out[i] = 1.2f * (low - band) * (0.8f + 0.2f * std::sin(kTau * t / seconds * 2));
            }
            break;
        }
        case Voice::Cheer: {
            const float seconds = 1.5f;
            out.resize(length(seconds));
            float low = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                low += 0.4f * (noise.Next() - low);
                out[i] = low * std::min(1.0f, t * 6) * std::exp(-t * 1.5f);
            }
            break;
        }
        case Voice::Music: {
            // Eight notes of a major arpeggio from the member's own key, over a soft bass: a two-second loop.
            constexpr float kSteps[] = {0, 4, 7, 12, 7, 4, 9, 7};
            const float note = 0.25f;
            out.resize(length(note * 8));
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const int step = std::min(7, static_cast<int>(t / note));
                const float within = t - static_cast<float>(step) * note;
                const float f = pitch / 2 * std::pow(2.0f, kSteps[step] / 12);
                out[i] = 0.3f * std::sin(kTau * f * t) * std::exp(-within * 6) + 0.15f * std::sin(kTau * pitch / 4 * t);
            }
            break;
        }
    }
    return out;
}

/// The level of each kind of voice in the mix, in decibels. Each clip is made near full scale, and a busy moment of a
/// match sounds the crowd's murmur, two or three cheers, an umpire's call, a bat or a glove and a commentary line at
/// once: these levels leave that sum headroom below full scale, with the crowd lowest and the calls and the bat on top.
int LevelOf(Voice voice) {
    switch (voice) {
        case Voice::Blip: return -10;
        case Voice::Bat: return -9;
        case Voice::Glove: return -10;
        case Voice::Call: return -9;
        case Voice::Line: return -8;
        case Voice::Crowd: return -14;
        case Voice::Cheer: return -12;
        case Voice::Music: return -10;
    }
    return 0;
}

/// A synthesised clip as the WAV file content holds.
Engine::Bytes Wav(const std::vector<float>& samples, int rate) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float clamped = std::max(-1.0f, std::min(1.0f, samples[i]));
        pcm[i] = static_cast<int16_t>(std::lround(clamped * 32767));
    }
    return Engine::AudioClip(std::move(pcm), rate).EncodeWav();
}

/// Where a kind's clips lie: the bundle the sound manager looks in first, or "" for the built-in folder.
std::string BundleOf(std::string_view kind, std::string_view name) {
    if (kind == "BGM") {
        if (name == "League1" || name == "League2" || name == "League3" || name == "Title") return std::string(name);
        return "";
    }
    if (kind == "UISE") return "Common";
    if (kind == "InGame" || kind == "InGameMatch" || kind == "Umpire" || kind == "Jingle") return "InGame";
    if (kind == "Stadium") return "Stadium/Common";
    if (kind == "Opening" || kind == "OpeningSE") return "Opening";
    // The tutorial's talks load the announcer's voices before each line and release them when the tutorial ends.
    if (kind == "Announcer") return "Announcer";
    return "";
}

struct Table {
    std::vector<int32_t> keys, files, bundleKeys, bundleValues, volumeKeys, volumeValues;
    std::vector<std::string> bundleNames;
    std::string rows;
    std::map<std::string, Engine::Bytes> clips;  // content path with extension, WAV

    int BundleIndex(const std::string& name) {
        for (size_t i = 0; i < bundleNames.size(); ++i) {
            if (bundleNames[i] == name) return static_cast<int>(i);
        }
        bundleNames.push_back(name);
        return static_cast<int>(bundleNames.size()) - 1;
    }
};

template <class E>
void AddKind(Table& table, int kindIndex) {
    const std::string kind(Engine::EnumInfoOf<Korvex::SoundId::IdKindList>().NameOf(kindIndex));
    std::vector<int64_t> seen;
    int index = 0;
    for (const Engine::EnumInfo::Member& member : Engine::EnumInfoOf<E>().Members()) {
        if (member.value == -1 || std::ranges::find(seen, member.value) != seen.end()) continue;
        seen.push_back(member.value);
        const int fileId = 100000 + kindIndex * 1000 + index++;
        const auto key = static_cast<int32_t>(member.value);
        table.keys.push_back(key);
        table.files.push_back(fileId);
        const Voice voice = VoiceOf(kind, member.name);
        const bool loops = voice == Voice::Crowd || voice == Voice::Music;
        // priority, voices and culling: a loop keeps one voice, an effect up to four, the oldest giving way; and the
        // level of the voice's kind in the mix.
        table.rows += "  - {keyIdHash: " + std::to_string(key) + ", id: " + std::to_string(fileId) +
                      ", priority: " + std::to_string(loops ? 64 : 128) +
                      ", volumeOffset: " + std::to_string(LevelOf(voice)) +
                      ", limitNum: " + std::to_string(loops ? 1 : 4) + ", cullingType: 2}\n";
        const std::string bundle = BundleOf(kind, member.name);
        std::string path;
        if (!bundle.empty()) {
            table.bundleKeys.push_back(fileId);
            table.bundleValues.push_back(table.BundleIndex(bundle));
            path = "bundles/Audio/" + bundle + "/";
        } else {
            path = kind == "BGM" ? "resources/Audio/Bgm/" : "resources/Audio/Se/";
        }
        table.clips[path + std::to_string(fileId) + ".wav"] =
            Wav(Synthesise(voice, member.name, static_cast<uint32_t>(fileId)), kRate);
    }
}

constexpr int kLiveRate = 6000;
constexpr int kLiveGainDb = -7;

/// A commentary voice in place of the spoken line: one voiced syllable for each digit of its number, on a pentatonic
/// scale, rising for the first half and falling for the rest like a sentence.
std::vector<float> SynthesiseLine(uint32_t number) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    constexpr float kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    constexpr float kSyllable = 0.09f;
    constexpr float kGap = 0.02f;
    std::string digits = std::to_string(number);
    while (digits.size() < 4) digits.insert(digits.begin(), '0');
    const auto samplesPer = static_cast<size_t>((kSyllable + kGap) * kLiveRate);
    std::vector<float> out(samplesPer * digits.size() + static_cast<size_t>(0.05f * kLiveRate), 0.0f);
    for (size_t s = 0; s < digits.size(); ++s) {
        const float contour = s * 2 < digits.size() ? static_cast<float>(s) : static_cast<float>(digits.size() - s);
        const float f = 196.0f * std::pow(2.0f, (kScale[digits[s] - '0'] + contour) / 12.0f);
        for (size_t i = 0; i < static_cast<size_t>(kSyllable * kLiveRate); ++i) {
            const float t = static_cast<float>(i) / kLiveRate;
            const float edge = std::min({1.0f, t * 150, (kSyllable - t) * 150});
            const float wave =
                std::sin(kTau * f * t) + 0.4f * std::sin(kTau * 2 * f * t) + 0.15f * std::sin(kTau * 3 * f * t);
            out[s * samplesPer + i] = 0.45f * edge * wave;
        }
    }
    return out;
}

/// A clip for every voice the commentary can ask for, named by its number in four digits at least, and its gain.
void AddLiveVoices(Table& table) {
    for (const uint32_t number : Korvex::ReachableLiveVoices()) {
        std::string name = std::to_string(number);
        while (name.size() < 4) name.insert(name.begin(), '0');
        table.clips["bundles/Audio/Live/" + name + ".wav"] = Wav(SynthesiseLine(number), kLiveRate);
        table.volumeKeys.push_back(static_cast<int32_t>(number));
        table.volumeValues.push_back(kLiveGainDb);
    }
}

template <class T>
std::string List(const std::vector<T>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        if constexpr (std::is_same_v<T, std::string>) {
            text += "\"" + values[i] + "\"";
        } else {
            text += std::to_string(values[i]);
        }
    }
    return text + "]";
}

}  // namespace

static Pack::Generator s_Sounds{
    "Sounds", [](Pack::Output& out) {
        namespace Id = Korvex::SoundId;
        using Kind = Id::IdKindList;
        Table table;
        AddKind<Id::BGM>(table, static_cast<int>(Kind::BGM));
        AddKind<Id::UISE>(table, static_cast<int>(Kind::UISE));
        AddKind<Id::Home>(table, static_cast<int>(Kind::Home));
        AddKind<Id::Jingle>(table, static_cast<int>(Kind::Jingle));
        AddKind<Id::Quest>(table, static_cast<int>(Kind::Quest));
        AddKind<Id::Career>(table, static_cast<int>(Kind::Career));
        AddKind<Id::Gacha>(table, static_cast<int>(Kind::Gacha));
        AddKind<Id::InGame>(table, static_cast<int>(Kind::InGame));
        AddKind<Id::Umpire>(table, static_cast<int>(Kind::Umpire));
        AddKind<Id::InGameMatch>(table, static_cast<int>(Kind::InGameMatch));
        AddKind<Id::Stadium>(table, static_cast<int>(Kind::Stadium));
        AddKind<Id::Opening>(table, static_cast<int>(Kind::Opening));
        AddKind<Id::OpeningSE>(table, static_cast<int>(Kind::OpeningSE));
        AddKind<Id::Announcer>(table, static_cast<int>(Kind::Announcer));
        AddLiveVoices(table);
        // Each clip is named by its file id in the sound table.
        for (auto& [path, wav] : table.clips) {
            out.AddFile(path, std::move(wav));
        }
        out.AddYaml("resources/Audio/Setting/SoundTable",
                    "# Leads from each sound id to its synthesised clip, and from the clip to its bundle.\n"
                    "SoundTableData:\n"
                    "  $type: SoundTableData\n"
                    "  timeStamp: 1\n"
                    "  keyHashList: " +
                        List(table.keys) +
                        "\n"
                        "  fileIdList: " +
                        List(table.files) +
                        "\n"
                        "  volumeDataKeyList: " +
                        List(table.volumeKeys) +
                        "\n"
                        "  volumeDataValueList: " +
                        List(table.volumeValues) +
                        "\n"
                        "  assetBundleNameList: " +
                        List(table.bundleNames) +
                        "\n"
                        "  assetBundleKeyList: " +
                        List(table.bundleKeys) +
                        "\n"
                        "  assetBundleValueList: " +
                        List(table.bundleValues) +
                        "\n"
                        "  seTableList:\n" +
                        table.rows);
    }};
