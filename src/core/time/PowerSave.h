#pragma once

#include <functional>

#include "src/Prelude.h"
#include "src/core/base/Singleton.h"

namespace Korvex {

/// The power-save setting, under which characters cast only one shadow, and the app's two frame rates. The frame rate
/// does not depend on the setting.
class PowerSave final : public Singleton<PowerSave> {
public:
    static constexpr int FRAMERATE_LOW = 30;
    static constexpr int FRAMERATE_HIGH = 60;

    /// The characters that the setting applies to. The match and home set these from static initialisers, so that
    /// this layer names nothing of them; each is called with the setting and does nothing while its scene is not
    /// there.
    struct CharacterHooks {
        std::function<void(bool powerSave)> applyToMatch;
        std::function<void(bool powerSave)> applyToHome;
    };
    static CharacterHooks& Characters();

    bool IsEnablePowerSave() const { return m_enablePowerSave; }
    void SetEnablePowerSave(bool enable);
    /// Applies the setting to the characters of the match and the home scene, then tells the listener the frame rate.
    void Apply();

    void SetHighFramerate();
    void SetLowFramerate();
    void SetCallbackOnChangeFramerate(Callback<void(int)> listener) { m_onChangeFramerate = std::move(listener); }

private:
    bool m_enablePowerSave = false;
    Callback<void(int)> m_onChangeFramerate;
};

}  // namespace Korvex
