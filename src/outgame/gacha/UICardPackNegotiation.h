#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Engine {
class Button;
class Camera;
class CenterOnChild;
class Label;
class Panel;
class ScrollView;
class Sprite;
class WrapContent;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UICardPackAddPackDialog;
class UICardPackDropInfo;
class UICardPackItem;
class UICardPackNegotiationItem;
class UICardPackScoutAddDialog;
class UICardPackScoutDetail;
class UICardPackSetConfirmDialog;
class UISlideAnimationHelper;
class UIWebViewDialog;
class UserCardPackData;

/// The scouting screen, where the player looks after card packs and scout men: the pack slots side by side with one
/// more that offers a new slot for gold, under each the scout man who works on it or a free place for one, a carousel
/// of the players that packs can bring, and the buttons that hire scout men, list the limited ones, show a player's
/// detail and the player-list help page. Every pack whose scout points are used up is opened first, one after the
/// other, before the screen slides in. It reads all it shows from the state holder and redraws whenever the pack data
/// change; its callers (the footer's and home's scout buttons) create it, open it and later close it, which destroys
/// it.
class UICardPackNegotiation final : public Component {
public:
    static constexpr const char* kTemplate = "UICardPackNegotiation";
    static constexpr float kArrowDisableAlpha = 0.17f;
    static constexpr float kAutoMoveSeconds = 5;

    /// A hidden screen under `parent`; `onUpdateStatusHeader` refreshes the status header after a purchase.
    static Ref<UICardPackNegotiation> InstantiateUICardPackNegotiation(Ref<SceneObject> parent,
                                                                       Action onUpdateStatusHeader);

    bool isShow() const { return m_isShow; }
    /// Loads what the screen needs once, then calls `onComp`.
    Routine WarmupEssencialResources(Action onComp);
    /// `onClosed` is called when the screen starts to close.
    void Open(Action onClosed);
    /// Closes the screen; once the closing animation has ended the screen destroys itself and calls `onAnimEnd`.
    void Close(Action onAnimEnd);
    void SetDepth(int depth);
    void SetMaskPanelDepth(int depth);
    void Initialize();
    void SetupCardPack();
    void SetupCabinets();
    void HideObjs();
    void ShowObjs();
    void SetButtonEnabled(bool /*enabled*/) {}

    // The actions.
    void OpenCardPack(Action onComplete);
    void PackScrollCenterOn(Ref<SceneObject> centeredObject);
    void DropCenterOn(Ref<SceneObject> centeredObject);
    void SetDropCenterOn(Ref<SceneObject> transform);
    bool IsMovableLeft() const;
    bool IsMovableRight() const;
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnCkickDetail(int index);
    void OnClickAddPack();
    void OnClickAddScout(int packId);
    void OnClickAddMulti();
    void OnClickScoutDetail();
    void OnClickCharaList();
    void CloseWebView();
    void OnClickCloseDummyButton();

    Ref<UICardPackScoutAddDialog> scoutAddDialog();
    Ref<UICardPackAddPackDialog> addPackDialog();
    Ref<UICardPackSetConfirmDialog> setConfirmDialog();
    Ref<UICardPackScoutDetail> m_UIScoutDetail();
    Ref<UIWebViewDialog> WebViewDialog();

    const std::vector<Ref<UICardPackItem>>& packItems() const { return m_packItems; }
    const std::vector<Ref<UICardPackNegotiationItem>>& negotiationItems() const { return m_negotiationItems; }
    const std::optional<UserPackOpenerModel>& nextAddOpener() const { return m_nextAddOpener; }
    const std::vector<Ref<UICardPackDropInfo>>& dropInfos() const { return m_uiCardPackDropInfo; }
    Ref<UICardPackDropInfo> centerDropInfo() const { return m_centerDropInfo; }
    bool isTutorial() const { return m_isTutorial; }

protected:
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void CreateCardPackItems();
    void CreateDropInfos();
    void OnUpdateUserData(std::shared_ptr<UserCardPackData> data);
    void UpdateScoutCount();
    bool IsNewPack(const UserCardPackModel& pack);
    Routine OpenInternal();
    Routine LoadBundles();
    Routine OpeningRoutine(Ref<SceneObject> opening, Action onComplete);
    Routine AutoMoveCardPackDrop();
    void CenterDropOnIndex(int index);
    int PanelDepth() const;

    std::vector<Ref<SceneObject>> m_hideObjs;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Panel> m_maskPanel;
    Ref<Engine::Panel> m_inputMaskPanel;
    Ref<Engine::Panel> m_scrollViewPanel;
    Ref<Engine::Panel> m_packScrollViewPanel;
    Ref<Engine::ScrollView> m_packScrollView;
    std::vector<Ref<SceneObject>> m_packRoot;
    std::vector<Ref<Engine::Sprite>> m_packEmpty;
    std::vector<Ref<SceneObject>> m_arrowRoot;
    Ref<AppUITexture> m_backgroundTexture;
    Ref<SceneObject> m_dropItemRoot;
    Ref<UISlideAnimationHelper> m_mainSlideAnimationHelper;
    Ref<UISlideAnimationHelper> m_headSlideAnimationHelper;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    float m_arrowDisableAlpha = kArrowDisableAlpha;
    Ref<Engine::Label> m_infoLabel;
    Ref<Engine::Button> m_addScoutButton;
    Ref<Engine::Button> m_detailButton;
    Ref<Engine::Label> m_ScoutNumLabel;
    Action m_onUpdateStatusHeader;
    Action m_onUpdateScout;
    Ref<UICardPackScoutAddDialog> m_scoutAddDialog;
    Ref<UICardPackAddPackDialog> m_addPackDialog;
    Ref<UICardPackSetConfirmDialog> m_setConfirmDialog;
    Ref<UICardPackScoutDetail> m_UIScoutDetailCache;
    bool m_isInitialize = false;
    bool m_isShow = false;
    std::vector<Ref<UICardPackItem>> m_packItems;
    std::vector<Ref<UICardPackNegotiationItem>> m_negotiationItems;
    std::optional<UserPackOpenerModel> m_nextAddOpener;
    std::map<uint64_t, bool> newFlagCache;
    Ref<Engine::CenterOnChild> m_packScrollCenterOnChild;
    std::vector<Ref<UICardPackDropInfo>> m_uiCardPackDropInfo;
    Ref<UICardPackDropInfo> m_centerDropInfo;
    Ref<Engine::CenterOnChild> m_dropCenterOnChild;
    Ref<Engine::WrapContent> m_wrapContent;
    std::vector<Ref<SceneObject>> m_arrowEffects;
    Engine::AssetPtr m_arrowEffectRef;
    bool m_isTutorial = false;
    bool m_isTutorialFinished = false;
    bool m_loadEssencial = false;
    int m_depth = 0;
    Action m_onClosed;
    float m_cardPackMoveTiming = 0;
    bool m_DestroyWebView = false;
    Ref<UIWebViewDialog> m_WebViewDialog;

    REFLECT(UICardPackNegotiation, Component, m_hideObjs, m_panel, m_maskPanel, m_inputMaskPanel, m_scrollViewPanel,
            m_packScrollViewPanel, m_packScrollView, m_packRoot, m_packEmpty, m_arrowRoot, m_backgroundTexture,
            m_dropItemRoot, m_mainSlideAnimationHelper, m_headSlideAnimationHelper, m_dialogAnimationHelper,
            m_arrowDisableAlpha, m_infoLabel, m_addScoutButton, m_detailButton, m_ScoutNumLabel, OnClickLeftArrow,
            OnClickRightArrow, OnClickAddMulti, OnClickScoutDetail, OnClickCharaList, OnClickCloseDummyButton)
};

}  // namespace Korvex
