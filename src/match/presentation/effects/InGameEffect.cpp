/*
 * Hands out effects by two routes. Typed effects come from the scene's template list, through a
 * mapping that makes new copies and a pooling that lends copies until `ReleaseEffect`; the old
 * types go by name to the pool manager. `Initialize` builds both holders from the same list, and
 * `LoadEffect` then loads the templates and fills the burst pools. A missing holder or pool
 * manager gives the caller null.
 */
#include "src/match/presentation/effects/InGameEffect.h"

#include <string_view>

#include "engine/render/renderers/ParticleSystem.h"
#include "engine/widgets/draw/Pictures.h"
#include "src/core/components/SortingLayer.h"
#include "src/game/registry/PoolEffectBehaviour.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/hud/InGameUI.h"

namespace Korvex {

REGISTER(InGameEffect)

namespace {

constexpr int kOverFieldOrder = 1000;
/// The pools whose one-shots the match clears before each pitch.
constexpr std::string_view kClearedPools[] = {"FootDust", "TimingPerfect", "NormalPerfectMitt", "StrongPerfectMitt"};

// These names must match the pool manager's, and `ClearAllEffect` reaches only pools listed in
// `kClearedPools`. Other types give an empty view, which `SpawnEffect` takes as no pool.
std::string_view PoolName(InGameEffect::OldEffectType type) {
    switch (type) {
        case InGameEffect::OldEffectType::PitchingTimingPerfect: return "TimingPerfect";
        case InGameEffect::OldEffectType::PitchingNormalPerfectMitt: return "NormalPerfectMitt";
        default: return {};
    }
}

}  // namespace

void InGameEffect::Initialize() {
    m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
    // The HUD may be absent; the mapping then goes without a panel for the normal priority.
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        m_effectMapping->AddDepthPriority(DepthPriority::Normal, ui->EffectNormalPriorityPanel());
    }
    m_effectPooling = std::make_unique<Pooling>(m_effectTemplates);
}

void InGameEffect::OnDestroyed() {
    // Both holders were built from the template list, so they are disposed of before it is
    // emptied.
    if (m_effectMapping) m_effectMapping->Dispose();
    if (m_effectPooling) m_effectPooling->Dispose();
    m_effectTemplates.clear();
    SingletonComponent::OnDestroyed();
}

void InGameEffect::LoadEffect() {
    if (!m_effectMapping) return;
    for (const EffectType type : EnumValues<EffectType>()) {
        // Left to `LoadLevelUpEffect`, which loads this template when it is called.
        if (type == EffectType::OwnerLevelUp) continue;
        if (!m_effectMapping->GetTemplateInfo(type)) continue;
        m_effectMapping->LoadTemplate(type);
        // Its pictures are readied before the match begins rather than in the frame that first shows it.
        if (const Ref<SceneObject> source = m_effectMapping->GetTemplate(type)) Engine::QueuePictures(*source);
        // Chosen by the enumerator's name: `EffectHitBunt` passes, `ResultFoul` is skipped.
        // Renaming a value, or adding one with this prefix, changes which pools are filled.
        if (!EnumName(type).starts_with("EffectHit")) continue;
        // One ready copy in each contact burst's pool, so that a contact makes no new object.
        if (const Ref<SceneObject> ready = m_effectPooling->Get(type)) {
            SetupOldType(ready);
            m_effectPooling->Save(type, ready);
        }
    }
}

void InGameEffect::LoadLevelUpEffect() {
    if (m_effectMapping) m_effectMapping->LoadTemplate(EffectType::OwnerLevelUp);
}

Ref<SceneObject> InGameEffect::InstantiateEffect(EffectType type, Ref<SceneObject> parent) {
    return m_effectMapping ? m_effectMapping->Instantiate(type, {.parent = parent}) : nullptr;
}

Ref<SceneObject> InGameEffect::InstantiateEffectOldType(EffectType type, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = InstantiateEffect(type, parent);
    if (object) SetupOldType(object);
    return object;
}

Ref<SceneObject> InGameEffect::GetEffect(EffectType type, Ref<SceneObject> parent) {
    return m_effectPooling ? m_effectPooling->Get(type, {.parent = parent}) : nullptr;
}

Ref<SceneObject> InGameEffect::GetEffectOldType(EffectType type, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = GetEffect(type, parent);
    if (object) SetupOldType(object);
    return object;
}

// The type must be the one the copy was got with, since it picks the pool that takes it back.
void InGameEffect::ReleaseEffect(EffectType type, Ref<SceneObject> object) {
    if (m_effectPooling && object) m_effectPooling->Save(type, object);
}

void InGameEffect::SetupOldType(Ref<SceneObject> object) {
    if (!object) return;
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalEulerAngles(Vector3::Zero);
    for (const Ref<SceneObject>& node : object->Subtree()) {
        // Nodes that already have a sorting layer keep their order, and a pooled copy set up again
        // gains no second component.
        if (node->GetComponent<SortingLayer>()) continue;
        node->AddComponent<SortingLayer>()->SetOrderInLayer(kOverFieldOrder);
    }
    if (const Ref<Engine::ParticleSystem> particles = object->GetComponent<Engine::ParticleSystem>()) {
        particles->Play();
    }
}

Ref<SceneObject> InGameEffect::PlayAndAttach(OldEffectType type, Ref<SceneObject> root) {
    return PlayAndAttach(type, root, Vector3::Zero, Vector3::Zero, Vector3::One);
}

Ref<SceneObject> InGameEffect::PlayAndAttach(OldEffectType type, Ref<SceneObject> root, const Vector3& offsetPos,
                                             const Vector3& offsetRot, const Vector3& offsetScale) {
    const Ref<SceneObject> object = SpawnEffect(type);
    if (!object) return nullptr;
    // A pooled object may still carry this behaviour from an earlier spawn, so it is reused rather
    // than added again.
    object->GetOrAddComponent<PoolEffectBehaviour>()->Attach(root, offsetPos, offsetRot, offsetScale);
    return object;
}

Ref<SceneObject> InGameEffect::SpawnEffect(OldEffectType type) {
    const std::string_view pool = PoolName(type);
    if (pool.empty()) return nullptr;
    const Ref<PoolManager> pools = PoolManager::I();
    return pools ? pools->Spawn(pool) : nullptr;
}

void InGameEffect::ClearAllEffect() {
    const Ref<PoolManager> pools = PoolManager::I();
    if (!pools) return;
    for (const std::string_view pool : kClearedPools) pools->DespawnAll(pool);
}

}  // namespace Korvex
