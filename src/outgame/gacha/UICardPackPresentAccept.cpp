/*
 * Runs the card pack presentations as chains of callbacks and frame-by-frame routines that share
 * one board and one pack get screen, both made on first use. Added packs go round a loop: ShowPack
 * puts one on the screen, closing that screen starts DropRoutine, and DropRoutine drops the pack
 * onto the board and calls ShowPack with the next index. That loop writes packs and openers to the
 * user's data at its end, while the attach flow writes its openers midway, between laying out the
 * board and moving the scout men. The flows leave the mask dimmed, and Close() fades it out.
 */
#include "src/outgame/gacha/UICardPackPresentAccept.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/Widget.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/outgame/gacha/CardPackOpenManager.h"
#include "src/outgame/gacha/UICardPackGet.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UICardPackPresentAccept)

namespace {

constexpr const char* kPackGetTemplate = "Prefabs/UI/UICardPackGet";
constexpr int kPackGetEffectCameraDepth = 11;
constexpr int kPackGetCameraDepth = 12;
/// The opening sequences stand this far above the view.
constexpr int kOpeningDepthStep = 2;
/// After the pool is laid out, the scout men wait this long before they move onto the packs.
constexpr float kAttachDelay = 0.3f;

}  // namespace

// Returns null when the resource manager or the template is missing, so callers must check the
// result.
Ref<UICardPackPresentAccept> UICardPackPresentAccept::Instantiate(Ref<SceneObject> parent, int panelDepth) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICardPackPresentAccept> view =
        resources ? resources->Instantiate<UICardPackPresentAccept>(IO::Category::UI, kTemplate, parent) : nullptr;
    if (!view) return nullptr;
    view->Object().ResetLocalTransform();
    if (view->m_mask) view->m_mask->SetAlpha(0);
    if (view->m_panel) view->m_panel->SetDepth(panelDepth);
    return view;
}

void UICardPackPresentAccept::Initialize() {
    ShowPackGetLayer(false);
    if (m_mask) m_mask->SetAlpha(0);
}

void UICardPackPresentAccept::ShowPackGetLayer(bool show) {
    if (m_packGetObj) m_packGetObj->SetActive(show);
    if (m_packGetUIWidgetCamera) m_packGetUIWidgetCamera->SetEnabled(show);
}

// The running fade is killed under the same name that the new one is registered with. Otherwise a
// Close() during the fade-in would leave two tweens writing the mask's alpha.
void UICardPackPresentAccept::Dim(float alpha) {
    if (!m_mask) return;
    TweenUtils::Kill(*this, "mask", false);
    TweenUtils::OwnedBy(TweenUtils::DOAlpha(m_mask, alpha, kFadeSeconds), Ref<Referable>(this), "mask");
}

// Makes the board on first use, one depth above the view's panel (panel at 20, board at 21), and
// keeps it until DestroyBoard(). Its OK button starts closed so that the user cannot leave before
// the running flow opens it. Null when it cannot be created.
Ref<UICardPackSpGet> UICardPackPresentAccept::uiCardPackSpGet() {
    if (m_uiCardPackSpGet) return m_uiCardPackSpGet;
    const Ref<ResourceManager> resources = ResourceManager::I();
    m_uiCardPackSpGet =
        resources ? resources->Instantiate<UICardPackSpGet>(UICardPackSpGet::kTemplate, Ref<SceneObject>(&Object()))
                  : nullptr;
    if (!m_uiCardPackSpGet) return nullptr;
    m_uiCardPackSpGet->SetPanelDepth((m_panel ? m_panel->Depth() : 0) + 1);
    m_uiCardPackSpGet->CloseOkButton();
    return m_uiCardPackSpGet;
}

void UICardPackPresentAccept::DestroyBoard() {
    if (m_uiCardPackSpGet) Engine::Destroy(m_uiCardPackSpGet->Object());
    // Clearing the reference makes the next uiCardPackSpGet() build a new board.
    m_uiCardPackSpGet = nullptr;
}

/// Closes the board, then destroys it and calls `then`.
void UICardPackPresentAccept::CloseBoard(Action then) {
    // Without a board `then` runs at once, inside this call, so a chain of steps still reaches its
    // end.
    if (!m_uiCardPackSpGet) {
        if (then) then();
        return;
    }
    // The board is destroyed from its own closing callback, so the animation plays on a living
    // object. `then` comes last and finds no board, so a flow started from it gets a new one.
    m_uiCardPackSpGet->Close(Bind(this, [this, then] {
        DestroyBoard();
        if (then) then();
    }));
}

Ref<UICardPackGet> UICardPackPresentAccept::uiPackGet() {
    if (m_uiPackGet) return m_uiPackGet;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created =
        resources ? resources->InstantiateSceneObject(kPackGetTemplate, m_packGetRoot) : nullptr;
    if (!created) return nullptr;
    created->ResetLocalTransform();
    // Its layer shares the interface's layer, so the screen stands above the view's mask by its depth.
    if (const Ref<Engine::Panel> panel = created->GetComponent<Engine::Panel>()) {
        panel->SetDepth((m_panel ? m_panel->Depth() : 0) + 1);
    }
    m_uiPackGet = created->GetComponent<UICardPackGet>();
    return m_uiPackGet;
}

void UICardPackPresentAccept::OpenPresentPack(const std::vector<CardPackModel>& cardPacks,
                                              const std::vector<DrawCharaGachaModel>& results, Action onComplete) {
    Dim(kDimAlpha);
    StartRoutine(OpenPresentPackRoutine(cardPacks, results, std::move(onComplete)));
}

// The lists are taken by value because the routine runs over many frames and the caller's lists
// may be gone by then. With three packs and two draws it plays two openings and then completes.
Routine UICardPackPresentAccept::OpenPresentPackRoutine(std::vector<CardPackModel> cardPacks,
                                                        std::vector<DrawCharaGachaModel> results, Action onComplete) {
    // The two lists go index by index; a pack without its draw has nothing to show.
    for (size_t i = 0; i < cardPacks.size() && i < results.size(); ++i) {
        const Ref<CardPackOpenManager> sequence =
            CardPackOpenManager::Create(cardPacks[i], results[i], false, false, false);
        if (!sequence) continue;
        if (sequence->uiPanel()) sequence->uiPanel()->SetDepth((m_panel ? m_panel->Depth() : 0) + kOpeningDepthStep);
        while (sequence && !sequence->isEnd()) co_await NextFrame();
        // The sequence is checked again because the wait also ends when the reference has become
        // empty.
        if (sequence) Engine::Destroy(sequence->Object());
    }
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::PackGet(const std::vector<UserCardPackModel>& addCardPacks,
                                      const std::vector<UserPackOpenerModel>& newOpeners, Action onComplete) {
    Dim(kDimAlpha);
    ShowPackGetLayer(true);
    ShowPack(addCardPacks, newOpeners, 0, std::move(onComplete));
}

// Handles the pack at `index`, or finishes once the index has passed the last pack. For two packs
// the calls run ShowPack 0, DropRoutine 0, ShowPack 1, DropRoutine 1, ShowPack 2, and the last one
// saves and ends. The arguments travel by value since the callbacks run long after this call
// returns.
void UICardPackPresentAccept::ShowPack(std::vector<UserCardPackModel> addCardPacks,
                                       std::vector<UserPackOpenerModel> newOpeners, size_t index, Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (index >= addCardPacks.size()) {
        if (data) {
            // The data is updated before the board is asked about scoutable packs below, because
            // that check looks up openers in the user's pack data.
            data->AddUserCardPackData(addCardPacks);
            data->UpdateUserCardOpenerData(newOpeners);
        }
        const Ref<UICardPackSpGet> board = m_uiCardPackSpGet;
        // There is no board when every pack was skipped or the board could not be created. The
        // flow then completes without waiting for a click.
        if (!board) {
            ShowPackGetLayer(false);
            if (onComplete) onComplete();
            return;
        }
        // The click action is set before either path below opens the OK button, so a press finds
        // the closing chain in place.
        board->SetOnClickOk(Bind(this, [this, onComplete] {
            CloseBoard(Bind(this, [this, onComplete] {
                if (m_packGetObj) m_packGetObj->SetActive(false);
                if (onComplete) onComplete();
            }));
        }));
        // If scout men have packs to move to, the OK button waits for that animation; otherwise it
        // opens now.
        if (board->HasScoutableCardPack()) {
            StartRoutine(RefreshRoutine(board));
        } else {
            board->OpenOkButton();
        }
        return;
    }
    const CardPackModel* kind = addCardPacks[index].GetPackInfo();
    const Ref<UICardPackGet> screen = kind ? uiPackGet() : nullptr;
    if (!screen) {
        // A pack without known info, or without a screen to show it on, skips both the screen and
        // the drop. It stays in the list, so it is still added to the user's data at the end.
        ShowPack(std::move(addCardPacks), std::move(newOpeners), index + 1, std::move(onComplete));
        return;
    }
    screen->SetCameraDepth(kPackGetEffectCameraDepth);
    if (m_packGetUICamera) m_packGetUICamera->SetDepth(kPackGetCameraDepth);
    ShowPackGetLayer(true);
    // The board from the previous pack is hidden while the screen shows the next one; DropRoutine
    // shows it again.
    if (m_uiCardPackSpGet) m_uiCardPackSpGet->Hide();
    screen->Setup(*kind, false, nullptr,
                  Bind(this,
                       [this, addCardPacks, newOpeners, index, onComplete] {
                           // Once the screen is destroyed, a further call of this callback does
                           // nothing, so a pack is not dropped twice.
                           if (!m_uiPackGet) return;
                           m_uiPackGet->Close(Bind(this, [this, addCardPacks, newOpeners, index, onComplete] {
                               if (m_uiPackGet) Engine::Destroy(m_uiPackGet->Object());
                               // With the reference cleared, the next pack gets a newly built
                               // screen.
                               m_uiPackGet = nullptr;
                               ShowPackGetLayer(false);
                               StartRoutine(DropRoutine(addCardPacks, newOpeners, index, onComplete));
                           }));
                       }),
                  [](int) {});
}

Routine UICardPackPresentAccept::DropRoutine(std::vector<UserCardPackModel> addCardPacks,
                                             std::vector<UserPackOpenerModel> newOpeners, size_t index,
                                             Action onComplete) {
    const Ref<UICardPackSpGet> board = uiCardPackSpGet();
    if (board) {
        if (index == 0) {
            // The click action is empty here; ShowPack sets the real one after the last pack has
            // dropped.
            board->Open(DisplayedPacks(), 0, [] {});
            board->SetScoutFrame(false);
            board->Show();
            board->CloseOkButton();
            // The drop below needs the items in their slots, so the layout is awaited first.
            co_await board->InitCardItemPosition({});
        } else {
            // The user's packs take the new ones only after the last; laid out again, the board would lose the packs
            // that it has just dropped into their slots.
            board->Show();
            board->CloseOkButton();
        }
        board->PlayOpenAnimation();
        // The flag is shared between the routine and the callback, so it stays valid whichever of
        // them finishes last. The loop below then waits for the callback itself, not just for the
        // end of the awaited routine.
        const auto dropped = std::make_shared<bool>(false);
        co_await board->PlaySetNewGetCardToFreeSlotImpl(addCardPacks[index], [dropped] { *dropped = true; });
        while (!*dropped) co_await NextFrame();
    }
    // This runs even without a board, so the remaining packs and the final save still happen.
    ShowPack(std::move(addCardPacks), std::move(newOpeners), index + 1, std::move(onComplete));
}

Routine UICardPackPresentAccept::RefreshRoutine(Ref<UICardPackSpGet> board) {
    const auto done = std::make_shared<bool>(false);
    co_await board->PlayRefreshCardPackScoutImpl([done] { *done = true; });
    while (!*done) co_await NextFrame();
    // The board may have been closed and destroyed during the wait, hence the check before
    // touching it.
    if (board) board->OpenOkButton();
}

std::vector<UserCardPackModel> UICardPackPresentAccept::DisplayedPacks() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    return packs ? packs->GetUserCardPackDic() : std::vector<UserCardPackModel>{};
}

void UICardPackPresentAccept::PlayGetAtachScout(const std::vector<UserPackOpenerModel>& newOpeners, Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    // The changed openers are worked out against the user's data before the new openers are
    // written to it.
    const std::vector<UserPackOpenerModel> changed =
        packs ? packs->GetChangeActiveOpeners(newOpeners) : std::vector<UserPackOpenerModel>{};
    // With no changed opener or no pack free for one, there is nothing to animate: the openers are
    // saved and the flow completes without dimming or a board.
    if (changed.empty() || !packs || packs->GetFreeCardPackCount() == 0) {
        if (data) data->UpdateUserCardOpenerData(newOpeners);
        if (onComplete) onComplete();
        return;
    }
    StartRoutine(AttachRoutine(newOpeners, changed, std::move(onComplete)));
}

Routine UICardPackPresentAccept::AttachRoutine(std::vector<UserPackOpenerModel> newOpeners,
                                               std::vector<UserPackOpenerModel> changed, Action onComplete) {
    // Taken before uiCardPackSpGet(), which creates the board and would make this true in any
    // case. It decides below whether the opening animation plays.
    const bool existed = static_cast<bool>(m_uiCardPackSpGet);
    Dim(kDimAlpha);
    const Ref<UICardPackSpGet> board = uiCardPackSpGet();
    if (!board) {
        if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) data->UpdateUserCardOpenerData(newOpeners);
        if (onComplete) onComplete();
        co_return;
    }
    board->Open(DisplayedPacks(), 0, Bind(this, [this, onComplete] {
                    // The button closes first, so a second press during the closing animation
                    // cannot start the chain again.
                    if (m_uiCardPackSpGet) m_uiCardPackSpGet->CloseOkButton();
                    CloseBoard(onComplete);
                }));
    board->SetScoutFrame(false);
    board->Show();
    board->CloseOkButton();
    co_await board->InitCardItemPosition({});
    // The board has been laid out by now, so the openers can be saved and the changed ones placed
    // in the pool. RefreshReservedOpener() has to follow ForceAddFreeOpener(), which only extends
    // the list and draws nothing.
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) data->UpdateUserCardOpenerData(newOpeners);
    board->ForceAddFreeOpener(changed);
    board->RefreshReservedOpener();
    board->Show();
    if (!existed) board->PlayOpenAnimation();
    co_await Seconds(kAttachDelay);
    StartRoutine(RefreshRoutine(board));
}

void UICardPackPresentAccept::PlaySpGet(const std::vector<UserCardPackModel>& newCardPacks, int spPoint,
                                        Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    // The board is created only if the user has an opener set on a pack; otherwise the flow
    // completes at once, undimmed.
    const Ref<UICardPackSpGet> board = packs && packs->HasCardSetOpener() ? uiCardPackSpGet() : nullptr;
    if (!board) {
        if (onComplete) onComplete();
        return;
    }
    Dim(kDimAlpha);
    board->SetScoutFrame(true);
    board->Open(newCardPacks, spPoint, Bind(this, [this, onComplete] { CloseBoard(onComplete); }));
    StartRoutine(CountUpRoutine(board));
}

Routine UICardPackPresentAccept::CountUpRoutine(Ref<UICardPackSpGet> board) {
    const auto done = std::make_shared<bool>(false);
    co_await board->PlayAnimOpenAndCountUpEffect([done] { *done = true; });
    while (!*done) co_await NextFrame();
    if (board) board->OpenOkButton();
}

void UICardPackPresentAccept::Close() {
    Dim(0);
    // The board closes with no follow-up action, so this does not call the `onComplete` of a flow
    // still in progress.
    if (m_uiCardPackSpGet) CloseBoard({});
}

}  // namespace Korvex
