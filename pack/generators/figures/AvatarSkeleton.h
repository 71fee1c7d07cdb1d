#pragma once

#include <string>
#include <vector>

#include "pack/generators/figures/AvatarShapes.h"

// The skeleton that every player's figure shares: a rounded figure facing +z with its arms out along x, as the key
// poses of the motions expect, 1.75 m tall with a large head.
namespace Pack::Avatar {

struct Joint {
    const char* name;
    const char* parent;  ///< Empty for the root.
    P rest;              ///< In the figure's space.
};

inline const std::vector<Joint>& Skeleton() {
    static const std::vector<Joint> joints = {
        {"Hips", "", {0, 0.95f, 0}},
        {"Spine", "Hips", {0, 1.03f, 0}},
        {"Spine1", "Spine", {0, 1.13f, 0}},
        {"Spine2", "Spine1", {0, 1.25f, 0}},
        {"Neck", "Spine2", {0, 1.4f, 0}},
        {"Head", "Neck", {0, 1.47f, 0}},
        {"RightShoulder", "Spine2", {0.06f, 1.36f, 0}},
        {"RightArm", "RightShoulder", {0.17f, 1.36f, 0}},
        {"RightForeArm", "RightArm", {0.42f, 1.36f, 0}},
        {"RightHand", "RightForeArm", {0.64f, 1.36f, 0}},
        {"Hand_bat_R", "RightHand", {0.7f, 1.35f, 0.01f}},
        {"LeftShoulder", "Spine2", {-0.06f, 1.36f, 0}},
        {"LeftArm", "LeftShoulder", {-0.17f, 1.36f, 0}},
        {"LeftForeArm", "LeftArm", {-0.42f, 1.36f, 0}},
        {"LeftHand", "LeftForeArm", {-0.64f, 1.36f, 0}},
        {"Hand_bat_L", "LeftHand", {-0.7f, 1.35f, 0.01f}},
        {"RightUpLeg", "Hips", {0.1f, 0.9f, 0}},
        {"RightLeg", "RightUpLeg", {0.1f, 0.5f, 0}},
        {"RightFoot", "RightLeg", {0.1f, 0.09f, 0}},
        {"RightToeBase", "RightFoot", {0.1f, 0.02f, 0.13f}},
        {"LeftUpLeg", "Hips", {-0.1f, 0.9f, 0}},
        {"LeftLeg", "LeftUpLeg", {-0.1f, 0.5f, 0}},
        {"LeftFoot", "LeftLeg", {-0.1f, 0.09f, 0}},
        {"LeftToeBase", "LeftFoot", {-0.1f, 0.02f, 0.13f}},
    };
    return joints;
}

inline P RestOf(const std::string& name) {
    for (const Joint& joint : Skeleton()) {
        if (name == joint.name) return joint.rest;
    }
    return {};
}

inline std::vector<Bone> SkeletonBones() {
    std::vector<Bone> bones;
    for (const Joint& joint : Skeleton()) bones.push_back({joint.name, joint.rest});
    return bones;
}

/// The skeleton as nested objects of a template, each placed relative to its parent, at `indent` spaces. `extra`
/// adds lines under a joint by name (its children other than joints), indented as if the joint stood at column 0.
inline std::string SkeletonYaml(int indent, const std::string& extraName = "", const std::string& extra = "") {
    std::string yaml;
    const auto write = [&](const auto& self, const Joint& joint, const P& parentRest, int depth) -> void {
        const std::string pad(static_cast<size_t>(depth), ' ');
        yaml += pad + "/" + joint.name + ":\n" + pad + "  pos: " + V(joint.rest - parentRest) + "\n";
        if (extraName == joint.name) {
            size_t start = 0;
            while (start < extra.size()) {
                const size_t end = extra.find('\n', start);
                yaml += pad + extra.substr(start, end - start) + "\n";
                start = end == std::string::npos ? extra.size() : end + 1;
            }
        }
        for (const Joint& child : Skeleton()) {
            if (std::string(child.parent) == joint.name) self(self, child, joint.rest, depth + 2);
        }
    };
    write(write, Skeleton().front(), P{}, indent);
    return yaml;
}

}  // namespace Pack::Avatar
