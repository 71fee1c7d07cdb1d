/*
 * Declares a paged list panel, its row, and a confirmation dialog for setting an opener on a pack.
 * The list panel creates its rows from a template and fills them by value, so a row keeps no link
 * to the record behind it. The dialog holds its own copies of the card and the opener from Open to
 * Close, and reports the outcome through a callback.
 */
#pragma once

#include <optional>
#include <vector>

#include "src/data/records/CardPackRecords.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;

/// The scouting screen's list of the user's limited scout men, ten to a page, each with his uses left, his expiry and
/// the days left.
class UICardPackScoutDetail final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UICardPackScoutDetail";
    // Template each row is instantiated from, under the scroll view's object.
    static constexpr const char* kItemTemplate = "UIScoutDetailItem";
    // Page arithmetic in SetData and PageCount both rest on this number.
    static constexpr int PAGE_LIMIT = 10;

    // Zero-based page; the rows of the previous one must be cleared beforehand.
    void SetData(int page);
    void Show() override;
    void Hide() override;
    void OnClickClose();
    void OnClickRight();
    void OnClickLeft();
    Ref<Engine::Panel> ScrollPanel() const { return m_ScrollPanel; }
    int Page() const { return m_Page; }
    // Not const, because it may fill the cache.
    int PageCount();

protected:
    void Initialize() override;

private:
    const std::vector<UserPackOpenerModel>& ScoutMen();
    void ClearRows();
    void UpdateArrows();

    Ref<Engine::ScrollView> m_UIScroll;
    Ref<Engine::Label> m_PageNowLabel;
    Ref<Engine::Label> m_PageMaxLabel;
    Ref<SceneObject> m_RightArrowRootObj;
    Ref<SceneObject> m_LeftArrowRootObj;
    // Result of ForceArrowDisable from the last Show, given back when closing ends.
    bool m_isTutorialArrowEnable = false;
    // True from Show to the start of Hide, not to the end of the closing animation.
    bool m_IsOpenDailog = false;
    Ref<Engine::Panel> m_ScrollPanel;
    // Looked up among the children in Initialize rather than wired through REFLECT; the code copes
    // with null.
    Ref<DialogAnimationHelper> m_DialogAnimHelper;
    // Empty optional means not fetched yet; an empty vector means fetched with no men.
    std::optional<std::vector<UserPackOpenerModel>> m_ScoutMenCache;
    // Set by SetData alone, and read by the arrow handlers and UpdateArrows.
    int m_Page = 0;

    REFLECT(UICardPackScoutDetail, KuiPanel, m_UIScroll, m_PageNowLabel, m_PageMaxLabel, m_RightArrowRootObj,
            m_LeftArrowRootObj, OnClickClose, OnClickRight, OnClickLeft)
};

/// One row of the scout men's list.
class UICardPackScoutDetailItem final : public UIItemBase {
public:
    /// `limit` is the expiry in Unix seconds.
    void SetData(int count, int64_t limit);

private:
    Ref<Engine::Label> m_Namelabel;
    Ref<Engine::Sprite> m_IconSprite;
    Ref<Engine::Label> m_Daylabel;
    Ref<Engine::Label> m_LimitDatelabel;
    Ref<Engine::Label> m_LimitCountlabel;

    REFLECT(UICardPackScoutDetailItem, UIItemBase, m_Namelabel, m_IconSprite, m_Daylabel, m_LimitDatelabel,
            m_LimitCountlabel)
};

/// Asks whether a scout man should be set on a pack, and sets him on yes. Nothing in the game opens it yet.
class UICardPackSetConfirmDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UICardPackSetConfirmDialog";

    void SetDepth(int depth);
    void Open(UserCardPackModel card, UserPackOpenerModel opener, Callback<void(bool)> onClose);
    void OnClickOk();
    void OnClickClose();
    // True means the set request's callback ran, false that the user declined.
    void Close(bool isSet);
    void DisableButtonForTutorial();

private:
    void EnableButtons(bool enabled);

    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<AppUITexture> m_packTexture;
    Ref<Engine::Label> m_packNameLabel;
    Ref<Engine::Label> m_spPointLabel;
    // Shown for order number 0; its counterpart below is shown for the rest, so exactly one of the
    // two is on after Open.
    Ref<SceneObject> m_scountMan0;
    Ref<SceneObject> m_scountMan1;
    Ref<Engine::Label> m_limitCountLabel;
    Ref<Engine::Button> m_okButton;
    Ref<Engine::Button> m_noButton;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    // Filled by Open and emptied by Close, together with the opener; OnClickOk refuses to send
    // unless both are present.
    std::optional<UserCardPackModel> m_card;
    std::optional<UserPackOpenerModel> m_opener;
    Callback<void(bool)> m_onClose;
    // Set at the end of Open and cleared first in Close; the click handlers check it.
    bool m_isShow = false;

    REFLECT(UICardPackSetConfirmDialog, Component, m_root, m_panel, m_packTexture, m_packNameLabel, m_spPointLabel,
            m_scountMan0, m_scountMan1, m_limitCountLabel, m_okButton, m_noButton, m_dialogAnimationHelper, OnClickOk,
            OnClickClose)
};

}  // namespace Korvex
