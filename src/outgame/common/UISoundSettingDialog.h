/*
 * Declares two small settings dialogs with the same life cycle: Instantiate, Init, then Show for
 * each opening, with a callback that is run on closing. The sound dialog uses buttons for on and
 * off plus a slider for each channel, and the notification dialog uses pairs of toggles. Both keep
 * copies of the stored options in members, loaded by Show and used to ignore events that change
 * nothing. The stored options remain the source for what the mixer is given.
 */
#pragma once

#include "src/Prelude.h"

namespace Engine {
class Button;
class Slider;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;

/// The sound settings: music, effects and commentary, each on or off with its volume. Every change is stored on the
/// device at once and applied to the mixer at once; a channel that is off plays at volume 0 and keeps its stored
/// volume, and its slider cannot be moved.
class UISoundSettingDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UISoundSettingDialog";
    // Passed along when the music and effects volumes are applied; commentary is applied without
    // it.
    static constexpr float CHANGE_FADE_TIME = 0.3F;

    /// An inactive dialog under `parent`.
    static Ref<UISoundSettingDialog> Instantiate(Ref<SceneObject> parent);
    // Nothing to prepare, but the settings screen calls it after creating the dialog, as it does
    // for its other children.
    void Init() {}
    // Also applies the stored volumes to the mixer, besides filling the widgets.
    void Show(Action onClose);
    void OnClickClose();

    // The three setters store the state, redraw the channel and apply the volume, without a check
    // for an unchanged state and without a sound. The button handlers add both.
    void SetBgm(bool enabled);
    void SetSe(bool enabled);
    void SetLive(bool enabled);
    void OnChangeBgmVolume();
    void OnChangeSeVolume();
    void OnChangeLiveVolume();
    void OnChangeBgmOn();
    void OnChangeBgmOff();
    void OnChangeSeOn();
    void OnChangeSeOff();
    void OnChangeLiveOn();
    void OnChangeLiveOff();

    // These report the members, which hold their default of true until Show has loaded the stored
    // options.
    bool IsBgmOn() const { return m_OnBgm; }
    bool IsSeOn() const { return m_OnSe; }
    bool IsLiveOn() const { return m_OnLive; }

private:
    // Points at one channel's widget members so that ShowChannel can serve all three. The pointers
    // refer to members of the dialog and are meant for the length of the call. The references they
    // lead to may be empty.
    struct Channel {
        Ref<Engine::Button>* on;
        Ref<Engine::Button>* off;
        Ref<Engine::Slider>* slider;
        Ref<Engine::Button>* sliderCollider;
        Ref<Engine::Sprite>* tabOn;
        Ref<Engine::Sprite>* tabOff;
    };
    void ShowChannel(const Channel& channel, bool enabled);
    // Static because the volumes come from FileManager, not from this object. Without a
    // SoundManager they do nothing.
    static void ApplyBgm();
    static void ApplySe();
    static void ApplyLive();

    Ref<Engine::Button> m_ToggleBgmOn;
    Ref<Engine::Button> m_ToggleBgmOff;
    Ref<Engine::Button> m_ToggleSeOn;
    Ref<Engine::Button> m_ToggleSeOff;
    Ref<Engine::Button> m_ToggleLiveOn;
    Ref<Engine::Button> m_ToggleLiveOff;
    Ref<Engine::Slider> m_SliderBgmVolume;
    Ref<Engine::Slider> m_SliderSeVolume;
    Ref<Engine::Slider> m_SliderLiveVolume;
    /// The sliders' touch; off while their channel is.
    Ref<Engine::Button> m_SliderBgmCollider;
    Ref<Engine::Button> m_SliderSeCollider;
    Ref<Engine::Button> m_SliderLiveCollider;
    Ref<Engine::Sprite> m_SliderBgmTabOn;
    Ref<Engine::Sprite> m_SliderBgmTabOff;
    Ref<Engine::Sprite> m_SliderSeTabOn;
    Ref<Engine::Sprite> m_SliderSeTabOff;
    Ref<Engine::Sprite> m_SliderLiveTabOn;
    Ref<Engine::Sprite> m_SliderLiveTabOff;
    // The last volume handled for each channel, which the slider handlers compare against. The -1
    // stands until Show reads the stored volume.
    float m_bgmVolume = -1;
    float m_seVolume = -1;
    float m_liveVolume = -1;
    // Like the volumes, these are replaced by the stored options in Show; the defaults matter only
    // before that.
    bool m_OnBgm = true;
    bool m_OnSe = true;
    bool m_OnLive = true;
    Ref<Engine::Button> m_ButtonClose;
    Ref<DialogAnimationHelper> m_SoundSettingDialogAnim;
    // Replaced by each Show and called by OnClickClose; it may be empty.
    Action m_OnClose;

    // Lists the widgets and handlers; the remembered volumes, states and close callback are left
    // out because Show fills them.
    REFLECT(UISoundSettingDialog, Component, m_ToggleBgmOn, m_ToggleBgmOff, m_ToggleSeOn, m_ToggleSeOff, m_ToggleLiveOn,
            m_ToggleLiveOff, m_SliderBgmVolume, m_SliderSeVolume, m_SliderLiveVolume, m_SliderBgmCollider,
            m_SliderSeCollider, m_SliderLiveCollider, m_SliderBgmTabOn, m_SliderBgmTabOff, m_SliderSeTabOn,
            m_SliderSeTabOff, m_SliderLiveTabOn, m_SliderLiveTabOff, m_ButtonClose, m_SoundSettingDialogAnim,
            OnClickClose, OnChangeBgmVolume, OnChangeSeVolume, OnChangeLiveVolume, OnChangeBgmOn, OnChangeBgmOff,
            OnChangeSeOn, OnChangeSeOff, OnChangeLiveOn, OnChangeLiveOff)
};

/// Two local notification switches.
class UINotificationSettingDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UINotificationSettingDialog";

    static Ref<UINotificationSettingDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}
    // Loads the two stored choices on every opening, so changes made elsewhere are picked up.
    void Show(Action onClose);
    void OnClickClose();
    void OnChangeCompleteBuildingOn();
    void OnChangeCompleteBuildingOff();
    void OnChangeFullCollectMoneyOn();
    void OnChangeFullCollectMoneyOff();

private:
    // Sets both toggle pairs from the two flags below, skipping toggles that are absent.
    void Refresh();

    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::Toggle> m_ToggleCompleteBuildingOn;
    Ref<Engine::Toggle> m_ToggleCompleteBuildingOff;
    Ref<Engine::Toggle> m_ToggleFullCollectMoneyOn;
    Ref<Engine::Toggle> m_ToggleFullCollectMoneyOff;
    Ref<DialogAnimationHelper> m_NotificationSettingDialogAnim;
    Action m_OnClose;
    // The choices last loaded or set. The handlers test them to ignore the side already chosen,
    // and Refresh draws from them.
    bool m_OnCompleteBuilding = true;
    bool m_OnFullCollectMoney = true;

    REFLECT(UINotificationSettingDialog, Component, m_ButtonClose, m_ToggleCompleteBuildingOn,
            m_ToggleCompleteBuildingOff, m_ToggleFullCollectMoneyOn, m_ToggleFullCollectMoneyOff,
            m_NotificationSettingDialogAnim, OnClickClose, OnChangeCompleteBuildingOn, OnChangeCompleteBuildingOff,
            OnChangeFullCollectMoneyOn, OnChangeFullCollectMoneyOff)
};

}  // namespace Korvex
