#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/UnitMoveCharacter.h"

namespace Testing {

/// A fielder's body on the fielders' generated motion table, as the character builder makes one: an animated avatar
/// and a controller of class T, connected, with his movement set up and his role given. The object is named after
/// the role unless `name` says otherwise; with `hand`, it has a right hand under its hips, where a caught ball sits.
template <class T = Korvex::DefenseControllerSkelton>
Korvex::Ref<T> MakeFielderBody(Korvex::RoleType role, const std::string& name = {}, bool hand = false) {
    using namespace Korvex;
    const Ref<SceneObject> object = SceneObject::Create(name.empty() ? std::string(EnumName(role)) : name);
    object->SetActive(false);
    object->AddComponent<Engine::Animator>()->SetController(
        std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build()));
    if (hand) SceneObject::Create("RightHand", SceneObject::Create("Hips", object))->SetLocalPosition({0.3f, 1.5f, 0});
    const Ref<DefenseAvatarSkelton> avatar = object->AddComponent<DefenseAvatarSkelton>();
    const Ref<T> fielder = object->AddComponent<T>();
    object->SetActive(true);
    fielder->ConnectAvatar(avatar);
    fielder->UnitMove()->Setup(fielder);
    fielder->SetMyRole(role);
    return fielder;
}

}  // namespace Testing
