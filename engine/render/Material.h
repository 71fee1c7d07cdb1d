#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

/// A shader with values for its properties. A property that was never set reads as the shader's default.
/// Not for use from two threads at once: reading keeps look-ups for later.
class Material final : public Asset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColor = "_Color";

    /// Property names that are read together, over and over. One object for each list of names, which lives as long
    /// as the process.
    class NameList {
    public:
        static const NameList& Of(std::vector<std::string> names);
        const std::vector<std::string>& Names() const { return m_Names; }

    private:
        explicit NameList(std::vector<std::string> names) : m_Names(std::move(names)) {}
        std::vector<std::string> m_Names;
    };

    Material();
    explicit Material(const Shader* shader);
    /// An unknown name is logged as an error and draws unlit.
    explicit Material(std::string_view shaderName);

    /// A material of the same name with the same values.
    std::shared_ptr<Material> Clone() const;
    /// Whether both draw exactly alike: the same shader, queue, flags and values, in the same order. Names and
    /// whether a value was set or is a default that equals it are not looked at.
    bool DrawsLike(const Material& other) const;

    const Shader* GetShader() const { return m_Shader; }
    /// Keeps the properties and a queue that was set. None is ignored.
    void SetShader(const Shader* shader);
    void SetShader(std::string_view name);

    int GetRenderQueue() const { return m_Queue < 0 ? m_Shader->queue : m_Queue; }
    /// -1 goes back to the shader's queue.
    void SetRenderQueue(int queue);

    /// Whether the property was set or has a default.
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value, 0, 0, 0)); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Color GetColor(std::string_view name = kMainColor) const;
    void SetColor(std::string_view name, const Color& value);
    void SetColor(const Color& value);
    Matrix4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4& value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> MainTexture() const { return m_Texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    /// The main texture is read at UV x scale + offset.
    Vector2 MainTextureOffset() const { return m_Offset; }
    void SetMainTextureOffset(const Vector2& offset);
    Vector2 MainTextureScale() const { return m_Scale; }
    void SetMainTextureScale(const Vector2& scale);

    /// What GetVector, GetMatrix and GetTexture give for each name of the list, looked up again only after a change.
    /// Good until the next change or the next call with another list.
    std::span<const Vector4> GetVectors(const NameList& names) const;
    std::span<const Matrix4> GetMatrices(const NameList& names) const;
    std::span<const Texture* const> GetTextures(const NameList& names) const;

    /// Changes with every change of the shader, queue, colour, textures, their placing or any property, but not of
    /// the four flags below; moving a material away changes it too. Two materials share a value only while one is an
    /// unchanged copy of the other, so a value stands for the same settings for as long as the process runs. Fields
    /// written by reflection count from `OnLoaded`, which every load runs after them.
    uint64_t Revision() const { return m_Revision.value; }

    bool twoSided = false;  ///< Draws back faces even if the shader does not.
    /// Draws only the faces turned away from the camera: on a slightly larger copy of a mesh, an outline around it.
    bool backFaces = false;
    bool onTop = false;  ///< Ignores what is nearer to the camera.
    int decal = 0;       ///< Of surfaces in one plane, the one with the higher number shows.

    void OnLoaded() override;

    using Setting = std::variant<Vector4, Matrix4, std::shared_ptr<Texture>>;
    struct Property {
        std::string name;
        Setting value;
    };

private:
    /// A new number for every change, copied with the material and renewed in one moved away.
    struct RevisionNumber {
        uint64_t value = Next();

        RevisionNumber() = default;
        RevisionNumber(const RevisionNumber&) = default;
        RevisionNumber(RevisionNumber&& other) noexcept : value(std::exchange(other.value, Next())) {}
        RevisionNumber& operator=(const RevisionNumber&) = default;
        RevisionNumber& operator=(RevisionNumber&& other) noexcept {
            value = std::exchange(other.value, Next());
            return *this;
        }
        static uint64_t Next();
    };

    /// The values of one list of names, as they were at one revision. Up to `Few` values are kept in place, so that
    /// reading them touches no further memory.
    template <class T, size_t Few>
    struct LookedUp {
        const NameList* names = nullptr;
        uint64_t revision = 0;
        size_t count = 0;
        std::array<T, Few> few{};
        std::vector<T> many;

        std::span<const T> Values() const { return count <= Few ? std::span<const T>(few.data(), count) : many; }
    };

    template <class T>
    const T* Find(std::string_view name) const;
    void Set(std::string_view name, Setting value);
    void Changed() { m_Revision.value = RevisionNumber::Next(); }
    template <class T, size_t Few, class Get>
    std::span<const T> LookUp(LookedUp<T, Few>& kept, const NameList& names, Get get) const;

    const Shader* m_Shader;
    int m_Queue = -1;
    Color m_Color = Color::White;
    std::shared_ptr<Texture> m_Texture;
    Vector2 m_Offset{0, 0};
    Vector2 m_Scale{1, 1};
    std::vector<Property> m_Properties;
    RevisionNumber m_Revision;
    mutable LookedUp<Vector4, 0> m_Vectors;
    mutable LookedUp<Matrix4, 0> m_Matrices;
    mutable LookedUp<const Texture*, 4> m_Textures;  ///< one for each texture unit

    REFLECT(Material, Asset, m_Shader, m_Queue, m_Color, m_Texture, m_Offset, m_Scale, m_Properties, twoSided,
            backFaces, onTop, decal)
};

}  // namespace Engine
