/*
 * Shows the region change screen and turns its answer into the next home state. The screen's
 * callback finds this state again through the director, and OnResult then either goes back to the
 * map or asks the server for the change first.
 */
#include "src/outgame/home/states/HomeStateChangeRegion.h"

#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/UIMapSyncParts.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateChangeRegion, ChangeRegion)

void HomeStateChangeRegion::OnEnter() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const auto screen = screens ? screens->Screen<UIHomeChangeRegion>(HomeScreen::UIHomeChangeRegion) : nullptr;
    if (!screen) return;
    screen->Open([director = m_director](UIHomeChangeRegion::Result result) {
        if (!director) return;
        if (const auto state = director->FindState<HomeStateChangeRegion>(HomeDirector::State::ChangeRegion)) {
            state->OnResult(result);
        }
    });
}

void HomeStateChangeRegion::OnResult(UIHomeChangeRegion::Result result) {
    if (result == UIHomeChangeRegion::Result::Back) {
        RequestNextState(HomeDirector::State::Map);
        return;
    }
    // The chosen region is read from the map's UIMapSyncParts screen, not from the screen that
    // gave the answer.
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const auto tags = screens ? screens->Screen<UIMapSyncParts>(HomeScreen::UIMapSyncParts) : nullptr;
    if (!tags || !HomeNetworkManager::IsValid()) return;
    // The wrapper answers at once for the region that is selected already.
    HomeNetworkManager::I()->RequestUserChangeRegion(static_cast<int>(tags->selectRegionId()), [] {
        // Uses the static request and captures nothing, so the reply does not depend on this state
        // object still being there.
        HomeManager::RequestChangeState(HomeDirector::State::LoginBonus);
    });
}

}  // namespace Korvex
