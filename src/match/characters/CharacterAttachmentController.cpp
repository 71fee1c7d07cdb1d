/*
 * Lends wearable items (gloves, headgear and protectors) from a locker to one character at a time,
 * and shows the model variant that fits the wearer. A shared item needs SetLinkLocker first,
 * because the base Lockin does nothing for an unshared one; Lockout then records the borrower and
 * Lockin ends the loan. The subclasses find their models by name below the item and switch them by
 * role, hand or body type. The glove, cap and catcher protector run their parent's Lockin first
 * and then call their own return method on the locker.
 */
#include "src/match/characters/CharacterAttachmentController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

constexpr int kCharacterLayer = 14;

}  // namespace

REGISTER(CharacterAttachmentController)
REGISTER(BaseballGloveControllerSkelton)
REGISTER(CapAndHelmetControllerSkelton)
REGISTER(ProtectorControllerSkelton)
REGISTER(CatcherProtectorControllerSkelton)

void CharacterAttachmentController::SetLinkLocker(Ref<ShareLocker> locker) {
    m_MyLocker = std::move(locker);
    m_IsSharedItem = true;
    m_IsRented = false;
    ExtensionMethod::SetLayer(&Object(), kCharacterLayer, true);
}

// While the item is lent, a second call keeps the first borrower. The target can change again once
// m_IsRented has been cleared.
void CharacterAttachmentController::Lockout(Ref<GameCharacterController> attachTarget) {
    if (m_IsRented) return;
    m_AttachTarget = std::move(attachTarget);
    m_IsRented = true;
}

void CharacterAttachmentController::Lockin() {
    if (!m_IsSharedItem || !m_IsRented) return;
    // The locker is told while AttachTarget and IsRented still describe the loan. m_MyLocker is
    // kept afterwards, so the item can be lent again and the overrides can still reach the locker
    // after this method returns.
    if (m_MyLocker) m_MyLocker->ReturnItem(this);
    m_AttachTarget = nullptr;
    m_IsRented = false;
}

void CharacterAttachmentController::Show() {
    Object().SetActive(true);
}

void CharacterAttachmentController::Hide() {
    Object().SetActive(false);
}

// Glove

void BaseballGloveControllerSkelton::OnCreated() {
    if (!m_DicGloves.empty()) return;
    for (const char* type : GloveTypes) {
        auto& hands = m_DicGloves[type];
        // The type letter completes the path: "A" gives itm_glove_A/glove_L. The result of Find is
        // stored unchecked, so code that reads the map has to test each model for null.
        hands[KorvexBodyBones::LeftHand] = Object().Find(Engine::Format(BaseballGloveL, type));
        hands[KorvexBodyBones::RightHand] = Object().Find(Engine::Format(BaseballGloveR, type));
    }
}

Ref<SceneObject> BaseballGloveControllerSkelton::Model(std::string_view type, KorvexBodyBones hand) const {
    // The map has no transparent comparator, so the view must become a std::string for the lookup.
    // An unknown type and an unknown hand both give null.
    const auto found = m_DicGloves.find(std::string(type));
    if (found == m_DicGloves.end()) return nullptr;
    const auto model = found->second.find(hand);
    return model == found->second.end() ? nullptr : model->second;
}

void BaseballGloveControllerSkelton::HideAllType() {
    for (const auto& [type, hands] : m_DicGloves) {
        for (const auto& [hand, model] : hands) {
            if (model) model->SetActive(false);
        }
    }
}

void BaseballGloveControllerSkelton::ResetPitchingHands(KorvexBodyBones bone, RoleType role) {
    HideAllType();
    // Everything is already hidden at this point, so returning here leaves the character without a
    // visible glove.
    if (bone != KorvexBodyBones::LeftHand && bone != KorvexBodyBones::RightHand) return;
    // A catcher with LeftHand gets itm_glove_B/glove_L; a pitcher with the same bone gets
    // itm_glove_A/glove_L.
    const char* type = role == RoleType::Catcher ? "B" : "A";
    if (const Ref<SceneObject> model = Model(type, bone)) model->SetActive(true);
}

void BaseballGloveControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnGlove(this);
}

// Cap and helmet

namespace {

constexpr const char* kCap = "head_cap";
constexpr const char* kCapB = "head_capB";
constexpr const char* kHelmetL = "head_met_L";
constexpr const char* kHelmetR = "head_met_R";
constexpr const char* kHelmetCatcher = "head_met_Catcher";
constexpr const char* kCatcherMask = "head_met_Catcher_mask";

}  // namespace

void CapAndHelmetControllerSkelton::OnCreated() {
    if (!m_CapAndHelmet.empty()) return;
    // The names of the direct children become the keys. emplace keeps the first of two children
    // that share a name.
    for (const Ref<SceneObject>& child : Object().Children()) m_CapAndHelmet.emplace(child->Name(), child);
    // The mask sits below the catcher's helmet, so the loop over direct children does not reach
    // it. It gets its own entry so that ShowModel can find it by name, and the helmet must be in
    // the map before this lookup.
    if (const Ref<SceneObject> helmet = Model(kHelmetCatcher)) {
        if (const Ref<SceneObject> mask = helmet->Find(kCatcherMask)) m_CapAndHelmet.emplace(kCatcherMask, mask);
    }
}

Ref<SceneObject> CapAndHelmetControllerSkelton::Model(std::string_view name) const {
    const auto found = m_CapAndHelmet.find(name);
    return found == m_CapAndHelmet.end() ? nullptr : found->second;
}

void CapAndHelmetControllerSkelton::ShowModel(std::string_view name, bool active) const {
    if (const Ref<SceneObject> model = Model(name)) model->SetActive(active);
}

// Each branch sets both caps and all three helmets, so the result does not depend on the previous
// role. The mask has its own switch in SetActiveCatcherMask and is left alone here.
void CapAndHelmetControllerSkelton::ChangeRoleType(RoleType role, const PlayerInfo& playerInfo,
                                                   Baseball::Hand pitchingHand) {
    if (role == RoleType::Batter || role == RoleType::Runner) {
        ShowModel(kCap, false);
        ShowModel(kCapB, false);
        ShowModel(kHelmetCatcher, false);
        bool left = false;
        // Only a hand that is neither LEFT nor RIGHT uses pitchingHand: against a right-handed
        // pitcher left becomes true and head_met_L shows, against a left-handed one head_met_R.
        switch (playerInfo.BattingHands()) {
            case Baseball::Hand::LEFT: left = true; break;
            case Baseball::Hand::RIGHT: left = false; break;
            // A switch hitter bats on the side away from the pitcher's hand.
            default: left = pitchingHand != Baseball::Hand::LEFT; break;
        }
        ShowModel(kHelmetL, left);
        ShowModel(kHelmetR, !left);
        return;
    }
    ShowModel(kHelmetL, false);
    ShowModel(kHelmetR, false);
    if (role == RoleType::Catcher) {
        ShowModel(kCap, false);
        ShowModel(kCapB, false);
        ShowModel(kHelmetCatcher, true);
        return;
    }
    // The plain cap is the fallback: missing player data, a missing c or any cap value other than
    // 1 shows head_cap.
    const bool secondStyle = playerInfo.Data() && playerInfo.Data()->c && playerInfo.Data()->c->cap == 1;
    ShowModel(kCap, !secondStyle);
    ShowModel(kCapB, secondStyle);
    ShowModel(kHelmetCatcher, false);
}

void CapAndHelmetControllerSkelton::ResetRoleType(RoleType role, const PlayerInfo& playerInfo, HomeAway homeAway,
                                                  uint32_t stadium) {
    ChangeRoleType(role, playerInfo, Baseball::Hand::RIGHT);
    const int uniformId = playerInfo.UniformId();
    AvatarUtil::ChangeCapAndHelmetMaterial(Ref<SceneObject>(&Object()), uniformId, homeAway,
                                           static_cast<uint32_t>(uniformId), stadium);
}

void CapAndHelmetControllerSkelton::SetActiveCatcherMask(bool enabled) {
    ShowModel(kCatcherMask, enabled);
}

void CapAndHelmetControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnCap(this);
}

// Protectors

void ProtectorControllerSkelton::OnStarted() {
    if (const Ref<Engine::Animator> animator = GetComponent<Engine::Animator>()) animator->SetEnabled(false);
}

void ProtectorControllerSkelton::Setup(const std::string& bodyType) {
    if (m_HipsChildren.empty()) {
        if (const Ref<SceneObject> hips = Object().Find("Hips")) m_HipsChildren = hips->Subtree(Inactive::Include);
    }
    const std::string itemName = ProtectorItemName();
    // A flag guards the list rather than a test for emptiness. Variants that were not found stay
    // in it as null, which is why the loop below checks them.
    if (!m_IsBodyTypeListBuilt) {
        for (const std::string_view type : AvatarConstants::BodyTypes) {
            m_ProtectorBodyTypeList.push_back(Object().Find(Engine::Format("{0}/type{1}", itemName, type)));
        }
        m_IsBodyTypeListBuilt = true;
    }
    for (const Ref<SceneObject>& variant : m_ProtectorBodyTypeList) {
        if (variant) variant->SetActive(true);
    }
    // This runs after the loop that activates every variant, and decides the final state: for body
    // type "X" only the child named "typeX" stays active.
    if (const Ref<SceneObject> item = Object().Find(itemName)) {
        for (const Ref<SceneObject>& child : item->Children()) child->SetActive(child->Name() == "type" + bodyType);
    }
    if (m_ProtectorRenderers.empty()) m_ProtectorRenderers.resize(static_cast<size_t>(ProtectorNum()));
    // The wearer's skeleton, which his body mesh "body/type<X>/body<X>" is skinned to.
    const Ref<SceneObject> wearer = Object().Parent();
    // The wearer is taken from the parent, so the item must be attached before Setup runs. Without
    // a parent or its "Hips" the renderers are still recorded but keep their current binding.
    const Ref<SceneObject> skeleton = wearer ? wearer->Find("Hips") : nullptr;
    const std::vector<std::string> formats = ProtectorModelNameFormats();
    for (int i = 0; i < ProtectorNum() && i < static_cast<int>(formats.size()); ++i) {
        const Ref<SceneObject> piece = Object().Find(Engine::Format(formats[static_cast<size_t>(i)], bodyType));
        const Ref<Engine::SkinnedMeshRenderer> renderer =
            piece ? piece->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
        // A piece that is not found stores null in its slot, so slot i keeps matching format i.
        m_ProtectorRenderers[static_cast<size_t>(i)] = renderer;
        // The piece follows the wearer's skeleton from now on.
        if (renderer && skeleton) renderer->BindByName(*skeleton);
    }
}

void ProtectorControllerSkelton::ChangeUniform(int uniformId) {
    const std::string path = Engine::Format(ProtectorMaterialPathFormat(), uniformId);
    const std::shared_ptr<Engine::Material> material =
        ResourceManager::IsValid() ? ResourceManager::I()->Load<Engine::Material>(IO::Category::Material, path)
                                   : nullptr;
    if (!material) {
        Engine::Log::Error("material is null. path = " + path);
        return;
    }
    // The renderers are filled in by Setup, so a call before it changes nothing. A failed load has
    // already returned and leaves the pieces in their previous material.
    for (const Ref<Engine::SkinnedMeshRenderer>& renderer : m_ProtectorRenderers) {
        if (renderer) renderer->SetMaterial(material);
    }
}

void ProtectorControllerSkelton::Lockin() {
    // Back on the item's own skeleton before it leaves the wearer.
    if (const Ref<SceneObject> own = Object().Find("Hips")) {
        for (const Ref<Engine::SkinnedMeshRenderer>& renderer : m_ProtectorRenderers) {
            if (renderer) renderer->BindByName(*own);
        }
    }
    // The rebinding above does not depend on the loan state; the base call may return early for an
    // item that is not lent.
    CharacterAttachmentController::Lockin();
}

void CatcherProtectorControllerSkelton::Lockin() {
    ProtectorControllerSkelton::Lockin();
    if (MyLocker()) MyLocker()->ReturnCatcherProtector(this);
}

}  // namespace Korvex
