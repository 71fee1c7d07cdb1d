/*
 * Clears the network cache and then the asset bundles, with or without a blocker on screen. A
 * handler installed at program start wraps this in a question and a closing message, both shown in
 * one dialog. Completion is passed down to the bundle manager, so whatever follows the clearing,
 * such as removing the blocker, hangs on that callback. The dialog and the blocker may be gone by
 * then and are checked before use.
 */
#include "src/ui/dialogs/CacheHelper.h"

#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/host/UrlUtil.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

// The link to the cache's clearing asks first; on Yes it clears the caches and says so. No leaves them as they are.
[[maybe_unused]] static const bool kClearsCacheOnLinks = [] {
    // Installed during static initialisation, so no start-up call is needed; the interface manager
    // is looked up only when the handler runs.
    UrlUtil::Screens().askToClearCache = [](const Engine::Action& closeAction) {
        if (!UIManager::IsValid()) {
            return;
        }
        constexpr const char* kTitle = "キャッシュクリア";
        const Ref<UIDialog> dialog = UIDialog::Instantiate(Ref<SceneObject>(UIManager::I()->Object()));
        dialog->Open(kTitle, "キャッシュクリアしますか？", UIDialog::Type::YesNo,
                     [dialog, closeAction](UIDialog::Result result) {
                         if (result != UIDialog::Result::Yes) {
                             if (dialog) Destroy(dialog->Object());
                             return;
                         }
                         CacheHelper::ClearCache([dialog, closeAction] {
                             // The clearing may end after the dialog was destroyed; then there is
                             // no closing message and closeAction is not called.
                             if (!dialog) return;
                             dialog->Open(kTitle, "キャッシュクリアしました", UIDialog::Type::Ok,
                                          [dialog, closeAction](UIDialog::Result) {
                                              closeAction();
                                              if (dialog) Destroy(dialog->Object());
                                          });
                         });
                     });
    };
    return true;
}();

namespace {

constexpr float kDotSeconds = 0.5f;
constexpr size_t kDotsBeforeRestart = 5;

}  // namespace

void CacheHelper::ClearCache(Action completion) {
    if (NetworkManager::IsValid()) {
        NetworkManager::I()->ClearCache(true);
    }
    if (const Ref<AssetBundleManager> bundles = AssetBundleManager::I()) {
        bundles->CleanCache(std::move(completion));
    } else {
        // Without a bundle manager the completion runs before ClearCache returns, so callers
        // cannot count on it being deferred.
        completion();
    }
}

void CacheHelper::Clear(Ref<KuiPanel> panel, Action completion) {
    // The panel must exist: it is the blocker's parent, sets its depth and runs the text routine.
    const Ref<UIBlocker> blocker = UIBlocker::Instantiate(Ref<SceneObject>(panel->Object()));
    if (!blocker) {
        ClearCache(std::move(completion));  // the template is missing, which is logged
        return;
    }
    blocker->SetDepth(panel->Depth() + 2);
    // Without a message manager the message's key is shown in place of its text.
    const std::string text = MessageManager::IsValid()
                                 ? MessageManager::I()->GetMessage(MessageId::CACHE_CLEAR_PROCESSING)
                                 : std::string(MessageKey(MessageId::CACHE_CLEAR_PROCESSING));
    blocker->Open(text);
    const RoutineHandle animation = panel->StartRoutine(CacheClearMessage(blocker, text));
    // The callback holds its own copies because it can run after Clear has returned.
    ClearCache([animation, blocker, completion] {
        // The text routine is stopped before its blocker is destroyed, and the caller's completion
        // comes last, when the panel is uncovered again.
        animation.Stop();
        if (blocker) {
            blocker->Close();
            Destroy(blocker->Object());
        }
        completion();
    });
}

// Both arguments are taken by value, since the coroutine lives on after the call that started it.
Routine CacheHelper::CacheClearMessage(Ref<UIBlocker> blocker, std::string baseText) {
    std::string dots;
    while (blocker) {
        co_await RealSeconds(kDotSeconds);
        dots += '.';
        // The fifth dot is never shown: four dots appear after 2 seconds and the plain text
        // returns at 2.5.
        if (dots.size() == kDotsBeforeRestart) {
            dots.clear();
        }
        // Checked again because the blocker may have been destroyed during the wait.
        if (blocker) {
            blocker->SetBody(baseText + dots);
        }
    }
}

}  // namespace Korvex
