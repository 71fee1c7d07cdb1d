/*
 * Fills the place under one scouting slot, and one player entry of the carousel, from records
 * handed in by the caller. Setup picks one of three looks and sets the shown or hidden state of
 * the same parts in each of them, so nothing from an earlier Setup stays visible. The click
 * actions are stored last and run by the button handlers. The player entry works the same way:
 * SetPlayerInfo stores the index, card and callback, and a click on the detail button passes the
 * index back.
 */
#include "src/outgame/gacha/packs/UICardPackNegotiationItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/CardRecords.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UICardPackNegotiationItem)
REGISTER(UICardPackDropInfo)

const Color UICardPackNegotiationItem::SCOUT_BUTTON_COLOR_OPEN{1, 1, 1, 1};
// A dark grey at full alpha, so a closed button is dimmed but not see-through.
const Color UICardPackNegotiationItem::SCOUT_BUTTON_COLOR_CLOSE{0.3f, 0.3f, 0.3f, 1};

namespace {

// Switches the object that holds the label, so whatever else sits under that parent comes and goes
// with it. A missing label or parent is skipped.
void SetParentActive(const Ref<Engine::Label>& label, bool active) {
    if (label && label->Object().Parent()) label->Object().Parent()->SetActive(active);
}

}  // namespace

void UICardPackNegotiationItem::SetButtonLook(const Ref<SceneObject>& root, const Color& color, bool touchable) {
    if (!root) return;
    bool first = true;
    // Inactive widgets must be included: the closed-slot look tints the scout button just after
    // switching its root off.
    for (const Ref<Engine::Widget>& widget : root->GetComponentsInChildren<Engine::Widget>(Inactive::Include)) {
        widget->SetColor(color);
        // The button's touch area is its first touchable widget.
        if (first && widget->HasTouchArea()) {
            // Touch changes on this one widget only, while the tint goes to all of them. Later
            // touch areas under the root keep their own setting.
            widget->SetTouchable(touchable);
            first = false;
        }
    }
}

// An open slot whose record has a nonzero limitCount shows the working scout man. An open slot
// with no record, or with a record whose limitCount is 0, is a free place. A slot that is not open
// shows the offer, whatever the record says.
void UICardPackNegotiationItem::Setup(const std::optional<UserPackOpenerModel>& data, bool isSlotOpen, bool isNextScout,
                                      Action onClickScout, Action onClickSlot, bool isTutorial) {
    // Kept in every case, so data() can return a record even when the free place is shown, for
    // instance one with limitCount 0.
    m_data = data;
    if (isSlotOpen && data && data->limitCount != 0) {
        // Order number 0 marks the unlimited scout man. His limitCount is not displayed, but it
        // must still be nonzero to get here.
        const bool unlimited = data->orderNumber == 0;
        const std::string kind = unlimited ? "mugenscoutman" : "genteiscoutman";
        KuiTools::SetSpriteName(m_bgSprite, unlimited ? "outgame_scout_autoBG_b" : "outgame_scout_autoBG_b_orange");
        // A limited scout man with 3 uses left reads "3回".
        KuiTools::SetLabelText(m_scoutCountLabel, unlimited ? std::string("∞") : Format("{0}回", data->limitCount));
        const Color tint = unlimited ? m_infinityScoutColor : m_limitScoutColor;
        KuiTools::SetColor(m_scoutCountLabel, tint);
        KuiTools::SetColor(m_scoutBaseSprite, tint);
        KuiTools::SetActive(m_limitRoot, !unlimited);
        KuiTools::SetActive(m_bgSprite, true);
        KuiTools::SetActive(m_scoutRoot, true);
        KuiTools::SetActive(m_scoutTextSprite, true);
        KuiTools::SetActive(m_scoutIconSprite, true);
        KuiTools::SetActive(m_scoutCountLabel, true);
        SetParentActive(m_scoutCountLabel, true);
        KuiTools::SetActive(m_scoutBaseSprite, true);
        // The kind completes both sprite names, so a limited scout man gets
        // "outgame_scout_auto_txt_genteiscoutman" here and the matching icon below.
        KuiTools::SetSpriteName(m_scoutTextSprite, "outgame_scout_auto_txt_" + kind);
        KuiTools::SetSpriteName(m_scoutIconSprite, "outgame_scout_auto_icon_" + kind, true);
        const Engine::DateTime limit = TimeManager::GetLocalUnixTime(data->limitAt);
        // Numbers are padded with zeros, so month 3 prints as 03. The text is written for an
        // unlimited scout man too, but stays hidden under m_limitRoot.
        KuiTools::SetLabelText(
            m_limitTime, Format("{0:D4}/{1:D2}/{2:D2}\n{3:D2}:{4:D2}:{5:D2}", limit.Year(), limit.Month(), limit.Day(),
                                limit.Hour(), limit.Minute(), limit.Second()));
        KuiTools::SetActive(m_scoutButtonRoot, false);
        KuiTools::SetActive(m_slotButtonRoot, false);
    } else if (isSlotOpen) {
        KuiTools::SetSpriteName(m_bgSprite, "outgame_scout_autoBG_b_orange");
        KuiTools::SetActive(m_bgSprite, true);
        KuiTools::SetActive(m_scoutRoot, true);
        KuiTools::SetActive(m_scoutTextSprite, false);
        KuiTools::SetActive(m_scoutIconSprite, false);
        KuiTools::SetActive(m_scoutCountLabel, false);
        SetParentActive(m_scoutCountLabel, false);
        KuiTools::SetColor(m_scoutBaseSprite, m_limitScoutColor);
        KuiTools::SetActive(m_scoutBaseSprite, true);
        KuiTools::SetActive(m_limitRoot, false);
        KuiTools::SetActive(m_scoutButtonRoot, true);
        // In the tutorial only the place for the next scout man is focused. The step is skipped
        // when there is no manager or no duplicate.
        if (isTutorial && isNextScout) {
            if (const Ref<TutorialEventUIManager> tutorial = TutorialEventUIManager::I()) {
                if (const Ref<SceneObject> focus = tutorial->DuplicateFocus(m_scoutButtonRoot)) focus->SetActive(true);
            }
        }
        // Only the next place can be pressed. Other free places show the same button dark and
        // without touch, so places are filled in the caller's order.
        SetButtonLook(m_scoutButtonRoot, isNextScout ? SCOUT_BUTTON_COLOR_OPEN : SCOUT_BUTTON_COLOR_CLOSE, isNextScout);
        KuiTools::SetActive(m_slotButtonRoot, false);
    } else {
        KuiTools::SetSpriteName(m_bgSprite, "outgame_scout_autoBG_blank");
        KuiTools::SetActive(m_bgSprite, true);
        KuiTools::SetActive(m_scoutRoot, false);
        KuiTools::SetActive(m_scoutTextSprite, false);
        KuiTools::SetActive(m_scoutIconSprite, false);
        KuiTools::SetActive(m_scoutCountLabel, false);
        SetParentActive(m_scoutCountLabel, false);
        KuiTools::SetColor(m_scoutBaseSprite, m_limitScoutColor);
        KuiTools::SetActive(m_scoutBaseSprite, false);
        KuiTools::SetActive(m_limitRoot, false);
        KuiTools::SetActive(m_scoutButtonRoot, false);
        SetButtonLook(m_scoutButtonRoot, SCOUT_BUTTON_COLOR_CLOSE, isNextScout);
        // In the tutorial the offer of a slot stays visible but dark, and cannot be pressed.
        if (isTutorial) SetButtonLook(m_slotButtonRoot, SCOUT_BUTTON_COLOR_CLOSE, false);
        KuiTools::SetActive(m_slotButtonRoot, true);
    }
    // Replaced on every Setup, whichever look was chosen. An empty action makes its button do
    // nothing.
    m_onClickScout = std::move(onClickScout);
    m_onClickSlot = std::move(onClickSlot);
}

void UICardPackNegotiationItem::OnClickScoutButton() {
    if (m_onClickScout) m_onClickScout();
}

void UICardPackNegotiationItem::OnClickSlotButton() {
    if (m_onClickSlot) m_onClickSlot();
}

// Changes the offer button alone. The next Setup decides its visibility again.
void UICardPackNegotiationItem::SetActiveSlotButton(bool isActive) {
    KuiTools::SetActive(m_slotButtonRoot, isActive);
}

// The carousel's player ---------------------------------------------------------------------------------------------

void UICardPackDropInfo::SetPlayerInfo(int index, CardPtr userCharaDataModel, Callback<void(int)> onClickDetail) {
    m_index = index;
    m_userCharaDataModel = std::move(userCharaDataModel);
    // Either half of the card may be missing. Without c the name, logo, season and position are
    // left as they were; without p the soul value reads 0.
    const std::shared_ptr<CharaModel> c = m_userCharaDataModel ? m_userCharaDataModel->c : nullptr;
    const std::shared_ptr<UserCharaParamModel> p = m_userCharaDataModel ? m_userCharaDataModel->p : nullptr;
    if (c) {
        KuiTools::SetLabelText(m_name, c->name);
        if (m_teamLogo) {
            // The club number has at least two digits in the path: team 7 loads from
            // "Common/Logos/07/primary256".
            m_teamLogo->SetAssetBundleAsync(Format("Common/Logos/{0:D2}/primary256", static_cast<int>(c->teamId)),
                                            "Primary_Logo_256", {}, true);
        }
        KuiTools::SetLabelText(m_season, c->SeasonString());
        // The same position number leads to two message families: position 1 asks for "PITCHER_1"
        // if the player can pitch, else for "POSITION_1". Without p he counts as no pitcher.
        const bool pitcher = p && p->EnablePitcher();
        if (MessageManager::IsValid()) {
            KuiTools::SetLabelText(
                m_position, MessageManager::I()->GetMessage(
                                Format(pitcher ? "PITCHER_{0}" : "POSITION_{0}", static_cast<int>(c->mainPosition))));
        }
    }
    KuiTools::SetLabelText(m_soul, Format("{0}", p ? p->soul : 0));
    if (const Ref<UICharaCard> card = UiCharaCard()) card->Setup(m_userCharaDataModel);
    m_onClickDetail = std::move(onClickDetail);
}

// The card face is made on first use, by SetPlayerInfo or Show, and then reused for later players
// of this entry.
Ref<UICharaCard> UICardPackDropInfo::UiCharaCard() {
    if (!m_uiCharaCard) {
        m_uiCharaCard = UICharaCard::Instantiate(m_cardRoot);
        // The card face draws in the carousel's panel.
        if (m_uiCharaCard && m_uiCharaCard->Panel()) Engine::DestroyImmediate(*m_uiCharaCard->Panel());
    }
    return m_uiCharaCard;
}

void UICardPackDropInfo::Show() {
    if (const Ref<UICharaCard> card = UiCharaCard()) card->Show();
}

void UICardPackDropInfo::OnClickDetail() {
    if (m_onClickDetail) m_onClickDetail(m_index);
}

}  // namespace Korvex
