/*
 * Resolves the asset names of a cut's objects and carries the borrowing and return of match
 * characters. `SetupAvatarController` has to come first, since it stores the character that
 * `SetFaceAnimator` and `Reset` then work on. What was found on the character is saved in the
 * object's own fields, and `Reset` plays it back at the end of the cut. A second takeover before
 * `Reset` would overwrite those saved values with the cut's own state.
 */
#include "src/modes/tutorial/opening/OpeningMovieData.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(OpeningMovieData, OpeningMovieData::CutSceneOption, OpeningMovieData::OpeningObject,
         OpeningMovieData::CutSceneData)

namespace {

// The face that a movie face gives way to when the character had none of its own.
constexpr const char* kDefaultFace = "AnimatorController/op_default_fc";

}  // namespace

const std::string& OpeningMovieData::OpeningObject::GetAssetBundleName() {
    // An empty cache stands for "not worked out yet". The returned reference points into this
    // object, so it lives no longer than the object does.
    if (m_CachedAssetBundleName.empty()) {
        m_CachedAssetBundleName =
            EveryStadium ? OpeningMovieHelper::GetFieldAssetBundleName(m_AssetBundleName) : m_AssetBundleName;
    }
    return m_CachedAssetBundleName;
}

const std::string& OpeningMovieData::OpeningObject::GetAssetName() {
    if (m_CachedAssetName.empty()) {
        m_CachedAssetName = EveryStadium ? OpeningMovieHelper::GetFieldAssetName(m_AssetName) : m_AssetName;
    }
    return m_CachedAssetName;
}

void OpeningMovieData::OpeningObject::SetupAvatarController(Ref<GameCharacterController> controller,
                                                            std::shared_ptr<Engine::AnimatorController> rac) {
    m_AvatarController = std::move(controller);
    if (!m_AvatarController) return;
    const Ref<GameCharacterAvatar> avatar = m_AvatarController->MyAvatar();
    // Both flags must be read before the calls below change them, because `Reset` uses them to
    // hide or deactivate the character again. A character without an avatar counts as not hidden.
    m_IsCharacterHidden = avatar && avatar->IsHidden();
    m_IsCharacterActive = m_AvatarController->Object().ActiveSelf();
    if (m_IsCharacterHidden) m_AvatarController->Visible();
    if (!m_IsCharacterActive) m_AvatarController->Object().SetActive(true);
    if (const Ref<Engine::Animator> animator = m_AvatarController->MyAnimator()) {
        m_RuntimeAnimatorController_bk = animator->Controller();
        animator->SetController(std::move(rac));
        // Stepping by zero time evaluates the new controller straight away instead of waiting for
        // the next animation update.
        animator->Step(0);
    }
}

void OpeningMovieData::OpeningObject::SetFaceAnimator(std::shared_ptr<Engine::AnimatorController> rac) {
    if (FaceAssetName.empty() || !m_AvatarController) return;
    const Ref<Engine::Animator> face = m_AvatarController->MyFaceAnimator();
    if (!face) return;
    // The face animator may have been switched off, so its enabled flag is saved along with its
    // controller before both are replaced.
    m_IsFaceAnimatorEnabled = face->IsEnabled();
    m_FaceRuntimeAnimatorController_bk = face->Controller();
    face->SetEnabled(true);
    face->SetController(std::move(rac));
    face->Step(0);
}

void OpeningMovieData::OpeningObject::Reset() {
    if (m_AttachComponent) Destroy(*m_AttachComponent);
    m_AttachComponent = nullptr;
    // A root marked with `SetNotDestroy` is merely forgotten here; the scene object itself stays.
    if (m_InstantiateRoot && !m_IsNotDestroy) Destroy(*m_InstantiateRoot);
    m_InstantiateRoot = nullptr;
    m_IsNotDestroy = false;
    // Objects that took over no character, such as cameras or effects, are finished at this point.
    if (!m_AvatarController) return;
    if (const Ref<Engine::Animator> animator = m_AvatarController->MyAnimator();
        animator && m_RuntimeAnimatorController_bk) {
        animator->SetController(m_RuntimeAnimatorController_bk);
        animator->Step(0);
    }
    if (!FaceAssetName.empty()) {
        if (const Ref<Engine::Animator> face = m_AvatarController->MyFaceAnimator()) {
            std::shared_ptr<Engine::AnimatorController> restored = m_FaceRuntimeAnimatorController_bk;
            // With no saved face controller the default face is loaded, so that the movie's face
            // does not stay on the character.
            if (!restored && ResourceManager::IsValid()) {
                restored = ResourceManager::I()->Load<Engine::AnimatorController>(kDefaultFace);
            }
            face->SetController(restored);
            face->Step(0);
            // The enabled flag goes back last, after the restored controller has been evaluated
            // once.
            face->SetEnabled(m_IsFaceAnimatorEnabled);
        }
    }
    if (m_IsCharacterHidden) m_AvatarController->Hidden();
    if (!m_IsCharacterActive) m_AvatarController->Object().SetActive(false);
    m_AvatarController = nullptr;
    m_RuntimeAnimatorController_bk = nullptr;
    m_FaceRuntimeAnimatorController_bk = nullptr;
}

// Not const, because asking an object for its bundle name may fill that object's name cache. A cut
// without objects gives false.
bool OpeningMovieData::CutSceneData::IsAnyAssetBundleName(const std::string& assetBundleName) {
    for (OpeningObject& object : Objects) {
        if (object.GetAssetBundleName() == assetBundleName) return true;
    }
    return false;
}

}  // namespace Korvex
