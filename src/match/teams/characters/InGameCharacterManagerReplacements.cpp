// Replacing characters in the line-ups, finding them, staging the home-in and add-score scenes, and saving the
// players' statistics.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/builders/MachineBuilder.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitchingMachineController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

// Batting slots wrap on nine, not on the size of the list: after slot 7 come 8, 0 and 1. A slot
// worked out this way must still be checked against the list, which may be shorter.
constexpr int kLineup = 9;

/// Whether the side is at bat, as the book tells the half; before a book exists the away side bats.
bool IsBattingSide(HomeAway side) {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool top = !score || score->IsCurrentTop();
    // One equality covers both halves: the away side gives true in the top, and the home side
    // compares false with false, thus true, in the bottom.
    return (side == HomeAway::AWAY) == top;
}

bool IsInfieldPosition(const std::shared_ptr<PlayerInfo>& player) {
    // Position() can be empty and is dereferenced below, so a player without data or without a
    // position counts as no infielder.
    if (!player || !player->Position()) return false;
    using enum Baseball::Position;
    const Baseball::Position position = *player->Position();
    return position == FIRST || position == SECOND || position == THIRD || position == SHORT;
}

/// "Homerun{0:D2}_{1:D2}" of the scene and the place in it.
std::string HomerunStateName(int type, int place) {
    return Engine::Format("Homerun{0:D2}_{1:D2}", type, place);
}

// Looks the state up by its enumerator's name, so the spelling of EventState matters. Type 3 and
// place 2 ask for "Homerun03_02"; when no enumerator has that name, the caller's fallback is used.
InGameCharacterManager::EventState HomerunEventState(int type, int place, InGameCharacterManager::EventState fallback) {
    return Engine::ParseEnum<InGameCharacterManager::EventState>(HomerunStateName(type, place)).value_or(fallback);
}

// The row is chosen by scene and the column by place, each checked before it is used. A scene or
// place outside the table gives 0 instead of a read past its end.
int HomeInHash(const GameCharacterAvatar& avatar, int type, int place) {
    if (type < 0 || type >= static_cast<int>(avatar.HashHomeInRunner.size())) return 0;
    const auto& row = avatar.HashHomeInRunner[static_cast<size_t>(type)];
    if (place < 0 || place >= static_cast<int>(row.size())) return 0;
    return row[static_cast<size_t>(place)];
}

}  // namespace

// Replacements

void InGameCharacterManager::ReplacePitcher(Ref<PitcherControllerSkelton> newPitcher) {
    if (m_Builder) {
        // The old pitcher is recognised by m_PitcherController, so the builder's slots must be
        // changed before ReplacePitcherForreplay overwrites that member.
        for (Ref<DefenseControllerSkelton>& slot : m_Builder->CurrentDefenses()) {
            if (slot == m_PitcherController) slot = newPitcher;
        }
    }
    ReplacePitcherForreplay(std::move(newPitcher));
}

// Changes the current pitcher without touching the builder's defence list; ReplacePitcher comes
// here after changing that list itself. A null pitcher clears m_PitcherController and
// m_LastChangeCharacter and skips the placing.
void InGameCharacterManager::ReplacePitcherForreplay(Ref<PitcherControllerSkelton> newPitcher) {
    m_PitcherController = newPitcher;
    if (newPitcher) {
        newPitcher->Visible();
        newPitcher->Layout();
        newPitcher->SetFootOnSoil();
    }
    m_LastChangeCharacter = newPitcher;
}

// Puts the new fielder into each builder slot that holds the old one and shows him. Without a
// match nobody is shown, yet m_LastChangeCharacter still names the incoming fielder. The outgoing
// one is not hidden here.
void InGameCharacterManager::ReplaceFielder(Ref<DefenseControllerSkelton> inFielder,
                                            Ref<DefenseControllerSkelton> outFielder) {
    if (m_Builder) {
        for (Ref<DefenseControllerSkelton>& slot : m_Builder->CurrentDefenses()) {
            if (slot != outFielder) continue;
            slot = inFielder;
            if (inFielder) {
                inFielder->Visible();
                inFielder->Layout();
            }
        }
    }
    m_LastChangeCharacter = inFielder;
}

// Sets the pitcher of the side at bat, who waits outside the nine. He is therefore hidden, where
// the other replacements show their man. SavePlayerStats and LoadPlayerStats reach him later
// through the builder's OffencePitcher.
void InGameCharacterManager::ReplaceOffensePitcher(Ref<DefenseControllerSkelton> inPitcher,
                                                   Ref<DefenseControllerSkelton>) {
    if (m_Builder) m_Builder->SetOffencePitcher(inPitcher);
    if (inPitcher) inPitcher->Hide();
    m_LastChangeCharacter = inPitcher;
}

void InGameCharacterManager::ReplaceBatter(Ref<BatterControllerSkelton> inBatter) {
    ReplaceBatter(std::move(inBatter), m_CurrentBatterController);
}

void InGameCharacterManager::ReplaceBatter(Ref<BatterControllerSkelton> inBatter,
                                           Ref<BatterControllerSkelton> outBatter) {
    if (m_Builder) {
        for (Ref<BatterControllerSkelton>& slot : m_Builder->CurrentBatters()) {
            if (slot == outBatter) slot = inBatter;
        }
    }
    // outBatter is held by value, so it still names the old batter after the loop has overwritten
    // his slot. Replacing somebody else in the order leaves the batter at the plate alone.
    if (outBatter == m_CurrentBatterController) m_CurrentBatterController = inBatter;
    if (inBatter) {
        inBatter->Visible();
        inBatter->Layout();
    }
    m_LastChangeCharacter = inBatter;
}

// Only the batter at the plate changes; the builder's batting order keeps its man, unlike in
// ReplaceBatter.
void InGameCharacterManager::ReplaceBatterForReplay(Ref<BatterControllerSkelton> inBatter) {
    m_CurrentBatterController = inBatter;
    if (inBatter) {
        inBatter->Visible();
        inBatter->Layout();
    }
    m_LastChangeCharacter = inBatter;
}

// Exchanges a runner in three steps: the new player takes the old one's batting slot, the old
// runner leaves the list, and MakeRunnerAt puts the batter of that slot on the same base. The slot
// must change first, since MakeRunnerAt receives a slot number and no player.
void InGameCharacterManager::ReplaceRunner(Ref<BatterControllerSkelton> inBatter,
                                           Ref<BatterControllerSkelton> outBatter) {
    int index = 0;
    if (m_Builder) {
        std::vector<Ref<BatterControllerSkelton>>& batters = m_Builder->CurrentBatters();
        for (size_t i = 0; i < batters.size(); ++i) {
            if (batters[i] != outBatter) continue;
            batters[i] = inBatter;
            index = static_cast<int>(i);
        }
    }
    if (outBatter) {
        // Read before the removal, because this base is what ties the new runner to the old one's
        // place.
        const BaseType base = outBatter->CurrentOccupation();
        RemoveRunnerAt(base);
        MakeRunnerAt(base, index, false);
    }
    if (inBatter) {
        inBatter->Visible();
        inBatter->Layout();
    }
    m_LastChangeCharacter = inBatter;
}

bool InGameCharacterManager::SwapOrder(const OrderInfo& srcOrder, const OrderInfo& dstOrder) {
    if (m_Builder) m_Builder->SwapOrder(OffenseOrDefense::Defense, srcOrder.Order, dstOrder.Order);
    // The order screen refreshes itself whatever happened.
    return false;
}

// The given pitcher loses his glove and gets bare hands, then ReplacePitcher swaps the machine in
// for the current pitcher, in the defence list as well. When no machine was made, the current
// pitcher stays. Each call discards the previous MachineBuilder.
void InGameCharacterManager::LoadAndReplacePitchingMachine(Ref<PitcherControllerSkelton> pitcher) {
    m_MachineBuilder = std::make_unique<MachineBuilder>(Ref<SceneObject>(Object()));
    const Ref<PitchingMachineController> machine = m_MachineBuilder->CreatePitchingMachine(pitcher);
    if (pitcher) {
        if (const Ref<GameCharacterAvatar> avatar = pitcher->MyAvatar()) {
            avatar->DetachGlove();
            avatar->ChangeHand(AvatarHandType::BareHands_Hold);
        }
    }
    if (machine) ReplacePitcher(machine);
}

// Lookups

Ref<BatterControllerSkelton> InGameCharacterManager::FindBatter(uint64_t playerId) const {
    Ref<BatterControllerSkelton> found;
    if (!m_Builder) return found;
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) {
        // The loop runs on after a hit, so with a repeated id the last slot wins. Empty slots and
        // controllers without player data are passed over.
        if (batter && batter->MyData() && batter->MyData()->Id() == playerId) found = batter;
    }
    return found;
}

Ref<DefenseControllerSkelton> InGameCharacterManager::FindFielder(uint64_t playerId) const {
    Ref<DefenseControllerSkelton> found;
    if (!m_Builder) return found;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        if (def && def->MyData() && def->MyData()->Id() == playerId) found = def;
    }
    return found;
}

std::shared_ptr<TeamInfo> InGameCharacterManager::GetTeamFromPlayer(uint64_t playerId) const {
    return m_Builder ? m_Builder->GetTeamBelong(playerId) : nullptr;
}

int InGameCharacterManager::GetBatterCurrentIdx() const {
    if (!m_Builder) return 0;
    const std::vector<Ref<BatterControllerSkelton>>& batters = m_Builder->CurrentBatters();
    const auto found = std::ranges::find(batters, m_CurrentBatterController);
    // A batter outside the list gives the list's size, which is no valid index, so callers must
    // check the slot they derive from it.
    return static_cast<int>(found - batters.begin());
}

Ref<GameCharacterController> InGameCharacterManager::GetCharacter(RoleType role) const {
    switch (role) {
        case RoleType::Batter: return m_CurrentBatterController;
        case RoleType::Pitcher: return m_PitcherController;
        case RoleType::Catcher: return m_CatcherController;
        default: return GetDefense(role);
    }
}

// Turns an id back into a controller, the reverse of GetCharacterId. Field ids are added to
// RoleType::Pitcher, so both enumerations must list the positions in the same order, with the
// pitcher's id at 0. Runner ids carry a place in the runner list and not a base: Runner0 + 2 asks
// for GetRunner(2). Ids in neither range give null.
Ref<GameCharacterController> InGameCharacterManager::GetCharacter(int id) const {
    if (id >= static_cast<int>(UniqueCharacterId::Pitcher) && id <= static_cast<int>(UniqueCharacterId::Right)) {
        return GetDefense(static_cast<RoleType>(static_cast<int>(RoleType::Pitcher) + id));
    }
    if (id >= static_cast<int>(UniqueCharacterId::Runner0) && id <= static_cast<int>(UniqueCharacterId::Runner3)) {
        return GetRunner(id - static_cast<int>(UniqueCharacterId::Runner0));
    }
    return nullptr;
}

// A field player's id is his role's distance from RoleType::Pitcher, which GetCharacter(int) adds
// back. Batter and runner share the runner ids, as a batter is a runner controller too. A null
// target or a role outside the range gives Invalid.
int InGameCharacterManager::GetCharacterId(const Ref<GameCharacterController>& target) {
    if (!target) return static_cast<int>(UniqueCharacterId::Invalid);
    const RoleType role = target->MyRole();
    if (role == RoleType::Batter || role == RoleType::Runner) return GetOffenseCharacterId(target);
    const int fromPitcher = static_cast<int>(role) - static_cast<int>(RoleType::Pitcher);
    if (fromPitcher >= 0 && fromPitcher <= static_cast<int>(UniqueCharacterId::Right)) return fromPitcher;
    return static_cast<int>(UniqueCharacterId::Invalid);
}

int InGameCharacterManager::GetOffenseCharacterId(const Ref<GameCharacterController>& target) {
    const Ref<RunnerControllerSkelton> runner = target.As<RunnerControllerSkelton>();
    if (!runner) return static_cast<int>(UniqueCharacterId::Invalid);
    const int index = runner->RunnerIndex();
    // Four ids exist, Runner0 to Runner3. An index of 4 would run past the last of them and a
    // negative one would fall before the first.
    if (index < 0 || index > 3) return static_cast<int>(UniqueCharacterId::Invalid);
    return static_cast<int>(UniqueCharacterId::Runner0) + index;
}

// Staging

void InGameCharacterManager::SetHomeInRunner(HomeInRunnerType homeInRunner) {
    // The scene's number picks the event state's name, the row of HashHomeInRunner and the count
    // in HOME_IN_RUNNER_NEXT_NUM, so the values of HomeInRunnerType must stay in step with all
    // three.
    const int t = static_cast<int>(homeInRunner);
    // The scoring character. No event state carries the scorer's own "Homerun{t}_00" name, so the scenes' own
    // states stand in for it.
    switch (homeInRunner) {
        case HomeInRunnerType::SayonaraHit:
            if (const Ref<BatterControllerSkelton> batter = m_CurrentBatterController) {
                batter->ResetAction();
                batter->PlayIdleAnimation();
                // The scene shows him on first, but the base he reached stays his, and standing on first touches
                // no base: the score book and the other client of a real-time match, whose scene does not move
                // him, read it after this.
                batter->StandOnBaseForScene(BaseType::First);
                batter->Object().SetLocalEulerAngles(Vector3());
                BeginEventAnimatorController(batter, HomerunEventState(t, 0, EventState::SayonaraRunner));
                if (const Ref<GameCharacterAvatar> avatar = batter->MyAvatar()) {
                    avatar->SetAnimPlay(avatar->Hash_SayonaraRunner, SAYONARA_HIT_ANIM_DELAY, 1.0f);
                    if (const Ref<Engine::Animator> face = avatar->MyFaceAnimator()) face->SetSpeed(1.0f);
                }
                if (const Ref<Engine::Animator> animator = batter->MyAnimator()) {
                    // Advances the animator right away instead of waiting for its next update, so
                    // that the state just set takes over from the idle pose.
                    animator->Step(0.1f);
                    animator->SetSpeed(1.0f);
                }
            }
            break;
        case HomeInRunnerType::SayonaraHomerun:
            // The home-run scenes are led by the runner whom OnRunnerHomein recorded last, not by
            // the current batter. Without one the scorer's part is left out and the following
            // batters are still staged.
            if (const Ref<RunnerControllerSkelton> runner = m_LastHomeinRunner) {
                runner->ResetAction();
                runner->PlayIdleAnimation();
                runner->Object().SetLocalPosition(Vector3());
                if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) avatar->SetAnimatorCullingMode(0);
                runner->SetForceMoveScale();
                BeginEventAnimatorController(runner, HomerunEventState(t, 0, EventState::SayonaraRunner));
                if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) {
                    avatar->SetAnimPlay(HomeInHash(*avatar, t, 0), Math::NegativeInfinity, 1.0f);
                }
                if (const Ref<Engine::Animator> animator = runner->MyAnimator()) animator->Step(0.1f);
            }
            // This scene hides the whole defence; the others hide just its catcher, further down.
            for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
                if (def) def->Hide();
            }
            break;
        case HomeInRunnerType::Solo:
        case HomeInRunnerType::Two:
        case HomeInRunnerType::Three:
        case HomeInRunnerType::Four:
            if (const Ref<RunnerControllerSkelton> runner = m_LastHomeinRunner) {
                runner->ResetAction();
                runner->PlayIdleAnimation();
                runner->SetPositionOnBase(BaseType::Home);
                BeginEventAnimatorController(runner, HomerunEventState(t, 0, EventState::HomeInRunner));
                if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) {
                    avatar->SetAnimPlay(HomeInHash(*avatar, t, 0), Math::NegativeInfinity, 1.0f);
                }
                if (const Ref<Engine::Animator> animator = runner->MyAnimator()) animator->Step(0.1f);
                runner->SetForceMoveScale();
            }
            break;
        case HomeInRunnerType::None: break;
    }

    // The rest of the order is hidden first and the batters the scene needs are shown one by one
    // below; the other way round they would vanish again.
    for (const Ref<BatterControllerSkelton>& batter : CurrentBatterControllers()) {
        if (batter && batter != m_CurrentBatterController) batter->Hidden();
    }

    const std::vector<Ref<BatterControllerSkelton>> batters = CurrentBatterControllers();
    const int c = GetBatterCurrentIdx();
    const int n = HOME_IN_RUNNER_NEXT_NUM[static_cast<size_t>(t)];
    for (int i = 1; i <= n && !batters.empty(); ++i) {
        // With the batter in slot 7 and three followers the slots are 8, 0 and 1. Counting starts
        // at 1 because place 0 belongs to the scorer.
        const size_t slot = static_cast<size_t>((c + i) % kLineup);
        if (slot >= batters.size() || !batters[slot]) continue;
        const Ref<BatterControllerSkelton>& batter = batters[slot];
        // One still in an earlier scene's event animation gets his own controller back first.
        EndEventAnimatorController(batter);
        batter->Show();
        batter->ResetAction();
        batter->PlayIdleAnimation();
        batter->ResetForceMoveScale();
        if (homeInRunner == HomeInRunnerType::SayonaraHomerun) {
            batter->Object().SetLocalPosition(Vector3());
        } else if (homeInRunner == HomeInRunnerType::SayonaraHit) {
            batter->SetPositionOnBase(BaseType::First);
            batter->Object().SetLocalEulerAngles(Vector3());
        } else {
            batter->SetPositionOnBase(BaseType::Home);
        }
        const Ref<GameCharacterAvatar> avatar = batter->MyAvatar();
        if (homeInRunner == HomeInRunnerType::SayonaraHit) {
            // The first batter after the current one takes the third-runner part and later ones
            // the second-runner part. The clip below is chosen by the same test, and the two must
            // agree.
            BeginEventAnimatorController(batter, i == 1 ? EventState::SayonaraRunner3 : EventState::SayonaraRunner2);
            if (avatar) {
                avatar->SetAnimPlay(i == 1 ? avatar->Hash_Sayonara3Runner : avatar->Hash_Sayonara2Runner,
                                    SAYONARA_HIT_ANIM_DELAY, 1.0f);
            }
        } else {
            BeginEventAnimatorController(batter, HomerunEventState(t, i, EventState::Homerun01_02));
            // Place i picks both the event state and the clip, as place 0 did for the scorer: in
            // scene 2 the second follower asks for "Homerun02_02" and for row 2, column 2.
            if (avatar) avatar->SetAnimPlay(HomeInHash(*avatar, t, i), Math::NegativeInfinity, 1.0f);
        }
        batter->DetachBat();
        if (avatar) avatar->SetOffscreenUpdate(true);
    }

    if (m_CatcherController) m_CatcherController->Hidden();
    if (m_UmpireController) m_UmpireController->Hidden();
    // Kept so that ResetHomeInRunner knows how many batters to release.
    m_homeInRunnerType = homeInRunner;
}

// Releases the following batters, the catcher and the umpire; the scorer is not touched. The
// batters are not remembered but worked out again from the current batter, so he must stay the
// same between the two calls, or other men would be hidden. A second call returns at once, since
// the type is None by then.
void InGameCharacterManager::ResetHomeInRunner() {
    if (m_homeInRunnerType == HomeInRunnerType::None) return;
    const std::vector<Ref<BatterControllerSkelton>> batters = CurrentBatterControllers();
    const int c = GetBatterCurrentIdx();
    const int n = HOME_IN_RUNNER_NEXT_NUM[static_cast<size_t>(m_homeInRunnerType)];
    for (int i = 0; i < n; ++i) {
        // Here i starts at 0, hence the extra 1: slot 7 with three followers again gives 8, 0 and
        // 1.
        const size_t slot = static_cast<size_t>((c + i + 1) % kLineup);
        if (slot >= batters.size() || !batters[slot]) continue;
        const Ref<BatterControllerSkelton>& batter = batters[slot];
        EndEventAnimatorController(batter);
        batter->Hide();
        if (const Ref<GameCharacterAvatar> avatar = batter->MyAvatar()) avatar->SetOffscreenUpdate(false);
    }
    if (m_CatcherController) m_CatcherController->Show();
    if (m_UmpireController) m_UmpireController->Show();
    m_homeInRunnerType = HomeInRunnerType::None;
}

// Hides the four infielders who have a base or shortstop as their position; pitcher, catcher and
// outfield stay. The flag tells ResetAddScoreCharacter that the scene has been set.
void InGameCharacterManager::SetAddScoreCharacter() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def && IsInfieldPosition(def->MyData())) def->Hidden();
    }
    m_isAddScoreEnable = true;
}

void InGameCharacterManager::ResetAddScoreCharacter() {
    if (!m_isAddScoreEnable) return;
    // LastRunner gives null once the last spawned runner has left the list. His part is then
    // skipped, while the infielders are still shown again.
    if (const Ref<RunnerControllerSkelton> runner = LastRunner()) {
        if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) avatar->ChangeHand(AvatarHandType::Gloves_Open);
        // Ends the event controller only when he runs it.
        EndEventAnimatorController(runner);
    }
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def && IsInfieldPosition(def->MyData())) def->Show();
    }
}

// Searches three lists in order and returns the first match. The dead list is included so that a
// registered runner is found even when the live list no longer holds him; ForceInRunner looks for
// a man who has already scored.
Ref<RunnerControllerSkelton> InGameCharacterManager::FindRunnerByPlayerId(uint64_t playerId) const {
    for (const std::vector<Ref<RunnerControllerSkelton>>* list :
         {&m_ListCurrentRunner, &m_CurrentRunnersCache, &m_HashSetDeadRunner}) {
        for (const Ref<RunnerControllerSkelton>& runner : *list) {
            if (runner && runner->MyData() && runner->MyData()->Id() == playerId) return runner;
        }
    }
    return nullptr;
}

namespace {

/// The scorer of the play's forced-in run: the first of its home-in list.
Ref<RunnerControllerSkelton> ForceInRunner(const InGameCharacterManager& characters) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Without a book, or when nobody has scored in the play, the force-in methods leave out the
    // runner's part.
    if (!book || book->OnePlayHomeinRunnerList().empty()) return nullptr;
    return characters.FindRunnerByPlayerId(book->OnePlayHomeinRunnerList().front().PlayerId);
}

}  // namespace

// The batter after the current one, wrapping from slot 8 to slot 0. Null comes back when the list
// has no such slot or the slot is empty.
Ref<BatterControllerSkelton> InGameCharacterManager::ForceInNextBatter() const {
    const std::vector<Ref<BatterControllerSkelton>> batters = CurrentBatterControllers();
    const auto current = std::ranges::find(batters, m_CurrentBatterController);
    const size_t slot = (static_cast<size_t>(current - batters.begin()) + 1) % kLineup;
    return slot < batters.size() ? batters[slot] : nullptr;
}

// Stages three parts at home base: the man forced in, the next batter with his bat, and the
// catcher, each with a ForceIn state of his own. A missing character's part is left out and the
// others still play.
void InGameCharacterManager::SetForceInAnimation() {
    // Each stands in an idle of his own controller first: the waiting batter may still hold an event scene.
    if (const Ref<RunnerControllerSkelton> runner = ForceInRunner(*this)) {
        EndEventAnimatorController(runner);
        runner->Show();
        runner->ResetAction();
        runner->PlayIdleAnimation();
        runner->SetPositionOnBase(BaseType::Home);
        BeginEventAnimatorController(runner, EventState::ForceIn);
        if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) avatar->SetOffscreenUpdate(true);
    }
    if (const Ref<BatterControllerSkelton> next = ForceInNextBatter()) {
        EndEventAnimatorController(next);
        next->Show();
        next->ResetAction();
        next->PlayIdleAnimation();
        next->AttachBat(true);
        next->SetPositionOnBase(BaseType::Home);
        BeginEventAnimatorController(next, EventState::ForceIn2);
        if (const Ref<GameCharacterAvatar> avatar = next->MyAvatar()) avatar->SetOffscreenUpdate(true);
    }
    if (m_CatcherController) {
        // The catcher is set exactly on home base before his event starts. Without a field manager
        // or base he plays it where he stands.
        if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
            if (const Ref<SceneObject> home = field->GetBase(BaseType::Home)) {
                m_CatcherController->Object().SetPosition(home->Position());
                m_CatcherController->Object().SetRotation(home->Rotation());
            }
        }
        BeginEventAnimatorController(m_CatcherController, EventState::ForceIn3);
        m_CatcherController->Show();
    }
    if (m_UmpireController) m_UmpireController->Show();
    m_isForceInEnable = true;
}

// Finds the runner and the next batter afresh, so the play's home-in list and the current batter
// must still be those SetForceInAnimation saw. Otherwise the staged men would keep their event
// controllers.
void InGameCharacterManager::ResetForceInAnimation() {
    if (!m_isForceInEnable) return;
    if (const Ref<RunnerControllerSkelton> runner = ForceInRunner(*this)) {
        EndEventAnimatorController(runner);
        runner->Hide();
        if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) avatar->SetOffscreenUpdate(false);
    }
    if (const Ref<BatterControllerSkelton> next = ForceInNextBatter()) {
        EndEventAnimatorController(next);
        next->Hide();
        next->DetachBat();
        if (const Ref<GameCharacterAvatar> avatar = next->MyAvatar()) avatar->SetOffscreenUpdate(false);
    }
    if (m_CatcherController) EndEventAnimatorController(m_CatcherController);
    // The scene made the catcher and umpire visible. In a batting phase they are hidden again; in
    // other phases they stay.
    if (InGameExtension::IsBatting(InGameManager::Phase())) {
        if (m_CatcherController) m_CatcherController->Hidden();
        if (m_UmpireController) m_UmpireController->Hidden();
    }
    m_isForceInEnable = false;
}

// Saving

SaveDataPlayer InGameCharacterManager::SavePlayerStats(HomeAway homeOrAway) const {
    SaveDataPlayer record;
    const std::vector<Ref<GameCharacterController>> members =
        homeOrAway == HomeAway::HOME ? ListHomeTeamMember() : ListAwayTeamMember();
    for (const Ref<GameCharacterController>& member : members) {
        const std::shared_ptr<PlayerStats> stats = member ? member->Save() : nullptr;
        // A missing member, or one without stats, still gets an empty entry. Leaving it out would
        // shift the later players by one, because LoadPlayerStats pairs entries and members by
        // position alone.
        record.Players.push_back(stats ? *stats : PlayerStats());
    }
    // The side at bat keeps its pitcher off the nine, behind the designated hitter: his pitches and stamina are kept
    // beside them, so that he takes the mound again with the work he has done.
    if (!members.empty() && IsBattingSide(homeOrAway) && m_Builder) {
        const Ref<DefenseControllerSkelton> pitcher = m_Builder->OffencePitcher();
        const std::shared_ptr<PlayerStats> stats = pitcher ? pitcher->Save() : nullptr;
        // A pitcher without player data is not kept, since LoadPlayerStats needs his id to
        // recognise him. Stats that are set also prove that pitcher is not null.
        if (stats && pitcher->MyData()) {
            record.WaitingPitcher = *stats;
            record.WaitingPitcherId = pitcher->MyData()->Id();
        }
    }
    return record;
}

void InGameCharacterManager::LoadPlayerStats(HomeAway homeOrAway, const SaveDataPlayer* d) {
    if (!d) return;
    const std::vector<Ref<GameCharacterController>> members =
        homeOrAway == HomeAway::HOME ? ListHomeTeamMember() : ListAwayTeamMember();
    // The shorter list sets the end: with nine members and seven entries the last two keep the
    // stats they have.
    for (size_t i = 0; i < members.size() && i < d->Players.size(); ++i) {
        // Each controller gets a copy of its own, so it does not depend on how long d lives.
        if (members[i]) members[i]->Load(std::make_shared<PlayerStats>(d->Players[i]));
    }
    // The batting side's waiting pitcher, when the one waiting now is the one kept.
    if (d->WaitingPitcher && IsBattingSide(homeOrAway) && m_Builder) {
        const Ref<DefenseControllerSkelton> pitcher = m_Builder->OffencePitcher();
        // The waiting pitcher may have been replaced since the save, and another man must not take
        // over his pitches and stamina.
        if (pitcher && pitcher->MyData() && pitcher->MyData()->Id() == d->WaitingPitcherId) {
            pitcher->Load(std::make_shared<PlayerStats>(*d->WaitingPitcher));
        }
    }
}

}  // namespace Korvex
