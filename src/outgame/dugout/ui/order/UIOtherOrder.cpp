/*
 * Shows another user's deck read-only, from loading to closing. Setup prepares the parts, fades
 * out, requests the deck, loads the bundles and then calls the private Set, which fills and shows
 * the parts and fades back in; OnClickBack is ignored until that fade has ended. The parts do not
 * hand the deck to each other: the icons and the soul total both read TargetUserCharaList from
 * DugoutManager, so they must be filled after the request has answered. DugoutUI is told when the
 * view opens and closes, and a static hook lets the match screens open it too.
 */
#include "src/outgame/dugout/ui/order/UIOtherOrder.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/match/hud/results/OtherUserOrder.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupLineup.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIDugoutOtherOrder, UIDugoutOtherOrderFooter, UIDugoutOtherOrderSwipeParts, UIOtherOrder)

// The match's result screens open another user's order through this hook.
[[maybe_unused]] static const bool kAnswersTheMatch = [] {
    // Runs during static initialisation for its side effect; the constant just gives the lambda
    // something to initialise. A view opened this way has a depth offset but no close callback.
    OtherUserOrder::Install().show = [](Ref<SceneObject> parent, const UserAbstract& user, int depthOffset) {
        const Ref<UIOtherOrder> order = UIOtherOrder::Instantiate(std::move(parent));
        if (!order) return;
        order->Setup(user, UIOtherOrder::Setting{.depth = depthOffset}, {});
    };
    return true;
}();

namespace {

constexpr const char* kPageOn = "dugout_button_page_on";
constexpr const char* kPageOff = "dugout_button_page_off";

void Overlays(bool show) {
    const Ref<UIManager> manager = UIManager::I();
    if (!manager) return;
    if (show) {
        manager->ShowDownloadScreen();
        manager->ShowConnectingScreen();
    } else {
        manager->HideDownloadScreen();
        manager->HideConnectingScreen();
    }
}

}  // namespace

// The places

Ref<DugoutSwipePartsPanel> UIDugoutOtherOrder::SwipePartsPanel() const {
    return Ref<DugoutSwipePartsPanel>(m_DugoutSwipePartsPanel.Get());
}

void UIDugoutOtherOrder::OnStart() {
    DugoutSwipePanel::OnStart();
    // Places under inactive objects are included. BuildList walks this list, so it makes no icons
    // before OnStart has run.
    m_StartingMemberList = Object().GetComponentsInChildren<DugoutStartingMember>(Inactive::Include);
}

void UIDugoutOtherOrder::OnChangePage(int page) {
    DugoutSwipePanel::OnChangePage(page);
}

void UIDugoutOtherOrder::BuildList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!registry || !manager) return;
    // Only the places that hold a player get an icon, so no walk over the icons meets an unset entry.
    m_PlayerIcons.clear();
    for (const Ref<DugoutStartingMember>& place : m_StartingMemberList) {
        if (!place) continue;
        CardPtr player;
        // The first card whose current deck puts it at this place wins, and later ones with the
        // same position are passed over. A card without a current deck never matches.
        for (const CardPtr& candidate : manager->TargetUserCharaList) {
            const UserCharaDeckModel* deck = candidate ? candidate->CurrentDeck() : nullptr;
            if (deck && deck->position == place->Position()) {
                player = candidate;
                break;
            }
        }
        if (!player) continue;
        const Ref<DugoutPlayerIconContainer> icon = registry->InstantiateLazyIcon(Ref<SceneObject>(place->Object()));
        if (!icon) continue;
        icon->SetupIcon(player, place->Position(), true, true, DugoutPlayerIcon::Mode::OtherOrder);
        // The list follows the order of the places but skips empty ones, so its index is not a
        // place's index. With three places and the second empty, the third place's icon is at
        // index 1.
        m_PlayerIcons.push_back(icon);
        place->SetPlayerIcon(icon);
    }
}

void UIDugoutOtherOrder::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) {
    if (!container || !container->UserChara()) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        // The card opens one depth above the member panel, for example 21 over a panel at 20.
        // Without that panel this screen's own depth is the base.
        const int depth = m_StartingMemberPanel ? m_StartingMemberPanel->Depth() + 1 : Depth() + 1;
        registry->ShowCharaDetailForOtherOrder(container->UserChara(), depth, Ref<SceneObject>(Object()));
    }
}

// The footer

int UIDugoutOtherOrderFooter::SoulTotal(const CardList& players) {
    int total = 0;
    for (const CardPtr& player : players) {
        // Null entries add nothing. A player with no current deck still counts, at the soul he has
        // for NONE. Two players at 40 and 35 beside a null entry give 75.
        if (!player || !player->p) continue;
        const UserCharaDeckModel* deck = player->CurrentDeck();
        total += player->p->SoulByPosition(deck ? deck->position : Baseball::Position::NONE);
    }
    return total;
}

void UIDugoutOtherOrderFooter::SetSoul() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    // Shows 0 without a manager. UIOtherOrder::Set calls this after the deck request has answered;
    // an earlier call would total whatever the list held before.
    if (m_OrderSoulValue)
        m_OrderSoulValue->SetText(std::to_string(manager ? SoulTotal(manager->TargetUserCharaList) : 0));
}

void UIDugoutOtherOrderFooter::OnClickCombo() {
    DugoutPlayerList::SwitchOtherOrderPage();
    if (m_UIDugoutPopupLineup) m_UIDugoutPopupLineup->OnPushChangeButton(nullptr);
}

// The parts

void UIDugoutOtherOrderSwipeParts::Set(Baseball::Team team) {
    const int club = static_cast<int>(team);
    // The number is padded to two digits: club 7 reads stadium_bg_07_01 and stadium_bg_07_02 from
    // Dugout/Textures/Stadium/07. The path has to match the one UIOtherOrder::Setup loads
    // beforehand. The third picture does not depend on the club.
    const std::string bundle = Format("Dugout/Textures/Stadium/{0:D2}", club);
    if (m_OrderTexture1) m_OrderTexture1->SetAssetBundle(bundle, Format("stadium_bg_{0:D2}_01", club));
    if (m_OrderTexture2) m_OrderTexture2->SetAssetBundle(bundle, Format("stadium_bg_{0:D2}_02", club));
    if (m_OrderTexture3) m_OrderTexture3->SetAssetBundle("UI/Dugout", "order_bg3");
    // Turns on all three whatever the page, so OnChangePage has to follow to leave one showing.
    // UIOtherOrder::Set calls it with page 0 right after.
    for (const Ref<AppUITexture>& texture : {m_OrderTexture1, m_OrderTexture2, m_OrderTexture3}) {
        if (texture) texture->Object().SetActive(true);
    }
}

void UIDugoutOtherOrderSwipeParts::SetName(const std::string& name) {
    if (m_NameLabel) m_NameLabel->SetText(name);
}

void UIDugoutOtherOrderSwipeParts::OnChangePage(int page) {
    if (page == MaxPage() + 1) page = 0;
    if (page < 0) page = MaxPage();
    DugoutSwipePartsPanel::OnChangePage(page);
    for (size_t i = 0; i < m_PageButtons.size(); ++i) {
        if (!m_PageButtons[i]) continue;
        if (const Ref<Engine::Sprite> sprite = m_PageButtons[i]->Object().GetComponent<Engine::Sprite>()) {
            sprite->SetSpriteName(static_cast<int>(i) == page ? kPageOn : kPageOff);
        }
    }
    for (size_t i = 0; i < m_PageTitleSprites.size(); ++i) {
        if (m_PageTitleSprites[i]) {
            m_PageTitleSprites[i]->SetColor(static_cast<int>(i) == page ? ActiveColor : DeactiveColor);
        }
    }
    ChangeBackground(page);
}

void UIDugoutOtherOrderSwipeParts::ChangeBackground(int page) {
    const auto show = [](const Ref<AppUITexture>& texture, bool active) {
        if (texture) texture->Object().SetActive(active);
    };
    // The first picture serves page 0 and any number without a picture of its own, so the choice
    // never leaves the screen without a background.
    show(m_OrderTexture1, page != 1 && page != 2);
    show(m_OrderTexture2, page == 1);
    show(m_OrderTexture3, page == 2);
    if (m_AttentionLabel) m_AttentionLabel->Object().SetActive(page != 2);
}

// The view

Ref<UIOtherOrder> UIOtherOrder::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> view = resources ? resources->Instantiate(IO::Category::UI, kTemplate) : nullptr;
    if (!view) return nullptr;
    ExtensionMethod::Initialize(view, parent);
    return view->GetComponent<UIOtherOrder>();
}

void UIOtherOrder::Initialize() {
    if (m_UIDugoutOtherOrder) m_UIDugoutOtherOrder->Setup();
    if (m_UIDugoutPopupLineup) {
        m_UIDugoutPopupLineup->SetIsOtherOrder(true);
        m_UIDugoutPopupLineup->Setup();
        if (m_UIDugoutOtherOrder) m_UIDugoutPopupLineup->SetDepth(m_UIDugoutOtherOrder->Depth());
    }
    if (m_SwipeParts) m_SwipeParts->Setup();
    if (m_Footer) {
        m_Footer->Setup();
        m_Footer->Hide();
    }
    if (m_SwipeParts) m_SwipeParts->Hide();
}

void UIOtherOrder::Setup(const UserAbstract& user, std::optional<Setting> setting, Action onClose) {
    Initialize();
    m_OnClose = std::move(onClose);
    // Copied, because the caller's reference may be gone by the time the fade, the request and the
    // loading have called back.
    const UserAbstract target = user;
    UIManager::FadeThen(true, Bind(this, [this, target, setting] {
                            Overlays(true);
                            const Ref<DugoutManager> manager = DugoutManager::I();
                            if (!manager) return;
                            manager->RequestTargetUserDeck(
                                target.id, Bind(this, [this, target, setting] {
                                    m_Setting = setting.value_or(Setting{});
                                    // kKeepDepth means no shift and is not a real depth: adding it
                                    // to a positive panel depth would overflow an int.
                                    if (m_Setting.depth != kKeepDepth) SetDepth(m_Setting.depth);
                                    const Ref<ResourceManager> resources = ResourceManager::I();
                                    if (!resources) {
                                        Set(target);
                                        return;
                                    }
                                    // Requested one by one, then loaded by a single call. Set runs
                                    // in its callback, since the stadium and order pictures it
                                    // assigns come from the first two bundles.
                                    for (const std::string& bundle :
                                         {std::string("UI/Dugout"),
                                          Format("Dugout/Textures/Stadium/{0:D2}", static_cast<int>(target.teamId)),
                                          std::string("Card/Model"), std::string("Card/Textures/Background"),
                                          std::string("Card/Textures/Frame")}) {
                                        resources->RequestLoadingAssetBundle(bundle);
                                    }
                                    resources->LoadAllAssetBundle(Bind(this, [this, target] { Set(target); }), {},
                                                                  false);
                                }));
                        }));
}

void UIOtherOrder::Set(const UserAbstract& user) {
    if (m_SwipeParts) {
        m_SwipeParts->Set(user.teamId);
        m_SwipeParts->OnChangePage(0);
        m_SwipeParts->Show();
    }
    if (m_UIDugoutOtherOrder) m_UIDugoutOtherOrder->Show();
    if (m_UIDugoutPopupLineup) m_UIDugoutPopupLineup->Show();
    if (m_Footer) {
        m_Footer->SetSoul();
        m_Footer->Show();
    }
    if (m_SwipeParts) m_SwipeParts->SetName(user.name);
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->SetEnableOtherOrderUI(true);
    DugoutPlayerList::ResetOtherOrderPage(0);
    Overlays(false);
    // The flag rises after the fade, so a back tap while the view is still appearing does nothing.
    UIManager::FadeThen(false, Bind(this, [this] { m_isShowFlag = true; }));
}

void UIOtherOrder::SetDepth(int depth) {
    for (const Ref<Engine::Panel>& panel : m_Panels) {
        // Adds to the depth the panel has now, so the panels keep their order: 5 and 8 shifted by
        // 100 become 105 and 108. A second call would shift them again.
        if (panel) panel->SetDepth(depth + panel->Depth());
    }
}

void UIOtherOrder::OnClickBack() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    if (!m_isShowFlag || (registry && registry->CharaDetail())) return;
    // Cleared before the closing fade starts, so a second tap cannot begin the closing twice.
    m_isShowFlag = false;
    if (registry) registry->SetEnableOtherOrderUI(false);
    HideAndDestroy();
}

void UIOtherOrder::HideAndDestroy() {
    UIManager::FadeThen(true, Bind(this, [this] {
                            // The callback runs while the view still exists. The last fade
                            // captures nothing, so it does not need the destroyed object.
                            if (m_OnClose) m_OnClose();
                            // Bundles and pictures that nothing holds any more are freed with their last holder.
                            Engine::Destroy(Ref<Referable>(&Object()));
                            UIManager::FadeThen(false, [] {});
                        }));
}

}  // namespace Korvex
