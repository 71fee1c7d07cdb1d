/*
 * Copies the main texture of a card pack's material onto matching shared materials below a scene
 * object, and loads pack bundles ahead of time. Both jobs take their bundle path from BundleName,
 * so a preloaded bundle is the same one that SetMaterial later asks for. Loads finish in
 * callbacks: SetMaterial reports through m_isEnd, which a caller can poll, while the preload chain
 * reports through onEnd.
 */
#include "src/ui/widgets/bundles/CardPackEffectMaterialHelper.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CardPackEffectMaterialHelper)

namespace {

/// The club packs are numbered from this, by the club's number.
constexpr int kClubPackBase = 200;
constexpr int kLeaguePacks[] = {101, 102, 103, 104};

}  // namespace

std::string CardPackEffectMaterialHelper::BundleName(int packId) {
    // The single argument fills both places: 203 gives "CardPack/Materials/203/mt_pack_203".
    return Format("CardPack/Materials/{0}/mt_pack_{0}", packId);
}

std::string CardPackEffectMaterialHelper::MaterialName(int packId) {
    return Format("mt_pack_{0}", packId);
}

void CardPackEffectMaterialHelper::SetMaterial(Ref<SceneObject> trans, const CardPackModel& model) {
    // Cleared before the request, so that a caller polling isEnd() does not take an earlier pack's
    // result for this one.
    m_isEnd = false;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(
        BundleName(model.id), MaterialName(model.id), Bind(this, [this, trans](Engine::AssetPtr asset) {
            // An asset of another type casts to null; the surfaces then keep their texture, yet
            // m_isEnd still turns true.
            const auto material = std::dynamic_pointer_cast<Engine::Material>(asset);
            if (trans && material) {
                for (const Ref<Engine::Renderer>& renderer :
                     trans->GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) {
                    for (const std::shared_ptr<Engine::Material>& shared : renderer->SharedMaterials()) {
                        if (shared && shared->Name().find(kPackSurface) != std::string::npos) {
                            shared->SetMainTexture(material->MainTexture());
                        }
                    }
                }
            }
            m_isEnd = true;
        }));
}

void CardPackEffectMaterialHelper::PreLoadAssetBundle(bool isTutorial, Action onEnd) {
    std::vector<int> ids;
    if (isTutorial) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const std::shared_ptr<TeamInfo> team = data ? data->GetMyTeamInfo() : nullptr;
        // Club 7 gives pack 207; without data or a team the id is 200.
        ids.push_back(kClubPackBase + (team ? team->RealTeamId() : 0));
    } else {
        ids.assign(std::begin(kLeaguePacks), std::end(kLeaguePacks));
    }
    PreLoadAssetBundle(std::move(ids), 0, std::move(onEnd));
}

void CardPackEffectMaterialHelper::PreLoadAssetBundle(std::vector<int> ids, size_t count, Action onEnd) {
    // `count` is the index of the next id, so an empty list calls onEnd at once.
    if (count >= ids.size()) {
        if (onEnd) onEnd();
        return;
    }
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    const std::string bundle = BundleName(ids[count]);
    // The list is captured by value because this call has returned by the time the load ends.
    resources->LoadAllAsync(bundle, [ids, count, onEnd] { PreLoadAssetBundle(ids, count + 1, onEnd); });
}

}  // namespace Korvex
