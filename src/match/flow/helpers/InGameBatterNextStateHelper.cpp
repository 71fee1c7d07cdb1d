/*
 * Prepares the next batter and, when the situation calls for it, plays a short chain of camera
 * clips that introduce the pitcher, the runners and the batter. OnEnter empties the play list and
 * calls SetupBeforeNextScene, which spawns the batter and then either sets up the normal view or
 * lets PlayIntroduction queue the clips and start the first. OnStay and the skip button both
 * advance through PlayCameraAnimation, sharing the list and its cursor, until
 * m_IsEndCameraAnimation is raised. Each kind of clip has its own routine for screens, event
 * animations and commentary, and OnExit takes their temporary changes back.
 */
#include "src/match/flow/helpers/InGameBatterNextStateHelper.h"

#include "engine/animation/NameHash.h"
#include "engine/math/Random.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveExtension.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/skills/SoulHelper.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

using CameraViewType = InGameCameraController::CameraViewType;
using enum InGameUI::UIType;

// Commentary lines of a batter's introduction.
constexpr uint32_t B_HomePitcherIntroduction = 20000;
constexpr uint32_t B_AwayPitcherIntroduction = 20001;
constexpr uint32_t B_Digest_Atk_ScoreP = 20300;
// SelectBatterLive adds a batting order counted from 0 to this number or to C_Batter1. Orders 0 to
// 8 give 30100 to 30108 here and 30109 to 30117 there; a higher order would run into the lines of
// another constant.
constexpr uint32_t C_BatterTop1 = 30100;
constexpr uint32_t C_Batter1 = 30109;
constexpr uint32_t C_Batter_Inning1_Top = 30121;
constexpr uint32_t C_ChangeBatter1 = 30118;
constexpr uint32_t C_ChangeBatter3 = 30119;
constexpr uint32_t C_ChangeBatter4 = 30120;
constexpr uint32_t C_LastBatterResultNice = 30200;
constexpr uint32_t C_LastBatterResultBad = 30201;
constexpr uint32_t E_TieBreak = 52509;
constexpr uint32_t E_ExtraInning = 52510;

constexpr float kSurpriseFade = 2.5F;

/// A line by its number in the commentary tables.
void FireLive(uint32_t id) {
    // The qualified name reaches the namespace's own FireLive, which takes a LiveEventId, and not
    // this overload.
    Korvex::FireLive(static_cast<LiveEventId>(id));
}

void StopVoice() {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->StopVoice();
}

// A missing body or avatar is skipped, so callers may pass the result of a lookup unchecked.
void SetOffscreenUpdate(const Ref<GameCharacterController>& body, bool on) {
    if (body && body->MyAvatar()) body->MyAvatar()->SetOffscreenUpdate(on);
}

/// Starts an event animation that plays whether or not the body is in view.
void BeginEventAnimation(const Ref<GameCharacterController>& body, InGameCharacterManager::EventState state) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !body) return;
    characters->BeginEventAnimatorController(body, state);
    SetOffscreenUpdate(body, true);
}

// Undoes BeginEventAnimation, offscreen updates included. Runners depend on this call for that,
// because SetOffscreenUpdate3Players covers just the batter, the pitcher and the catcher.
void EndEventAnimation(const Ref<GameCharacterController>& body) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !body) return;
    characters->EndEventAnimatorController(body);
    SetOffscreenUpdate(body, false);
}

/// The batter's, the pitcher's and the catcher's bodies.
void SetOffscreenUpdate3Players(bool on) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    SetOffscreenUpdate(characters->CurrentBatterController(), on);
    SetOffscreenUpdate(characters->CurrentPitcherController(), on);
    SetOffscreenUpdate(characters->CurrentCatcherController(), on);
}

bool IsSkipBatterNextSynchronize() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    return digest && digest->IsSkipBatterNextSynchronize();
}

/// Whether the main mode of the match is one of the two that introduce batters only in a close situation.
bool IsRealtimeOrCpuMode() {
    const MainGameMode mode = InGameManager::GameSettings()->MainGameMode;
    return mode == MainGameMode::Pvp || mode == MainGameMode::Cpu;
}

}  // namespace

// Recognises the start of a tie-break inning by its whole situation: no outs, a level score,
// runners on first and second and nobody on third. It reads the score manager unchecked, as the
// other situation tests do; SetupBeforeNextScene makes sure there is one before it asks.
bool InGameBatterNextStateHelper::IsTieBreakStart() {
    const InGameScoreManager& book = *InGameScoreManager::I();
    return book.IsExtraTieBreakInningTop() && book.Out() == 0 && book.HomeScore() == book.AwayScore() && book.First() &&
           book.Second() && !book.Third();
}

bool InGameBatterNextStateHelper::IsExtraStart() {
    const InGameScoreManager& book = *InGameScoreManager::I();
    return book.IsExtraInningTop() && book.Out() == 0 && book.HomeScore() == book.AwayScore() && !book.IsRunner();
}

// Chooses between the introduction and the plain view. Outside the Pvp and Cpu modes the answer is
// always true. Within them a tie-break start wins even over the SubScore() limit, while an
// extra-inning start does not. Otherwise the runners decide: with SubScore() at 1 and a lone
// runner on second, the result is false with no outs and true with one out.
bool InGameBatterNextStateHelper::IsIntroductionPlayed() {
    if (IsTieBreakStart()) return true;
    if (!IsRealtimeOrCpuMode()) return true;
    const InGameScoreManager& book = *InGameScoreManager::I();
    if (book.SubScore() >= 3) return false;
    if (IsExtraStart()) return true;
    if (book.Out() == 0) return book.Third();
    return book.Second();
}

// The name lists the occupied bases in rising order, so runners on first and third give
// "SituationRunner_1_3". PlayCameraAnimationInternal finds the clip's kind by the
// "SituationRunner" part, which has to stay in the name.
std::string InGameBatterNextStateHelper::SituationRunnerAnimationName() {
    const InGameScoreManager& book = *InGameScoreManager::I();
    std::string name = "SituationRunner";
    if (book.First()) name += "_1";
    if (book.Second()) name += "_2";
    if (book.Third()) name += "_3";
    return name;
}

// A left-handed batter with variant 2 gives "LeftBatter2". The "Batter" part is what
// PlayCameraAnimationInternal looks for.
std::string InGameBatterNextStateHelper::BatterAnimationName(bool battingLeft, int variant) {
    return (battingLeft ? "LeftBatter" : "RightBatter") + std::to_string(variant);
}

uint32_t InGameBatterNextStateHelper::SelectBatterLive(int order) {
    const InGameScoreManager& book = *InGameScoreManager::I();
    if (book.IsChancePosition()) {
        if (order == 0) return C_ChangeBatter1;
        if (order == 2) return C_ChangeBatter3;
        if (order == 3) return C_ChangeBatter4;
    }
    if (!book.IsInningFirst()) return C_Batter1 + static_cast<uint32_t>(order);
    if (book.CurrentInning() > 0) return C_BatterTop1 + static_cast<uint32_t>(order);
    return C_Batter_Inning1_Top;
}

// Returns 0 when the player has no records to speak of, which the caller takes as no line to fire.
// With several records, one result that is not an easy out is enough for the good line.
uint32_t InGameBatterNextStateHelper::SelectLastBatterResultLive(uint64_t playerId) {
    const InGameScoreManager& book = *InGameScoreManager::I();
    const std::vector<BattingRecord> records = book.PickUpTargetBatterRecords(playerId, book.BattingSide());
    if (records.empty()) return 0;
    if (records.size() == 1) return C_LastBatterResultNice;
    for (const BattingRecord& record : records) {
        if (!InGameExtension::IsEasyOut(record.Result)) return C_LastBatterResultNice;
    }
    return C_LastBatterResultBad;
}

void InGameBatterNextStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    m_IsEndCameraAnimation = false;
    // AddPlayList fills the first empty slot and CheckPlayable stops at one, so names left from
    // the previous batter would be played again or block the new ones. The cursor has to go back
    // to 0 with them.
    m_RequestPlayCameraAnimations.fill(std::string());
    m_CurrentCameraAnimationCursor = 0;

    StopVoice();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->StopAudienceSurprise(kSurpriseFade);
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        if (umpire && umpire->IsChance()) {
            stadium->PlayChance();
        } else {
            stadium->PlayCheerMusic();
        }
        stadium->StopAudienceCheeringPositive(HomeAway::HOME);
        stadium->StopAudienceCheeringPositive(HomeAway::AWAY);
    }

    const Ref<InGameManager> manager = InGameManager::I();
    if ((manager && manager->IsContinueFirstSetup()) || IsSkipBatterNextSynchronize() ||
        InGameReplayManager::IsReplayMode()) {
        // A resumed match, a digest skip and a replay still need the batter and the view set up.
        // The end flag is raised after that, so OnStay starts no further clip.
        SetupBeforeNextScene();
        m_IsEndCameraAnimation = true;
        return;
    }

    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && book->IsLastBatterRecordValid() && InGameExtension::IsStrikeOut(book->LastBatterRecord().Result)) {
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::Out, true, 0);
    }
    for (const InGameUI::UIType type :
         {Batting, Pitching, Scouter, CommonInformation, Defense, HitResult, BattingTimingGauge, Production}) {
        MatchScreens::Hide(type);
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        // The last runner has a protector to take off only if that body is a batter's.
        if (const Ref<BatterControllerSkelton> last = characters->LastRunner().As<BatterControllerSkelton>()) {
            last->DetachBatterProtector();
        }
        if (const Ref<GameCharacterController> catcher = characters->CurrentCatcherController()) catcher->Hide();
        if (const Ref<GameCharacterController> umpire = characters->UmpireController()) {
            umpire->Hide();
            umpire->Layout();
        }
    }
    SetupBeforeNextScene();
    if (const Ref<UIManager> ui = UIManager::I()) ui->SetConnectingScreenInGameOffset(true);
}

void InGameBatterNextStateHelper::SetupBeforeNextScene() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    // If one of these is missing, nothing below happens: no batter is spawned and no skip button
    // appears.
    if (!umpire || !characters || !UIManager::I() || !manager || !book || !ui || !cameras || !replay) return;

    // A replay shows the batter it recorded; live play asks the umpire for the next one.
    const int battingIndex =
        InGameReplayManager::IsReplayMode() ? replay->CurrentBatterIndex() : umpire->NextBattingIndex();
    UIManager::I()->ShowSkipButton(Bind(this, [this] { OnSkip(); }));
    if (InGameFieldManager::IsValid()) {
        if (const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball()) ball->Object().SetActive(false);
    }
    characters->ResetDefenseOnePlay();
    characters->ResetRunnerOnePlay();
    const Ref<BatterControllerSkelton> batter =
        characters->SpawnBatter(battingIndex, BatterControllerType::Basic, true);
    if (batter) {
        characters->SetBatterBoxInHands();
        batter->ResetBatting();
    }
    const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
    if (pitcher) pitcher->Layout();
    // This has to come after SpawnBatter, because it looks up the current batter. OnExit switches
    // the three bodies back.
    SetOffscreenUpdate3Players(true);
    // The soul set-up works on the pair, so it needs the data of both players.
    if (batter && pitcher && batter->MyData() && pitcher->MyData()) {
        SoulHelper::I()->InitInGamePlayerInfoWithSoul(*batter->MyData(), *pitcher->MyData());
    }

    // A resumed match or a replay goes straight to the playing view, whatever the situation is.
    const bool quick = manager->IsContinueFirstSetup() || InGameReplayManager::IsReplayMode();
    const bool isIntroduction = !quick && IsIntroductionPlayed();
    if (!isIntroduction) {
        // The camera and the characters are set up for the same side, the one the user plays in
        // this phase.
        if (InGameExtension::IsBatting(InGameManager::Phase())) {
            cameras->SetupBattingView(true);
        } else {
            cameras->SetupPitchingView(true);
        }
        if (InGameExtension::IsBatting(InGameManager::Phase())) {
            characters->SetupBattingView(true);
        } else {
            characters->SetupPitchingView(true);
        }
    } else {
        // OnStay takes any view other than MoviePart as the end of the introduction, so the view
        // is changed before the clips start.
        cameras->ChangeCameraViewType(CameraViewType::MoviePart, 0);
        const bool showPanel = PlayIntroduction();
        for (const InGameUI::UIType type :
             {Pitching, Batting, PitchViewer, Scouter, ButtonBunt, ButtonFullSwing, ButtonSteal, HitResult}) {
            ui->HideUI(type);
        }
        // The panel is shown here only if the first clip is the pitcher's or the batter's. A
        // runner clip hides the panel when it starts, and showing it now would bring it back over
        // that clip.
        if (showPanel) ui->ShowUI(Introduction);
    }
    ui->ShowUI(ButtonChange);
    manager->SetupCountdownTimer();
    MatchPeer::SetIsUnableTime(false);
    if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
        change->SetEnable(true);
    }
}

// Names are kept in the order they are added. When no slot is empty, the name is dropped without
// notice.
void InGameBatterNextStateHelper::AddPlayList(std::string name) {
    for (std::string& slot : m_RequestPlayCameraAnimations) {
        if (slot.empty()) {
            slot = std::move(name);
            return;
        }
    }
}

// Queues up to three clips in a fixed order, the pitcher, the runners and the batter, and starts
// the first. The batter's clip is always among them. The result is false only when the runners'
// clip comes first, which means no pitcher clip and a situation worth showing.
bool InGameBatterNextStateHelper::PlayIntroduction() {
    const InGameScoreManager& book = *InGameScoreManager::I();
    bool showPanel = false;
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    if (!IsRealtimeOrCpuMode() && pitcher && pitcher->IsFirstPlay()) {
        AddPlayList("RightPitcher");
        showPanel = true;
    }
    // A tie-break start counts without further tests. Any other situation must meet all four: no
    // run added this inning, a chance position, AttackTeamBaseBihend() of at most 1 and
    // IsProgressingBase().
    const bool isSituation = IsTieBreakStart() || (book.InningAddedScore() < 1 && book.IsChancePosition() &&
                                                   book.AttackTeamBaseBihend() <= 1 && book.IsProgressingBase());
    if (isSituation) {
        AddPlayList(SituationRunnerAnimationName());
    } else {
        showPanel = true;
    }
    const Ref<GameCharacterController> batter = CurrentPlayers::Batter();
    // Without a batter the name falls back to the right-handed clip.
    AddPlayList(BatterAnimationName(batter && batter->IsCurrentLeftHandBatting(), Engine::Random::Range(0, 3)));
    PlayCameraAnimation();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::BatterNext);
        stadium->StopAudienceSurprise(kSurpriseFade);
    }
    return showPanel;
}

// The cursor is checked against the size before the slot is read, since it stands one past the end
// after a full list has been played.
bool InGameBatterNextStateHelper::CheckPlayable() const {
    return m_CurrentCameraAnimationCursor < kPlayListSize &&
           !m_RequestPlayCameraAnimations[m_CurrentCameraAnimationCursor].empty();
}

// Starts the clip under the cursor, runs the routine that belongs to its name and moves the cursor
// on. From then on CheckPlayable speaks of the clip after the one now running.
bool InGameBatterNextStateHelper::PlayCameraAnimationInternal() {
    if (!CheckPlayable()) return false;
    const std::string name = m_RequestPlayCameraAnimations[m_CurrentCameraAnimationCursor];
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->PlayCameraAnimation(name, -1, nullptr);
    }
    // The kind is found by a part of the name, so the side, the variant number and the base
    // suffixes make no difference: "RightBatter1" and "LeftBatter0" both reach the batter's
    // routine.
    if (name.find("SituationRunner") != std::string::npos) {
        PlayCameraAnimationInternalSituationRunner();
    } else if (name.find("Batter") != std::string::npos) {
        PlayCameraAnimationInternalBatter();
    } else if (name.find("Pitcher") != std::string::npos) {
        PlayCameraAnimationInternalPitcher();
    }
    ++m_CurrentCameraAnimationCursor;
    return true;
}

// Returns whether there was a clip to start. The answer is taken before the start because starting
// moves the cursor: read afterwards, it would be false for the last clip, and OnStay would end the
// step just as that clip begins.
bool InGameBatterNextStateHelper::PlayCameraAnimation() {
    const bool playable = CheckPlayable();
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    // A clip is still running here when the user skips; OnStay calls this only once the clip is
    // over.
    if (cameras && cameras->IsPlayingCameraAnimaton()) {
        // The introduction panel closes first; without one it calls back at once.
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            ui->FinishIntroduction(Bind(this, [this] { PlayCameraAnimationInternal(); }));
        } else {
            PlayCameraAnimationInternal();
        }
    } else {
        PlayCameraAnimationInternal();
    }
    return playable;
}

// Each press jumps to the next clip, and a press with none left ends the step. With a pitcher and
// a batter clip queued, the first press during the pitcher's clip starts the batter's, and the
// second removes the button and raises the end flag.
void InGameBatterNextStateHelper::OnSkip() {
    if (CheckPlayable()) {
        PlayCameraAnimation();
        return;
    }
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    m_IsEndCameraAnimation = true;
}

void InGameBatterNextStateHelper::OnStay() {
    if (m_IsEndCameraAnimation) return;
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (!cameras || cameras->Current() != CameraViewType::MoviePart) {
        m_IsEndCameraAnimation = true;
    } else if (!cameras->IsPlayingCameraAnimaton() && !PlayCameraAnimation()) {
        m_IsEndCameraAnimation = true;
    }
}

void InGameBatterNextStateHelper::PlayCameraAnimationInternalSituationRunner() {
    if (InGameReplayManager::IsReplayMode()) {
        MatchScreens::Hide(Defense);
    } else {
        MatchScreens::Show(Defense);
    }
    MatchScreens::Hide(Introduction);
    if (IsTieBreakStart()) {
        MatchScreens::Show(StartTieBreak);
        FireLive(E_TieBreak);
    } else {
        if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnNextPlay_SelectRunnerLive();
    }
    // One row is drawn for all the runners and each base reads its own column, first base being
    // column 0. The entry is an offset from EventState::SituationRunner: an entry of 2 plays the
    // state two values after it. The states must therefore stay consecutive in the enum.
    const std::array<int, 3>& row =
        SituationRunnerRandTable[static_cast<size_t>(Engine::Random::Range(0, SituationRunnerRandTableNumLine))];
    const InGameScoreManager& book = *InGameScoreManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const bool occupied[3] = {book.First(), book.Second(), book.Third()};
    const BaseType bases[3] = {BaseType::First, BaseType::Second, BaseType::Third};
    for (int base = 0; base < 3; ++base) {
        if (!occupied[base] || !characters) continue;
        if (const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(bases[base])) {
            BeginEventAnimation(runner, static_cast<InGameCharacterManager::EventState>(
                                            static_cast<int>(InGameCharacterManager::EventState::SituationRunner) +
                                            row[static_cast<size_t>(base)]));
        }
    }
    // The pitcher stays hidden for this clip; ResetSituationRunnerAnimation shows him again.
    if (const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher()) pitcher->Hide();
}

void InGameBatterNextStateHelper::PlayCameraAnimationInternalBatter() {
    const Ref<GameCharacterController> batter = CurrentPlayers::Batter();
    const size_t column = static_cast<size_t>(Engine::Random::Range(0, 5));
    if (batter) {
        // The first index is the batting hand, 0 for right and 1 for left; the second is the
        // random column.
        BeginEventAnimation(batter, BatterEventStateRandTable[batter->IsCurrentLeftHandBatting() ? 1 : 0][column]);
        batter->Show();
    }
    MatchScreens::Show(Introduction);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayIntroduction(batter, false);
    MatchScreens::Hide(Defense);
    // The batter's clip may follow the runners' clip, so their event animations end here and the
    // pitcher comes back.
    ResetSituationRunnerAnimation();
    // The start of an extra inning has its own line and screen, and the return keeps the batter's
    // lines from being fired on top.
    if (IsExtraStart()) {
        FireLive(E_ExtraInning);
        MatchScreens::Show(StartExtra);
        return;
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Without an umpire the order counts as 0, the leadoff batter.
    FireLive(SelectBatterLive(umpire ? umpire->AtkBattingCurrentIndex() : 0));
    if (batter && batter->MyData()) {
        if (const uint32_t live = SelectLastBatterResultLive(batter->MyData()->Id())) FireLive(live);
    }
}

// Shows the pitcher with the introduction panel and plays the animation for his throwing hand. The
// line depends on whether this is his first appearance; outside the digest a later appearance
// fires none.
void InGameBatterNextStateHelper::PlayCameraAnimationInternalPitcher() {
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    if (pitcher) pitcher->Show();
    MatchScreens::Show(Introduction);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayIntroduction(pitcher, false);
    if (!pitcher) return;
    const bool left = pitcher->IsCurrentLeftHandPitching();
    BeginEventAnimation(pitcher, left ? InGameCharacterManager::EventState::PitcherIntro_L
                                      : InGameCharacterManager::EventState::PitcherIntro_R);
    if (const Ref<GameCharacterAvatar> avatar = pitcher->MyAvatar()) {
        avatar->SetAnimPlay(Engine::NameHash(left ? "PitcherIntro_L" : "PitcherIntro_R"), 0.0f, 1.0f);
    }
    const InGameSettings& settings = *InGameManager::GameSettings();
    const InGameScoreManager& book = *InGameScoreManager::I();
    const bool isDigest = settings.InGameMode == InGameMode::Digest;
    bool firstAppearance = false;
    if (isDigest) {
        const Ref<InGameDigestManager> digest = InGameDigestManager::I();
        firstAppearance = digest && digest->IsStepInFirstInning();
    } else {
        // Outside the digest only the first inning, index 0, counts. A pitcher whose first play
        // comes in the fifth inning, index 4, still gets the clip but no line from here.
        firstAppearance = book.CurrentInning() == 0 && pitcher->IsFirstPlay();
    }
    if (firstAppearance) {
        // A pitcher who is not a starter by position is announced as a change. Otherwise the half
        // decides: in the top the away team bats, so the home pitcher is the one introduced.
        if (pitcher->MyData() && !InGameExtension::IsStarter(pitcher->MyData()->Position())) {
            InGameLiveExtension::LiveChangePitcher(*pitcher->MyData());
        } else {
            FireLive(book.IsCurrentTop() ? B_HomePitcherIntroduction : B_AwayPitcherIntroduction);
        }
    } else if (isDigest) {
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        if (umpire && umpire->IsScoringPosition()) FireLive(B_Digest_Atk_ScoreP);
    }
}

// Runs from the batter's clip and again from OnExit, so the runners are released and the pitcher
// is visible even if the step ends during the runners' clip.
void InGameBatterNextStateHelper::ResetSituationRunnerAnimation() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (characters && book) {
        const bool occupied[3] = {book->First(), book->Second(), book->Third()};
        const BaseType bases[3] = {BaseType::First, BaseType::Second, BaseType::Third};
        for (int base = 0; base < 3; ++base) {
            if (!occupied[base]) continue;
            if (const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(bases[base])) {
                EndEventAnimation(runner);
            }
        }
    }
    if (const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher()) pitcher->Show();
}

// The setting goes back to normal even when a manager is missing. Moving the fielders also needs
// the outs and the occupied bases, so that part waits for both managers.
void InGameBatterNextStateHelper::ResetShift() {
    InGameManager::GameSettings()->defenseShift = ShiftType::Normal;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (characters && book) characters->ChangeShift(ShiftType::Normal, book->Out(), book->DiamondCount());
}

// Hides the screens the clips may have opened without asking which of them ran, and returns the
// runners, the pitcher and the defensive shift to their normal state.
void InGameBatterNextStateHelper::OnExit() {
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
    SetOffscreenUpdate3Players(false);
    MatchScreens::Hide(StartTieBreak);
    MatchScreens::Hide(StartExtra);
    MatchScreens::Hide(Introduction);
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    ResetSituationRunnerAnimation();
    ResetShift();
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I(); shots && shots->EventBall()) {
        // The ball goes back to the pool while the shot manager still refers to it; clearing the
        // reference first would leave nothing to despawn.
        if (const Ref<PoolManager> pools = PoolManager::I()) pools->Despawn(shots->EventBall());
        shots->SetEventBall(nullptr);
        shots->ResetEventBallRoot();
    }
}

}  // namespace Korvex
