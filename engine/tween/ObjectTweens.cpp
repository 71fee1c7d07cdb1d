/*
 * Builds tweens that move, scale, turn or shake a scene object. Each public function goes through
 * `Drive`, which pairs a reading taken at the first step with a function that writes the object's
 * state for a given progress. A `Channel` lets the same helpers serve positions, scales and
 * angles. Paths first become a `Route`, which turns progress into a point by distance travelled.
 */
#include "engine/tween/ObjectTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Engine::Tweens {
namespace {

/// One vector of a transform.
struct Channel {
    Vector3 (*read)(const SceneObject&);
    void (*write)(SceneObject&, Vector3);
};

constexpr Channel kPosition{[](const SceneObject& o) -> Vector3 { return o.Position(); },
                            [](SceneObject& o, Vector3 v) { o.SetPosition(v); }};
constexpr Channel kLocalPosition{[](const SceneObject& o) -> Vector3 { return o.LocalPosition(); },
                                 [](SceneObject& o, Vector3 v) { o.SetLocalPosition(v); }};
constexpr Channel kScale{[](const SceneObject& o) -> Vector3 { return o.LocalScale(); },
                         [](SceneObject& o, Vector3 v) { o.SetLocalScale(v); }};
constexpr Channel kAngles{[](const SceneObject& o) -> Vector3 { return o.EulerAngles(); },
                          [](SceneObject& o, Vector3 v) { o.SetEulerAngles(v); }};

/// `read` takes what is needed from the object at the first step; `apply` gets that back with the progress.
template <class Read, class Apply>
Tween Drive(Ref<SceneObject> object, float duration, Read read, Apply apply) {
    // Shared, because the two closures below are separate copies: one fills the value at the first
    // step and the other reads it at later ones. The type needs a default constructor, as the
    // value exists before it is read.
    const auto start = std::make_shared<decltype(read(*object))>();
    return Progress([=](float progress) { apply(*object, *start, progress); }, duration,
                    [=] { *start = read(*object); })
        .SetTarget(object);
}

Tween Whole(Ref<SceneObject> object, Channel channel, Vector3 end, float duration) {
    return Drive(object, duration, channel.read, [=](SceneObject& o, Vector3 start, float progress) {
        channel.write(o, Interpolate(start, end, progress));
    });
}

Tween OneAxis(Ref<SceneObject> object, Channel channel, float Vector3::* axis, float end, float duration) {
    return Drive(object, duration, channel.read, [=](SceneObject& o, Vector3 start, float progress) {
        // Reads the vector afresh at each step and replaces one component, so that tweens of other
        // axes, such as MoveX and MoveY together, can run on the same object without undoing each
        // other.
        Vector3 value = channel.read(o);
        value.*axis = Interpolate(start.*axis, end, progress);
        channel.write(o, value);
    });
}

// The turn on each axis, between -180 and 180 degrees. From 350 to 10 the difference is -340, and
// the remainder is 20, so the turn goes forward through 360.
Vector3 ShortestTurn(Vector3 from, Vector3 to) {
    constexpr float kFullTurn = 360;
    return {std::remainder(to.x - from.x, kFullTurn), std::remainder(to.y - from.y, kFullTurn),
            std::remainder(to.z - from.z, kFullTurn)};
}

Tween Turn(Ref<SceneObject> object, Channel channel, Vector3 end, float duration) {
    return Drive(object, duration, channel.read, [=](SceneObject& o, Vector3 start, float progress) {
        // Adds the turn to the start instead of interpolating to `end`, so the final angle may
        // differ from `end` by full turns: 370 for 10 in the example above.
        channel.write(o, start + ShortestTurn(start, end) * progress);
    });
}

/// A polyline measured along its length.
class Route {
public:
    Route() = default;
    // Needs at least one point, since `last` would wrap round on an empty list. A smooth route
    // cuts each stretch into `steps` straight pieces: a resolution of 10 adds 9 points between two
    // given ones. Other routes have one step, so the inner loop adds nothing.
    Route(const std::vector<Vector3>& points, PathShape shape, int resolution) {
        const int steps = shape == PathShape::Smooth ? std::max(resolution, 1) : 1;
        const size_t last = points.size() - 1;
        Add(points.front());
        for (size_t i = 0; i < last; ++i) {
            for (int step = 1; step < steps; ++step) {
                // The curve needs a neighbour on either side; at the ends of the route the end
                // point itself stands in for the one that is lacking.
                Add(CatmullRom(points[i > 0 ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)],
                               static_cast<float>(step) / steps));
            }
            Add(points[i + 1]);
        }
    }

    // Gives the point at a share of the whole length, so speed does not depend on how the points
    // are spaced. With distances 0, 3 and 7, progress 0.5 means 3.5, which lies 0.125 of the way
    // from the second point to the third. Progress below 0 gives the first point, and beyond 1 the
    // last.
    Vector3 At(float progress) const {
        const float distance = std::max(progress, 0.0f) * m_Distances.back();
        // The first distance is 0, so `next` is at least 1. Finding a strictly greater distance
        // also skips pieces of no length, which repeated points make, and keeps the division below
        // from dividing by zero.
        const size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
        if (next == m_Points.size()) return m_Points.back();
        const float from = m_Distances[next - 1];
        return Interpolate(m_Points[next - 1], m_Points[next], (distance - from) / (m_Distances[next] - from));
    }

private:
    // Runs from `b` at t = 0 to `c` at t = 1. The slope at `b` is half of `c - a`, so consecutive
    // stretches join without a corner.
    static Vector3 CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
        return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
    }

    void Add(Vector3 point) {
        m_Distances.push_back(m_Points.empty() ? 0 : m_Distances.back() + Vector3::Distance(m_Points.back(), point));
        m_Points.push_back(point);
    }

    std::vector<Vector3> m_Points;
    std::vector<float> m_Distances;
};

Tween Follow(Ref<SceneObject> object, Channel channel, std::vector<Vector3> points, float duration, PathShape shape,
             int resolution) {
    const auto plan = [=](const SceneObject& o) {
        // The route begins where the object is at the first step. This also keeps it from being
        // empty: with no points given, the object stays where it is.
        std::vector<Vector3> all{channel.read(o)};
        all.insert(all.end(), points.begin(), points.end());
        return Route(all, shape, resolution);
    };
    return Drive(object, duration, plan,
                 [=](SceneObject& o, const Route& route, float progress) { channel.write(o, route.At(progress)); });
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vector3 end, float duration) {
    return Whole(object, kPosition, end, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vector3 end, float duration) {
    return Whole(object, kLocalPosition, end, duration);
}

Tween Scale(Ref<SceneObject> object, Vector3 end, float duration) {
    return Whole(object, kScale, end, duration);
}

Tween Scale(Ref<SceneObject> object, float end, float duration) {
    return Scale(object, Vector3(end, end, end), duration);
}

Tween MoveX(Ref<SceneObject> object, float end, float duration) {
    return OneAxis(object, kPosition, &Vector3::x, end, duration);
}

Tween MoveY(Ref<SceneObject> object, float end, float duration) {
    return OneAxis(object, kPosition, &Vector3::y, end, duration);
}

Tween LocalMoveX(Ref<SceneObject> object, float end, float duration) {
    return OneAxis(object, kLocalPosition, &Vector3::x, end, duration);
}

Tween LocalMoveY(Ref<SceneObject> object, float end, float duration) {
    return OneAxis(object, kLocalPosition, &Vector3::y, end, duration);
}

Tween ScaleY(Ref<SceneObject> object, float end, float duration) {
    return OneAxis(object, kScale, &Vector3::y, end, duration);
}

Tween Rotate(Ref<SceneObject> object, Vector3 end, float duration) {
    return Turn(object, kAngles, end, duration);
}

Tween LocalRotateBy(Ref<SceneObject> object, Vector3 angles, float duration) {
    return Drive(
        object, duration, [](const SceneObject& o) { return o.LocalRotation(); },
        [=](SceneObject& o, Quaternion start, float progress) {
            // Scales the angles before making the rotation, so that large turns are swept in full:
            // 720 degrees about one axis stands at 180 after a quarter of the progress. Blending
            // between two rotations would lose the full turns.
            o.SetLocalRotation(start * Quaternion::Euler(angles * progress));
        });
}

Tween LookAt(Ref<SceneObject> object, Vector3 point, float duration, AxisConstraint axis) {
    // Both rotations are fixed at the first step, so the tween does not follow an object that
    // moves meanwhile. Clearing one component of the direction keeps the gaze perpendicular to
    // that axis; with Y it stays level.
    const auto plan = [=](const SceneObject& o) {
        Vector3 direction = point - o.Position();
        if (axis == AxisConstraint::X) direction.x = 0;
        if (axis == AxisConstraint::Y) direction.y = 0;
        if (axis == AxisConstraint::Z) direction.z = 0;
        return std::pair(o.Rotation(), Quaternion::LookRotation(direction));
    };
    return Drive(object, duration, plan, [](SceneObject& o, const auto& turn, float progress) {
        o.SetRotation(Quaternion::Slerp(turn.first, turn.second, progress));
    });
}

Tween Path(Ref<SceneObject> object, std::vector<Vector3> points, float duration, PathShape shape, int resolution) {
    return Follow(object, kPosition, std::move(points), duration, shape, resolution);
}

Tween ShakePosition(Ref<SceneObject> object, Vector3 amplitude, float duration) {
    const auto shake = [=](SceneObject& o, Vector3 rest, float progress) {
        // Radians a second; unrelated rates keep the axes from falling into step.
        constexpr float kRateX = 71, kRateY = 53, kRateZ = 61;
        const float time = progress * duration;
        const Vector3 offset(amplitude.x * std::sin(time * kRateX), amplitude.y * std::sin(time * kRateY),
                             amplitude.z * std::sin(time * kRateZ));
        // The swing fades in proportion to progress and is zero at the end, which puts the object
        // back exactly at `rest`.
        o.SetLocalPosition(rest + offset * (1 - progress));
    };
    // The rates count in seconds, and `progress * duration` is the time elapsed only while
    // progress is linear.
    return Drive(object, duration, kLocalPosition.read, shake).SetEase(Ease::Linear);
}

}  // namespace Engine::Tweens
