/*
 * Puts the game's shared footer and user header into the dugout and guards the way out of it. The
 * career and league buttons pass through LeaveCheck, which asks first when the current deck has
 * unsaved changes and resets the deck on Yes. Until the home league tutorial has ended, the league
 * button gets a different handler that jumps straight to the league scene. A callback of the user
 * header goes to the footer's scout action.
 */
#include "src/outgame/dugout/ui/UIDugoutGlobalFooter.h"

#include "src/audio/SoundManager.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UIDugoutGlobalFooter)
REGISTER(UIDugoutUserHeader)

namespace {

/// The shared footer and header stand this far above the dugout's own panels.
constexpr int kSharedDepthOffset = 1000;
// Level with the shared footer, which gets 110 + 1000 = 1110, and still below the popups at 1700.
constexpr int kHeaderDepth = 1110;

void PlayButtonSound() {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button2, 1, false);
}

// The key is its own fallback, so a missing message shows up as the key.
std::string Text(const char* key) {
    return MessageOr(key, key);
}

}  // namespace

void UIDugoutGlobalFooter::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(HeaderFooterDepth);
    m_Footer = UIGlobalFooter::Instantiate(Ref<SceneObject>(Object()), {});
    if (!m_Footer) return;
    m_Footer->SetDepth(Depth() + kSharedDepthOffset);
    m_Footer->OnPushCareerHigh = Bind(this, &UIDugoutGlobalFooter::OnPushCareer);
    // Decided once at start: a tutorial that ends while the dugout is open does not change the
    // handler. Without a tutorial manager the league counts as not open.
    const bool leagueOpen =
        TutorialEventManager::IsValid() && TutorialEventManager::I()->IsTutorialEnd(TutorialId::StartHomeLeague);
    m_Footer->OnPushLeague = leagueOpen ? Bind(this, &UIDugoutGlobalFooter::OnPushLeague)
                                        : Bind(this, &UIDugoutGlobalFooter::OnPushTutorialLeague);
}

// The step runs at once when there is no deck or no change in it. Otherwise it runs only after a
// Yes and after the notice that follows is closed; without a dialog it does not run at all.
void UIDugoutGlobalFooter::LeaveCheck(Action step) {
    const std::shared_ptr<DugoutDeck> deck = DugoutManager::IsValid() ? DugoutManager::I()->CurrentDeck() : nullptr;
    if (!deck || !deck->IsModified()) {
        if (step) step();
        return;
    }
    PlayButtonSound();
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<UIDialog> dialog = ui ? ui->Dialog() : nullptr;
    if (!dialog) return;
    dialog->SetTemporaryLabelWhiteColor();
    dialog->Open("", Text("ORDER_CHANGE_SCENE"), UIDialog::Type::YesNo, [step](UIDialog::Result result) {
        if (result != UIDialog::Result::Yes) return;
        // The callbacks capture only the step and look everything else up again, because they run
        // later, when the screens may have gone.
        const Ref<DugoutUI> registry = DugoutUI::I();
        const Ref<UIDialog> notice = registry ? registry->Dialog() : nullptr;
        if (!notice) return;
        notice->Open(Text("ORDER_RESET"), Text("ORDER_RESET_DONE"), UIDialog::Type::Ok, [step](UIDialog::Result) {
            const Ref<DugoutUI> screens = DugoutUI::I();
            if (DugoutManager::IsValid()) {
                // The reset comes before the redraw and the dirty mark, so that both work from the
                // restored deck, and the step comes last because it leaves the screen.
                if (const std::shared_ptr<DugoutDeck> current = DugoutManager::I()->CurrentDeck()) current->Reset();
            }
            if (screens && screens->OrderFooter()) screens->OrderFooter()->Redraw();
            if (screens && screens->OrderSwipe()) screens->OrderSwipe()->SetDirty();
            if (step) step();
        });
    });
}

void UIDugoutGlobalFooter::OnPushCareer() {
    LeaveCheck(Bind(this, [this] {
        if (!m_Footer) return;
        // Emptied before the click is passed on, so OnClickedCareerHigh cannot lead back into
        // OnPushCareer through this hook. OnPushLeague does the same with its own hook.
        m_Footer->OnPushCareerHigh = {};
        m_Footer->OnClickedCareerHigh();
        if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->SetEnableState(false);
    }));
}

void UIDugoutGlobalFooter::OnPushLeague() {
    LeaveCheck(Bind(this, [this] {
        if (!m_Footer) return;
        m_Footer->OnPushLeague = {};
        m_Footer->OnClickedLeague();
        if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->SetEnableState(false);
    }));
}

// Does not go through LeaveCheck, so a changed deck brings up no question here.
void UIDugoutGlobalFooter::OnPushTutorialLeague() {
    PlayButtonSound();
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = HomeDirector::State::LeaguePanorama;
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::HomeLeague, param);
    if (m_Footer) m_Footer->OnPushLeague = {};
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->SetEnableState(false);
}

void UIDugoutUserHeader::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(kHeaderDepth);
    m_UserStatus = UIUserStatusHeader::Instantiate(Ref<SceneObject>(Object()), [] {
        // The footer is looked up when the callback runs, so the header may start before the
        // footer exists; with no footer the call does nothing.
        const Ref<DugoutUI> ui = DugoutUI::I();
        const Ref<UIDugoutGlobalFooter> footer = ui ? ui->GlobalFooter() : nullptr;
        if (footer && footer->Footer()) footer->Footer()->OnClickedScout();
    });
}

}  // namespace Korvex
