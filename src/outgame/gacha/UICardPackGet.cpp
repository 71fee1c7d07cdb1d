/*
 * Shows one won card pack, from its fly-in effect to a dialog, and waits there until the player
 * takes it, opens it for gold or lets it go. `Setup` fills the widgets and starts `ShowRoutine`,
 * which then waits on `m_isShowDialog`. The button handlers do their work and clear that flag, and
 * the routine resumes on a later frame, stores the packs of the match result and calls
 * `m_onClose`. A refused immediate opening is the exception: it leaves the flag set and reports
 * through `m_OnLimitOut` instead. The helper dialogs are made on first use and kept in members.
 */
#include "src/outgame/gacha/UICardPackGet.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/game/scene/GameScene.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/story/ScenarioManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/modes/tutorial/match/TutorialPackScreens.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/RequestId.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/outgame/gacha/CardPackOpenManager.h"
#include "src/outgame/gacha/packs/CardPackGetEffectHelper.h"
#include "src/outgame/gacha/packs/UIPackImmediateConfirm.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICardPackGetConfirmDialog)
REGISTER(UICardPackGet)

namespace {

constexpr const char* kTemplate = "Prefabs/UI/UICardPackGet";
constexpr const char* kGetEffectTemplate = "Prefabs/UI/CardPackGetEffect";
constexpr const char* kConfirmTemplate = "Prefabs/UI/UICardPackGetConfirmDialog";
// The gold question sits below the dialogs that use `kImmediateDepth`, so 220 covers 190 should
// both be up.
constexpr int kConfirmDepth = 190;
constexpr int kImmediateDepth = 220;
constexpr float kPocketSeconds = 0.75f;

// A button that the prefab leaves unset is skipped, so callers need no null check of their own.
void SetButtonEnabled(const Ref<Engine::Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

// Missing data or a missing user counts as 0 gold, which makes `GoldCheck` treat any positive
// price as too high.
int UserGold() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? data->User()->gold : 0;
}

// The price comes from the user's pack data at the time of the call. Without that data it is 0, so
// a caller that needs the real price must have the data loaded first.
int OpenPrice() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    return packs ? packs->useOpenGold() : 0;
}

std::string Message(MessageId id, const std::string& argument) {
    return MessageOr(id, "", argument);
}

// With no tutorial manager every step counts as ended. A false result therefore also tells the
// caller that the manager was valid at the check, which is why the tutorial branches below call
// `I()` directly.
bool IsTutorialEnd(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

}  // namespace

// The tutorial match's card-pack step presents the new user's first pack with this screen, through these hooks.
[[maybe_unused]] static const bool kPresentsTheTutorialsPack = [] {
    // The initializer of the static runs this lambda, so the hooks are set without a call from
    // elsewhere. The returned true exists just to give the constant a value.
    TutorialPackScreens::Hooks& hooks = TutorialPackScreens::Install();
    hooks.openPackGet = [](Ref<SceneObject> parent, const CardPackModel& kind, Ref<SceneObject> root, Action onClose) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        const Ref<SceneObject> created =
            resources ? resources->InstantiateSceneObject(kTemplate, std::move(parent)) : nullptr;
        const Ref<UICardPackGet> dialog = created ? created->GetComponent<UICardPackGet>() : nullptr;
        if (!dialog) return dialog;
        created->ResetLocalTransform();
        // The tutorial's pack is shown with `isMax` false, the layout for a pack that has a slot,
        // and with an empty `onLimitOut`, which the refusal handler tests before calling.
        dialog->Setup(kind, false, std::move(root), std::move(onClose), {});
        return dialog;
    };
    hooks.closePackGet = [](Ref<UICardPackGet> dialog, Action onClosed) {
        if (dialog) dialog->Close(std::move(onClosed));
    };
    hooks.destroyPackGet = [](Ref<UICardPackGet> dialog) {
        if (dialog) Destroy(dialog->Object());
    };
    return true;
}();

// The confirmation -------------------------------------------------------------------------------------------------

void UICardPackGetConfirmDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

// Replaces the callback of the previous question and enables both buttons again, since `Close`
// leaves them disabled. One instance can thus be reused for several questions.
void UICardPackGetConfirmDialog::Open(const std::string& text, Callback<void(bool)> onClose) {
    m_onClose = std::move(onClose);
    SetButtonEnabled(m_yesButton, true);
    SetButtonEnabled(m_noButton, true);
    KuiTools::SetLabelText(m_textLabel, text);
    Object().SetActive(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    m_isShow = true;
}

// Clears `m_isShow` before the closing animation starts, so a second click during the animation
// finds it false and cannot send a second answer. The result is captured by value and reaches
// `m_onClose` once the dialog has played back.
void UICardPackGetConfirmDialog::Close(bool result) {
    m_isShow = false;
    SetButtonEnabled(m_yesButton, false);
    SetButtonEnabled(m_noButton, false);
    const Action closed = Bind(this, [this, result] {
        if (m_onClose) m_onClose(result);
    });
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

void UICardPackGetConfirmDialog::OnClickYes() {
    if (m_isShow) Close(true);
}

void UICardPackGetConfirmDialog::OnClickNo() {
    if (m_isShow) Close(false);
}

// The screen -------------------------------------------------------------------------------------------------------

void UICardPackGet::Setup(const CardPackModel& model, bool isMax, Ref<SceneObject> root, Action onClose,
                          Callback<void(int)> onLimitOut) {
    // The model is copied because the requests sent later, when a button is pressed, still need
    // its id and data.
    m_card = model;
    // The dialog part stays hidden while the pack flies in; `ShowRoutine` activates it when the
    // effect and any tutorial talk are over.
    if (m_root) m_root->SetActive(false);
    if (m_getPackRoot) m_getPackRoot->SetActive(!isMax);
    if (m_maxPackRoot) m_maxPackRoot->SetActive(isMax);
    RefreshGold();
    KuiTools::SetLabelText(m_useCountLabel, Format("{0}", OpenPrice()));
    const std::string text = Message(MessageId::CARDPACK_GET_TEXT, model.name);
    KuiTools::SetLabelText(m_getText, text);
    KuiTools::SetLabelText(m_maxGetText, text);
    m_onClose = std::move(onClose);
    m_OnLimitOut = std::move(onLimitOut);
    EnableButtons(true);
    const Ref<ResourceManager> resources = ResourceManager::I();
    // The effect is created under the caller's `root`, not under this screen, so it does not go
    // away with this object. `OnDestroyed` has to destroy it.
    const Ref<SceneObject> effect = resources ? resources->InstantiateSceneObject(kGetEffectTemplate, root) : nullptr;
    if (effect) {
        effect->ResetLocalTransform();
        m_effectHelper = effect->GetComponent<CardPackGetEffectHelper>();
        if (m_effectHelper) m_effectHelper->Setup(model, m_cameraDepth);
    }
    if (ScenarioManager::IsValid()) ScenarioManager::I()->SetLightEnable(false);
    // The flag must be false before the routine starts: the button handlers test it, and so ignore
    // presses until the dialog is up.
    m_isShowDialog = false;
    StartRoutine(ShowRoutine());
}

// Runs the whole life of the screen: effect, sounds, tutorial talks, dialog, wait, storing and
// closing. Without an effect helper the first loop ends at once, and the fixed pauses still apply:
// 0.5 + 0.05 + 0.8 + 1.0 = 2.35 seconds before the dialog plays outside the tutorial.
Routine UICardPackGet::ShowRoutine() {
    co_await Seconds(0.5f);
    while (m_effectHelper && !m_effectHelper->isEnd()) co_await NextFrame();
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Gacha::CardPackGet_GET);
    co_await Seconds(0.05f);
    if (m_effectHelper) m_effectHelper->Show();
    co_await Seconds(0.8f);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Gacha::CardPackGet);
    if (IsTutorialEnd(TutorialId::TutorialEnd)) {
        if (m_root) m_root->SetActive(true);
        co_await Seconds(1.0f);
    } else {
        co_await Seconds(1.0f);
        TutorialEventManager::I()->Resume();
        // Two talks of the tutorial end before the dialog comes up.
        const auto talked = std::make_shared<bool>(false);
        // The second listener is registered from inside the first, as each hears one end of talk.
        // The flag is held by a shared pointer because the listeners may run after this block has
        // moved on. With no talk manager the flag is set at once, so the loop below cannot wait
        // forever for talks.
        if (const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I()) {
            talk->SetOnEndTalkOnce([talked] {
                if (const Ref<TutorialEventUIManager> again = TutorialEventUIManager::I()) {
                    again->SetOnEndTalkOnce([talked] { *talked = true; });
                } else {
                    *talked = true;
                }
            });
        } else {
            *talked = true;
        }
        while (!*talked) co_await NextFrame();
        if (m_root) m_root->SetActive(true);
        co_await Seconds(0.5f);
    }
    // From here the button handlers react. The loop two lines down ends when one of them, or
    // `Close`, clears the flag again.
    m_isShowDialog = true;
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    while (m_isShowDialog) co_await NextFrame();
    // Storing the result's packs is held back until the tutorial's pack step has ended. Between
    // that step and the end of the tutorial, a result with new packs also resumes the tutorial.
    if (IsTutorialEnd(TutorialId::CardPackGet)) {
        const std::optional<std::vector<UserCardPackModel>> won = InGamePvpResultManager::GetNewUserCardPacks();
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
        if (won && !won->empty()) {
            // A pack already held is not added again, however many get screens one result shows.
            if (packs) {
                for (const UserCardPackModel& pack : *won) packs->AddUserCardPack(pack);
            }
            if (!IsTutorialEnd(TutorialId::TutorialEnd)) TutorialEventManager::I()->Resume();
        }
    }
    // Must stay the last step: the owner may destroy this screen from the callback, as
    // `UICardPackGetBase` does.
    if (m_onClose) m_onClose();
}

// `onComplete` is heard before `m_onClose`: it runs in the same call that clears the flag, while
// `ShowRoutine` sees the cleared flag on a later frame and then goes on to its own ending.
void UICardPackGet::Close(Action onComplete) {
    if (m_effectHelper) m_effectHelper->SetPocketAnimation(kPocketSeconds);
    const Action closed = Bind(this, [this, onComplete] {
        m_isShowDialog = false;
        if (onComplete) onComplete();
    });
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

// Clears the flag and leaves the rest to `ShowRoutine`, so storing the packs and calling
// `m_onClose` happen in one place for every way of closing.
void UICardPackGet::OnPushOK() {
    if (m_isShowDialog) m_isShowDialog = false;
}

void UICardPackGet::EnableButtons(bool enable) {
    SetButtonEnabled(m_openButton, enable);
    SetButtonEnabled(m_releseButton, enable);
}

void UICardPackGet::RefreshGold() {
    KuiTools::SetLabelText(m_hasCountLabel, Format("{0}", UserGold()));
}

// Asks the server about the pack before any gold question. The open button is disabled first, so
// it cannot send a second check while this one is under way. An expired pack brings up the
// server's message, and the player decides whether to go on; a pack that is not expired goes
// straight to `GoldCheck`.
void UICardPackGet::OnPushOpen() {
    if (!m_isShowDialog || !requestManager()) return;
    SetButtonEnabled(m_openButton, false);
    requestManager()->RequestCheckPack(
        m_card.id, false, Bind(this, [this](std::shared_ptr<PackCheckPackResponse> answer) {
            if (!answer->isExpired) {
                GoldCheck();
                return;
            }
            const Ref<UIDialog> dialog = m_UIDialog();
            if (!dialog) return;
            dialog->Open("確認", MessageManager::ReplaceNewLine(answer->message), UIDialog::Type::YesNo,
                         Bind(this, [this](UIDialog::Result result) {
                             if (result == UIDialog::Result::Yes) {
                                 GoldCheck();
                             } else {
                                 // Declining leaves the screen as it was, with the open button
                                 // usable again.
                                 SetButtonEnabled(m_openButton, true);
                             }
                         }));
        }));
}

// Chooses between the shop and the opening. Gold equal to the price is enough: with a price of 50,
// 49 gold leads to the shop question and 50 to the confirmation.
void UICardPackGet::GoldCheck() {
    const int price = OpenPrice();
    if (UserGold() < price) {
        if (const Ref<UICardPackGetConfirmDialog> confirm = dialog()) {
            confirm->Open(MessageOr(MessageId::CARDPACK_GOTO_SHOP, ""), Bind(this, [this](bool yes) {
                              if (!yes) {
                                  EnableButtons(true);
                                  return;
                              }
                              if (const Ref<UIDiamondShopDialog> shop = diamondShopDialog()) {
                                  // Closing the shop does not continue the opening. The gold label
                                  // is read anew and the player presses open again, which repeats
                                  // the pack check and the gold comparison with the new amount.
                                  shop->Open(Bind(this, [this] {
                                      RefreshGold();
                                      EnableButtons(true);
                                  }));
                              }
                          }));
        }
        return;
    }
    const Ref<UIPackImmediateConfirm> confirm = m_ImmediateConfirm();
    if (!confirm) return;
    // Hands over the same price that was compared above, so the amount confirmed is the amount
    // tested. The first callback sends the request and the second, for a refusal by the player,
    // gives the buttons back.
    confirm->SetData(price,
                     Bind(this,
                          [this] {
                              // Both buttons are off while the request runs, so the pack cannot be
                              // let go while it is being opened.
                              EnableButtons(false);
                              requestManager()->RequestPackAddPack(
                                  m_card,
                                  Bind(this,
                                       [this](const CardPackModel& pack, const DrawCharaGachaModel& result) {
                                           if (m_effectHelper) m_effectHelper->Object().SetActive(false);
                                           // The pack and the result are captured by value because
                                           // the references end with this callback, while the
                                           // opening starts after the dialog has played back.
                                           const Action opened = Bind(this, [this, pack, result] {
                                               StartRoutine(OpeningRoutine(pack, result));
                                           });
                                           // Reads the cache member rather than calling
                                           // `m_ImmediateConfirm()`, which would create the dialog
                                           // if there were none.
                                           if (m_ImmediateConfirmCache)
                                               m_ImmediateConfirmCache->Object().SetActive(false);
                                           PlayBackOrCall(m_dialogAnimationHelper, opened);
                                       }),
                                  Bind(this, [this](int exchangePackId) {
                                      const Action refused = Bind(this, [this, exchangePackId] {
                                          // The callback is moved out before it runs, so it is
                                          // heard at most once, and it stays alive even if it
                                          // destroys this screen. `m_isShowDialog` is left true
                                          // here, which keeps `ShowRoutine` from calling
                                          // `m_onClose` as well.
                                          if (m_OnLimitOut) std::exchange(m_OnLimitOut, nullptr)(exchangePackId);
                                      });
                                      PlayBackOrCall(m_dialogAnimationHelper, refused);
                                  }));
                          }),
                     Bind(this, [this] { EnableButtons(true); }));
    confirm->Show();
}

// Takes its arguments by value, since the coroutine outlives the call that starts it. If no
// sequence can be created, the loop is skipped and the screen closes normally.
Routine UICardPackGet::OpeningRoutine(CardPackModel pack, DrawCharaGachaModel result) {
    const Ref<CardPackOpenManager> sequence = CardPackOpenManager::Create(pack, result, false, false, false);
    while (sequence && !sequence->isEnd()) co_await NextFrame();
    // The sequence is destroyed before the flag is cleared, so it is gone by the time the owner
    // hears `m_onClose`.
    if (sequence) Engine::Destroy(sequence->Object());
    m_isShowDialog = false;
}

// Lets the pack go on the server first. On an error the handler returns with the dialog still up,
// and nothing local changes. On success the user's record takes the last pack id from the answer
// and the screen closes.
void UICardPackGet::OnPushRelese() {
    if (!m_isShowDialog) return;
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<PackGarbagePackResponse>(
        PackGarbagePackRequest{.cardPackId = m_card.id, .requestId = Network::NewRequestId()},
        Bind(this, [this](std::shared_ptr<PackGarbagePackResponse> answer) {
            if (answer->HasError()) return;
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            if (data && data->User()) {
                data->User()->ResetCardPack(answer->lastGotPackId);
            }
            m_isShowDialog = false;
        }));
}

// Creates the question from its prefab on the first call and returns the same object later. It may
// return null, so callers test it.
Ref<UICardPackGetConfirmDialog> UICardPackGet::dialog() {
    if (m_dialog) return m_dialog;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created =
        resources ? resources->InstantiateSceneObject(kConfirmTemplate, Ref<SceneObject>(&Object())) : nullptr;
    if (!created) return nullptr;
    created->ResetLocalTransform();
    m_dialog = created->GetComponent<UICardPackGetConfirmDialog>();
    if (m_dialog) m_dialog->SetDepth(kConfirmDepth);
    return m_dialog;
}

Ref<UIDiamondShopDialog> UICardPackGet::diamondShopDialog() {
    if (!m_diamondShopDialog) {
        m_diamondShopDialog = UIDiamondShopDialog::Instantiate(Ref<SceneObject>(&Object()));
        if (m_diamondShopDialog) m_diamondShopDialog->Object().ResetLocalTransform();
    }
    return m_diamondShopDialog;
}

// Prefers the shared manager; without one, a component is added to this screen's own object and so
// lives no longer than the screen.
Ref<CardPackRequestManager> UICardPackGet::requestManager() {
    if (!m_requestManager) {
        m_requestManager = CardPackRequestManager::I();
        if (!m_requestManager) m_requestManager = Object().AddComponent<CardPackRequestManager>();
    }
    return m_requestManager;
}

// A method in spite of its `m_` prefix: it creates the dialog when needed, while
// `m_ImmediateConfirmCache` holds the result. It is placed under `m_root` if there is one, so it
// is hidden along with the dialog part.
Ref<UIPackImmediateConfirm> UICardPackGet::m_ImmediateConfirm() {
    if (!m_ImmediateConfirmCache) {
        m_ImmediateConfirmCache = UIPackImmediateConfirm::Instantiate(m_root ? m_root : Ref<SceneObject>(&Object()));
        if (m_ImmediateConfirmCache) m_ImmediateConfirmCache->SetDepth(kImmediateDepth);
    }
    return m_ImmediateConfirmCache;
}

Ref<UIDialog> UICardPackGet::m_UIDialog() {
    if (!m_UIDialogCache) {
        m_UIDialogCache = UIDialog::Instantiate(m_root ? m_root : Ref<SceneObject>(&Object()));
        if (m_UIDialogCache) m_UIDialogCache->SetDepth(kImmediateDepth);
    }
    return m_UIDialogCache;
}

void UICardPackGet::OnDestroyed() {
    if (m_effectHelper) Engine::Destroy(m_effectHelper->Object());
}

}  // namespace Korvex
