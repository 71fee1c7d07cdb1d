#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Button;
class CenterOnChild;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;

/// The friend-room editor: a carousel of stadiums (those not yet won greyed out and locked), day or night, the
/// innings and which side bats first; it writes them into the room settings of `HomeManager` and, once the starter is
/// chosen, reports `Create`.
class UIHomeFriendCreate final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Create, Back)
    using ResultCallback = Callback<void(Result)>;

    /// Units between neighbouring stadium slots.
    static constexpr float SCROLL_WIDTH = 650.0f;

    void Open(ResultCallback onResult);
    void Show() override;
    void Hide() override;
    /// The home stadium of the user's club.
    static int GetPresetStadiumId();

    void OnPushPlusStadium();
    void OnPushMinusStadium();
    void OnPushSky() { ToggleSky(); }
    void OnPushPlusSky() { ToggleSky(); }
    void OnPushMinusSky() { ToggleSky(); }
    void OnPushPlusInning();
    void OnPushMinusInning();
    void OnPushPlusFirst();
    void OnPushMinusFirst() { OnPushPlusFirst(); }
    void OnPushBack();
    void OnPushDeside();
    void OnCenter(Ref<SceneObject> centeredObject);

private:
    FieldType FindStadiumId(int index) const;
    void SetStadiumTexture(int idx, uint32_t stadiumId, bool isNight);
    void SetLock(int idx, uint32_t stadiumId);
    void SetButtonColor(bool isEnable);
    void UpdateSkyTypeText();
    void UpdateInningText();
    void UpdateBattingFirstText();
    void ToggleSky();
    void RefreshSky();
    void RefreshSky(SkyType sky);
    static bool IsMyStadium(uint32_t stadiumId);
    void MoveScrollStadium(bool isLeft);
    Routine updateAnimation();
    Ref<SceneObject> SlotOf(int idx) const;
    bool IsLocked(int idx) const;

    Ref<SceneObject> m_header;
    std::vector<Ref<AppUITexture>> m_stadiumTexture;
    std::vector<uint32_t> m_stadiumTextureIds;
    std::vector<Ref<AppUITexture>> m_stadiumTextTexture;
    std::vector<Ref<SceneObject>> m_lockRoot;
    std::vector<Ref<Engine::Label>> m_lockText;
    Ref<Engine::ScrollView> m_scroll;
    Ref<Engine::Label> m_sky;
    Ref<Engine::Label> m_inning;
    Ref<Engine::Label> m_first;
    Ref<Engine::Button> m_button;
    std::vector<Ref<SceneObject>> m_changeSkyButtons;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    ResultCallback m_onResult;
    std::vector<FieldType> m_fieldTypes;
    int m_fieldTypeIndex = 0;
    Ref<Engine::CenterOnChild> m_ucoc;
    int m_leftIndex = 0;
    int m_rightIndex = 0;
    int m_moveWorldIndex = 0;
    int m_centerIndex = 0;
    /// The decide button's colours as the template gives them, which stand for white.
    std::optional<std::array<Color, 2>> m_buttonColors;

    REFLECT(UIHomeFriendCreate, UIHomePanel, m_header, m_stadiumTexture, m_stadiumTextTexture, m_lockRoot, m_lockText,
            m_scroll, m_sky, m_inning, m_first, m_button, m_changeSkyButtons, m_animationPlayer, m_beltAnimationHelper,
            OnPushPlusStadium, OnPushMinusStadium, OnPushSky, OnPushPlusSky, OnPushMinusSky, OnPushPlusInning,
            OnPushMinusInning, OnPushPlusFirst, OnPushMinusFirst, OnPushBack, OnPushDeside)
};

}  // namespace Korvex
