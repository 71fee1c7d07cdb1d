/*
 * Runs the screen where the player's packs are laid out with their scouting places, next to a
 * sliding display of the gacha cabinets. `Open` builds the parts once, then `OpenInternal` loads
 * the resources, fills the parts and plays the opening. `SetupCardPack` is the central redraw: it
 * also runs on every pack update, so it reuses what exists and recomputes the rest. Packs, places
 * and arrows are matched by index, and dialogs are made on first use. `Close` plays the screen out
 * and destroys it.
 */
#include "src/outgame/gacha/UICardPackNegotiation.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/WrapContent.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/gacha/packs/UICardPackItem.h"
#include "src/outgame/gacha/packs/UICardPackNegotiationItem.h"
#include "src/outgame/gacha/packs/UICardPackScoutAddDialog.h"
#include "src/outgame/gacha/packs/UICardPackScoutDetail.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UICardPackNegotiation)

namespace {

constexpr const char* kBackgroundBundle = "UI/Scout/Background";
constexpr const char* kScoutBundle = "Effects/ef-Scout";
constexpr float kDropSpacing = 600;
constexpr int kDialogDepthStep = 10;
constexpr int kSetConfirmDepth = 190;
constexpr int kScoutDetailDepth = 199;

// Creates a UI prefab under `owner` with its local transform reset. Returns null without a
// resource manager or when creation fails, so callers test the part before setting it up.
template <class T>
Ref<T> MakePart(SceneObject& owner, const char* name) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<T> part =
        resources ? resources->Instantiate<T>(IO::Category::UI, name, Ref<SceneObject>(&owner)) : nullptr;
    if (part) part->Object().ResetLocalTransform();
    return part;
}

}  // namespace

// The header callback is stored here because `scoutAddDialog` passes it on when that dialog is
// first made.
Ref<UICardPackNegotiation> UICardPackNegotiation::InstantiateUICardPackNegotiation(Ref<SceneObject> parent,
                                                                                   Action onUpdateStatusHeader) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICardPackNegotiation> screen =
        resources ? resources->Instantiate<UICardPackNegotiation>(IO::Category::UI, kTemplate, parent) : nullptr;
    if (!screen) return nullptr;
    screen->Object().ResetLocalTransform();
    screen->m_onUpdateStatusHeader = std::move(onUpdateStatusHeader);
    return screen;
}

// Without a panel the depth counts as 0, and the dialogs placed relative to it then start at 10.
int UICardPackNegotiation::PanelDepth() const {
    return m_panel ? m_panel->Depth() : 0;
}

// Spreads the layers around one value. For a depth of 100 the main panel gets 98, its scroll view
// 99, the mask 100, the pack scroll view 101 and the input mask 110. Depths derived elsewhere are
// read once when a part is made, so this should be called before `Open` and before the dialogs are
// first used.
void UICardPackNegotiation::SetDepth(int depth) {
    m_depth = depth;
    if (m_panel) m_panel->SetDepth(depth - 2);
    if (m_scrollViewPanel) m_scrollViewPanel->SetDepth(depth - 1);
    SetMaskPanelDepth(depth);
    if (m_inputMaskPanel) m_inputMaskPanel->SetDepth(depth + 10);
}

// Keeps the pack scroll view one step above the mask, so moving the mask moves both and the packs
// stay in front of it.
void UICardPackNegotiation::SetMaskPanelDepth(int depth) {
    if (m_packScrollViewPanel) m_packScrollViewPanel->SetDepth(depth + 1);
    if (m_maskPanel) m_maskPanel->SetDepth(depth);
}

void UICardPackNegotiation::UpdateScoutCount() {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    KuiTools::SetLabelText(m_ScoutNumLabel, Format("x{0}", packs ? packs->GetLimitedOpener().size() : 0));
}

// Runs its body once per screen. A second pass would create a second set of items and register the
// update handler twice.
void UICardPackNegotiation::Initialize() {
    if (m_isInitialize) return;
    CreateCardPackItems();
    CreateDropInfos();
    m_isInitialize = true;
    m_onUpdateScout = Bind(this, &UICardPackNegotiation::UpdateScoutCount);
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        // Registered for as long as the screen lives and removed in `OnDestroyed`.
        data->onUpdatePack.Add(Ref<UICardPackNegotiation>(this), &UICardPackNegotiation::OnUpdateUserData);
    }
}

// Ignores the data it is given, since `SetupCardPack` reads the held pack data itself.
void UICardPackNegotiation::OnUpdateUserData(std::shared_ptr<UserCardPackData>) {
    SetupCardPack();
}

void UICardPackNegotiation::CreateCardPackItems() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Both lists get the size of `m_packRoot` before anything is created. A failed creation leaves
    // null at its index, so the later entries keep matching their roots.
    m_packItems.assign(m_packRoot.size(), nullptr);
    m_negotiationItems.assign(m_packRoot.size(), nullptr);
    for (size_t i = 0; i < m_packRoot.size() && resources; ++i) {
        const Ref<UICardPackItem> item =
            resources->Instantiate<UICardPackItem>(IO::Category::UI, UICardPackItem::kTemplate, m_packRoot[i]);
        if (item) {
            item->Object().ResetLocalTransform();
            // One above the pack scroll view's depth at this moment. With a screen depth of 100
            // that view is at 101 and the items go to 102.
            item->SetPanelDepth((m_packScrollViewPanel ? m_packScrollViewPanel->Depth() : 0) + 1, 1.0f);
        }
        m_packItems[i] = item;
        const Ref<UICardPackNegotiationItem> place = resources->Instantiate<UICardPackNegotiationItem>(
            IO::Category::UI, UICardPackNegotiationItem::kTemplate, m_packRoot[i]);
        if (place) place->Object().ResetLocalTransform();
        m_negotiationItems[i] = place;
    }
    if (m_packScrollView) {
        m_packScrollCenterOnChild = m_packScrollView->Object().GetComponentInChildren<Engine::CenterOnChild>();
        if (m_packScrollCenterOnChild) {
            m_packScrollCenterOnChild->Centered.Add(Ref<UICardPackNegotiation>(this),
                                                    &UICardPackNegotiation::PackScrollCenterOn);
        }
    }
    UpdateScoutCount();
    if (MessageManager::IsValid()) {
        KuiTools::SetLabelText(m_infoLabel, MessageManager::I()->GetMessage(MessageId::CARDPACK_SCOUT_INFO));
    }
}

// Creates one entry per cabinet without filling it; `SetupCabinets` does that later, by the same
// index. Entries stand 600 units apart, so the third is at x = 1200. A failed one leaves a null
// entry and a gap.
void UICardPackNegotiation::CreateDropInfos() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const CardList cabinets = data ? data->GachaCabinets() : CardList{};
    const Ref<ResourceManager> resources = ResourceManager::I();
    m_uiCardPackDropInfo.assign(cabinets.size(), nullptr);
    for (size_t i = 0; i < cabinets.size() && resources; ++i) {
        const Ref<UICardPackDropInfo> info =
            resources->Instantiate<UICardPackDropInfo>(UICardPackDropInfo::kTemplate, m_dropItemRoot);
        if (!info) continue;
        info->Object().SetLocalPosition(Vector3(kDropSpacing * static_cast<float>(i), 0, 0));
        info->Object().SetLocalRotation(Quaternion::Identity);
        info->Object().SetLocalScale(Vector3::One);
        info->Object().SetActive(true);
        m_uiCardPackDropInfo[i] = info;
    }
    if (!m_dropItemRoot) return;
    m_wrapContent = m_dropItemRoot->GetComponent<Engine::WrapContent>();
    // Must follow the creation loop, so that the wrap layout takes in the children just added.
    if (m_wrapContent) m_wrapContent->ResetChildren();
    m_dropCenterOnChild = m_dropItemRoot->GetComponent<Engine::CenterOnChild>();
    if (m_dropCenterOnChild) {
        m_dropCenterOnChild->Centered.Add(Ref<UICardPackNegotiation>(this), &UICardPackNegotiation::DropCenterOn);
    }
}

// A call while the screen is already shown updates the tutorial flag and returns, without keeping
// its `onClosed`.
void UICardPackNegotiation::Open(Action onClosed) {
    m_isTutorial =
        TutorialEventManager::IsValid() && !TutorialEventManager::I()->IsTutorialClear(TutorialId::ScoutDescEnd);
    if (m_isShow) return;
    Initialize();
    if (m_addScoutButton) m_addScoutButton->SetInteractable(!m_isTutorial);
    if (m_detailButton) m_detailButton->SetInteractable(!m_isTutorial);
    // The input mask goes up before the screen is activated, as the opening takes several frames
    // of loading and animation.
    KuiTools::SetActive(m_inputMaskPanel, true);
    m_isShow = true;
    Object().SetActive(true);
    // Both slide parts start in their closed position; `OpenInternal` brings them in from there
    // once the packs have opened.
    if (m_mainSlideAnimationHelper) m_mainSlideAnimationHelper->Close(true);
    if (m_headSlideAnimationHelper) m_headSlideAnimationHelper->Close(true);
    StartRoutine(OpenInternal());
    StartRoutine(AutoMoveCardPackDrop());
    if (m_infoLabel && m_infoLabel->Object().Parent()) {
        if (const Ref<Engine::Panel> info = m_infoLabel->Object().Parent()->GetComponent<Engine::Panel>()) {
            info->SetDepth(PanelDepth() + 1);
        }
    }
    m_onClosed = std::move(onClosed);
}

// The order matters. Loading comes first because `SetupCardPack` makes the arrows from the effect
// loaded there. The tutorial resumes after the parts are filled, and the hidden objects return
// just before the dialog animation, so the screen does not appear half filled.
Routine UICardPackNegotiation::OpenInternal() {
    co_await WarmupEssencialResources({});
    SetupCabinets();
    SetupCardPack();
    if (m_isTutorial && TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    ShowObjs();
    const auto opened = std::make_shared<bool>(false);
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->Play(false, [opened] { *opened = true; });
    } else {
        *opened = true;
    }
    while (!*opened) co_await NextFrame();
    // The slide parts and the drop entries wait for the packs' own opening, so they come in after
    // it.
    OpenCardPack(Bind(this, [this] {
        if (m_mainSlideAnimationHelper) m_mainSlideAnimationHelper->OpenFromHidePosition({});
        if (m_headSlideAnimationHelper) m_headSlideAnimationHelper->OpenFromHidePosition({});
        for (const Ref<UICardPackDropInfo>& info : m_uiCardPackDropInfo) {
            if (info) info->Show();
        }
    }));
}

// Hides the objects on every call, even when everything is loaded, because `OpenInternal` counts
// on `ShowObjs` to bring them back. The loading itself is done once, and `onComp` is called on
// both paths.
Routine UICardPackNegotiation::WarmupEssencialResources(Action onComp) {
    HideObjs();
    if (m_loadEssencial) {
        if (onComp) onComp();
        co_return;
    }
    co_await LoadBundles();
    const Ref<ResourceManager> resources = ResourceManager::I();
    const auto arrived = std::make_shared<bool>(false);
    if (resources) {
        // The callback and the wait share `arrived` through a shared pointer, so the flag stays
        // valid for whichever of them finishes last.
        resources->LoadAsync(kScoutBundle, "ef-01003", Bind(this, [this, arrived](Engine::AssetPtr asset) {
                                 m_arrowEffectRef = std::move(asset);
                                 *arrived = true;
                             }));
    } else {
        *arrived = true;
    }
    while (!*arrived) co_await NextFrame();
    // Set after both loads have ended, so a true flag means that the arrow effect has been
    // answered for as well as the bundles.
    m_loadEssencial = true;
    if (m_backgroundTexture) m_backgroundTexture->SetAssetBundle(kBackgroundBundle, "bg");
    if (onComp) onComp();
}

// Loads the background and the texture of each held pack ahead of use; the assets themselves are
// not kept here. `expected` counts the requests really sent. With a background and 3 packs, one of
// them without a bundle name, it is 3, and the wait ends at the third answer. Without a resource
// manager it stays 0 and the wait ends at once.
Routine UICardPackNegotiation::LoadBundles() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    const auto loaded = std::make_shared<size_t>(0);
    std::vector<std::pair<std::string, std::string>> requests{{kBackgroundBundle, "bg"}};
    if (packs) {
        for (const UserCardPackModel& pack : packs->UserCardPacks())
            requests.emplace_back(pack.GetPackBundleName(), "pack");
    }
    size_t expected = 0;
    for (const auto& [bundle, asset] : requests) {
        if (!resources || bundle.empty()) continue;
        ++expected;
        resources->LoadAsync(bundle, asset, Engine::AssetType::Of<Engine::Texture>(),
                             [loaded](Engine::AssetPtr) { ++*loaded; });
    }
    while (*loaded < expected) co_await NextFrame();
}

void UICardPackNegotiation::HideObjs() {
    KuiTools::SetActiveList(m_hideObjs, false);
}

void UICardPackNegotiation::ShowObjs() {
    KuiTools::SetActiveList(m_hideObjs, true);
}

// Keeps the first answer for each pack id, true or false. `SetupCardPack` runs again on every pack
// update, and the cache lets a pack keep its new mark through those redraws without another look
// at the save data.
bool UICardPackNegotiation::IsNewPack(const UserCardPackModel& pack) {
    const auto cached = newFlagCache.find(pack.id);
    if (cached != newFlagCache.end()) return cached->second;
    const bool isNew = LocalDataManager::IsValid() && LocalDataManager::I()->cardPackSaveData().IsNewFlagCheck(pack);
    newFlagCache.emplace(pack.id, isNew);
    // The mark has been seen: it stays gone on the next launch, however this one ends.
    if (isNew) LocalDataManager::I()->SaveLocalSaveData();
    return isNew;
}

// Redraws the packs, then the scouting places, then the arrows, and last the scout count. It may
// run any number of times and must stay free of steps that add up.
void UICardPackNegotiation::SetupCardPack() {
    const int max = UserCardPackData::PackMaxNum();
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    const std::vector<UserCardPackModel> shown = packs ? packs->GetUserCardPackDic() : std::vector<UserCardPackModel>{};
    for (size_t i = 0; i < m_packItems.size(); ++i) {
        const Ref<UICardPackItem>& item = m_packItems[i];
        if (!item) continue;
        // The entry at index `max` stays visible, one past the usable ones. With `max` 4, indices
        // 0 to 3 are usable, 4 is still shown and 5 onward are hidden.
        if (static_cast<int>(i) > max) {
            item->Object().SetActive(false);
            continue;
        }
        item->Object().SetActive(true);
        if (i < shown.size()) {
            item->Setup(shown[i], IsNewPack(shown[i]), false, true);
        } else {
            // An item beyond the held packs is set up empty rather than hidden, so a free slot
            // shows as one and a pack that has gone is cleared from its item.
            item->Setup(std::nullopt, false, false, true);
        }
    }
    if (m_packScrollView) m_packScrollView->SetEnabled(true);
    // Cleared on each redraw, otherwise an opener used since the last one would still be marked as
    // the next.
    m_nextAddOpener.reset();
    const std::vector<UserPackOpenerModel> openers =
        packs ? packs->GetNegotiationOpeners() : std::vector<UserPackOpenerModel>{};
    for (size_t j = 0; j < m_negotiationItems.size(); ++j) {
        const Ref<UICardPackNegotiationItem>& place = m_negotiationItems[j];
        if (!place) continue;
        if (static_cast<int>(j) > max) {
            place->Object().SetActive(false);
            continue;
        }
        // A place with no opener in the list shows a free place that is not the next one.
        const std::optional<UserPackOpenerModel> opener = j < openers.size() ? std::optional(openers[j]) : std::nullopt;
        // The first opener in list order with a `limitCount` of 0 becomes the next one; later ones
        // do not replace it. With limits 3, 0, 0 the second place is the next.
        if (!m_nextAddOpener && opener && opener->limitCount == 0) m_nextAddOpener = opener;
        // Compares order numbers, so just the chosen opener's place is marked. During the tutorial
        // the mark also needs a nonzero free pack count, and once `m_isTutorialFinished` is set no
        // place is marked.
        const bool isNext = opener && m_nextAddOpener && opener->orderNumber == m_nextAddOpener->orderNumber &&
                            (!m_isTutorial || (packs && packs->GetFreeCardPackCount() != 0)) && !m_isTutorialFinished;
        // Stays 0 when the opener has no pack attached or the attached pack cannot be found.
        int packId = 0;
        if (opener && opener->userCardPackId != 0 && packs) {
            if (const UserCardPackModel* attached = packs->GetUserCardPack(*opener)) {
                packId = static_cast<int>(attached->packId);
            }
        }
        // The pack id is captured by value, so each place's click passes on the id found in this
        // redraw. The second argument is false for the extra place at index `max`.
        place->Setup(opener, static_cast<int>(j) < max, isNext, Bind(this, [this, packId] { OnClickAddScout(packId); }),
                     Bind(this, &UICardPackNegotiation::OnClickAddPack), m_isTutorial || m_isTutorialFinished);
        place->Object().SetActive(true);
    }
    // Resizing keeps the effects made by earlier redraws, which the loop below then reuses instead
    // of instantiating them again.
    if (m_arrowEffects.size() != m_arrowRoot.size()) m_arrowEffects.resize(m_arrowRoot.size());
    const Ref<ResourceManager> resources = ResourceManager::I();
    for (size_t k = 0; k < m_arrowRoot.size(); ++k) {
        const float alpha = static_cast<int>(k) < max ? 1.0f : m_arrowDisableAlpha;
        // An arrow is made once, when its effect asset and its root are both there. A redraw
        // before the asset has arrived skips it, and a later one makes it.
        if (!m_arrowEffects[k] && m_arrowEffectRef && resources && m_arrowRoot[k]) {
            const Ref<SceneObject> effect = resources->Instantiate(m_arrowEffectRef);
            if (effect) {
                effect->SetParent(m_arrowRoot[k], Keep::LocalValues);
                effect->ResetLocalTransform();
                // The helper ties the effect to the widget at the same index in `m_packEmpty`, or
                // to none if that list is shorter than the arrow list.
                const Ref<SyncWidgetDepthHelper> sync = effect->AddComponent<SyncWidgetDepthHelper>();
                sync->SetTargetWidget(k < m_packEmpty.size() ? m_packEmpty[k] : nullptr, 1, false);
                m_arrowEffects[k] = effect;
            }
        }
        if (m_arrowEffects[k]) {
            // Inactive children are included, since the root of an arrow at or past `max` was
            // switched off by an earlier redraw and its sprites still need their colour.
            for (const Ref<Engine::SpriteRenderer>& sprite :
                 m_arrowEffects[k]->GetComponentsInChildren<Engine::SpriteRenderer>(Inactive::Include)) {
                sprite->SetColor(Color(1, 1, 1, alpha));
            }
        }
        KuiTools::SetActive(m_arrowRoot[k], static_cast<int>(k) < max);
    }
    UpdateScoutCount();
}

// Bounded by both lists, because the cabinets are read again here and their number may differ from
// when the entries were created.
void UICardPackNegotiation::SetupCabinets() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const CardList cabinets = data ? data->GachaCabinets() : CardList{};
    for (size_t i = 0; i < cabinets.size() && i < m_uiCardPackDropInfo.size(); ++i) {
        if (m_uiCardPackDropInfo[i]) {
            m_uiCardPackDropInfo[i]->SetPlayerInfo(static_cast<int>(i), cabinets[i],
                                                   Bind(this, &UICardPackNegotiation::OnCkickDetail));
        }
    }
}

// `m_onClosed` is called within this call and does not wait for the animation, while `onAnimEnd`
// comes after the closing animation, once the screen's destruction has been asked for. A second
// call finds `m_isShow` false and does nothing.
void UICardPackNegotiation::Close(Action onAnimEnd) {
    if (!m_isShow) return;
    m_isShow = false;
    if (m_scoutAddDialog) m_scoutAddDialog->Object().SetActive(false);
    m_scoutAddDialog = nullptr;
    KuiTools::SetActive(m_inputMaskPanel, true);
    if (m_mainSlideAnimationHelper) m_mainSlideAnimationHelper->Close(false);
    if (m_headSlideAnimationHelper) m_headSlideAnimationHelper->Close(false);
    // `onAnimEnd` is captured by value, so it is still there when the animation ends after `Close`
    // has returned.
    const Action ended = Bind(this, [this, onAnimEnd] {
        Engine::Destroy(Object());
        if (onAnimEnd) onAnimEnd();
    });
    PlayBackOrCall(m_dialogAnimationHelper, ended);
    if (m_onClosed) m_onClosed();
}

// Does nothing until `m_DestroyWebView` is set, then destroys the web view in the late part of the
// frame. The reference is dropped before the collection, so this screen no longer holds the dialog
// at that point, and the next `WebViewDialog` call makes a new one.
void UICardPackNegotiation::OnLateFrame() {
    if (!m_DestroyWebView) return;
    if (m_WebViewDialog) Engine::DestroyImmediate(m_WebViewDialog->Object());
    m_WebViewDialog = nullptr;
    if (const Ref<ResourceManager> resources = ResourceManager::I()) resources->GC();
    m_DestroyWebView = false;
}

void UICardPackNegotiation::OnDestroyed() {
    for (const Ref<SceneObject>& effect : m_arrowEffects) {
        if (effect) Engine::Destroy(*effect);
    }
    m_arrowEffects.clear();
    // Takes back the registration made in `Initialize`, so no pack update reaches a destroyed
    // screen. The manager is tested first because it may be gone already.
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->onUpdatePack.RemoveAll(Ref<const Referable>(this));
}

// Parts made on first use --------------------------------------------------------------------------------------------

Ref<UICardPackScoutAddDialog> UICardPackNegotiation::scoutAddDialog() {
    if (!m_scoutAddDialog) {
        m_scoutAddDialog = MakePart<UICardPackScoutAddDialog>(Object(), UICardPackScoutAddDialog::kTemplate);
        if (m_scoutAddDialog) {
            m_scoutAddDialog->SetDepth(PanelDepth() + kDialogDepthStep);
            m_scoutAddDialog->SetOnUpdateStatusHeader(m_onUpdateStatusHeader);
            m_scoutAddDialog->SetOnUpdateScoutCount(m_onUpdateScout);
        }
    }
    return m_scoutAddDialog;
}

Ref<UICardPackAddPackDialog> UICardPackNegotiation::addPackDialog() {
    if (!m_addPackDialog) {
        m_addPackDialog = MakePart<UICardPackAddPackDialog>(Object(), UICardPackAddPackDialog::kTemplate);
        if (m_addPackDialog) m_addPackDialog->SetDepth(PanelDepth() + kDialogDepthStep);
    }
    return m_addPackDialog;
}

// Uses a fixed depth of 190 rather than one relative to the panel, as does the scout detail with
// 199, which puts the detail above this question.
Ref<UICardPackSetConfirmDialog> UICardPackNegotiation::setConfirmDialog() {
    if (!m_setConfirmDialog) {
        m_setConfirmDialog = MakePart<UICardPackSetConfirmDialog>(Object(), UICardPackSetConfirmDialog::kTemplate);
        if (m_setConfirmDialog) m_setConfirmDialog->SetDepth(kSetConfirmDepth);
    }
    return m_setConfirmDialog;
}

Ref<UICardPackScoutDetail> UICardPackNegotiation::m_UIScoutDetail() {
    if (!m_UIScoutDetailCache) {
        m_UIScoutDetailCache = MakePart<UICardPackScoutDetail>(Object(), UICardPackScoutDetail::kTemplate);
        if (m_UIScoutDetailCache) {
            // `Setup` runs once, right after creation, so every caller gets a detail view that is
            // ready to use.
            m_UIScoutDetailCache->Setup();
            m_UIScoutDetailCache->SetDepth(kScoutDetailDepth);
        }
    }
    return m_UIScoutDetailCache;
}

// The same dialog is returned until `OnLateFrame` destroys it.
Ref<UIWebViewDialog> UICardPackNegotiation::WebViewDialog() {
    if (!m_WebViewDialog) m_WebViewDialog = UIWebViewDialog::Instantiate(Ref<SceneObject>(&Object()));
    return m_WebViewDialog;
}

}  // namespace Korvex
