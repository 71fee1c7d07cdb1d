#pragma once

#include "src/Prelude.h"
#include "src/core/base/Singleton.h"

namespace Korvex {

class GameCharacterAvatar;
class HomeNpc;
class PlaneProjectionShadow;

/// The power-save setting, under which characters cast only one shadow, and the app's two frame rates. The frame rate
/// does not depend on the setting.
class PowerSave final : public Singleton<PowerSave> {
public:
    static constexpr int FRAMERATE_LOW = 30;
    static constexpr int FRAMERATE_HIGH = 60;

    bool IsEnablePowerSave() const { return m_EnablePowerSave; }
    void SetEnablePowerSave(bool enable);
    /// Applies the setting to the characters of the match and the home scene, then tells the listener the frame rate.
    void Apply();

    void SetHighFramerate();
    void SetLowFramerate();
    void SetCallbackOnChangeFramerate(Callback<void(int)> listener) { m_OnChangeFramerate = std::move(listener); }

    void ApplyGameCharacterAvatar(Ref<GameCharacterAvatar> avatar) const;
    void ApplyGameCharacterNpc(Ref<HomeNpc> npc) const;
    void ApplyPlaneProjectionShadow(Ref<PlaneProjectionShadow> shadow) const;

private:
    void ApplyToMatch() const;
    void ApplyToHome() const;

    bool m_EnablePowerSave = false;
    Callback<void(int)> m_OnChangeFramerate;
};

}  // namespace Korvex
