/*
 * Answers the camera tracers' questions about the match by asking the managers and current players
 * afresh on each call. When a manager or character is missing, the answer is a fallback: null,
 * false, a zero vector or, in two of the tests, true. Functions that fill a reference parameter
 * return whether they found something. The only state kept here is the cached box of the play
 * panel; a few functions also act on the catcher or the umpires.
 */
#include "src/match/presentation/camera/tracers/TracerWorld.h"

#include "engine/base/Reset.h"
#include "engine/render/Camera.h"
#include "engine/widgets/layout/WidgetBoxes.h"
#include "src/data/baseball/KTool.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::TracerWorld {

Ref<BattingBallBehaviour> Ball() {
    return MatchBall::Current();
}

bool IsExistBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsExistBall();
}

bool IsFlyBall() {
    const Ref<InGameManager> manager = InGameManager::I();
    return manager && manager->FlyBall();
}

Vector3 BallPosition() {
    const Ref<BattingBallBehaviour> ball = Ball();
    // Zero also stands for a missing ball, so a caller that must tell it from a ball at the origin
    // has to check Ball() first.
    return ball ? ball->GetRealPosition() : Vector3::Zero;
}

Ref<SceneObject> BaseNode(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBase(base) : nullptr;
}

Vector3 BasePoint(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Without a field manager every base is at the origin, and distances to a base are then
    // measured from there.
    return field ? field->GetBasePoint(base) : Vector3::Zero;
}

const ThrowballInfo* CurrentThrow() {
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    // Points at the team master's own data, not at a copy, so ask again at each use instead of
    // keeping the pointer.
    return team ? &team->ThrowInfo() : nullptr;
}

bool FlyCatcherPosition(Vector3& position) {
    if (!AI::InGameAIMaster::IsValid()) return false;
    const Ref<AI::InGameAIMaster> ai = AI::InGameAIMaster::I();
    const Ref<AI::Blackboard> board = ai->GetBlackboard();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!board || !characters) return false;
    // Fielders are tried in index order and the first match wins.
    for (int i = 0; i < AI::DefenseWork::CatchDataNum; ++i) {
        const auto index = static_cast<DefenseIndex>(i);
        const AI::CatchData& plan = board->DefenseWork().GetCatchData(index);
        // All three tests are needed: the plan is ready, it is a catch on the fly, and this
        // fielder holds the catching role.
        if (!plan.IsReady() || !plan.IsFlyOut() || !ai->IsBallCatchRole(index)) continue;
        const Ref<DefenseControllerSkelton> fielder = characters->GetDefense(KTool::ConvertDIToRole(index));
        // A matching plan without a fielder ends the search; later indices are not tried.
        if (!fielder) return false;
        position = fielder->CurrentPosition();
        return true;
    }
    return false;
}

namespace {

/// The box around the play panel's widgets, kept for the panel's trees that did not change: the bench camera asks for
/// it at every step of a fly, while the panel moves its runners' marks.
struct PanelBoxes {
    Ref<SceneObject> root;
    // Empty until the first request, because the boxes can only be built for a known root.
    std::optional<Engine::WidgetBoxes> boxes;
};

constinit Engine::Resettable<PanelBoxes> s_PanelBoxes;

std::optional<Engine::Rect> PanelBox(SceneObject& root) {
    PanelBoxes& cached = *s_PanelBoxes;
    // Compares the objects' addresses: the boxes are rebuilt only when the panel is a different
    // object, and otherwise the same WidgetBoxes is asked again.
    if (!cached.root || &*cached.root != &root) {
        cached.root = Ref<SceneObject>(&root);
        cached.boxes.emplace(cached.root);
    }
    const std::optional<Engine::WidgetBoxes::Corners> corners = cached.boxes->OfAll();
    if (!corners) return std::nullopt;
    return corners->ToRect();
}

}  // namespace

bool PlayPanelArea(Vector2& low, Vector2& high) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui || !ui->IsShowUI(InGameUI::UIType::Defense)) return false;
    const Ref<KuiPanel> panel = ui->GetUI(InGameUI::UIType::Defense);
    const Ref<Engine::Camera> camera = ui->UICamera();
    if (!panel || !camera) return false;
    SceneObject& root = panel->Object();
    const std::optional<Engine::Rect> box = PanelBox(root);
    if (!box) return false;
    // The box is in the panel's local space, so each corner goes to world space first and then
    // through the UI camera to viewport coordinates.
    const Vector3 a = camera->WorldToViewportPoint(root.TransformPoint(Vector3(box->x, box->y, 0)));
    const Vector3 b =
        camera->WorldToViewportPoint(root.TransformPoint(Vector3(box->x + box->width, box->y + box->height, 0)));
    // The projected corners may come out in either order, so they are sorted per axis: x values of
    // 0.9 and 0.7 give low 0.7 and high 0.9. Only two opposite corners are projected, so the area
    // fits the panel only while it is not rotated on screen.
    low = Vector2(Math::Min(a.x, b.x), Math::Min(a.y, b.y));
    high = Vector2(Math::Max(a.x, b.x), Math::Max(a.y, b.y));
    return true;
}

bool IsBatterBunting() {
    const Ref<GameCharacterController> batter = CurrentPlayers::Batter();
    // A batter run by another controller type fails the cast and counts as not bunting.
    const auto* skelton = batter ? dynamic_cast<const BatterControllerSkelton*>(&*batter) : nullptr;
    return skelton && skelton->IsBunting();
}

bool IsCurrentLeftHandBatting() {
    const Ref<GameCharacterController> batter = CurrentPlayers::Batter();
    return batter && batter->IsCurrentLeftHandBatting();
}

bool IsBatterRegisteredNotRight() {
    const Ref<GameCharacterController> batter = CurrentPlayers::Batter();
    const std::shared_ptr<PlayerInfo> player = batter ? batter->MyData() : nullptr;
    // Reads the player's data, not his present stance: a batter registered for both hands gives
    // true here even while he bats right-handed. No batter or no data gives false, the same as
    // right-handed.
    return player && player->BattingHands() != Baseball::Hand::RIGHT;
}

bool IsCurrentLeftHandPitching() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    return pitcher && pitcher->IsCurrentLeftHandPitching();
}

Ref<SceneObject> RunnerHeadingFor(BaseType base) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> runner = characters ? characters->GetRunnerNextOccupyBase(base) : nullptr;
    return runner ? Ref<SceneObject>(runner->Object()) : nullptr;
}

// Writes startedOn only when a runner is found, so the caller must give it a value first. A runner
// that is not a RunnerControllerSkelton reports Home.
Ref<SceneObject> StealRunner(BaseType& startedOn) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> runner = characters ? characters->GetStealRunner() : nullptr;
    if (!runner) return nullptr;
    const Ref<RunnerControllerSkelton> stealer = runner.As<RunnerControllerSkelton>();
    startedOn = stealer ? stealer->BeginningOccupation() : BaseType::Home;
    return runner->Object();
}

bool IsBallOwnerNotCatcher() {
    const Ref<BattingBallBehaviour> ball = Ball();
    const Ref<GameCharacterController> catcher = CurrentPlayers::Catcher();
    const Ref<DefenseControllerSkelton> owner = ball ? ball->Owner() : nullptr;
    // True also when nobody holds the ball, so a throw counts from the moment it has no owner. A
    // missing ball or catcher gives true as well.
    return !owner || !catcher || &*owner != &*catcher;
}

bool PlaceSecondBaseUmpire(const Vector3& position, const Vector3& eulerAngles) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    const std::vector<Ref<GameCharacterController>> umpires = characters->BaseUmpireControllers();
    const size_t second = static_cast<size_t>(BaseType::Second);
    // The list is indexed by base, and more than two entries are enough only while
    // BaseType::Second is at most 2.
    if (umpires.size() <= 2 || !umpires[second]) return false;
    const Ref<GameCharacterController> umpire = umpires[second];
    umpire->Show();
    // The avatar is optional: without one the umpire is still shown and placed.
    if (const Ref<GameCharacterAvatar> avatar = umpire->MyAvatar()) avatar->ForcePlayIdle();
    umpire->Object().SetPosition(position);
    umpire->Object().SetEulerAngles(eulerAngles);
    return true;
}

bool LandingPoint(Vector3& position) {
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    const Ref<SceneObject> marker = quest ? quest->LandingPointEffect() : nullptr;
    if (!marker) return false;
    position = marker->Position();
    return true;
}

bool CatcherPosition(Vector3& position) {
    const Ref<GameCharacterController> catcher = CurrentPlayers::Catcher();
    // Leaves the position untouched on failure, so the caller supplies its own fallback, as the
    // steal camera does with the origin.
    if (!catcher) return false;
    position = catcher->Object().Position();
    return true;
}

// Uses Visible and Hidden, while SetUmpireShowed uses Show and Hide; the two pairs are separate
// calls on the controller.
void SetCatcherVisible(bool visible) {
    const Ref<GameCharacterController> catcher = CurrentPlayers::Catcher();
    if (!catcher) return;
    if (visible) {
        catcher->Visible();
    } else {
        catcher->Hidden();
    }
}

bool UmpirePosition(Vector3& position) {
    const Ref<GameCharacterController> umpire = CurrentPlayers::Umpire();
    if (!umpire) return false;
    position = umpire->Object().Position();
    return true;
}

bool IsUmpireShowed() {
    const Ref<GameCharacterController> umpire = CurrentPlayers::Umpire();
    // A missing umpire counts as shown, so a false answer always means there is one to show.
    return !umpire || umpire->IsShowed();
}

void SetUmpireShowed(bool show) {
    const Ref<GameCharacterController> umpire = CurrentPlayers::Umpire();
    if (!umpire) return;
    if (show) {
        umpire->Show();
    } else {
        umpire->Hide();
    }
}

}  // namespace Korvex::TracerWorld
