/*
 * Draws the icon of a reward, and separately an item button with the number the user owns. A
 * reward icon has two faces, a bundle picture and a player card icon; SetData hides both and then
 * turns on the one that fits the kind, or neither. The chosen size supplies a letter for the
 * picture's path and a scale for the card icon. The item button is loaded from built-in resources
 * and reads its count from the global user data.
 */
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/bundles/AppUI2DSprite.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIUserIncentiveItem, UIUserItem)

namespace {

struct SizeRow {
    const char* letter;
    float scale;
};

// Indexed by the value of Size, so the order must match that enum. The letter picks a picture made
// for the size, while the scale applies to the card icon.
constexpr SizeRow kSizes[] = {{"s", 0.3F}, {"m", 0.8F}, {"l", 1.3F}};
constexpr const char* kIconAsset = "icon";

}  // namespace

Ref<UIUserIncentiveItem> UIUserIncentiveItem::Instantiate(Ref<SceneObject> parent, Size size) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIUserIncentiveItem> item =
        ResourceManager::I()->Instantiate<UIUserIncentiveItem>(IO::Category::UI, kTemplate, parent);
    if (!item) return nullptr;
    item->Object().SetLocalPosition(Vector3::Zero);
    item->Object().SetLocalRotation(Quaternion::Identity);
    item->Object().SetLocalScale({1, 1, 1});
    // The size comes before any SetData, which builds the picture's path from the letter stored
    // here. Changing the size later does not reload a picture already shown.
    item->SetSize(size);
    return item;
}

void UIUserIncentiveItem::IncentiveStringToIdNum(const std::string& param, uint64_t& id, int& num) {
    const std::vector<std::string> pieces = Engine::Text::Split(param, ',');
    // Text with fewer than two pieces leaves both outputs untouched, so callers set them
    // beforehand. "12,3" gives id 12 and count 3.
    if (pieces.size() < 2) return;
    // A malformed number reads as 0.
    uint64_t parsedId = 0;
    int parsedNum = 0;
    // from_chars leaves its target alone when it fails, which is why both locals start at 0. It
    // stops at the first character that does not fit, so "12x" reads as 12, and it does not skip
    // leading spaces, so " 3" reads as 0.
    std::from_chars(pieces[0].data(), pieces[0].data() + pieces[0].size(), parsedId);
    std::from_chars(pieces[1].data(), pieces[1].data() + pieces[1].size(), parsedNum);
    id = parsedId;
    num = parsedNum;
}

bool UIUserIncentiveItem::IsNeedParseId(PresentType type) {
    return type == PresentType::ITEM || type == PresentType::CARD_PACK || type == PresentType::PRESENT_CARD_PACK;
}

// The two enums name one kind differently: DIAMOND becomes GOLD. An icon type not listed gives the
// zero value.
PresentType UIUserIncentiveItem::GetPresentType(IconType type) {
    switch (type) {
        case IconType::MONEY: return PresentType::MONEY;
        case IconType::DIAMOND: return PresentType::GOLD;
        case IconType::CARD_PACK: return PresentType::CARD_PACK;
        case IconType::SCOUT_POINT: return PresentType::SCOUT_POINT;
        default: return PresentType{};
    }
}

// Item 12 at size "m" gives UI/Icon/Present/Item/m/12. Kinds with a single picture leave the id
// out, and an empty result means that the kind has no picture.
std::string UIUserIncentiveItem::IconBundleName(PresentType type, const std::string& sizeLetter, uint64_t id) {
    switch (type) {
        case PresentType::MONEY: return Format("UI/Icon/Present/Money/{0}", sizeLetter);
        case PresentType::GOLD: return Format("UI/Icon/Present/Gold/{0}", sizeLetter);
        case PresentType::ITEM: return Format("UI/Icon/Present/Item/{0}/{1}", sizeLetter, id);
        case PresentType::CARD_PACK:
        case PresentType::PRESENT_CARD_PACK: return Format("UI/Icon/Present/Pack/{0}/{1}", sizeLetter, id);
        case PresentType::SCOUT_POINT: return Format("UI/Icon/Present/SpPoint/{0}", sizeLetter);
        case PresentType::SCOUTMAN: return Format("UI/Icon/Present/Scoutman_V1_0_8/{0}", sizeLetter);
        case PresentType::EVOLVE_MATERIAL: return Format("UI/Icon/Present/Material/{0}/{1}", sizeLetter, id);
        default: return {};
    }
}

void UIUserIncentiveItem::SetSize(Size size) {
    m_size = size;
    const auto index = static_cast<size_t>(size);
    // An unknown size is still stored in m_size, but the letter and scale stay as they were.
    if (index >= std::size(kSizes)) return;
    m_identifier = kSizes[index].letter;
    if (m_playerWidget) m_playerWidget->Object().SetLocalScale({kSizes[index].scale, kSizes[index].scale, 1});
}

void UIUserIncentiveItem::SetDepth(int depth) {
    if (m_iconTexture) m_iconTexture->SetDepth(depth);
    if (m_playerWidget) m_playerWidget->SetDepth(depth);
}

// Both faces go off first, so an icon that is reused for another kind never shows the old one
// beside the new.
void UIUserIncentiveItem::HideElement() {
    if (m_playerWidget) m_playerWidget->Object().SetActive(false);
    if (m_iconTexture) m_iconTexture->Object().SetActive(false);
}

void UIUserIncentiveItem::SetData(PresentType type, const std::string& param, const CardPtr& chara) {
    HideElement();
    uint64_t id = 0;
    int num = 0;
    IncentiveStringToIdNum(param, id, num);
    if (type != PresentType::CHARA) {
        SetData(type, id);
        return;
    }
    if (!chara) return;
    // Material cards use the bundle picture instead of the card icon, chosen by profile id, or by
    // 0 when the card has no character record.
    if (chara->IsMaterial()) {
        SetData(PresentType::EVOLVE_MATERIAL, chara->c ? chara->c->profileId : 0);
        return;
    }
    if (!m_playerWidget) return;
    m_playerWidget->Object().SetActive(true);
    // The card icon is created on first use and afterwards only updated, so repeated calls do not
    // stack icons.
    if (!m_playerIcon) {
        m_playerIcon = SceneUI::InstantiatePlayerSmallIconSelf(chara, Ref<SceneObject>(m_playerWidget->Object()));
    } else {
        m_playerIcon->UpdateIcon(chara, true);
    }
}

void UIUserIncentiveItem::SetData(const UserPresentModel& model) {
    SetData(model.type, model.params, model.chara);
}

void UIUserIncentiveItem::SetData(PresentType type, uint64_t id) {
    HideElement();
    const std::string bundle = IconBundleName(type, m_identifier, id);
    // With no picture for the kind, both faces stay hidden.
    if (bundle.empty() || !m_iconTexture) return;
    m_iconTexture->Object().SetActive(true);
    m_iconTexture->SetAssetBundleAsync(bundle, kIconAsset, {}, true);
}

// The item button.

Ref<UIUserItem> UIUserItem::Instantiate(Ref<SceneObject> parent, float scale) {
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kTemplate);
    if (!source) return nullptr;
    const Ref<SceneObject> object = Engine::Instantiate(source);
    // The parent is set with the local values kept, and the scale is then replaced by the one
    // asked for. Position and rotation stay as in the template.
    object->SetParent(parent, Keep::LocalValues);
    object->SetLocalScale({scale, scale, 1});
    return object->GetComponent<UIUserItem>();
}

void UIUserItem::SetOnPushItem(Action onPush) {
    // Adds to the button's handlers without removing earlier ones, so setting an action twice
    // leaves both in place.
    if (m_itemButton) m_itemButton->Clicked.Add(std::move(onPush));
}

void UIUserItem::SetData(int itemId) {
    m_itemId = itemId;
    UpdateCount();
}

// The count is read at the moment of the call, so this has to be called again after the user's
// items change. Without a data manager it shows "x 0".
void UIUserItem::UpdateCount() {
    const int count = GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserItemCount(m_itemId) : 0;
    if (m_countLabel) m_countLabel->SetText(Format("x {0}", count));
}

}  // namespace Korvex
