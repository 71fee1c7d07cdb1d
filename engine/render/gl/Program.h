#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Driver.h"

namespace Engine::Gl {

/// What a draw call needs of its program. Each combination is compiled on its own, because a processor that draws
/// pays for both sides of every branch.
struct Variant {
    Shader::Program program = Shader::Program::Unlit;
    int pass = 0;
    bool skinned = false;
    bool textured = false;
    bool blended = false;
    bool cutout = false;
    bool masked = false;
    bool clipped = false;
    bool sphereMap = false;
    bool background = false;

    auto operator<=>(const Variant&) const = default;
    /// The same for equal variants only.
    uint64_t Key() const;
};

/// The inputs that the engine sets, as opposed to a material's properties.
enum class Uniform {
    ViewProjection,
    View,
    Model,
    Bones,
    Tint,
    UvTransform,
    Clip,
    ClipSharpness,
    Texel,
    Eye,
    ToLight,
    Direct,
    Sky,
    Ground,
    Flatten,
    ShadowStrength,
    Count
};

/// The texture unit of each sampler.
enum class Unit { Main, Mask, Reflect, Base, Count };
/// The material's texture for each unit, by name.
const Material::NameList& Samplers();

/// A linked variant. It lives as long as its context. It keeps the values that it was given, and is sent only those
/// that differ from them; nothing else may set its inputs.
class Program {
public:
    /// Throws when the driver refuses it.
    explicit Program(const Variant& variant);

    void Use() const { glUseProgram(m_Name); }
    /// Nothing is sent for an input that the variant has no use for.
    void Set(Uniform uniform, const Matrix4& value) const;
    void Set(Uniform uniform, const Vector4& value) const;
    void Set(Uniform uniform, const Vector3& value) const;
    void Set(Uniform uniform, const Vector2& value) const;
    void Set(Uniform uniform, float value) const;
    /// The first three rows of each bone's matrix, for as many bones as the program holds.
    void SetBones(std::span<const Matrix4> skin) const;
    /// Sets every number and colour that the program reads from a material. Nothing is looked at again when it is
    /// the material of the last call, unchanged.
    void SetProperties(const Material& material) const;
    /// Whether a view's matrices and light still have to be set, by a key that names the view and its layer; the
    /// next call with that key says no. The values stay in the program until it is given others.
    bool TakeView(uint64_t view) const { return std::exchange(m_View, view) != view; }

private:
    /// Of a material, in the order of `m_PropertyNames`.
    struct Property {
        GLint location;
        GLenum type;
        mutable std::optional<Vector4> held;
    };
    /// The largest input is a matrix.
    using Held = std::optional<std::array<float, 16>>;

    void FindInputs();
    GLint Location(Uniform uniform) const { return m_Uniforms[static_cast<size_t>(uniform)]; }
    /// Whether the input is used and the values differ from those that it holds, which they then become.
    bool Takes(Uniform uniform, std::span<const float> values) const;

    GLuint m_Name = 0;
    std::array<GLint, static_cast<size_t>(Uniform::Count)> m_Uniforms{};
    std::vector<Property> m_Properties;
    const Material::NameList* m_PropertyNames = nullptr;
    /// The material whose properties the program holds, at its revision; none after another's were sent.
    mutable const Material* m_PropertiesOf = nullptr;
    mutable uint64_t m_PropertiesRevision = 0;
    mutable std::optional<uint64_t> m_View;
    mutable std::array<Held, static_cast<size_t>(Uniform::Count)> m_Held;
    mutable std::vector<Matrix4> m_HeldSkin;  ///< The bones of the rows sent last.
    mutable std::vector<Vector4> m_Rows;
};

}  // namespace Engine::Gl
