#pragma once

#include <string>

#include "src/outgame/home/HomeContent.h"
#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/home/panels/UIHomeLeagueMain.h"

namespace Korvex {

/// The hub at rest: the league main menu, the status header and the footer over the league background. Menu results
/// and taps on the home characters lead to the other states or scenes; it also answers the tutorial's menu steps.
class HomeStateMain final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnExit() override;
    void OnResult(UIHomeLeagueMain::Result result);
    void OnExecuteEvent(int index, HomeContent content);
    void OnTutorialCallFunc(const std::string& param) override;
    void OnTutorialCareerNew();

private:
    /// The footer's tutorial hook.
    void FooterTutorial(bool isLeague, bool isCareerHigh, bool isHome, bool isScout, bool isExchange);
    /// Closes the header and footer, the menu and, unless asked to keep them, the league's 3D objects.
    void CloseMenu(bool closeLeague3D);
};

}  // namespace Korvex
