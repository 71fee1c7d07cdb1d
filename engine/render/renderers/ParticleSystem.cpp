/*
 * Emits particles over time and draws them as quads that face the camera. `Advance` ages and
 * removes particles, then lets `EmitOver` work out how many are due and `Emit` add them. A
 * particle stores its seed, age, lifetime and place of birth; `Submit` works out its position,
 * size and colour afresh from those on each draw, so no speed or position is carried from frame to
 * frame. `Play`, `Stop`, `Clear` and `Simulate` can reach child systems through `ForEach`, while
 * each system advances itself in `OnFrame`.
 */
#include "engine/render/renderers/ParticleSystem.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kShortestRound = 0.01f;

float Pick(RandomStream& random, const Vector2& range) {
    return Math::Lerp(range.x, range.y, random.Value());
}

/// 0 at the start of a fade that takes `length`, 1 after it.
float Ramp(float progress, float length) {
    return length > 0 ? Math::Clamp01(progress / length) : 1;
}

}  // namespace

REGISTER(ParticleSystem)

template <class F>
void ParticleSystem::ForEach(bool withChildren, F action) {
    action(*this);
    if (withChildren && Object().ChildCount() > 0) {
        for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
            if (system.Get() != this) {
                action(*system);
            }
        }
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A system that is emitting already keeps its clock; only a stopped one starts over, with
        // its delay and burst.
        if (!system.m_Emitting && system.Object().ActiveInHierarchy()) {
            system.m_Emitting = true;
            system.m_BurstDue = true;
            system.m_Time = -system.m_Delay;
            system.m_Owed = 0;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_Emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    if (restart) {
        // `Play` ignores a system that is still emitting, so it has to be stopped first.
        Stop(withChildren);
        Clear(withChildren);
        Play(withChildren);
    }
    ForEach(withChildren, [&](ParticleSystem& system) { system.Advance(seconds); });
}

bool ParticleSystem::IsAlive(bool withChildren) {
    bool alive = IsPlaying();
    if (!alive) {
        ForEach(withChildren, [&](const ParticleSystem& system) { alive = alive || system.IsPlaying(); });
    }
    return alive;
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (m_AutoPlay) {
        Play(false);
    }
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleSystem::OnFrame() {
    if (IsPlaying()) {
        Advance(m_Unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Ageing is done by now, so particles born in this step start at age 0 however long the step
    // is.
    if (m_Emitting && seconds > 0) {
        EmitOver(seconds);
    }
}

void ParticleSystem::EmitOver(float seconds) {
    const float round = std::max(m_Duration, kShortestRound);
    const float from = std::max(m_Time, 0.0f);
    m_Time += seconds;
    // During the delay nothing is owed and the burst stays due.
    if (m_Time < 0) {
        return;
    }
    // With 0.1 s of delay left, a step of 0.25 s at a rate of 30 owes 0.15 * 30 = 4.5: 4 are
    // emitted and 0.5 is carried over. Without looping, time past the end of the round counts for
    // nothing.
    m_Owed += m_Rate * std::max((m_Loop ? m_Time : std::min(m_Time, round)) - from, 0.0f);
    const int steady = Math::FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(steady);
    Emit(steady + (std::exchange(m_BurstDue, false) ? m_Burst : 0));
    if (m_Time >= round) {
        // A loop keeps the overshoot, so 2.5 in rounds of 1 goes on from 0.5, and makes one burst
        // due for the next step. The delay is not repeated.
        m_Time = m_Loop ? Math::Repeat(m_Time, round) : round;
        m_Emitting = m_BurstDue = m_Loop;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not owed: with 95 of 100 alive, 20 become 5.
    for (count = std::min(count, m_MaxParticles - ParticleCount()); count > 0; --count) {
        Particle particle{.seed = ++m_Born};
        // The inverted seed gives the lifetime its own stream, apart from the picks made in
        // `AddParticle`.
        RandomStream random(~particle.seed);
        particle.lifetime = Pick(random, m_Lifetime);
        if (m_WorldSpace) {
            particle.origin = Object().Position();
            particle.rotation = Object().Rotation();
        }
        m_Particles.push_back(particle);
    }
}

ParticleSystem::Launch ParticleSystem::PickLaunch(RandomStream& random) const {
    const float angle = random.Range(0.0f, 2 * Math::Pi);
    const Vector3 level(Math::Cos(angle), 0, Math::Sin(angle));
    switch (m_Shape) {
        case EmitterShape::Cone: {
            // The root spreads points evenly over the disc. The tilt grows with the same number,
            // so a pick of 0.25 starts at half the radius and leans by half the angle.
            const float spread = Math::Sqrt(random.Value());
            const float tilt = spread * m_Angle * Math::Deg2Rad;
            return {level * (spread * m_Radius), level * Math::Sin(tilt) + Vector3::Up * Math::Cos(tilt)};
        }
        case EmitterShape::Circle: return {level.XZ() * m_Radius, level.XZ()};
        case EmitterShape::GroundCircle: return {level * m_Radius, level};
        case EmitterShape::Box:
            return {Vector3::Scale(Vector3{random.Value(), random.Value(), random.Value()} - Vector3::One / 2, m_Box),
                    Vector3::Up};
        case EmitterShape::Sphere: break;
    }
    const Vector3 direction = random.OnUnitSphere();
    return {direction * (random.Value() * m_Radius), direction};
}

void ParticleSystem::AddParticle(const Particle& particle, const Quaternion& facing, float scale) {
    // The same seed gives the same picks on each draw, so their order must not change while
    // particles live; a new pick belongs after the existing ones. The object's id keeps systems
    // with equal seeds from looking alike.
    RandomStream random(particle.seed + (static_cast<uint64_t>(Object().InstanceId()) << 32));
    const float age = particle.age;
    const float life = Math::InverseLerp(0, particle.lifetime, age);

    // Flight under gravity and linear drag, in closed form.
    const Launch launch = PickLaunch(random);
    const Vector3 launchVelocity = particle.rotation * launch.direction * Pick(random, m_Speed);
    const Vector3 gravity = Vector3::Down * m_Gravity;
    const float slowed = Math::Exp(-m_Drag * age);
    // The integral of the decaying speed, and `fall` is the integral of this; without drag they
    // are plain `age` and half its square, which avoids dividing by 0.
    const float travel = m_Drag > 0 ? (1 - slowed) / m_Drag : age;
    const float fall = m_Drag > 0 ? (age - travel) / m_Drag : age * age / 2;
    const Vector3 centre =
        particle.origin + (particle.rotation * launch.position + launchVelocity * travel + gravity * fall) * scale;

    // Growth is quick at first: at half its life, 0.5 * 1.5 = 0.75 of the change is done.
    const float size = Pick(random, m_Size) * Math::LerpUnclamped(1, m_EndScale, life * (2 - life)) * scale;
    Vector2 axis = Vector2::Up;
    float length = size;
    if (m_Stretch > 0) {
        const Vector2 seenVelocity = (facing.Inverse() * (launchVelocity * slowed + gravity * travel)).XY();
        axis = seenVelocity != Vector2::Zero ? seenVelocity.Normalized() : axis;
        length += seenVelocity.Length() * m_Stretch * scale;
    } else if (m_Spin != Vector2::Zero) {
        const float startAngle = random.Range(0.0f, 360.0f);
        const float angle = (startAngle + Pick(random, m_Spin) * age) * Math::Deg2Rad;
        axis = {Math::Sin(angle), Math::Cos(angle)};
    }
    const Vector3 up = facing * Vector3(axis.x, axis.y) * (length / 2);
    const Vector3 right = facing * Vector3(axis.y, -axis.x) * (size / 2);

    Color color = m_Color * Color::Lerp(Color::White, m_EndTint, life);
    if (!m_Palette.empty()) {
        color *= m_Palette[particle.seed % m_Palette.size()];
    }
    color.a *= Ramp(life, m_Fade.x) * Ramp(1 - life, m_Fade.y);
    m_Quads.AddQuad({Vertex{centre - right - up, {0, 0}, color}, Vertex{centre - right + up, {0, 1}, color},
                     Vertex{centre + right + up, {1, 1}, color}, Vertex{centre + right - up, {1, 0}, color}});
}

void ParticleSystem::Submit(DrawList& list) {
    if (m_Particles.empty()) {
        return;
    }
    const Vector3 position = Object().Position();
    const Quaternion rotation = Object().Rotation();
    const Quaternion facing = list.GetCamera().Object().Rotation();
    const float scale = Math::Abs(Object().WorldScale().y);
    m_Quads.Clear();
    // A copy, so that placing it at the object leaves the stored particle alone.
    for (Particle particle : m_Particles) {
        if (!m_WorldSpace) {
            particle.origin = position;
            particle.rotation = rotation;
        }
        AddParticle(particle, facing, scale);
    }
    Add(list, {.mesh = &m_Quads}, 0, position);
}

}  // namespace Engine
