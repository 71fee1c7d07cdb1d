/*
 * Turns through nine pages of system overlays and dialogs by itself and leaves the screen empty at
 * the end. OnStarted makes sure that the managers exist and then starts the TurnPages routine,
 * which clears the old page, shows the next one and waits. The page index is the state that the
 * steps share: ShowPage picks the content by it, and Page() gives it to scripts. Overlays and
 * popups belong to UIManager and are hidden or closed between pages, while windows made here are
 * kept in m_Window or m_Browser and destroyed.
 */
#include "tests/content/code/gallery/DialogGallery.h"

#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UISupportDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Testing {

using namespace Korvex;

REGISTER(DialogGallery)

namespace {

// ShowPage handles 0 to 7 by case and 8 by its default branch, so a new page needs both a case of
// its own and a higher count.
constexpr int kPages = 9;
/// The scene has no camera of the match screens' layer: windows made for it are shown on the overlay layer.
constexpr int kOverlayLayer = 29;

}  // namespace

void DialogGallery::OnStarted() {
    // ResourceManager has to come first, because the two managers below are instantiated through
    // it. Each is made only when none is valid yet.
    if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!MessageManager::IsValid()) resources->Instantiate(IO::Category::System, "MessageManager");
    if (!UIManager::IsValid()) resources->Instantiate(IO::Category::UI, "UIManager");
    StartRoutine(TurnPages());
}

Routine DialogGallery::TurnPages() {
    // The member itself is the loop counter, so after the last page Page() returns 9, which no
    // page uses.
    for (m_PageIndex = 0; m_PageIndex < kPages; ++m_PageIndex) {
        ClearPage();
        ShowPage();
        co_await Engine::RealSeconds(kPageSeconds);
    }
    ClearPage();
}

void DialogGallery::ClearPage() {
    const Ref<UIManager> overlays = UIManager::I();
    overlays->HideDownloadScreen();
    overlays->HideLoadScreen();
    // Destroyed at once rather than later, because ShowPage fills the same screen right after
    // this.
    if (m_Browser) Engine::DestroyImmediate(m_Browser);
    if (m_Window) Engine::DestroyImmediate(m_Window);
    // The popup of the page before, answered.
    for (const Ref<UIDialog>& dialog : overlays->Object().GetComponentsInChildren<UIDialog>()) {
        // The gallery passes empty handlers to its popups, so the answer No triggers nothing of
        // its own, even for the box that only offers Ok.
        if (dialog->IsShow()) dialog->Close(UIDialog::Result::No);
    }
    for (const Ref<UISupportDialog>& dialog : overlays->Object().GetComponentsInChildren<UISupportDialog>()) {
        if (dialog->IsShow()) dialog->CloseNow();
    }
}

void DialogGallery::ShowPage() {
    const Ref<UIManager> overlays = UIManager::I();
    switch (m_PageIndex) {
        case 0:
            overlays->ShowDownloadScreen();
            overlays->SetDownloadProgress(0.6F);
            break;
        case 1: overlays->ShowLoadingScreen(true); break;
        case 2:
            overlays->ShowErrorDialog("お知らせ", "本日のメンテナンスは終了しました。", UIDialog::Type::Ok, {});
            break;
        case 3: overlays->ShowErrorDialog("確認", "この選手をスタメンに入れますか？", UIDialog::Type::YesNo, {}); break;
        case 4: overlays->ShowErrorSupportDialog("データの読み込みに失敗しました。", {}); break;
        case 5: {
            const Ref<UIInputDialog> input = UIInputDialog::Instantiate(m_Screen);
            // Kept so that ClearPage can destroy the window when the page turns.
            m_Window = input->Object();
            ExtensionMethod::SetLayer(m_Window, kOverlayLayer, true);
            UIInputDialog::Setting setting;
            setting.caption = "チーム名の変更";
            setting.operation = "新しいチーム名を入力してください。";
            setting.init = "ブルーフォックス";
            // The initial name has 8 characters and so fits within this limit.
            setting.charaLimit = 10;
            input->Open(setting, {}, {});
            break;
        }
        case 6: {
            m_Window = ResourceManager::I()->InstantiateSceneObject("Prefabs/UI/UILineDialog", m_Screen);
            if (m_Window) ExtensionMethod::SetLayer(m_Window, kOverlayLayer, true);
            if (const Ref<UILineDialog> line = m_Window ? m_Window->GetComponent<UILineDialog>() : nullptr) {
                line->Open("試合を中断しました。");
            }
            break;
        }
        case 7: {
            const Ref<UIReviewDialog> review = UIReviewDialog::Instantiate(m_Screen);
            m_Window = review->Object();
            review->Open({}, {});
            break;
        }
        default: {
            const Ref<UIWebViewDialog> browser = UIWebViewDialog::Instantiate(m_Screen);
            m_Browser = browser->Object();
            browser->OpenHelp({});
            break;
        }
    }
}

}  // namespace Testing
