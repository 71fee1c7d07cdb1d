#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

/// Relays the scene wipe's clip events to the component that plays the wipe.
class SwishEventReciever final : public Component {
public:
    void OnFinish();
    void OnTransition();

    Ref<Component> Reciever;

private:
    REFLECT(SwishEventReciever, Component, Reciever, OnFinish, OnTransition)
};

/// Marks which side's logo a part of the wipe carries.
class SwishLogo final : public Component {
public:
    NESTED_ENUM(SideType, int, Home = 0, Away = 1)

    SideType sideType() const { return m_sideType; }

private:
    SideType m_sideType = SideType::Home;
    int m_teamId = 0;

    REFLECT(SwishLogo, Component, m_sideType, m_teamId)
};

/// Authoring references of a camera animation; the game reads none of them.
class CameraAnimation final : public Component {
public:
    void SetPosition(RoleType, const Vector3&) {}

    Ref<SceneObject> BatterTransform;
    Ref<SceneObject> PitcherTransform;
    Ref<SceneObject> CatcherTransform;
    Ref<SceneObject> FirstTransform;
    Ref<SceneObject> SecondTransform;
    Ref<SceneObject> ThirdTransform;
    Ref<SceneObject> RightTransform;
    Ref<SceneObject> CenterTransform;
    Ref<SceneObject> LeftTransform;
    Vector3 HomeBase;
    Vector3 FirstBase;
    Vector3 SecondBase;
    Vector3 ThirdBase;
    Vector3 LeftBatterBox;
    Vector3 RightBatterBox;
    Ref<Component> AnimationCamera;
    Ref<SceneObject> TestObject;

private:
    REFLECT(CameraAnimation, Component, BatterTransform, PitcherTransform, CatcherTransform, FirstTransform,
            SecondTransform, ThirdTransform, RightTransform, CenterTransform, LeftTransform, HomeBase, FirstBase,
            SecondBase, ThirdBase, LeftBatterBox, RightBatterBox, AnimationCamera, TestObject)
};

}  // namespace Korvex
