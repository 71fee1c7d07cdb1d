#pragma once

#include <array>
#include <deque>

#include "src/match/hud/HitResultType.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class KuiAnimationPlayer;

/// The banner of a call: safe, out, double play, strike, ball, foul and the others, with the speed and name of the
/// pitch when asked. Requests that come while a banner plays wait, up to three, and follow one after another with a
/// shorter display time; a fourth is dropped. Requests reach it only through the match's panel registry.
class UIHitResult final : public KuiPanel {
public:
    /// A request waiting its turn; whether the match was batting is carried and not shown.
    struct QueData {
        HitResultType type = HitResultType::Hit;
        bool isBatting = false;
    };

    /// The match effects of the banners, from the safe to the four-ball one.
    static constexpr int EFFECT_START = 11;
    static constexpr int EFFECT_END = 23;
    static constexpr int EffectCount = EFFECT_END - EFFECT_START + 1;
    static constexpr int QueMax = 3;
    static constexpr float DisplayEffectTime = 1.0F;
    static constexpr float DisplayLongTime = 1.35F;
    static constexpr float DisplayShortTime = 1.0F;
    /// The effect of a result kind, or -1 for none.
    static int EffectTypeOf(HitResultType type);

    /// With `delay` above 0 the request waits first; a foul waits also for its ball to land in the park.
    void PlayRequest(HitResultType type, bool isShowSpeed, bool isBatting, float delay);
    /// Stops, then hides.
    void Hide() override;
    /// Drops the queue and the requests still waiting for their delay.
    void Stop();

    bool IsPlaying() const { return m_Playing; }
    size_t QueuedCount() const { return m_QueRequest.size(); }
    /// The effect copy of a slot; none when it could not be made.
    Ref<SceneObject> Effect(int slot) const { return m_effects[static_cast<size_t>(slot)]; }

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void PlayRequestInternal(HitResultType type, bool isShowSpeed, bool isBatting);
    void Play(HitResultType type, bool isShowSpeed, bool isBatting, bool hasRequest);
    void NextPlay();
    void EndAnimation();
    static std::string GetPitchName();
    Routine Co_WaitPlay(HitResultType type, bool isShowSpeed, bool isBatting, float delay);
    Routine waitEnd();

    Ref<SceneObject> m_effectRoot;
    Ref<Engine::Label> m_ballType;
    Ref<Engine::Label> m_ballSpeed;
    Ref<KuiAnimationPlayer> m_AnimationPlayer;
    std::array<Ref<SceneObject>, EffectCount> m_effects;
    std::deque<QueData> m_QueRequest;
    std::vector<RoutineHandle> m_Waiting;
    bool m_Playing = false;
    bool m_HasEffect = false;
    float m_Time = 0;
    RoutineHandle m_endAnim;

    REFLECT(UIHitResult, KuiPanel, m_effectRoot, m_ballType, m_ballSpeed)
};

}  // namespace Korvex
