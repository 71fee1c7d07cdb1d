/*
 * Plays one banner at a time and lines up the others. A request enters through PlayRequest, sits
 * in Co_WaitPlay if it is delayed, and reaches PlayRequestInternal, which plays or queues it
 * depending on m_Playing. OnUpdate counts the display time, then moves on to NextPlay while
 * requests are queued or to EndAnimation when none are. The effect copies live from Initialize to
 * OnExit, and Play only switches them.
 */
#include "src/match/hud/UIHitResult.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIHitResult)

namespace {

constexpr float kEndWait = 1.0F;

}  // namespace

// A result other than -1 must lie between EFFECT_START and EFFECT_END, because Play subtracts
// EFFECT_START to index m_effects: Foul gives 21, which is slot 10.
int UIHitResult::EffectTypeOf(HitResultType type) {
    // The match effects of the banners.
    switch (type) {
        case HitResultType::Foul: return 21;
        case HitResultType::Out: return 12;
        case HitResultType::Ball: return 18;
        case HitResultType::Strike: return 17;
        case HitResultType::Safe: return 11;
        case HitResultType::Fair: return 19;
        case HitResultType::InfieldFly: return 22;
        case HitResultType::DoublePlay: return 13;
        case HitResultType::TriplePlay: return 14;
        case HitResultType::Change: return 15;
        case HitResultType::GameSet: return 16;
        case HitResultType::FourBall: return 23;
        case HitResultType::Hit:
        case HitResultType::NicePlay: return -1;
    }
    return -1;
}

void UIHitResult::Initialize() {
    m_AnimationPlayer = KuiTools::AddFSMPlayer(Ref<SceneObject>(Object()));
    m_QueRequest.clear();
    // One copy of each banner effect under the effect root, made once and only switched on and off afterwards.
    const Ref<InGameEffect> effects = InGameEffect::I();
    for (int i = 0; i < EffectCount; ++i) {
        // Slot i holds effect EFFECT_START + i, from 11 in slot 0 to 23 in slot 12.
        const Ref<SceneObject> copy =
            effects ? effects->InstantiateEffect(static_cast<InGameEffect::EffectType>(EFFECT_START + i), m_effectRoot)
                    : nullptr;
        if (copy) {
            copy->SetLocalPosition(Vector3());
            copy->SetLocalRotation(Quaternion::Euler(Vector3()));
            copy->SetLocalScale(Vector3(1, 1, 1));
            copy->SetActive(false);
        }
        m_effects[static_cast<size_t>(i)] = copy;
    }
}

void UIHitResult::OnExit() {
    for (Ref<SceneObject>& effect : m_effects) {
        if (effect) Destroy(effect);
        effect = nullptr;
    }
}

void UIHitResult::PlayRequest(HitResultType type, bool isShowSpeed, bool isBatting, float delay) {
    if (delay > 0) {
        // Finished waits are swept out here, so the list does not grow with each delayed request.
        std::erase_if(m_Waiting, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
        m_Waiting.push_back(StartRoutine(Co_WaitPlay(type, isShowSpeed, isBatting, delay)));
        return;
    }
    PlayRequestInternal(type, isShowSpeed, isBatting);
}

Routine UIHitResult::Co_WaitPlay(HitResultType type, bool isShowSpeed, bool isBatting, float delay) {
    const Ref<BattingBallBehaviour> ball = InGameFieldManager::IsValid() ? InGameFieldManager::I()->Ball() : nullptr;
    float elapsed = 0;
    while (true) {
        co_await NextFrame();
        elapsed += Engine::Time::Delta();
        // A foul waits for its ball to come down inside the park; one that left the park never shows.
        const bool landed = ball && !ball->IsOutOfTheParkFoul() && ball->TouchedGround();
        // For a foul both the delay and the landing must be fulfilled; for other results the delay
        // alone decides. A foul that never lands in the park keeps its routine waiting until Stop
        // ends it.
        if (elapsed >= delay && (type != HitResultType::Foul || landed)) break;
    }
    co_await NextFrame();
    PlayRequestInternal(type, isShowSpeed, isBatting);
}

void UIHitResult::PlayRequestInternal(HitResultType type, bool isShowSpeed, bool isBatting) {
    if (!m_Playing) {
        Play(type, isShowSpeed, isBatting, false);
    } else if (static_cast<int>(m_QueRequest.size()) < QueMax) {
        // The wish to show the speed is not queued, so a banner that had to wait comes without
        // pitch speed and name.
        m_QueRequest.push_back({type, isBatting});
    }
}

void UIHitResult::Play(HitResultType type, bool isShowSpeed, bool, bool) {
    if (m_AnimationPlayer) m_AnimationPlayer->StopAll();
    KuiPanel::Show();
    Engine::Tweens::CompleteAll(true);
    // A request may come while waitEnd is still counting down for the banner before. Left running,
    // that routine would hide the new banner partway through.
    m_endAnim.Stop();
    m_endAnim = nullptr;
    for (const Ref<SceneObject>& effect : m_effects) KuiTools::SetActive(effect, false);
    const int effectType = EffectTypeOf(type);
    if (effectType >= EFFECT_START)
        KuiTools::SetActive(m_effects[static_cast<size_t>(effectType - EFFECT_START)], true);
    KuiTools::SetActive(m_ballType, false);
    KuiTools::SetActive(m_ballSpeed, false);
    if (isShowSpeed) {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        // The speed is cut to whole units, so 148.9 reads "148 km/h"; without a shot manager it
        // reads 0.
        const int speed = shots ? static_cast<int>(std::floor(shots->PitchingSpeed())) : 0;
        KuiTools::SetLabelText(m_ballSpeed, Format("{0}", speed) + " km/h");
        KuiTools::SetLabelText(m_ballType, GetPitchName());
    }
    m_Playing = true;
    // NicePlay has no effect copy of its own, yet it takes the same display time as the double and
    // triple plays.
    m_HasEffect =
        type == HitResultType::DoublePlay || type == HitResultType::TriplePlay || type == HitResultType::NicePlay;
    m_Time = 0;
}

std::string UIHitResult::GetPitchName() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!global || !global->PitchData() || !shots) return {};
    return global->PitchData()->GetPitchParameter(shots->CurrentSelectPitchType()).Name;
}

void UIHitResult::OnUpdate() {
    if (!m_Playing) return;
    // The limit is chosen anew on each update. A lone banner may run 1.35 seconds, but if a
    // request is queued at 1.1 seconds the limit drops to 1.0 and the next update moves on.
    const float limit = m_HasEffect ? DisplayEffectTime : !m_QueRequest.empty() ? DisplayShortTime : DisplayLongTime;
    // With a time manager the banner follows its 3D time, not the engine's frame time.
    m_Time += TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Engine::Time::Delta();
    if (m_Time < limit) return;
    if (!m_QueRequest.empty()) {
        NextPlay();
    } else {
        EndAnimation();
    }
}

void UIHitResult::NextPlay() {
    // Copied out, because pop_front destroys the entry.
    const QueData next = m_QueRequest.front();
    m_QueRequest.pop_front();
    Play(next.type, false, next.isBatting, true);
    m_Time = 0;
}

void UIHitResult::EndAnimation() {
    // The effect stays up for kEndWait more while m_Playing already drops, so a request in that
    // second plays at once instead of being queued.
    m_endAnim = StartRoutine(waitEnd());
    KuiTools::SetActive(m_ballType, false);
    KuiTools::SetActive(m_ballSpeed, false);
    m_Playing = false;
    m_HasEffect = false;
    m_Time = 0;
}

Routine UIHitResult::waitEnd() {
    co_await Seconds(kEndWait);
    for (const Ref<SceneObject>& effect : m_effects) KuiTools::SetActive(effect, false);
    Hide();
}

// m_endAnim is not stopped here, since waitEnd itself arrives at this method through Hide.
void UIHitResult::Stop() {
    m_QueRequest.clear();
    for (const RoutineHandle& waiting : m_Waiting) waiting.Stop();
    m_Waiting.clear();
    m_Playing = false;
    m_HasEffect = false;
}

void UIHitResult::Hide() {
    Stop();
    KuiPanel::Hide();
}

}  // namespace Korvex
