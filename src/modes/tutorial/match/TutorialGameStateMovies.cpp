/*
 * Plays a tutorial movie as a list of timed cuts, using the match's own characters, ball, camera
 * and interface. Entering the state loads the data, creates the event receiver and sets up the
 * first cut; the update then counts the cut's time down and, when it runs out, finishes that cut
 * before it sets up the next. With no cut left, the update stops and the subclass clears its
 * tutorial id. m_CurrentIndex ties the steps together: setup, look-ahead, clean-up and bundle
 * release all read it, so a cut has to be finished before the index moves on. The three movies
 * differ in state, id and resource, and the opening one adds sound transitions.
 */
#include "src/modes/tutorial/match/TutorialGameStateMovies.h"

#include <algorithm>
#include <regex>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Text.h"
#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/avatar/AvatarConstants.h"
#include "src/core/time/PowerSave.h"
#include "src/core/time/TimeManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/CameraAnimationController.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/opening/OpeningMovieEventReceiver.h"
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

using Hand = AvatarHandType;
using UIType = InGameUI::UIType;

constexpr const char* kReceiverName = "OpeningMovieEventReceiver";
constexpr const char* kControllerExtension = "controller";
constexpr float kMusicFade = 1.8F;
constexpr float kMusicStopFade = 1;
constexpr float kCrowdFade = 1.5F;
constexpr int kBallLayer = 14;
constexpr float kBallScale = 0.072F;
// The opening movie's commentary weight follows the main mix after this many seconds, whatever the time scale.
constexpr float kLiveSnapshotDelay = 2;

// Gives null without a resource manager. The movie then has no cuts, and on a first entry, where
// the remaining time is still 0, the first update goes straight to OnComplete, so the tutorial
// moves on.
std::shared_ptr<OpeningMovieData> LoadMovie(const char* path) {
    return ResourceManager::IsValid() ? ResourceManager::I()->Load<OpeningMovieData>(path) : nullptr;
}

std::shared_ptr<Engine::AnimatorController> LoadController(const std::string& bundle, const std::string& asset) {
    return OpeningMovieHelper::LoadAsset<Engine::AnimatorController>(bundle, asset, kControllerExtension);
}

// Takes a null character, so the cases of SetupCutScene can pass on a lookup that found nobody.
void SetHands(const Ref<GameCharacterController>& chara, Hand left, Hand right) {
    if (const Ref<GameCharacterAvatar> avatar = chara ? chara->MyAvatar() : nullptr) avatar->ChangeHand(left, right);
}

}  // namespace

// Hides the character and clears its local position, rotation and scale, so that no offset from
// one cut is carried into the next. Null is skipped, as a role may have no controller.
template <class T>
void TutorialGameStateMovieBase::ResetCharacter(const Ref<T>& controller) {
    if (!controller) return;
    controller->Hidden();
    SceneObject& object = controller->Object();
    object.SetLocalPosition(Vector3::Zero);
    object.SetLocalRotation(Quaternion::Identity);
    object.SetLocalScale(Vector3::One);
}

void TutorialGameStateMovieBase::OnEnter() {
    if (PostEffectManager::IsValid()) PostEffectManager::I()->Refresh(PostEffectManager::MaterialType::OffScreenShadow);
    if (InGameManager::IsValid()) InGameManager::SetPhase(InGamePhaseType::OpeningMovie);
    // The data is kept for the life of the state, so a second entry plays the same objects again.
    // That is why FinishCutScene has to reset each object of a cut.
    if (!m_MovieData) m_MovieData = LoadMovieData();
    // The receiver must exist before StepNextCutScene below, because the first cut may already put
    // an animator on it or ask it for a camera flash.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        const Ref<SceneObject> holder = SceneObject::Create(kReceiverName, Ref<SceneObject>(&characters->Object()));
        m_EventReceiver = holder->AddComponent<OpeningMovieEventReceiver>();
        m_EventReceiver->Initialize(TutorialGameDirector::GetTutorialStadium());
    }
    m_IsPlaying = true;
    // One before the first cut, so that the step below lands on cut 0. It also makes
    // FinishCutScene do nothing until a cut has been set up.
    m_CurrentIndex = -1;
    // Holds for the length of the movie; OnExit switches the high frame rate back on.
    PowerSave::I()->SetLowFramerate();
    StepNextCutScene();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(UIType::TutorialSkipButton);
    TutorialGameStatePlayingCommon::OnEnter();
}

void TutorialGameStateMovieBase::OnUpdateState(int /*state*/) {
    if (!m_IsPlaying) return;
    // Time past the end of a cut is dropped, not carried over: with 0.01 s left and a frame of
    // 0.03 s the rest is -0.02, and the next setup assigns a fresh time.
    m_RemainCutSceneTime -= TimeManager::DeltaTime3D();
    if (m_RemainCutSceneTime > 0) return;
    if (CanStepNextCutScene()) {
        FinishCutScene();
        StepNextCutScene();
        return;
    }
    // The last cut is not finished here: its camera, ball and characters stay as they are until
    // OnExit. The flag goes down before OnComplete, so completion is reported once per entry.
    m_IsPlaying = false;
    OnComplete();
}

void TutorialGameStateMovieBase::OnExit() {
    PowerSave::I()->SetHighFramerate();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(UIType::TutorialSkipButton);
    // Finishes whichever cut is current, be it the last one or one left halfway. It has to come
    // before the receiver is destroyed, since the clean-up takes the animator's controller off it
    // and calls its FinishCutScene.
    FinishCutScene();
    if (m_EventReceiver) {
        m_EventReceiver->StopOpeningLive();
        Destroy(m_EventReceiver->Object());
    }
    m_EventReceiver = nullptr;
    TutorialGameStatePlayingCommon::OnExit();
}

// Cuts.

bool TutorialGameStateMovieBase::CanStepNextCutScene() const {
    // With three cuts, index -1 gives 0 < 3 and may step, while index 2 gives 3 < 3 and may not.
    // Missing data counts as no further cut.
    return m_MovieData && m_CurrentIndex + 1 < static_cast<int>(m_MovieData->CutSceneDataList().size());
}

void TutorialGameStateMovieBase::StepNextCutScene() {
    if (!CanStepNextCutScene()) return;
    // The index moves before the setup, because the setup's look-ahead for shared effects reads
    // the cut at m_CurrentIndex + 1.
    ++m_CurrentIndex;
    SetupCutScene(m_MovieData->CutSceneDataList()[m_CurrentIndex]);
}

// Looks at the directly following cut only. On the last cut the answer is false without calling
// the predicate, so callers treat it as having nothing to carry over.
bool TutorialGameStateMovieBase::AnyNextCutScene(const std::function<bool(CutSceneData&)>& predicate) const {
    if (!CanStepNextCutScene()) return false;
    return predicate(m_MovieData->CutSceneDataList()[m_CurrentIndex + 1]);
}

bool TutorialGameStateMovieBase::AnyNextCutSceneObject(
    ObjectType type, const std::function<bool(OpeningMovieData::OpeningObject&)>& predicate) const {
    return AnyNextCutScene([&](CutSceneData& cut) {
        return std::ranges::any_of(cut.Objects, [&](OpeningMovieData::OpeningObject& object) {
            // The type is tested first, so the predicate is not called for objects of other types.
            return object.Type == type && predicate(object);
        });
    });
}

// Names are kept unique because UnloadUnuseAssetBundle calls Release once for each entry, however
// many objects used the bundle.
void TutorialGameStateMovieBase::AddUsedAssetBundleNames(const std::string& name) {
    if (std::ranges::find(m_UsedAssetBundleNames, name) == m_UsedAssetBundleNames.end()) {
        m_UsedAssetBundleNames.push_back(name);
    }
}

// Each cut states its music and crowd in full: a cut without the music flag fades the music out
// even if the cut before it had started it.
void TutorialGameStateMovieBase::SetupOption(const CutSceneData& cut) {
    const OpeningMovieData::CutSceneOption& option = cut.Option;
    if (SoundManager::IsValid()) {
        if (option.UseBgm) {
            SoundManager::I()->PlayBgm(TutorialGameDirector::TUTORIAL_BGM, false, kMusicFade);
        } else {
            SoundManager::I()->StopBgm(kMusicStopFade);
        }
    }
    if (option.UseAudience) {
        if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
            stadium->SetChannelActive(AudienceChannelType::MainLoop, true);
            stadium->Run();
        }
    } else if (SoundManager::IsValid()) {
        SoundManager::I()->StopStadium(SoundManager::StadiumAudioKind::Mainloop, kCrowdFade);
    }
    if (option.UseCameraFlash && m_EventReceiver) m_EventReceiver->OnCameraFlashWeak(0);
    // Converted by number, so the side values in the movie data and those of SideType must stay in
    // step.
    ChangeSide(static_cast<SideType>(static_cast<int>(option.Side)));
}

// Applies the cut's options, hides the characters, then hands each listed object its camera, ball,
// character or effect. The counters deal out offense, fielders, umpires and coaches in list order,
// so reordering a cut's objects changes who plays which animation.
void TutorialGameStateMovieBase::SetupCutScene(CutSceneData& cut) {
    SetupOption(cut);
    ResetMovieCharacter();
    // A positive Option.Time is the cut's length as it stands. At zero or below, the longest
    // effect or clip decides: with Option.Time 0 and clips of 2.5 s and 4 s the cut lasts 4 s,
    // while Option.Time 3 would end it after 3 s.
    float time = cut.Option.Time;
    int offense = 0;
    int fielder = 0;
    int umpire = 0;
    int coach = 0;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameUI> ui = InGameUI::I();
    for (OpeningMovieData::OpeningObject& object : cut.Objects) {
        const std::string& bundle = object.GetAssetBundleName();
        const std::string& asset = object.GetAssetName();
        // Skipped before any counter moves, so an unnamed object does not use up a character.
        if (bundle.empty() || asset.empty()) continue;
        // An event animation does not count towards the cut's length; a cut made of events alone
        // needs its own Option.Time.
        if (object.Type == ObjectType::Event) {
            if (m_EventReceiver) {
                const Ref<Engine::Animator> animator = m_EventReceiver->Object().GetOrAddComponent<Engine::Animator>();
                animator->SetController(LoadController(bundle, asset));
            }
        } else if (object.Type == ObjectType::Effect) {
            if (!ui) continue;
            // The name is the key by which a later cut finds the same instance again: bundle
            // "fx/smoke" with asset "Puff" becomes "fx:smoke-Puff". Both cuts must build it in the
            // same way.
            const std::string name = Engine::Text::Replace(Format("{0}-{1}", bundle, asset), "/", ":");
            Ref<SceneObject> instance = ui->Root2D() ? ui->Root2D()->Find(name) : nullptr;
            if (!instance) {
                const Engine::AssetPtr effect = OpeningMovieHelper::LoadAsset<Engine::Asset>(bundle, asset, "prefab");
                if (!effect || !ResourceManager::IsValid()) continue;
                instance = ResourceManager::I()->Instantiate(effect);
                if (!instance) continue;
                instance->SetName(name);
                instance->SetParent(ui->Root2D(), Keep::LocalValues);
                instance->ResetLocalTransform();
            }
            // Runs for an instance that was found as well as for a new one, so the object of this
            // cut holds the root in both cases.
            object.SetupInstantiateRoot(instance);
            if (cut.Option.Time <= 0) time = std::max(time, OpeningMovieHelper::GetAnimatorTime(instance));
            // When the next cut uses the same effect, the object is marked before FinishCutScene
            // resets it, so that the lookup by name can pick up the running instance instead of
            // loading it again.
            if (AnyNextCutSceneObject(ObjectType::Effect, [&](OpeningMovieData::OpeningObject& next) {
                    return next.GetAssetBundleName() == bundle && next.GetAssetName() == asset;
                })) {
                object.SetNotDestroy();
            }
        } else {
            const std::shared_ptr<Engine::AnimatorController> controller = LoadController(bundle, asset);
            if (cut.Option.Time <= 0) time = std::max(time, OpeningMovieHelper::GetClipLength(controller));
            // Stays null for cameras and the ball, and when a role has no character left; the
            // shared character setup after the switch is then skipped.
            Ref<GameCharacterController> chara;
            switch (object.Type) {
                case ObjectType::Camera:
                case ObjectType::MayaCamera:
                    if (const Ref<CameraAnimationController> camera = CameraAnimationController::I()) {
                        camera->SetupOpening(controller, object.Type == ObjectType::MayaCamera);
                        camera->PlayOpening();
                    }
                    break;
                case ObjectType::Ball: {
                    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
                    if (!shots) break;
                    // The previous ball goes first, so the animator and scale below are put on the
                    // one just created.
                    shots->DestroyBall();
                    if (characters) shots->PutBallet(Ref<SceneObject>(&characters->Object()));
                    const Ref<SceneObject> ball = shots->Ballet();
                    if (!ball) break;
                    ball->ResetLocalTransform();
                    ball->SetLayerRecursively(kBallLayer);
                    const Ref<Engine::Animator> animator = ball->GetOrAddComponent<Engine::Animator>();
                    animator->SetController(controller);
                    // Set after ResetLocalTransform, which would otherwise undo it.
                    ball->SetLocalScale(Vector3(kBallScale, kBallScale, kBallScale));
                    if (const Ref<PitchingBallBehaviour> behaviour = shots->PitchingBallBehaviour()) {
                        // The movie's animator moves the ball, so the pitch trail is paused;
                        // FinishCutScene turns it on again.
                        behaviour->SetTrailUpdating(false);
                    }
                    object.SetAttachComponent(animator);
                    break;
                }
                case ObjectType::Batter:
                    chara = characters ? characters->CurrentBatterController() : nullptr;
                    SetHands(chara, Hand::Gloves_Hold, Hand::Gloves_Hold);
                    break;
                case ObjectType::Offense: {
                    if (!characters) break;
                    const std::vector<Ref<BatterControllerSkelton>> batters = characters->CurrentBatterControllers();
                    const Ref<GameCharacterController> current = characters->CurrentBatterController();
                    // The current batter has an object type of its own and is passed over here.
                    // With batters A, B, C and B current, the first object takes A, the second
                    // steps over B and takes C, and a third finds nobody.
                    if (offense < std::ssize(batters) && batters[offense].Get() == current.Get()) ++offense;
                    if (offense < std::ssize(batters)) chara = batters[offense];
                    SetHands(chara, Hand::Gloves_Hold, Hand::Gloves_Hold);
                    ++offense;
                    break;
                }
                case ObjectType::Pithcer:
                    chara = characters ? characters->CurrentPitcherController() : nullptr;
                    SetHands(chara, Hand::Hide, Hand::BareHands_Open);
                    break;
                case ObjectType::Catcher: chara = characters ? characters->CurrentCatcherController() : nullptr; break;
                case ObjectType::Defense: {
                    if (!characters) break;
                    const std::vector<Ref<DefenseControllerSkelton>> fielders = characters->CurrentDefenseControllers();
                    const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
                    const Ref<GameCharacterController> catcher = characters->CurrentCatcherController();
                    // Pitcher and catcher are cast by their own types, so both are passed over.
                    // The pitcher is tested first: with the pitcher at 0 and the catcher at 1, the
                    // first object steps from 0 to 1 to 2 and takes the fielder at 2.
                    if (fielder < std::ssize(fielders) && fielders[fielder].Get() == pitcher.Get()) ++fielder;
                    if (fielder < std::ssize(fielders) && fielders[fielder].Get() == catcher.Get()) ++fielder;
                    if (fielder < std::ssize(fielders)) chara = fielders[fielder];
                    SetHands(chara, Hand::Hide, Hand::BareHands_Open);
                    ++fielder;
                    break;
                }
                case ObjectType::MainUmpire: chara = characters ? characters->UmpireController() : nullptr; break;
                case ObjectType::Umpire: {
                    if (!characters) break;
                    const std::vector<Ref<GameCharacterController>> umpires = characters->BaseUmpireControllers();
                    // Entry 0 of the list is left out: with four umpires the first three objects
                    // get entries 1, 2 and 3, and a fourth gets none.
                    if (umpire + 1 < std::ssize(umpires)) chara = umpires[umpire + 1];
                    ++umpire;
                    break;
                }
                case ObjectType::Coacher:
                    // The first coach object takes the first-base coach, the second the third-base
                    // coach, and further ones nobody.
                    if (characters && coach == 0) chara = characters->FirstCoacherController();
                    if (characters && coach == 1) chara = characters->ThirdCoacherController();
                    ++coach;
                    break;
                default: break;
            }
            if (chara) {
                // The match's own control is stopped before the movie's controller takes the
                // character over.
                chara->ChangeControlState(GameCharacterController::ControlState::Stop);
                object.SetupAvatarController(chara, controller);
                if (!object.FaceAssetName.empty()) {
                    // The face controller comes from the same bundle as the body's, so recording
                    // that one name below covers both.
                    if (const std::shared_ptr<Engine::AnimatorController> face =
                            LoadController(bundle, object.FaceAssetName)) {
                        object.SetFaceAnimator(face);
                    }
                }
            }
        }
        // An effect that could not be shown has left the loop by `continue`, so its bundle is not
        // recorded.
        AddUsedAssetBundleNames(bundle);
    }
    // Written last, once each object has had its say on the length.
    m_RemainCutSceneTime = time;
}

// Gives back what SetupCutScene took, going by the current index, and leaves the index alone. It
// does nothing without data or before the first cut.
void TutorialGameStateMovieBase::FinishCutScene() {
    if (!m_MovieData || m_CurrentIndex < 0 || m_CurrentIndex >= std::ssize(m_MovieData->CutSceneDataList())) return;
    CutSceneData& cut = m_MovieData->CutSceneDataList()[m_CurrentIndex];
    for (OpeningMovieData::OpeningObject& object : cut.Objects) {
        switch (object.Type) {
            case ObjectType::Event:
                if (m_EventReceiver) {
                    if (const Ref<Engine::Animator> animator =
                            m_EventReceiver->Object().GetComponent<Engine::Animator>()) {
                        animator->SetController(nullptr);
                    }
                }
                break;
            case ObjectType::Ball:
                if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
                    // The trail is switched back on while the ball still exists, then the ball is
                    // destroyed.
                    if (shots->Ballet()) {
                        if (const Ref<PitchingBallBehaviour> behaviour = shots->PitchingBallBehaviour()) {
                            behaviour->SetTrailUpdating(true);
                        }
                    }
                    shots->DestroyBall();
                }
                break;
            case ObjectType::Camera:
            case ObjectType::MayaCamera:
                if (const Ref<CameraAnimationController> camera = CameraAnimationController::I()) camera->StopOpening();
                break;
            default: break;
        }
        object.Reset();
    }
    if (m_EventReceiver) m_EventReceiver->FinishCutScene();
    const bool audience = cut.Option.UseAudience;
    // The crowd loop runs on only if the next cut has the same audience setting. From on to on it
    // is left alone; from on to off, from off to on and after the last cut it fades out, and a
    // following cut with an audience starts it again in SetupOption.
    if (!AnyNextCutScene([audience](CutSceneData& next) { return next.Option.UseAudience == audience; }) &&
        SoundManager::IsValid()) {
        SoundManager::I()->StopStadium(SoundManager::StadiumAudioKind::Mainloop, kCrowdFade);
    }
    // Comes after the objects' Reset, so the cut has let go of its objects before their bundles
    // are released.
    UnloadUnuseAssetBundle();
}

// Releases, between two cuts, the movie bundles that no later cut names. On the last cut it
// returns at once.
void TutorialGameStateMovieBase::UnloadUnuseAssetBundle() {
    if (!CanStepNextCutScene()) return;
    m_UnloadAssetBundleNames.clear();
    // Anchored at the start and built once: "Opening/MovieAnimator_A" matches,
    // "Common/Opening/MovieAnimator" does not. Bundles outside this prefix are never released
    // here.
    static const std::regex kMovieBundles("^Opening/MovieAnimator");
    std::vector<CutSceneData>& cuts = m_MovieData->CutSceneDataList();
    for (const std::string& name : m_UsedAssetBundleNames) {
        if (!std::regex_search(name, kMovieBundles)) continue;
        // Searches from the next cut to the end, not just the next one, so a bundle that pauses
        // for a cut and comes back stays loaded. The start of the range is valid because
        // CanStepNextCutScene has passed.
        const bool needed = std::any_of(cuts.begin() + m_CurrentIndex + 1, cuts.end(),
                                        [&name](CutSceneData& later) { return later.IsAnyAssetBundleName(name); });
        if (!needed) m_UnloadAssetBundleNames.push_back(name);
    }
    if (m_UnloadAssetBundleNames.empty()) return;
    // Names are gathered first and erased in this second loop, because erasing from
    // m_UsedAssetBundleNames while iterating over it would invalidate the iterator.
    for (const std::string& name : m_UnloadAssetBundleNames) {
        if (AssetBundleManager::IsValid()) AssetBundleManager::I()->Release(name, true);
        std::erase(m_UsedAssetBundleNames, name);
    }
    // Assets that nothing holds any more are freed as their last holder lets go.
    m_UnloadAssetBundleNames.clear();
}

// Clears all roles before each cut, so a character the new cut does not cast stays hidden. The
// current batter, pitcher and catcher may also be in the lists below; a second reset sets the same
// values again.
void TutorialGameStateMovieBase::ResetMovieCharacter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    ResetCharacter(characters->CurrentBatterController());
    ResetCharacter(characters->CurrentPitcherController());
    ResetCharacter(characters->CurrentCatcherController());
    ResetCharacter(characters->UmpireController());
    ResetCharacter(characters->FirstCoacherController());
    ResetCharacter(characters->ThirdCoacherController());
    for (const Ref<BatterControllerSkelton>& batter : characters->CurrentBatterControllers()) ResetCharacter(batter);
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers())
        ResetCharacter(fielder);
    for (const Ref<GameCharacterController>& umpire : characters->BaseUmpireControllers()) ResetCharacter(umpire);
}

// The three movies.

template <TutorialGameDirector::State kState, TutorialId kClear>
void TutorialGameStateMovieOf<kState, kClear>::OnComplete() {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->ClearTutorial(kClear);
}

// OnComplete is defined in this source file and not in the header, so each pair of state and id
// needs its instantiation here. A further movie class without one would fail to link.
template class TutorialGameStateMovieOf<TutorialGameDirector::State::OpeningMovie, TutorialId::OpeningMovie>;
template class TutorialGameStateMovieOf<TutorialGameDirector::State::PitcherMovie, TutorialId::PitcherMovie>;
template class TutorialGameStateMovieOf<TutorialGameDirector::State::TitleMovie, TutorialId::TitleMovie>;

void TutorialGameStateOpeningMovie::OnEnter() {
    TutorialGameStateMovieBase::OnEnter();
    if (!SoundManager::IsValid()) return;
    SoundManager::I()->TransitionTo(SoundManager::Snapshot::InGameDefault, 1);
    // The callback captures nothing and looks the sound manager up again when it runs, so it does
    // not depend on this state still being active or alive.
    Engine::Tweens::DelayedCall(kLiveSnapshotDelay, Action([] {
                                    if (SoundManager::IsValid()) {
                                        SoundManager::I()->TransitionToInGameSnapshot(
                                            SoundManager::InGameSnapshotType::Live,
                                            SoundManager::InGameSnapshotWeight::LowMiddle, 1);
                                    }
                                }));
}

std::shared_ptr<OpeningMovieData> TutorialGameStateOpeningMovie::LoadMovieData() {
    return LoadMovie("Data/OpeningMovie_01");
}

std::shared_ptr<OpeningMovieData> TutorialGameStatePitcherMovie::LoadMovieData() {
    return LoadMovie("Data/OpeningMovie_02");
}

std::shared_ptr<OpeningMovieData> TutorialGameStateTitleMovie::LoadMovieData() {
    return LoadMovie("Data/OpeningMovie_03");
}

}  // namespace Korvex
