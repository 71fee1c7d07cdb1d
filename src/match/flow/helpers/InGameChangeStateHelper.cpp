/*
 * Runs the change of sides between two half innings: it picks commentary for the half just ended,
 * moves the score book and umpire on, then shows the fielders and last batter leaving under a
 * close-up and the scoreboard. OnEnter does this in one pass whose order matters, because the
 * selectors read the book as it stands when they are called. The character manager still holds the
 * old sides until OnPlayFinishAnimation runs ExecChange, through the camera transition if there is
 * one. OnStay counts the time until a touch may skip the scene, and OnExit clears the per-play and
 * per-inning records.
 */
#include "src/match/flow/helpers/InGameChangeStateHelper.h"

#include "engine/animation/Animator.h"
#include "engine/animation/NameHash.h"
#include "engine/input/Input.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// Commentary lines of a change of sides.
constexpr uint32_t H_Change_NoScore_Straight = 80000;
constexpr uint32_t H_Change_NoScore_SomeRunner = 80002;
constexpr uint32_t H_Change_NoScore_2Runner = 80003;
constexpr uint32_t H_Change_NoScore_3Runner = 80004;
constexpr uint32_t H_Change_FirstScore = 80005;
// Base of a run of ids: SelectLiveBeforeProceedTurn adds the runs scored minus one, so 80007 to
// 80009 are reached by arithmetic and have no constants here. Keep the run contiguous up to
// H_Change_Lead_Over5.
constexpr uint32_t H_Change_Lead_1 = 80006;
constexpr uint32_t H_Change_Lead_Over5 = 80010;
constexpr uint32_t H_Change_Shorten_Default = 80011;
constexpr uint32_t H_Change_SameScore = 80012;
constexpr uint32_t H_Change_Lead_Default = 80013;
constexpr uint32_t H_Change_Reverse = 80014;
constexpr uint32_t H_Score_EndTop_BothUn10 = 80101;
constexpr uint32_t H_Score_EndBottom_BothUn10 = 80103;
constexpr uint32_t H_SS_NoScore_Lead_1 = 80200;
constexpr uint32_t H_SS_NoScore_Lead_2 = 80201;
constexpr uint32_t H_SS_NoScore_Lead_3To6 = 80202;
constexpr uint32_t H_SS_NoScore_Lead_Over7 = 80203;
constexpr uint32_t H_SS_NoScore_SameZero_After1 = 80204;
constexpr uint32_t H_SS_NoScore_SameScore = 80206;
constexpr uint32_t H_SS_AddScore_FirstScore = 80207;
constexpr uint32_t H_SS_AddScore_Extend = 80208;
constexpr uint32_t H_SS_AddScore_Shorten_SubOver2 = 80209;
constexpr uint32_t H_SS_AddScore_Shorten_Sub1 = 80210;
constexpr uint32_t H_SS_AddScore_SameScore_Before7 = 80211;
constexpr uint32_t H_SS_AddScore_SameScore_After7 = 80212;
constexpr uint32_t H_SS_AddScore_Lead = 80213;
constexpr uint32_t H_SS_AddScore_Reverse_Un2 = 80214;
constexpr uint32_t H_SS_AddScore_Reverse_Over3 = 80215;
constexpr uint32_t C_InningChangeEarlyTop = 30000;
constexpr uint32_t C_InningChangeMidTop = 30001;
constexpr uint32_t C_InningChangeLucky = 30002;
constexpr uint32_t C_InningChangeEarlyBottom = 30003;
constexpr uint32_t C_InningChangeMidBottom = 30004;

constexpr float kMusicFade = 0.4F;
constexpr float kSurpriseFade = 2.5F;

/// A line by its number in the commentary tables.
void FireLive(uint32_t id) {
    // The qualified name reaches the namespace's own FireLive, which takes a LiveEventId, instead
    // of calling this overload again.
    Korvex::FireLive(static_cast<LiveEventId>(id));
}

/// The runners left on base.
int AliveRunnerCount(const InGameScoreManager& book) {
    // Each occupied base adds 1, so runners on first and third give 2 and empty bases give 0. The
    // count means something only until ResetDiamond runs in ResetAfterProceedTurn.
    return static_cast<int>(book.First()) + static_cast<int>(book.Second()) + static_cast<int>(book.Third());
}

}  // namespace

// The batter and pitcher are captured first because later steps need the players of the half that
// just ended: ProductDefenses and ExecChange use m_Batter, ProductCloseUp uses m_Pitcher. A
// controller of another type, or none, leaves its field null, and the scene goes on without that
// player.
void InGameChangeStateHelper::OnEnter() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        const Ref<GameCharacterController> batter = characters->CurrentBatterController();
        const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
        const Ref<GameCharacterController> catcher = characters->CurrentCatcherController();
        m_Batter = batter ? batter.As<BatterControllerSkelton>() : nullptr;
        m_Pitcher = pitcher ? pitcher.As<PitcherControllerSkelton>() : nullptr;
        m_Catcher = catcher ? catcher.As<CatcherControllerSkelton>() : nullptr;
    }
    // Read before ProceedTurn moves the book on, since the close-up at the end of this method must
    // still judge the out that closed the half.
    const bool isStrikeOut = book && book->IsStrikeOut();
    m_IsRequestTouchSkip = false;
    m_IsTouchSkipEnabled = false;
    m_Timer = 0;
    // When the config entry is not found, both times keep the values they already had.
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        if (const GameParameterConfigData* config =
                global->GetGameParameterConfigData(ConfigParameter::Online_AutoSkipSettings)) {
            m_AutoTransitionTimeParam = config->param3;
            m_SkipValidTime = config->param4;
        }
    }
    // The first commentary selection needs the runs, bases and half of the inning that ended, so
    // it precedes NextTurn. The second speaks of the half about to start, so it follows. The
    // runners and bases are cleared only once the first selection has counted them.
    ResetBeforeProceedTurn();
    LiveBeforeProceedTurn();
    ProceedTurn();
    LiveAfterProceedTurn();
    ResetAfterProceedTurn();
    HideUIs();
    ShowUIs();
    ProductDefenses();
    ProductCloseUp(isStrikeOut);
    // Must stay after ProductCloseUp, which asks the ball who is holding it to choose the camera
    // target.
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
    const Ref<InGameUI> hud = InGameUI::I();
    if (const Ref<UIHomerun> homerun = hud ? hud->GetUIHomerun() : nullptr; homerun && book) {
        // The book has already turned, so the type is chosen for the half about to be played. The
        // cast goes by number, so HomerunLoadType and UIHomerun::LoadType must keep matching
        // values.
        homerun->LoadResource(static_cast<UIHomerun::LoadType>(SelectHomerunLoadType(*book)));
    }
    DirectorStateHelper::OnEnter();
}

void InGameChangeStateHelper::OnStay() {
    m_Timer += TimeManager::DeltaTime3D();
    // The flag is set before the pointer is read, so a press in the very frame the timer reaches
    // m_SkipValidTime already counts. With a limit of 2.0, a press at 1.9 is ignored and not
    // remembered; one at 2.0 sets the request, which then stays set until the next OnEnter.
    if (m_Timer >= m_SkipValidTime) {
        m_IsTouchSkipEnabled = true;
        if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
            cameras->StopCurrentTargetTracer();
            cameras->ResetSequence();
        }
    }
    if (m_IsTouchSkipEnabled && Engine::Input::PointerWentDown()) m_IsRequestTouchSkip = true;
    DirectorStateHelper::OnStay();
}

void InGameChangeStateHelper::OnExit() {
    // The work data is kept until the scene ends and dropped here, so the next half starts with
    // empty per-play and per-inning records.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        book->ClearOnePlayWorkData();
        book->ClearInningPlayWorkData();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::Scoreboard);
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->StopVoice();
    DirectorStateHelper::OnExit();
}

// Ends the sound of the old half, then swaps the sides inside the camera transition. onComplete is
// called after ExecChange, even when ExecChange returns early for lack of a character manager.
void InGameChangeStateHelper::OnPlayFinishAnimation(Action onComplete) {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        const Ref<InGameReplayManager> replay = InGameReplayManager::I();
        // During a replay the cheer music is left playing, while the music change and the audience
        // fade still happen.
        if (!(replay && replay->IsReplayMode())) stadium->StopCheerMusic(kMusicFade);
        stadium->ChangeMusic();
        stadium->StopAudienceSurprise(kSurpriseFade);
    }
    const Action swap = Bind(this, [this, onComplete] {
        ExecChange();
        if (onComplete) onComplete();
    });
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->PlayTransition_In(swap);
    } else {
        // Without a camera controller there is no transition to wait for, so the swap runs at once
        // and the caller still gets its onComplete.
        swap();
    }
}

// Works in two halves around SwapOffenseAndDefense. Before it, the current defense is the side
// that just left the field, and its event poses, control states and per-play data are reset. After
// it, the current pitcher and catcher belong to the side taking the field and are given their
// opening poses. Moving a step across the swap would apply it to the wrong team.
void InGameChangeStateHelper::ExecChange() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        if (!fielder) continue;
        fielder->Show();
        fielder->ChangeControlState(GameCharacterController::ControlState::None);
        fielder->ResetAction();
    }
    characters->ResetDefenseOnePlay();
    characters->ResetRunnerOnePlay();
    // The batter who walked off is off the field now, and his walk ends here: otherwise he would still be on the
    // event animation when his side bats again, and a run forced in while he waits on deck could not pose him.
    characters->EndEventAnimatorController(m_Batter);
    characters->SwapOffenseAndDefense();
    using EventState = InGameCharacterManager::EventState;
    const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
    if (pitcher && pitcher->MyAvatar()) {
        // A pitcher without player data counts as right-handed. The event state and the animation
        // name must name the same side.
        const bool left = pitcher->MyData() && pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT;
        characters->BeginEventAnimatorController(pitcher,
                                                 left ? EventState::PitcherIntro_L : EventState::PitcherIntro_R);
        pitcher->MyAvatar()->SetAnimPlay(Engine::NameHash(left ? "PitcherIntro_L" : "PitcherIntro_R"),
                                         Engine::Animator::kKeepTime, 1.0f);
    }
    const Ref<GameCharacterController> catcher = characters->CurrentCatcherController();
    if (catcher && catcher->MyAvatar()) {
        characters->BeginEventAnimatorController(catcher, EventState::Default);
        catcher->MyAvatar()->SetAnimPlay(Engine::NameHash("Default"), Engine::Animator::kKeepTime, 1.0f);
    }
}

void InGameChangeStateHelper::ResetBeforeProceedTurn() {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ResetOnChange();
}

void InGameChangeStateHelper::ProceedTurn() {
    // From here on, the inning and half read from the book are those of the coming half inning.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->NextTurn();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ClearCurrentInningWork();
}

void InGameChangeStateHelper::ResetAfterProceedTurn() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        // Visibility is restored while the runners are still registered, before ClearRunner drops
        // them.
        characters->SetVisibleAllRunner(true);
        characters->ClearRunner();
    }
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ResetDiamond();
}

void InGameChangeStateHelper::LiveBeforeProceedTurn() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!book || !umpire) return;
    for (const uint32_t id : SelectLiveBeforeProceedTurn(*book, *umpire)) FireLive(id);
}

void InGameChangeStateHelper::LiveAfterProceedTurn() {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) FireLive(SelectLiveAfterProceedTurn(*book));
}

// Builds up to three lines in speaking order: how the half went, the score if both sides are under
// ten, and the state of the game. It must see the book before NextTurn. In each chain the first
// test that holds wins, so the order of the tests decides when several are true.
std::vector<uint32_t> InGameChangeStateHelper::SelectLiveBeforeProceedTurn(const InGameScoreManager& book,
                                                                           const InGameUmpire& umpire) {
    std::vector<uint32_t> lives;
    const int added = book.InningAddedScore();
    const int sub = book.SubScore();
    if (added == 0) {
        if (!book.IsSpawnedRunner()) {
            lives.push_back(H_Change_NoScore_Straight);
        } else if (book.IsBasesLoaded()) {
            lives.push_back(H_Change_NoScore_3Runner);
        } else if (AliveRunnerCount(book) == 2) {
            lives.push_back(H_Change_NoScore_2Runner);
        } else {
            // Reached when a runner got on but fewer than two are left, so one man on base and
            // none at all share this line.
            lives.push_back(H_Change_NoScore_SomeRunner);
        }
    } else if (book.IsInningFirstScore()) {
        lives.push_back(H_Change_FirstScore);
    } else if (book.IsReversedScore()) {
        lives.push_back(H_Change_Reverse);
    } else if (book.IsSameScore()) {
        lives.push_back(H_Change_SameScore);
    } else if (book.IsLeadScore()) {
        lives.push_back(H_Change_Lead_Default);
    } else if (book.IsExtendedLead()) {
        // The line depends on the runs added: 1 gives 80006, 3 gives 80006 + 2 = 80008, 4 gives
        // 80009, and 5 or more gives 80010. Zero was handled above, so the subtraction cannot go
        // below the base id.
        lives.push_back(added >= 5 ? H_Change_Lead_Over5 : H_Change_Lead_1 + static_cast<uint32_t>(added - 1));
    } else if (book.IsShortenLead()) {
        lives.push_back(H_Change_Shorten_Default);
    }
    if (umpire.IsScoreBothUnder10()) {
        // IsCurrentTop still names the half that has just ended, because the turn has not moved
        // yet.
        lives.push_back(book.IsCurrentTop() ? H_Score_EndTop_BothUn10 : H_Score_EndBottom_BothUn10);
    }
    if (added == 0) {
        // A scoreless half is told by the gap alone: a gap of 4 gives the 3-to-6 line and 7 or
        // more the last one.
        if (sub == 1) {
            lives.push_back(H_SS_NoScore_Lead_1);
        } else if (sub == 2) {
            lives.push_back(H_SS_NoScore_Lead_2);
        } else if (sub >= 3 && sub <= 6) {
            lives.push_back(H_SS_NoScore_Lead_3To6);
        } else if (sub >= 7) {
            // With no gap a line is added only once IsAfter1Bottom holds; before that the list
            // ends without a state-of-the-game line.
            lives.push_back(H_SS_NoScore_Lead_Over7);
        } else if (book.IsAfter1Bottom()) {
            // Tested before IsSameScore, because a 0-0 game is level too and would otherwise get
            // the general line.
            if (book.IsZeroSameScore()) {
                lives.push_back(H_SS_NoScore_SameZero_After1);
            } else if (book.IsSameScore()) {
                lives.push_back(H_SS_NoScore_SameScore);
            }
        }
    } else if (book.IsInningFirstScore()) {
        lives.push_back(H_SS_AddScore_FirstScore);
    } else if (book.IsSameScore()) {
        // An inning value of 5 still takes the earlier line, and 6 is the first to take the later
        // one.
        lives.push_back(book.CurrentInning() < 6 ? H_SS_AddScore_SameScore_Before7 : H_SS_AddScore_SameScore_After7);
    } else if (book.IsReversedScore()) {
        // A gap of 1 or 2 takes the first line, 3 or more the second.
        lives.push_back(sub < 3 ? H_SS_AddScore_Reverse_Un2 : H_SS_AddScore_Reverse_Over3);
    } else if (book.IsLeadScore()) {
        lives.push_back(H_SS_AddScore_Lead);
    } else if (book.IsExtendedLead()) {
        lives.push_back(H_SS_AddScore_Extend);
    } else if (book.IsShortenLead()) {
        // A gap of 2 or more and a gap of exactly 1 have separate lines; any other value adds
        // nothing.
        if (sub >= 2) {
            lives.push_back(H_SS_AddScore_Shorten_SubOver2);
        } else if (sub == 1) {
            lives.push_back(H_SS_AddScore_Shorten_Sub1);
        }
    }
    return lives;
}

uint32_t InGameChangeStateHelper::SelectLiveAfterProceedTurn(const InGameScoreManager& book) {
    const int inning = book.CurrentInning();
    // Tested first, because the bottom of inning 6 would otherwise fall through to the mid-game
    // bottom line. Elsewhere the early lines run up to inning value 4: the bottom of 4 gives 30003
    // and the bottom of 5 gives 30004.
    if (!book.IsCurrentTop() && inning == 6) return C_InningChangeLucky;
    if (book.IsCurrentTop()) return inning <= 4 ? C_InningChangeEarlyTop : C_InningChangeMidTop;
    return inning <= 4 ? C_InningChangeEarlyBottom : C_InningChangeMidBottom;
}

InGameChangeStateHelper::HomerunLoadType InGameChangeStateHelper::SelectHomerunLoadType(
    const InGameScoreManager& book) {
    // The bottom of the last inning wins over the score, so even a 0-0 game gets Sayonara there.
    // Otherwise a single run by either side gives Reverse, and PreEmpt is left for 0-0.
    if (book.IsLastInning() && !book.IsCurrentTop()) return HomerunLoadType::Sayonara;
    if (book.HomeScore() >= 1 || book.AwayScore() >= 1) return HomerunLoadType::Reverse;
    return HomerunLoadType::PreEmpt;
}

void InGameChangeStateHelper::HideUIs() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Batting, Pitching, Scouter, PitchViewer, MiniBench, BattingTimingGauge,
                                        ButtonChange, ButtonBunt, ButtonFullSwing, ButtonSteal}) {
        ui->HideUI(type);
    }
}

void InGameChangeStateHelper::ShowUIs() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    // Shown here and hidden again in OnExit, so the board stays up for the whole scene.
    ui->ShowUI(InGameUI::UIType::Scoreboard);
    ui->HideUI(InGameUI::UIType::CommonInformation);
    ui->HideUI(InGameUI::UIType::Defense);
    if (const Ref<UIScoreboard> board = ui->GetUIScoreboard()) board->PlayChangeScoreboard();
}

// Starts the walk or run to the bench for the batter and the fielders. The character manager has
// not swapped yet, so the current defense is still the side going off.
void InGameChangeStateHelper::ProductDefenses() {
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->StartFrameCount();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    using EventState = InGameCharacterManager::EventState;
    // Each leaves the field from the start of his animation, at his own pace.
    const auto leave = [&](const Ref<GameCharacterController>& body, EventState state, const char* animation,
                           float speed, float move) {
        // The avatar is used without a check, so callers must have tested MyAvatar first.
        characters->BeginEventAnimatorController(body, state);
        body->MyAvatar()->SetAnimPlay(Engine::NameHash(animation), 0.0f, speed);
        body->EventChangeMove(move);
    };
    if (m_Batter && m_Batter->MyAvatar()) leave(m_Batter, EventState::ChangeWalk, "ChangeWalk", 1.0f, 1.5f);
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        if (!fielder || !fielder->MyAvatar()) continue;
        fielder->Show();
        const Ref<GameCharacterAvatar> avatar = fielder->MyAvatar();
        // The role in the batting order entry is preferred; the controller's own role is the
        // fallback when there is no entry.
        const RoleType role = fielder->MyOrder() ? fielder->MyOrder()->DefenseRole() : fielder->MyRole();
        // Picks the two infielders on the side of the bench, who walk while the others run. With
        // the bench on the first base side, the second baseman moves at 1.5 and the shortstop runs
        // at 3.0; with it on the other side they trade.
        const bool benchSide = fielder->IsBenchFirst() ? role == RoleType::First || role == RoleType::Second
                                                       : role == RoleType::Third || role == RoleType::Short;
        if (avatar.As<PitcherAvatarSkelton>()) {
            // Animation and movement slow by the same factor, 1.25 / 1.5 = 0.8333, so the stride
            // still matches the ground covered. Change the two numbers together.
            leave(fielder, EventState::ChangeWalk, "ChangeWalk", 0.8333333f, 1.25f);
        } else if (avatar.As<CatcherAvatarSkelton>() || benchSide) {
            leave(fielder, EventState::ChangeWalk, "ChangeWalk", 1.0f, 1.5f);
        } else {
            leave(fielder, EventState::ChangeRun, "ChangeRun", 1.0f, 3.0f);
        }
        // The two hand models are set as opposites, one open and one hidden, switched for a
        // left-handed thrower. A fielder without player data is treated as right-handed.
        const bool left = fielder->MyData() && fielder->MyData()->PitchingHands() == Baseball::Hand::LEFT;
        avatar->ChangeHand(left ? AvatarHandType::BareHands_Open : AvatarHandType::Hide,
                           left ? AvatarHandType::Hide : AvatarHandType::BareHands_Open);
    }
}

void InGameChangeStateHelper::ProductCloseUp(bool isStrikeOut) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The pitcher is the default target, and the holder of the ball may replace him below. The
    // target has to be settled before PlayPlayerCloseup.
    if (characters) characters->SetCloseupTargetCharacter(m_Pitcher);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<DefenseControllerSkelton> holder = ball ? ball->Owner() : nullptr;
    // The role range is compared by enum value, so reordering RoleType would change who is
    // covered.
    const bool infieldFoul = umpire && umpire->IsLastHitIsFoul() && holder && holder->MyRole() >= RoleType::Pitcher &&
                             holder->MyRole() <= RoleType::Third;
    // The holder takes the close-up when the half ended on a ball he holds. After a strikeout, a
    // foul held by one of the roles in the range above, or with nobody holding the ball, the
    // pitcher keeps it.
    if (!infieldFoul && !isStrikeOut && holder && characters) characters->SetCloseupTargetCharacter(holder);
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) cameras->PlayPlayerCloseup();
}

}  // namespace Korvex
