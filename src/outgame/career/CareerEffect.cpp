/*
 * Keeps the career effects as templates in one vector and serves instances of them in two ways.
 * SetupForPlayer appends the slot templates to that vector, over which Initialize has already
 * built the mapping. CreateEffect shows the mapping's own instance of a type and ties its draw
 * depth to a widget or panel. GetCacheEffect lends out further instances, which the borrower hands
 * back through SetCacheEffect under the same type. The pools and the animator groups are both
 * keyed by the integer value of the effect type.
 */
#include "src/outgame/career/CareerEffect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(CareerEffect, CareerEffect::EffectTemplate)

namespace {

using Type = CareerEffect::EffectType;

constexpr int kPoolCapacity = 8;

}  // namespace

// Rows follow the asset numbers, not the enum values, so each pairing has to be spelled out:
// SlotHomerunDouble is 104 yet its asset is ef-61016. The array size must grow with the rows: 18
// batter results, 18 pitcher results and 13 stop marks make 49.
const std::array<CareerEffect::SlotEffect, 49> CareerEffect::s_SlotEffect{{
    {Type::SlotHit, "ef-61001"},
    {Type::SlotDouble, "ef-61002"},
    {Type::SlotTriple, "ef-61003"},
    {Type::SlotHomerunSolo, "ef-61004"},
    {Type::SlotStrikeMiss, "ef-61005"},
    {Type::SlotInfieldGrounder, "ef-61006"},
    {Type::SlotInfieldFly, "ef-61007"},
    {Type::SlotOutfieldFly, "ef-61008"},
    {Type::SlotFallFly, "ef-61009"},
    {Type::SlotDoublePlay, "ef-61010"},
    {Type::SlotBuntSucess, "ef-61012"},
    {Type::SlotSacrificeFly, "ef-61013"},
    {Type::SlotError, "ef-61014"},
    {Type::SlotFourBall, "ef-61015"},
    {Type::SlotHomerunDouble, "ef-61016"},
    {Type::SlotHomerunTriple, "ef-61017"},
    {Type::SlotHomerunFull, "ef-61018"},
    {Type::SlotStrikeWhiff, "ef-61019"},
    {Type::pSlotHit, "ef-61101"},
    {Type::pSlotDouble, "ef-61102"},
    {Type::pSlotTriple, "ef-61103"},
    {Type::pSlotHomerunSolo, "ef-61104"},
    {Type::pSlotStrikeMiss, "ef-61105"},
    {Type::pSlotInfieldGrounder, "ef-61106"},
    {Type::pSlotInfieldFly, "ef-61107"},
    {Type::pSlotOutfieldFly, "ef-61108"},
    {Type::pSlotFallFly, "ef-61109"},
    {Type::pSlotDoublePlay, "ef-61110"},
    {Type::pSlotBuntSucess, "ef-61112"},
    {Type::pSlotSacrificeFly, "ef-61113"},
    {Type::pSlotError, "ef-61114"},
    {Type::pSlotFourBall, "ef-61115"},
    {Type::pSlotHomerunDouble, "ef-61116"},
    {Type::pSlotHomerunTriple, "ef-61117"},
    {Type::pSlotHomerunFull, "ef-61118"},
    {Type::pSlotStrikeWhiff, "ef-61119"},
    {Type::SlotStopReverse, "ef-62001"},
    {Type::SlotStopTie, "ef-62002"},
    {Type::SlotStopWinning, "ef-62003"},
    {Type::SlotStopFirst, "ef-62004"},
    {Type::SlotStopTimely, "ef-62005"},
    {Type::SlotStopSolo, "ef-62006"},
    {Type::SlotStopDouble, "ef-62007"},
    {Type::SlotStopTriple, "ef-62008"},
    {Type::SlotStopHomerun, "ef-62009"},
    {Type::SlotStop1Point, "ef-62010"},
    {Type::SlotStop2Point, "ef-62011"},
    {Type::SlotStop3Point, "ef-62012"},
    {Type::SlotStop4Point, "ef-62013"},
}};

void CareerEffect::Initialize() {
    // Instances waiting in a pool are parented here, away from the screens that borrowed them.
    m_CachingRoot = SceneObject::Create("Caching", Object());
    m_EffectMapping = std::make_unique<Mapping>(m_EffectTemplates);
    m_CachingMap.clear();
}

void CareerEffect::OnDestroyed() {
    if (m_EffectMapping) m_EffectMapping->Dispose();
    m_EffectMapping.reset();
    SingletonComponent::OnDestroyed();
}

// Appends without looking for templates already present, so a second call would register each slot
// type twice.
void CareerEffect::SetupForPlayer() {
    for (const SlotEffect& entry : s_SlotEffect) {
        EffectTemplate& record = m_EffectTemplates.emplace_back();
        record.SetAssetBundle(entry.type, std::string(kSlotBundle), std::string(entry.assetName));
    }
}

Ref<SceneObject> CareerEffect::CreateEffect(Ref<Engine::Panel> targetPanel, Ref<SceneObject> root, EffectType type,
                                            int offset, Ref<Engine::Widget> targetWidget) {
    if (!m_EffectMapping) return nullptr;
    const Ref<SceneObject> effect = m_EffectMapping->Show(type, {.parent = root});
    if (!effect) return nullptr;
    // The same shown instance comes back on later calls, so an existing helper is reused and
    // retargeted instead of a second one being stacked on it.
    const Ref<SyncWidgetDepthHelper> helper = effect->GetOrAddComponent<SyncWidgetDepthHelper>();
    // The widget wins when both targets are given; the panel is used only when the widget is null.
    if (targetWidget) {
        helper->SetTargetWidget(targetWidget, offset, false);
    } else {
        helper->SetTarget(targetPanel, offset, false);
    }
    RefreshSyncWidgetDepthHelper(effect, false);
    return effect;
}

// With isParent the search goes upwards, but when it finds nothing the new helper is still added
// to the object itself, not to an ancestor.
void CareerEffect::RefreshSyncWidgetDepthHelper(Ref<SceneObject> object, bool isParent) {
    if (!object) return;
    Ref<SyncWidgetDepthHelper> helper = isParent ? object->GetComponentInParent<SyncWidgetDepthHelper>()
                                                 : object->GetComponent<SyncWidgetDepthHelper>();
    if (!helper) helper = object->AddComponent<SyncWidgetDepthHelper>();
    helper->Refresh(false);
}

Ref<SceneObject> CareerEffect::GetCacheEffect(EffectType type, Ref<SceneObject> parent, int layer) {
    if (!m_EffectMapping) return nullptr;
    // Find gives null for a type that has never been returned to a pool, so the pool pointer is
    // tested before each use.
    std::vector<Ref<SceneObject>>* pool = m_CachingMap.Find(static_cast<int>(type));
    // Instances destroyed elsewhere leave the pool as they are found.
    while (pool && !pool->empty() && !pool->back()) pool->pop_back();
    Ref<SceneObject> effect;
    if (!pool || pool->empty()) {
        effect = m_EffectMapping->Instantiate(type, {.parent = parent, .layer = layer});
        if (!effect) return nullptr;
    } else {
        effect = pool->back();
        pool->pop_back();
        // A reused instance still carries the transform of its last use, so position, rotation and
        // scale are reset under the new parent.
        effect->SetParent(parent, Engine::Keep::LocalValues);
        effect->SetLocalPosition(Vector3::Zero);
        effect->SetLocalRotation(Quaternion::Identity);
        effect->SetLocalScale(Vector3::One);
    }
    // Switched on before the sync, because SyncEffect counts only active and enabled animators as
    // live, and this instance may itself belong to the stored group.
    effect->SetActive(true);
    SyncEffect(type, effect);
    return effect;
}

// The type must be the one the instance was fetched with, since it alone picks the pool.
// Duplicates are not checked: an object returned twice would be lent to two borrowers.
void CareerEffect::SetCacheEffect(EffectType type, Ref<SceneObject> object) {
    if (!object) return;
    object->SetParent(m_CachingRoot, Engine::Keep::LocalValues);
    std::vector<Ref<SceneObject>>& pool = m_CachingMap[static_cast<int>(type)];
    // The capacity is a starting reservation, not a limit; a ninth returned instance simply makes
    // the vector grow.
    if (pool.capacity() < kPoolCapacity) pool.reserve(kPoolCapacity);
    pool.push_back(object);
    object->SetActive(false);
}

// The first effect of a type to arrive with animators becomes the stored group, and later ones
// copy its state and time. With a null effect the call only drops a group that has gone quiet.
void CareerEffect::SyncEffect(EffectType type, Ref<SceneObject> effect) {
    const int key = static_cast<int>(type);
    // One active animator is enough to keep the group. Once none is left, the entry is erased so
    // that the new effect can take its place.
    if (const std::vector<Ref<Engine::Animator>>* stored = m_SyncEffectMapping.Find(key)) {
        const bool anyActive = std::ranges::any_of(
            *stored, [](const Ref<Engine::Animator>& animator) { return animator && animator->IsActiveAndEnabled(); });
        if (!anyActive) m_SyncEffectMapping.erase(key);
    }
    if (!effect) return;
    const std::vector<Ref<Engine::Animator>> animators =
        effect->GetComponentsInChildren<Engine::Animator>(Inactive::Include);
    // Looked up afresh, because the erase above may have removed the entry.
    std::vector<Ref<Engine::Animator>>* stored = m_SyncEffectMapping.Find(key);
    if (!stored) {
        // An effect without animators is not stored, as it would give later ones nothing to
        // follow.
        if (!animators.empty()) m_SyncEffectMapping.emplace(key, animators);
        return;
    }
    // Animators are paired by their index in the child search, and the shorter list sets the
    // limit. Two stored and three new ones sync two pairs and leave the third alone.
    const size_t count = std::min(stored->size(), animators.size());
    for (size_t i = 0; i < count; ++i) {
        const Ref<Engine::Animator>& leader = (*stored)[i];
        if (!leader || !animators[i]) continue;
        const Engine::StateInfo state = leader->CurrentState();
        // The leader is replayed at its own state and time, so it and its follower receive the
        // same Play call together.
        leader->Play(state.fullPathHash, state.normalizedTime);
        animators[i]->Play(state.fullPathHash, state.normalizedTime);
    }
}

void CareerEffect::Shutdown() {
    if (m_EffectMapping) m_EffectMapping->Dispose();
    m_EffectTemplates.clear();
    for (auto& [key, pool] : m_CachingMap) {
        for (const Ref<SceneObject>& object : pool) {
            // A pool may still hold references to objects destroyed elsewhere, because
            // GetCacheEffect trims dead entries only from the back.
            if (object) Destroy(object);
        }
    }
    m_CachingMap.clear();
    m_SyncEffectMapping.clear();
}

}  // namespace Korvex
