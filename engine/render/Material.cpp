/*
 * Stores a material's settings, answers look-ups by name and converts the settings to and from
 * their saved form. The main colour and main texture live in fields of their own, while other
 * named values go into a list that is searched by name. The setters take a new revision number,
 * and the look-ups for whole name lists compare that number to tell whether the values they kept
 * still hold. Loading writes the fields directly, so OnLoaded has to run afterwards to renew the
 * revision and move main values out of the list.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <list>
#include <mutex>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultShader = "Unlit/Texture";

struct Default {
    std::string_view name;
    Vector4 value;
};

// Takes channels from 0 to 255, so 203 becomes about 0.796. Alpha is always 1.
constexpr Vector4 Rgb(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

// Single numbers sit in x, the component that GetFloat reads. The table is the same for every
// shader.
constexpr Default kDefaults[] = {
    {"_HColor", Rgb(203, 203, 203)},      {"_SColor", Rgb(186, 159, 139)},       {"_RampThreshold", {0.42f, 0, 0, 0}},
    {"_RampSmooth", {0.12f, 0, 0, 0}},    {"_RimColor", Rgb(81, 81, 81)},        {"_RimMin", {0.6f, 0, 0, 0}},
    {"_RimMax", {0.8f, 0, 0, 0}},         {"_ReflectColor", Rgb(128, 128, 128)}, {"_Cutoff", {0.5f, 0, 0, 0}},
    {"_MoundCalcCoeff", {0, 0, 0, 0.6f}},
};

// The result points into the constant table and so stays valid; null means that the name has no
// default.
const Default* FindDefault(std::string_view name) {
    const auto* found = std::ranges::find(kDefaults, name, &Default::name);
    return found != std::end(kDefaults) ? found : nullptr;
}

std::string UnknownShader(std::string_view name) {
    return "unknown shader \"" + std::string(name) + "\"";
}

}  // namespace

template <>
struct Codec<const Shader*> {
    // The shader must not be null here; the constructors and OnLoaded put the default one in place
    // of null.
    static Value Write(const Shader* shader, WriteContext&) { return shader->name; }

    // An unknown name leaves `shader` as it was and lists the known names in the error.
    static void Read(const Value& value, const Shader*& shader, ReadContext& context) {
        if (const Shader* found = Shader::Find(value.Text())) {
            shader = found;
            return;
        }
        std::string message = UnknownShader(value.Text()) + "; there are:";
        for (const std::string_view name : Shader::Names()) {
            message += " \"" + std::string(name) + "\"";
        }
        context.Fail(value, message);
    }
};

/// A map from name to value. A name that ends in "Tex" is a texture; anything else is a number, a vector or a colour.
template <>
struct Codec<std::vector<Material::Property>> {
    // A matrix matches neither branch and is not written.
    static Value Write(const std::vector<Material::Property>& properties, WriteContext& context) {
        Value map = Value::Map();
        for (const auto& [name, value] : properties) {
            if (const auto* vector = std::get_if<Vector4>(&value)) {
                map.Set(name, WriteValue(*vector, context));
            } else if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) {
                map.Set(name, WriteValue(*texture, context));
            }
        }
        return map;
    }

    static void Read(const Value& map, std::vector<Material::Property>& properties, ReadContext& context) {
        if (!map.IsMap()) {
            context.Fail(map, "expected a map of properties");
            return;
        }
        // Cleared only once the value is known to be a map, so a value of the wrong kind leaves
        // the old properties alone.
        properties.clear();
        for (size_t i = 0; i < map.Size(); ++i) {
            properties.push_back({map.Keys()[i], ReadSetting(map.Keys()[i], map.At(i), context)});
        }
    }

    // The name alone picks the type, not the stored value: "_BumpTex" is read as a texture
    // whatever it holds.
    static Material::Setting ReadSetting(std::string_view name, const Value& value, ReadContext& context) {
        if (name.ends_with("Tex")) {
            std::shared_ptr<Texture> texture;
            ReadValue(value, texture, context);
            return texture;
        }
        Color numbers;
        if (value.IsNumber()) {
            // A lone number goes into r and so ends up in x, where GetFloat finds it. The other
            // channels keep what a new Color holds.
            ReadValue(value, numbers.r, context);
        } else {
            ReadValue(value, numbers, context);
        }
        return Vector4(numbers.r, numbers.g, numbers.b, numbers.a);
    }
};

REGISTER(Material)

Material::Material() : Material(kDefaultShader) {}

Material::Material(const Shader* shader) : m_Shader(shader ? shader : Shader::Find(kDefaultShader)) {}

// Starts from the default shader because SetShader keeps the current one when the name is unknown.
Material::Material(std::string_view shaderName) : Material(Shader::Find(kDefaultShader)) {
    SetShader(shaderName);
}

// The first number given out is 1, so the 0 in a fresh LookedUp never matches a real revision. The
// counter is atomic because materials on different threads draw from it.
uint64_t Material::RevisionNumber::Next() {
    static std::atomic<uint64_t> s_Last{0};
    return ++s_Last;
}

// Lists are equal only with the same names in the same order. LookUp tells lists apart by address,
// so equal lists must share one object; the lock covers both search and insertion, or two threads
// could each add the same list.
const Material::NameList& Material::NameList::Of(std::vector<std::string> names) {
    static std::mutex s_Guard;
    static std::list<NameList> s_Lists;  // whose elements stay where they are
    const std::scoped_lock lock(s_Guard);
    for (const NameList& list : s_Lists) {
        if (list.m_Names == names) {
            return list;
        }
    }
    // The temporary is made here because the constructor is private and the container could not
    // call it.
    return s_Lists.emplace_back(NameList(std::move(names)));
}

// Reflection has written the fields without going through the setters, so the revision is renewed
// here. The property list is emptied and refilled through Set, which sends a "_Color" vector to
// m_Color and a "_MainTex" texture to m_Texture; a name that occurs twice ends up as one entry
// with the later value.
void Material::OnLoaded() {
    Changed();
    m_Shader = m_Shader ? m_Shader : Shader::Find(kDefaultShader);
    // The main colour and texture may have been written among the properties.
    for (Property& property : std::exchange(m_Properties, {})) {
        Set(property.name, std::move(property.value));
    }
}

// Textures are shared with the copy, not duplicated. The revision is copied too, so look-ups kept
// by the original remain valid in the clone until either one changes.
std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

// Numbers are compared bit by bit, so 0 and -0 count as different, and a NaN equals one with the
// same bits. Textures are the same only if they are the same object. The queue is compared as set:
// -1 differs from an explicit number even where that equals the shader's own queue.
bool Material::DrawsLike(const Material& other) const {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    const auto sameSetting = [&](const Property& a, const Property& b) {
        // The type check must come before the visit, since std::get throws when the other value
        // holds another type.
        return a.name == b.name && a.value.index() == b.value.index() &&
               std::visit(
                   [&](const auto& value) {
                       using T = std::decay_t<decltype(value)>;
                       const T& theirs = std::get<T>(b.value);
                       if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
                           return value == theirs;
                       } else {
                           return same(value, theirs);
                       }
                   },
                   a.value);
    };
    return this == &other ||
           (m_Shader == other.m_Shader && m_Queue == other.m_Queue && same(m_Color, other.m_Color) &&
            m_Texture == other.m_Texture && same(m_Offset, other.m_Offset) && same(m_Scale, other.m_Scale) &&
            twoSided == other.twoSided && backFaces == other.backFaces && onTop == other.onTop &&
            decal == other.decal && std::ranges::equal(m_Properties, other.m_Properties, sameSetting));
}

// Null keeps the current shader, so m_Shader stays usable for GetRenderQueue, but the revision
// still moves on.
void Material::SetShader(const Shader* shader) {
    m_Shader = shader ? shader : m_Shader;
    Changed();
}

void Material::SetShader(std::string_view name) {
    const Shader* shader = Shader::Find(name);
    if (!shader) {
        Log::Error(UnknownShader(name));
    }
    SetShader(shader);
}

// Gives null both for a name that is not in the list and for one whose value has another type. The
// pointer leads into m_Properties, so a later Set may invalidate it.
template <class T>
const T* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Properties, name, &Property::name);
    return found != m_Properties.end() ? std::get_if<T>(&found->value) : nullptr;
}

void Material::SetRenderQueue(int queue) {
    m_Queue = queue;
    Changed();
}

void Material::SetColor(const Color& value) {
    m_Color = value;
    Changed();
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    m_Texture = std::move(texture);
    Changed();
}

void Material::SetMainTextureOffset(const Vector2& offset) {
    m_Offset = offset;
    Changed();
}

void Material::SetMainTextureScale(const Vector2& scale) {
    m_Scale = scale;
    Changed();
}

// Main values are recognised by name and type together, so a matrix named "_Color" goes into the
// list like any other. Setting a listed name again replaces its value, even with another type, and
// keeps its place; new names go to the end. That order matters to DrawsLike.
void Material::Set(std::string_view name, Setting value) {
    Changed();
    if (const auto* color = std::get_if<Vector4>(&value); color && name == kMainColor) {
        m_Color = {color->x, color->y, color->z, color->w};
    } else if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value); texture && name == kMainTexture) {
        m_Texture = *texture;
    } else if (const auto found = std::ranges::find(m_Properties, name, &Property::name); found != m_Properties.end()) {
        found->value = std::move(value);
    } else {
        m_Properties.push_back({std::string(name), std::move(value)});
    }
}

// Looks at the name only: a texture set under a name makes this true even though GetVector would
// not find a vector there.
bool Material::HasProperty(std::string_view name) const {
    return name == kMainColor || name == kMainTexture || FindDefault(name) ||
           std::ranges::find(m_Properties, name, &Property::name) != m_Properties.end();
}

// A set vector comes before the default, and a name with neither gives Vector4(). With "_Cutoff"
// unset, x is 0.5, and so is GetFloat.
Vector4 Material::GetVector(std::string_view name) const {
    if (name == kMainColor) {
        return {m_Color.r, m_Color.g, m_Color.b, m_Color.a};
    }
    if (const auto* value = Find<Vector4>(name)) {
        return *value;
    }
    const Default* fallback = FindDefault(name);
    return fallback ? fallback->value : Vector4();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    Set(name, value);
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetColor(std::string_view name, const Color& value) {
    Set(name, Vector4(value.r, value.g, value.b, value.a));
}

// Matrices have no table of defaults; an unset one reads as the identity.
Matrix4 Material::GetMatrix(std::string_view name) const {
    const auto* value = Find<Matrix4>(name);
    return value ? *value : Matrix4::Identity();
}

void Material::SetMatrix(std::string_view name, const Matrix4& value) {
    Set(name, value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* value = name == kMainTexture ? &m_Texture : Find<std::shared_ptr<Texture>>(name);
    return value ? *value : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(name, std::move(texture));
}

// One result is kept for each value type, so calls that alternate between two lists look
// everything up each time. Both the list's address and the revision must match for the kept values
// to be reused.
template <class T, size_t Few, class Get>
std::span<const T> Material::LookUp(LookedUp<T, Few>& kept, const NameList& names, Get get) const {
    if (kept.names != &names || kept.revision != m_Revision.value) {
        const std::vector<std::string>& all = names.Names();
        kept.count = all.size();
        kept.many.clear();
        for (size_t i = 0; i < all.size(); ++i) {
            // The same test as in LookedUp::Values, and the two must agree. With room for 4
            // textures, 3 names fill `few`, while 5 all go into `many`.
            if (all.size() <= Few) {
                kept.few[i] = get(all[i]);
            } else {
                kept.many.push_back(get(all[i]));
            }
        }
        kept.names = &names;
        kept.revision = m_Revision.value;
    }
    return kept.Values();
}

std::span<const Vector4> Material::GetVectors(const NameList& names) const {
    return LookUp(m_Vectors, names, [this](std::string_view name) { return GetVector(name); });
}

std::span<const Matrix4> Material::GetMatrices(const NameList& names) const {
    return LookUp(m_Matrices, names, [this](std::string_view name) { return GetMatrix(name); });
}

// These pointers own nothing: the material's own references keep the textures alive, so a pointer
// may dangle once its texture is replaced. Unset names give null.
std::span<const Texture* const> Material::GetTextures(const NameList& names) const {
    return LookUp(m_Textures, names, [this](std::string_view name) -> const Texture* {
        const auto* value = name == kMainTexture ? &m_Texture : Find<std::shared_ptr<Texture>>(name);
        return value ? value->get() : nullptr;
    });
}

}  // namespace Engine
