/*
 * Holds the match during a pause and carries out a requested substitution, including its movie.
 * Entry takes control from batter and pitcher, hides the play panels and starts in Pause, where
 * each stay step either begins a substitution, keeps waiting or finishes. A substitution updates
 * the team order, the score book and the field, saves, and then waits in PlayerChangeMovie until
 * the skip button or the end of the camera animation calls OnFinish. Exit cleans up after both
 * phases, whether or not a player was changed.
 */
#include "src/match/flow/helpers/InGamePauseStateHelper.h"

#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/ball/path/Path.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/InGamePvpLogManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveExtension.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// Local yaw of an incoming runner at second and third base; at first base he keeps 0.
constexpr float kRunnerChangeYawSecond = -45.0F;
constexpr float kRunnerChangeYawThird = 180.0F;
constexpr float kDefenseChangeTurn = -180.0F;
constexpr float kCatcherChangeShift = -0.6F;
// The two starts mirror each other in x, one for each bench side. From either one the way to the
// origin is about 16.2 units, so at a top speed of 1.5 the walk takes at least 10.8 units of time.
// With an acceleration of 10 the top speed is reached after 0.15.
constexpr Vector3 kWalkStartFirstSide{15.0F, 0.0F, -6.0F};
constexpr Vector3 kWalkStartThirdSide{-15.0F, 0.0F, -6.0F};
constexpr float kWalkMaxSpeed = 1.5F;
constexpr float kWalkAcceleration = 10.0F;

std::shared_ptr<TeamInfo> TeamOf(HomeAway side) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetTeamInfo(side) : nullptr;
}

}  // namespace

void InGamePauseStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    OnEnterPause();
}

// The bench menu has to be fetched before OpenWaitSideDialog, which uses the stored reference. The
// state is set last, when everything the stay step relies on is in place.
void InGamePauseStateHelper::OnEnterPause() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<GameCharacterController>& body :
             {characters->CurrentBatterController(), characters->CurrentPitcherController()}) {
            // With None neither the user nor the computer drives the two. The idle helpers assign
            // new drivers when play goes on.
            if (body) body->ChangeControlState(GameCharacterController::ControlState::None);
        }
        // A wind-up still waiting for this time-out would otherwise start, and its pitch be judged, during the pause.
        if (const Ref<PitcherControllerSkelton> pitcher =
                characters->CurrentPitcherController().As<PitcherControllerSkelton>()) {
            pitcher->CancelPitchingMotion();
        }
    }
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Batting, Pitching, PitchViewer, ButtonChange}) MatchScreens::Hide(type);
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager) manager->BeginInGamePause();
    if (UIManager::I()) UIManager::I()->TakeTouchControl();
    m_UIBenchMenu = InGameUI::I() ? InGameUI::I()->GetUIMiniBenchMenu() : nullptr;
    // The waiting panel is for a player who does not control the time menu himself, for instance
    // while the other side has called time.
    if (manager && !manager->RequestTimeMenuUIControl()) OpenWaitSideDialog();
    m_State = State::Pause;
}

// During the movie this does nothing. That phase ends only through the callbacks that lead to
// OnFinish.
void InGamePauseStateHelper::OnStay() {
    if (m_State == State::Pause) OnStayPause();
}

// A requested substitution is taken first, even while a time-out runs. Otherwise, with no time-out
// the pause finishes. In the local user's time-out it lasts while his substitution menu is open
// and finishes once the menu is closed. In another side's online time-out it goes on until that
// time-out ends. A time-out without local control in a stand-alone match finishes at once.
void InGamePauseStateHelper::OnStayPause() {
    const Ref<InGameOrderManager> orders = InGameOrderManager::I();
    if (orders && orders->IsRequestPlayerChange()) {
        OnEnterPlayerChange();
        return;
    }
    const Ref<InGameManager> manager = InGameManager::I();
    const bool timeOut = manager && manager->IsTimePauseRequest();
    const bool localUser = manager && manager->RequestTimeMenuUIControl();
    if (timeOut && (localUser || !MatchNet::IsStandAlone())) {
        // The local user keeps his substitution menu open; another side's time-out closes it.
        if (orders && orders->IsOpenedMenuOrderChange()) {
            if (localUser) {
                orders->RestoreOrderChangeMenu();
                return;
            }
            // The player is told why his menu closes. Without a message manager the message key
            // itself is shown as the text.
            orders->CloseOrderChange(true, MessageManager::IsValid()
                                               ? MessageManager::I()->GetMessage(MessageId::INGAME_MENU_CHANGE_E_CANCEL)
                                               : std::string("INGAME_MENU_CHANGE_E_CANCEL"));
            OpenWaitSideDialog();
            return;
        }
        // Here no menu is open. Another side's time-out keeps the pause going, while the local
        // user falls through to the finish below.
        if (!localUser) return;
    }
    Finish(m_RequestNext);
}

// Called only from OnStayPause, which has already found the order manager, so it is used here
// without a test.
void InGamePauseStateHelper::OnEnterPlayerChange() {
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
    const Ref<InGameOrderManager> orders = InGameOrderManager::I();
    // This is a local copy on purpose: ExecuteChangePlayer ends the request, and SetupCamera still
    // needs the data afterwards.
    const OrderChangeInfo info = orders->RequestPlayerChangeData();
    if (!orders->IsOutgoingOnField(info.type, info.outPlayer, info.baseType)) {
        // The request was made while a play went on, and the player it replaces has left his place since (the
        // batter reached base, the pitcher was changed): it is dropped before the line-up or the score book is
        // touched, and the pause ends as after a change.
        Engine::Log::Warning(Format("order change of {0} for {1} is dropped: he is no longer in that place",
                                    info.inPlayer, info.outPlayer));
        // This path skips ExecuteChangePlayer and OnFinish, so it has to end the request and the
        // reserved call time itself.
        orders->EndRequestOrderChange();
        MatchPeer::EndCallTimeReserve();
        Finish(m_RequestNext);
        return;
    }
    if (const std::shared_ptr<TeamInfo> team = TeamOf(info.teamSide)) {
        const TeamInfo::OrderPtr bench = team->GetOrderFromPlayerId(info.inPlayer);
        const TeamInfo::OrderPtr main = team->GetOrderFromPlayerId(info.outPlayer);
        // Both entries must be found in the team. If either is missing the order stays as it is.
        if (main && bench) team->SwapMainAndBench(main, bench);
    }
    ExecuteChangePlayer(info);
    HideUI();
    // Read only after ExecuteChangePlayer, because that call is what makes the change through the
    // order manager. A null target merely leaves out the introduction.
    m_MovieTarget = orders->LastCreatePlayer();
    if (m_MovieTarget && InGameUI::I()) InGameUI::I()->PlayIntroduction(m_MovieTarget, true);
    SetupCamera(info);
    if (UIManager::I()) UIManager::I()->ShowSkipButton(Bind(this, [this] { OnFinish(); }));
    // From here OnStay is idle and OnFinish is accepted; before this line OnFinish would return
    // without effect.
    m_State = State::PlayerChangeMovie;
}

// The data of the outgoing player is gathered before the order manager changes the field. The
// server record, the end of the request and the checkpoint follow only when the change is
// complete.
void InGamePauseStateHelper::ExecuteChangePlayer(const OrderChangeInfo& info) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameOrderManager> orders = InGameOrderManager::I();
    const std::shared_ptr<PlayerInfo> out = global ? global->GetPlayerData(info.outPlayer) : nullptr;
    // The replaced runner's responsible pitcher, read before the runner leaves the field.
    std::optional<uint64_t> runnerPitcher;
    if (out) runnerPitcher = out->ResponsibilityPitcherId();
    if (book) {
        const Ref<OrderInfo> order = out ? out->Order() : nullptr;
        std::optional<int> lineup;
        // Only places from 1 to OrderNum count as a line-up place. An order value of 0, for
        // example, leaves the field empty, and the book receives no place.
        if (order && order->Order >= 1 && order->Order <= TeamInfo::OrderNum) lineup = order->Order;
        // The book is written before ExecChangePlayer, so the position and base it receives
        // describe the situation in which the player was replaced.
        book->AggregateOrderChangeRecord(info.type, info.inPlayer, info.outPlayer,
                                         order ? order->Position : std::nullopt, lineup, info.baseType);
    }
    if (orders)
        orders->ExecChangePlayer(info.type, TeamOf(info.teamSide), info.inPlayer, info.outPlayer, info.baseType);
    // The count belongs to the pitcher who has left, so the new one starts the current at-bat from
    // zero.
    if (info.type == OrderChangeType::Pitcher && book) book->ResetPitchingCountAtBatOnPlayerChange();
    if (info.type == OrderChangeType::PinchRunner) {
        if (const std::shared_ptr<PlayerInfo> in = global ? global->GetPlayerData(info.inPlayer) : nullptr) {
            // A run by a pinch runner is charged to the pitcher who let the replaced runner on
            // base. If pitcher 7 allowed the runner and pitcher 9 is now on the mound, the
            // newcomer carries 7. When the outgoing player is unknown the value is empty.
            in->SetResponsibilityPitcherId(runnerPitcher);
        }
    }
    const InGameSettings& settings = *InGameManager::GameSettings();
    const bool isPvp = settings.PVPMode == PvpMode::Pvp;
    const bool tutorialEnded = MatchTutorial::HasEnded(TutorialId::TutorialEnd);
    if (isPvp) {
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ResetCollectRunnerIds();
    }
    // Sent only after the tutorial has ended, and then for a Pvp match or for a career match with
    // no PvP mode. Every other combination changes the player locally without telling the server.
    if (tutorialEnded && book &&
        (isPvp || (settings.PVPMode == PvpMode::None && settings.MainGameMode == MainGameMode::Career))) {
        SendChangeRecord(info, *book, isPvp);
    }
    // Comes after the record is sent and before the checkpoint, so the saved match holds the
    // finished change and not a request still waiting.
    if (orders) orders->EndRequestOrderChange();
    // The match can be kept for later while the incoming player is introduced, before the next pitch's checkpoint:
    // the record follows the change at once, so that a resumed match has him in his place.
    if (const Ref<InGameSaveManager> save = InGameSaveManager::I()) save->Checkpoint();
}

void InGamePauseStateHelper::SendChangeRecord(const OrderChangeInfo& info, const InGameScoreManager& book, bool isPvp) {
    // The server checks each substitution of a match it keeps; only an unambiguous record is sent.
    const std::vector<OrderChangeRecord> records = book.PickupOrderChangeRecordsWithPred(
        [&info](const OrderChangeRecord& record) {
            return record.InPlayerId == info.inPlayer && record.OutPlayerId == info.outPlayer;
        },
        info.type);
    // No match or several matches end the method here, before both the request and the log entry.
    if (records.size() != 1) return;
    // The record is copied out of the local vector into shared ownership, as both the request and
    // the log below hold it.
    const auto change = std::make_shared<OrderChangeRecord>(records.front());
    BattleSaveDigestRequest request;
    request.stepInChangeData = change;
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        // The index is cast to HomeAway below, so its values have to agree with that enumeration.
        // It is 0 when there is no global data.
        const int myTeam = global ? global->GetMyTeamIndex() : 0;
        request.SetUseCountDownTime(static_cast<HomeAway>(myTeam), manager->UseCountDownTime());
    }
    // The answer arrives later, possibly after the pause is over. The callback therefore captures
    // only the flag, by value, and looks up every manager when it runs.
    AppNetworkManager::I()->Request<BattleSaveDigestResponse>(
        request,
        ResponseCallback<BattleSaveDigestResponse>([isPvp](std::shared_ptr<BattleSaveDigestResponse> response) {
            // A missing response is treated like a success: only a response that carries an error
            // has consequences.
            if (!response || !response->HasError()) return;
            // In a career match an error leads back to the home league scene. In Pvp it is logged
            // and the match is declared invalid through the digest manager.
            if (!isPvp) {
                if (const Ref<AppSceneManager> scenes = AppSceneManager::I())
                    scenes->JumpScene(GameSceneType::HomeLeague);
                return;
            }
            InGamePvpLogManager::I()->SendTraceLogData(response->Error);
            if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ExecInvalidMatch(false);
        }));
    // Logged at once, without waiting for the answer, so the entry exists even if the server
    // refuses the change.
    InGamePvpLogManager::I()->AddData(nullptr, nullptr, change);
}

// Covers more than the entry does, including the bench panel that OpenWaitSideDialog may have
// opened. The pitch viewer is not listed because OnEnterPause has already hidden it.
void InGamePauseStateHelper::HideUI() {
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Batting, Pitching, CommonInformation, Scouter, ButtonChange, ButtonBunt,
                                        ButtonFullSwing, ButtonSteal, MiniBench}) {
        MatchScreens::Hide(type);
    }
}

// The base matters only for a pinch runner and the catcher flag only for a defense change. A
// runner at second gives RunnerChange, one at third RunnerChangeThird.
std::string InGamePauseStateHelper::MovieName(const OrderChangeInfo& info, bool isCatcher) {
    switch (info.type) {
        case OrderChangeType::PinchHitter: return "BatterChange";
        case OrderChangeType::PinchRunner:
            return info.baseType == BaseType::Third ? "RunnerChangeThird" : "RunnerChange";
        case OrderChangeType::Pitcher: return "PitcherChange";
        case OrderChangeType::Defense: return isCatcher ? "DefenseChangeCatcher" : "DefenseChange";
    }
    return {};
}

// A switch hitter takes the side opposite to the pitcher's arm: BOTH against RIGHT is true, BOTH
// against LEFT is false. A left-handed batter is on the left side against anyone.
bool InGamePauseStateHelper::IsLeftSideBatter(Baseball::Hand batter, Baseball::Hand pitcher) {
    return batter == Baseball::Hand::LEFT || (batter == Baseball::Hand::BOTH && pitcher == Baseball::Hand::RIGHT);
}

// The character manager's event states: BatterChange_R 20, _L 21, BatterChange2_R 22, 2_L 23, and the pitcher's
// 24 to 27 in the same order.
int InGamePauseStateHelper::BatterChangeEventState(bool isLeftSide, int draw) {
    // The left side adds 1 and any draw other than 0 adds 2. Left with draw 1 gives 20 + 1 + 2 =
    // 23, right with draw 0 gives 20. The result is cast to the event state, so these numbers must
    // stay in step with that enumeration.
    return 20 + (isLeftSide ? 1 : 0) + (draw == 0 ? 0 : 2);
}

// The same scheme from 24: a right-hander with draw 1 gives 24 + 0 + 2 = 26, a left-hander with
// draw 0 gives 25.
int InGamePauseStateHelper::PitcherChangeEventState(bool throwsLeft, int draw) {
    return 24 + (throwsLeft ? 1 : 0) + (draw == 0 ? 0 : 2);
}

// A missing body only leaves the switch, not the method. The camera animation still starts, which
// matters because its end is one of the two ways to OnFinish.
void InGamePauseStateHelper::SetupCamera(const OrderChangeInfo& info) {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera) camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0F);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    using Event = InGameCharacterManager::EventState;
    bool isCatcher = false;
    switch (info.type) {
        case OrderChangeType::PinchHitter: {
            FireLive(LiveEventId::C_PinchHitter);
            const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
            if (!batter) break;
            const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
            // Batter and pitcher both count as right-handed when their data is missing, which
            // selects the right-side animation.
            const Baseball::Hand bats = batter->MyData() ? batter->MyData()->BattingHands() : Baseball::Hand::RIGHT;
            const Baseball::Hand throws =
                pitcher && pitcher->MyData() ? pitcher->MyData()->PitchingHands() : Baseball::Hand::RIGHT;
            const int draw = Engine::Random::Range(0, 2);
            characters->BeginEventAnimatorController(
                batter, static_cast<Event>(BatterChangeEventState(IsLeftSideBatter(bats, throws), draw)));
            SetMove(batter);
            break;
        }
        case OrderChangeType::PinchRunner: {
            FireLive(LiveEventId::C_ChangeRunner);
            const Ref<GameCharacterController> runner = characters ? characters->LastChangeCharacter() : nullptr;
            if (!runner) break;
            characters->BeginEventAnimatorController(runner, Event::RunnerChange);
            float yaw = 0.0F;
            if (info.baseType == BaseType::Second) yaw = kRunnerChangeYawSecond;
            if (info.baseType == BaseType::Third) yaw = kRunnerChangeYawThird;
            // The yaw replaces the runner's rotation, whereas the defense case below adds its turn
            // to the existing one.
            runner->Object().SetLocalEulerAngles({0.0F, yaw, 0.0F});
            break;
        }
        case OrderChangeType::Pitcher: {
            if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
                // The commentary needs only the incoming player's data, so it is played even if no
                // pitcher body is found afterwards.
                if (const std::shared_ptr<PlayerInfo> in = global->GetPlayerData(info.inPlayer)) {
                    InGameLiveExtension::LiveChangePitcher(*in);
                }
            }
            const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
            if (!pitcher) break;
            const bool throwsLeft = pitcher->MyData() && pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT;
            const int draw = Engine::Random::Range(0, 2);
            characters->BeginEventAnimatorController(pitcher,
                                                     static_cast<Event>(PitcherChangeEventState(throwsLeft, draw)));
            break;
        }
        case OrderChangeType::Defense: {
            FireLive(LiveEventId::C_ChangeDefense);
            const Ref<GameCharacterController> fielder = characters ? characters->LastChangeCharacter() : nullptr;
            if (!fielder) break;
            // Needed twice: for the sideways shift below and, after the switch, for the name of
            // the movie.
            isCatcher = fielder->MyRole() == RoleType::Catcher;
            characters->BeginEventAnimatorController(fielder, Event::DefenseChange);
            // Layout comes before the turn and the shift, since both are added to the pose it
            // leaves. The turn is half a circle, so a fielder at yaw 30 ends at -150.
            fielder->Layout();
            SceneObject& body = fielder->Object();
            body.SetLocalEulerAngles(body.LocalEulerAngles() + Vector3{0.0F, kDefenseChangeTurn, 0.0F});
            if (isCatcher) {
                body.SetLocalPosition(body.LocalPosition() + Vector3{kCatcherChangeShift, 0.0F, 0.0F});
                // The batter is hidden only when the catcher is changed, but the plate umpire for
                // every defense change.
                if (const Ref<GameCharacterController> batter = characters->CurrentBatterController()) {
                    batter->Hidden();
                }
            }
            if (const Ref<GameCharacterController> plate = characters->UmpireController()) plate->Hidden();
            fielder->Show();
            break;
        }
    }
    const std::string name = MovieName(info, isCatcher);
    if (characters) {
        // The coaches are hidden for every kind of change. OnExit shows them again.
        for (const Ref<GameCharacterController>& coach :
             {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
            if (coach) coach->Hidden();
        }
    }
    if (camera) camera->PlayCameraAnimation(name, -1.0F, Bind(this, [this] { OnFinish(); }));
}

// Lets the pinch hitter walk in from his own bench's side to the origin.
void InGamePauseStateHelper::SetMove(Ref<GameCharacterController> ctrl) {
    if (!ctrl) return;
    if (const Ref<GameCharacterAvatar> avatar = ctrl->MyAvatar()) {
        avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitcherWinAfter);
    }
    // The position must be set before the path is made, because the path starts from
    // CurrentPosition. In the other order he would set out from wherever he stood before.
    ctrl->Object().SetPosition(ctrl->IsBenchFirst() ? kWalkStartFirstSide : kWalkStartThirdSide);
    // A body without a mover is taken to be at rest.
    const Vector3 velocity = ctrl->UnitMove() ? ctrl->UnitMove()->Velocity() : Vector3{};
    ctrl->SetPath(AI::PathPlanner::MakePathRunToTarget(Vector3{}, ctrl->CurrentPosition(), velocity, kWalkMaxSpeed,
                                                       kWalkAcceleration));
}

// Used on entry and again when another side's time-out closes the local menu. The panel is shown
// even if no bench menu was found on entry; only the waiting mode is then left out.
void InGamePauseStateHelper::OpenWaitSideDialog() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    ui->ShowUI(InGameUI::UIType::MiniBench);
    if (m_UIBenchMenu) m_UIBenchMenu->SetupWaitSideMode(nullptr);
}

void InGamePauseStateHelper::OnFinish() {
    // The skip button and the end of the movie share this; only the first ends the pause.
    if (m_State != State::PlayerChangeMovie) return;
    // Leaving the movie state before the calls below makes the test above turn away the second
    // callback, so the reserve is ended and Finish is called once.
    m_State = State::Pause;
    MatchPeer::EndCallTimeReserve();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // The panel is hidden when the introduction reports its end, which may be after this state
        // has been left. The lambda therefore captures nothing and looks the UI up again.
        ui->FinishIntroduction(Action([] {
            if (const Ref<InGameUI> panels = InGameUI::I()) panels->HideUI(InGameUI::UIType::Introduction);
        }));
    }
    Finish(m_RequestNext);
}

// Undoes OnEnterPause: the bench menu leaves its waiting mode, and EndInGamePause answers
// BeginInGamePause.
void InGamePauseStateHelper::OnExitPause() {
    if (m_UIBenchMenu) m_UIBenchMenu->SetupIdleMode();
    MatchScreens::Hide(InGameUI::UIType::TimePause);
    MatchScreens::Hide(InGameUI::UIType::MiniBench);
    if (InGameManager::I()) InGameManager::I()->EndInGamePause();
}

// Runs on every exit, even if no player was changed, so each call here may find nothing to end.
// After a normal finish the introduction is ended a second time, now without a callback.
void InGamePauseStateHelper::OnExitPlayerChange() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->FinishIntroduction(nullptr);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SetDeactiveUniformNumberCreater();
    }
    if (UIManager::I()) UIManager::I()->HideSkipButton();
}

// The base exit comes last, in reverse of the entry, where the base step comes first.
void InGamePauseStateHelper::OnExit() {
    OnExitPause();
    OnExitPlayerChange();
    if (InGameManager::I()) InGameManager::I()->EndTimePause();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<GameCharacterController>& coach :
             {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
            // Only the coaches are restored here. A batter or plate umpire hidden by a defense
            // change gets his visibility from the next idle entry.
            if (coach) coach->Show();
        }
    }
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
