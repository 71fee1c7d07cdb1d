/*
 * Builds a walking figure entirely in code when the component is created. The kBones table is the
 * common source: it gives the bone objects their hierarchy, the mesh its bones and joints, and the
 * walk clip its rest height. OnCreated makes the bones first, then a body and a shadow renderer
 * that share one mesh and bind to the same bones, and last the player that moves those bones. The
 * shadow thus follows the walk without an animation of its own.
 */
#include "tests/content/code/gallery/GalleryFigure.h"

#include <array>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipDefinition.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Testing {
namespace {

using Engine::Color;
using Engine::Matrix4;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

struct BoneRest {
    const char* name;
    // Name of another entry, or empty for a bone that hangs directly on the figure.
    const char* parent;
    Vector3 position;  ///< In the figure's space, at rest.
};

// A parent must stand before its children, because OnCreated looks it up among the bones made so
// far. Hips must stay first: Walk and both renderers take entry 0 as the root bone. Names must be
// unique, since every lookup goes by name.
constexpr std::array kBones = {
    BoneRest{"Hips", "", {0, 0.95f, 0}},
    BoneRest{"Spine", "Hips", {0, 1.2f, 0}},
    BoneRest{"Head", "Spine", {0, 1.55f, 0}},
    BoneRest{"LeftArm", "Spine", {-0.2f, 1.42f, 0}},
    BoneRest{"LeftForeArm", "LeftArm", {-0.24f, 1.14f, 0}},
    BoneRest{"RightArm", "Spine", {0.2f, 1.42f, 0}},
    BoneRest{"RightForeArm", "RightArm", {0.24f, 1.14f, 0}},
    BoneRest{"LeftUpLeg", "Hips", {-0.1f, 0.9f, 0}},
    BoneRest{"LeftLeg", "LeftUpLeg", {-0.1f, 0.5f, 0}},
    BoneRest{"RightUpLeg", "Hips", {0.1f, 0.9f, 0}},
    BoneRest{"RightLeg", "RightUpLeg", {0.1f, 0.5f, 0}},
};

// Returns -1 for an unknown name. OnCreated relies on this for the empty parent of Hips; the other
// callers use the result as an index and must pass a name from the table.
int IndexOf(std::string_view name) {
    for (size_t i = 0; i < kBones.size(); ++i) {
        if (name == kBones[i].name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Engine::Mesh> BuildBody() {
    Engine::MeshBuilder body;
    // Bones are added in table order, so an index from IndexOf is also the bone's index in the
    // mesh.
    for (const BoneRest& bone : kBones) body.AddBone(bone.name, bone.position);
    const auto at = [](const char* name) { return kBones[static_cast<size_t>(IndexOf(name))].position; };
    const auto bone = [](const char* name) { return IndexOf(name); };
    const Color skin{1.0f, 0.84f, 0.7f};
    const Color shirt{0.95f, 0.95f, 0.97f};
    const Color trim{0.12f, 0.2f, 0.5f};

    body.Capsule(at("Hips"), at("Spine") + Vector3(0, 0.2f, 0), 0.17f, 0.19f, 12, 3)
        .Paint(shirt)
        .Bind(bone("Hips"), at("Hips"), bone("Spine"), at("Spine"));
    body.Sphere(0.13f, 12).Move(at("Head") + Vector3(0, 0.08f, 0)).Paint(skin).Bind(bone("Head"));
    body.Sphere(0.135f, 12).Scale({1, 0.55f, 1}).Move(at("Head") + Vector3(0, 0.15f, 0)).Paint(trim).Bind(bone("Head"));
    for (const float x : {-0.045f, 0.045f}) {
        body.Sphere(0.02f, 8)
            .Move(at("Head") + Vector3(x, 0.1f, 0.115f))
            .Paint({0.08f, 0.08f, 0.1f})
            .Bind(bone("Head"));
    }
    for (const char* side : {"Left", "Right"}) {
        // The side completes the bone names, so "Left" gives LeftArm, LeftForeArm, LeftUpLeg and
        // LeftLeg.
        const std::string s = side;
        const int upper = IndexOf(s + "Arm");
        const int fore = IndexOf(s + "ForeArm");
        const int thigh = IndexOf(s + "UpLeg");
        const int shin = IndexOf(s + "Leg");
        const Vector3 shoulder = kBones[upper].position;
        const Vector3 elbow = kBones[fore].position;
        // There is no hand bone, so the forearm continues the line of the upper arm at 0.9 of its
        // length. On the left, the step from shoulder to elbow is (-0.04, -0.28), which puts the
        // hand at about (-0.276, 0.888).
        const Vector3 hand = elbow + (elbow - shoulder) * 0.9f;
        body.Capsule(shoulder, elbow, 0.06f, 0.05f, 10, 2).Paint(shirt).Bind(upper);
        // The lower segment is bound to both bones, with the elbow and the hand as the two ends,
        // whereas the upper arm above follows one bone. The legs below work the same way at the
        // knee.
        body.Capsule(elbow, hand, 0.05f, 0.045f, 10, 2).Paint(skin).Bind(upper, elbow, fore, hand);
        const Vector3 hip = kBones[thigh].position;
        const Vector3 knee = kBones[shin].position;
        const Vector3 ankle(knee.x, 0.08f, 0);
        body.Capsule(hip, knee, 0.08f, 0.065f, 10, 2).Paint(shirt).Bind(thigh);
        body.Capsule(knee, ankle, 0.065f, 0.05f, 10, 2).Paint(trim).Bind(thigh, knee, shin, ankle);
        body.Box({0.1f, 0.07f, 0.22f}).Move(ankle + Vector3(0, -0.04f, 0.05f)).Paint({0.1f, 0.1f, 0.1f}).Bind(shin);
    }
    return body.Build();
}

/// Arms and legs swing in opposition once a second while the hips bob.
std::shared_ptr<Engine::AnimationClip> Walk() {
    Engine::ClipDefinition walk{.name = "Walk", .length = 1.0f, .loop = true};
    // The last key repeats the first, so the loop closes without a jump.
    const auto swing = [&walk](const char* path, float degrees) {
        walk.Track(path, "rotation", Engine::KeyBlend::Smooth)
            .Key(0, Vector3(degrees, 0, 0))
            .Key(0.5f, Vector3(-degrees, 0, 0))
            .Key(1.0f, Vector3(degrees, 0, 0));
    };
    // Opposite signs make the two arms alternate, and each leg swings against the arm on its own
    // side.
    swing("LeftArm", 35);
    swing("RightArm", -35);
    swing("LeftUpLeg", -30);
    swing("RightUpLeg", 30);
    // A single key holds the elbows at a constant bend through the whole clip.
    walk.Track("LeftForeArm", "rotation").Key(0, Vector3(-25, 0, 0));
    walk.Track("RightForeArm", "rotation").Key(0, Vector3(-25, 0, 0));
    // The table holds positions in the figure's space. They can serve as local positions here only
    // because Hips has no parent bone.
    const Vector3 hips = kBones[0].position;
    walk.Track("Hips", "position", Engine::KeyBlend::Smooth)
        .Key(0, hips)
        .Key(0.25f, hips + Vector3(0, 0.04f, 0))
        .Key(0.5f, hips)
        .Key(0.75f, hips + Vector3(0, 0.04f, 0))
        .Key(1.0f, hips);
    return std::make_shared<Engine::AnimationClip>(std::move(walk));
}

/// Flattens a world point onto the ground along the light, as the shadow shader expects.
Matrix4 GroundProjection(Vector3 light) {
    // Keeps the light pointing downwards, which avoids a division by zero and limits how far a
    // flat light can stretch the shadow. With a unit vector, the factors below stay within 20.
    if (light.y > -0.05f) light.y = -0.05f;
    Matrix4 matrix = Matrix4::Identity();
    // Shifts a point sideways in proportion to its height. The default light (0.4, -1, 0.5) gives
    // factors of 0.4 and 0.5, so a point at height 1.55 lands 0.62 further along x and 0.775 along
    // z.
    matrix(0, 1) = -light.x / light.y;
    matrix(1, 1) = 0;
    matrix(2, 1) = -light.z / light.y;
    // Every point ends up at height 0.01, just above the ground, so that the shadow does not
    // coincide with the ground plane.
    matrix(1, 3) = 0.01f;
    return matrix;
}

}  // namespace

void GalleryFigure::OnCreated() {
    SceneObject& root = Object();
    std::vector<Ref<SceneObject>> bones;
    for (const BoneRest& rest : kBones) {
        const int parent = IndexOf(rest.parent);
        const Ref<SceneObject> holder = parent < 0 ? Ref<SceneObject>(&root) : bones[static_cast<size_t>(parent)];
        const Vector3 base = parent < 0 ? Vector3::Zero : kBones[static_cast<size_t>(parent)].position;
        const Ref<SceneObject> bone = SceneObject::Create(rest.name, holder);
        // The table's positions are in the figure's space, so the parent's is subtracted. Spine at
        // 1.2 under Hips at 0.95 gets a local height of 0.25.
        bone->SetLocalPosition(rest.position - base);
        bones.push_back(bone);
    }
    const std::shared_ptr<Engine::Mesh> mesh = BuildBody();

    const auto toon = std::make_shared<Engine::Material>("Toon/KORVEX_chr");
    const Ref<SceneObject> bodyObject = SceneObject::Create("Body", &root);
    const Ref<Engine::SkinnedMeshRenderer> body = bodyObject->AddComponent<Engine::SkinnedMeshRenderer>();
    body->SetMesh(mesh);
    body->SetMaterial(toon);
    body->SetRootBone(bones[0]);
    // The bone objects must already exist under the root with the names that BuildBody gave to the
    // mesh's bones.
    body->BindByName(root);

    const auto shade = std::make_shared<Engine::Material>("Custom/PlaneProjectionShadow");
    // Computed once, so a later change of the light direction does not move the shadow.
    // Normalizing matters for the lower limit in GroundProjection, which assumes a unit vector.
    shade->SetMatrix("_MatrixProjectionShadow", GroundProjection(m_LightDirection.Normalized()));
    shade->SetVector("_MoundCalcCoeff", Engine::Vector4(-6e-7f, 0.28f, 0.24f, m_ShadowAlpha));
    const Ref<SceneObject> shadowObject = SceneObject::Create("Shadow", &root);
    const Ref<Engine::SkinnedMeshRenderer> shadow = shadowObject->AddComponent<Engine::SkinnedMeshRenderer>();
    shadow->SetMesh(mesh);
    shadow->SetMaterial(shade);
    shadow->SetRootBone(bones[0]);
    shadow->BindByName(root);

    const Ref<Engine::ClipPlayer> player = root.AddComponent<Engine::ClipPlayer>();
    player->SetClip(Walk());
    player->Play();
}

REGISTER(GalleryFigure)

}  // namespace Testing
