/*
 * Runs the end-of-match screen and its hand-over to the box score. PlayGameResult stores the two
 * callbacks and shows the screen; the Exit and Replay handlers use them up. The detail handler
 * shows the detail panel and scoreboard, switches their layouts and hides this screen, and
 * OnBackFromDetail undoes that when the detail panel calls back. The other panels are found
 * through InGameUI's registry and may be absent, so their pointers are tested before use.
 */
#include "src/match/hud/UIInGameResult.h"

#include "engine/widgets/controls/Button.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIInGameResultDetail.h"
#include "src/match/hud/UIMatchResult.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameResult)

namespace {

// Gives null when InGameUI does not exist, when nothing is registered under the type, or when the
// registered panel is not a T, because the dynamic_cast then fails.
template <class T>
Ref<T> Registered(InGameUI::UIType type) {
    if (!InGameUI::IsValid()) return nullptr;
    return Ref<T>(dynamic_cast<T*>(InGameUI::I()->GetUI(type).Get()));
}

bool IsTutorialOver() {
    return MatchTutorial::HasEnded(TutorialId::TutorialEnd);
}

bool IsPvpMatch() {
    if (!InGameManager::IsValid()) return false;
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    return settings && settings->MainGameMode == MainGameMode::Pvp;
}

Ref<UIMatchResult> MatchResultPanel() {
    return Registered<UIMatchResult>(InGameUI::UIType::MatchResult);
}

}  // namespace

void UIInGameResult::Initialize() {
    m_OnCloseCallback = nullptr;
    m_OnReplayCallback = nullptr;
    m_MyPlayer = Object().GetOrAddComponent<KuiAnimationPlayer>();
    Hide();
}

void UIInGameResult::OnStart() {
    m_UIDetail = Registered<UIInGameResultDetail>(InGameUI::UIType::GameResultDetail);
    m_UIScoreboard = Registered<UIScoreboard>(InGameUI::UIType::Scoreboard);
}

void UIInGameResult::Show() {
    const bool sent = InGameUI::IsValid() && InGameUI::I()->isSendReport();
    // Evaluated on each Show, so coming back from the detail panel also refreshes the button after
    // a report was sent.
    KuiTools::SetActive(m_reportButton, IsTutorialOver() && IsPvpMatch() && !sent);
    KuiPanel::Show();
}

void UIInGameResult::PlayGameResult(Action onClose, Action onReplay, bool isReplay) {
    m_OnCloseCallback = std::move(onClose);
    m_OnReplayCallback = std::move(onReplay);
    Show();
    PlayAnimation(m_MyPlayer, "In", nullptr);
    if (m_replayButton) m_replayButton->Object().SetActive(isReplay);
}

void UIInGameResult::OnPushDetal() {
    const Ref<InGameUI> ui = InGameUI::I();
    // Looked up again here, so a panel registered after OnStart is still found. A non-null result
    // also proves that InGameUI exists, which is why ui needs no test of its own below.
    m_UIDetail = Registered<UIInGameResultDetail>(InGameUI::UIType::GameResultDetail);
    if (!m_UIDetail) return;
    ui->ShowUI(InGameUI::UIType::GameResultDetail);
    m_UIDetail->Play(Bind(this, &UIInGameResult::OnBackFromDetail));
    if (const Ref<UIProduction> production = ui->GetUIProduction()) production->SetDetailLayout(true);
    ui->ShowUI(InGameUI::UIType::Scoreboard);
    if (const Ref<UIMatchResult> result = MatchResultPanel()) result->HideEffect();
    if (m_UIScoreboard) m_UIScoreboard->ChangeLayout(UIScoreboard::Layout::GameSetDetail);
    Hide();
}

void UIInGameResult::OnBackFromDetail() {
    if (InGameUI::IsValid()) {
        if (const Ref<UIProduction> production = InGameUI::I()->GetUIProduction()) production->SetDetailLayout(false);
    }
    if (m_UIScoreboard) m_UIScoreboard->ChangeLayout(UIScoreboard::Layout::GameSet);
    Show();
    if (const Ref<UIMatchResult> result = MatchResultPanel()) result->ShowEffect();
}

void UIInGameResult::OnPushReplay() {
    if (!m_OnReplayCallback) return;
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->ClearOnceLiveList();
    // The callback is moved out and the member cleared before the call. A second press then finds
    // nothing to run, and a callback that calls PlayGameResult again keeps the new callbacks it
    // installs.
    const Action callback = std::move(m_OnReplayCallback);
    m_OnReplayCallback = nullptr;
    callback();
}

void UIInGameResult::OnPushExit() {
    if (!m_OnCloseCallback) return;
    const Action callback = std::move(m_OnCloseCallback);
    m_OnCloseCallback = nullptr;
    callback();
}

void UIInGameResult::OnPushReport() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        ui->SetReportParam(global->GetReportTypeModel(), global->Mt());
    }
    // Hides the button when the dialog runs this callback; a later Show decides again from
    // isSendReport.
    ui->OpenReportInputDialog(Bind(this, [this] { KuiTools::SetActive(m_reportButton, false); }));
}

}  // namespace Korvex
