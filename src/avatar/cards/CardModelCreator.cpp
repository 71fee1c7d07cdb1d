/*
 * Builds cards from a loaded template and swaps the materials on their faces. The creator holds a
 * dictionary from texture to material that its cards share, while each helper holds its own card's
 * material slots and passes texture requests back to the creator. A request runs from helper to
 * creator, which picks or makes the material, stores it in the helper and has UpdateMaterial write
 * it to the renderer. LoadAssetBundle is meant to finish before InstantiateCard, which reads the
 * template through GetResource.
 */
#include "src/avatar/cards/CardModelCreator.h"

#include "engine/assets/TemplateData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "src/data/records/CardRecords.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(CardModelCreator, CardModelCreator::CardModelHelper)

namespace {

constexpr std::string_view kBundle = "Model";
constexpr std::string_view kTemplate = "CardModel";

}  // namespace

// The creator

Routine CardModelCreator::LoadAssetBundle(Action onComplete) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) co_return;
    // Shared ownership lets a callback raise the count even if this routine's frame is already
    // gone.
    const auto arrived = std::make_shared<int>(0);
    const std::string bundle = "Card/" + std::string(kBundle);
    // Rarities 1 and 3 stand for the pairs 1-2 and 3-4, so these names cover both backs. The wait
    // below counts to 3 and must change with this list.
    for (const std::string_view asset : {kTemplate, BackTextureName(1), BackTextureName(3)}) {
        resources->LoadAsync(bundle, std::string(asset), Bind(this, [arrived](Engine::AssetPtr) { ++*arrived; }), {},
                             PosType::TAIL, Bind(this, [](Network::ErrorCode) {}));
    }
    while (*arrived < 3) co_await NextFrame{};
    if (onComplete) onComplete();
}

Ref<CardModelCreator::CardModelHelper> CardModelCreator::InstantiateCard(const Ref<SceneObject>& parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Engine::AssetPtr asset =
        resources ? resources->GetResource<Engine::TemplateAsset>(IO::Category::Card, kBundle, kTemplate) : nullptr;
    const Ref<SceneObject> card = asset ? resources->Instantiate(asset) : nullptr;
    if (!card) {
        Engine::Log::Error("CardModel is null.");
        return nullptr;
    }
    card->SetParent(parent, Keep::LocalValues);
    // Without a parent the card keeps the layers its template gave it.
    if (parent) card->SetLayerRecursively(parent->Layer());
    card->SetLocalPosition({0, 0, 0});
    card->SetLocalRotation(Quaternion::Identity);
    card->SetLocalScale({1, 1, 1});
    const Ref<CardModelHelper> helper = card->AddComponent<CardModelHelper>();
    // Init must run before the helper's texture setters, which do nothing while m_parent is null.
    helper->Init(Ref<CardModelCreator>(this));
    return helper;
}

std::string_view CardModelCreator::BackTextureName(int rarity) {
    switch (rarity) {
        case 1:
        case 2: return "card_back_01";
        case 3:
        case 4: return "card_back_02";
        default: return {};
    }
}

std::shared_ptr<Engine::Texture> CardModelCreator::GetBackTexture(int rarity) const {
    const std::string_view name = BackTextureName(rarity);
    const Ref<ResourceManager> resources = ResourceManager::I();
    // A rarity outside 1 to 4 has an empty name and yields null here, before any lookup.
    if (name.empty() || !resources) return nullptr;
    return resources->GetResource<Engine::Texture>(IO::Category::Card, kBundle, name);
}

std::shared_ptr<Engine::Material> CardModelCreator::MaterialFor(const std::shared_ptr<Engine::Texture>& texture,
                                                                const std::shared_ptr<Engine::Material>& source) {
    // The key is the texture's address, and null is a key like any other. On a hit the source is
    // ignored, so the look comes from whichever card asked first, and a later edit to that
    // material shows on every card using it.
    const auto found = m_materialDic.find(texture.get());
    if (found != m_materialDic.end()) return found->second;
    // Cloning keeps the template's own material unchanged when the texture is set.
    std::shared_ptr<Engine::Material> material = source ? source->Clone() : std::make_shared<Engine::Material>();
    material->SetMainTexture(texture);
    m_materialDic.emplace(texture.get(), material);
    return material;
}

void CardModelCreator::SetRenderTexture(CardModelHelper& target, const std::shared_ptr<Engine::Texture>& texture) {
    if (texture.get() == target.renderTextureId) return;
    target.renderTextureId = texture.get();
    target.player = MaterialFor(texture, target.player);
    target.UpdateMaterial();
}

void CardModelCreator::SetBackTexture(CardModelHelper& target, int rarity) {
    const std::shared_ptr<Engine::Texture> texture = GetBackTexture(rarity);
    // Both ids start null, so rarity 5 on a new card returns here and leaves the template's back
    // in place. After rarity 1 has set a back, rarity 5 goes on and applies a material with a null
    // texture.
    if (texture.get() == target.backTextureId) return;
    target.backTextureId = texture.get();
    target.back = MaterialFor(texture, target.back);
    target.UpdateMaterial();
}

// One card

void CardModelCreator::CardModelHelper::Init(Ref<CardModelCreator> parent) {
    m_parent = std::move(parent);
    m_meshRenderer = Object().GetComponent<Engine::Renderer>();
    // Without a renderer the slot list stays empty, and UpdateMaterial then has nothing to write.
    if (!m_meshRenderer) return;
    m_sharedMaterials = m_meshRenderer->SharedMaterials();
    for (const std::shared_ptr<Engine::Material>& material : m_sharedMaterials) {
        const std::string name = material ? material->Name() : std::string();
        if (name == "player") {
            player = material;
        } else if (name == "back") {
            back = material;
        } else {
            etc = material;
        }
    }
}

void CardModelCreator::CardModelHelper::SetRenderTexture(const std::shared_ptr<Engine::Texture>& texture) {
    if (m_parent) m_parent->SetRenderTexture(*this, texture);
}

void CardModelCreator::CardModelHelper::SetBackTexture(int rarity) {
    if (m_parent) m_parent->SetBackTexture(*this, rarity);
}

void CardModelCreator::CardModelHelper::SetBackTexture(const CharaModel& data) {
    SetBackTexture(static_cast<int>(data.rarity));
}

void CardModelCreator::CardModelHelper::SetTargetWidget(Ref<Engine::Widget> targetWidget, int offset) {
    if (!m_depthHelper) m_depthHelper = Object().GetComponent<SyncWidgetDepthHelper>();
    if (!m_depthHelper) m_depthHelper = Object().AddComponent<SyncWidgetDepthHelper>();
    m_depthHelper->SetTargetWidget(std::move(targetWidget), offset, false);
}

void CardModelCreator::CardModelHelper::UpdateMaterial() {
    for (std::shared_ptr<Engine::Material>& slot : m_sharedMaterials) {
        // A slot is recognised by the name of the material now in it, so a replacement must carry
        // the same name to be found at the next update.
        const std::string name = slot ? slot->Name() : std::string();
        if (name == "player") {
            slot = player;
        } else if (name == "back") {
            slot = back;
        } else {
            etc = slot;
        }
    }
    if (m_meshRenderer) m_meshRenderer->SetMaterials(m_sharedMaterials);
    if (m_depthHelper) m_depthHelper->Refresh(true);
}

}  // namespace Korvex
