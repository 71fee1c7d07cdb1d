/*
 * Draws the overlay of a batted ball in play from the state of the match managers, with a
 * runners-only panel and a four-way touch ring beside it. Both runner panels take the living
 * runners in manager order, give runner i to icon i, and turn its progress into a point on a
 * diamond of four scene objects through DiamondIcons. The defense panel polls the score and the
 * ball, so outs, scores and the result lamp follow the managers without events; a lamp is first
 * requested and lit later. The ring goes from Show through BeginRing to EndRing, steered by flags
 * that its per-frame update reads. Managers are looked up behind IsValid and widgets are
 * null-checked, so a missing one leaves its part blank or at zero.
 */
#include "src/match/input/batting/UIDefense.h"

#include <algorithm>
#include <cmath>

#include "engine/render/display/Display.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDefense, UIRunning, UIDefenseRingCommand)

namespace {

constexpr float kProgressPerBase = 100;

Vector3 PositionOf(const Ref<SceneObject>& point) {
    return point ? point->Position() : Vector3();
}

// The cast cuts towards zero: 250 gives 2, and -50 gives 0 just as 50 does.
int BaseIndex(float progress) {
    return static_cast<int>(progress / kProgressPerBase);
}

Ref<InGameScoreManager> Score() {
    return InGameScoreManager::IsValid() ? InGameScoreManager::I() : nullptr;
}

/// The living runners of the play, in the manager's order.
std::vector<Ref<RunnerControllerSkelton>> AliveRunners(const Ref<InGameCharacterManager>& characters) {
    // The list has no gaps. When a runner is no longer alive, those behind him move up one place
    // and so change icons.
    std::vector<Ref<RunnerControllerSkelton>> alive;
    if (!characters) return alive;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (runner && runner->IsAlive()) alive.push_back(runner);
    }
    return alive;
}

// Match time if its manager exists, otherwise the engine's own frame time.
float DeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

}  // namespace

// The diamond.

Vector3 DiamondIcons::GetBase(float progress, const std::array<Ref<SceneObject>, 4>& bases) {
    // Adding 4 before the second modulo keeps a negative remainder inside the array: -1 becomes 3.
    // A scored runner at 400 has index 4 and wraps to home, 0.
    const int index = ((BaseIndex(progress) % 4) + 4) % 4;
    return PositionOf(bases[static_cast<size_t>(index)]);
}

Vector3 DiamondIcons::GetNextBase(float progress, const std::array<Ref<SceneObject>, 4>& bases) {
    const int a = BaseIndex(progress);
    // Unlike GetBase this does not wrap: from index 3 upwards the next base is home. At 400 and
    // beyond both ends are therefore home, and a scored runner's icon rests there instead of
    // setting off for first.
    return PositionOf(bases[a >= 0 && a <= 2 ? static_cast<size_t>(a + 1) : 0]);
}

Vector3 DiamondIcons::GetPositionFromProgress(float progress, const std::array<Ref<SceneObject>, 4>& bases) {
    // At 250 the remainder is 50, so within is 0.5 and the point lies halfway between bases[2] and
    // bases[3].
    const float within = std::fmod(progress, kProgressPerBase) / kProgressPerBase;
    return Vector3::Lerp(GetBase(progress, bases), GetNextBase(progress, bases), within);
}

// The defense panel.

void UIDefense::Initialize() {
    m_AnimationPlayer = KuiTools::AddFSMPlayer(&Object());
    if (!InGameUI::IsValid()) Hide();
    // Looked up once here and kept; UpdateIconsCommon reads this reference in each pass. A null
    // one yields an empty runner list, which hides the icons.
    m_InGameCharacterManagerCache = InGameCharacterManager::IsValid() ? InGameCharacterManager::I() : nullptr;
}

void UIDefense::PlayOutCount(int count) {
    const AnimationArgs args = KuiTools::Hash("CountOut", count);
    PlayAnimation(m_AnimationPlayer, "OutCount", &args);
}

void UIDefense::Show() {
    // The objects in m_DefenseOnlys appear only while the player's side is not batting; without a
    // match manager they stay off.
    const bool fielding = InGameManager::IsValid() && !InGameExtension::IsBatting(InGameManager::Phase());
    for (const Ref<SceneObject>& object : m_DefenseOnlys) {
        if (object) object->SetActive(fielding);
    }
    if (m_AnimationPlayer) {
        const Ref<InGameScoreManager> score = Score();
        // Remembering the count that is played here keeps OnUpdate from starting the same
        // animation again on the next frame.
        m_ShowOutCount = score ? score->Out() : 0;
        PlayOutCount(m_ShowOutCount);
    }
    // Puts out the lamp of the previous play and lets RequestPlayRamp accept requests again. A
    // request that is still waiting is not dropped by this.
    ResetRamp();
    KuiPanelWithTouchpad::Show();
}

void UIDefense::Hide() {
    // A request still waiting for the ball to land must not light its lamp in the next play.
    m_IsRequestRamp = false;
    KuiPanelWithTouchpad::Hide();
}

void UIDefense::Draw() {
    UpdateCount();
    UpdateIcons();
    UpdateScore();
    KuiPanelWithTouchpad::Draw();
}

void UIDefense::OnUpdate() {
    if (const Ref<InGameScoreManager> score = Score()) {
        // The animation restarts only when the count differs from the last one played, not every
        // frame.
        if (score->Out() != m_ShowOutCount) {
            m_ShowOutCount = score->Out();
            PlayOutCount(m_ShowOutCount);
        }
        if (score->IsWalkOffGame()) Hide();
    }
    KuiPanelWithTouchpad::OnUpdate();
}

void UIDefense::OnPlayingUpdate() {
    UpdateIcons();
    // The request is checked anew each frame until the ball has touched the ground and is not due
    // to be called foul. Until then CancelPlayRamp can still withdraw it.
    if (m_IsRequestRamp && InGameFieldManager::IsValid()) {
        const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
        if (ball && ball->TouchedGround() && !ball->IsScheduledToFoul()) ExecRamp();
    }
    KuiPanelWithTouchpad::OnPlayingUpdate();
}

void UIDefense::RequestPlayRamp(RampType type) {
    // Once a lamp is lit, further requests are ignored until ResetRamp. Before that, a later
    // request replaces the waiting one, so the last type wins.
    if (m_IsShowRamp) return;
    m_IsRequestRamp = true;
    m_RequestRampType = type;
}

// Lights the requested lamp at once, without looking at the ball; that condition belongs to
// OnPlayingUpdate. Setting m_IsShowRamp locks out further requests.
void UIDefense::ExecRamp() {
    switch (m_RequestRampType) {
        case RampType::Fc: PlayFc(); break;
        case RampType::E: PlayE(); break;
        default: PlayH(); break;
    }
    m_IsRequestRamp = false;
    m_IsShowRamp = true;
}

// Each of the three Play methods also puts the other two lamps out, so at most one is lit. They
// leave the request and shown flags alone, which are ExecRamp's to change.
void UIDefense::PlayH() {
    if (m_ObjH) m_ObjH->SetActive(true);
    if (m_ObjE) m_ObjE->SetActive(false);
    if (m_ObjFc) m_ObjFc->SetActive(false);
}

void UIDefense::PlayE() {
    if (m_ObjH) m_ObjH->SetActive(false);
    if (m_ObjE) m_ObjE->SetActive(true);
    if (m_ObjFc) m_ObjFc->SetActive(false);
}

void UIDefense::PlayFc() {
    if (m_ObjH) m_ObjH->SetActive(false);
    if (m_ObjE) m_ObjE->SetActive(false);
    if (m_ObjFc) m_ObjFc->SetActive(true);
}

void UIDefense::ResetRamp() {
    for (const Ref<SceneObject>& lamp : {m_ObjH, m_ObjE, m_ObjFc}) {
        if (lamp) lamp->SetActive(false);
    }
    m_IsShowRamp = false;
}

void UIDefense::UpdateCount() {
    const Ref<InGameScoreManager> score = Score();
    const int outs = score ? score->BallCount().outCount : 0;
    for (size_t i = 0; i < m_SprOutCounts.size(); ++i) {
        // With two outs, sprites 0 and 1 are on and any further ones off.
        if (m_SprOutCounts[i]) m_SprOutCounts[i]->Object().SetActive(static_cast<int>(i) < outs);
    }
}

void UIDefense::UpdateScore() {
    const Ref<InGameScoreManager> score = Score();
    SetScoreSprite(m_SprAwayScores, score ? score->AwayScore() : 0);
    SetScoreSprite(m_SprHomeScores, score ? score->HomeScore() : 0);
}

void UIDefense::SetScoreSprite(const std::vector<Ref<Engine::Sprite>>& sprites, int val) {
    // For 12 the loop gives sprite 0 the digit 2 and sprite 1 the digit 1; a third sprite falls to
    // the padding loop below and shows 0. A score of 120 is shown as 99. Digits beyond the last
    // sprite are dropped.
    int rest = std::clamp(val, 0, 99);
    size_t i = 0;
    do {
        if (i < sprites.size() && sprites[i]) sprites[i]->SetSpriteName("logo_chain_" + std::to_string(rest % 10));
        rest /= 10;
        ++i;
    } while (rest > 0);
    for (; i < sprites.size(); ++i) {
        if (sprites[i]) sprites[i]->SetSpriteName("logo_chain_0");
    }
}

void UIDefense::UpdateIconsCommon(const std::vector<Ref<Engine::Sprite>>& icons,
                                  const std::array<Ref<SceneObject>, 4>& bases) {
    const std::vector<Ref<RunnerControllerSkelton>> runners = AliveRunners(m_InGameCharacterManagerCache);
    const bool isDrawn = Engine::Display::Kind() != Engine::DisplayKind::None;
    for (size_t i = 0; i < icons.size(); ++i) {
        const Ref<Engine::Sprite>& icon = icons[i];
        if (!icon) continue;
        if (i >= runners.size()) {
            // Spare icons are made transparent rather than inactive; the alpha is restored as soon
            // as a runner takes the place.
            icon->SetAlpha(0);
            continue;
        }
        icon->SetAlpha(1);
        KuiTools::SetActiveFast(icon, true);
        // Where an icon stands on the diamond and where it points only change the picture.
        if (!isDrawn) continue;
        const Ref<RunnerControllerSkelton>& runner = runners[i];
        const float progress = runner->GetProgress();
        const Vector3 position = DiamondIcons::GetPositionFromProgress(progress, bases);
        icon->Object().SetPosition(position);
        // A runner off his base points at the base he is heading for, which may lie behind him;
        // otherwise the icon points at the next base by progress.
        const Vector3 target =
            runner->IsLeaveBase()
                ? PositionOf(bases[static_cast<size_t>(std::clamp(static_cast<int>(runner->TargetOccupation()), 0, 3))])
                : DiamondIcons::GetNextBase(progress, bases);
        const Vector3 d = target - position;
        // Without a direction, as for a scored runner whose position and next base are both home,
        // the icon keeps its last angle. This also avoids dividing by a zero length.
        if (d.x == 0 && d.y == 0) continue;
        // acos yields only 0 to 180 degrees, so the sign of d.y picks the half. For d = (-1, -1)
        // it gives 135, turned into -135. The clamp stops rounding from leaving the range acos
        // accepts.
        float angle = std::acos(std::clamp(d.x / std::sqrt(d.x * d.x + d.y * d.y), -1.0F, 1.0F)) * 180.0F /
                      static_cast<float>(M_PI);
        if (d.y < 0) angle = -angle;
        icon->Object().SetLocalEulerAngles({0, 0, angle});
    }
}

// The running panel.

void UIRunning::Initialize() {
    if (m_ManualRoot) m_ManualRoot->SetActive(false);
}

void UIRunning::Show() {
    if (m_ManualRoot) m_ManualRoot->SetActive(true);
    // Places the icons before the panel appears, so that its first frame does not show old
    // positions.
    UpdateIcons();
    KuiPanel::Show();
}

// Looks the character manager up on every call and switches the icon objects themselves on and
// off. Icons are moved but not turned.
void UIRunning::UpdateIcons() {
    const Ref<InGameCharacterManager> characters =
        InGameCharacterManager::IsValid() ? InGameCharacterManager::I() : nullptr;
    const std::vector<Ref<RunnerControllerSkelton>> runners = AliveRunners(characters);
    for (size_t i = 0; i < m_RunnerIcons.size(); ++i) {
        const Ref<Engine::Sprite>& icon = m_RunnerIcons[i];
        if (!icon) continue;
        const bool shown = i < runners.size();
        icon->Object().SetActive(shown);
        if (shown)
            icon->Object().SetPosition(DiamondIcons::GetPositionFromProgress(runners[i]->GetProgress(), m_BasePoint));
    }
}

// The ring command.

void UIDefenseRingCommand::Initialize() {
    m_IsPlaying = false;
    m_IsDecideAnimationPlaying = false;
    m_IsRequestEnd = false;
}

void UIDefenseRingCommand::Show() {
    KuiPanelWithTouchpad::Show();
    // Showing the panel only readies it for touches; the ring itself stays hidden until BeginRing.
    if (m_ControlRoot) m_ControlRoot->SetActive(false);
    m_IsPlaying = false;
    m_IsDecideAnimationPlaying = false;
    m_IsRequestEnd = false;
}

void UIDefenseRingCommand::Hide() {
    // Must come before the flags are cleared: EndRing returns early unless m_IsPlaying is set, and
    // would leave the control root on.
    EndRing();
    m_IsPlaying = false;
    m_IsDecideAnimationPlaying = false;
    m_IsRequestEnd = false;
    KuiPanelWithTouchpad::Hide();
}

void UIDefenseRingCommand::BeginRing(const Vector3& target) {
    // A ring that is already running keeps its first target.
    if (m_IsPlaying) return;
    if (m_ControlRoot) m_ControlRoot->SetActive(true);
    m_Target = target;
    m_IsPlaying = true;
    for (const Ref<Engine::TextureWidget>& top : m_ArrowTopTextures) {
        if (top) top->Object().SetActive(false);
    }
    if (m_ToggleOnCursor) m_ToggleOnCursor->Object().SetActive(false);
}

void UIDefenseRingCommand::EndRing() {
    if (!m_IsPlaying) return;
    if (m_ControlRoot) m_ControlRoot->SetActive(false);
    m_IsPlaying = false;
    m_IsRequestEnd = false;
}

void UIDefenseRingCommand::OnPlayingUpdate() {
    // An end asked for by RequestHide waits while a decision animation is marked as playing. The
    // arrows go on scrolling in the meantime.
    if (m_IsRequestEnd && m_IsPlaying && !m_IsDecideAnimationPlaying) {
        EndRing();
    } else {
        UpdateArrowTexture();
    }
    KuiPanelWithTouchpad::OnPlayingUpdate();
}

void UIDefenseRingCommand::UpdateArrowTexture() {
    m_ScrollSpeed = kScrollSpeed;
    // Scaled by the frame time, so the speed does not depend on the frame rate: 0.1 seconds moves
    // the texture by -0.085.
    m_CurrentScroll += DeltaTime() * m_ScrollSpeed;
    for (const auto* arrows : {&m_ArrowTextures, &m_ArrowTopTextures}) {
        for (const Ref<Engine::TextureWidget>& arrow : *arrows) {
            if (!arrow) continue;
            arrow->SetUvRect(Rect(m_CurrentScroll, 0, 1, 1));
            // Each arrow is pushed out along its own rotation: one turned by 90 degrees lands at
            // (0, 135). The layout of the ring thus follows from the arrows' rotations alone.
            arrow->Object().SetLocalPosition(arrow->Object().LocalRotation() * Vector3(kArrowDistance, 0, 0));
        }
    }
    const Ref<InGameManager> manager = InGameManager::IsValid() ? InGameManager::I() : nullptr;
    const Ref<ZereController> pad = manager ? manager->Touchpad() : nullptr;
    if (m_TrArrowRoot && pad && pad->virtualStick) {
        const Vector2 centre = pad->virtualStick->Center();
        m_TrArrowRoot->SetLocalPosition({centre.x, centre.y, 0});
    }
}

// Expects 0 up to 360. Each sector is 90 degrees wide and centred on its axis, with the lower
// bound included: 45 is already up, 44 still right. The right sector spans the wrap at 0 and so
// needs two tests.
int UIDefenseRingCommand::ArrowIndexForAngle(float degrees) {
    if (degrees >= 315 || degrees < 45) return 1;
    if (degrees < 135) return 0;
    if (degrees < 225) return 3;
    return 2;
}

void UIDefenseRingCommand::OnTouch(Vector2 pos) {
    const Vector2 d = pos - m_TouchBasePos;
    float angle = std::atan2(d.y, d.x) * 180.0F / static_cast<float>(M_PI);
    // atan2 returns -180 to 180, while the sectors count from 0 to 360: a drag straight down gives
    // -90, becomes 270 and picks arrow 2.
    if (angle < 0) angle += 360;
    const int chosen = ArrowIndexForAngle(angle);
    for (size_t i = 0; i < m_ArrowTopTextures.size(); ++i) {
        const Ref<Engine::TextureWidget>& top = m_ArrowTopTextures[i];
        if (!top) continue;
        const bool lit = static_cast<int>(i) == chosen;
        top->Object().SetActive(lit);
        // The lit arrow grows with the drag: from the touch-down point to (30, 40) beyond it is
        // about 53 degrees, so arrow 0 lights with a width of 50.
        if (lit) top->SetWidth(static_cast<int>(d.Length()));
    }
}

void UIDefenseRingCommand::PlayDecision(int direction) {
    m_IsDecideAnimationPlaying = true;
    float angle = -90;
    switch (direction) {
        case 0: angle = 90; break;
        case 1: angle = -90; break;
        case 2: angle = 0; break;
        case 3: angle = 180; break;
        default: break;
    }
    // The turn is applied to the cursor's parent, so the cursor swings round that pivot.
    const Ref<SceneObject> parent = m_ToggleOnCursor ? m_ToggleOnCursor->Object().Parent() : nullptr;
    if (parent) parent->SetLocalEulerAngles({0, 0, angle});
}

// Blinks the cursor on, off and on again, 0.15 seconds each. The flag is cleared only after the
// last step, about 0.45 seconds in, which lets a waiting end go through. The cursor stays on until
// BeginRing switches it off.
Routine UIDefenseRingCommand::Co_DicisionAnimation() {
    if (m_ToggleOnCursor) m_ToggleOnCursor->Object().SetActive(true);
    co_await Seconds(0.15F);
    if (m_ToggleOnCursor) m_ToggleOnCursor->Object().SetActive(false);
    co_await Seconds(0.15F);
    if (m_ToggleOnCursor) m_ToggleOnCursor->Object().SetActive(true);
    co_await Seconds(0.15F);
    m_IsDecideAnimationPlaying = false;
}

}  // namespace Korvex
