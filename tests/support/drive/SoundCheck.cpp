/*
 * Sorts the sounds that start during a match into cues, checks their order and measures how loud
 * the mix gets. The constructor maps sound file ids to cues and subscribes to the audio players'
 * start event, which from then on drives State::Heard. Observe separately renders a frame's worth
 * of samples and keeps the loudest. Both write to one shared State, which Summary prints as
 * numbers and Faults turns into complaints, so those two are worth reading after the match has
 * run.
 */
#include "tests/support/drive/SoundCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Time.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/audio/table/SoundTableData.h"
#include "src/data/storage/FileManager.h"

namespace Testing::Drive {

namespace {

// Count stays last because it sizes the arrays that are indexed by cue.
enum class Cue { Bat, Glove, Umpire, PitchCall, Crowd, Commentary, Other, Count };

// Indexed by Cue, so the names must keep the order of the enum.
constexpr std::array<const char*, static_cast<size_t>(Cue::Count)> kCueNames = {
    "bat", "glove", "umpire", "pitch_calls", "crowd", "commentary", "other"};

/// A glove takes the pitch this long at most before the umpire calls it; in the same frame counts too.
constexpr int64_t kCallFrames = 120;

/// The device's samples that one frame of the game lasts.
constexpr int kFrameSamples = Engine::AudioDevice::kMemorySampleRate / 60;
/// Frames after the start whose sound is not judged: a change of volume reaches the device the frame after the next
/// update, and the device may have mixed ahead of it.
constexpr int kSettleFrames = 3;
/// The loudest sample must reach this at the usual volumes, where a clip peaks far above it.
constexpr float kAudibleLevel = 0.01F;
/// Full scale: a real output clips whatever goes beyond it.
constexpr float kFullScale = 1.0F;

// %g drops trailing zeros: 0.5 prints as "0.5", where std::to_string would give "0.500000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

struct SoundCheck::State {
    // Keyed by the sound file id as decimal text, which Heard compares with the clip's name.
    std::map<std::string, Cue> cues;
    Engine::AudioGroup live;
    std::array<int, static_cast<size_t>(Cue::Count)> counts{};
    // The frame of the last glove that no call has used up yet, or -1.
    int64_t lastGlove = -1;
    /// The frame of a call still waiting for its glove, or -1.
    int64_t pendingCall = -1;
    int callsBeforeGlove = 0;
    int overlappingLines = 0;
    std::optional<float> volume;
    int mixedFrames = 0;
    int soundingFrames = 0;
    float loudest = 0;

    // Registers the file behind a sound id. When two ids share one file, emplace keeps the cue
    // that was added first, so the order of the loops in the constructor decides. An id without a
    // file is skipped, and its sound would count as Other.
    void Add(Cue cue, int64_t id) {
        const Korvex::Ref<Korvex::SoundManager> sound = Korvex::SoundManager::I();
        const std::shared_ptr<Korvex::SoundTableData>& table = sound->soundTableData();
        if (!table) return;
        if (const std::optional<int> file = table->GetSoundFileId(static_cast<int>(id))) {
            cues.emplace(std::to_string(*file), cue);
        }
    }

    // Takes one sound that has just started. A glove at frame 100 covers a call up to frame 220; a
    // call at 221 becomes pending instead. A glove in that same frame 221 still settles it, else
    // the first sound of a later frame counts it as a fault.
    void Heard(const Engine::AudioPlayer& player) {
        const std::string name = player.Clip() ? player.Clip()->Name() : std::string();
        Cue cue = Cue::Other;
        // The mixer group decides before the clip's name does, so a line in the live group is
        // commentary whatever its file is called.
        if (live && player.Group() == live) {
            cue = Cue::Commentary;
        } else if (const auto found = cues.find(name); found != cues.end()) {
            cue = found->second;
        }
        counts[static_cast<size_t>(cue)] += 1;
        const int64_t frame = Engine::Time::FrameCount();
        // A call that came in a frame with no glove yet gets none later: the two sound together or not at all.
        if (pendingCall >= 0 && frame > pendingCall) {
            ++callsBeforeGlove;
            pendingCall = -1;
        }
        switch (cue) {
            case Cue::Glove:
                lastGlove = frame;
                // The call came first within this frame. It uses this glove up, so that the next
                // call needs a glove of its own.
                if (pendingCall == frame) {
                    pendingCall = -1;
                    lastGlove = -1;
                }
                break;
            case Cue::PitchCall:
                // A pitch call counts twice, under its own cue and as an umpire cue, so the counts
                // can add up to more than the sounds heard.
                counts[static_cast<size_t>(Cue::Umpire)] += 1;
                if (lastGlove < 0 || frame - lastGlove > kCallFrames) pendingCall = frame;
                lastGlove = -1;
                break;
            case Cue::Commentary:
                // The player that has just started may itself be in the list, so it is skipped.
                // The break makes a new line count once, however many others it overlaps.
                for (const Korvex::Ref<Engine::AudioPlayer>& other : Engine::AudioPlayer::Playing()) {
                    if (other.Get() != &player && other->Group() == live && other->IsPlaying()) {
                        ++overlappingLines;
                        break;
                    }
                }
                break;
            default: break;
        }
    }
};

SoundCheck::SoundCheck(std::optional<float> volume) : m_State(std::make_shared<State>()) {
    using namespace Korvex::SoundId;
    const Korvex::Ref<Korvex::SoundManager> sound = Korvex::SoundManager::I();
    // With no sound manager nothing is registered, so the counts stay at 0 and Faults names the
    // missing cues.
    if (!sound) return;
    m_State->volume = volume;
    if (volume) {
        // As the options screen keeps them, and as the game applies what is kept.
        Korvex::FileManager::SetOptionBgmVolume(*volume);
        Korvex::FileManager::SetOptionSeVolume(*volume);
        Korvex::FileManager::SetOptionLiveVolume(*volume);
        sound->UpdateConfigVolume();
    }
    // A device that is already open is kept; otherwise one in memory takes the mix, from which
    // Observe can read samples.
    if (!Engine::AudioDevice::IsOpen()) Engine::AudioDevice::OpenInMemory();
    m_State->live = sound->GetAudioMixerGroup("Master/ConfigLive/Live");
    for (const Engine::EnumInfo::Member& member : Engine::EnumInfoOf<InGame>().Members()) {
        const std::string_view name = member.name;
        if (name.starts_with("Bat_Hit") || name.starts_with("Bat_Bunt")) m_State->Add(Cue::Bat, member.value);
        if (name.starts_with("Mitt_Catch")) m_State->Add(Cue::Glove, member.value);
    }
    for (const Engine::EnumInfo::Member& member : Engine::EnumInfoOf<Umpire>().Members()) {
        const std::string_view name = member.name;
        // "Ball" must match in full while "Strike" is a prefix: a longer name that begins with
        // Ball stays a plain umpire cue.
        const bool pitch = name.starts_with("Strike") || name == "Ball";
        m_State->Add(pitch ? Cue::PitchCall : Cue::Umpire, member.value);
    }
    for (const Engine::EnumInfo::Member& member : Engine::EnumInfoOf<Stadium>().Members()) {
        m_State->Add(Cue::Crowd, member.value);
    }
    // The listener holds the state weakly: once this SoundCheck is gone the lock fails and later
    // sounds are ignored.
    const std::weak_ptr<State> weak = m_State;
    Engine::AudioPlayer::Started().Add([weak](const Engine::AudioPlayer& player) {
        if (const std::shared_ptr<State> state = weak.lock()) state->Heard(player);
    });
}

SoundCheck::~SoundCheck() = default;

void SoundCheck::Observe() {
    if (!Engine::AudioDevice::IsOpen()) return;
    State& state = *m_State;
    // The first three frames are rendered but thrown away, the third with a longer stretch to use
    // up what was mixed ahead. Judging starts with the fourth.
    if (++state.mixedFrames <= kSettleFrames) {
        Engine::AudioDevice::Render(state.mixedFrames == kSettleFrames ? 4096 : kFrameSamples);
        return;
    }
    float peak = 0;
    for (const float sample : Engine::AudioDevice::Render(kFrameSamples)) peak = std::max(peak, std::abs(sample));
    state.loudest = std::max(state.loudest, peak);
    // Any sample other than exact zero makes the frame count as sounding, which is what the check
    // at volume 0 relies on.
    if (peak > 0) ++state.soundingFrames;
}

std::string SoundCheck::Summary() const {
    std::string line;
    for (size_t i = 0; i < kCueNames.size(); ++i) {
        line += std::string(i ? " " : "") + kCueNames[i] + " " + std::to_string(m_State->counts[i]);
    }
    // The settling frames are left out of the total: 10 mixed frames give "of 7", and 2 give "of
    // 0" rather than a negative number.
    return line + ", calls with no glove before " + std::to_string(m_State->callsBeforeGlove) +
           ", commentary lines over another " + std::to_string(m_State->overlappingLines) + "; volume " +
           (m_State->volume ? Number(*m_State->volume) : std::string("as set")) + ": frames with sound " +
           std::to_string(m_State->soundingFrames) + " of " +
           std::to_string(std::max(m_State->mixedFrames - kSettleFrames, 0)) + ", loudest sample " +
           Number(m_State->loudest);
}

std::string SoundCheck::Faults() const {
    std::string faults;
    // PitchCall is not asked for by itself, since its sounds already count as Umpire, and Other is
    // never required.
    for (const Cue cue : {Cue::Bat, Cue::Glove, Cue::Umpire, Cue::Crowd, Cue::Commentary}) {
        if (m_State->counts[static_cast<size_t>(cue)] == 0) {
            faults += std::string(" no ") + kCueNames[static_cast<size_t>(cue)] + " cue;";
        }
    }
    // A call still pending at the end had no later sound to turn it into a counted fault, so it is
    // included here.
    if (m_State->callsBeforeGlove > 0 || m_State->pendingCall >= 0)
        faults += " a pitch called before the glove took it;";
    if (m_State->overlappingLines > 0) faults += " two commentary lines at once;";
    // An unset volume does not equal 0, so it takes the audible branch. That branch also complains
    // when no frame was judged, as loudest is then still 0.
    if (m_State->volume == 0.0F) {
        if (m_State->soundingFrames > 0) faults += " sound at volume 0;";
    } else if (m_State->loudest < kAudibleLevel) {
        faults += " nothing audible;";
    }
    if (m_State->loudest > kFullScale) faults += " the mix goes beyond full scale;";
    return faults;
}

}  // namespace Testing::Drive
