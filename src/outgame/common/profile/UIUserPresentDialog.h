/*
 * Declares the present box and the state that its requests, dialogs and presentations share. Two
 * mechanisms run side by side: flags that say which request is open, and a queue of PresentEvent
 * entries of which at most one is current. The page index, the page's presents and the row widgets
 * belong together, with row i showing present i. The dialog and the views for experience, shop and
 * packs start out null and are made when first needed.
 */
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "src/audio/SoundId.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ScrollView;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UICardPackPresentAccept;
class UIDialog;
class UIItemShop;
class UIListAnimationHelper;
class UIUserExperience;
class UIUserPresentItem;

/// The present box: the presents that the server holds for the user, ten a page, accepted one by one or a page at a
/// time. After an accept it says what was received, plays what came with it (card packs, scoutmen, scout points, a
/// pack-slot boost), runs the experience gained with any rank-up, and then loads the page again.
///
/// While a request or a presentation is under way a second accept and the close button are ignored.
class UIUserPresentDialog final : public KuiPanel {
public:
    // The kinds of step in the queue after an accept. End is no presentation: it closes the pack
    // view and runs the step that finishes the accept.
    NESTED_ENUM(PresentEventType, int, PresentPack = 1, GetPack = 2, ScoutmanGet = 3, SpGet = 4, BoostItem = 5,
                End = 2147483647)

    /// One presentation still to play.
    struct PresentEvent {
        // The type decides which of the lists below are filled; the others stay empty.
        PresentEventType type{};
        std::vector<UserItemModel> userItems;
        int getSpPoint = 0;
        std::vector<UserCardPackModel> userCardPacks;
        std::vector<UserCardPackModel> addCardPacks;
        std::vector<UserPackOpenerModel> userPackOpeners;
        std::vector<CardPackModel> cardPacks;
        std::vector<DrawCharaGachaModel> charaPackResults;
        bool isError = false;
        // Set only on the End event. The other kinds go on through OnPresentationEnded.
        Action onComplete;
    };

    static constexpr const char* kTemplate = "UIUserPresentDialog";
    // Both the number of rows built and the divisor that finds the last page after an accept, so
    // it has to agree with the page size of the server's answers.
    static constexpr int PageItemMax = 10;
    // The steps below are added to the box's depth: from 2001 the pack and experience views get
    // 2004 and the item shop 2301.
    static constexpr int kPanelDepth = 2001;
    static constexpr int kItemShopDepthStep = 300;
    static constexpr int kPackAcceptDepthStep = 3;
    static constexpr float kSlideFromX = 800;
    /// The item id of the pack-slot boost.
    static constexpr int kPackPlusOne = 1;

    static Ref<UIUserPresentDialog> Instantiate(Ref<SceneObject> parent);
    static bool IsBulkAccept(const UserPresentModel& model);

    // onClose is kept and called at the start of closing, also when the box closes because a list
    // request failed.
    void Open(Action onClose);
    void Close();
    void OnPushGet(int index);
    void OnPushPageAllGet();
    void OnPushArrowLeft();
    void OnPushArrowRight();
    void OnPushClose();
    void SendPresentListRequest(Action onComplete);
    // Ignored while another accept is under way. firstType only helps to choose the error text
    // when a single present was sent and refused.
    void SendPresentAcceptRequest(std::vector<uint64_t> ids, PresentType firstType, bool bulkAcceptFlag);

    bool IsDialogOpen() const { return m_IsDialogOpen; }
    bool IsBusy() const;
    uint32_t PageIndex() const { return m_nowPageIndex; }
    uint32_t MaxPage() const { return m_maxPage; }
    const std::vector<UserPresentModel>& PagePresents() const { return m_userPresentModel; }
    const std::array<Ref<UIUserPresentItem>, PageItemMax>& Rows() const { return m_presentItem; }
    // Null until the first message or question has been opened.
    Ref<UIDialog> MessageDialog() const { return m_dialog; }
    Ref<UIUserExperience> ExperiencePanel() const { return m_userExperience; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    Ref<UIDialog> Dialog();
    void OpenMessage(const std::string& message, SoundId::UISE popup, Action onClosed);
    void FillRows();
    void Reload();
    void AcceptPage();
    void OnAccepted(std::shared_ptr<AcceptPresentResponse> response, size_t sentCount, PresentType firstType);
    std::string ResultMessage(const AcceptPresentResponse& response, size_t sentCount, PresentType firstType,
                              SoundId::UISE& popup) const;
    void BuildPresentations(const AcceptPresentResponse& response, Action finalStep);
    void PlayNextPresentation();
    void OnPresentationEnded();
    void FinishAccept(std::shared_ptr<UserModel> before, std::shared_ptr<UserModel> after);
    Ref<UICardPackPresentAccept> PackAccept();
    const UserPresentModel* FindOnPage(uint64_t id) const;
    static uint64_t ItemIdOf(const UserPresentModel& model);

    // A slot is null if its row could not be made.
    std::array<Ref<UIUserPresentItem>, PageItemMax> m_presentItem;
    // The page last loaded. It still holds the accepted presents while their message and
    // presentations run, which lets FindOnPage give their names and types.
    std::vector<UserPresentModel> m_userPresentModel;
    // Counts from 0, as sent in the request; the label shows one more.
    uint32_t m_nowPageIndex = 0;
    uint32_t m_maxPage = 1;
    bool m_isRequesting = false;
    // A page accept waiting for OnUpdate to pick it up.
    bool m_isRequestPageAllGet = false;
    // Covers more than the request itself: it stays set through the result message and the
    // presentations.
    bool m_isSendPresentAcceptRequest = false;
    bool m_IsDialogOpen = false;
    bool m_IsFirstUseBoost = false;
    /// The ids of the accept under way.
    std::vector<uint64_t> m_sentIds;
    std::deque<PresentEvent> m_presentEventList;
    // Holds the event being played, already taken off the list. Empty means that the next one may
    // start.
    std::optional<PresentEvent> m_currentPresentEvent;
    Action m_onClose;

    Ref<Engine::Label> m_possessionLabel;
    Ref<Engine::Label> m_pageLabel;
    Ref<Engine::Label> m_pageCountLabel;
    Ref<Engine::Button> m_arrowLeft;
    Ref<Engine::Button> m_arrowRight;
    Ref<Engine::Button> m_pageAllGetButton;
    Ref<SceneObject> m_emptyIndicator;
    Ref<Engine::ScrollView> m_scrollView;
    Ref<Engine::Panel> m_scrollPanel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;

    Ref<UIDialog> m_dialog;
    Ref<UIUserExperience> m_userExperience;
    Ref<UIItemShop> m_itemShop;
    Ref<UICardPackPresentAccept> m_cardPackPresentAccept;
    // Made in Initialize and owned here; FillRows relies on it.
    std::unique_ptr<UIListAnimationHelper> m_uiListAnimationHelper;

    REFLECT(UIUserPresentDialog, KuiPanel, m_possessionLabel, m_pageLabel, m_pageCountLabel, m_arrowLeft, m_arrowRight,
            m_pageAllGetButton, m_emptyIndicator, m_scrollView, m_scrollPanel, m_dialogAnimationHelper, OnPushGet,
            OnPushPageAllGet, OnPushArrowLeft, OnPushArrowRight, OnPushClose)
};

}  // namespace Korvex
