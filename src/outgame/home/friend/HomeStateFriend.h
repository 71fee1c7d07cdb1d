#pragma once

#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/home/friend/UIHomeFriend.h"
#include "src/outgame/home/friend/UIHomeFriendCreate.h"

namespace Korvex {

/// The friend-match menu of home: its quick rooms are made at once; a room of one's own settings and joining a room
/// go on to the next two states.
class HomeStateFriend final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
    void OnResult(UIHomeFriend::Result result);
};

/// The editor of a friend room: it starts from the preset settings and makes the room with the chosen ones.
class HomeStateFriendCreate final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
    void OnResult(UIHomeFriendCreate::Result result);
};

/// The entry of a friend's room number; the room is joined with the chosen starter, and a number that names no room
/// brings the pad back.
class HomeStateFriendParticipation final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
    void OnResult(UIHomeFriendParticipation::Result result);

private:
    void ToEnter();
};

}  // namespace Korvex
