/*
 * Drives the bodies of the plate umpire and the base umpires by setting bool parameters on their
 * animation controllers. A signal set true here stays true until a reset clears it, so callers
 * pair each signal with a later return to idle. Initialize has to find the animator before any
 * signal can reach it, and Setup attaches the plate umpire's props. A helper on the body model
 * receives the animator's goal pass and forwards it to whichever umpire avatar sits on the parent
 * object.
 */
#include "src/match/characters/officials/UmpireAvatarSkelton.h"

#include "engine/animation/Animator.h"
#include "src/avatar/AvatarConstants.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UmpireAvatarSkelton, BaseUmpireAvatarSkelton, UmpireAnimatorHelper)

namespace {

// The interviewer's microphone of the non-player resources.
constexpr std::string_view kMicrophone = "mic/Prefabs/body/mic_00.prefab";

/// The animator of the avatar's object, or else of the first child that has one.
Ref<Engine::Animator> FindAnimator(const SceneObject& object) {
    if (const Ref<Engine::Animator> own = object.GetComponent<Engine::Animator>()) return own;
    const std::vector<Ref<Engine::Animator>> found = object.GetComponentsInChildren<Engine::Animator>();
    // The empty test has to come first, because front() on an empty vector is undefined. Callers
    // can therefore receive null.
    return found.empty() ? nullptr : found.front();
}

}  // namespace

// The base class's Initialize is not called from here. The animator is searched for at the moment
// of the call, so the model that carries it must already hang below this object.
void UmpireAvatarSkelton::Initialize() {
    SetRotator();
    SetMyAnimator(FindAnimator(Object()));
}

// With a null body the cap and mask keep their earlier values and no microphone is made, but the
// mask and microphone states are still applied.
void UmpireAvatarSkelton::Setup(Ref<SceneObject> body) {
    if (body) {
        m_ModelCap = body->FindDescendant("cap");
        m_ModelMask = body->FindDescendant("mask");
    }
    SetActiveMask(true);
    // The microphone model of the non-player resources hangs on the body's right-hand bat bone.
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> bone = body ? body->Find(AvatarBonePath::RightBat) : nullptr;
    // The test of m_ModelMic keeps a repeated Setup from creating a second microphone. The first
    // one then stays on the bone it was given, even if another body is passed.
    if (resources && bone && !m_ModelMic) {
        m_ModelMic = resources->Instantiate(IO::Category::Npc, kMicrophone);
        if (m_ModelMic) ExtensionMethod::Initialize(m_ModelMic, bone);
    }
    SetActiveMic(false);
}

// Cap and mask exclude each other: one is shown exactly when the other is hidden. If either model
// is missing neither is touched, so a body without a cap does not lose its mask.
void UmpireAvatarSkelton::SetActiveMask(bool enabled) {
    if (!m_ModelCap || !m_ModelMask) return;
    m_ModelMask->SetActive(enabled);
    m_ModelCap->SetActive(!enabled);
}

void UmpireAvatarSkelton::SetActiveMic(bool enabled) {
    if (m_ModelMic) m_ModelMic->SetActive(enabled);
}

void UmpireAvatarSkelton::SetAllBools(bool value) {
    // Every signal parameter of the plate umpire must be in this list. One left out would survive
    // each reset and keep its motion requested.
    for (const int id : {ParamBoo_Ready, ParamBoo_StrikeL, ParamBoo_StrikeR, ParamBoo_StrikeOutL, ParamBoo_StrikeOutR,
                         ParamBoo_BaseOut, ParamBoo_Foul, ParamBoo_Safe, ParamBoo_Ball, ParamBoo_DelicateBall,
                         ParamBoo_Walk, ParamBoo_SideWalk, ParamBoo_TouchSafe, ParamBoo_TouchOut}) {
        SetAnimParamBool(id, value);
    }
}

void UmpireAvatarSkelton::ResetParameters() {
    SetAllBools(false);
}

void UmpireAvatarSkelton::ResetSideWalk() {
    SetAnimParamBool(ParamBoo_SideWalk, false);
}

void UmpireAvatarSkelton::ResetReady() {
    SetAnimParamBool(ParamBoo_Ready, false);
}

void UmpireAvatarSkelton::ForcePlayIdle() {
    ForcePlayIdelForUpdate();
    ClearUmpireRotation();
}

// Clearing the signals belongs to the jump: a parameter still true would let the state machine
// leave idle again at once. The rotation stays as it is, so this can run every frame while the
// umpire is turning toward the ball.
void UmpireAvatarSkelton::ForcePlayIdelForUpdate() {
    // The engine's animators always animate, seen or not, so there is no culling mode to lift meanwhile.
    ResetParameters();
    ForcePlayAnimationEntrypoint(AnimationGroup::Umpire);
}

void UmpireAvatarSkelton::PlayUmpireAnimation(UmpireAnimationType type) {
    // Evaluated only for strikes and strike-outs. Without a character manager the answer is false,
    // which selects the right-hand variant.
    const auto isLeftBatter = [] {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        return characters && characters->GetCurrentBatterPlayingHand() == Baseball::Hand::LEFT;
    };
    switch (type) {
        case UmpireAnimationType::Ready: SetAnimParamBool(ParamBoo_Ready, true); break;
        case UmpireAnimationType::Strike:
            SetAnimParamBool(isLeftBatter() ? ParamBoo_StrikeL : ParamBoo_StrikeR, true);
            break;
        case UmpireAnimationType::StrikeOut:
            SetAnimParamBool(isLeftBatter() ? ParamBoo_StrikeOutL : ParamBoo_StrikeOutR, true);
            break;
        case UmpireAnimationType::BaseOut: SetAnimParamBool(ParamBoo_BaseOut, true); break;
        case UmpireAnimationType::Foul: SetAnimParamBool(ParamBoo_Foul, true); break;
        case UmpireAnimationType::Safe: SetAnimParamBool(ParamBoo_Safe, true); break;
        case UmpireAnimationType::Ball: SetAnimParamBool(ParamBoo_Ball, true); break;
        case UmpireAnimationType::DelicateBall: SetAnimParamBool(ParamBoo_DelicateBall, true); break;
        case UmpireAnimationType::Walk: SetAnimParamBool(ParamBoo_Walk, true); break;
        case UmpireAnimationType::SideWalk: SetAnimParamBool(ParamBoo_SideWalk, true); break;
        case UmpireAnimationType::TouchSafe: SetAnimParamBool(ParamBoo_TouchSafe, true); break;
        case UmpireAnimationType::TouchOut: SetAnimParamBool(ParamBoo_TouchOut, true); break;
        // Idle has no case and ends up here with an error in the log. ForcePlayIdle is the way
        // back to idle.
        default:
            Engine::Log::Error("UmpireAnimationType is error");
            Engine::Log::Error("UmpireAnimationType = " + std::string(EnumName(type)));
            break;
    }
}

Ref<Engine::Animator> UmpireAvatarSkelton::Animator() const {
    return MyAnimator();
}

void BaseUmpireAvatarSkelton::Initialize() {
    SetRotator();
    SetMyAnimator(FindAnimator(Object()));
}

// Unlike the plate umpire's version this also clears the rotation, so a base umpire cannot drop
// his signals without turning back.
void BaseUmpireAvatarSkelton::ResetParameters() {
    ClearUmpireRotation();
    for (const int id : {ParamBoo_buSafe, ParamBoo_buOut, ParamBoo_buFoul, ParamBoo_buFair, ParamBoo_ready}) {
        SetAnimParamBool(id, false);
    }
}

void BaseUmpireAvatarSkelton::ForcePlayIdle() {
    ResetParameters();
    ForcePlayAnimationEntrypoint(AnimationGroup::Umpire);
}

void BaseUmpireAvatarSkelton::PlayBaseUmpireAnimation(BaseUmpireAnimationType type) {
    switch (type) {
        case BaseUmpireAnimationType::Safe: SetAnimParamBool(ParamBoo_buSafe, true); break;
        case BaseUmpireAnimationType::Out: SetAnimParamBool(ParamBoo_buOut, true); break;
        case BaseUmpireAnimationType::Foul: SetAnimParamBool(ParamBoo_buFoul, true); break;
        case BaseUmpireAnimationType::Fair: SetAnimParamBool(ParamBoo_buFair, true); break;
        case BaseUmpireAnimationType::Ready: SetAnimParamBool(ParamBoo_ready, true); break;
        // Ready and ReadyReturn share one parameter: the first raises it and this one lowers it,
        // leaving the other signals alone.
        case BaseUmpireAnimationType::ReadyReturn: SetAnimParamBool(ParamBoo_ready, false); break;
        default:
            Engine::Log::Error("UmpireAnimationType is error");
            Engine::Log::Error("UmpireAnimationType = " + std::string(EnumName(type)));
            break;
    }
}

void UmpireAnimatorHelper::OnStarted() {
    // The animator must be on the helper's own object. Without one no callback is installed and
    // the avatar gets no goal pass from here.
    if (const Ref<Engine::Animator> animator = GetComponent<Engine::Animator>()) {
        animator->SetIkPass(Bind(this, [this] { OnAnimatorIK(0); }));
    }
}

void UmpireAnimatorHelper::OnAnimatorIK(int layerIndex) {
    // The avatar sits one level above the model that carries the animator.
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    FindAvatar(*parent);
    // The plate umpire is asked first, and at most one of the two references is set after
    // FindAvatar.
    if (m_Umpire) {
        m_Umpire->OnAnimatorIK(layerIndex);
    } else if (m_BaseUmpire) {
        m_BaseUmpire->OnAnimatorIK(layerIndex);
    }
}

void UmpireAnimatorHelper::FindAvatar(SceneObject& parent) {
    // What the look-up finds depends only on the object's components in their order, so it is made again only when
    // they, or the object, are no longer those of the last look-up.
    const size_t count = parent.ComponentCount();
    // Equal counts are not enough. If one of four components was replaced, the count is still
    // four, and only the comparison by position in the next line notices it.
    bool same = m_AvatarParent == &parent && m_AvatarComponents.size() == count;
    for (size_t i = 0; same && i < count; ++i) same = m_AvatarComponents[i] == &parent.ComponentAt(i);
    if (same) return;
    m_AvatarParent = parent;
    m_AvatarComponents.clear();
    for (size_t i = 0; i < count; ++i) m_AvatarComponents.emplace_back(&parent.ComponentAt(i));
    m_Umpire = parent.GetComponent<UmpireAvatarSkelton>();
    // Both references are assigned on each new look-up, so nothing stale remains from an earlier
    // parent. If neither avatar exists, the two nulls are kept as the result and the search is not
    // repeated until the components change.
    m_BaseUmpire = m_Umpire ? nullptr : parent.GetComponent<BaseUmpireAvatarSkelton>();
}

}  // namespace Korvex
