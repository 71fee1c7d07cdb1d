/*
 * Declares the pooled row that the friend lists create from a template, fill with SetData and show
 * or hide as pages load.
 */
#pragma once

#include <memory>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

struct FriendUserModel;
class UIOPlayerIconBase;

/// One player of a friend list: team, rank, name, comment, last login, rating, relation and leader.
class UIFriendProfileItem final : public KuiObject {
public:
    // Spacing between rows: the list places row k at y -255 * k, so row 2 stands at -510.
    static constexpr float Height = 255.0F;
    static constexpr const char* kTemplate = "UIFriendProfileItem";

    void Initialize() override {}
    void SetOnPushUser(Action action);
    void SetOnPushPlayer(Action action);
    void Visible();
    void Hidden();
    void SetData(const FriendUserModel& user);
    void SetupRelation(const FriendUserModel& user);
    // Called by the list after a follow change, so that only the relation icon is redrawn.
    void UpdateRelation(const FriendUserModel& user) { SetupRelation(user); }
    void SetEnableButton(bool enable);

private:
    Ref<Engine::Widget> m_rootWidget;
    Ref<Engine::Label> m_teamNameLabel;
    Ref<Engine::Label> m_userRankLabel;
    Ref<Engine::Label> m_userNameLabel;
    Ref<Engine::Label> m_userCommentLabel;
    Ref<Engine::Label> m_lastLoginLabel;
    Ref<Engine::Sprite> m_relationIcon;
    Ref<Engine::Button> m_userButton;
    Ref<Engine::Button> m_playerButton;
    Ref<SceneObject> m_iconRoot;
    // Created by SetData on first use and therefore not among the reflected fields below; null
    // until a user with a leader has been shown.
    Ref<UIOPlayerIconBase> m_playerIcon;
    Ref<Engine::Label> m_ratingLabel;

    REFLECT(UIFriendProfileItem, KuiObject, m_rootWidget, m_teamNameLabel, m_userRankLabel, m_userNameLabel,
            m_userCommentLabel, m_lastLoginLabel, m_relationIcon, m_userButton, m_playerButton, m_iconRoot,
            m_ratingLabel)
};

}  // namespace Korvex
