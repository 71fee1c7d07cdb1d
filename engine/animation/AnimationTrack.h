#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipDefinition.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// The checked, ready-to-sample form of a TrackDefinition.
class AnimationTrack {
public:
    enum class Property { Position, Rotation, Scale, Active, Member, RootPosition, RootYaw };

    /// Throws std::invalid_argument for a faulty definition. In a looping clip a smooth track that ends where it
    /// began has no corner there.
    AnimationTrack(const TrackDefinition& definition, bool loop);

    const std::string& Path() const { return m_Path; }
    Property GetProperty() const { return m_Property; }
    bool IsTransform() const { return m_Property <= Property::Scale; }
    /// For a member track.
    const std::string& ClassName() const { return m_ClassName; }
    const std::string& MemberName() const { return m_MemberName; }
    /// How many numbers the definition gave each key.
    int Width() const { return m_Width; }
    float EndTime() const { return m_Keys.back().time; }

    /// Holds the first and last values outside the keys. A rotation comes as the four parts of its quaternion.
    Vector4 Sample(float time) const;

private:
    struct Key {
        float time;
        Vector4 value;
        Vector4 slope;
    };

    void ReadProperty(const std::string& property);
    void ReadKey(const std::vector<float>& numbers);
    void ComputeSlopes(bool loop);
    Vector4 Interpolate(float time) const;

    std::string m_Path;
    std::string m_ClassName;
    std::string m_MemberName;
    Property m_Property = Property::Member;
    KeyBlend m_Blend;
    int m_Width = 0;
    bool m_BlendsAngles = false;
    std::vector<Key> m_Keys;
};

}  // namespace Engine
