/*
 * Each fixed step advances the play's frame counter and, while supervision is on, steps the filled
 * slots, writes the trace and calls the play-step listener. Slots are filled from the match's
 * managers when supervision starts and emptied when it ends. Draws go through `Stream`, which
 * counts them, so that a seed and four counts are enough to rebuild the streams; seeding has to
 * come before the first draw, and `Initialize` does it. The rest binds the touch pad to the
 * batting controller and moves one shared catch-error icon between the manager and a character.
 */
#include "src/match/rules/control/InGameControlManager.h"

#include "engine/animation/Animator.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamMatchHooks.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/hud/CatchErrorIcon.h"
#include "src/match/input/UserControlListener.h"
#include "src/match/input/UserControllerBatting.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/PlayTrace.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(InGameControlManager)

// The players' strike zones are drawn from the match's default stream, so that replays repeat them.
[[maybe_unused]] static const bool kDrawsForTheTeams = [] {
    // The hooks look the manager up at each call, so they can be installed during static
    // initialisation, before any manager exists. `hasRandomStreams` has to be asked before
    // `drawDefault`, which uses the instance unchecked.
    TeamMatchHooks& hooks = TeamMatchHooks::Get();
    hooks.hasRandomStreams = [] { return InGameControlManager::IsValid(); };
    hooks.drawDefault = [](int32_t max, const std::source_location& where) {
        return InGameControlManager::I()->GetRandomNumber(max, InGameControlManager::RandomType::Default, where);
    };
    return true;
}();

InGameControlManager::InGameControlManager() = default;

InGameControlManager::~InGameControlManager() = default;

void InGameControlManager::Initialize() {
    // Only needs to differ between matches; the shared seed of a real-time match replaces it.
    SetRandomSeed(static_cast<int32_t>(static_cast<uint32_t>(Time::TickCount())));
    m_UserControlListener = Object().AddComponent<UserControlListener>();
    m_UserControlListener->SetUseTouchpad(true);
    m_UserControlListener->Clear();
}

void InGameControlManager::OnDestroyed() {
    if (m_UserControlListener) {
        m_UserControlListener->SetUseTouchpad(false);
        Destroy(m_UserControlListener);
    }
    SingletonComponent::OnDestroyed();
}

void InGameControlManager::Setup() {
    SetupCatchErrorIcon();
    // A seed handed over by the set-up screen or the lobby decides the match's streams from its first draw.
    ApplySharedSeed();
}

void InGameControlManager::SetupCatchErrorIcon() {
    // A second call keeps the icon already made. A call before the effects exist leaves it null,
    // which the icon methods take as nothing to show.
    if (m_CatchErrorIcon || !InGameEffect::IsValid()) return;
    const Ref<SceneObject> effect = InGameEffect::I()->InstantiateEffect(InGameEffect::EffectType::CatchError, nullptr);
    if (!effect) return;
    m_CatchErrorIcon = effect->AddComponent<CatchErrorIcon>();
    if (!m_CatchErrorIcon) return;
    effect->SetParent(Ref<SceneObject>(&Object()), Keep::LocalValues);
    effect->SetLocalPosition(Vector3::Zero);
    effect->SetLocalRotation(Quaternion::Identity);
    effect->SetLocalScale(Vector3::One);
    effect->SetActive(false);
}

void InGameControlManager::PlayCatchErrorIcon(Ref<GameCharacterController> character) {
    if (!m_CatchErrorIcon) return;
    SceneObject& icon = m_CatchErrorIcon->Object();
    icon.SetActive(true);
    const Ref<GameCharacterAvatar> avatar = character ? character->MyAvatar() : nullptr;
    // Without an avatar or a body bone the icon keeps the parent it has and still plays.
    if (const Ref<SceneObject> body = avatar ? avatar->GetBone(KorvexBodyBones::Body) : nullptr) {
        icon.SetParent(body, Keep::LocalValues);
    }
    // As high as a fielder reaches with a jump.
    icon.SetLocalPosition(Vector3::Up * CharacterDefine::CatchableHeightByJump());
    m_CatchErrorIcon->Play();
}

void InGameControlManager::HideCatchErrorIcon() {
    if (!m_CatchErrorIcon) return;
    SceneObject& icon = m_CatchErrorIcon->Object();
    icon.SetParent(Ref<SceneObject>(&Object()), Keep::LocalValues);
    icon.SetActive(false);
}

void InGameControlManager::PlayErrorIconAutomatically(Ref<GameCharacterController> character) {
    StartRoutine(ErrorIconRoutine(std::move(character)));
}

Routine InGameControlManager::ErrorIconRoutine(Ref<GameCharacterController> character) {
    // Hiding first brings the icon back under the manager, so a character without a body bone does
    // not show it over the previous one.
    HideCatchErrorIcon();
    PlayCatchErrorIcon(character);
    co_await Seconds(2.0f);
    HideCatchErrorIcon();
}

void InGameControlManager::SetupForBatting() {
    if (m_UserControlListener) m_UserControlListener->SetController(std::make_shared<UserControllerBatting>());
}

void InGameControlManager::SetupForPitching() {
    if (m_UserControlListener) m_UserControlListener->Clear();
}

void InGameControlManager::ResetControl() {
    if (m_UserControlListener) m_UserControlListener->Clear();
}

void InGameControlManager::SetAnimatorUpdateMode(bool isNormal) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Engine::AnimatorUpdateMode mode =
        isNormal ? Engine::AnimatorUpdateMode::Normal : Engine::AnimatorUpdateMode::FixedStep;
    std::vector<Ref<GameCharacterController>> controllers;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) controllers.push_back(runner);
    controllers.push_back(characters->CurrentBatterController());
    for (const Ref<GameCharacterController>& controller : controllers) {
        if (!controller) continue;
        if (const Ref<Engine::Animator> animator = controller->MyAnimator()) animator->SetUpdateMode(mode);
    }
}

void InGameControlManager::ClearControlParam() {
    if (m_UserControlListener && m_UserControlListener->Controller()) {
        m_UserControlListener->Controller()->ClearTouchParam();
    }
}

void InGameControlManager::OnFixedStep() {
    // Counted before the objects move, so a draw made in their step and the trace line after it
    // carry the same number: after `ResetFrameCount` the first counted step is 1. Counting and
    // supervising have separate switches.
    if (m_FrameActive) ++m_FrameCounter;
    if (m_IsSupervising) {
        UpdateSupervisingObjects();
        if (PlayTrace::IsOn()) PlayTrace::Step(m_FrameCounter);
        // A copy: the listener may end the supervision or replace itself.
        if (const Action listener = m_PlayStepListener) listener();
    }
}

void InGameControlManager::UpdateSupervisingObjects() {
    for (Slot& slot : m_SupervisedObjects) {
        // The slot is tested just before its own step, because an earlier object's `UpdateMe` may
        // call `EndSupervising`, which empties all slots. The array has a fixed size, so the loop
        // stays valid and passes over the rest.
        if (slot) slot.object->UpdateMe();
    }
}

InGameControlManager::Slot InGameControlManager::LookUp(SupervisedID id) const {
    const auto SlotOf = [](const auto& object) -> Slot {
        if (!object) return {};
        return {Ref<Component>(object), static_cast<ISupervisedAfterBatting*>(object.Get())};
    };
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const auto fielder = [&](RoleType role) { return characters ? SlotOf(characters->GetDefense(role)) : Slot{}; };
    const auto runner = [&](BaseType base) {
        return characters ? SlotOf(characters->GetRunnerBeginningOccupyBase(base)) : Slot{};
    };
    switch (id) {
        case SupervisedID::Ball: {
            const Ref<InGameFieldManager> field = InGameFieldManager::I();
            return field ? SlotOf(field->Ball()) : Slot{};
        }
        case SupervisedID::Event: return SlotOf(InGameEventManager::I());
        case SupervisedID::AI: return SlotOf(AI::InGameAIMaster::I());
        case SupervisedID::Pitcher: return fielder(RoleType::Pitcher);
        case SupervisedID::Catcher: return fielder(RoleType::Catcher);
        case SupervisedID::First: return fielder(RoleType::First);
        case SupervisedID::Second: return fielder(RoleType::Second);
        case SupervisedID::Third: return fielder(RoleType::Third);
        case SupervisedID::Short: return fielder(RoleType::Short);
        case SupervisedID::Left: return fielder(RoleType::Left);
        case SupervisedID::Center: return fielder(RoleType::Center);
        case SupervisedID::Right: return fielder(RoleType::Right);
        case SupervisedID::ThirdRunner: return runner(BaseType::Third);
        case SupervisedID::SecondRunner: return runner(BaseType::Second);
        case SupervisedID::FirstRunner: return runner(BaseType::First);
        case SupervisedID::Batter:
            return characters ? SlotOf(characters->CurrentBatterController().As<RunnerControllerSkelton>()) : Slot{};
        case SupervisedID::Field: return SlotOf(InGameFieldManager::I());
        case SupervisedID::Num: break;
    }
    return {};
}

void InGameControlManager::StartFilledSlots() {
    // Set before the callbacks, so `IsSupervising` already answers true inside
    // `OnStartSupervised`. When `StartSupervising` follows `StartSupervisingOnlyRunners` with no
    // end between them, a runner found again gets `OnStartSupervised` twice.
    m_IsSupervising = true;
    for (Slot& slot : m_SupervisedObjects) {
        if (slot) slot.object->OnStartSupervised();
    }
}

void InGameControlManager::StartSupervising() {
    // The slot index is the `SupervisedID`, so the enum's order is the stepping order: the ball is
    // 0, the pitcher 3, the field 16. All look-ups come before the first callback, so what an
    // object does on starting cannot alter them.
    for (int id = 0; id < kSlotCount; ++id) m_SupervisedObjects[id] = LookUp(static_cast<SupervisedID>(id));
    StartFilledSlots();
}

void InGameControlManager::StartSupervisingOnlyRunners() {
    // Only slots 12 to 14 are written; the others keep their contents, which are empty after
    // `EndSupervising`.
    for (const SupervisedID id : {SupervisedID::ThirdRunner, SupervisedID::SecondRunner, SupervisedID::FirstRunner}) {
        m_SupervisedObjects[static_cast<size_t>(id)] = LookUp(id);
    }
    StartFilledSlots();
}

void InGameControlManager::EndSupervising() {
    if (m_IsSupervising) PlayTrace::Note("end of supervision");
    // Cleared before the callbacks, so `IsSupervising` is already false inside `OnEndSupervised`.
    // A repeated call finds only empty slots. The play-step listener stays set.
    m_IsSupervising = false;
    for (Slot& slot : m_SupervisedObjects) {
        if (slot) slot.object->OnEndSupervised();
        slot = {};
    }
}

// The random streams.

void InGameControlManager::SetRandomSeed(int32_t seed) {
    if (PlayTrace::IsOn()) PlayTrace::Note("seed " + std::to_string(seed));
    m_RandomSeedOrigin = seed;
    // One seed yields a seed of its own for each stream, in `RandomType` order, so draws of one
    // kind do not shift another. A new stream placed before an existing one would change the later
    // seeds, and with them the numbers a replay draws.
    RandomStream seeder(seed);
    for (int stream = 0; stream < kStreamCount; ++stream) {
        m_RandomSeed[stream] = seeder.Next(1, RandomStream::MBIG);
        m_Random[stream].emplace(m_RandomSeed[stream]);
        m_randomCount[stream] = 0;
    }
}

RandomStream& InGameControlManager::Stream(RandomType type) {
    const auto index = static_cast<size_t>(type);
    // Counts one draw per call, so a caller takes exactly one step from the returned stream;
    // otherwise count and position part and a replay drifts. The optional is read unchecked and
    // holds a stream only after `SetRandomSeed`.
    ++m_randomCount[index];
    return *m_Random[index];
}

int32_t InGameControlManager::GetRandomNumber(int32_t max, RandomType type, const std::source_location& where) {
    const int32_t value = Stream(type).Next(max);
    if (type == RandomType::Defense && PlayTrace::IsOn())
        PlayTrace::Draw(static_cast<int>(m_randomCount[static_cast<size_t>(type)]), value, where);
    return value;
}

float InGameControlManager::GetRandomFloat(RandomType type, const std::source_location& where) {
    const double sample = Stream(type).Sample();
    if (type == RandomType::Defense && PlayTrace::IsOn())
        PlayTrace::Draw(static_cast<int>(m_randomCount[static_cast<size_t>(type)]), -1, where);
    // The sample is a double below 1, but one very close to 1 rounds to 1.0f here.
    return static_cast<float>(sample);
}

float InGameControlManager::GetRandomRate(int32_t detail, RandomType type, const std::source_location& where) {
    // Keeps the divisor `detail - 1` above zero. With a detail of 5 the draw is 0 to 4 and the
    // result 0, 0.25, 0.5, 0.75 or 1.
    if (detail <= 2) detail = 100;
    const int32_t value = GetRandomNumber(detail, type, where);
    return static_cast<float>(value) / static_cast<float>(detail - 1);
}

bool InGameControlManager::GetRandomBool(RandomType type, const std::source_location& where) {
    return GetRandomNumber(RandomStream::MBIG, type, where) % 2 == 0;
}

void InGameControlManager::RestoreRandom(int32_t seedOrigin, const std::array<uint32_t, kStreamCount>& counts) {
    // Reseeding zeroes the counts and the repeated draws go through `Stream`, so the counts end
    // equal to those recorded. The bound given to `Next` does not matter, because each call moves
    // the stream one step whatever it is. With counts {3, 0, 1, 0}, `Default` moves three steps
    // and `Steal` one.
    SetRandomSeed(seedOrigin);
    for (int stream = 0; stream < kStreamCount; ++stream) {
        for (uint32_t draw = 0; draw < counts[stream]; ++draw)
            Stream(static_cast<RandomType>(stream)).Next(RandomStream::MBIG);
    }
}

void InGameControlManager::ApplySharedSeed() {
    if (!GlobalDataManager::IsValid()) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Zero means that no seed is shared, and the current streams go on.
    if (data->PvpGameRandomSeed() == 0) return;
    SetRandomSeed(data->PvpGameRandomSeed());
    // Taken once: a later call finds zero and does not restart streams already in use.
    data->SetPvpGameRandomSeed(0);
}

}  // namespace Korvex
