/*
 * Gathers the hooks that the lower layers expose through their static accessors into one table of
 * names and flags, then expects every flag to be true. The test installs nothing itself and has no
 * fixture, so the hooks must have been set by other code of the test program before the table is
 * built. Most rows ask whether a hook holds anything at all; the tutorial's rows ask whether it
 * differs from its default. A hook added to one of these layers is not covered until it gets a row
 * here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/audio/SoundManager.h"
#include "src/core/scene/SceneHooks.h"
#include "src/core/time/PowerSave.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataHooks.h"
#include "src/data/teams/TeamMatchHooks.h"
#include "src/game/notices/AppNotificationItem.h"
#include "src/game/scene/GameTutorial.h"
#include "src/game/scene/System.h"
#include "src/net/api/ApiDialogs.h"
#include "src/platform/assets/BundleScreens.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NativeReceiver.h"
#include "src/platform/host/UrlUtil.h"

namespace Korvex {
namespace {

// The layers below the features reach them only through these hooks, and an unset hook quietly does nothing: a
// forced jump that never happens, a link that opens nothing, shadows that ignore power saving, a bundle's error that
// nobody sees, a purchase that never reaches the balance. Every one must be set by the time the game runs.
TEST(LowerLayerHooksTest, EveryHookOfTheLowerLayersIsSetByTheLayerThatServesIt) {
    // The references only shorten the rows below. Each flag is worked out once, while the array is
    // built, so a hook set after that point would still count as missing. The tutorial's hooks are
    // compared with those of a fresh `Hooks{}`, because a default that is itself callable would
    // pass a plain truth check without anyone having replaced it. That comparison needs fields
    // that support `!=` between two values, which `std::function` does not. The array takes its
    // size from its rows, so adding one needs no other change.
    const SceneHooks& scenes = SceneHooks::Get();
    const UrlUtil::ScreenHooks& links = UrlUtil::Screens();
    const BundleScreens::Hooks& bundles = BundleScreens::Overlays();
    const NativeReceiver::Requests& host = NativeReceiver::Server();
    const TeamMatchHooks& teams = TeamMatchHooks::Get();
    const struct {
        const char* name;
        bool set;
    } hooks[] = {
        {"the forced jump to the title", static_cast<bool>(scenes.forceJumpToTitle)},
        {"the forced jump home", static_cast<bool>(scenes.forceJumpToHome)},
        {"the scene loaded again", static_cast<bool>(scenes.reloadCurrentScene)},
        {"the scene before", static_cast<bool>(scenes.backToPreviousScene)},
        {"whether a match is on show", static_cast<bool>(scenes.isMatchSceneShown)},
        {"the director's state", static_cast<bool>(scenes.directorStateName)},
        {"the director held", static_cast<bool>(scenes.haltDirector)},
        {"the director let go", static_cast<bool>(scenes.resumeDirector)},
        {"the server's time", static_cast<bool>(TimeManager::Server().askServerTime)},
        {"the server's time in a match", static_cast<bool>(TimeManager::Server().resumeInMatch)},
        {"power saving in the match", static_cast<bool>(PowerSave::Characters().applyToMatch)},
        {"power saving at home", static_cast<bool>(PowerSave::Characters().applyToHome)},
        {"the umpire in a replay", static_cast<bool>(SoundManager::Match().showingReplay)},
        {"a link's web view", static_cast<bool>(links.openWebView)},
        {"a link's cache clearing", static_cast<bool>(links.askToClearCache)},
        {"a link's place", static_cast<bool>(links.goTo)},
        {"the dialogs on the overlays", static_cast<bool>(ApiDialogs::StandardForm())},
        {"the bundles' download screen", static_cast<bool>(bundles.showDownload)},
        {"the bundles' download progress", static_cast<bool>(bundles.setDownloadProgress)},
        {"the bundles' download screen hidden", static_cast<bool>(bundles.hideDownload)},
        {"the bundles' loading screen", static_cast<bool>(bundles.showLoading)},
        {"the bundles' error dialog", static_cast<bool>(bundles.showError)},
        {"the bundles' reset of the app", static_cast<bool>(bundles.resetApp)},
        {"the host's push token sent", static_cast<bool>(host.registerPushToken)},
        {"the balance after a purchase", static_cast<bool>(host.refreshBalance)},
        {"the store of a host without one", static_cast<bool>(Native::StandInPurchase())},
        {"whether a career is open", static_cast<bool>(GlobalDataHooks::Get().isCareerOpen)},
        {"the real-time connection dropped by a forced jump", static_cast<bool>(System::Features().resetRealtime)},
        {"the ended room that a notice opens", static_cast<bool>(AppNotificationItem::Opens().openEndingRoom)},
        {"the challenges that a notice opens", static_cast<bool>(AppNotificationItem::Opens().openChallenges)},
        {"the tutorial's events", GameTutorial::Install().events != GameTutorial::Hooks{}.events},
        {"the tutorial's events looked for", GameTutorial::Install().findEvents != GameTutorial::Hooks{}.findEvents},
        {"the tutorial's talk taken down", GameTutorial::Install().disableTalk != GameTutorial::Hooks{}.disableTalk},
        {"a pinch hitter's soul", static_cast<bool>(teams.isPinchHitterOfInning)},
        {"the match's random streams for the strike zones", static_cast<bool>(teams.hasRandomStreams)},
        {"a strike zone's draw", static_cast<bool>(teams.drawDefault)},
    };
    // `EXPECT_TRUE` does not stop the loop, so a single run lists every hook that is not set. The
    // name is the only thing that tells the failures apart, since they all come from this one
    // line: with `openWebView` and `showError` both empty, the test reports two failures, "a
    // link's web view" and "the bundles' error dialog". Each row therefore needs a name of its
    // own.
    for (const auto& hook : hooks) EXPECT_TRUE(hook.set) << hook.name;
}

}  // namespace
}  // namespace Korvex
