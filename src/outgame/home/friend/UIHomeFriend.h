#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Label;
class Sprite;
class Button;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;
class UIWebViewDialog;

/// The friend-match menu: rooms made at once with three presets, a room of one's own settings, joining a friend's
/// room by its number, and the friend-invitation campaign's banner with its help page.
class UIHomeFriend final : public UIHomePanel {
public:
    NESTED_ENUM(State, int, Top, Create)
    NESTED_ENUM(Result, int, CreateLight, CreateDefault, CreateFull, CreateTest, CreateTest2, CreateTest3, CreateCustom,
                Participation, Back)
    using ResultCallback = Callback<void(Result)>;

    void Open(ResultCallback onResult);
    void ToTop();
    void ToCreate();
    void Hide() override;

    void OnPushCreateLight() { Report(Result::CreateLight); }
    void OnPushCreateDefault() { Report(Result::CreateDefault); }
    void OnPushCreateFull() { Report(Result::CreateFull); }
    void OnPushCreateTest() { Report(Result::CreateTest); }
    void OnPushCreateTest2() { Report(Result::CreateTest2); }
    void OnPushCreateTest3() { Report(Result::CreateTest3); }
    void OnPushCreateCustom() { Report(Result::CreateCustom); }
    void OnPushCreate() { Report(Result::CreateCustom); }
    void OnPushParticipation() { Report(Result::Participation); }
    void OnPushBack();
    void OnPushDetail();

private:
    void Report(Result result);

    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    Ref<AppUITexture> m_LogoTexture;
    Ref<SceneObject> m_friendInvitationRoot;
    Ref<Engine::Label> m_friendInvitationCountLabel;
    State m_state = State::Top;
    ResultCallback m_onResult;
    Ref<UIWebViewDialog> m_UIWebViewDialog;

    REFLECT(UIHomeFriend, UIHomePanel, m_animationPlayer, m_beltAnimationHelper, m_LogoTexture, m_friendInvitationRoot,
            m_friendInvitationCountLabel, OnPushCreateLight, OnPushCreateDefault, OnPushCreateFull, OnPushCreateTest,
            OnPushCreateTest2, OnPushCreateTest3, OnPushCreateCustom, OnPushCreate, OnPushParticipation, OnPushBack,
            OnPushDetail)
};

/// The entry of a friend room's five-digit number on a numeric pad; once the starter is chosen it reports `Enter`.
class UIHomeFriendParticipation final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Enter, Back)
    using ResultCallback = Callback<void(Result)>;
    static constexpr size_t kDigits = 5;

    void Open(ResultCallback onResult);
    void Show() override;
    void Hide() override;
    /// A pad button, named by its value: a digit, -2 to take the last digit back or -3 to clear.
    void OnPushTenKey(Ref<Component> sender);
    void OnPushBack();
    void OnPushDeside();

private:
    void UpdateNumber();
    Routine updateAnimation();

    Ref<SceneObject> m_header;
    std::vector<Ref<Engine::Sprite>> m_numbers;
    std::vector<Ref<Engine::Sprite>> m_numbersNone;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    Ref<Engine::Button> m_desideButton;
    ResultCallback m_onResult;

    REFLECT(UIHomeFriendParticipation, UIHomePanel, m_header, m_numbers, m_numbersNone, m_animationPlayer,
            m_beltAnimationHelper, m_desideButton, OnPushTenKey, OnPushBack, OnPushDeside)
};

}  // namespace Korvex
