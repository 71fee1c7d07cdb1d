#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/records/CareerEnums.h"

namespace Korvex {

class CareerHighAvatar;
class CharacterBuilder;
class GameCharacterController;
class PlayerInfo;

/// The calendar's stage: the career player standing in the home stadium (a batter beside the plate, a pitcher on the
/// mound) under a rig of camera groups, of which one is active at a time, and the story's manager at the bench with a
/// camera of his own. It loads the figures' bundles, builds the player and the rig, places them by position and hand,
/// and stages the day: the walk into the box, the stance, each at-bat's reaction with its camera cut and sound, and the
/// day's mood. Operations that act on the figure do nothing before it exists.
class CareerCharaManager final : public SingletonComponent<CareerCharaManager> {
public:
    /// The rig template.
    static constexpr const char* kCameraRigPath = "Prefabs/Camera/CareerHighCamera";
    /// Where a pitcher stands, and a batter's distance from the plate.
    static constexpr float kMoundDistance = 18.44F;
    static constexpr float kBatterOffset = 0.9F;

    // Loading, at the calendar's stage load: each calls back once.
    void LoadCommonAssetBundle(uint32_t stadium, Action onComplete);
    void LoadCharaAssetBundle(uint32_t stadium, Action onComplete);
    void LoadAnimatorAssetBundle(Action onComplete);

    // Building, at the calendar's set-up and pre-run.
    void Setup();
    void CreateCharacter(uint32_t stadium);
    void CreateMy(uint32_t stadium);
    void SetupCareerScenario();
    void Shutdown() {}

    // Staging.
    void Show();
    void Hide();
    void PlayIdle();
    void PlayWalking();
    void PlayJog();
    void PlayWinWin();
    void PlayWin();
    void PlayNormal();
    void PlayLose();
    void PlayLoseLose();
    /// The walk into the box; calls back once it has ended.
    void PlayBoxIn(Action onComplete);
    void PlayPose();
    void PlayResult(BattingResultType result);
    bool IsActionAfterAnim() const;
    /// The day's mood for a condition; notes the condition's effect, which the next `HideEffect` hides.
    void PlayConditionEffect(Career::Condition condition);
    void HideEffect();

    // Camera cuts.
    void ChangePlayerCamera(const std::string& name);
    void SetPlayCameraIdle();
    void SetPlayCameraStart();
    void SetPlayCameraAction(const std::string& name);
    void SetPlayCameraResult();
    void ChangeCamera(Ref<SceneObject> camera);
    void ChangeCameraToPlayer();
    /// The manager on and his camera; `onMoveFinish` runs at once.
    void StartScenario(Action onMoveFinish = {});
    void EndScenario();

    Ref<CareerHighAvatar> MyCharacter() const { return m_MyCharacter; }
    Ref<SceneObject> CharacterRoot() const { return m_CharacterRoot; }
    Ref<SceneObject> KantokuRoot() const { return m_KantokuRoot; }
    Ref<SceneObject> PlayerCamera() const { return m_PlayerCamera; }
    Ref<SceneObject> KantokuCamera() const { return m_KantokuCamera; }
    Ref<SceneObject> CameraRig() const { return m_playerCameraRoot; }
    /// The condition effect noted last; INT_MIN for none.
    int PlayingEffect() const { return m_PlayingEffect; }

private:
    Ref<SceneObject> RigGroup(const std::string& name) const;
    bool IsPitcherByData() const;
    bool IsPitcherByRecord() const;
    Routine WaitBoxIn(Action onComplete);

    std::shared_ptr<CharacterBuilder> m_CharaBuilder;
    Ref<GameCharacterController> m_Controller;
    Ref<CareerHighAvatar> m_MyCharacter;
    Ref<SceneObject> m_CharacterRoot;
    Ref<SceneObject> m_KantokuRoot;
    Ref<SceneObject> m_PlayerCamera;
    Ref<SceneObject> m_KantokuCamera;
    std::shared_ptr<PlayerInfo> m_pi;
    Ref<SceneObject> m_playerCameraRoot;
    int m_PlayingEffect = INT_MIN;

    REFLECT(CareerCharaManager, Component, m_CharacterRoot, m_KantokuRoot, m_PlayerCamera, m_KantokuCamera)
};

}  // namespace Korvex
