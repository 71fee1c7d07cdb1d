/*
 * Keeps a single status bar for the scene, slides it in and out of view and keeps its numbers in
 * step with the global user data. Instantiate fills the shared slot that Open and Close work
 * through, so before it both do nothing. OnCreated locks the buttons; OnStarted unlocks them
 * outside a forced tutorial, draws the first user and then listens for user, pack and region
 * events. SetUser stores target amounts, and OnFrame counts the shown amounts towards them. Clicks
 * that open a dialog hide the tutorial's arrow until it closes.
 */
#include "src/outgame/common/UIUserStatusHeader.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/base/Reset.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "src/core/util/Utility.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/TutorialId.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/common/UIMenuDialog.h"
#include "src/outgame/common/profile/UIUserLevel.h"
#include "src/outgame/common/profile/UIUserPackGauge.h"
#include "src/outgame/common/profile/UIUserStatusDialog.h"
#include "src/outgame/common/shop/UIItemShopButton.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIUserStatusHeader)

namespace {

constexpr const char* kRegionLogoBundle = "Home/Map/Textures/RegionLogo/";
constexpr const char* kFriendManagerTemplate = "Prefabs/Manager/FriendManager";
/// The frame shows the best win streak of the region up to this.
constexpr int kMaxFrameLevel = 5;

Engine::Resettable<Ref<UIUserStatusHeader>> s_Instance;

bool IsForceTutorial() {
    return TutorialEventManager::IsValid() && TutorialEventManager::I()->IsForceTutorial();
}

/// Hides the tutorial's arrow; true when one was shown.
bool ForceArrowDisable() {
    return TutorialEventUIManager::ForceArrowDisable();
}

// The result runs later, when a dialog closes, so it carries `hidden` by value. An arrow that was
// not showing at the click is not switched on by the closing.
Action ArrowBack(bool hidden) {
    return [hidden] {
        if (hidden) TutorialEventUIManager::ForceArrowEnable();
    };
}

/// Towards `target` by a step of at least 1 that never passes it.
template <class T>
T StepTowards(T shown, T target, double step) {
    // The minimum of 1 guarantees progress, as a step below 1 would be cut to 0 by the integer
    // cast. From 10 to 12 with a step of 5 the result is min(12, 15) = 12; from 12 to 10 with a
    // step of 0 it is max(10, 11) = 11.
    const auto by = static_cast<T>(std::max(1.0, step));
    return shown < target ? std::min<T>(target, shown + by) : std::max<T>(target, shown - by);
}

}  // namespace

Ref<UIUserStatusHeader> UIUserStatusHeader::Instance() {
    return *s_Instance;
}

Ref<UIUserStatusHeader> UIUserStatusHeader::Instantiate(Ref<SceneObject> parent, Action onClickScout) {
    Ref<UIUserStatusHeader>& instance = *s_Instance;
    if (!instance) {
        if (!ResourceManager::IsValid()) return nullptr;
        const Ref<SceneObject> object = ResourceManager::I()->Instantiate(IO::Category::UI, kTemplate);
        const Ref<UIUserStatusHeader> header = object ? object->GetComponent<UIUserStatusHeader>() : nullptr;
        if (!header) {
            Engine::Log::Error(std::string("the status header's template is missing: ") + kTemplate);
            return nullptr;
        }
        object->SetParent(parent, Keep::LocalValues);
        // The slot is filled once the component is known to exist, so a failed attempt leaves it
        // null and the next call tries again.
        instance = header;
        header->m_onClickScout = std::move(onClickScout);
    }
    if (instance->m_root) instance->m_root->SetLocalPosition(HidePos);
    return instance;
}

void UIUserStatusHeader::Open() {
    const Ref<UIUserStatusHeader> header = Instance();
    if (!header || header->m_isActive) return;
    header->SetActiveCollider(true);
    header->Object().SetActive(true);
    header->m_isActive = true;
    if (header->m_root) {
        Engine::Tweens::LocalMove(header->m_root, Vector3::Zero, kSlideSeconds).SetEase(Engine::Ease::OutQuart);
    }
}

void UIUserStatusHeader::Close() {
    const Ref<UIUserStatusHeader> header = Instance();
    if (!header || !header->m_isActive) return;
    // Touches and the flag go off at once, while the object stays on until the slide has ended;
    // otherwise the bar would vanish instead of sliding away.
    header->SetActiveCollider(false);
    header->m_isActive = false;
    if (header->m_root) {
        Engine::Tweens::LocalMove(header->m_root, HidePos, kSlideSeconds)
            .SetEase(Engine::Ease::InQuart)
            .OnComplete(Bind(header.Get(), [header = header.Get()] {
                // A header opened again during the slide stays.
                header->Object().SetActive(header->m_isActive);
            }));
    } else {
        header->Object().SetActive(false);
    }
}

// Life.

void UIUserStatusHeader::OnCreated() {
    // Runs before any button is switched off: objects inactive at this moment are skipped, so a
    // menu button hidden earlier would be missing from the collection.
    m_collider.Collect(Object(), Inactive::Skip);
    m_isButtonDiamondEnabled = false;
    m_isButtonMenuEnabled = false;
    m_isButtonShopEnabled = false;
    m_isButtonItemShopEnabled = false;
    m_isButtonScoutEnabled = false;
    m_collider.SetUsable(m_buttonDiamond, false);
    KuiTools::SetActive(m_buttonMenu, false);
    m_collider.SetUsable(m_buttonScout, false);
}

void UIUserStatusHeader::OnStarted() {
    // In a forced tutorial the m_isButton flags stay false from OnCreated. The button setters
    // combine their argument with these flags, so a later call with true cannot unlock a button.
    if (IsForceTutorial()) {
        m_collider.SetUsable(m_buttonDiamond, false);
        KuiTools::SetActive(m_buttonMenu, false);
        KuiTools::SetActive(m_buttonShop, false);
        KuiTools::SetActive(m_shopRoot, false);
        m_collider.SetUsable(m_buttonScout, false);
    } else {
        m_isButtonDiamondEnabled = true;
        m_isButtonMenuEnabled = true;
        m_isButtonShopEnabled = true;
        m_isButtonItemShopEnabled = true;
        m_isButtonScoutEnabled = true;
        m_collider.SetUsable(m_buttonDiamond, true);
        KuiTools::SetActive(m_buttonMenu, true);
        m_collider.SetUsable(m_buttonScout, true);
    }
    if (m_uiItemShopButton) m_uiItemShopButton->SetData();
    if (!GlobalDataManager::IsValid()) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The present user is drawn by hand instead of waiting for the next event. Unless a user came
    // earlier, m_isSetup is still false here, which makes the amounts jump instead of counting up
    // from 0.
    SetUser(data->User(), false);
    data->onUpdateUserModel.Add(this, &UIUserStatusHeader::SetUser);
    data->onUpdatePack.Add(this, &UIUserStatusHeader::OnUpdatePack);
    data->onChangeRegion.Add(this, &UIUserStatusHeader::OnChangeRegion);
    SetupRegionLogo(data->CurrentSelectedRegionId());
    SetupPack(data->GetUserCardPackData());
}

void UIUserStatusHeader::OnDestroyed() {
    // A header that is not the one in the slot leaves the slot alone, so its end cannot drop the
    // current header.
    if (*s_Instance == Ref<UIUserStatusHeader>(this)) *s_Instance = nullptr;
    // The handlers were added under `this` and have to go before the object does. The manager may
    // already be gone, and then there is nothing to detach from.
    if (GlobalDataManager::IsValid()) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        data->onUpdateUserModel.RemoveAll(this);
        data->onUpdatePack.RemoveAll(this);
        data->onChangeRegion.RemoveAll(this);
    }
}

void UIUserStatusHeader::OnFrame() {
    const double delta = Time::Delta();
    if (m_moneyShow != m_money) {
        // The gap is taken in double so that the subtraction cannot overflow the integer type. The
        // step is a share of what is left, so the count slows near its target: with 1000 to go and
        // a frame of 1/32 s, money moves by ceil(93.75) = 94 and gold, without the rate, by
        // ceil(31.25) = 32.
        const double gap = std::abs(static_cast<double>(m_money) - static_cast<double>(m_moneyShow));
        m_moneyShow = StepTowards<int64_t>(m_moneyShow, m_money, std::ceil(delta * gap * kMoneyRate));
        DrawMoney();
    }
    if (m_goldShow != m_gold) {
        const double gap = std::abs(static_cast<double>(m_gold) - static_cast<double>(m_goldShow));
        m_goldShow = StepTowards<int32_t>(m_goldShow, m_gold, std::ceil(delta * gap));
        DrawGold();
    }
}

// What it shows.

void UIUserStatusHeader::SetUser(std::shared_ptr<UserModel> user, bool forDebug) {
    if (!user) return;
    m_money = user->money;
    m_gold = user->gold;
    if (m_userLevel) m_userLevel->SetUser(*user);
    KuiTools::SetLabelText(m_labelTeamName, user->name);
    if (m_labelMenuBadge) {
        // Presents, messages and follows share a single badge: 2 presents, 3 messages and 1 follow
        // show 6. A user without badge data counts presents alone, and a sum of 0 hides the badge.
        const int count = user->presentNum + (user->badge ? user->badge->message + user->badge->follow : 0);
        m_labelMenuBadge->Object().SetActive(count >= 1);
        if (count >= 1) m_labelMenuBadge->SetText(Format("{0}", count));
    }
    if (!m_isSetup || forDebug) SkipAnimation();
    m_isSetup = true;
    // A new user can call for more gauges. SetupPack reads their number from the manager's user,
    // not from the `user` passed in here.
    if (GlobalDataManager::IsValid()) SetupPack(GlobalDataManager::I()->GetUserCardPackData());
}

void UIUserStatusHeader::SkipAnimation() {
    m_moneyShow = m_money;
    m_goldShow = m_gold;
    // Drawn here because OnFrame redraws only while shown and target values differ, which they no
    // longer do.
    DrawMoney();
    DrawGold();
    if (m_userLevel) m_userLevel->SkipAnimation();
}

void UIUserStatusHeader::DrawMoney() {
    KuiTools::SetLabelText(m_labelMoney, Utility::FormatNumber(m_moneyShow));
}

void UIUserStatusHeader::DrawGold() {
    KuiTools::SetLabelText(m_labelGold, Utility::FormatNumber(m_goldShow));
}

void UIUserStatusHeader::SetupPack(std::shared_ptr<UserCardPackData> packData) {
    if (!packData) return;
    const std::vector<UserCardPackModel> packs = packData->GetUserCardPackDic();
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    const int max = user ? user->packMaxNum : 0;
    bool added = false;
    // The row only grows: with 4 gauges and a maximum of 5 one is created, and with a lower
    // maximum the extra ones stay.
    while (static_cast<int>(m_gaugeItems.size()) < max && m_gaugeGrid && ResourceManager::IsValid()) {
        const Ref<UIUserPackGauge> gauge = ResourceManager::I()->Instantiate<UIUserPackGauge>(
            IO::Category::UI, kGaugeTemplate, Ref<SceneObject>(m_gaugeGrid->Object()));
        // A failed creation leaves the size unchanged, so without this exit the loop would never
        // end.
        if (!gauge) break;
        gauge->Object().ResetLocalTransform();
        m_gaugeItems.push_back(gauge);
        added = true;
    }
    if (added) m_gaugeGrid->Reposition();
    for (size_t i = 0; i < m_gaugeItems.size(); ++i) {
        // With 5 gauges and 2 packs, the first two get data and the other three get null. The
        // pointers lead into the local `packs` and are valid only until this method returns.
        if (m_gaugeItems[i]) m_gaugeItems[i]->SetData(i < packs.size() ? &packs[i] : nullptr);
    }
}

void UIUserStatusHeader::SetupRegionLogo(RegionId id) {
    const bool dugoutDone =
        !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(TutorialId::Dugout);
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    // An unfinished dugout tutorial wins over the trial league when both hold, since `dugoutDone`
    // alone picks the frame. Both cases ignore the region and the win streak.
    if (!dugoutDone || (user && user->IsTrialLeague())) {
        const std::string frame = dugoutDone ? "logo_region_frame_trial" : "logo_region_frame_tutorial";
        if (m_textureRegionLogoBase)
            m_textureRegionLogoBase->SetAssetBundleAsync(kRegionLogoBundle + frame, frame, {}, true);
        // Takes away the icon of a region shown earlier, which would otherwise stay on the special
        // frame.
        if (m_textureRegionLogoIcon) m_textureRegionLogoIcon->SetTexture(nullptr);
        return;
    }
    const std::string icon = Format("logo_region_{0:D2}", static_cast<int>(id));
    if (m_textureRegionLogoIcon) m_textureRegionLogoIcon->SetAssetBundleAsync(kRegionLogoBundle + icon, icon, {}, true);
    const UserLeagueRecordModel* record =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserLeagueRecordModel(id) : nullptr;
    // A region without a record gets frame 0; a best streak of 3 gives frame 3 and one of 8 is
    // held at 5.
    const int level = record ? std::min(static_cast<int>(record->bestWinStreak), kMaxFrameLevel) : 0;
    const std::string frame = Format("logo_region_frame_{0}", level);
    if (m_textureRegionLogoBase)
        m_textureRegionLogoBase->SetAssetBundleAsync(kRegionLogoBundle + frame, frame, {}, true);
}

// Buttons.

void UIUserStatusHeader::SetDiamondButtonEnabled(bool enabled) {
    // The argument is a wish that the matching flag can veto, so a call with true during a forced
    // tutorial unlocks nothing. The four setters below follow the same rule.
    m_collider.SetUsable(m_buttonDiamond, enabled && m_isButtonDiamondEnabled);
}

void UIUserStatusHeader::SetScoutButtonEnabled(bool enabled) {
    m_collider.SetUsable(m_buttonScout, enabled && m_isButtonScoutEnabled);
}

void UIUserStatusHeader::SetMenuButtonEnabled(bool enabled) {
    KuiTools::SetActive(m_buttonMenu, enabled && m_isButtonMenuEnabled);
}

void UIUserStatusHeader::SetShopButtonEnabled(bool enabled) {
    KuiTools::SetActive(m_buttonShop, enabled && m_isButtonShopEnabled);
}

void UIUserStatusHeader::SetItemShopButtonEnabled(bool enabled) {
    KuiTools::SetActive(m_shopRoot, enabled && m_isButtonItemShopEnabled);
}

void UIUserStatusHeader::SetActiveCollider(bool isActive) {
    m_collider.SetAll(isActive);
}

// Made under the header at the first request and then kept; if creation fails, the next request
// tries again. The two getters below work the same way.
Ref<UIMenuDialog> UIUserStatusHeader::MenuDialog() {
    if (!m_menuDialog) m_menuDialog = UIMenuDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_menuDialog;
}

Ref<UIDiamondShopDialog> UIUserStatusHeader::DiamondShopDialog() {
    if (!m_diamondShopDialog) m_diamondShopDialog = UIDiamondShopDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_diamondShopDialog;
}

Ref<UIUserStatusDialog> UIUserStatusHeader::StatusDialog() {
    if (!m_statusDialog) m_statusDialog = UIUserStatusDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_statusDialog;
}

void UIUserStatusHeader::OnClickStatus() {
    const bool hidden = ForceArrowDisable();
    const Ref<UIUserStatusDialog> dialog = StatusDialog();
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (!dialog || !user) return;
    // The profile makes the leader's icon among the friend screens: their registry is made for it when the scene has
    // none, and only that one goes when the profile closes.
    Ref<SceneObject> created;
    if (!FriendUIManager::IsValid()) {
        if (const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kFriendManagerTemplate)) {
            created = Engine::Instantiate(source);
        }
    }
    const Action arrowBack = ArrowBack(hidden);
    dialog->Open(user, user->pvp, [arrowBack, created] {
        if (created) Destroy(*created);
        arrowBack();
    });
}

void UIUserStatusHeader::OnClickMenu() {
    const bool hidden = ForceArrowDisable();
    const Ref<UIMenuDialog> menu = MenuDialog();
    if (!menu) return;
    menu->Open();
    menu->OnClosed = ArrowBack(hidden);
}

void UIUserStatusHeader::OnClickDiamond() {
    const bool hidden = ForceArrowDisable();
    const Ref<UIDiamondShopDialog> shop = DiamondShopDialog();
    if (!shop) return;
    shop->Open(Bind(this, [this, hidden] {
        // Goes through the setter rather than the collider, so a button locked by its flag stays
        // locked after the shop closes.
        SetDiamondButtonEnabled(true);
        ArrowBack(hidden)();
    }));
}

void UIUserStatusHeader::OnClickScout() {
    if (m_onClickScout) m_onClickScout();
}

}  // namespace Korvex
