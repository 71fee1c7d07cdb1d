/*
 * Stages the career player on the calendar screen: loads the bundles, builds the avatar and its
 * camera rig, and plays animations with matching camera cuts and sounds. Setup has to run before
 * CreateCharacter, since it makes the rig and the builder and fetches the player record. The Play
 * methods then drive the avatar, and several also pick a camera group of the rig. Groups are found
 * by name among the rig's direct children, and a group that is already on is mostly left as it is.
 * The scenario methods switch between the player's camera and the manager's.
 */
#include "src/outgame/career/CareerCharaManager.h"

#include <array>
#include <string_view>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScenarioRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/story/ScenarioUIManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/stage/CareerHighAvatar.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CareerCharaManager)

namespace {

using ExtensionMethod::SetActive;

// The rig's camera groups.
constexpr const char* kIdle = "Idle";
constexpr const char* kPitcherIdle = "PitcherIdle";
constexpr const char* kStart = "Start";
constexpr const char* kPitcherStart = "PitcherStart";
constexpr const char* kAction = "Action";
constexpr const char* kPitcherAction = "PitcherAction";
constexpr const char* kResult = "Result";
constexpr const char* kPitcherResult = "PitcherResult";
constexpr const char* kMoundRoot = "CareerHigh_PitcherMoundRoot";
constexpr const char* kStartIdleCamera = "CareerHigh_Cam_idle_01";
// Searched for anywhere in a result camera's name, so "Cam_L" and "Cam_L_02" both count as left; a
// name without it counts as right.
constexpr std::string_view kLeftMark = "_L";

/// Where a left-sided batter's action cameras stand.
struct ActionPlace {
    const char* name;
    float x;
};
// The names must equal the children of the Action group, which are also the names that PlayResult
// asks for. "FourBall" has no entry and keeps its place from the rig.
constexpr std::array<ActionPlace, 4> kLeftActionX = {
    {{"Hit", -3.3F}, {"Homerun", 4.45F}, {"Out", -2.25F}, {"StrikeOut", 10.0F}}};
/// The turn of the pitcher's action cameras towards him, and where his day-result camera stands.
constexpr float kPitcherActionYaw = 13.0F;
constexpr float kPitcherActionLeftX = 1.2F;
constexpr float kPitcherResultX = 0.45F;
constexpr float kStartLeftX = -10.0F;
/// The manager's place when the stadium has no bench.
constexpr Vector3 kNoBench{0, 0, -15};
constexpr int kPitcherBoxInTypes = 3;
constexpr int kBatterBoxInTypes = 5;

constexpr std::array<const char*, 5> kAnimators = {"CareerHighBatter_R", "CareerHighBatter_L", "CareerHighPitcher_R",
                                                   "CareerHighPitcher_L", "CareerFacial"};

// Looks at direct children only and takes the first match. A null parent gives null, so lookups
// can be chained without checks in between.
Ref<SceneObject> ChildNamed(const Ref<SceneObject>& parent, std::string_view name) {
    if (!parent) return nullptr;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child && child->Name() == name) return child;
    }
    return nullptr;
}

Ref<SceneObject> FirstChild(const Ref<SceneObject>& parent) {
    return parent && parent->ChildCount() > 0 ? parent->Child(0) : nullptr;
}

// Changes x alone and keeps y and z as the rig has them. A null object is ignored, so a camera
// missing from the rig is skipped.
void SetLocalX(const Ref<SceneObject>& object, float x) {
    if (!object) return;
    Vector3 position = object->LocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}

void SetLocalYaw(const Ref<SceneObject>& object, float yaw) {
    if (!object) return;
    Vector3 angles = object->LocalEulerAngles();
    angles.y = yaw;
    object->SetLocalEulerAngles(angles);
}

/// Activates only the child at `index`.
void ActivateOnly(const Ref<SceneObject>& parent, int index) {
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i) SetActive(parent->Child(i), i == index);
}

// If no child has the name, all of them end up switched off.
void ActivateOnly(const Ref<SceneObject>& parent, std::string_view name) {
    if (!parent) return;
    for (const Ref<SceneObject>& child : parent->Children()) SetActive(child, child->Name() == name);
}

// Every value but RIGHT counts as left. The choice of the pitcher's visible hand in PlayPose and
// SetPlayCameraResult compares with LEFT itself instead.
bool IsLeft(Baseball::Hand hand) {
    return hand != Baseball::Hand::RIGHT;
}

void PlaySe(SoundId::InGame id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1.0F, false);
}

}  // namespace

// Loading

void CareerCharaManager::LoadCommonAssetBundle(uint32_t stadium, Action onComplete) {
    const Ref<AvatarLoadManager> loader = AvatarLoadManager::I();
    if (!loader) {
        Engine::Log::Error("the career calendar has no avatar loader");
        return;
    }
    loader->AssetBundleLoad(stadium, std::move(onComplete));
}

// Starts the stadium load and the player's load together. If the loader or the career data is
// missing, it only logs, and onComplete does not run.
void CareerCharaManager::LoadCharaAssetBundle(uint32_t stadium, Action onComplete) {
    const Ref<AvatarLoadManager> loader = AvatarLoadManager::I();
    const Ref<CareerDataManager> data = CareerDataManager::I();
    if (!loader || !data) {
        Engine::Log::Error("the career calendar has no avatar loader or career data");
        return;
    }
    // Both loads share one completion, which calls back from its second call on.
    const auto calls = std::make_shared<int>(0);
    // The counter sits behind a shared_ptr so that copies of this action count together. The first
    // call makes it 1 and is silent, the second makes it 2 and calls back.
    const Action shared = [calls, onComplete] {
        if (++*calls >= 2 && onComplete) onComplete();
    };
    loader->AssetBundleLoad(stadium, shared);
    AvatarLoadManager::PlayerList players;
    // Without a player the list stays empty, but the second load is still started, because the
    // counter waits for two calls.
    if (const std::shared_ptr<PlayerInfo> player = data->Player()) players.push_back(player);
    loader->LoadCharaAssetBundle(players, stadium, shared);
}

void CareerCharaManager::LoadAnimatorAssetBundle(Action onComplete) {
    const Ref<AvatarNpcLoader> loader = Object().AddComponent<AvatarNpcLoader>();
    // The names have to be requested before LoadAssetBundle starts the load. The fixed set covers
    // both hands of batter and pitcher, and the player's own animation is added when there is one.
    for (const char* name : kAnimators) loader->RequestAnimatorBundle(std::string(name));
    const Ref<CareerDataManager> data = CareerDataManager::I();
    if (const std::shared_ptr<PlayerInfo> player = data ? data->Player() : nullptr) {
        loader->RequestCharacterAnimatorBundle(player->AnimationName(false));
    }
    loader->LoadAssetBundle(std::move(onComplete), true);
}

// Building

void CareerCharaManager::Setup() {
    // Gives the player's camera the screen before the rig is hung under it.
    ChangeCamera(m_PlayerCamera);
    if (ResourceManager::IsValid()) {
        m_playerCameraRoot = ResourceManager::I()->InstantiateSceneObject(kCameraRigPath, m_PlayerCamera, -1);
    }
    if (m_playerCameraRoot) {
        // Clears the offset the rig may have been saved with, so that its cameras are placed
        // relative to m_PlayerCamera.
        m_playerCameraRoot->SetLocalPosition(Vector3::Zero);
        m_playerCameraRoot->SetLocalEulerAngles(Vector3::Zero);
        m_playerCameraRoot->SetLocalScale(Vector3::One);
    } else {
        Engine::Log::Error(std::string("the career camera rig is missing: ") + kCameraRigPath);
    }
    m_CharaBuilder = std::make_shared<CharacterBuilder>(Ref<SceneObject>(Object()));
    const Ref<CareerDataManager> data = CareerDataManager::I();
    m_pi = data ? data->Player() : nullptr;
    // Without a player the hand is unknown, so the cameras are neither mirrored nor set to the
    // idle cut.
    if (!m_pi) return;
    // The rig is laid out for a right-handed batter. For the left side each camera is mirrored
    // within its parent: x = 2 with a yaw of 30 becomes x = -2 with a yaw of -30.
    if (IsLeft(m_pi->BattingHands()) && m_playerCameraRoot) {
        // Inactive objects are included because most groups are switched off at any time, and
        // their cameras would be missed otherwise.
        for (const Ref<Engine::Camera>& camera :
             m_playerCameraRoot->GetComponentsInChildren<Engine::Camera>(Inactive::Include)) {
            const Ref<SceneObject> lens(camera->Object());
            Vector3 position = lens->LocalPosition();
            position.x = -position.x;
            lens->SetLocalPosition(position);
            SetLocalYaw(lens, -lens->LocalEulerAngles().y);
        }
    }
    SetPlayCameraIdle();
}

// Builds the avatar, then moves its root and the rig's groups to suit the player's role and hand.
// It relies on m_pi from Setup; without it the player is placed as a right-handed batter.
void CareerCharaManager::CreateCharacter(uint32_t stadium) {
    CreateMy(stadium);
    bool left = false;
    if (IsPitcherByRecord()) {
        // For a pitcher `left` means the throwing hand, for a batter the batting side. The camera
        // steps below use whichever was chosen here.
        left = IsLeft(m_pi->PitchingHands());
        if (m_CharacterRoot) m_CharacterRoot->SetPosition({0, 0, kMoundDistance});
    } else {
        left = m_pi && IsLeft(m_pi->BattingHands());
        // The batter stands beside the plate: a left-sided one at +kBatterOffset, a right-sided
        // one at -kBatterOffset.
        if (m_CharacterRoot) m_CharacterRoot->SetLocalPosition({left ? kBatterOffset : -kBatterOffset, 0, 0});
    }
    if (m_PlayerCamera) m_PlayerCamera->SetLocalPosition(Vector3::Zero);

    const float batterX = left ? kBatterOffset : -kBatterOffset;
    if (const Ref<SceneObject> idle = FirstChild(RigGroup(kIdle))) idle->SetLocalPosition({batterX, 0, 0});
    const Ref<SceneObject> start = FirstChild(RigGroup(kStart));
    if (start) {
        start->SetLocalPosition({batterX, 0, 0});
        // Replaces the position set just above, so for the left side the start cameras end at x =
        // -10 and not at batterX.
        if (left) start->SetLocalPosition({kStartLeftX, 0, 0});
    }
    if (const Ref<SceneObject> result = RigGroup(kResult)) result->SetLocalPosition(Vector3::Zero);
    SetLocalX(RigGroup(kPitcherResult), kPitcherResultX);
    if (left) {
        if (const Ref<SceneObject> action = RigGroup(kAction)) {
            for (const ActionPlace& place : kLeftActionX) SetLocalX(ChildNamed(action, place.name), place.x);
        }
    }
    if (const Ref<SceneObject> pitcherAction = RigGroup(kPitcherAction)) {
        if (left) SetLocalX(pitcherAction, kPitcherActionLeftX);
        for (const Ref<SceneObject>& child : pitcherAction->Children()) {
            // The turn goes on the first object below each action camera's node, so the node keeps
            // its own rotation: 13 degrees for a right-hander, -13 for a left-hander.
            SetLocalYaw(FirstChild(child), left ? -kPitcherActionYaw : kPitcherActionYaw);
        }
    }
    if (const Ref<SceneObject> camera = ChildNamed(start, kStartIdleCamera)) {
        // Negates the current yaw, so 30 becomes -30. The result depends on the value found, so
        // the step counts on running once for each rig.
        SetLocalYaw(camera, -camera->LocalEulerAngles().y);
    }
}

// Builds the avatar from the career player and hangs it under m_CharacterRoot. When no avatar can
// be made, m_MyCharacter is not assigned, and the Play methods return early while it is null.
void CareerCharaManager::CreateMy(uint32_t stadium) {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    const std::shared_ptr<PlayerInfo> player = data ? data->Player() : nullptr;
    if (!player || !m_CharaBuilder) {
        Engine::Log::Error("the career calendar has no career player to build");
        return;
    }
    m_Controller = m_CharaBuilder->CreateCareerHighAvatar(*player, Ref<SceneObject>(Object()), stadium);
    if (!m_Controller) return;
    m_MyCharacter = m_Controller->Object().AddComponent<CareerHighAvatar>();
    // The component needs its controller before SetupAnimator can work on it.
    m_MyCharacter->Setup(m_Controller);
    m_MyCharacter->SetupAnimator();
    SceneObject& body = m_Controller->Object();
    body.SetParent(m_CharacterRoot, Keep::LocalValues);
    // Resets the transform after the change of parent, so the position comes from m_CharacterRoot
    // alone, which CreateCharacter moves.
    body.SetLocalPosition(Vector3::Zero);
    body.SetLocalRotation(Quaternion::Identity);
    body.SetLocalScale(Vector3::One);
    // Has to follow the reset above, which would undo it. The pitcher is turned half round, while
    // the batter keeps the identity rotation.
    if (IsPitcherByData()) body.SetLocalEulerAngles({0, -180, 0});
    // The avatar starts hidden, so it appears only after a call to Show.
    Hide();
}

// Places the scenario's manager in the stadium. His avatar is hung under m_KantokuRoot, so moving
// or switching that root takes him along.
void CareerCharaManager::SetupCareerScenario() {
    const Ref<ScenarioManager> scenario = ScenarioManager::I();
    const std::shared_ptr<ScenarioCharaInfo> manager =
        scenario ? scenario->GetScenarioInfo(Adventure::CHARA_MODEL_TYPE::MANAGER) : nullptr;
    if (manager && manager->Avatar && m_KantokuRoot) {
        manager->Avatar->Object().SetParent(m_KantokuRoot, Keep::LocalValues);
    }
    const Ref<CareerManager> career = CareerManager::I();
    const Ref<StageBuilder> stage = career ? career->GetStageBuilder() : nullptr;
    const Ref<SceneObject> bench = stage ? stage->GetBench() : nullptr;
    if (m_KantokuRoot) {
        if (bench) {
            // Copies the bench's local values unchanged, which puts the root at the bench as long
            // as both parents share the same frame.
            m_KantokuRoot->SetLocalPosition(bench->LocalPosition());
            m_KantokuRoot->SetLocalEulerAngles(bench->LocalEulerAngles());
        } else {
            // Only the position is set here; the rotation stays as it was.
            m_KantokuRoot->SetLocalPosition(kNoBench);
        }
    }
    if (const Ref<ScenarioUIManager> ui = ScenarioUIManager::I()) ui->SetupForCareer();
}

// Staging

void CareerCharaManager::Show() {
    if (m_MyCharacter) m_MyCharacter->Visible();
}

void CareerCharaManager::Hide() {
    if (m_MyCharacter) m_MyCharacter->Hidden();
}

void CareerCharaManager::PlayIdle() {
    if (!m_MyCharacter) return;
    m_MyCharacter->Idle();
    m_MyCharacter->FacialResultNormal();
}

void CareerCharaManager::PlayWalking() {
    if (m_MyCharacter) m_MyCharacter->Walking();
}

void CareerCharaManager::PlayJog() {
    if (m_MyCharacter) m_MyCharacter->Jogging();
}

// The strongest of the five moods. Each mood pairs a face with a body animation, and
// PlayConditionEffect maps the player's condition onto them.
void CareerCharaManager::PlayWinWin() {
    if (!m_MyCharacter) return;
    m_MyCharacter->FacialResultGood2();
    m_MyCharacter->Win2();
}

void CareerCharaManager::PlayWin() {
    if (!m_MyCharacter) return;
    m_MyCharacter->FacialResultGood1();
    m_MyCharacter->Win1();
}

void CareerCharaManager::PlayNormal() {
    if (!m_MyCharacter) return;
    m_MyCharacter->FacialResultNormal();
    m_MyCharacter->Normal();
}

void CareerCharaManager::PlayLose() {
    if (!m_MyCharacter) return;
    m_MyCharacter->FacialResultBad1();
    m_MyCharacter->Lose1();
}

void CareerCharaManager::PlayLoseLose() {
    if (!m_MyCharacter) return;
    m_MyCharacter->FacialResultBad2();
    m_MyCharacter->Lose2();
}

// Plays one of several entrances, cuts to the start cameras and calls back when the animation has
// ended. Without an avatar it returns at once and does not call back.
void CareerCharaManager::PlayBoxIn(Action onComplete) {
    if (!m_MyCharacter) return;
    int type = 0;
    if (IsPitcherByRecord()) {
        type = Engine::Random::Range(0, kPitcherBoxInTypes);
        // The pitcher's height is set to 0, while the batter's is left to SetFootOnSoil.
        Vector3 position = m_MyCharacter->Object().LocalPosition();
        position.y = 0;
        m_MyCharacter->Object().SetLocalPosition(position);
    } else {
        type = Engine::Random::Range(0, kBatterBoxInTypes);
        m_MyCharacter->SetFootOnSoil();
    }
    m_MyCharacter->BoxIn(type);
    m_MyCharacter->FacialResultNormal();
    SetPlayCameraStart();
    StartRoutine(WaitBoxIn(std::move(onComplete)));
}

// The callback is taken by value, so the coroutine owns it while it waits.
Routine CareerCharaManager::WaitBoxIn(Action onComplete) {
    // Also ends when the avatar is gone, so the callback still runs and the caller is not left
    // waiting.
    co_await Until(Bind(this, [this] { return !m_MyCharacter || m_MyCharacter->IsBoxInEnd(); }));
    if (onComplete) onComplete();
}

void CareerCharaManager::PlayPose() {
    if (!m_MyCharacter) return;
    if (IsPitcherByData()) {
        // The throwing hand gets the pitching shape and the other is hidden; a left-hander's goes
        // into the first argument.
        if (m_pi && m_pi->PitchingHands() == Baseball::Hand::LEFT) {
            m_MyCharacter->ChangeHand(AvatarHandType::Pitching, AvatarHandType::Hide);
        } else {
            m_MyCharacter->ChangeHand(AvatarHandType::Hide, AvatarHandType::Pitching);
        }
        m_MyCharacter->Idle();
    } else {
        m_MyCharacter->Pose();
    }
    m_MyCharacter->FacialResultNormal();
    m_MyCharacter->SetFootOnSoil();
    SetPlayCameraIdle();
}

// Shows one result from the player's side. The first matching test wins, so a home run is tested
// before a hit and takes its own branch even if IsHit would accept it too. The result is the
// batter's, so what pleases a batter gives the pitcher a bad face.
void CareerCharaManager::PlayResult(BattingResultType result) {
    if (!m_MyCharacter) return;
    namespace X = InGameExtension;
    CareerHighAvatar& avatar = *m_MyCharacter;
    if (IsPitcherByData()) {
        if (X::IsHomeRun(result)) {
            avatar.Homerun();
            avatar.FacialBad1();
            SetPlayCameraAction("PitcherMoundBad");
            PlaySe(SoundId::InGame::Pitching_Normal);
        } else if (X::IsHit(result) || X::IsSacrificeBunt(result) || X::IsSacrificeFly(result)) {
            avatar.Hit();
            avatar.FacialBad1();
            SetPlayCameraAction("PitcherMoundBad");
            PlaySe(SoundId::InGame::Pitching_Normal);
        } else if (X::IsStrikeOut(result)) {
            avatar.FacialGood1();
            avatar.StrikeOut();
            SetPlayCameraAction("PitcherMoundGood");
            PlaySe(SoundId::InGame::Pitching_Perfect);
        } else if (X::IsEasyOut(result)) {
            avatar.FacialGood1();
            avatar.Out();
            SetPlayCameraAction("PitcherMoundGood");
            PlaySe(SoundId::InGame::Pitching_Perfect);
        } else {
            // Takes whatever no test above matched. The face is not changed, so the pitcher keeps
            // his earlier expression.
            avatar.FourBall();
            SetPlayCameraAction("PitcherMoundGood");
            PlaySe(SoundId::InGame::Pitching_Normal);
        }
        return;
    }
    if (X::IsHomeRun(result)) {
        avatar.Homerun();
        avatar.FacialGood2();
        SetPlayCameraAction("Homerun");
        PlaySe(SoundId::InGame::Bat_Hit_Perfect);
    } else if (X::IsHit(result) || X::IsSacrificeFly(result) || X::IsError(result)) {
        avatar.Hit();
        avatar.FacialGood1();
        SetPlayCameraAction("Hit");
        PlaySe(SoundId::InGame::Bat_Hit_Best);
    } else if (X::IsSacrificeBunt(result)) {
        avatar.Bunt();
        avatar.FacialGood1();
        // The bunt shares the strikeout's camera.
        SetPlayCameraAction("StrikeOut");
        PlaySe(SoundId::InGame::Bat_Bunt_Push);
    } else if (X::IsStrikeOut(result)) {
        avatar.StrikeOut();
        avatar.FacialBad1();
        SetPlayCameraAction("StrikeOut");
        PlaySe(SoundId::InGame::Bat_Swing);
    } else if (X::IsEasyOut(result)) {
        avatar.Out();
        avatar.FacialBad1();
        SetPlayCameraAction("Out");
        PlaySe(SoundId::InGame::Bat_Hit_Normal);
    } else {
        avatar.FourBall();
        avatar.FacialGood1();
        SetPlayCameraAction("FourBall");
        PlaySe(SoundId::InGame::Bat_Hit_Graze);
    }
}

bool CareerCharaManager::IsActionAfterAnim() const {
    return m_MyCharacter && m_MyCharacter->IsActionAfterAnim();
}

void CareerCharaManager::PlayConditionEffect(Career::Condition condition) {
    // Clears the previous effect before m_PlayingEffect is overwritten, since its number would be
    // lost afterwards.
    HideEffect();
    using C = Career::Condition;
    using E = CareerEffect::EffectType;
    switch (condition) {
        case C::Worst:
            PlayLoseLose();
            m_PlayingEffect = static_cast<int>(E::ConditionWorst);
            break;
        case C::Bad:
            PlayLose();
            m_PlayingEffect = static_cast<int>(E::ConditionBad);
            break;
        case C::Normal:
            PlayNormal();
            m_PlayingEffect = static_cast<int>(E::ConditionNormal);
            break;
        case C::Good:
            PlayWin();
            m_PlayingEffect = static_cast<int>(E::ConditionGood);
            break;
        case C::Great:
        // Great and Best share one animation and one effect.
        case C::Best:
            PlayWinWin();
            m_PlayingEffect = static_cast<int>(E::ConditionBest);
            break;
        // An unknown condition plays nothing, and m_PlayingEffect stays INT_MIN from the call to
        // HideEffect.
        default: break;
    }
}

void CareerCharaManager::HideEffect() {
    // INT_MIN stands for no effect, which leaves 0 free as a real effect number.
    if (m_PlayingEffect != INT_MIN) {
        if (const Ref<CareerEffect> effects = CareerEffect::I(); effects && effects->EffectMapping()) {
            effects->EffectMapping()->Hide(static_cast<CareerEffect::EffectType>(m_PlayingEffect));
        }
    }
    // Reset even when there was no CareerEffect to ask, so a second call does nothing.
    m_PlayingEffect = INT_MIN;
}

// Camera cuts

Ref<SceneObject> CareerCharaManager::RigGroup(const std::string& name) const {
    return ChildNamed(m_playerCameraRoot, name);
}

// Leaves one group of the rig on and switches its siblings off, so two groups do not render at
// once. A name that the rig lacks switches every group off.
void CareerCharaManager::ChangePlayerCamera(const std::string& name) {
    ActivateOnly(m_playerCameraRoot, name);
}

// Goes back to the idle cut for the player's role. The idle group of the other role goes off
// first, even when the right one is already on.
void CareerCharaManager::SetPlayCameraIdle() {
    const bool pitcher = IsPitcherByRecord();
    const Ref<SceneObject> target = RigGroup(pitcher ? kPitcherIdle : kIdle);
    SetActive(RigGroup(pitcher ? kIdle : kPitcherIdle), false);
    // An idle cut that is already on is kept, so repeated calls do not jump to another variant.
    if (!target || target->ActiveSelf()) return;
    target->SetActive(true);
    if (!pitcher) {
        // The batter's variants lie one level deeper, below the group's first child, and one is
        // drawn at random.
        const Ref<SceneObject> variants = FirstChild(target);
        if (variants && variants->ChildCount() > 0)
            ActivateOnly(variants, Engine::Random::Range(0, variants->ChildCount()));
    } else {
        ActivateOnly(target, std::string_view(kMoundRoot));
        ChangePlayerCamera(kPitcherIdle);
    }
    // The batter's branch does not go through ChangePlayerCamera, so his action, result and start
    // groups are switched off here. For the pitcher that call has already done it.
    for (const char* group : {kAction, kPitcherAction, kResult, kStart}) SetActive(RigGroup(group), false);
}

void CareerCharaManager::SetPlayCameraStart() {
    const char* name = IsPitcherByData() ? kPitcherStart : kStart;
    const Ref<SceneObject> group = RigGroup(name);
    if (!group) return;
    // An empty group skips the draw and uses 0, which matches no child.
    const int index = group->ChildCount() > 0 ? Engine::Random::Range(0, group->ChildCount()) : 0;
    if (group->ActiveSelf()) return;
    group->SetActive(true);
    ActivateOnly(group, index);
    ChangePlayerCamera(name);
}

void CareerCharaManager::SetPlayCameraAction(const std::string& name) {
    const char* groupName = IsPitcherByData() ? kPitcherAction : kAction;
    const Ref<SceneObject> group = RigGroup(groupName);
    // The first cut holds until another group takes over: after "Hit", a call with "Out" changes
    // nothing unless the idle, start or result cut came in between.
    if (!group || group->ActiveSelf()) return;
    group->SetActive(true);
    ActivateOnly(group, std::string_view(name));
    ChangePlayerCamera(groupName);
}

// Cuts to the day's result. A pitcher first gets bare hands in place of the pitching shape, and a
// batter gets the cameras for his side.
void CareerCharaManager::SetPlayCameraResult() {
    const char* groupName = kResult;
    if (IsPitcherByData()) {
        if (m_MyCharacter) {
            if (m_pi && m_pi->PitchingHands() == Baseball::Hand::LEFT) {
                m_MyCharacter->ChangeHand(AvatarHandType::BareHands_Hold, AvatarHandType::Hide);
            } else {
                m_MyCharacter->ChangeHand(AvatarHandType::Hide, AvatarHandType::BareHands_Hold);
            }
        }
        groupName = kPitcherResult;
    } else {
        const Ref<SceneObject> result = RigGroup(kResult);
        SetActive(result, true);
        // Without a record the right-hand cameras are used.
        const Baseball::Hand hand = !m_pi                 ? Baseball::Hand::RIGHT
                                    : IsPitcherByRecord() ? m_pi->PitchingHands()
                                                          : m_pi->BattingHands();
        if (result) {
            for (const Ref<SceneObject>& child : result->Children()) {
                // For a left-sided player this turns on the children whose name has the mark and
                // turns off the rest; for a right-sided one it is the reverse.
                child->SetActive((child->Name().find(kLeftMark) != std::string::npos) == IsLeft(hand));
            }
        }
    }
    ChangePlayerCamera(groupName);
}

void CareerCharaManager::ChangeCamera(Ref<SceneObject> camera) {
    // The null test matters: without it a null argument would equal a missing camera and count as
    // a match. Passing neither camera switches both off.
    SetActive(m_PlayerCamera, m_PlayerCamera && camera == m_PlayerCamera);
    SetActive(m_KantokuCamera, m_KantokuCamera && camera == m_KantokuCamera);
}

void CareerCharaManager::ChangeCameraToPlayer() {
    ChangeCamera(m_PlayerCamera);
}

// The cut is immediate, so onMoveFinish runs before this method returns, and the caller must be
// ready for it by then.
void CareerCharaManager::StartScenario(Action onMoveFinish) {
    SetActive(m_KantokuRoot, true);
    ChangeCamera(m_KantokuCamera);
    if (onMoveFinish) onMoveFinish();
}

// Undoes StartScenario. Hiding the root also hides the manager's avatar below it.
void CareerCharaManager::EndScenario() {
    SetActive(m_KantokuRoot, false);
    ChangeCamera(m_PlayerCamera);
}

// Asks the career data at the moment of the call, while IsPitcherByRecord asks the record that
// Setup stored. Both answer false when their source is missing, so the player is then treated as a
// batter.
bool CareerCharaManager::IsPitcherByData() const {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    return data && data->IsPitcher();
}

bool CareerCharaManager::IsPitcherByRecord() const {
    return m_pi && m_pi->IsPitcher();
}

}  // namespace Korvex
