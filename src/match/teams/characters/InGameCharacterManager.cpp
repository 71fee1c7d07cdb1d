/*
 * Keeps the match's cast in step with the two line-ups held by the team builder: it dresses
 * fielders, batters and coaches, brings batters to the plate and takes them away. Bats, gloves,
 * caps and protectors are attached and detached here, with the gloves rented from one shared
 * locker. The builder decides who is fielding and who is batting, while the manager records the
 * pitcher, catcher, batter and coaches of the moment. Dressing the defense records the pitcher,
 * and the choice of coaches, a switch hitter's animations and the batter's spawn all read that
 * record, so the defense has to be dressed first. A change of sides and a replay reset run the
 * whole sequence and finish by putting everyone in place.
 */
#include "src/match/teams/characters/InGameCharacterManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/PowerSave.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/builders/MachineBuilder.h"
#include "src/match/characters/builders/UmpireLoader.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/players/UIScouter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

/// A new batter or pitcher: the scouter counts both souls up at its next drawing.
void RefreshScouter() {
    // Both the UI and its scouter may be absent, in which case nothing is refreshed and the set-up
    // of the character goes on.
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UIScouter> scouter = ui ? ui->GetUIScouter() : nullptr) scouter->SetupCharacter();
}

}  // namespace

REGISTER(InGameCharacterManager)

// Power saving casts the shadows of every body under the manager, and of the coaches and umpires.
[[maybe_unused]] static const bool kAppliesPowerSave = [] {
    PowerSave::Characters().applyToMatch = [](bool powerSave) {
        // The function is only stored at static initialisation and runs whenever the setting is
        // applied, so it has to ask each time whether a manager exists.
        if (!InGameCharacterManager::IsValid()) return;
        const auto characters = InGameCharacterManager::I();
        // Inactive avatars are included, so that a hidden character already has the right setting
        // when he is shown again.
        for (const auto& avatar :
             characters->Object().GetComponentsInChildren<GameCharacterAvatar>(Inactive::Include)) {
            ApplyGameCharacterAvatar(avatar, powerSave);
        }
        // The null test matters for more than start-up: slot 0 of the base umpires stays empty,
        // and the coaches may not have been chosen yet.
        const auto applyTo = [powerSave](const auto& controller) {
            if (!controller) return;
            ApplyGameCharacterAvatar(controller->MyAvatar(), powerSave);
        };
        applyTo(characters->FirstCoacherController());
        applyTo(characters->ThirdCoacherController());
        applyTo(characters->UmpireController());
        for (const auto& umpire : characters->BaseUmpireControllers()) applyTo(umpire);
    };
    return true;
}();

InGameCharacterManager::InGameCharacterManager() = default;

// Defined here and not in the header, because the header only forward-declares MachineBuilder and
// a unique_ptr needs the complete type to delete it.
InGameCharacterManager::~InGameCharacterManager() = default;

void InGameCharacterManager::Initialize() {
    // This sets aside capacity only. The list is neither emptied nor limited to that size.
    m_ListCurrentRunner.reserve(4);
    m_CurrentRunnersCache.clear();
    m_ListOutRunner.reserve(3);
    // A plain vector in spite of its name, so it does not turn away duplicates by itself.
    m_HashSetDeadRunner.clear();
    // The manager owns the locker. AttachGlove uses it without a test, so it has to exist before
    // any fielder is dressed.
    m_ShareLocker = std::make_unique<ShareLocker>();
    m_isSetupedBattingView = false;
    m_isSetupedPitchingView = false;
}

void InGameCharacterManager::OnDestroyed() {
    m_EventAC.reset();
    m_DefAC.reset();
    m_DefAC_L.reset();
    m_CatcherAC.reset();
    m_CatcherAC_L.reset();
    // From here on SetupDefense and SetupBatter return at once, so late calls during the teardown
    // do not dress characters with controllers that were just dropped.
    m_IsDestroying = true;
    SingletonComponent::OnDestroyed();
}

// Puts the character under the manager's own object, where the power-save pass finds his avatar by
// searching the children.
void InGameCharacterManager::StockinCharacterObject(Ref<GameCharacterController> controller) {
    if (controller) controller->Object().SetParent(Ref<SceneObject>(Object()));
}

Ref<GameCharacterController> InGameCharacterManager::CurrentBatterController() const {
    return m_CurrentBatterController;
}

Ref<GameCharacterController> InGameCharacterManager::CurrentPitcherController() const {
    return m_PitcherController;
}

Ref<GameCharacterController> InGameCharacterManager::CurrentCatcherController() const {
    return m_CatcherController;
}

Ref<GameCharacterController> InGameCharacterManager::FirstCoacherController() const {
    return m_FirstCoacherController;
}

Ref<GameCharacterController> InGameCharacterManager::ThirdCoacherController() const {
    return m_ThirdCoacherController;
}

Ref<GameCharacterController> InGameCharacterManager::UmpireController() const {
    return m_UmpireController;
}

// Returns a copy converted to the base type, so changing it does not touch the manager's slots.
// Test each element before use, since empty slots are kept to preserve the numbering by base.
std::vector<Ref<GameCharacterController>> InGameCharacterManager::BaseUmpireControllers() const {
    return {m_BaseUmpireControllers.begin(), m_BaseUmpireControllers.end()};
}

// Visibility of the cast, release and destruction

void InGameCharacterManager::Show() {
    Object().SetActive(true);
    if (m_FirstCoacherController) m_FirstCoacherController->Visible();
    if (m_ThirdCoacherController) m_ThirdCoacherController->Visible();
}

// The coaches are switched one by one in addition to the manager's object; Show mirrors this, so a
// change to one needs the same change in the other.
void InGameCharacterManager::Hide() {
    Object().SetActive(false);
    if (m_FirstCoacherController) m_FirstCoacherController->Hidden();
    if (m_ThirdCoacherController) m_ThirdCoacherController->Hidden();
}

void InGameCharacterManager::ReleaseOffense(Ref<BatterControllerSkelton> batter) {
    if (!batter) return;
    batter->DetachCapAndHelmet();
    batter->DetachBatterProtector();
    batter->DetachBat();
}

// Leaves a catcher's protector on; SetupAllForReplay detaches that separately.
void InGameCharacterManager::ReleaseDefense(Ref<DefenseControllerSkelton> def) {
    if (!def) return;
    if (const Ref<GameCharacterAvatar> avatar = def->MyAvatar()) avatar->DetachGlove();
    def->DetachCapAndHelmet();
}

// The builder is told first, while the object still exists, and only then is the object destroyed.
// Without a builder the call does nothing, so the character stays.
void InGameCharacterManager::SafetyCharacterDestory(Ref<GameCharacterController> controller) {
    if (!m_Builder) return;
    m_Builder->OnDestoryCharacter(controller);
    if (controller) Engine::Destroy(controller->Object());
}

void InGameCharacterManager::SetDeactiveUniformNumberCreater() {
    if (m_Builder) m_Builder->SetActiveUniformNumberCreater(false);
}

// Accessors

std::vector<Ref<DefenseControllerSkelton>> InGameCharacterManager::CurrentDefenseControllers() const {
    return m_Builder ? m_Builder->CurrentDefenses() : std::vector<Ref<DefenseControllerSkelton>>{};
}

std::vector<Ref<BatterControllerSkelton>> InGameCharacterManager::CurrentBatterControllers() const {
    return m_Builder ? m_Builder->CurrentBatters() : std::vector<Ref<BatterControllerSkelton>>{};
}

// The away team bats in the top half, so the list holds the batters then and the fielders in the
// bottom half. With no score manager the top half is assumed. ListHomeTeamMember is the exact
// mirror and must keep the same assumption, or one team would appear in both lists.
std::vector<Ref<GameCharacterController>> InGameCharacterManager::ListAwayTeamMember() const {
    if (!m_Builder) return {};
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool top = !score || score->IsCurrentTop();
    if (top) return {m_Builder->CurrentBatters().begin(), m_Builder->CurrentBatters().end()};
    return {m_Builder->CurrentDefenses().begin(), m_Builder->CurrentDefenses().end()};
}

std::vector<Ref<GameCharacterController>> InGameCharacterManager::ListHomeTeamMember() const {
    if (!m_Builder) return {};
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool top = !score || score->IsCurrentTop();
    if (top) return {m_Builder->CurrentDefenses().begin(), m_Builder->CurrentDefenses().end()};
    return {m_Builder->CurrentBatters().begin(), m_Builder->CurrentBatters().end()};
}

// A linear search that skips empty slots. The null answer covers both a missing builder and a role
// nobody holds, so callers cannot tell the two apart.
Ref<DefenseControllerSkelton> InGameCharacterManager::GetDefense(RoleType role) const {
    if (!m_Builder) return nullptr;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        if (def && def->MyRole() == role) return def;
    }
    return nullptr;
}

bool InGameCharacterManager::IsUseQuickMotion() const {
    // The settings are looked at first, and a forced quick motion wins even with the bases empty.
    // Without a match manager or settings, only the runner list decides.
    if (InGameManager::IsValid()) {
        if (const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
            settings && settings->IsForceQuickMotion) {
            return true;
        }
    }
    return !m_CurrentRunnersCache.empty();
}

// The same default applies after DespawnBatter, which leaves no current batter.
Baseball::Hand InGameCharacterManager::GetCurrentBatterPlayingHand() const {
    // Before the first batter steps in, a right-handed one is assumed.
    return m_CurrentBatterController ? m_CurrentBatterController->CurrentBattingHands() : Baseball::Hand::RIGHT;
}

// Set-up of characters

void InGameCharacterManager::Setup() {
    if (m_Builder) {
        for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
            if (!def) continue;
            def->Visible();
            def->Layout();
        }
        for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) {
            if (!batter) continue;
            batter->Visible();
            batter->Layout();
        }
    }
    if (m_UmpireController) {
        m_UmpireController->Visible();
        m_UmpireController->Layout();
    }
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (!umpire) continue;
        umpire->Visible();
        umpire->Layout();
    }
    for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacherController, m_ThirdCoacherController}) {
        if (!coach) continue;
        coach->Visible();
        coach->Layout();
    }
    // Comes last, after the pitcher has been laid out with the other fielders.
    if (m_PitcherController) m_PitcherController->SetFootOnSoil();
}

// Also renews the recorded pitcher and catcher as it meets them. If the line-up has nobody in one
// of these roles, the earlier record stays.
void InGameCharacterManager::SetupDefenseAll() {
    if (!m_Builder) return;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) SetupDefense(def);
}

void InGameCharacterManager::SetupOffenseAll() {
    if (!m_Builder) return;
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) SetupOffense(batter);
}

void InGameCharacterManager::SetupDefense(Ref<DefenseControllerSkelton> def) {
    if (m_IsDestroying || !def) return;
    if (def->MyRole() == RoleType::Catcher) {
        // The cast can give null when the fielder in this role is not a catcher controller, hence
        // the test that follows.
        m_CatcherController = def.As<CatcherControllerSkelton>();
        if (m_CatcherController && m_CatcherController->MyAvatar()) {
            m_CatcherController->SetAnimatorController();  // his idle is a state of
                                                           // the catcher's controller
            m_CatcherController->MyAvatar()->ForcePlayIdle();
            m_CatcherController->AttachCatcherProtector();
        }
    }
    if (def->MyRole() == RoleType::Pitcher) {
        m_PitcherController = def.As<PitcherControllerSkelton>();
        if (m_PitcherController && m_PitcherController->MyAvatar()) m_PitcherController->MyAvatar()->ForcePlayIdle();
        // Called after the new pitcher is recorded, so that the scouter is not refreshed while the
        // old one is still in the field.
        RefreshScouter();
    }
    AttachGlove(def);
    def->AttachCapAndHelmet(m_stadium);
    // Dressing a fielder also resets match data: his responsible pitcher is cleared and his soul
    // starts afresh. SetupOffense clears only the pitcher id, so a batter keeps his soul.
    if (const std::shared_ptr<PlayerInfo>& player = def->MyData()) {
        player->SetResponsibilityPitcherId(std::nullopt);
        player->ResetSoul();
    }
    // Follows ResetSoul so that the team value is updated after the player's own. It runs once per
    // fielder, which means repeatedly during SetupDefenseAll.
    if (TeamSoulHelper::IsValid()) TeamSoulHelper::I()->UpdateTeamSoul();
}

void InGameCharacterManager::AttachGlove(Ref<DefenseControllerSkelton> def) {
    const Ref<GameCharacterAvatar> avatar = def->MyAvatar();
    // A glove already on the hand is kept, which makes repeated set-up harmless to the locker's
    // stock. To get a different glove the fielder must first go through ReleaseDefense.
    if (!avatar || avatar->AttachmentGlove() || !def->MyData()) return;
    avatar->AttachGlove(m_ShareLocker->RentGlove(def), def->MyRole(), *def->MyData());
}

void InGameCharacterManager::SetupOffense(Ref<BatterControllerSkelton> batter) {
    if (!batter) return;
    batter->AttachCapAndHelmet(m_stadium);
    if (const std::shared_ptr<PlayerInfo>& player = batter->MyData()) player->SetResponsibilityPitcherId(std::nullopt);
}

void InGameCharacterManager::SetupCoacher() {
    for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacherController, m_ThirdCoacherController}) {
        // The outgoing pair is hidden before the fields are overwritten. After that the manager no
        // longer refers to them, and they would stay in view beside the new pair.
        if (coach) coach->Hide();
    }
    if (m_Builder) {
        // The coaches belong to the side at bat, which is the one the pitcher is not on. With a
        // home pitcher, as in the top half, the away pair is taken; with an away pitcher, the home
        // pair. With no pitcher recorded the home pair is taken too.
        const bool pitcherHome = m_PitcherController && m_PitcherController->homeAway() == HomeAway::HOME;
        const size_t side = pitcherHome ? static_cast<size_t>(HomeAway::AWAY) : static_cast<size_t>(HomeAway::HOME);
        m_FirstCoacherController = m_Builder->FirstCoacher()[side];
        m_ThirdCoacherController = m_Builder->ThirdCoacher()[side];
    }
    const bool quest = InGameManager::IsValid() && InGameManager::GameSettings() &&
                       InGameManager::GameSettings()->InGameMode == InGameMode::Quest;
    // In quest mode the new pair is recorded but neither shown here nor given the coaches'
    // animator controller.
    if (quest) return;
    for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacherController, m_ThirdCoacherController}) {
        if (!coach) continue;
        coach->Show();
        if (const Ref<Engine::Animator> animator = coach->MyAnimator()) animator->SetController(m_CoacherAC);
    }
}

// Does nothing for a batter without data or an animator. The steps depend on each other: the
// controller is chosen from the player's batting hand, a forced hand is then written, and the
// layout reads the resulting current hand.
void InGameCharacterManager::SetupBatter(Ref<BatterControllerSkelton> batter, BatterControllerType type) {
    if (m_IsDestroying || !batter || !batter->MyData() || !batter->MyAnimator()) return;
    const std::shared_ptr<PlayerInfo>& player = batter->MyData();
    const Ref<Engine::Animator> animator = batter->MyAnimator();
    std::string name = player->AnimationName(true) + ".controller";
    // A one-handed batter has a single controller, whoever pitches. A switch hitter uses that same
    // name against a left-handed pitcher and the other name against a right-handed one, or when no
    // pitcher is recorded.
    if (player->BattingHands() != Baseball::Hand::BOTH) {
        animator->SetController(GetAnimatorController(name));
    } else if (m_PitcherController && m_PitcherController->IsCurrentLeftHandPitching()) {
        animator->SetController(GetAnimatorController(name));
    } else {
        name = player->AnimationName(false) + ".controller";
        animator->SetController(GetAnimatorController(name));
    }
    // A missing controller is only logged, with the last name tried, and the set-up continues.
    if (!animator->Controller()) Engine::Log::Error("ERROR!! AC is null name:" + batter->Object().Name() + ":" + name);
    // The forced hand is stored in the player's own data, so it outlasts this call. Other types
    // leave the hand as it is.
    if (type == BatterControllerType::OnlyLeftHand) player->SetBattingHands(Baseball::Hand::LEFT);
    if (type == BatterControllerType::OnlyRightHand) player->SetBattingHands(Baseball::Hand::RIGHT);
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        if (const Ref<FieldLayouter> layouter = field->Layouter()) {
            layouter->LayoutBatter(Ref<SceneObject>(batter->Object()), batter->CurrentBattingHands());
        }
    }
    // Without a recorded pitcher the batter is laid out but not spawned, as the spawn needs the
    // pitching hand.
    if (m_PitcherController) batter->Spawn(m_PitcherController->MyData()->PitchingHands());
    RefreshScouter();
}

Ref<BatterControllerSkelton> InGameCharacterManager::SpawnBatter(int index, BatterControllerType type,
                                                                 bool destroyCurrentBatter) {
    Ref<BatterControllerSkelton> batter;
    // An index outside the line-up gives a null batter and no error. With nine batters, 8 is the
    // last valid index and 9 gives null.
    if (m_Builder && index >= 0 && index < static_cast<int>(m_Builder->CurrentBatters().size())) {
        batter = m_Builder->CurrentBatters()[static_cast<size_t>(index)];
    }
    if (destroyCurrentBatter) {
        // The old batter must go before the new one is recorded, because DespawnBatter works on
        // the current batter and would otherwise strip and hide the newcomer. If the index was
        // invalid, the plate is left empty. Without the flag, the chosen batter is set up while
        // the current one stays recorded.
        DespawnBatter();
        m_CurrentBatterController = batter;
    }
    SetupBatter(batter, type);
    return batter;
}

void InGameCharacterManager::DespawnBatter() {
    if (!m_CurrentBatterController) return;
    // The bat and protector come off in either case, even when he stays in view as a runner.
    m_CurrentBatterController->DetachBat();
    m_CurrentBatterController->DetachBatterProtector();
    // Still standing by: he has not become a runner of this play.
    if (std::ranges::find(m_ListCurrentRunner, Ref<RunnerControllerSkelton>(m_CurrentBatterController)) ==
        m_ListCurrentRunner.end()) {
        m_CurrentBatterController->Hide();
    }
    m_CurrentBatterController = nullptr;
}

void InGameCharacterManager::SetBatterBoxInHands() {
    // Needs a current batter with an avatar; neither is tested here.
    m_CurrentBatterController->MyAvatar()->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Hold);
}

void InGameCharacterManager::CreateDictionaryPlayerToController() {
    if (m_Builder) m_Builder->CreateDictionaryPlayerToController();
}

void InGameCharacterManager::SwapOffenseAndDefense() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Needs the builder, unlike the set-up methods, which return quietly without one. The half is
    // read from the score manager, so the score has to stand at the new half already; with no
    // score manager the top is assumed.
    m_Builder->SwapOffenseAndDefense(score ? score->IsCurrentTop() : true);
    CreateDictionaryPlayerToController();
    SetupOffenseAll();
    SetupDefenseAll();
    // Must follow SetupDefenseAll, which records the new pitcher. Run earlier, it would judge by
    // the pitcher of the previous half and bring out the coaches of the side now in the field.
    SetupCoacher();
    Setup();
}

void InGameCharacterManager::SetupAllForReplay() {
    if (!m_Builder) return;
    CreateDictionaryPlayerToController();
    // Everything is taken off both line-ups before anyone is dressed again. AttachGlove skips a
    // fielder who still wears a glove, so without this step he would keep the one from before the
    // replay.
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) ReleaseOffense(batter);
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        ReleaseDefense(def);
        // ReleaseDefense does not cover the catcher's protector, and SetupDefense will attach one
        // again.
        if (def && def->MyRole() == RoleType::Catcher) {
            if (const Ref<CatcherControllerSkelton> catcher = def.As<CatcherControllerSkelton>()) {
                catcher->DetachCatcherProtector();
            }
        }
    }
    SetupDefenseAll();
    SetupOffenseAll();
    SetupCoacher();
    Setup();
}

void InGameCharacterManager::RefreshMyData() {
    if (!m_Builder) return;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        if (def) def->RefreshMyData();
    }
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) {
        if (batter) batter->RefreshMyData();
    }
    // The batting side's waiting pitcher and the fielding side's designated hitter are held by the
    // builder in places of their own, so they are refreshed separately. Either may be absent.
    if (m_Builder->OffencePitcher()) m_Builder->OffencePitcher()->RefreshMyData();
    if (m_Builder->DefenseDH()) m_Builder->DefenseDH()->RefreshMyData();
}

}  // namespace Korvex
