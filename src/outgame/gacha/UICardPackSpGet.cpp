/*
 * Drives the board that shows the user's packs in a row of slots, with scout men waiting in a pool
 * below their own group roots. Open() picks the three, four or five slot layout and stores its
 * label, button, arrows and effects as the current ones, which the later methods use through Row()
 * and the m_current fields. m_freeOpener holds the openers drawn in the pool, and a pack whose
 * opener is in it keeps its gauge hidden. Pack ownership and opener lookups come from
 * UserCardPackData, so changes there must be made before the board is refreshed.
 */
#include "src/outgame/gacha/UICardPackSpGet.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/modes/tutorial/match/TutorialPackScreens.h"
#include "src/outgame/gacha/packs/UICardPackItem.h"
#include "src/outgame/gacha/packs/UICardPackScoutAddDialog.h"
#include "src/outgame/gacha/packs/UICardPackScoutMan.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UICardPackSpGet)

namespace {

constexpr const char* kScoutBundle = "Effects/ef-Scout";
constexpr const char* kArrowEffect = "ef-01003";
constexpr int kAddScoutDialogDepth = 300;
// The add-scout dialog gets at most this many order numbers.
constexpr size_t kMaxAddScouts = 10;

// Without a tutorial manager the tutorial counts as ended, so Open() then adds no tutorial scout
// man to the pool.
bool IsTutorialEnd(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

// Gives null if the root, the child or the component is missing, so a slot lacking a part still
// loads.
template <class T>
Ref<T> ComponentAt(const Ref<SceneObject>& root, std::string_view path) {
    const Ref<SceneObject> found = root ? root->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

void ShowSprites(const std::vector<Ref<Engine::Sprite>>& sprites, bool show) {
    for (const Ref<Engine::Sprite>& sprite : sprites) KuiTools::SetActive(sprite, show);
}

void SetButtonInteractable(const Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

// The tutorial match's card-pack step drops the new user's first pack into this board, through these hooks.
[[maybe_unused]] static const bool kTakesTheTutorialsPack = [] {
    // The surrounding lambda runs during static initialisation, for its side effect of filling the
    // hooks; the bool only gives it something to initialise.
    TutorialPackScreens::Hooks& hooks = TutorialPackScreens::Install();
    hooks.openBoard = [](Ref<SceneObject> parent) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        return resources ? resources->Instantiate<UICardPackSpGet>(UICardPackSpGet::kTemplate, std::move(parent))
                         : Ref<UICardPackSpGet>();
    };
    hooks.openEmptyBoard = [](Ref<UICardPackSpGet> board, std::vector<UserCardPackModel> newPacks, Action onOpened) {
        // Without a board the hook returns and `onOpened` is not called. The hooks for moving and
        // refreshing treat their callbacks in the same way.
        if (!board) return;
        board->Object().ResetLocalTransform();
        board->CloseOkButton();
        board->Open(std::move(newPacks), 0, [] {});
        board->PlayAnimOpenEmpty(std::move(onOpened));
    };
    hooks.moveToFreeSlot = [](Ref<UICardPackSpGet> board, const UserCardPackModel& pack, Action onMoved) {
        if (!board) return;
        board->Show();
        board->CloseOkButton();
        board->PlaySetNewCardToFreeSlot(pack, std::move(onMoved));
    };
    hooks.refreshScouts = [](Ref<UICardPackSpGet> board, Action onOk, Action onRefreshed) {
        if (!board) return;
        // The click action is stored before the refresh starts. The button itself is opened
        // separately, through enableOk.
        board->SetOnClickOk(std::move(onOk));
        board->PlayRefreshCardPackScout(std::move(onRefreshed));
    };
    hooks.enableOk = [](Ref<UICardPackSpGet> board) {
        if (board) board->OpenOkButton();
    };
    hooks.closeBoard = [](Ref<UICardPackSpGet> board) {
        if (!board) return;
        board->Close({});
        // Hiding follows at once, without waiting for the closing animation. The board stays alive
        // until destroyBoard is called.
        board->Hide();
    };
    hooks.destroyBoard = [](Ref<UICardPackSpGet> board) {
        if (board) Destroy(board->Object());
    };
    return true;
}();

// Collects a slot's parts by their child paths. A null slot yields an item with empty references,
// and `packItem` is not filled here.
UICardPackSpGet::PackPointItem UICardPackSpGet::ReadSlot(const Ref<SceneObject>& slot) {
    PackPointItem item;
    if (!slot) return item;
    item.setRoot = slot->Find("Set");
    item.itemRoot = slot->Find("Item");
    item.slider = ComponentAt<Engine::ProgressBar>(slot, "Set/Slider");
    item.currentSpLabel = ComponentAt<Engine::Label>(slot, "Set/Current");
    item.targetSpLabel = ComponentAt<Engine::Label>(slot, "Set/Target");
    item.addScoutButton = ComponentAt<Engine::Button>(slot, "AddScout");
    return item;
}

// Reads all three rows up front, because the one in use is not chosen until Open(). A missing root
// still adds an empty entry, so an index in the row matches the index in its list of roots.
void UICardPackSpGet::OnCreated() {
    const auto read = [](const std::vector<Ref<SceneObject>>& roots) {
        std::vector<PackPointItem> row;
        for (const Ref<SceneObject>& root : roots) row.push_back(ReadSlot(root));
        return row;
    };
    m_pointItem = read(m_pointItemRoots);
    m_pointItem_Four = read(m_pointItemRoots_Four);
    m_pointItem_Max = read(m_pointItemRoots_Max);
    m_reservedScoutPool.root = m_reservedScoutPoolRoot;
    m_reservedScoutPool.labelMessage = m_reservedScoutPoolLabel;
    if (m_reservedScoutPoolRoot) {
        for (int g = 0; g < kScoutGroups; ++g) {
            ScoutRootGroup group;
            group.root = m_reservedScoutPoolRoot->Find(Format("Group{0}", g));
            if (group.root) group.roots = group.root->Children();
            // The group is added even if its root was not found. RefreshReservedOpener() picks
            // groups by index, and leaving one out would shift those after it.
            m_reservedScoutPool.scoutRootGroups.push_back(std::move(group));
        }
    }
}

// Returns a reference to the row chosen by Open(), so changes made through it land in the real
// slots. Before the first Open() the result depends on the initial value of m_row.
std::vector<UICardPackSpGet::PackPointItem>& UICardPackSpGet::Row() {
    switch (m_row) {
        case RowKind::Five: return m_pointItem_Max;
        case RowKind::Four: return m_pointItem_Four;
        default: return m_pointItem;
    }
}

const std::vector<UICardPackSpGet::PackPointItem>& UICardPackSpGet::pointItems() const {
    // The cast is sound because Row() changes nothing itself, and the result is handed out as
    // const.
    return const_cast<UICardPackSpGet*>(this)->Row();
}

int UICardPackSpGet::PanelDepth() const {
    return m_panel ? m_panel->Depth() : 0;
}

// Prepares the board without showing it or laying out packs; callers use Show() and a layout step
// for that. It can be called again on the same board, so it first clears what an earlier opening
// may have left visible.
void UICardPackSpGet::Open(std::vector<UserCardPackModel> newUserCardPack, int point, Action onClickOk) {
    if (!IsTutorialEnd(TutorialId::CardPackGet)) {
        // The tutorial's scout man waits in the pool until the refresh moves him onto the tutorial pack.
        const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
        if (packs && !packs->UserCardPacks().empty()) {
            if (const UserPackOpenerModel* opener = packs->GetUserPackOpener(packs->UserCardPacks().front())) {
                // Being in this list puts the man in the pool and also keeps his pack's gauge
                // hidden, although the pack already has him as its opener.
                m_freeOpener.push_back(*opener);
            }
        }
    }
    const int max = UserCardPackData::PackMaxNum();
    // Arrows of all three layouts are hidden, since the pack limit may differ from the one at the
    // last opening.
    ShowSprites(m_arrows, false);
    ShowSprites(m_arrowsFour, false);
    ShowSprites(m_arrowsMax, false);
    // Four and five slots share the large window with its label and button, but have their own
    // item root, effects and arrows. With a limit of 4, m_maxRoot and m_fourItemRoot are on while
    // m_maxItemRoot and m_normalRoot are off. Any other limit falls back to three slots.
    if (max == 5 || max == 4) {
        const bool five = max == 5;
        m_isMaxWindow = true;
        m_row = five ? RowKind::Five : RowKind::Four;
        m_currentEffectRoot = five ? m_scoutEffectRootMax : m_scoutEffectRootFour;
        m_currentEffectSpr = five ? m_scoutEffectSprMax : m_scoutEffectSprFour;
        KuiTools::SetActive(m_fourItemRoot, !five);
        KuiTools::SetActive(m_maxItemRoot, five);
        KuiTools::SetActive(m_maxRoot, true);
        KuiTools::SetActive(m_normalRoot, false);
        m_currentNoScoutRoot = m_noScoutRoot_Max;
        m_currentSpCountLabel = m_spCountLabel_Max;
        m_currentButton = m_button_Max;
        m_currentArrowRoots = five ? m_arrowsMax : m_arrowsFour;
    } else {
        m_isMaxWindow = false;
        m_row = RowKind::Three;
        m_currentEffectRoot = m_scoutEffectRoot;
        m_currentEffectSpr = m_scoutEffectSpr;
        KuiTools::SetActive(m_maxRoot, false);
        KuiTools::SetActive(m_normalRoot, true);
        m_currentNoScoutRoot = m_noScoutRoot;
        m_currentSpCountLabel = m_spCountLabel;
        m_currentButton = m_button;
        m_currentArrowRoots = m_arrows;
    }
    for (const Ref<Engine::Sprite>& arrow : m_currentArrowRoots) CreateArrowEffect(arrow);
    KuiTools::SetActiveList(m_pointEffectRoot, false);
    m_onClickOk = std::move(onClickOk);
    m_newUserCardPack = std::move(newUserCardPack);
    m_point = point;
    KuiTools::SetLabelText(m_currentSpCountLabel, "");
    // Gauges and add-scout buttons start hidden; UpdateSpGaugeVisible() and ShowAddScoutButton()
    // turn on those that apply.
    for (PackPointItem& slot : Row()) {
        KuiTools::SetActive(slot.setRoot, false);
        KuiTools::SetActive(slot.addScoutButton, false);
    }
    InitReservedScoutUICache();
}

void UICardPackSpGet::CreateArrowEffect(Ref<Engine::Sprite> sprite) {
    if (!sprite) return;
    // The sprite stops drawing and serves as the parent of the effect loaded below.
    sprite->SetEnabled(false);
    // A board opened again keeps the arrows it has.
    if (sprite->Object().Find(std::string(kArrowEffect) + "(Clone)")) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(kScoutBundle, kArrowEffect, Bind(this, [this, sprite](Engine::AssetPtr asset) {
                             // Loading finishes later, so the sprite and the resource manager are
                             // checked again here instead of relying on the checks made before the
                             // request.
                             if (!sprite || !asset) return;
                             const Ref<ResourceManager> again = ResourceManager::I();
                             const Ref<SceneObject> effect = again ? again->Instantiate(asset) : nullptr;
                             if (!effect) return;
                             effect->SetParent(Ref<SceneObject>(&sprite->Object()), Keep::LocalValues);
                             effect->ResetLocalTransform();
                             const Ref<SyncWidgetDepthHelper> sync = effect->AddComponent<SyncWidgetDepthHelper>();
                             sync->SetTargetWidget(m_captionBack, ARROW_DEPTH, false);
                         }));
}

void UICardPackSpGet::Show() {
    Object().SetActive(true);
}

void UICardPackSpGet::Hide() {
    Object().SetActive(false);
}

void UICardPackSpGet::PlayOpenAnimation() {
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

// Plays the dialog animation backwards but neither hides nor destroys the board, which is left to
// the caller. Without an animation helper `onComplete` runs immediately.
void UICardPackSpGet::Close(Action onComplete) {
    if (!m_dialogAnimationHelper) {
        if (onComplete) onComplete();
        return;
    }
    m_dialogAnimationHelper->PlayBack(false, std::move(onComplete));
}

void UICardPackSpGet::SetPanelDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

void UICardPackSpGet::SetScoutFrame(bool active) {
    KuiTools::SetActiveList(m_spFrameRoot, active);
}

void UICardPackSpGet::OpenOkButton() {
    // Takes effect only after Open() has chosen the current button; before that there is none and
    // the call does nothing.
    SetButtonInteractable(m_currentButton, true);
}

void UICardPackSpGet::CloseOkButton() {
    // Before the first Open() no current button is set, so the normal window's button is closed
    // instead. This lets a newly created board be locked at once.
    SetButtonInteractable(m_currentButton ? m_currentButton : m_button, false);
}

// A slot counts as free if it has no item or its item holds no pack. A row without slots has no
// free slot.
bool UICardPackSpGet::HasFreeSlot() const {
    return std::ranges::any_of(pointItems(),
                               [](const PackPointItem& slot) { return !slot.packItem || !slot.packItem->packData(); });
}

// True in two cases: a pack still without a scout man on the board already has an opener in the
// data, or such a pack exists and some opener is free. Slots in another state, such as ScoutSet,
// do not count. Callers use it to decide whether the refresh animation is worth playing.
bool UICardPackSpGet::HasScoutableCardPack() const {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    if (!packs) return false;
    bool waiting = false;
    for (const PackPointItem& slot : pointItems()) {
        if (!slot.packItem || slot.packItem->state() != UICardPackItem::State::HasPack) continue;
        const std::optional<UserCardPackModel>& pack = slot.packItem->packData();
        if (pack && packs->GetUserPackOpener(*pack)) return true;
        waiting = true;
    }
    // With no pack waiting, free openers make no difference, so they are not looked up.
    if (!waiting) return false;
    std::vector<UserPackOpenerModel> free;
    packs->GetFreeOpeners(free);
    return !free.empty();
}

// Shows the button on each slot with a pack but no scout man, and lets only the first one be
// pressed. For ScoutSet, HasPack, HasPack the first button is hidden, the second can be pressed
// and the third is visible but disabled. ScoutWait leaves its button as it was, and in a trial
// league nothing changes.
void UICardPackSpGet::ShowAddScoutButton() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && data->User() && data->User()->IsTrialLeague()) return;
    bool first = true;
    for (PackPointItem& slot : Row()) {
        if (!slot.packItem) {
            KuiTools::SetActive(slot.addScoutButton, false);
            continue;
        }
        switch (slot.packItem->state()) {
            case UICardPackItem::State::Empty: KuiTools::SetActive(slot.addScoutButton, false); break;
            case UICardPackItem::State::ScoutWait: break;
            case UICardPackItem::State::ScoutSet:
                KuiTools::SetActive(slot.addScoutButton, false);
                SetButtonInteractable(slot.addScoutButton, false);
                break;
            case UICardPackItem::State::HasPack:
                KuiTools::SetActive(slot.addScoutButton, true);
                SetButtonInteractable(slot.addScoutButton, first);
                first = false;
                break;
        }
    }
}

// Adds openers by id, skipping those already listed, so the same man cannot stand in the pool
// twice. The order of arrival is kept, which is also the order of the places.
void UICardPackSpGet::ForceAddFreeOpener(const std::vector<UserPackOpenerModel>& openers) {
    for (const UserPackOpenerModel& opener : openers) {
        if (std::ranges::find(m_freeOpener, opener.id, &UserPackOpenerModel::id) == m_freeOpener.end()) {
            m_freeOpener.push_back(opener);
        }
    }
}

void UICardPackSpGet::InitReservedScoutUICache() {
    // The filled optional marks the cache as built, so opening the board again reuses the widgets.
    if (m_reservedScoutManUI) return;
    m_reservedScoutManUI.emplace();
    const Ref<ResourceManager> resources = ResourceManager::I();
    for (size_t g = 0; g < m_reservedScoutPool.scoutRootGroups.size(); ++g) {
        const Ref<UICardPackScoutMan> widget =
            resources ? resources->Instantiate<UICardPackScoutMan>(IO::Category::UI, UICardPackScoutMan::kTemplate,
                                                                   Ref<SceneObject>(&Object()))
                      : nullptr;
        if (widget) widget->Object().SetActive(false);
        // A widget that failed to load is stored as null to keep the indexes aligned;
        // RefreshReservedOpener() skips it.
        m_reservedScoutManUI->push_back(widget);
    }
}

// Redraws the pool from m_freeOpener: everything is hidden first, then one group and its men are
// shown. Call it after changing the list, or the pool keeps showing the old men.
void UICardPackSpGet::RefreshReservedOpener() {
    if (m_reservedScoutManUI) {
        for (const Ref<UICardPackScoutMan>& widget : *m_reservedScoutManUI) {
            if (widget) widget->Object().SetActive(false);
        }
    }
    for (const ScoutRootGroup& group : m_reservedScoutPool.scoutRootGroups) KuiTools::SetActive(group.root, false);
    // Leaving early on empty lists also protects the subtractions below, where an unsigned size of
    // 0 minus 1 would wrap to a huge index.
    if (m_freeOpener.empty() || m_reservedScoutPool.scoutRootGroups.empty() || !m_reservedScoutManUI) return;
    // The group index is the number of men minus one, capped at the last group. With four groups,
    // two men use Group1, while six men use Group3 and those beyond its places are not drawn.
    const size_t g = std::min(m_freeOpener.size() - 1, m_reservedScoutPool.scoutRootGroups.size() - 1);
    const ScoutRootGroup& group = m_reservedScoutPool.scoutRootGroups[g];
    KuiTools::SetActive(group.root, true);
    for (size_t k = 0; k < group.roots.size() && k < m_freeOpener.size() && k < m_reservedScoutManUI->size(); ++k) {
        const Ref<UICardPackScoutMan>& widget = (*m_reservedScoutManUI)[k];
        if (!widget) continue;
        widget->Object().SetParent(group.roots[k], Keep::LocalValues);
        // The widget was last parented elsewhere, so its position and scale are reset to sit
        // exactly on the new place.
        widget->Object().SetLocalPosition(Vector3::Zero);
        widget->Object().SetLocalScale(Vector3::One);
        widget->Setup(m_freeOpener[k], true);
        widget->Object().SetActive(true);
    }
}

void UICardPackSpGet::OnDestroyed() {
    if (m_reservedScoutManUI) {
        for (const Ref<UICardPackScoutMan>& widget : *m_reservedScoutManUI) {
            if (widget) Engine::Destroy(*widget);
        }
    }
    m_reservedScoutManUI.reset();
}

void UICardPackSpGet::OnClickOk() {
    // Clicks are ignored while the add-scout dialog exists, so the board cannot be closed
    // underneath it.
    if (m_scoutAddDialog) return;
    if (m_onClickOk) m_onClickOk();
}

// Takes a comma-separated command: "Tips" followed by a value starts the tips for that value, and
// "TipsOff" ends them. "Tips" without a value and unknown commands are ignored.
void UICardPackSpGet::OnTutorialCallFunc(const std::string& param) {
    const std::vector<std::string> fields = Engine::Text::Split(param, ',');
    if (fields.empty()) return;
    const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I();
    if (!talk) return;
    if (fields[0] == "Tips" && fields.size() > 1) {
        talk->StartPackTips(fields[1]);
    } else if (fields[0] == "TipsOff") {
        talk->EndPackTips();
    }
}

// Built on demand and reused while it exists. OnAddScoutClosed() destroys it, so each later use
// gets a new one. Its depth is 300 above the board: a board at 21 puts it at 321.
Ref<UICardPackScoutAddDialog> UICardPackSpGet::scoutAddDialog() {
    if (m_scoutAddDialog) return m_scoutAddDialog;
    const Ref<ResourceManager> resources = ResourceManager::I();
    m_scoutAddDialog = resources
                           ? resources->Instantiate<UICardPackScoutAddDialog>(
                                 IO::Category::UI, UICardPackScoutAddDialog::kTemplate, Ref<SceneObject>(&Object()))
                           : nullptr;
    if (m_scoutAddDialog) {
        m_scoutAddDialog->Object().ResetLocalTransform();
        m_scoutAddDialog->SetDepth(PanelDepth() + kAddScoutDialogDepth);
    }
    return m_scoutAddDialog;
}

void UICardPackSpGet::OnClickAddScout() {
    if (!Object().ActiveInHierarchy()) return;
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    std::vector<int> numbers;
    // Without pack data the list stays empty, and the dialog still opens.
    if (packs) {
        for (const UserPackOpenerModel& opener : packs->GetEmptyOpener()) {
            if (numbers.size() >= kMaxAddScouts) break;
            numbers.push_back(opener.orderNumber);
        }
    }
    const Ref<UICardPackScoutAddDialog> dialog = scoutAddDialog();
    if (!dialog) return;
    dialog->Open(numbers, Bind(this, &UICardPackSpGet::OnAddScoutClosed), true, false,
                 Bind(this, &UICardPackSpGet::OnAddScoutReset), 0);
}

// Ends the dialog. If scout men were added, the pool list is rebuilt and the refresh animation
// moves them; if not, the dialog is just destroyed.
void UICardPackSpGet::OnAddScoutClosed(bool added) {
    if (added) {
        // The OK button stays closed until the refresh calls back below, so the board cannot be
        // left halfway through.
        SetButtonInteractable(m_currentButton, false);
        m_freeOpener.clear();
        const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
        for (PackPointItem& slot : Row()) {
            const Ref<UICardPackItem>& item = slot.packItem;
            const UserPackOpenerModel* opener =
                item && item->state() == UICardPackItem::State::HasPack && item->packData() && packs
                    ? packs->GetUserPackOpener(*item->packData())
                    : nullptr;
            if (opener) {
                // The man is listed as waiting although the pack now has him as its opener.
                // UpdateSpGaugeVisible() therefore keeps that gauge hidden for as long as he is in
                // the list.
                m_freeOpener.push_back(*opener);
                item->SetOpener(*opener);
                KuiTools::SetActive(slot.addScoutButton, false);
            } else {
                SetButtonInteractable(slot.addScoutButton, false);
            }
        }
        // The free openers are requested after the loop, into the same list that already holds the
        // men assigned to packs.
        if (packs) packs->GetFreeOpeners(m_freeOpener);
        PlayRefreshCardPackScout(Bind(this, [this] {
            SetButtonInteractable(m_currentButton, true);
            // The buttons are worked out again because the slots may have changed state during the
            // refresh.
            ShowAddScoutButton();
        }));
    }
    if (m_scoutAddDialog) Engine::Destroy(m_scoutAddDialog->Object());
    m_scoutAddDialog = nullptr;
}

// Sets the items up again from the user's packs, matching the pack at position i with slot i.
// Slots without an item are passed over, as are packs whose display order lies outside the row: in
// a row of three, an order of 3 is skipped.
void UICardPackSpGet::OnAddScoutReset() {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    if (!packs) return;
    std::vector<PackPointItem>& row = Row();
    const std::vector<UserCardPackModel>& owned = packs->UserCardPacks();
    for (size_t i = 0; i < row.size() && i < owned.size(); ++i) {
        const UserCardPackModel& pack = owned[i];
        if (pack.displayOrder >= static_cast<int>(row.size()) || !row[i].packItem) continue;
        const Ref<UICardPackItem>& item = row[i].packItem;
        item->Setup(pack, false, false, false);
        item->SetButtonEnabled(false);
        item->ShowEffect(false);
        item->ShowSpGuage(false);
        item->ApplyStatusToUI(false);
        UpdateSpGaugeVisible();
    }
}

// Closes the gaps in the row: items with packs move to the front and empty ones follow. Items are
// reassigned to slots rather than recreated, and each slides to its new place.
void UICardPackSpGet::SortCardPackPositionImpl() {
    std::vector<PackPointItem>& row = Row();
    std::vector<Ref<UICardPackItem>> withPack;
    std::vector<Ref<UICardPackItem>> withoutPack;
    for (const PackPointItem& slot : row) {
        if (!slot.packItem) continue;
        (slot.packItem->packData() ? withPack : withoutPack).push_back(slot.packItem);
    }
    // By the packs' ids: the slots show the packs in the order they were won.
    std::ranges::stable_sort(withPack, {}, [](const Ref<UICardPackItem>& item) { return item->userCardPackId(); });
    std::vector<Ref<UICardPackItem>> ordered = withPack;
    if (!withoutPack.empty()) {
        // The first empty item goes behind the other empty ones. From pack 12, empty A, pack 9,
        // empty B the row becomes pack 9, pack 12, empty B, empty A.
        ordered.insert(ordered.end(), withoutPack.begin() + 1, withoutPack.end());
        ordered.push_back(withoutPack.front());
    }
    for (size_t k = 0; k < row.size(); ++k) {
        PackPointItem& slot = row[k];
        // If there are fewer items than slots, the slots left over lose their old item, which
        // would otherwise appear in two slots.
        if (k >= ordered.size()) {
            slot.packItem = nullptr;
            KuiTools::SetActive(slot.setRoot, false);
            continue;
        }
        const Ref<UICardPackItem> item = ordered[k];
        slot.packItem = item;
        // Keeping the world pose leaves the item where it is on screen when its parent changes, so
        // the move to zero below is a visible slide and not a jump.
        if (slot.itemRoot) item->Object().SetParent(slot.itemRoot, Keep::WorldPose);
        Engine::Tweens::LocalMove(Ref<SceneObject>(&item->Object()), Vector3::Zero, kSortSeconds)
            .SetEase(Engine::Ease::OutCubic)
            .SetTarget(Ref<Referable>(&*item));
        // The gauge belongs to the slot and not to the item, so its values must be written again
        // for the pack that has arrived.
        if (item->packData()) SetSpPoint(static_cast<int>(k), item, static_cast<float>(item->packData()->restPoint));
        KuiTools::SetActive(slot.setRoot, true);
    }
    // Runs last because the loop switches on the gauge of every filled slot; this turns off those
    // whose pack has no opener or whose man is still waiting.
    UpdateSpGaugeVisible();
}

// `point` is what the pack still needs, and the gauge shows what has been earned. If 100 points
// open the pack and 30 remain, the bar stands at 0.7 and the labels read "70" and "/100 sp".
// Fractions are cut off in the label but not in the bar.
void UICardPackSpGet::SetSpPoint(int index, const Ref<UICardPackItem>& pack, float point) {
    std::vector<PackPointItem>& row = Row();
    if (index < 0 || index >= static_cast<int>(row.size())) return;
    const PackPointItem& slot = row[static_cast<size_t>(index)];
    const CardPackModel* kind = pack && pack->packData() ? pack->packData()->GetPackInfo() : nullptr;
    const int open = kind ? kind->openPoint : 0;
    const float earned = static_cast<float>(open) - point;
    // A pack that needs no points, or has no known info, shows a full bar, which also avoids
    // dividing by zero.
    KuiTools::SetProgressValue(slot.slider, open > 0 ? earned / static_cast<float>(open) : 1.0f);
    KuiTools::SetLabelText(slot.currentSpLabel, Format("{0}", static_cast<int>(earned)));
    KuiTools::SetLabelText(slot.targetSpLabel, Format("/{0} sp", open));
}

// A gauge is visible if the slot's pack has an opener that is no longer in the pool. With openers
// 4 and 7 on two packs and 7 still in m_freeOpener, only the slot of 4 shows its gauge. Without
// pack data all gauges are hidden.
void UICardPackSpGet::UpdateSpGaugeVisible() {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    for (PackPointItem& slot : Row()) {
        const UserPackOpenerModel* opener = slot.packItem && slot.packItem->packData() && packs
                                                ? packs->GetUserPackOpener(*slot.packItem->packData())
                                                : nullptr;
        const bool waiting =
            opener && std::ranges::find(m_freeOpener, opener->id, &UserPackOpenerModel::id) != m_freeOpener.end();
        KuiTools::SetActive(slot.setRoot, opener && !waiting);
    }
}

}  // namespace Korvex
