// The pitcher's motions that carry no play: the presentation ball, the celebrations after a strike-out, and the
// four-ball and pitcher-back motions.

#include "engine/animation/Animator.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

// Puts the presentation ball into the pitcher's hand. There is one event ball for the pitcher and
// the catcher together, so nothing is attached while either of them still has it out.
void PitcherControllerSkelton::PitcherEventBallAttach_Wrapper() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!shot || shot->EventBall() || !avatar || !MyData()) return;
    // A switch pitcher holds the pitched ball in his left hand, the presentation ball in his right.
    const bool isLeft = MyData()->PitchingHands() == Baseball::Hand::LEFT;
    const Ref<SceneObject> hand = avatar->GetBone(isLeft ? KorvexBodyBones::LeftBall : KorvexBodyBones::RightBall);
    if (!hand) return;
    shot->PutEventBall(hand, Ref<GameCharacterController>(this));
    // Visibility is copied once, at the attaching, so the ball of a hidden pitcher starts hidden
    // as well.
    if (const Ref<SceneObject>& ball = shot->EventBall()) ball->SetActive(!avatar->IsHidden());
}

void PitcherControllerSkelton::OnDetachCatcherBall_Wrapper() {
    PitcherEventBallRevert();
}

// Returns the event ball to the pool. The manager's reference is read for the despawn and cleared
// after it; clearing it is what lets the next attachment through. A call with no ball out does
// nothing, so repeated calls do no harm.
void PitcherControllerSkelton::PitcherEventBallRevert() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!shot || !shot->EventBall()) return;
    if (const Ref<PoolManager> pools = PoolManager::I()) pools->Despawn(shot->EventBall());
    shot->SetEventBall(nullptr);
    shot->ResetEventBallRoot();
}

void PitcherControllerSkelton::PlayWinAnim() {
    if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitcherWin);
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar(); avatar && MyData()) {
        // The two hand arguments change places with the pitching hand. Only an exact LEFT takes
        // this branch, so a switch pitcher is treated like a right-hander.
        if (MyData()->PitchingHands() == Baseball::Hand::LEFT) {
            avatar->ChangeHand(AvatarHandType::BareHands_Hold, AvatarHandType::Hide);
        } else {
            avatar->ChangeHand(AvatarHandType::Hide, AvatarHandType::BareHands_Hold);
        }
    }
    PlayWinFaceAnim();
    Layout();
}

// The second celebration differs from PlayWinAnim in its motion and in not calling Layout at the
// end.
void PitcherControllerSkelton::PlayWinAnim2() {
    if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitcherWin2);
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar(); avatar && MyData()) {
        if (MyData()->PitchingHands() == Baseball::Hand::LEFT) {
            avatar->ChangeHand(AvatarHandType::BareHands_Hold, AvatarHandType::Hide);
        } else {
            avatar->ChangeHand(AvatarHandType::Hide, AvatarHandType::BareHands_Hold);
        }
    }
    PlayWinFaceAnim();
}

void PitcherControllerSkelton::PlayWinFaceAnim() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return;
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        avatar->SetFaceAnim(characters->FaceAC());
        avatar->SetFaceAnimPlay("Win", Engine::Animator::kKeepTime);
    } else {
        // Without a character manager there is no face asset to take, so the face animation is
        // cleared rather than left in an old expression.
        avatar->SetFaceAnim(nullptr);
    }
}

// Sends him to the bench after the third out. With fewer outs he stays where he is, and only the
// face is reset.
void PitcherControllerSkelton::ChangeWinAfterAnimation() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (book && book->Out() > 2 && avatar) {
        avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitcherWinAfter);
        // The hips are above the ground, so the height is remembered before he is moved to them.
        // From a body at height 0 with hips at 0.9, he takes the hips' x and z but returns to
        // height 0.
        const float y0 = Object().Position().y;
        if (const Ref<SceneObject> hips = avatar->GetBone(KorvexBodyBones::Hips)) SetPosition(hips->Position());
        const Vector3 bench = GetMyBenchPosition();
        WalkToBench(bench);
        LookAtTargetGradually(bench, RotateDirection::Default);
        const Vector3 position = Object().Position();
        SetPosition(Vector3(position.x, y0, position.z));
        // Moves the animator on by 0.1 s within this call, after his place has been settled.
        if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.1f);
    }
    // Outside the test for three outs, so the winning face ends in either case.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I(); characters && avatar) {
        avatar->ResetFaceAnim();
    }
}

// Layout comes before the motion here and in PlayPitcherBack, whereas PlayWinAnim calls it last.
// The parameter set stays on until ResetPitcherParameters.
void PitcherControllerSkelton::Play4Ball() {
    Layout();
    if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitcherFourBall);
}

void PitcherControllerSkelton::PlayPitcherBack() {
    Layout();
    if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitcherBack);
}

}  // namespace Korvex
