// The scout-point board's animated sequences: the layouts, the count-up with the opening of ready packs, a won
// pack's drop into a free slot, and the scout men's moves from the pool onto waiting packs.

#include <algorithm>
#include <map>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/presentation/effects/EffectHelper.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/outgame/gacha/CardPackOpenManager.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/outgame/gacha/packs/UICardPackItem.h"
#include "src/outgame/gacha/packs/UICardPackScoutMan.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

namespace {

// The count-up effects come from the first bundle and the attach effect from the second.
// InitCardItemPosition preloads both, while PlayAnimOpenNotSetScoutMan has no count-up and
// preloads just the second.
constexpr const char* kResultBundle = "Effects/ef-PvpResult";
constexpr const char* kScoutBundle = "Effects/ef-Scout";
constexpr float kWindowDelay = 0.5f;
constexpr float kAfterWindow = 0.5f;
constexpr float kBeforeCountUp = 0.1f;
constexpr float kCountUpSeconds = 0.5f;
// This wait and kAfterStoring together outlast one count-up: 0.3 + 0.25 = 0.55 s against
// kCountUpSeconds of 0.5 s. PlayOpenCardPackEvent reads the records that the count-ups put on the
// items when they finish, so shortening either wait can make it look at an old record and miss a
// ready pack.
constexpr float kAfterCountUps = 0.3f;
constexpr float kAfterStoring = 0.25f;
constexpr float kAfterOpening = 0.25f;
constexpr float kEffectSeconds = 3;
constexpr float kAfterDrop = 1.0f;
constexpr float kMoveSeconds = 0.25f;
// Multiplied by the slot index, so moves start from left to right: slot 0 at once, slot 2 after
// 0.4 s, arriving at 0.65 s.
constexpr float kMoveStagger = 0.2f;
constexpr float kAttachEffectSeconds = 2;
constexpr float kAfterMoves = 0.5f;
constexpr float kSmallPoolHeight = -210;
constexpr float kLargePoolHeight = -376;
constexpr int kSmallWindowHeight = 780;
constexpr int kLargeWindowHeight = 1200;
constexpr int kOpeningDepthStep = 10;

// Without a tutorial manager each tutorial counts as finished, so the sequences never wait for one
// that cannot advance. A false result therefore also means that the manager exists.
bool IsTutorialEnd(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

void PlaySe(SoundId::Gacha id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id);
}

}  // namespace

// Common steps ------------------------------------------------------------------------------------------------------

Routine UICardPackSpGet::PreloadBundles(std::vector<std::string> bundles) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<AssetBundleManager> manager = AssetBundleManager::I();
    // The counter is shared with the callbacks, so it stays valid even if the routine is dropped
    // before a load finishes.
    const auto loaded = std::make_shared<int>(0);
    int requested = 0;
    for (const std::string& bundle : bundles) {
        // Skipped names are not counted in the number requested, otherwise the loop below would
        // wait for callbacks that never come. With no resource manager nothing is requested at
        // all.
        if (bundle.empty() || !resources || (manager && manager->IsLoaded(bundle))) continue;
        ++requested;
        resources->LoadAllAsync(bundle, [loaded] { ++*loaded; });
    }
    while (*loaded < requested) co_await NextFrame();
}

void UICardPackSpGet::ClearItems() {
    // A board laid out again shows each pack once: the items of the earlier layout go.
    for (PackPointItem& slot : Row()) {
        // Cleared even when the slot has no item root, because MakeEmptyItems and the free-slot
        // search read a null item as a slot without a pack.
        slot.packItem = nullptr;
        if (!slot.itemRoot) continue;
        for (const Ref<SceneObject>& child : slot.itemRoot->Children()) {
            // The slot object may hold other children from the template, so just the pack items
            // are destroyed.
            if (child->GetComponent<UICardPackItem>()) Engine::Destroy(*child);
        }
    }
}

// Creates a pack item under the slot's item root without recording it in the slot; callers decide
// that. Returns null for an index outside the current row or when there is no resource manager.
Ref<UICardPackItem> UICardPackSpGet::InstantiateItem(int slot) {
    std::vector<PackPointItem>& row = Row();
    if (slot < 0 || slot >= static_cast<int>(row.size())) return nullptr;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICardPackItem> item =
        resources ? resources->Instantiate<UICardPackItem>(IO::Category::UI, UICardPackItem::kTemplate,
                                                           row[static_cast<size_t>(slot)].itemRoot)
                  : nullptr;
    if (item) item->Object().ResetLocalTransform();
    return item;
}

// Fills a slot with a pack's item and records it as the slot's packItem, which is what the
// count-up, opening and scout sequences work from. Returns null and leaves the slot unchanged if
// no item could be created.
Ref<UICardPackItem> UICardPackSpGet::MakePackItem(int slot, const UserCardPackModel& pack) {
    const Ref<UICardPackItem> item = InstantiateItem(slot);
    if (!item) return nullptr;
    item->SetButtonEnabled(false);
    // One above the board's own depth, so the item draws over the board's panel.
    item->SetPanelDepth(PanelDepth() + 1, 1);
    item->Setup(pack, false, false, false);
    // Repeated after Setup so that the button ends up disabled whatever Setup does to it.
    item->SetButtonEnabled(false);
    item->ShowEffect(false);
    item->ShowSpGuage(false);
    Row()[static_cast<size_t>(slot)].packItem = item;
    return item;
}

// Shows an empty frame in the slot. The item is deliberately not the slot's packItem: that stays
// null, so the sequences pass over the slot and a newly won pack can still land there.
void UICardPackSpGet::MakeEmptyItem(int slot) {
    const Ref<UICardPackItem> item = InstantiateItem(slot);
    if (!item) return;
    item->SetButtonEnabled(false);
    item->Setup(std::nullopt, false, false, false);
    item->ShowSpGuage(false);
}

// Call it after the packs are placed, since each slot whose packItem is still null gets an empty
// frame.
void UICardPackSpGet::MakeEmptyItems() {
    const std::vector<PackPointItem>& row = Row();
    for (size_t i = 0; i < row.size(); ++i) {
        if (!row[i].packItem) MakeEmptyItem(static_cast<int>(i));
    }
}

// Relies on m_isMaxWindow and the current window's parts being chosen beforehand. Both windows get
// their height, whichever is in use, but the pool's height follows the current one: -376 for the
// large window, -210 otherwise.
void UICardPackSpGet::WindowLayout() {
    if (m_reservedScoutPool.root) {
        m_reservedScoutPool.root->SetLocalPosition(Vector3(0, m_isMaxWindow ? kLargePoolHeight : kSmallPoolHeight, 0));
    }
    if (m_window) m_window->SetHeight(kSmallWindowHeight);
    if (m_window_Max) m_window_Max->SetHeight(kLargeWindowHeight);
    KuiTools::SetActive(m_currentNoScoutRoot, false);
}

// Gathers the user's openers that report IsRest and hands them to the pool, then redraws it. With
// no pack data the list is empty, and the pool is still redrawn.
void UICardPackSpGet::AddFreeOpeners() {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    std::vector<UserPackOpenerModel> free;
    if (packs) {
        for (int n = 0; n < packs->GetUserCardPackOpenersCount(); ++n) {
            const UserPackOpenerModel* opener = packs->GetUserPackOpener(n);
            if (opener && opener->IsRest()) free.push_back(*opener);
        }
    }
    // A scout man already in the pool is not shown twice when the board lays out again.
    ForceAddFreeOpener(free);
    RefreshReservedOpener();
}

void UICardPackSpGet::SetCountLabel() {
    // A point value of 35 is shown as "+35".
    KuiTools::SetLabelText(m_currentSpCountLabel, Format("+{0}", m_point));
}

// Layouts -----------------------------------------------------------------------------------------------------------

Routine UICardPackSpGet::InitCardItemPosition(Action onComp) {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    // A copy, so the list stays the same while the routine waits for the bundles.
    std::vector<UserCardPackModel> owned = packs ? packs->UserCardPacks() : std::vector<UserCardPackModel>{};
    std::vector<UserCardPackModel> byId = owned;
    std::ranges::stable_sort(byId, {}, &UserCardPackModel::id);
    // Slots follow ascending pack id, not the order in which the packs are stored: ids 30, 10, 20
    // go to slots 2, 0 and 1. For a repeated id, emplace keeps the first rank.
    std::map<uint64_t, size_t> rank;
    for (size_t i = 0; i < byId.size(); ++i) rank.emplace(byId[i].id, i);
    std::vector<std::string> bundles{kResultBundle, kScoutBundle, "Audio/Gacha", "Audio/InGame"};
    for (const UserCardPackModel& pack : owned) {
        const std::string bundle = pack.GetPackBundleName();
        if (std::ranges::find(bundles, bundle) == bundles.end()) bundles.push_back(bundle);
    }
    co_await PreloadBundles(bundles);
    WindowLayout();
    // The button is closed for the whole sequence. Neither this routine nor the count-up that
    // awaits it opens it again, so that is left to the caller.
    CloseOkButton();
    ClearItems();
    const size_t slots = Row().size();
    for (const UserCardPackModel& pack : owned) {
        const size_t at = rank[pack.id];
        // A pack ranked beyond the current row is not shown: with 3 slots, the fourth lowest id is
        // dropped.
        if (at >= slots) continue;
        const Ref<UICardPackItem> item = MakePackItem(static_cast<int>(at), pack);
        PackPointItem& slot = Row()[at];
        // Just a pack with an opener collects points, so it alone gets a visible gauge and a new
        // record to count towards. Clearing the record for the others makes the count-up and the
        // tally of ready packs skip them.
        if (packs && packs->GetUserPackOpener(pack)) {
            KuiTools::SetActive(slot.setRoot, true);
            // Starts from the old remaining points, so the gauge begins where
            // PlayCountUpAnimation's tween begins.
            SetSpPoint(static_cast<int>(at), item, static_cast<float>(pack.restPoint));
            const auto newer = std::ranges::find(m_newUserCardPack, pack.id, &UserCardPackModel::id);
            if (newer != m_newUserCardPack.end()) slot.newUserCardPackModel = *newer;
        } else {
            KuiTools::SetActive(slot.setRoot, false);
            slot.newUserCardPackModel.reset();
        }
    }
    MakeEmptyItems();
    SortCardPackPositionImpl();
    AddFreeOpeners();
    if (onComp) onComp();
}

// The layout without a count-up: gauges are not touched, the OK button is open from the start, and
// the new records are stored right after the opening animation is started.
Routine UICardPackSpGet::PlayAnimOpenNotSetScoutMan(Action onComp) {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    const std::vector<UserCardPackModel> owned = packs ? packs->UserCardPacks() : std::vector<UserCardPackModel>{};
    std::vector<std::string> bundles;
    for (const UserCardPackModel& pack : owned) {
        const std::string bundle = pack.GetPackBundleName();
        if (std::ranges::find(bundles, bundle) == bundles.end()) bundles.push_back(bundle);
    }
    bundles.push_back(kScoutBundle);
    co_await PreloadBundles(bundles);
    ClearItems();
    for (const UserCardPackModel& pack : owned) {
        // Here the pack's displayOrder is the slot itself, unlike InitCardItemPosition, which
        // ranks by id. Packs with an order outside the row are left out.
        if (pack.displayOrder >= 0 && pack.displayOrder < static_cast<int>(Row().size())) {
            MakePackItem(pack.displayOrder, pack);
        }
    }
    MakeEmptyItems();
    WindowLayout();
    OpenOkButton();
    SetCountLabel();
    PlayOpenAnimation();
    // Stored before AddFreeOpeners, which reads the same pack data, and after the items were made,
    // so the items keep showing the earlier records.
    if (packs) packs->SetNewPack(m_newUserCardPack);
    AddFreeOpeners();
    if (onComp) onComp();
}

// Shows a row of empty frames. It needs no bundles and does not wait, so onComp runs before this
// call returns.
void UICardPackSpGet::PlayAnimOpenEmpty(Action onComp) {
    ClearItems();
    MakeEmptyItems();
    WindowLayout();
    OpenOkButton();
    SetCountLabel();
    PlayOpenAnimation();
    if (onComp) onComp();
}

// The count-up and the opening of ready packs ------------------------------------------------------------------------

Routine UICardPackSpGet::PlayAnimOpenAndCountUpEffect(Action onComp) {
    // InitCardItemPosition closes the button too, but only after its bundles are loaded. During
    // the tutorial it has to be closed for the loading time as well.
    if (!IsTutorialEnd(TutorialId::TutorialEnd)) CloseOkButton();
    // Taken before the layout so that loading counts towards the opening delay: if it took 0.2 s,
    // the loop below waits 0.3 s more, and after 0.8 s it does not wait at all.
    const float start = Time::Scaled();
    co_await InitCardItemPosition({});
    EffectHelper::EmmitEffect(kResultBundle, "ef-10045", m_currentEffectRoot, m_currentEffectSpr, kEffectSeconds, {},
                              1);
    while (Time::Scaled() - start < kWindowDelay) co_await NextFrame();
    SetCountLabel();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->Play(false, Bind(this, [this] {
                                          for (const Ref<Engine::Sprite>& arrow : m_currentArrowRoots) {
                                              KuiTools::SetActive(arrow, true);
                                          }
                                      }));
    }
    co_await Seconds(kAfterWindow);
    KuiTools::SetActiveList(m_pointEffectRoot, true);
    bool increasePlayed = false;
    m_isPlayFullSe = false;
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    for (size_t i = 0; i < Row().size(); ++i) {
        // A copy, because the routine is suspended inside the loop; the item is checked again
        // after the wait.
        const PackPointItem slot = Row()[i];
        if (!slot.packItem || !slot.newUserCardPackModel) continue;
        co_await Seconds(kBeforeCountUp);
        if (!slot.packItem) continue;
        const std::optional<UserCardPackModel>& current = slot.packItem->packData();
        // An item whose old record is already below 1 has nothing left to count, so it gets no
        // animation. It can still be opened below.
        if (packs && packs->GetUserPackOpener(*slot.newUserCardPackModel) && current && current->restPoint >= 1) {
            // The count-ups start 0.1 s or more apart and overlap, so one sound covers them all.
            if (!increasePlayed) {
                PlaySe(SoundId::Gacha::SP_Increase);
                increasePlayed = true;
            }
            PlayCountUpAnimation(static_cast<int>(i), slot.packItem, *slot.newUserCardPackModel);
        }
    }
    co_await Seconds(kAfterCountUps);
    if (IsTutorialEnd(TutorialId::PracticeGetChara)) {
        // The new records are stored after the count-ups have started, since the layout and the
        // tweens take their starting values from the old ones.
        if (packs) packs->SetNewPack(m_newUserCardPack);
    } else {
        // The manager exists here, because IsTutorialEnd returns true without one. It may be gone
        // after the wait, hence the second check before the trigger.
        TutorialEventManager::I()->Resume();
        while (!IsTutorialEnd(TutorialId::PracticeGetChara)) co_await NextFrame();
        if (TutorialEventManager::IsValid()) {
            TutorialEventManager::I()->StartTriggerCustom("GetChara", {},
                                                          Bind(this, &UICardPackSpGet::OnTutorialCallFunc));
        }
        if (packs) packs->SetNewPack(m_newUserCardPack);
    }
    co_await Seconds(kAfterStoring);
    // Counts the packs that have an opener and fewer than 1 point left, the same test
    // PlayOpenCardPackEvent uses to pick a pack. The two must stay in step, because the loop below
    // ends when m_openCount reaches this number.
    m_openCardPackCount = 0;
    for (const PackPointItem& slot : Row()) {
        if (slot.packItem && slot.newUserCardPackModel && packs &&
            packs->GetUserPackOpener(*slot.newUserCardPackModel) && slot.newUserCardPackModel->restPoint < 1) {
            ++m_openCardPackCount;
        }
    }
    if (m_openCardPackCount > 0) {
        PlayOpenCardPackEvent();
        while (!IsEndOfOpeningCardPackEvent()) co_await NextFrame();
    }
    co_await Seconds(kAfterOpening);
    if (onComp) onComp();
}

// Runs the slot's gauge from the item's current remaining points to the new record's, then gives
// the item the new record. It returns at once; the caller's later waits cover the duration.
void UICardPackSpGet::PlayCountUpAnimation(int index, Ref<UICardPackItem> item, UserCardPackModel newRecord) {
    if (!item) return;
    const PackPointItem& slot = Row()[static_cast<size_t>(index)];
    EffectHelper::EmmitEffect(kResultBundle, "ef-10044", slot.itemRoot, item->packTexture(), kEffectSeconds, {}, 1);
    const float from = item->packData() ? static_cast<float>(item->packData()->restPoint) : 0;
    Engine::Tweens::FromTo<float>(Bind(this, [this, index, item](float point) { SetSpPoint(index, item, point); }),
                                  from, static_cast<float>(newRecord.restPoint), kCountUpSeconds)
        .SetTarget(Ref<Referable>(this))
        .OnComplete(Bind(this, [this, index, item, newRecord] {
            // Several packs can become ready in the same run. The flag, reset before the
            // count-ups, lets the first one to finish play the sound and keeps the others silent.
            if (!m_isPlayFullSe && newRecord.restPoint < 1) {
                m_isPlayFullSe = true;
                PlaySe(SoundId::Gacha::SP_Full);
            }
            if (!item) return;
            item->Setup(newRecord, false, false, false);
            item->SetButtonEnabled(false);
            // Set once more after Setup, so the gauge ends exactly on the record's value.
            SetSpPoint(index, item, static_cast<float>(newRecord.restPoint));
        }));
}

// Opens one ready pack, the leftmost, and returns. WaitOpening calls it again after each opening,
// so packs open one after another until none is ready; that last call finds nothing and ends the
// chain.
void UICardPackSpGet::PlayOpenCardPackEvent() {
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::Ensure(Object());
    if (!packs || !requests) return;
    std::vector<PackPointItem>& row = Row();
    for (size_t i = 0; i < row.size(); ++i) {
        const Ref<UICardPackItem> item = row[i].packItem;
        const std::optional<UserCardPackModel> pack = item ? item->packData() : std::nullopt;
        const UserPackOpenerModel* opener = pack ? packs->GetUserPackOpener(*pack) : nullptr;
        if (!opener || pack->restPoint >= 1) continue;
        // Copied out so that the callback matches openers by number and does not hold a pointer
        // into the pack data.
        const int number = opener->orderNumber;
        requests->RequestPackOpenPack(
            number, Bind(this, [this, number, item, i](const CardPackModel& kind, const DrawCharaGachaModel& result,
                                                       const std::vector<UserPackOpenerModel>& openers) {
                for (const UserPackOpenerModel& opener : openers) {
                    // Just the opener that was on this pack goes back to the free list, and not if
                    // its limitCount is 0. One with -1 goes to the front of the list, the rest to
                    // the back.
                    if (opener.orderNumber != number || opener.limitCount == 0) continue;
                    if (opener.limitCount == -1) {
                        m_freeOpener.insert(m_freeOpener.begin(), opener);
                    } else {
                        m_freeOpener.push_back(opener);
                    }
                }
                const Ref<CardPackOpenManager> opening = CardPackOpenManager::Create(kind, result, false, true, false);
                // Ten above the board, so the opening covers the board's items, which sit one
                // above it.
                if (opening && opening->uiPanel()) opening->uiPanel()->SetDepth(PanelDepth() + kOpeningDepthStep);
                const Action next = Bind(this, [this, item, i, opening] {
                    if (item) {
                        // Setting the item up without a pack empties the slot. The next
                        // PlayOpenCardPackEvent then no longer finds this pack and moves on to the
                        // next ready one.
                        item->Setup(std::nullopt);
                        item->ApplyStatusToUI(false);
                    }
                    if (i < Row().size()) KuiTools::SetActive(Row()[i].setRoot, false);
                    StartRoutine(WaitOpening(opening));
                });
                // The item's hide animation runs first and then calls next; without an item the
                // opening is awaited straight away.
                if (item) {
                    item->PlayPackOpenHideAnimation(next);
                } else {
                    next();
                }
            }));
        return;
    }
}

// Waits for one opening to end, then sorts the row and redraws the pool, which now includes any
// opener returned by the response.
Routine UICardPackSpGet::WaitOpening(Ref<CardPackOpenManager> opening) {
    if (opening) opening->ResetWaitStartIn();
    while (opening && !opening->isEnd()) co_await NextFrame();
    SortCardPackPositionImpl();
    RefreshReservedOpener();
    // Counted before the next opening is requested. After the last one this is what releases the
    // loop in PlayAnimOpenAndCountUpEffect.
    ++m_openCount;
    if (opening) Engine::Destroy(opening->Object());
    PlayOpenCardPackEvent();
}

// A won pack into a free slot ---------------------------------------------------------------------------------------

void UICardPackSpGet::PlaySetNewCardToFreeSlot(UserCardPackModel pack, Action onComp) {
    StartRoutine(PlaySetNewGetCardToFreeSlotImpl(std::move(pack), std::move(onComp)));
}

Routine UICardPackSpGet::PlaySetNewGetCardToFreeSlotImpl(UserCardPackModel pack, Action onComp) {
    std::vector<PackPointItem>& row = Row();
    // Takes the leftmost slot with no item or with an item that holds no pack, such as one just
    // opened. In a full row nothing is placed, but onComp still runs after the closing wait.
    const auto free = std::ranges::find_if(
        row, [](const PackPointItem& slot) { return !slot.packItem || !slot.packItem->packData(); });
    if (free != row.end()) {
        const int at = static_cast<int>(free - row.begin());
        if (!free->packItem) free->packItem = InstantiateItem(at);
        const Ref<UICardPackItem> item = free->packItem;
        if (item) {
            item->Object().ResetLocalTransform();
            item->SetButtonEnabled(false);
            item->SetPanelDepth(PanelDepth() + 1, 1);
            item->Setup(pack, true, true, false);
            item->SetButtonEnabled(false);
            item->ShowEffect(false);
            item->ShowSpGuage(false);
            // Shared with the animation's callback, which may run after this routine has stopped
            // waiting. The loop also ends if the item disappears, so a lost item cannot hold up
            // the caller.
            const auto landed = std::make_shared<bool>(false);
            StartRoutine(item->PlayAttachSlotAnimation([landed] { *landed = true; }));
            while (!*landed && item) co_await NextFrame();
        }
    }
    co_await Seconds(kAfterDrop);
    if (onComp) onComp();
}

// Scout men onto waiting packs --------------------------------------------------------------------------------------

void UICardPackSpGet::PlayRefreshCardPackScout(Action onComp) {
    StartRoutine(PlayRefreshCardPackScoutImpl(std::move(onComp)));
}

// Plans the moves in two passes, then runs them together. Scout men whose opener already belongs
// to a pack are matched first, and the rest fill the packs still waiting. With pool ids 7 and 9,
// and 9 belonging to slot 0, slot 0 takes 9 and slot 1 takes 7, provided 7 is free.
Routine UICardPackSpGet::PlayRefreshCardPackScoutImpl(Action onComp) {
    RefreshReservedOpener();
    const std::shared_ptr<UserCardPackData> packs = UserCardPackData::Held();
    std::vector<Ref<UICardPackScoutMan>> pool;
    if (m_reservedScoutManUI) {
        for (const Ref<UICardPackScoutMan>& widget : *m_reservedScoutManUI) {
            // AttachScoutMan hides a scout man once he is placed, so an inactive widget is not
            // available for a move.
            if (widget && widget->Object().ActiveSelf() && widget->opener()) pool.push_back(widget);
        }
    }
    std::vector<bool> taken(pool.size(), false);
    std::vector<AnimData> moves;
    std::vector<int> waiting;
    const std::vector<PackPointItem>& row = Row();
    for (size_t i = 0; i < row.size(); ++i) {
        const Ref<UICardPackItem>& item = row[i].packItem;
        if (!item || item->state() != UICardPackItem::State::HasPack || !item->packData()) continue;
        const UserPackOpenerModel* opener = packs ? packs->GetUserPackOpener(*item->packData()) : nullptr;
        bool planned = false;
        for (size_t k = 0; opener && k < pool.size(); ++k) {
            // Each scout man is used once; taken runs parallel to pool and is shared by both
            // passes.
            if (taken[k] || pool[k]->opener()->id != opener->id) continue;
            taken[k] = true;
            moves.push_back({pool[k], static_cast<int>(i), *opener});
            planned = true;
            break;
        }
        if (!planned) waiting.push_back(static_cast<int>(i));
    }
    std::vector<UserPackOpenerModel> free;
    if (packs) packs->GetFreeOpeners(free);
    for (const int slot : waiting) {
        const auto k = std::ranges::find(taken, false) - taken.begin();
        // find returns the end when nobody is left, which makes k equal to the pool's size, so the
        // remaining packs stay without a scout man.
        if (k >= static_cast<std::ptrdiff_t>(pool.size())) break;
        const UserPackOpenerModel candidate = *pool[static_cast<size_t>(k)]->opener();
        // The widget may show an opener that the pack data no longer lists as free, so it is
        // checked against that list before being promised to a pack.
        if (std::ranges::find(free, candidate.id, &UserPackOpenerModel::id) == free.end()) continue;
        taken[static_cast<size_t>(k)] = true;
        moves.push_back({pool[static_cast<size_t>(k)], slot, candidate});
    }
    const auto arrived = std::make_shared<size_t>(0);
    // Each move must report exactly once, as the loop below waits for as many reports as there are
    // moves. With no moves it passes immediately.
    for (const AnimData& move : moves) AnimImpl(move, [arrived] { ++*arrived; });
    while (*arrived < moves.size()) co_await NextFrame();
    co_await Seconds(kAfterMoves);
    if (onComp) onComp();
}

// Flies a scout man to the pack, then plays the attach effect there. The pack changes when the
// effect's animation event fires, not when the flight ends.
void UICardPackSpGet::AnimImpl(AnimData data, Action onComp) {
    PlaySe(SoundId::Gacha::OpenerMove);
    const Ref<UICardPackItem> item = Row()[static_cast<size_t>(data.pntItemIndex)].packItem;
    if (!data.ui || !item) {
        // Reported as done straight away, so a missing widget or item does not keep the caller
        // waiting.
        if (onComp) onComp();
        return;
    }
    Engine::Tweens::Move(Ref<SceneObject>(&data.ui->Object()), item->ScoutSpritePos(), kMoveSeconds)
        .SetEase(Engine::Ease::OutCubic)
        .SetDelay(kMoveStagger * static_cast<float>(data.pntItemIndex))
        .SetTarget(Ref<Referable>(this))
        .OnComplete(Bind(this, [this, data, item, onComp] {
            const Ref<SceneObject> parent = okButton() ? Ref<SceneObject>(&okButton()->Object()) : nullptr;
            EffectHelper::EmmitEffect(
                kScoutBundle, "ef-01005", parent, item ? item->packTexture() : nullptr, kAttachEffectSeconds,
                Bind(this,
                     [this, data, item, onComp](Ref<SceneObject> effect) {
                         PlaySe(SoundId::Gacha::OpenerAttachCardPack);
                         if (!effect) return;
                         // The effect is created under the OK button, so it has to be moved to the
                         // pack explicitly.
                         if (item) effect->SetPosition(item->Object().Position());
                         effect->SetLocalRotation(Quaternion::Identity);
                         const Ref<AnimEventReceiver> receiver =
                             effect->GetComponentInChildren<AnimEventReceiver>(Inactive::Include);
                         if (!receiver) return;
                         const Ref<UICardPackSpGet> self(this);
                         // The animation can raise more than one event. The flag lets the first
                         // through, so the pack is attached once and the caller's count does not
                         // run ahead of the moves.
                         const auto attached = std::make_shared<bool>(false);
                         receiver->SetTrigger([self, data, item, onComp, attached](const std::string&) {
                             if (!self || *attached) return;
                             *attached = true;
                             self->AttachScoutMan(data, item);
                             if (onComp) onComp();
                         });
                     }),
                1);
        }));
}

// Puts the opener on the item before refreshing its look, then shows the gauge that the layout
// hides for packs without an opener, set to the pack's remaining points.
void UICardPackSpGet::AttachScoutMan(const AnimData& data, const Ref<UICardPackItem>& item) {
    if (item) {
        item->SetOpener(data.opener);
        item->ApplyStatusToUI(false);
        item->PlayAnimOpenNegotiation(false);
    }
    std::vector<PackPointItem>& row = Row();
    if (data.pntItemIndex >= 0 && data.pntItemIndex < static_cast<int>(row.size())) {
        KuiTools::SetActive(row[static_cast<size_t>(data.pntItemIndex)].setRoot, true);
        if (item && item->packData()) {
            SetSpPoint(data.pntItemIndex, item, static_cast<float>(item->packData()->restPoint));
        }
    }
    // The pool's widget is hidden because the pack item now shows the scout man; otherwise he
    // would appear twice.
    if (data.ui) data.ui->Object().SetActive(false);
}

}  // namespace Korvex
