/*
 * Takes requests from the match and hands them to the HUD panels: call banners, ramps, skill
 * balloons, introductions, tutorial hints, chat and the opponent report. Panels are tested for
 * null before use, so a request to a missing panel is dropped. Pitch names are written to global
 * graph variables, and team logos are read from the same store by path. The report passes through
 * two dialogs that rely on options, start time and a callback kept in members, so SetReportParam
 * has to come before OpenReportInputDialog.
 */
#include "engine/graph/GraphVariables.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIHitResult.h"
#include "src/match/hud/balloons/UISkillBalloon.h"
#include "src/match/hud/chat/UIChatBalloon.h"
#include "src/match/hud/players/UIIntroduction.h"
#include "src/match/hud/report/UIReportConfirmDialog.h"
#include "src/match/input/SpeedGun.h"
#include "src/match/input/batting/UIBattingGauge.h"
#include "src/match/input/batting/UIDefense.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {
// In a namespace of its own, so that the panel type Tutorial does not clash with the namespace of that name.
using enum InGameUIType;
}  // namespace

Ref<Engine::Sprite> InGameUI::BatterStrikeArea() const {
    return m_UIBatting ? m_UIBatting->BattingStrikeArea() : nullptr;
}

Ref<Engine::Sprite> InGameUI::PitcherStrikeArea() const {
    // The cast also gives null when the current pitching panel is of another kind, so callers must
    // expect null even while a pitching panel exists.
    const Ref<UINormalPitching> pitching = m_UIPitching.As<UINormalPitching>();
    const Ref<UIOPitchingStrikeArea> area = pitching ? pitching->StrikeArea() : nullptr;
    return area ? area->PitcherStrikeArea() : nullptr;
}

// The banner of a call.

void InGameUI::PlayHitResult(HitResultType type, bool isShowSpeed, float delay) {
    // Requests that arrive between StopHitResult and ResumeHitResult are dropped, not queued.
    if (m_isHitResultBlock) return;
    if (InGameCameraController::IsValid() &&
        InGameCameraController::I()->Current() == InGameCameraController::CameraViewType::MoviePart) {
        return;
    }
    if (NormalGameManager::IsValid() && NormalGameManager::I()->IsGiveupGame()) return;
    if (InGameManager::IsValid() && InGameManager::GameSettings()->InGameMode == InGameMode::Tutorial) return;
    // Unlike the tests above, a missing manager blocks here: the banner needs a replay manager
    // whose IsReplayInGame returns true.
    if (!InGameReplayManager::IsValid() || !InGameReplayManager::I()->IsReplayInGame()) return;
    if (!m_UIHitResult) return;
    const bool isBatting = InGameManager::IsValid() && InGameExtension::IsBatting(InGameManager::Phase());
    m_UIHitResult->PlayRequest(type, isShowSpeed, isBatting, delay);
}

void InGameUI::StopHitResult() {
    // The block is set as well as hiding the panel, because a later PlayHitResult could otherwise
    // bring the banner back.
    m_isHitResultBlock = true;
    HideUI(HitResult);
}

void InGameUI::ResumeHitResult() {
    // Only lifts the block; a banner that was hidden is not played again.
    m_isHitResultBlock = false;
}

// Panels of the neighbouring folders.

void InGameUI::RequestPlayRamp(RampType type) {
    // The cast goes by number, so the two RampType enums must keep the same values in the same
    // order.
    if (m_UIDefense) m_UIDefense->RequestPlayRamp(static_cast<UIDefense::RampType>(type));
}

void InGameUI::CancelPlayRamp() {
    if (m_UIDefense) m_UIDefense->CancelPlayRamp();
}

void InGameUI::PlayBatttingTimingResult(bool early) {
    ShowUI(BattingTimingGauge);
    if (m_UIBattingGauge) m_UIBattingGauge->Play(early);
}

void InGameUI::PlaySkill(Ref<GameCharacterController> player, UserCharaSkillModel::SkillCategory category) {
    // A skill played while the balloon panel is hidden is dropped and does not open the panel.
    if (m_UISkillBalloon && m_UISkillBalloon->IsShow()) m_UISkillBalloon->PlaySkill(std::move(player), category);
}

void InGameUI::PlayIntroduction(Ref<GameCharacterController> target, bool bChange) {
    if (!m_UIIntroduction) return;
    // Shown first: in manager mode the fill hides it again.
    if (bChange) m_UIIntroduction->Show();
    m_UIIntroduction->Play(std::move(target), bChange);
}

void InGameUI::FinishIntroduction(Action oncomplete) {
    if (m_UIIntroduction) {
        // The callback is handed over to Close here and run directly only when there is no panel,
        // so it is never used by both.
        m_UIIntroduction->Close(std::move(oncomplete));
        return;
    }
    if (oncomplete) oncomplete();
}

void InGameUI::RequestLoadOrderChange(OrderChangeType ordertype) {
    // Only records the request: nothing is loaded here, and a second call replaces the type of the
    // first.
    m_RequestOrderChangeType = ordertype;
}

void InGameUI::PlayTutorial(Tutorial::TutorialID id, Action onEnd, bool repeat) {
    // The flag has to be reset before the other overload runs, since that one asks IsTutorial
    // before it marks the hint.
    if (repeat && TutorialManager::IsValid()) TutorialManager::I()->SetTutorialFlag(id, false);
    PlayTutorial(id, std::move(onEnd));
}

void InGameUI::PlayTutorial(Tutorial::TutorialID id, Action /*onEnd*/) {
    // The hint is only marked as shown; nothing waits for its end, and the callback is not run.
    if (TutorialManager::IsValid() && TutorialManager::I()->IsTutorial(id)) TutorialManager::I()->Done(id);
}

// Values that the panels' graphs read.

void InGameUI::UpdatePitchingParameter() {
    // Each step of the chain may be null. Without a current pitcher or his data the method leaves
    // early, and the labels keep the names written last.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const std::shared_ptr<PlayerInfo> info = pitcher ? pitcher->MyData() : nullptr;
    if (!info) return;
    const std::array<int, PlayerInfo::kLegacyCourses> courses = info->CoursesLegacy();
    // The first number is an index into the courses array, which must therefore hold at least ten
    // entries. Slot 3, for example, takes courses[3] and writes its name to TypePitch_Right; slots
    // 1, 2, 4 and 8 have no label.
    static constexpr std::pair<int, const char*> kSlots[] = {
        {0, "UI/Label/TypePitch_Up"},   {3, "UI/Label/TypePitch_Right"},      {5, "UI/Label/TypePitch_Lower_Right"},
        {6, "UI/Label/TypePitch_Down"}, {7, "UI/Label/TypePitch_Lower_left"}, {9, "UI/Label/TypePitch_Left"}};
    Engine::GraphVariables& globals = Engine::GraphVariables::Global();
    for (const auto& [slot, name] : kSlots) {
        // Find returns a pointer into the store, so the assignment changes the variable itself. A
        // name that is not declared there is skipped, not created.
        if (std::string* variable = globals.Find<std::string>(name)) {
            *variable = SpeedGun::GetPitchTypeName(static_cast<PitchType>(courses[static_cast<size_t>(slot)]));
        }
    }
}

// Builds the key as root, team directory and picture name, joined by slashes. A size without a
// case returns the team directory alone.
std::string InGameUI::GetCommonTextureLogo2DPath(HomeAway homeaway, Logo2DSizeType sizeType) {
    std::string path =
        std::string(TextureLogoPath) + "/" + (homeaway == HomeAway::HOME ? TextureLogoDirHome : TextureLogoDirAway);
    switch (sizeType) {
        case Logo2DSizeType::Primary_256: return path + "/" + TextureLogoPrimary128;
        case Logo2DSizeType::Primary_128: return path + "/" + TextureLogoPrimary256;
        case Logo2DSizeType::Symbol_128: return path + "/" + TextureLogoSymbol128;
    }
    return path;
}

std::shared_ptr<Engine::Texture> InGameUI::GetCommonTextureLogo2D(HomeAway homeOrAway, Logo2DSizeType type) {
    // The path serves as the name of a graph variable, not as a file to load. The result is null
    // both when the variable does not exist and when it holds no texture yet.
    const std::shared_ptr<Engine::Texture>* texture =
        Engine::GraphVariables::Global().Find<std::shared_ptr<Engine::Texture>>(
            GetCommonTextureLogo2DPath(homeOrAway, type));
    return texture ? *texture : nullptr;
}

// Chat.

void InGameUI::SendChat(HomeAway homeAway, const std::string& id) {
    MatchPeer::SendChatMessage(homeAway, id);
}

// Accepts the prefix, a non-empty name, an underscore and a decimal number. "INGAME_CHAT_HELLO_12"
// leaves "HELLO_12", which is split at index 5 into "HELLO" and "12".
bool InGameUI::IsChatPhraseKey(const std::string& id) {
    static constexpr std::string_view kPrefix = "INGAME_CHAT_";
    if (!id.starts_with(kPrefix)) return false;
    const std::string_view rest = std::string_view(id).substr(kPrefix.size());
    const size_t split = rest.rfind('_');
    // Turns away a rest with no underscore ("12"), with an empty name ("_12") or with no number
    // ("HELLO_"). The loop below can therefore count on at least one character.
    if (split == std::string_view::npos || split == 0 || split + 1 == rest.size()) return false;
    for (const char digit : rest.substr(split + 1)) {
        if (digit < '0' || digit > '9') return false;
    }
    // The right form is not enough: the key must also exist in the message table. Without a
    // message manager no key passes.
    return MessageManager::IsValid() && MessageManager::I()->HasMessage(id);
}

void InGameUI::ReceiveChat(HomeAway homeAway, const std::string& id) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const bool fromOpponent = global && static_cast<int>(homeAway) == global->GetOppoentTeamIndex();
    // The peer may send any text: only phrases of the chat list are shown.
    if (fromOpponent && !IsChatPhraseKey(id)) return;
    const bool myTeamAttacks = InGameScoreManager::IsValid() && InGameScoreManager::I()->IsMyTeamAttack();
    // While the own team attacks, an opponent's message appears only if the chat button is shown;
    // own messages are not held back by this.
    if (fromOpponent && myTeamAttacks && !IsShowUI(ButtonChat)) return;
    if (m_ChatBalloon) m_ChatBalloon->PlayBalloon(homeAway, GetChatBallonType(id), GetChatMessageText(id));
}

std::string InGameUI::GetChatMessageText(const std::string& id) {
    // The id is also the fallback, so an id without a message is shown as it stands.
    const std::string message = MessageOr(id, id);
    // Keeps the part before the first comma: "Nice play,3" becomes "Nice play". Without a comma
    // find returns npos, and substr then takes the whole text.
    return message.substr(0, message.find(','));
}

// Opponent report.

void InGameUI::SetReportParam(std::vector<ReportTypeModel> options, int64_t startMatchUnixTime) {
    // Kept in members because the dialog may be opened later, and more than once, with the same
    // options.
    m_reportTypes = std::move(options);
    m_startMatchUnixTime = startMatchUnixTime;
}

void InGameUI::OpenReportInputDialog(Action onSendReport) {
    // Stored until the confirm dialog reports back; opening the input dialog again replaces a
    // callback that has not run.
    m_onSendReport = std::move(onSendReport);
    if (m_ReportInputDialog) {
        m_ReportInputDialog->Open(m_reportTypes, m_startMatchUnixTime, Bind(this, &InGameUI::_OpenReportConfirmDialog));
    }
}

// Second step of the report: the input dialog calls this with the data entered, and the confirm
// dialog takes that data over.
void InGameUI::_OpenReportConfirmDialog(std::shared_ptr<UIReportInputDialog::ReportData> reportData) {
    if (!m_ReportConfirmDialog) return;
    m_ReportConfirmDialog->Open(std::move(reportData), Bind(this, [this] {
                                    // Set before the callback, so that code run from it already
                                    // sees the report as sent.
                                    m_isSendReport = true;
                                    // The member is emptied before the call, so one stored
                                    // callback runs at most once, and a callback that opens the
                                    // dialog again can store a new one without losing it.
                                    if (const Action onSend = std::exchange(m_onSendReport, Action())) onSend();
                                }));
}

void InGameUI::CloseReportInputDialog() {
    // Closes the input dialog only; the stored callback and an open confirm dialog are left as
    // they are.
    if (m_ReportInputDialog) m_ReportInputDialog->Close();
}

}  // namespace Korvex
