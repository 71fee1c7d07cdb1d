/*
 * Drives the scenery of home: ground circles that fade by a routine, a bus whose animator takes
 * its controller by mode number, and practising characters built at run time. A character's Setup
 * comes first, since it builds the body that the attachment and animation methods need; without
 * that body they change nothing. CarriedBy decides from the animation what the hands hold, and the
 * Attach methods hang those props on the avatar. The circle's fades share m_alpha and m_state, so
 * a new fade picks up where the stopped one left off.
 */
#include "src/outgame/home/characters/HomeScenery.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "src/avatar/AvatarConstants.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/KTool.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(HomeEventCollision)
REGISTER(HomeAreaCircle)
REGISTER(HomeBus)
REGISTER(HomeDummyChara)

namespace {

// Progress per second, so a fade lasts half a second whatever alpha it starts from.
constexpr float kFadesPerSecond = 2;
// The bat and the glove are put on this layer together with their children; AttachBall does not
// set it.
constexpr int kCharacterLayer = 14;

}  // namespace

void HomeAreaCircle::OnCreated() {
    if (const Ref<SceneObject> mesh = Object().Find("Mesh")) m_renderer = mesh->GetComponent<Engine::Renderer>();
    // Comes after the renderer is looked up, so that the material turns transparent too and not
    // just the stored alpha.
    SetAlpha(0);
}

void HomeAreaCircle::SetAlpha(float alpha) {
    // Stored before the renderer check, because the fades start from this value even when there is
    // no mesh.
    m_alpha = alpha;
    if (!m_renderer) return;
    if (const std::shared_ptr<Engine::Material> material = m_renderer->OwnMaterial()) {
        material->SetColor({1, 1, 1, alpha});
    }
}

void HomeAreaCircle::FadeIn() {
    if (m_state == State::In) return;
    // Two running fades would both write the alpha, so the old one stops first. Starting from the
    // current alpha avoids a jump: a fade out caught at 0.4 turns round and climbs from 0.4 to 1.
    m_fade.Stop();
    m_fade = StartRoutine(FadeRoutine(m_alpha, 1));
    m_state = State::In;
}

void HomeAreaCircle::FadeOut() {
    if (m_state == State::Out) return;
    m_fade.Stop();
    m_fade = StartRoutine(FadeRoutine(m_alpha, 0));
    m_state = State::Out;
}

Routine HomeAreaCircle::FadeRoutine(float from, float to) {
    float rate = 0;
    while (true) {
        // With frames of 0.125 s the rate goes 0.25, 0.5, 0.75, 1 and the routine ends on its
        // fourth pass. The alpha is set before the end test, so the last pass still writes its
        // value.
        rate += kFadesPerSecond * TimeManager::DeltaTime3D();
        SetAlpha(Math::Lerp(from, to, rate));
        if (rate >= 1) {
            // Idle means that no fade is running, not that the circle is hidden; Alpha() tells
            // which end it reached.
            m_state = State::Idle;
            co_return;
        }
        co_await NextFrame();
    }
}

void HomeBus::OnCreated() {
    m_animator = GetComponent<Engine::Animator>();
}

std::string HomeBus::ControllerName(int mode) {
    // Pads to two digits: mode 3 gives "HomeBus03", mode 12 gives "HomeBus12".
    return Format("HomeBus{0:D2}", mode);
}

void HomeBus::SetupMode(int mode) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!m_animator || !resources) return;
    m_animator->SetController(
        resources->Load<Engine::AnimatorController>(IO::Category::AnimatorController, ControllerName(mode)));
}

void HomeBus::PlayInAnimation() {
    if (m_animator) m_animator->Play(State_In);
}

void HomeBus::PlayOutAnimation() {
    if (m_animator) m_animator->Play(State_Out);
}

const std::array<int, 16>& HomeDummyChara::AnimationHashes() {
    // Built once, on the first call. The index is the enum's value, so the animations must stay
    // numbered from 0 without gaps, and the table size must grow with the enum.
    static const std::array<int, 16> hashes = [] {
        std::array<int, 16> table{};
        for (int i = 0; i < static_cast<int>(table.size()); ++i) {
            table[static_cast<size_t>(i)] = Engine::NameHash(EnumName(static_cast<AnimationType>(i)));
        }
        return table;
    }();
    return hashes;
}

HomeDummyChara::Carried HomeDummyChara::CarriedBy(AnimationType type) {
    switch (type) {
        case AnimationType::Batting_01_a:
        // Designated initialisers must keep the field order of Carried; fields left out stay
        // false.
        case AnimationType::Swing_01: return {.glovesHold = true, .batRight = true};
        case AnimationType::Batting_01_b: return {.ballLeft = true, .ballRight = true};
        case AnimationType::Catch_01_a:
        case AnimationType::Catch_02_a: return {.ballRight = true, .glove = true};
        case AnimationType::Catch_01_b:
        case AnimationType::Catch_02_b:
        case AnimationType::Knock_01_b: return {.glove = true};
        case AnimationType::Knock_01_a: return {.glovesHold = true, .batRight = true, .ballRight = true};
        default: return {};  // the gym and talk animations carry nothing
    }
}

void HomeDummyChara::Setup(CharacterBuilder& charaBuilder, std::shared_ptr<PlayerInfo> playerInfo, uint32_t stadium,
                           AnimationType animType) {
    // None keeps the animation already held in the reflected field m_animType.
    if (animType != AnimationType::None) m_animType = animType;
    m_playerInfo = playerInfo;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> helmet = resources ? resources->Instantiate(IO::Category::Cap, "itm_met.prefab") : nullptr;
    const Ref<CapAndHelmetControllerSkelton> cap =
        helmet ? helmet->AddComponent<CapAndHelmetControllerSkelton>() : nullptr;
    const Ref<OutGameCharaControllerSkelton> body = charaBuilder.CreateHomeCtrl(playerInfo, Ref<SceneObject>(Object()));
    if (!body) {
        // The helmet is made before the body, so it has to be removed here or it would stay in the
        // scene without a wearer.
        if (helmet) Destroy(helmet);
        return;
    }
    if (cap) body->MyAvatar()->AttachCapAndHelmet(cap, RoleType::Pitcher, *playerInfo, HomeAway::HOME, stadium);
    body->Object().ResetLocalTransform();
    m_ctrl = body;
    if (const Ref<Engine::Animator> animator = body->MyAnimator()) {
        animator->SetController(resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController,
                                                                            "HomeTraining.controller"));
    }
    SetupAttachment(m_animType);
    PlayAnimation(m_animType);
    m_isSetup = true;
}

void HomeDummyChara::SetupAnimation(AnimationType motion) {
    // m_animType is left as it was, so OnEnabled goes back to the animation settled in Setup.
    SetupAttachment(motion);
    PlayAnimation(motion);
}

void HomeDummyChara::SetupAttachment(AnimationType motion) {
    if (!m_ctrl || !m_ctrl->MyAvatar()) return;
    const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar();
    // Bare hands come first, so that a grip left from an earlier animation does not stay when the
    // new one asks for none.
    avatar->ChangeHand(AvatarHandType::BareHands_Open);
    const Carried carried = CarriedBy(motion);
    if (carried.glovesHold) avatar->ChangeHand(AvatarHandType::Gloves_Hold);
    if (carried.batRight) AttachBat(Baseball::Hand::RIGHT);
    if (carried.ballLeft) AttachBall(Baseball::Hand::LEFT);
    if (carried.ballRight) AttachBall(Baseball::Hand::RIGHT);
    if (carried.glove) AttachGlove(Baseball::Hand::RIGHT);
}

void HomeDummyChara::PlayAnimation(AnimationType type) {
    // This return also keeps the index below in range, since None is -1.
    if (type == AnimationType::None || !m_ctrl || !m_ctrl->MyAvatar()) return;  // no animation stands for none
    m_ctrl->MyAvatar()->SetAnimPlay(AnimationHashes()[static_cast<size_t>(type)], -INFINITY, 1);
}

void HomeDummyChara::AttachBat(Baseball::Hand hands) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> bat = resources ? resources->Instantiate(IO::Category::Bat, "Basic") : nullptr;
    if (!bat || !m_ctrl) return;
    bat->SetLayerRecursively(kCharacterLayer);
    // Without a player's data the bat number falls back to 0; AttachGlove does the same.
    m_ctrl->MyAvatar()->AttachBat(bat->AddComponent<BatControllerSkelton>(), hands,
                                  m_playerInfo ? m_playerInfo->Bat() : 0, true, true);
}

void HomeDummyChara::AttachBall(Baseball::Hand hands) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> ball = resources ? resources->InstantiateSceneObject("Prefabs/Pool/EventBall") : nullptr;
    if (!ball || !m_ctrl) return;
    // The ball sits on the bat bone of its hand; a hand other than LEFT gets the right one.
    const Ref<SceneObject> slot = m_ctrl->MyAvatar()->GetBone(
        hands == Baseball::Hand::LEFT ? KorvexBodyBones::LeftBat : KorvexBodyBones::RightBat);
    KTool::StockInto(slot, ball);
}

void HomeDummyChara::AttachGlove(Baseball::Hand hands) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> glove = resources ? resources->Instantiate(IO::Category::Glove, "BasicGlove") : nullptr;
    if (!glove || !m_ctrl) return;
    glove->SetLayerRecursively(kCharacterLayer);
    m_ctrl->MyAvatar()->AttachGlove(glove->AddComponent<BaseballGloveControllerSkelton>(), m_ctrl->MyRole(), hands,
                                    m_playerInfo ? m_playerInfo->Glove() : 0);
}

void HomeDummyChara::OnEnabled() {
    // The flag skips an enabling that comes before Setup has built the body.
    if (m_isSetup) PlayAnimation(m_animType);
}

}  // namespace Korvex
