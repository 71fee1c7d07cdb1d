#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "src/modes/quest/objects/QuestPitchTargetBall.h"

namespace Engine {
class Body;
struct CastHit;
}  // namespace Engine

namespace Korvex {

class QuestStruckObject;

/// Rides on the pitched ball of the struck-out game. Every collision is decided at the shot: the path is sampled
/// and each stretch swept once against the board's layer, each panel going to the first sample whose sweep reaches
/// it, and the path ending at the first sweep that meets the frame. Playback then replays the samples as the ball
/// reaches them: panels are knocked out of the board and reported, and a frame hit bounces the ball off.
class QuestStruckBall final : public QuestPitchTargetBall {
public:
    using HitPanelHandler = std::function<void(const Ref<QuestStruckObject>&)>;

    struct FrameParam {
        Vector3 pos;
        Vector3 hitPos;
        Vector3 velocity;
        Vector3 normal;
        bool isEdge = false;
        std::optional<std::vector<Ref<QuestStruckObject>>> hitPanel;
    };

    /// The frame gives back a quarter of the speed across it, and all of that along it.
    static constexpr float EdgeNormalRebound = 1.25f;
    static constexpr float PanelPushFromCentre = 25.0f;
    static constexpr float PanelPushPerSpeed = 12.5f;

    void SetOnHitPanel(HitPanelHandler value) { m_onHitPanel = std::move(value); }
    void SetOnHitEdge(Action value) { m_onHitEdge = std::move(value); }

    void OnShotSetup(Ref<PitchingBall> path, float startSpeed) override;
    void ShotUpdate(int f) override;
    /// The direction of the path's final stretch, leaving out a sharp kink at its very end.
    static Vector3 GetLastSpeed(const PitchingBall& path);
    /// The velocity after a frame hit.
    static Vector3 Rebound(const Vector3& velocity, const Vector3& normal);

    const FrameParam& Sample(int k) const { return m_frameParam[static_cast<size_t>(k)]; }

private:
    void OnStarted() override;
    void OnDestroyed() override;
    Routine RevertKinematic(float sec);
    void OnBodyCollision(const Engine::CastHit& hit);

    HitPanelHandler m_onHitPanel;
    Action m_onHitEdge;
    Ref<Engine::Body> m_rigid;
    std::vector<Ref<QuestStruckObject>> m_ignorePanel;
    std::array<FrameParam, FrameBufferMax> m_frameParam{};
    RoutineHandle m_reverting;

    REFLECT(QuestStruckBall, QuestPitchTargetBall)
};

}  // namespace Korvex
