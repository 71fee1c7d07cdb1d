/*
 * Takes the balls of a play from named pools, places them and gives them back, keeping one
 * reference for each role. A hit runs through `BallSpawn`, which first clears the play with
 * `DestroyBall`, then registers the new batted ball with the field manager, and only then is the
 * ball launched. The event ball stands apart: `DestroyBall` leaves it alone, and `OnFrame` shows
 * or hides it with its holder.
 */
#include "engine/physics/Body.h"
#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/data/baseball/KTool.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/shot/ShotManagerServices.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameFieldManager.h"

// The ball objects of a play: the ball in hand, the pitched ball, the batted ball and the event ball.

namespace Korvex {

namespace {

constexpr const char* kPitchingBallPool = "PitchingBall";
constexpr const char* kBattingBallPool = "BattingBall";
constexpr const char* kEventBallPool = "EventBall";

// Does nothing without a pool manager; the callers drop their reference either way.
void Despawn(const Ref<SceneObject>& object) {
    if (const Ref<PoolManager> pools = PoolManager::I()) pools->Despawn(object);
}

}  // namespace

// A caught ball is hidden from callers here, but `m_ShotPitchingBall` stays set, so `DestroyBall`
// can still return it to the pool.
Ref<SceneObject> InGameBallShotManager::Ball() const {
    return m_PitchingBallIsCatched ? nullptr : m_ShotPitchingBall;
}

Ref<Korvex::PitchingBallBehaviour> InGameBallShotManager::PitchingBallBehaviour() const {
    const Ref<SceneObject> ball = Ball();
    return ball ? ball->GetComponent<Korvex::PitchingBallBehaviour>() : nullptr;
}

void InGameBallShotManager::PutBallet(Ref<SceneObject> root) {
    // A ball already in hand is reused and only placed again, so repeated calls take no further
    // ball from the pool. `m_ball` is looked up only on a fresh spawn.
    if (!m_Ballet) {
        const Ref<PoolManager> pools = PoolManager::I();
        m_Ballet = pools ? pools->Spawn(kPitchingBallPool) : nullptr;
        if (!m_Ballet) {
            Engine::Log::Error("InGameBallShotManager: the pool \"PitchingBall\" gave no ball");
            return;
        }
        m_ball = m_Ballet->GetComponent<PitchingBall>();
    }
    KTool::StockInto(root, m_Ballet);
    // A spin still running under this id would go on turning the ball in the hand.
    Engine::Tweens::KillId(Korvex::PitchingBallBehaviour::ROTATE_TWEEN_ID);
    if (const Ref<Engine::Body> body = m_Ballet->GetComponent<Engine::Body>()) body->SetInterpolate(false);
}

Ref<BattingBallBehaviour> InGameBallShotManager::BallSpawn() {
    return BallSpawn(Vector3::Zero);
}

Ref<BattingBallBehaviour> InGameBallShotManager::BallSpawn(const Vector3& position) {
    // Clears the pitched ball, the ball in hand and the pitch routine too, and does so before the
    // spawn: if the pool then gives nothing, the old balls are already gone.
    DestroyBall();
    const Ref<PoolManager> pools = PoolManager::I();
    const Ref<SceneObject> object = pools ? pools->Spawn(kBattingBallPool, position, Quaternion::Identity) : nullptr;
    Ref<BattingBallBehaviour> behaviour = object ? object->GetComponent<BattingBallBehaviour>() : nullptr;
    if (object) {
        // Skipped when the spawn fails, so the field manager then keeps the ball it had.
        if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->SetBall(behaviour);
    }
    m_BattingBall = object;
    return behaviour;
}

Ref<SceneObject> InGameBallShotManager::Hit(const Vector3& impactPoint, const Vector3& force, bool bunt,
                                            bool powerful) {
    const Ref<BattingBallBehaviour> ball = BallSpawn();
    if (!ball) {
        Engine::Log::Error("ball not found");
        m_BattingBall = nullptr;
        return nullptr;
    }
    ball->Hit(impactPoint, force, bunt, powerful);
    m_BattingBall = Ref<SceneObject>(&ball->Object());
    // Stored after the launch, so code running inside `ball->Hit` still reads the previous hit's
    // force. A failed spawn leaves the old value too.
    m_LastHitForce = force;
    return m_BattingBall;
}

void InGameBallShotManager::WarmUp() {
    // The forward axis plus a quarter of the right axis, times 20.
    Hit(Vector3(0.0f, 1.0f, 0.0f), (Vector3::Forward + Vector3::Right * 0.25f) * 20.0f, false, false);
    // `m_LastHitForce` is not reset: until the next hit it holds the warm-up force, 20 forward and
    // 5 to the right, about 20.6 long.
    DestroyBall();
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        sound->Preload(
            std::vector<SoundId::InGame>{SoundId::InGame::Pitching_Normal, SoundId::InGame::Pitching_Perfect});
    }
}

// Each reference is tested and then emptied, so a second call returns nothing twice.
void InGameBallShotManager::DestroyBall() {
    if (m_ShotPitchingBall) {
        // Pooled objects are used again, so a tween left running would act on the ball in its next
        // use.
        Engine::Tweens::Kill(m_ShotPitchingBall);
        Despawn(m_ShotPitchingBall);
        m_ShotPitchingBall = nullptr;
    }
    if (m_BattingBall) {
        Despawn(m_BattingBall);
        m_BattingBall = nullptr;
    }
    if (m_Ballet) {
        Despawn(m_Ballet);
        m_Ballet = nullptr;
    }
    if (m_CoBallAnimation) {
        // Cleared before the stop, since a stopped routine runs no further and could not end the
        // wait itself.
        if (MatchNet::IsWaitingPitchingAndBatting()) MatchNet::SetWaitingPitchingAndBatting(false);
        m_CoBallAnimation.Stop();
        m_CoBallAnimation = nullptr;
    }
    m_IsThrow = false;
    m_IsAlreadyReceiveCatch = false;
    m_IsAlreadyReceiveHit = false;
}

void InGameBallShotManager::PutEventBall(Ref<SceneObject> root, Ref<GameCharacterController> charaRoot) {
    if (m_ShotPitchingBall) {
        Despawn(m_ShotPitchingBall);
        m_ShotPitchingBall = nullptr;
    }
    const Ref<PoolManager> pools = PoolManager::I();
    m_EventBall = pools ? pools->Spawn(kEventBallPool) : nullptr;
    KTool::StockInto(root, m_EventBall);
    m_eventBallRoot = std::move(charaRoot);
}

void InGameBallShotManager::OnFrame() {
    // The event ball follows its holder's visibility.
    if (!m_EventBall || !m_eventBallRoot) return;
    const std::optional<bool> hidden = ShotServices::IsAvatarHidden(m_eventBallRoot);
    // No value means the visibility is unknown, and the ball keeps its current state.
    if (!hidden) return;
    // `SetActive` is called only on a change: a hidden holder with an active ball switches it off
    // once, and later frames do nothing.
    if (!m_EventBall->ActiveSelf() && !*hidden) {
        m_EventBall->SetActive(true);
    } else if (m_EventBall->ActiveSelf() && *hidden) {
        m_EventBall->SetActive(false);
    }
}

}  // namespace Korvex
