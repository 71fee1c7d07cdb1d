#pragma once

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/EffectLook.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

class RandomStream;

/// Where particles start and which way they fly: all round, up within `m_Angle`, outward in the x-y plane, outward
/// over the ground, or up from anywhere in `m_Box`.
NAMED_ENUM(EmitterShape, int, Sphere, Cone, Circle, GroundCircle, Box)

/// Emits particles and draws them facing the camera. It needs no material. Only births and deaths are simulated;
/// the rest of a particle follows from its age and seed when it is drawn. Lengths are local units, and ranges are
/// (least, most).
class ParticleSystem final : public Renderer {
public:
    /// Starts emitting from time 0, unless it is emitting already. Living particles stay.
    void Play(bool withChildren = true);
    /// Stops emitting and lets the particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Advances by hand, for effects that run while the game is paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    void Emit(int count);

    /// Whether it emits or has living particles.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    bool IsStopped() const { return !IsPlaying(); }
    bool IsAlive(bool withChildren = true);
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    float Duration() const { return m_Duration; }
    float GetTime() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// Whether it plays whenever it is enabled.
    void SetAutoPlay(bool play) { m_AutoPlay = play; }
    /// Particles a second.
    float EmissionRate() const { return m_Rate; }
    void SetEmissionRate(float rate) { m_Rate = rate; }
    Vector2 Lifetime() const { return m_Lifetime; }
    void SetLifetime(const Vector2& range) { m_Lifetime = range; }
    Vector2 StartSize() const { return m_Size; }
    void SetStartSize(const Vector2& range) { m_Size = range; }
    Color StartColor() const { return m_Color; }
    void SetStartColor(const Color& color) { m_Color = color; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

protected:
    void Submit(DrawList& list) override;
    const Material* FallbackMaterial() const override { return &EffectMaterial(m_Look, m_Additive); }

private:
    struct Particle {
        float age = 0;
        float lifetime = 0;
        uint64_t seed = 0;
        Vector3 origin;  ///< The emitter's pose at its birth; used in world space only.
        Quaternion rotation;
    };
    /// A particle's start, in the emitter's space.
    struct Launch {
        Vector3 position;
        Vector3 direction;
    };

    template <class F>
    void ForEach(bool withChildren, F action);
    void Advance(float seconds);
    void EmitOver(float seconds);
    Launch PickLaunch(RandomStream& random) const;
    void AddParticle(const Particle& particle, const Quaternion& facing, float scale);

    float m_Duration = 1;
    float m_Delay = 0;
    bool m_Loop = false;
    bool m_AutoPlay = true;
    bool m_Unscaled = false;    ///< Runs on whatever the time scale.
    bool m_WorldSpace = false;  ///< Particles stay behind when the emitter moves.
    float m_Rate = 0;
    int m_Burst = 0;  ///< Particles at the start of each round.
    int m_MaxParticles = 500;

    EmitterShape m_Shape = EmitterShape::Sphere;
    float m_Radius = 0;
    float m_Angle = 25;
    Vector3 m_Box;
    Vector2 m_Lifetime{1, 1};
    Vector2 m_Speed;
    float m_Gravity = 0;  ///< Units per second squared, downward in the world.
    float m_Drag = 0;     ///< Speed falls to 1/e in 1/drag seconds.

    EffectLook m_Look = EffectLook::Glow;
    bool m_Additive = false;
    Vector2 m_Size{1, 1};
    float m_EndScale = 1;  ///< Of the size, at the end of life.
    Vector2 m_Spin;        ///< Degrees a second; with any spin, particles also start at any angle.
    float m_Stretch = 0;   ///< Draws a particle as long as it flies in that many seconds.
    Color m_Color = Color::White;
    std::vector<Color> m_Palette;    ///< Each particle multiplies by one of these.
    Color m_EndTint = Color::White;  ///< What it multiplies by at the end of life.
    Vector2 m_Fade{0, 0.5f};         ///< The fractions of life spent fading in and out.

    bool m_Emitting = false;
    bool m_BurstDue = false;
    float m_Time = 0;
    float m_Owed = 0;  ///< The fraction of a particle that the rate has built up.
    uint64_t m_Born = 0;
    std::vector<Particle> m_Particles;
    Mesh m_Quads;

    REFLECT(ParticleSystem, Renderer, m_Duration, m_Delay, m_Loop, m_AutoPlay, m_Unscaled, m_WorldSpace, m_Rate,
            m_Burst, m_MaxParticles, m_Shape, m_Radius, m_Angle, m_Box, m_Lifetime, m_Speed, m_Gravity, m_Drag, m_Look,
            m_Additive, m_Size, m_EndScale, m_Spin, m_Stretch, m_Color, m_Palette, m_EndTint, m_Fade)
};

}  // namespace Engine
