/*
 * Builds one GLSL program for each Variant and feeds it uniforms, leaving out values that it
 * already holds. The constructor puts a preamble of defines before the shared sources, compiles
 * and links them, and FindInputs then asks the driver where each input lies. The setters compare
 * with copies kept in mutable members before they call GL. They act on whichever program is in
 * use, so Use has to come before them.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/ShaderSource.h"

namespace Engine::Gl {
namespace {

// Indexed by Uniform, so the order has to match the enum; the assertion below notices a missing
// name but not two that are swapped.
constexpr const char* kUniformNames[] = {
    "u_ViewProjection", "u_View", "u_Model",   "u_Bones",  "u_Tint", "u_UvTransform", "u_Clip",    "u_ClipSharpness",
    "u_Texel",          "u_Eye",  "u_ToLight", "u_Direct", "u_Sky",  "u_Ground",      "u_Flatten", "u_ShadowStrength",
};
static_assert(std::size(kUniformNames) == static_cast<size_t>(Uniform::Count));

// Indexed by Unit. The names serve twice: as samplers in the shader and, through Samplers, as the
// material's texture names.
constexpr const char* kSamplerNames[] = {"_MainTex", "_MaskTex", "_ReflectTex", "_BaseTex"};
static_assert(std::size(kSamplerNames) == static_cast<size_t>(Unit::Count));

std::string Preamble(const Variant& variant) {
    using enum Shader::Program;
    const std::pair<const char*, bool> switches[] = {
        {"LIT", variant.program == Lit},
        {"TOON", variant.program == Toon || variant.program == GlossyToon},
        {"GLOSSY", variant.program == GlossyToon},
        {"SHADOW", variant.program == PlanarShadow},
        {"BLUR", variant.program == Blur},
        {"COPY", variant.program == Copy},
        {"SKINNED", variant.skinned},
        {"TEXTURED", variant.textured},
        {"BLENDED", variant.blended},
        {"CUTOUT", variant.cutout},
        {"MASKED", variant.masked},
        {"CLIPPED", variant.clipped},
        {"SPHERE_MAP", variant.sphereMap},
        {"BACKGROUND", variant.background},
    };
    // GLSL demands the version on the very first line, so the preamble has to come before the
    // source text.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    text += "#define MAX_BONES " + std::to_string(Mesh::kMaxBones) + "\n";
    text += "#define PASS " + std::to_string(variant.pass) + "\n";
    for (const auto& [name, on] : switches) {
        if (on) {
            text += std::string("#define ") + name + "\n";
        }
    }
    return text;
}

// Shaders and programs have getters of the same signature, so one function serves both compiling
// and linking.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, status, &succeeded);
    if (!succeeded) {
        // Zeroed, so that it is a valid string even if the driver writes no log; a longer log is
        // cut to fit.
        char log[1024] = {};
        getLog(object, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log);
    }
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here: GL keeps it for as long as it is attached to
    // the program.
    glDeleteShader(shader);
}

}  // namespace

const Material::NameList& Samplers() {
    static const Material::NameList& names =
        Material::NameList::Of(std::vector<std::string>(std::begin(kSamplerNames), std::end(kSamplerNames)));
    return names;
}

// The program lies from bit 40 up, the pass in bits 8 to 39 and the switches in the low byte. Pass
// 1 with skinned and textured adds 256 + 1 + 2 = 259 to the program's part. The eight switches
// fill their byte, so a ninth would need the pass moved up.
uint64_t Variant::Key() const {
    const bool switches[] = {skinned, textured, blended, cutout, masked, clipped, sphereMap, background};
    // Going through uint32_t keeps the sign of a negative pass from spreading into the program's
    // bits.
    uint64_t key = static_cast<uint64_t>(program) << 40 | static_cast<uint64_t>(static_cast<uint32_t>(pass)) << 8;
    for (size_t i = 0; i < std::size(switches); ++i) {
        key |= static_cast<uint64_t>(switches[i]) << i;
    }
    return key;
}

Program::Program(const Variant& variant) : m_Name(glCreateProgram()) {
    const std::string preamble = Preamble(variant);
    Attach(m_Name, GL_VERTEX_SHADER, preamble + kVertexSource);
    Attach(m_Name, GL_FRAGMENT_SHADER, preamble + kFragmentSource);
    glLinkProgram(m_Name);
    Check(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    FindInputs();
}

void Program::FindInputs() {
    // glUniform1i below works on the program in use.
    Use();
    for (size_t i = 0; i < m_Uniforms.size(); ++i) {
        // An input that the variant does not use gets -1, by which Takes and SetBones know to send
        // nothing.
        m_Uniforms[i] = glGetUniformLocation(m_Name, kUniformNames[i]);
    }
    for (GLint unit = 0; unit < std::ssize(kSamplerNames); ++unit) {
        // Samplers keep their unit for the program's life, so binding a texture to the unit is
        // enough later. GL ignores the call for a location of -1.
        glUniform1i(glGetUniformLocation(m_Name, kSamplerNames[unit]), unit);
    }
    GLint count = 0;
    glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
    std::vector<std::string> names;
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Name, i, sizeof name, nullptr, &length, &type, name);
        // A leading underscore marks a material's property, while the engine's own inputs begin
        // with u_. The samplers were dealt with above.
        if (name[0] == '_' && type != GL_SAMPLER_2D) {
            m_Properties.push_back({glGetUniformLocation(m_Name, name), type});
            names.emplace_back(name);
        }
    }
    // Names and m_Properties were filled side by side, and SetProperties relies on equal indices.
    m_PropertyNames = &Material::NameList::Of(std::move(names));
}

bool Program::Takes(Uniform uniform, std::span<const float> values) const {
    if (Location(uniform) < 0) {
        return false;
    }
    // Bit for bit, so that a value is never taken for one that the program would read differently.
    Held& held = m_Held[static_cast<size_t>(uniform)];
    // Only as many floats as were given are compared, so an input has to be set with the same type
    // each time. Comparing bits also lets a NaN match itself, which == would send again on every
    // call.
    if (held && std::memcmp(held->data(), values.data(), values.size_bytes()) == 0) {
        return false;
    }
    if (!held) {
        held.emplace();
    }
    std::ranges::copy(values, held->begin());
    return true;
}

void Program::Set(Uniform uniform, const Matrix4& value) const {
    if (Takes(uniform, {value.Data(), 16})) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.Data());
    }
}

void Program::Set(Uniform uniform, const Vector4& value) const {
    // Reads the members as an array, which needs x, y, z and w to lie next to each other as
    // floats.
    if (Takes(uniform, {&value.x, 4})) {
        glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
    }
}

void Program::Set(Uniform uniform, const Vector3& value) const {
    if (Takes(uniform, {&value.x, 3})) {
        glUniform3fv(Location(uniform), 1, &value.x);
    }
}

void Program::Set(Uniform uniform, const Vector2& value) const {
    if (Takes(uniform, {&value.x, 2})) {
        glUniform2f(Location(uniform), value.x, value.y);
    }
}

void Program::Set(Uniform uniform, float value) const {
    if (Takes(uniform, {&value, 1})) {
        glUniform1f(Location(uniform), value);
    }
}

// Bones have a copy of their own, since a skin does not fit the sixteen floats of Held. The skin
// has to hold at least one bone; SetItemUniforms calls this for no other.
void Program::SetBones(std::span<const Matrix4> skin) const {
    const GLint location = Location(Uniform::Bones);
    if (location < 0) {
        return;
    }
    skin = skin.first(std::min(skin.size(), Mesh::kMaxBones));
    // The sizes are compared first, so that the byte comparison stays inside both arrays.
    if (m_HeldSkin.size() == skin.size() && std::memcmp(m_HeldSkin.data(), skin.data(), skin.size_bytes()) == 0) {
        return;
    }
    m_HeldSkin.assign(skin.begin(), skin.end());
    m_Rows.resize(skin.size() * 3);
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        // Three rows to a bone: entry 7 is row 1 of bone 2. The last row of a bone's matrix is
        // left out to save uniform space.
        m_Rows[i] = skin[i / 3].Row(static_cast<int>(i % 3));
    }
    glUniform4fv(location, static_cast<GLsizei>(m_Rows.size()), &m_Rows[0].x);
}

void Program::SetProperties(const Material& material) const {
    if (m_PropertiesOf == &material && m_PropertiesRevision == material.Revision()) {
        return;
    }
    const std::span<const Vector4> values = material.GetVectors(*m_PropertyNames);
    for (size_t i = 0; i < m_Properties.size(); ++i) {
        const Property& property = m_Properties[i];
        const Vector4& value = values[i];
        // A float property uses only x, so a change in the other three components sends nothing.
        // Every other type is sent as four floats.
        const size_t sent = property.type == GL_FLOAT ? 1 : 4;
        if (property.held && std::memcmp(&*property.held, &value, sent * sizeof(float)) == 0) {
            continue;
        }
        property.held = value;
        if (property.type == GL_FLOAT) {
            glUniform1f(property.location, value.x);
        } else {
            glUniform4f(property.location, value.x, value.y, value.z, value.w);
        }
    }
    m_PropertiesOf = &material;
    m_PropertiesRevision = material.Revision();
}

}  // namespace Engine::Gl
