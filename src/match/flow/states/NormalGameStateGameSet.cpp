/*
 * Ends a match: plays the ending, sends the result to the server and leaves when both are done.
 * OnEnter clears the match screens and picks one of three endings by who gave up, then
 * SendPvpResult sends the request that fits the mode. Three flags hold the exit back: the ending
 * raises one, the server's answer or the lack of a request another, and OnEnter itself the digest
 * flag. OnStay polls them, then asks for a result state or jumps to another scene. A replay leaves
 * this state and enters it again, and that second pass neither sends nor comments.
 */
#include "src/match/flow/states/NormalGameStateGameSet.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "generated/MessageId.h"
#include "src/audio/AudienceSurprise.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/notices/AppNotificationManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/UIInGameResult.h"
#include "src/match/hud/UIMatchResult.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/IMatchRelay.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/digest/InGameInstructionManager.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

namespace {

// Commentary lines of the game set.
constexpr uint32_t I_GameSet_WinOrLose = 90000;
constexpr uint32_t I_GameSet_Draw = 90001;
constexpr uint32_t I_TeamResult_BigWin = 90100;
constexpr uint32_t I_TeamResult_Win = 90101;
constexpr uint32_t I_TeamResult_Lose = 90102;
constexpr uint32_t I_TeamResult_PerfectWin = 90103;
constexpr uint32_t I_TeamResult_BigLose = 90104;
constexpr uint32_t I_TeamResult_Reverse_Win = 90105;
constexpr uint32_t I_TeamResult_Reverse_Lose = 90106;
constexpr uint32_t I_TeamResult_Draw = 90107;
constexpr uint32_t I_TeamResult_ColdWin = 91101;
constexpr uint32_t I_TeamResult_ColdLose = 91102;

// OnEnter closes the relay of a stand-alone match with 4000. OnExit closes that of an online match
// with 4000 for a friend room and with 4002 otherwise.
constexpr int kRealtimeCloseCode = 4000;
constexpr int kRealtimeCloseCodeRanked = 4002;
constexpr float kMusicFade = 1.5F;
constexpr float kMixerTime = 1.0F;
constexpr float kResultBgmFade = 1.8F;
constexpr float kGiveUpMessageTime = 4.0F;
constexpr float kCameraFov = 52.0F;
const Vector3 kCameraPosition{9.2F, 9.6F, -17.9F};
const Vector3 kCameraEulerAngles{0, -14.0F, 0};
const Vector3 kLineDialogOffset{0, -150.0F, 0};
constexpr int kAboveResultDepth = 1000;

/// A line by its number in the commentary tables.
void FireLive(uint32_t id) {
    // The qualified name reaches the function of the enclosing namespace, which takes a
    // LiveEventId, and not this helper again.
    Korvex::FireLive(static_cast<LiveEventId>(id));
}

void StopVoice() {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->StopVoice();
}

void StopMusicForResult() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->StopCheerMusic(kMusicFade);
        stadium->StopCheerChanceMusic(kMusicFade);
    }
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        sound->TransitionTo(SoundManager::Snapshot::InGameResult, kMixerTime);
        sound->PlayBgm(SoundId::BGM::LeagueResult, false, kResultBgmFade);
    }
}

// Without the global data the user counts as team 0 and the opponent as team 1, so the two helpers
// still name different sides.
int MyTeamIndex() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetMyTeamIndex() : 0;
}

int OpponentTeamIndex() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetOppoentTeamIndex() : 1;
}

// The team index doubles as the HomeAway value that picks whose crowd cheers.
void CheerFor(int teamIndex) {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->PlayAudienceCheeringPositive(static_cast<HomeAway>(teamIndex));
    }
}

// After the replays this state is entered a second time. This flag then keeps the result from
// being sent twice and the closing commentary from being spoken twice.
bool IsReplayPlayed() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->isReplayPlayed();
}

/// The user's result as sent: 1 won, -1 lost, 0 drawn; a give-up decides it whatever the score.
int WinValue(bool isHome) {
    // The give-up has to be tested before the scores. Without one, the value is 1 when the leading
    // side is the user's: with home 3, away 5 and isHome false, homeLeads is false too, the two
    // match and the result is 1.
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    if (manager && manager->IsGiveupGame()) return manager->IsGiveupWin() ? 1 : -1;
    const InGameScoreManager& book = *InGameScoreManager::I();
    if (book.HomeScore() == book.AwayScore()) return 0;
    const bool homeLeads = book.HomeScore() > book.AwayScore();
    return homeLeads == isHome ? 1 : -1;
}

/// The parts that the three result requests share.
template <class Request>
void FillResult(Request& request, bool isHome) {
    // SendPvpResult makes sure that the score book exists before it calls this, since the book is
    // dereferenced here.
    const GlobalDataManager& global = *GlobalDataManager::I();
    const InGameScoreManager& book = *InGameScoreManager::I();
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    const bool isGiveup = manager && manager->IsGiveupGame();
    const HomeAway mySide = isHome ? HomeAway::HOME : HomeAway::AWAY;
    const HomeAway otherSide = isHome ? HomeAway::AWAY : HomeAway::HOME;
    request.win = WinValue(isHome);
    request.score = static_cast<uint32_t>(book.ScoreOf(mySide));
    request.giveup = isGiveup ? 1 : 0;
    if (TeamSoulHelper* souls = TeamSoulHelper::I()) {
        request.userSoul = souls->GetTeamSoul(mySide);
        request.targetSoul = souls->GetTeamSoul(otherSide);
    }
    request.toUserId = global.TargetUser() ? global.TargetUser()->id : 0;
    // The records go by the user's team's own side.
    const std::shared_ptr<TeamInfo> myTeam = global.GetMyTeamInfo();
    const HomeAway recordSide = myTeam ? myTeam->HomeOrAway() : mySide;
    const HomeAway recordOther = recordSide == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
    // Entry 0 is the user's side and entry 1 the opponent's. The give-up branch below relies on
    // this order.
    request.totalRecord = {book.PickUpCareerStats(recordSide), book.PickUpCareerStats(recordOther)};
    if (isGiveup) {
        // A give-up can come at any score, so the results in the records are overwritten to agree
        // with the win field. When IsGiveupWin is false, entry 0 becomes Lose and entry 1 Win,
        // even if the user was leading 5 to 2.
        const bool won = manager->IsGiveupWin();
        request.totalRecord[0].result = static_cast<uint8_t>(won ? BattleResult::Win : BattleResult::Lose);
        request.totalRecord[1].result = static_cast<uint8_t>(won ? BattleResult::Lose : BattleResult::Win);
    }
    request.battingRecords = book.PickUpFielderStatsAll(recordSide);
    request.pitchingRecords = book.PickUpPitcherStatsAll(recordSide);
    request.homerunRecords = book.PickUpTargetHomerunStatsAll(recordSide);
    request.opponentBattingRecords = book.PickUpFielderStatsAll(recordOther);
    request.opponentPitchingRecords = book.PickUpPitcherStatsAll(recordOther);
    request.opponentHomerunRecords = book.PickUpTargetHomerunStatsAll(recordOther);
}

/// The stamina of every card of the user's deck, in deck order, and the opponent's fans, for real-time requests.
template <class Request>
void FillRealtime(Request& request) {
    const GlobalDataManager& global = *GlobalDataManager::I();
    // Empty deck slots are skipped, so the list can be shorter than the deck; the card id sent
    // with the stamina tells the entries apart. A card without player data is sent with stamina 0.
    for (const CardPtr& card : global.MyDeck()) {
        if (!card) continue;
        const std::shared_ptr<PlayerInfo> player = global.GetPlayerData(card->id);
        request.userCharaStamina.emplace_back(card->id, static_cast<uint16_t>(player ? player->CurrentStamina() : 0));
    }
    const std::shared_ptr<UserPvpStatusModel>& target = global.TargetPvpStatusModel();
    request.opponentFanCount = target ? target->fanCount : 0;
}

/// What the result screens compare with the answer.
void KeepOldValues(bool withKeyCount) {
    // This has to run before SetUser replaces the record, or the old values would equal the new
    // ones. They go into static members, which outlive this state. Without a user the values kept
    // earlier remain, and a user without a pvp record gives a key count of 0.
    const std::shared_ptr<UserModel>& user = GlobalDataManager::I()->User();
    if (!user) return;
    if (withKeyCount) InGamePvpResultManager::m_oldKeyCount = user->pvp ? user->pvp->keyCount : 0;
    InGamePvpResultManager::m_oldExperience = user->experience;
    InGamePvpResultManager::m_oldExperienceRate = user->experienceRate();
    InGamePvpResultManager::m_oldMoney = user->money;
    InGamePvpResultManager::m_oldLevel = user->level;
}

/// Logs an error answer and offers the app reset; true when the answer was one.
bool HandleResultError(const Network::Response& response) {
    // When this returns true, the answer handlers stop before they raise m_IsPvpNetTransitionOK.
    // The state then stays where it is while the reset popup is offered.
    if (!response.HasError()) return false;
    std::string text = Format("battle result error {0}", response.Error);
    if (!response.ErrorMessage.empty()) text += ": " + response.ErrorMessage;
    Engine::Log::Error(text);
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
        network->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
    }
    return true;
}

void OpenSuitablePopups() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->OpenPopups(GlobalDataManager::I()->SuitablePopups(), nullptr);
}

void TakeCommonAnswer(const std::shared_ptr<BattlePvpResultBaseResponse>& response) {
    // The old values are copied while the global data still holds the user record from before the
    // match; SetUser at the end replaces it.
    KeepOldValues(true);
    InGamePvpResultManager::SetResult(response);
    // Either the ordinary or the friend result is set, not both. OnFriendResult does the reverse,
    // so a result of the other kind from an earlier match does not linger.
    InGamePvpResultManager::SetFriendResult(nullptr);
    if (const Ref<AppNotificationManager> notices = AppNotificationManager::I())
        notices->AddInform(response->informTexts);
    GlobalDataManager& global = *GlobalDataManager::I();
    global.SetPvpUpIncentives(response->leagueIncentives);
    // An answer without a user leaves the present record in place.
    if (response->user) global.SetUser(response->user);
}

}  // namespace

NormalGameStateGameSet::~NormalGameStateGameSet() {
    // Covers a state that is destroyed before the fade-out has run DestroyGiveUpEvent.
    if (m_effGiveUp) Destroy(m_effGiveUp);
}

bool NormalGameStateGameSet::IsMyTeamHome() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return false;
    const std::shared_ptr<TeamInfo> mine = global->GetMyTeamInfo();
    const std::shared_ptr<TeamInfo> home = global->GetTeamInfo(HomeAway::HOME);
    // The sides are compared by team id. If either team is missing the user counts as the away
    // side.
    return mine && home && mine->TeamId() == home->TeamId();
}

BattleResult NormalGameStateGameSet::CalcBattleResult() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // This goes by the score alone and does not look at a give-up, unlike WinValue. A missing book
    // counts as a draw. With home 2, away 5 and the user away, homeWins and IsMyTeamHome are both
    // false, so they match and the result is Win.
    if (!book || book->HomeScore() == book->AwayScore()) return BattleResult::Draw;
    const bool homeWins = book->HomeScore() > book->AwayScore();
    return homeWins == IsMyTeamHome() ? BattleResult::Win : BattleResult::Lose;
}

bool NormalGameStateGameSet::IsReplayEnabled() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    // The replay manager and the tutorial must exist and agree, whereas a missing game manager
    // merely counts as no give-up. Career matches have no replay here.
    return replay && replay->IsCanPlayReplay() && !(manager && manager->IsGiveupGame()) && tutorial &&
           tutorial->IsTutorialEnd(TutorialId::StartHomeLeague) &&
           InGameManager::GameSettings()->MainGameMode != MainGameMode::Career;
}

// Returns the lines in speaking order: an opening line, left out when a called game has a winner,
// then one line for the user's result. A plain win with a SubScore of 4 and a scoring opponent
// gives 90000 and then 90100. After the replays the list is empty.
std::vector<uint32_t> NormalGameStateGameSet::SelectClosingLive(const InGameScoreManager& book, BattleResult result) {
    std::vector<uint32_t> lives;
    if (book.isReplayPlayed()) return lives;
    const int sub = book.SubScore();
    const bool called = book.IsCalledGame();
    // True when the home side wins in the bottom half after being level or behind before this
    // inning's runs. With away 3, home 5 and 3 runs added, 5 - 3 = 2 and 3 >= 2 holds. With 1 run
    // added, 5 - 1 = 4 and it does not.
    const bool reverse = !book.IsCurrentTop() && book.AwayScore() >= book.HomeScore() - book.InningAddedScore() &&
                         book.HomeScore() > book.AwayScore();
    if (sub < 1) {
        lives.push_back(I_GameSet_Draw);
    } else if (!called) {
        lives.push_back(I_GameSet_WinOrLose);
    }
    switch (result) {
        case BattleResult::Lose:
            // A reverse needs the home side to win, so in this case the user plays away, and in
            // the Win case below at home.
            if (reverse && !called) {
                lives.push_back(I_TeamResult_Reverse_Lose);
            } else if (called) {
                lives.push_back(I_TeamResult_ColdLose);
            } else if (sub >= 2) {
                lives.push_back(I_TeamResult_BigLose);
            } else {
                lives.push_back(I_TeamResult_Lose);
            }
            break;
        case BattleResult::Win:
            if (reverse && !called) {
                lives.push_back(I_TeamResult_Reverse_Win);
            } else if (called) {
                lives.push_back(I_TeamResult_ColdWin);
            } else if (book.OpponentScore() == 0) {
                // Tested ahead of the margin, so a 5 to 0 win gets this line and not the big win.
                // A shutout that was called, or won by a reverse such as 1 to 0 in the bottom
                // half, has already been taken by the branches above.
                lives.push_back(I_TeamResult_PerfectWin);
            } else if (sub >= 2) {
                lives.push_back(I_TeamResult_BigWin);
            } else {
                lives.push_back(I_TeamResult_Win);
            }
            break;
        default: lives.push_back(I_TeamResult_Draw); break;
    }
    return lives;
}

InGameState NormalGameStateGameSet::NextAfterGameSet() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    // Training is tested first and so wins over whatever PVPMode holds. Start as the answer means
    // that no result state follows, and OnStay then jumps to another scene.
    if (settings.InGameMode == InGameMode::Training) return InGameState::TrainingResult;
    if (settings.PVPMode == NormalGameScene::PvpMode::Pvp || settings.PVPMode == NormalGameScene::PvpMode::Friend) {
        return InGameState::PvpResult;
    }
    return InGameState::Start;
}

void NormalGameStateGameSet::OnEnter() {
    // After the replays the last request is still ReplayInit: the plain finish before a scene jump must not
    // start them again.
    m_RequestNext = InGameState::Start;
    const Ref<UIManager> uiManager = UIManager::I();
    if (uiManager) uiManager->SetConnectingScreenInGameOffset(false);
    KuiTools::UnloadAtlas(nullptr);
    if (ScenarioManager::IsValid()) ScenarioManager::I()->Sleep();
    StopVoice();
    // The book is closed here, before the ending and the result request read it.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->GameSet();
    // A finished match is not offered for resuming again, even when the app stops before the scene is left.
    if (const Ref<InGameSaveManager> saves = InGameSaveManager::I()) saves->DeleteIfDoNotSave();
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        if (const Ref<PictureCameraController> pictures = cameras->PictureCameraController()) {
            pictures->JudgeSavingPicture_OnGameSet();
        }
    }
    const Ref<InGameUI> hud = InGameUI::I();
    if (hud) {
        if (const Ref<UIHomerun> homerun = hud->GetUIHomerun()) homerun->AllReleaseLaterResource();
        hud->HideAll();
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->Hide();
        if (const Ref<ShareLocker> locker = characters->Locker()) locker->ForceCollectionAllRentedItem();
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
    // The flags are lowered before the ending starts, because the ending and SendPvpResult can
    // raise theirs at once. Lowering them afterwards would lose that signal and OnStay would go on
    // waiting.
    m_IsAppTransitionOK = false;
    m_IsPvpNetTransitionOK = false;
    m_IsDigestNetTransitionOK = false;
    // The in-play panels go; their assets are released with their last holder.
    if (hud) hud->ReleaseGameSet();
    if (NormalGameManager::IsGiveupMe()) {
        m_movieType = MovieType::GIVEUP_ME;
    } else if (NormalGameManager::IsGiveupOpponent()) {
        m_movieType = MovieType::GIVEUP_OP;
    } else {
        m_movieType = MovieType::NORMAL;
    }
    if (hud) {
        // A dialog still open from play is answered with No before the ending begins.
        if (const Ref<UIDialog> dialog = hud->CommonDialog()) dialog->Close(UIDialog::Result::No);
    }
    switch (m_movieType) {
        case MovieType::GIVEUP_ME: PlayGiveupMeEnding(); break;
        case MovieType::GIVEUP_OP:
            // The opponent's give-up runs as a chain: effect and message, then crowd and result
            // music, then the fade-out. The effect is destroyed when the fade has ended, so it
            // does not vanish in view. Without a UIManager the last step is called directly, since
            // m_IsAppTransitionOK would otherwise stay false and the state could not leave.
            CreateGiveUpEvent(Bind(this, [this] {
                CheerFor(MyTeamIndex());
                StopMusicForResult();
                const Action faded = Bind(this, [this] {
                    m_IsAppTransitionOK = true;
                    DestroyGiveUpEvent();
                });
                if (const Ref<UIManager> ui = UIManager::I()) {
                    ui->FadeOut(faded);
                } else {
                    faded();
                }
            }));
            break;
        default: PlayNormalEnding(); break;
    }
    // The request goes out while the ending is still playing. Either may be done first, because
    // OnStay waits for both.
    SendPvpResult();
    // No digest request is started here, so there is nothing to wait for and the flag goes up at
    // once.
    m_IsDigestNetTransitionOK = true;
    NormalGameStateBase::OnEnter();
    if (const Ref<NormalGameManager> manager = NormalGameManager::I()) {
        if (const Ref<InGameScene> scene = manager->CurrentScene()) scene->StopRequestFriendMatchAlive();
    }
    if (MatchNet::IsStandAlone()) {
        if (IMatchRelay* relay = MatchNet::FindRelay()) relay->Close(kRealtimeCloseCode);
    }
}

void NormalGameStateGameSet::PlayGiveupMeEnding() {
    StopMusicForResult();
    // This ending has no panel to close and no message to wait for, so from here on the exit
    // depends on the result request alone.
    m_IsAppTransitionOK = true;
    CheerFor(OpponentTeamIndex());
}

void NormalGameStateGameSet::PlayNormalEnding() {
    // This comes first because it shows the Production screen, on which PlayResultPanels then
    // plays the result.
    PlayGameSet();
    const BattleResult result = CalcBattleResult();
    if (InGameManager::GameSettings()->MainGameMode == MainGameMode::Career) {
        const Ref<InGameInstructionManager> instruction = InGameInstructionManager::I();
        const Ref<InGameDigestManager> digest = InGameDigestManager::I();
        if (instruction && digest) {
            instruction->JudgeMatchResultEvaluation(digest->CareerCarrentPlayer(), result, digest->BattleResult());
        }
        PlayResultPanels(result);
    } else {
        PlayResultPanels(result);
        const Ref<InGameUI> ui = InGameUI::I();
        if (ui && ui->IsChatEnabled()) {
            ui->ShowUI(InGameUI::UIType::ButtonChat);
            // The bench and the chat balloons stay above the result.
            for (const InGameUI::UIType type : {InGameUI::UIType::MiniBench, InGameUI::UIType::ChatBalloon}) {
                const Ref<KuiPanel> panel = ui->GetUI(type);
                if (!panel) continue;
                for (const Ref<Engine::Panel>& inner :
                     panel->Object().GetComponentsInChildren<Engine::Panel>(Engine::Inactive::Include)) {
                    // Adding the same amount to the inner panels, hidden ones included, lifts them
                    // while keeping their order among themselves: depths 3 and 7 become 1003 and
                    // 1007.
                    inner->SetDepth(inner->Depth() + kAboveResultDepth);
                }
            }
        }
    }
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnOutGame, AudienceSurpriseType::PositiveBig,
                                      AudienceSurpriseTime::Nomal);
    }
    StopMusicForResult();
    PlayResultJingle(result);
    const bool isReplay = IsReplayEnabled();
    const Ref<InGameUI> hud = InGameUI::I();
    const Ref<KuiPanel> screen = hud ? hud->GetUI(InGameUI::UIType::GameResult) : nullptr;
    if (const Ref<UIInGameResult> gameResult = screen ? screen.As<UIInGameResult>() : nullptr) {
        // In this ending the user sets the pace: the close callback of the result screen raises
        // the flag. The replay callback leaves for ReplayInit instead and checks again at that
        // moment, because what IsReplayEnabled reads may have changed since the screen was opened.
        const Action onClose = Bind(this, [this] { m_IsAppTransitionOK = true; });
        const Action onReplay = Bind(this, [this] {
            if (IsReplayEnabled()) Finish(InGameState::ReplayInit, true);
        });
        gameResult->PlayGameResult(onClose, onReplay, isReplay);
    }
    PlayClosingLive(result);
    if (const Ref<UIManager> ui = UIManager::I()) ui->FadeIn(nullptr);
}

void NormalGameStateGameSet::PlayResultPanels(BattleResult result) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    // After the replays the panel is just shown, so its result is not played from the start a
    // second time.
    if (IsReplayPlayed()) {
        ui->ShowUI(InGameUI::UIType::MatchResult);
    } else if (const Ref<KuiPanel> panel = ui->GetUI(InGameUI::UIType::MatchResult)) {
        if (const Ref<UIMatchResult> matchResult = panel.As<UIMatchResult>()) matchResult->PlayResult(result);
    }
    if (const Ref<UIProduction> production = ui->GetUIProduction()) production->PlayResult(result);
}

void NormalGameStateGameSet::PlayClosingLive(BattleResult result) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book || book->isReplayPlayed()) return;
    const std::vector<uint32_t> lives = SelectClosingLive(*book, result);
    // The first line is spoken, then the winner's crowd cheers, then the rest follows. A plain
    // loss with a SubScore of 3 gives I_GameSet_WinOrLose, the opponent's cheer and
    // I_TeamResult_BigLose. In a called game with a winner the result line is itself the first,
    // and a draw sets off no cheer.
    if (!lives.empty()) FireLive(lives.front());
    if (result == BattleResult::Lose) CheerFor(OpponentTeamIndex());
    if (result == BattleResult::Win) CheerFor(MyTeamIndex());
    for (size_t index = 1; index < lives.size(); ++index) FireLive(lives[index]);
}

void NormalGameStateGameSet::PlayGameSet() {
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->SetCrossfade();
        cameras->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
        cameras->PlayCameraAnimation("GameSet", -1, nullptr);
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // OnEnter has hidden the whole HUD, so the screens that the ending needs are shown again
        // here.
        ui->ShowUI(InGameUI::UIType::Scoreboard);
        if (const Ref<UIScoreboard> board = ui->GetUIScoreboard()) {
            board->PlayChangeScoreboard();
            board->ChangeLayout(UIScoreboard::Layout::GameSet);
        }
        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Hide();
        ui->ShowUI(InGameUI::UIType::Production);
    }
}

void NormalGameStateGameSet::PlayResultJingle(BattleResult type) {
    const Ref<SoundManager> sound = SoundManager::I();
    if (!sound) return;
    switch (type) {
        case BattleResult::Win:
            sound->PlaySe(SoundId::Jingle::InGameResult_Win_Jingle);
            sound->PlaySe(SoundId::Jingle::InGameResult_Win);
            break;
        case BattleResult::Lose: sound->PlaySe(SoundId::Jingle::InGameResult_Lose); break;
        default: sound->PlaySe(SoundId::Jingle::InGameResult_Draw); break;
    }
}

void NormalGameStateGameSet::CreateGiveUpEvent(Action onComplete) {
    if (m_effGiveUp) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) {
        // A null effect is allowed: the message, the wait and the callback still follow, so the
        // ending can finish without the picture.
        OnGiveUpEffectLoaded(nullptr, std::move(onComplete));
        return;
    }
    // A failed load shows the message without the effect, so that the ending still finishes.
    resources->LoadAsync(
        "Effects/ef-InGame", "ef-11016",
        Bind(this,
             [this, onComplete](const Engine::AssetPtr& asset) {
                 // The manager is looked up again because it may be gone by the time the load
                 // completes. In that case, or with a null asset, the effect is null.
                 const Ref<ResourceManager> loader = ResourceManager::I();
                 OnGiveUpEffectLoaded(asset && loader ? loader->Instantiate(asset) : nullptr, onComplete);
             }),
        {}, PosType::TAIL,
        Bind(this, [this, onComplete](Network::ErrorCode /*code*/) { OnGiveUpEffectLoaded(nullptr, onComplete); }));
}

void NormalGameStateGameSet::OnGiveUpEffectLoaded(Ref<SceneObject> effect, Action onComplete) {
    m_effGiveUp = effect;
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // With the local values kept, the effect takes its place relative to the UI root.
        if (m_effGiveUp && ui->Root2D()) m_effGiveUp->SetParent(ui->Root2D(), Engine::Keep::LocalValues);
        if (const Ref<UILineDialog> dialog = ui->GetLineDialog()) {
            dialog->SetOffset(kLineDialogOffset.x, kLineDialogOffset.y, kLineDialogOffset.z);
            dialog->Open(MessageOr(MessageId::INGAME_MENU_GIVEUP_OP, ""));
        }
    }
    if (const Ref<GameScene> scene = GameScene::I()) {
        if (const Ref<DirectorBase> director = scene->SceneDirector()) {
            // The callback is handed over as a parameter because a coroutine keeps its parameters
            // in its own frame. A capture would live in this temporary closure, which is gone long
            // before the 4 seconds are over.
            director->StartRoutine([](Action done) -> Routine {
                co_await RealSeconds(kGiveUpMessageTime);
                if (done) done();
            }(std::move(onComplete)));
            // The routine now holds the callback, so the method must stop here. The call below
            // serves the case without a scene or director and runs at once, without the wait.
            return;
        }
    }
    if (onComplete) onComplete();
}

void NormalGameStateGameSet::DestroyGiveUpEvent() {
    if (m_effGiveUp) Destroy(m_effGiveUp);
    // Clearing the handle lets CreateGiveUpEvent start afresh on a later entry, since it returns
    // early while one is held. It also keeps the destructor from destroying the effect again.
    m_effGiveUp = nullptr;
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UILineDialog> dialog = ui->GetLineDialog()) dialog->Close(false);
    }
}

// OnStay calls this every time, so the effect camera returns to this pose even if something else
// has moved it in between.
void NormalGameStateGameSet::RefreshCamera() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Engine::Camera> effect = cameras ? cameras->EffectCamera() : nullptr;
    if (!effect) return;
    effect->Object().SetLocalPosition(kCameraPosition);
    effect->Object().SetLocalEulerAngles(kCameraEulerAngles);
    effect->SetFieldOfView(kCameraFov);
}

void NormalGameStateGameSet::OnStay() {
    RefreshCamera();
    // The flags are raised by callbacks in no fixed order and merely polled here, so the last one
    // to arrive lets the state go on the next stay.
    if (m_IsAppTransitionOK && m_IsPvpNetTransitionOK && m_IsDigestNetTransitionOK) {
        const InGameState next = NextAfterGameSet();
        if (next != InGameState::Start) {
            Finish(next, true);
        } else {
            const bool career = InGameManager::GameSettings()->MainGameMode == MainGameMode::Career;
            if (career) StopVoice();
            if (const Ref<GameScene> scene = GameScene::I()) {
                // The jump is requested before Finish. The Finish without arguments then asks for
                // the Start that OnEnter stored, and not for a result state.
                scene->RequestJumpScene(career ? GameSceneType::CareerBoot : GameSceneType::HomeLeague);
            }
            Finish();
        }
    }
    NormalGameStateBase::OnStay();
}

void NormalGameStateGameSet::OnExit() {
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // A replay leaves through this exit too, so the result panels are taken down before it
        // starts.
        ui->HideUI(InGameUI::UIType::Production);
        ui->HideUI(InGameUI::UIType::MatchResult);
    }
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    if (MatchNet::IsOnline()) {
        const int code = GlobalDataManager::I()->isFriendRoom() ? kRealtimeCloseCode : kRealtimeCloseCodeRanked;
        if (IMatchRelay* relay = MatchNet::FindRelay()) relay->Close(code);
    }
    NormalGameStateBase::OnExit();
}

void NormalGameStateGameSet::SendPvpResult() {
    // A referee plays the match to know it, not to be paid for it.
    if (IsReplayPlayed() || !InGameScoreManager::I() || MatchNet::IsReferee()) {
        // Without a request no answer will come to raise the flag, so it is raised here.
        m_IsPvpNetTransitionOK = true;
        return;
    }
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    const bool isHome = IsMyTeamHome();
    const NormalGameScene::PvpMode mode = InGameManager::GameSettings()->PVPMode;
    if (mode == NormalGameScene::PvpMode::Pvp) {
        const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
        // Once the tutorial has ended, the full request goes out, with the highlight and the
        // suspend count. Before that, or without a tutorial object, the tutorial request is sent,
        // which carries neither.
        if (tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) {
            BattlePvpResultRequest request;
            FillResult(request, isHome);
            FillRealtime(request);
            request.pvpHighlight = std::make_shared<PvpHighlight>(InGameScoreManager::I()->GetPvpHighlight());
            if (InGameManager::I()) request.suspendCount = FileManager::GetInGameSupendCount();
            if (network) {
                network->Request<BattlePvpResultResponse>(
                    request, Bind(this, [this](const std::shared_ptr<BattlePvpResultResponse>& response) {
                        if (response) OnPvpResult(response);
                    }));
            }
        } else {
            BattlePvpResultTutorialRequest request;
            FillResult(request, isHome);
            FillRealtime(request);
            if (network) {
                network->Request<BattlePvpResultTutorialResponse>(
                    request, Bind(this, [this](const std::shared_ptr<BattlePvpResultTutorialResponse>& response) {
                        if (response) OnPvpResultTutorial(response);
                    }));
            }
        }
    } else if (mode == NormalGameScene::PvpMode::Friend) {
        BattleFriendResultRequest request;
        FillResult(request, isHome);
        const InGameScoreManager& book = *InGameScoreManager::I();
        // The friend request goes without the stamina and fans of FillRealtime, but states the
        // opponent's score itself.
        request.targetScore = static_cast<uint32_t>(book.ScoreOf(isHome ? HomeAway::AWAY : HomeAway::HOME));
        if (network) {
            network->Request<BattleFriendResultResponse>(
                request, Bind(this, [this](const std::shared_ptr<BattleFriendResultResponse>& response) {
                    if (response) OnFriendResult(response);
                }));
        }
    } else {
        // The remaining modes send no result, so there is no answer to wait for.
        m_IsPvpNetTransitionOK = true;
    }
}

void NormalGameStateGameSet::OnPvpResult(const std::shared_ptr<BattlePvpResultResponse>& response) {
    // An error returns before anything is stored, so the user record and the kept old values stay
    // as they were.
    if (HandleResultError(*response)) return;
    TakeCommonAnswer(response);
    GlobalDataManager& global = *GlobalDataManager::I();
    // Both records are optional, and a missing one leaves the stored region or group alone.
    if (response->leagueRecord) global.SetupUserRegion(*response->leagueRecord);
    if (response->leagueGroupRecord) global.SetupUserGroup(*response->leagueGroupRecord);
    // These old values are read from InGamePvpResultManager, which has held this answer since
    // TakeCommonAnswer, so the call must come after it.
    global.SetupPlayLeagueEvent(InGamePvpResultManager::GetOldBestWinStreak(),
                                InGamePvpResultManager::GetOldGroupWinRegionCount());
    global.SetTitleRewardModels(response->titleRewardList);
    m_IsPvpNetTransitionOK = true;
    // The popups are opened after the new data is stored, and the flag is already up, so leaving
    // the state does not wait for them to be closed.
    OpenSuitablePopups();
}

void NormalGameStateGameSet::OnPvpResultTutorial(const std::shared_ptr<BattlePvpResultTutorialResponse>& response) {
    if (HandleResultError(*response)) return;
    TakeCommonAnswer(response);
    if (const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents()) {
        // The tutorial gets the answer after the user record has been replaced, so it works on the
        // new one when the answer brought it.
        tutorial->ClearTutorialForTutorialPvp(*response);
    }
    GlobalDataManager::I()->SetTitleRewardModels(response->titleRewardList);
    m_IsPvpNetTransitionOK = true;
    OpenSuitablePopups();
}

void NormalGameStateGameSet::OnFriendResult(const std::shared_ptr<BattleFriendResultResponse>& response) {
    if (HandleResultError(*response)) return;
    // A friend match leaves the kept key count untouched; the other old values are copied before
    // SetUser, as in TakeCommonAnswer.
    KeepOldValues(false);
    InGamePvpResultManager::SetResult(nullptr);
    InGamePvpResultManager::SetFriendResult(response);
    // The match counts as settled when the answer brings a user record. Without one, both the old
    // record and the unsettled mark stay, though the state may still move on.
    if (response->user) {
        GlobalDataManager::I()->SetUser(response->user);
        GlobalDataManager::I()->SetIsFriendMatchUnsettled(false);
    }
    m_IsPvpNetTransitionOK = true;
    OpenSuitablePopups();
}

}  // namespace Korvex
