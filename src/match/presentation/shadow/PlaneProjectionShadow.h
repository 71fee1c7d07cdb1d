#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Light;
class Material;
class Renderer;
struct Shader;
}  // namespace Engine

namespace Korvex {

/// A character's or bat's shadow: a second copy of its mesh that the shadow shader flattens onto the ground along
/// the light, lifted over the pitcher's mound. One light gives one shadow (`Single`); floodlights are imitated by four
/// copies from one light direction turned by quarter turns (`Multiple`).
///
/// The shadow writes its matrices and parameters into its renderer's own materials only when something changed, at
/// most once a frame. Without a display it writes nothing, and does not read its target's transform, which would write
/// the pending pose of a body that nothing else looks at: the materials only change the picture. One made with no
/// display stays out of the frame pass until a display opens. The class defaults are set by the stage before its
/// characters are built.
class PlaneProjectionShadow final : public Component {
public:
    NESTED_ENUM(Type, int, Single = 0, Multiple = 1)

    struct MaterialParam {
        float moundPosX = 0;
        float moundPosZ = 18.44F;
        Vector4 moundCalcCoeff;
    };

    static constexpr const char* PROPERTY_MATRIX_PROJECTION_SHADOW = "_MatrixProjectionShadow";
    static constexpr const char* PROPERTY_MATRIX_PROJECTION_SHADOW2 = "_MatrixProjectionShadow2";
    static constexpr const char* PROPERTY_MATRIX_PROJECTION_SHADOW3 = "_MatrixProjectionShadow3";
    static constexpr const char* PROPERTY_MATRIX_PROJECTION_SHADOW4 = "_MatrixProjectionShadow4";
    static constexpr const char* PROPERTY_ROOT_WORLD_POS_ID = "_RootWorldPos";
    static constexpr const char* PROPERTY_MOUND_POS_X = "_MoundPosX";
    static constexpr const char* PROPERTY_MOUND_POS_Z = "_MoundPosZ";
    static constexpr const char* PROPERTY_MOUND_CALC_COEFF = "_MoundCalcCoeff";

    static inline const Vector4 s_defaultMoundCalcCoeff{-6.0e-7F, 0.28F, 0.24F, 0.4F};
    static inline Type defaultShadowType = Type::Single;
    static inline float defaultShadowAlpha = 0.6f;
    /// The stage's directional light, which the shadows fall away from.
    static inline Ref<Engine::Light> defaultLight;
    static inline const std::vector<std::pair<std::string, std::string>> BoneNameOverrides = {
        {"Hand_bat_L", "LeftHand"}, {"Hand_bat_R", "RightHand"}};

    /// The class defaults: type (single while power save is on), light and alpha.
    void SetDefaultSetting();
    /// Binds the shadow to a character's body: a skinned shadow takes over the body's skeleton.
    void SetTarget(Ref<Engine::Renderer> targetRenderer);
    void SetTargetTransform(Ref<SceneObject> target) { m_targetTransform = target; }
    Ref<SceneObject> GetTargetTransform() const { return m_targetTransform; }
    /// Writes the matrices and parameters into every shadow material now.
    void Refresh();
    void SetLight(Ref<Engine::Light> light);
    void SetLightPos(const Vector3& position);

    Type type() const { return m_type; }
    void SetType(Type type);
    float shadowAlpha() const { return m_materialParam.moundCalcCoeff.w; }
    void SetShadowAlpha(float alpha);
    const Vector4& plane() const { return m_plane; }
    /// Takes effect with the next change of another kind.
    void SetPlane(const Vector4& plane) { m_plane = plane.Normalized(); }
    const MaterialParam& materialParam() const { return m_materialParam; }
    void SetMaterialParam(const MaterialParam& param);
    bool IsUpdateFlag() const { return m_updateFlag; }
    const Matrix4& ShadowMatrix(int index) const { return m_mats[index]; }

    /// The first directional light of the scene whose name contains "DirectionalLight_", else none.
    static void RefreshDefaultLight();
    /// The matrix that moves a point along the direction `light` onto `plane`.
    static Matrix4 MatrixShadow(const Vector3& light, const Vector4& plane);
    /// The light's direction, shared by every shadow and recomputed when the light has moved.
    static Vector3 GetLightPos(Ref<Engine::Light> light);
    /// Forgets the shared direction, for a new run.
    static void ResetLightCache();

    void OnCreated() override;
    void OnFrame() override;

private:
    void RefreshShader();
    void SetRootWorldPos();

    Ref<Engine::Renderer> m_renderer;
    Vector3 m_lightPos;
    Vector3 m_multipleLightPos{-48668, 85542, 17714};
    Ref<Engine::Light> m_light;
    Vector4 m_plane{0, 1, 0, 0};
    std::vector<std::shared_ptr<Engine::Material>> m_shadowMaterials;
    MaterialParam m_materialParam;
    float m_shadowAlpha = 0;
    bool m_updateFlag = false;
    const Engine::Shader* m_planeProjectionShadowShader = nullptr;
    const Engine::Shader* m_multiplePlaneProjectionShadowShader = nullptr;
    Type m_type = Type::Single;
    int m_defaultRenderQueue = 2001;
    Ref<SceneObject> m_targetTransform;
    uint64_t m_targetVersion = 0;
    Matrix4 m_mats[4] = {Matrix4::Identity(), Matrix4::Identity(), Matrix4::Identity(), Matrix4::Identity()};

    REFLECT(PlaneProjectionShadow, Component, m_lightPos, m_multipleLightPos, m_plane, m_type)
};

/// Turns its object with the yaw of the directional light that lights its layer, from its third frame on.
class ShadowAngle final : public Component {
public:
    static constexpr int UpdateFrameIntverval = 3;

    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<Engine::Light> m_Light;
    int m_FrameCounter = 0;

    REFLECT(ShadowAngle, Component)
};

/// Casts the shadow by the power-save setting: a single shadow under power saving, else the default kind.
void ApplyPlaneProjectionShadow(const Ref<PlaneProjectionShadow>& shadow, bool powerSave);

}  // namespace Korvex
