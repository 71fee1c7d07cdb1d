// The mix: snapshots for each situation, presets of spatial voices, and the user's volumes.

#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/audio/table/SETable.h"
#include "src/audio/table/SoundUtility.h"
#include "src/data/storage/FileManager.h"

namespace Korvex {
namespace {

constexpr const char* kInGameDefault = "InGameDefault";
constexpr float kPresetTransitionSeconds = 1;

/// The weights of the default snapshot and of the other one, by weight.
constexpr std::array<std::pair<float, float>, 5> kInGameSnapshotWeights = {{
    {0.65F, 0.35F},  // Low
    {0.5F, 0.5F},    // LowMiddle
    {0.35F, 0.65F},  // Middle
    {0.2F, 0.8F},    // MiddleHigh
    {0.0F, 1.0F},    // High
}};

}  // namespace

void SoundManager::TransitionTo(const std::string& snapshotName, float transitionTime) {
    // A name the mixer does not have leaves mixerCurrent as it was. The comparison keeps a
    // repeated request from starting the same transition again.
    if (!m_AudioMixer || !m_AudioMixer->HasSnapshot(snapshotName) || snapshotName == mixerCurrent) return;
    m_AudioMixer->TransitionTo(snapshotName, transitionTime);
    mixerCurrent = snapshotName;
}

void SoundManager::TransitionTo(std::string_view current, std::string_view next, float transitionTime) {
    if (!m_AudioMixer) return;
    // The blend ends with next at full weight, and current is listed at 0 so that nothing of it
    // remains. mixerCurrent is not updated here, so the overload by name still compares with the
    // name stored before.
    const Engine::AudioMixer::WeightedSnapshot blend[] = {{current, 0}, {next, 1}};
    m_AudioMixer->TransitionTo(blend, transitionTime);
}

void SoundManager::TransitionToInGameSnapshot(InGameSnapshotType type, InGameSnapshotWeight weight,
                                              float transitionTime) {
    if (!m_AudioMixer) return;
    // The default mix is one snapshot, so weight has no effect on it.
    if (type == InGameSnapshotType::Default) {
        m_AudioMixer->TransitionTo(kInGameDefault, transitionTime);
        return;
    }
    // The enumerator's value is the row number, so InGameSnapshotWeight and the table must keep
    // the same order. Live with Middle reads row 2 and mixes 0.35 of InGameDefault with 0.65 of
    // InGameLiveMain. A value past the last row makes at() throw.
    const auto [defaultWeight, otherWeight] = kInGameSnapshotWeights.at(static_cast<size_t>(weight));
    const Engine::AudioMixer::WeightedSnapshot blend[] = {
        {kInGameDefault, defaultWeight},
        {type == InGameSnapshotType::Live ? "InGameLiveMain" : "InGameBgmMain", otherWeight}};
    m_AudioMixer->TransitionTo(blend, transitionTime);
}

// Preset 0, or a table that is not created yet, gives the struct's own values: snapshot Default,
// distances 15 and 60. The table supplies no falloff curve, so that stays Logarithmic.
void SoundManager::TransitionPreset(uint32_t presetId) {
    AudioPreset preset;
    if (presetId != 0 && AudioSettingTable::I()->IsCreated()) {
        const AudioSettingTable::Data data = AudioSettingTable::I()->GetData(presetId);
        preset.snapshotName = data.name;
        preset.minDistance = data.minDistance;
        preset.maxDistance = data.maxDistance;
    }
    // Stored before the transition, so the new distances count even if the snapshot is already
    // current or unknown to the mixer.
    m_CurrentPreset = preset;
    TransitionTo(m_CurrentPreset.snapshotName, kPresetTransitionSeconds);
}

void SoundManager::ApplyVolume(const std::string& volumeLabel, float configValue) {
    // Callers pass a linear volume, while the mixer's parameter is in decibels.
    if (m_AudioMixer) m_AudioMixer->SetParameter(volumeLabel, SoundUtility::VolumeToDecibel(configValue));
}

void SoundManager::UpdateConfigVolume() {
    if (!m_AudioMixer) return;
    ApplyVolume("ConfigBGMVolume", FileManager::GetVolumeBgm());
    ApplyVolume("ConfigSEVolume", FileManager::GetVolumeSe());
    ApplyVolume("ConfigLiveVolume", FileManager::GetVolumeLive());
}

void SoundManager::ApplyConfigBGMVolume(float volume, float fadeTime) {
    FadeConfigVolume("ConfigBGMVolume", volume, fadeTime, m_ConfigBgmVolumeFade);
}

void SoundManager::ApplyConfigSEVolume(float volume, float fadeTime) {
    FadeConfigVolume("ConfigSEVolume", volume, fadeTime, m_ConfigSeVolumeFade);
}

void SoundManager::ApplyConfigLiveVolume(float volume) {
    ApplyVolume("ConfigLiveVolume", volume);
}

void SoundManager::FadeConfigVolume(const std::string& volumeLabel, float volume, float fadeTime,
                                    Engine::TweenHandle& tween) {
    // Stops the earlier fade first, or two tweens would write the same parameter. Music and
    // effects pass separate handles, so neither cancels the other.
    tween.Kill();
    // Starts from what the mixer holds now, so a change in the middle of a fade goes on without a
    // jump.
    const std::optional<float> decibels = m_AudioMixer ? m_AudioMixer->Parameter(volumeLabel) : std::nullopt;
    if (!decibels) return;
    // The tween moves the linear volume, and ApplyVolume converts at each step: from 1 to 0.5,
    // InOutQuad passes 0.75 at half time. The label is captured by copy because the callers'
    // string is a temporary that does not outlive the call.
    tween =
        Engine::Tweens::FromTo<float>(Bind(this, [this, volumeLabel](float value) { ApplyVolume(volumeLabel, value); }),
                                      SoundUtility::DecibelToVolume(*decibels), volume, fadeTime)
            .SetEase(Engine::Ease::InOutQuad)
            .SetTarget(this)
            .SetId(volumeLabel);
}

}  // namespace Korvex
