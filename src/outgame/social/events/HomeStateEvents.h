#pragma once

#include "src/outgame/home/HomeStateBase.h"

namespace Korvex {

class UIWebViewDialog;
struct EventQuestStadiumModel;

/// Opens an event's page over home: only one at a time, which the state forgets when it closes.
class EventPageOpener final : public Referable {
public:
    void Open(const EventQuestStadiumModel& stadium);

private:
    Ref<UIWebViewDialog> m_UIWebViewDialog;
};

/// The list of running events; a banner leads to its event's stages, Back to the main menu.
class HomeStateEventList final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
    void OnExit() override;

private:
    EventPageOpener m_UIWebViewDialog;
};

/// The stages of the chosen event; a stage leads to its confirmation, Back to the event list.
class HomeStateEventDetailList final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
    void OnExit() override;

private:
    EventPageOpener m_UIWebViewDialog;
};

/// The confirmation of the chosen stage; Decide starts its quest in the match scene, Back returns to the stages.
class HomeStateEventConfirm final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
    void OnExit() override;

    /// Starts the selected stage's quest: a new stage is in progress from now on.
    static void GoToQuest();
};

}  // namespace Korvex
