/*
 * Stores the power-save setting and passes it to the character hooks, and switches the target
 * frame rate separately. Changing the rate does not call the listener; Apply does.
 */
#include "src/core/time/PowerSave.h"

namespace Korvex {

PowerSave::CharacterHooks& PowerSave::Characters() {
    static CharacterHooks hooks;
    return hooks;
}

void PowerSave::SetEnablePowerSave(bool enable) {
    m_enablePowerSave = enable;
    Apply();
}

void PowerSave::Apply() {
    // An empty std::function throws when called, so each hook is tested first.
    const CharacterHooks& hooks = Characters();
    if (hooks.applyToMatch) hooks.applyToMatch(m_enablePowerSave);
    if (hooks.applyToHome) hooks.applyToHome(m_enablePowerSave);
    m_onChangeFramerate(Time::TargetFrameRate());
}

void PowerSave::SetHighFramerate() {
    Time::SetTargetFrameRate(FRAMERATE_HIGH);
}

void PowerSave::SetLowFramerate() {
    Time::SetTargetFrameRate(FRAMERATE_LOW);
}

}  // namespace Korvex
