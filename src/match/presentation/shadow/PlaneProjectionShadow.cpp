/*
 * Flattens a mesh onto a plane by writing projection matrices into the materials of its renderer.
 * The setters mostly store a value and raise the update flag; the frame hook then compares
 * transform versions, follows the light and calls Refresh once if the flag is up. OnCreated has to
 * run first, as it collects the materials and shaders the other methods work on. The shadows share
 * one cached light direction, so an unmoved light is not read anew for each of them. ShadowAngle
 * works apart from this and only turns its own object with a light's yaw.
 */
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Reset.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/World.h"
#include "src/core/time/PowerSave.h"
#include "src/platform/resources/ShaderManager.h"

namespace Korvex {

REGISTER(PlaneProjectionShadow, ShadowAngle)

namespace {

constexpr const char* kSingleShader = "Custom/PlaneProjectionShadow";
constexpr const char* kMultipleShader = "Custom/MultiPlaneProjectionShadow";
constexpr float kLightDistance = 100000;
constexpr float kRadiansToDegrees = 57.29578F;
// Straight up, so a new shadow lies directly beneath its mesh until a light is set.
const Vector3 kOverhead{0, 516631.8125F, 0};

/// The direction every shadow reads, and the transform version of each light when it was last read.
struct LightCache {
    // Returned as it stands until a first light has been read.
    Vector3 direction{1, 1, 1};
    std::unordered_map<int, uint64_t> seenVersions;
};
constinit Engine::Resettable<LightCache> s_LightCache;

/// The shadows made with no display, which stay out of the frame pass until one opens.
constinit Engine::Resettable<std::vector<Ref<PlaneProjectionShadow>>> s_WaitingForDisplay;

void TakeBackWhenADisplayOpens() {
    std::vector<Ref<PlaneProjectionShadow>>& waiting = *s_WaitingForDisplay;
    if (waiting.empty() || Engine::Display::Kind() == Engine::DisplayKind::None) return;
    // The list is emptied before anything joins, so each shadow is taken back once. Shadows
    // destroyed while waiting are empty references and are passed over.
    for (const Ref<PlaneProjectionShadow>& shadow : std::exchange(waiting, {})) {
        if (shadow) Engine::HookPasses::JoinFramePass(*shadow);
    }
}

// Ahead of the frame hooks of the frame in which the display is first there.
const Engine::FrameStep s_TakeBack{Engine::FramePhase::Input, TakeBackWhenADisplayOpens};

// The shader manager goes first and the engine's own lookup second; the result is null when
// neither knows the name.
const Engine::Shader* FindShader(const char* name) {
    const Engine::Shader* found = ShaderManager::Find(name);
    return found ? found : Engine::Shader::Find(name);
}

// Turns a shadow bone's name into the body's name for it: "Hand_bat_L" gives "LeftHand", and a
// name without an override comes back unchanged.
std::string OverriddenBoneName(const std::string& name) {
    for (const auto& [from, to] : PlaneProjectionShadow::BoneNameOverrides) {
        if (name == from) return to;
    }
    return name;
}

}  // namespace

void PlaneProjectionShadow::OnCreated() {
    m_planeProjectionShadowShader = FindShader(kSingleShader);
    m_multiplePlaneProjectionShadowShader = FindShader(kMultipleShader);
    m_renderer = GetComponent<Engine::Renderer>();
    m_defaultRenderQueue = 2001;
    if (m_renderer) {
        m_shadowMaterials.clear();
        for (const std::shared_ptr<Engine::Material>& material : m_renderer->OwnMaterials()) {
            m_shadowMaterials.push_back(material);
        }
    }
    // The plane can come from reflected data, which does not pass through SetPlane and its
    // normalizing.
    m_plane = m_plane.Normalized();
    SetLightPos(kOverhead);
    m_materialParam = {.moundPosX = 0, .moundPosZ = 18.44F, .moundCalcCoeff = s_defaultMoundCalcCoeff};
    RefreshShader();
    // Makes the first frame write everything, even if no setter is called before it.
    m_updateFlag = true;
    // The shadow follows its own object until SetTarget or SetTargetTransform names another.
    m_targetTransform = Object();
    // With no display the frame hook has nothing to do: the shadow waits out of the frame pass.
    if (Engine::Display::Kind() == Engine::DisplayKind::None) {
        // Drops shadows destroyed while waiting, so the list does not grow with dead entries when
        // no display ever opens.
        std::erase_if(*s_WaitingForDisplay, [](const Ref<PlaneProjectionShadow>& shadow) { return !shadow; });
        s_WaitingForDisplay->push_back(this);
        Engine::HookPasses::LeaveFramePass(*this);
    }
}

// Gives every shadow material the shader for the current type and then sets the render queue
// again, so the queue holds after each change of shader.
void PlaneProjectionShadow::RefreshShader() {
    if (!m_renderer) return;
    const Engine::Shader* shader =
        m_type == Type::Multiple ? m_multiplePlaneProjectionShadowShader : m_planeProjectionShadowShader;
    for (const std::shared_ptr<Engine::Material>& material : m_shadowMaterials) {
        if (!material) continue;
        material->SetShader(shader);
        material->SetRenderQueue(m_defaultRenderQueue);
    }
}

void PlaneProjectionShadow::SetType(Type type) {
    if (type == m_type) return;
    m_type = type;
    RefreshShader();
    // Refresh writes matrices two to four only for Multiple, so a switch to it needs a new write
    // before they hold current values.
    m_updateFlag = true;
}

void PlaneProjectionShadow::SetShadowAlpha(float alpha) {
    if (alpha == m_materialParam.moundCalcCoeff.w) return;
    // The alpha travels to the shader as the w of the mound coefficients; it has no property of
    // its own.
    m_materialParam.moundCalcCoeff.w = alpha;
    m_shadowAlpha = alpha;
    m_updateFlag = true;
}

// Replaces the whole set, including the alpha in moundCalcCoeff.w. A caller that wants to move
// only the mound should start from materialParam().
void PlaneProjectionShadow::SetMaterialParam(const MaterialParam& param) {
    m_materialParam = param;
    RefreshShader();
    m_updateFlag = true;
}

void PlaneProjectionShadow::SetDefaultSetting() {
    Type type = defaultShadowType;
    if (PowerSave::IsValid() && PowerSave::I()->IsEnablePowerSave()) type = Type::Single;
    SetType(type);
    SetLight(defaultLight);
    SetShadowAlpha(defaultShadowAlpha);
}

// Keeps the light so that OnFrame can follow it, and takes over its direction now. With a null
// light the last shared direction is used and nothing is followed.
void PlaneProjectionShadow::SetLight(Ref<Engine::Light> light) {
    m_light = light;
    SetLightPos(GetLightPos(light));
}

void PlaneProjectionShadow::SetLightPos(const Vector3& position) {
    if (position == m_lightPos) return;  // the engine's comparison, within 1e-5
    m_lightPos = position;
    m_updateFlag = true;
}

// Reads the light only when its transform version is new. After a light moves, the first shadow to
// ask recomputes the direction and the others reuse it.
Vector3 PlaneProjectionShadow::GetLightPos(Ref<Engine::Light> light) {
    LightCache& cache = *s_LightCache;
    if (light) {
        const SceneObject& object = light->Object();
        const uint64_t version = object.TransformVersion();
        const auto seen = cache.seenVersions.find(object.InstanceId());
        if (seen == cache.seenVersions.end() || seen->second != version) {
            // The light's forward is reversed to point back toward the light: one shining straight
            // down, (0, -1, 0), gives (0, 100000, 0).
            cache.direction = object.Forward() * -kLightDistance;
            cache.seenVersions[object.InstanceId()] = version;
        }
    }
    return cache.direction;
}

void PlaneProjectionShadow::ResetLightCache() {
    *s_LightCache = {};
}

void PlaneProjectionShadow::RefreshDefaultLight() {
    // Cleared first, so that a scene without a matching light does not keep the previous one.
    defaultLight = nullptr;
    for (const Ref<Engine::Light>& light : Engine::Light::All()) {
        if (light && light->Type() == Engine::LightType::Directional &&
            light->Object().Name().find("DirectionalLight_") != std::string::npos) {
            defaultLight = light;
            return;
        }
    }
}

// Builds d times the identity minus the light times the plane; the division by w then removes d.
// With light (1, 2, 0) and plane (0, 1, 0, 0), d is 2, and the point (3, 4, 0) becomes (2, 0, 0)
// with w 2, which is (1, 0, 0) on the ground. The light's length cancels out, but the light must
// not run parallel to the plane, where d is 0.
Matrix4 PlaneProjectionShadow::MatrixShadow(const Vector3& light, const Vector4& plane) {
    const Vector4 l4(light.x, light.y, light.z, 0);
    const float d = Vector4::Dot(plane, l4);
    Matrix4 matrix;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) matrix(r, c) = (r == c ? d : 0.0F) - l4[r] * plane[c];
    }
    return matrix;
}

void PlaneProjectionShadow::SetTarget(Ref<Engine::Renderer> targetRenderer) {
    if (!targetRenderer) return;
    const Ref<Engine::SkinnedMeshRenderer> own = m_renderer.As<Engine::SkinnedMeshRenderer>();
    const Ref<Engine::SkinnedMeshRenderer> body = targetRenderer.As<Engine::SkinnedMeshRenderer>();
    // Without two skinned meshes there is no skeleton to share, so the shadow only follows the
    // target's object.
    if (!own || !body) {
        m_targetTransform = &targetRenderer->Object();
        return;
    }
    // Already bound to this skeleton, so a repeated call changes nothing.
    if (own->RootBone() == body->RootBone()) return;
    // The body's bones by name, under the names the shadow's skeleton uses.
    OrderedMap<std::string, Ref<SceneObject>> bodyBones;
    for (const Ref<SceneObject>& bone : body->Bones()) {
        if (bone) bodyBones[bone->Name()] = bone;
    }
    // The root need not be among the skinning bones, so it is added by itself; it also wins over a
    // bone of the same name.
    if (body->RootBone()) bodyBones[body->RootBone()->Name()] = body->RootBone();
    const auto mapped = [&bodyBones](const Ref<SceneObject>& bone) -> Ref<SceneObject> {
        if (!bone) return nullptr;
        const Ref<SceneObject>* found = bodyBones.Find(OverriddenBoneName(bone->Name()));
        return found ? *found : bone;
    };
    Engine::SkinnedMeshRenderer::BoneList rebound;
    // Every bone keeps its position in the list, empty ones included, because the mesh's skin
    // weights refer to bones by index.
    for (const Ref<SceneObject>& bone : own->Bones()) rebound.push_back(mapped(bone));
    const Ref<SceneObject> formerRoot = own->RootBone();
    own->SetBones(std::move(rebound));
    own->SetRootBone(body->RootBone());
    // The shadow's former skeleton is no longer needed. It is spared when the body's root hangs
    // beneath it, since destroying it would take the body's skeleton along.
    if (formerRoot && formerRoot != body->RootBone() && !body->RootBone()->IsChildOf(formerRoot)) Destroy(formerRoot);
    m_targetTransform = body->RootBone();
}

void PlaneProjectionShadow::SetRootWorldPos() {
    if (!m_targetTransform) return;
    const Vector3 position = m_targetTransform->Position();
    for (const std::shared_ptr<Engine::Material>& material : m_shadowMaterials) {
        if (material) material->SetVector(PROPERTY_ROOT_WORLD_POS_ID, Vector4(position.x, position.y, position.z, 0));
    }
}

void PlaneProjectionShadow::OnFrame() {
    // One made with no display comes here once a display is open; one that outlives its display writes nothing. The
    // versions seen stay behind, so that a display opened later brings everything up to date at once.
    if (Engine::Display::Kind() == Engine::DisplayKind::None) return;
    if (m_targetTransform) {
        const uint64_t version = m_targetTransform->TransformVersion();
        // The position is written only when the target has moved, and without a full Refresh, as
        // the matrices do not depend on it.
        if (version != m_targetVersion) {
            m_targetVersion = version;
            SetRootWorldPos();
        }
    }
    // A followed light overrides a position given through SetLightPos. This comes before the flag
    // is tested, so a moved light reaches the materials in the same frame.
    if (m_light) {
        const Vector3 direction = GetLightPos(m_light);
        if (direction != m_lightPos) SetLightPos(direction);
    }
    if (m_updateFlag) Refresh();
}

void PlaneProjectionShadow::Refresh() {
    // Multiple projects from its own fixed direction, so the followed light does not turn those
    // four shadows.
    const Vector3 light = m_type == Type::Multiple ? m_multipleLightPos : m_lightPos;
    m_mats[0] = MatrixShadow(light, m_plane);
    if (m_type == Type::Multiple) {
        // The turns are 90, 180 and 270 degrees about the vertical, which keep the light's height:
        // at 180 degrees (-48668, 85542, 17714) becomes (48668, 85542, -17714).
        for (int i = 1; i < 4; ++i) {
            m_mats[i] =
                MatrixShadow(Quaternion::AngleAxis(90.0F * static_cast<float>(i), Vector3::Up) * light, m_plane);
        }
    }
    const char* matrices[] = {PROPERTY_MATRIX_PROJECTION_SHADOW, PROPERTY_MATRIX_PROJECTION_SHADOW2,
                              PROPERTY_MATRIX_PROJECTION_SHADOW3, PROPERTY_MATRIX_PROJECTION_SHADOW4};
    for (const std::shared_ptr<Engine::Material>& material : m_shadowMaterials) {
        if (!material) continue;
        material->SetMatrix(matrices[0], m_mats[0]);
        if (m_type == Type::Multiple) {
            for (int i = 1; i < 4; ++i) material->SetMatrix(matrices[i], m_mats[i]);
        }
        material->SetFloat(PROPERTY_MOUND_POS_X, m_materialParam.moundPosX);
        material->SetFloat(PROPERTY_MOUND_POS_Z, m_materialParam.moundPosZ);
        material->SetVector(PROPERTY_MOUND_CALC_COEFF, m_materialParam.moundCalcCoeff);
    }
    SetRootWorldPos();
    m_updateFlag = false;
}

void ShadowAngle::OnStarted() {
    // Looked up once, so a later change of the object's layer is not followed. Without a light the
    // frame hook does nothing.
    m_Light = Engine::Light::ForLayer(Object().Layer());
    m_FrameCounter = 0;
}

void ShadowAngle::OnFrame() {
    if (!m_Light) return;
    ++m_FrameCounter;
    // The counter is raised first, so frames one and two return here and the third is the first to
    // turn the object.
    if (m_FrameCounter < UpdateFrameIntverval) return;
    const Vector3 forward = m_Light->Object().Forward();
    // Yaw is measured from the z axis toward x: a forward of (1, 0, 0) gives 90 degrees, and the
    // object's angles become (90, 180, 180).
    const float yaw = std::atan2(forward.x, forward.z) * kRadiansToDegrees;
    Object().SetEulerAngles(Vector3(90, yaw + 90, 180));
}

// Changes only the type, leaving light and alpha alone. It may be called repeatedly, since SetType
// returns early when the type is the same, and an empty shadow is ignored.
void ApplyPlaneProjectionShadow(const Ref<PlaneProjectionShadow>& shadow, bool powerSave) {
    if (shadow)
        shadow->SetType(powerSave ? PlaneProjectionShadow::Type::Single : PlaneProjectionShadow::defaultShadowType);
}

}  // namespace Korvex
