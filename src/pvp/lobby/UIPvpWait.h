#pragma once

#include <cstdint>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// A waiting panel of the matching: the searching sign, or a friend room's number, a back button, and the room's
/// conditions (time of day, innings, batting order, the stadium and its dimensions) over the stadium's picture.
class UIPvpWait final : public Component {
public:
    static constexpr const char* kTemplate = "UIPvpWait";
    static constexpr const char* STADIUM_BG_TEXTURE = "outgame_leagueentry_bg_{0:D2}";
    static constexpr const char* kBackgroundBundle = "UI/HomeLeague/Background";
    /// `battingFirst` of a room: the host's side bats second, or first.
    static constexpr uint32_t kHostHome = 0;
    static constexpr uint32_t kHostAway = 1;

    void Setup();
    void SetRoomId(uint32_t roomId);
    void SetEnableBackButton();
    void SetDisableBackButton();
    void ShowBackButton();
    void HideBackButton();
    void OnPushBack();
    void SetOnCancel(Action onCancel) { m_onCancel = std::move(onCancel); }

    /// Whether this client bats first in a room of that order.
    static bool BatsFirst(uint32_t battingFirst, bool isHost);

protected:
    void OnCreated() override;

private:
    Ref<SceneObject> m_roomNumber;
    Ref<SceneObject> m_searching;
    Ref<Engine::Button> m_backButton;
    std::vector<Ref<Engine::Sprite>> m_roomIdSprite;
    Ref<Engine::Label> m_stadiumNameLabel;
    Ref<Engine::Label> m_stadiumLeftWingValueLabel;
    Ref<Engine::Label> m_stadiumRightWingValueLabel;
    Ref<Engine::Label> m_stadiumBackBoneValueLabel;
    std::vector<Ref<Engine::Label>> m_DetailLabels;
    Ref<AppUITexture> m_backTexture;
    Ref<SceneObject> m_DetailObj;
    Ref<SceneObject> m_Stdobj;
    Ref<SceneObject> m_Maskobj;
    Action m_onCancel;

    REFLECT(UIPvpWait, Component, m_roomNumber, m_searching, m_backButton, m_roomIdSprite, m_stadiumNameLabel,
            m_stadiumLeftWingValueLabel, m_stadiumRightWingValueLabel, m_stadiumBackBoneValueLabel, m_DetailLabels,
            m_backTexture, m_DetailObj, m_Stdobj, m_Maskobj, OnPushBack)
};

}  // namespace Korvex
