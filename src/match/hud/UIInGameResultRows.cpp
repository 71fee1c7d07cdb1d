/*
 * Fills the two kinds of row on the box score's detail page: a name row and a row of record
 * columns. The name row has one SetData for batters, which writes a position word, and one for
 * pitchers, which sets a result icon; each hides the widget that the other uses. The record row
 * writes ready-made strings into its labels and sets its depth from the detail panel. Every
 * SetData ends by activating the row.
 */
#include "src/match/hud/UIInGameResultRows.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/hud/InGameUI.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameResultNameItem)
REGISTER(UIInGameResultRecordItem)

namespace {

// Gives 0 while there is no match UI or no detail panel, so a record row then gets depth 2.
int DetailDepth() {
    if (!InGameUI::IsValid()) return 0;
    const Ref<KuiPanel> detail = InGameUI::I()->GetUI(InGameUI::UIType::GameResultDetail);
    return detail ? detail->Depth() : 0;
}

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

// The key itself is the fallback, so a position without a message shows its key instead of a
// blank.
std::string TextOfKey(const std::string& key) {
    return MessageOr(key, key);
}

/// A pitcher's line carries his place in the staff (a rotation slot, a relief slot or the closer); on the field he
/// plays as the pitcher.
Baseball::Position FieldingPosition(Baseball::Position position) {
    using namespace InGameExtension;
    // The staff roles are folded into PITCHER before the message key is built, so a starter, a
    // reliever and a closer all get the same position word.
    return IsStarter(position) || IsReliever(position) || IsCloser(position) ? Baseball::Position::PITCHER : position;
}

}  // namespace

std::string UIInGameResultNameItem::IconName(WinStatus status) {
    switch (status) {
        case WinStatus::Win: return "icon_success";
        case WinStatus::Hold: return "icon_h";
        case WinStatus::Save: return "icon_s";
        case WinStatus::Lose: return "icon_fail";
        default: return "";
    }
}

void UIInGameResultNameItem::SetData(const std::string& name, Baseball::Position position, bool isFinal,
                                     std::optional<OrderChangeType> orderChange) {
    // The dividing line is switched off for the final row only; other rows leave it as it is.
    if (isFinal) KuiTools::SetActive(m_LineSprite, false);
    KuiTools::SetActive(m_WinSprite, false);
    if (m_NameLabel) m_NameLabel->SetText(name);
    std::string word;
    // An empty optional equals neither value, so a starter skips both tests and takes his position
    // word below.
    if (orderChange == OrderChangeType::PinchHitter) word = Text(MessageId::POSITION_SHORT_PINCH_HITTER);
    if (orderChange == OrderChangeType::PinchRunner) word = Text(MessageId::POSITION_SHORT_PINCH_RUNNER);
    // Also reached by a substitute whose change is neither pinch hitter nor pinch runner, or whose
    // message is empty; he gets the word of his fielding position.
    if (word.empty())
        word = TextOfKey("POSITION_SHORT_" + std::to_string(static_cast<int>(FieldingPosition(position))));
    // The brackets depend on whether a change is set at all, not on which word was found.
    if (m_PositionLabel) m_PositionLabel->SetText(orderChange ? word : "(" + word + ")");
    Object().SetActive(true);
}

void UIInGameResultNameItem::SetData(const std::string& name, WinStatus status, bool isFinal) {
    if (isFinal) KuiTools::SetActive(m_LineSprite, false);
    KuiTools::SetActive(m_PositionLabel, false);
    if (m_NameLabel) m_NameLabel->SetText(name);
    // A pitcher without a decision has status None, which gives an empty sprite name.
    KuiTools::SetSpriteName(m_WinSprite, IconName(status));
    Object().SetActive(true);
}

void UIInGameResultRecordItem::OnCreated() {
    m_Panel = GetComponent<Engine::Panel>();
    // All columns start hidden, and SetData turns on just those that the page uses.
    for (const Ref<Engine::Label>& label : m_RecordLabels) KuiTools::SetActive(label, false);
}

void UIInGameResultRecordItem::SetData(const std::vector<std::string>& values, int count) {
    // The loop stops at the smaller of count and the number of labels. With count 5, four labels
    // and three values, three labels get text, the fourth is shown blank and the fifth column is
    // dropped.
    for (int k = 0; k < count && k < static_cast<int>(m_RecordLabels.size()); ++k) {
        const Ref<Engine::Label>& label = m_RecordLabels[static_cast<size_t>(k)];
        if (!label) continue;
        label->SetText(k < static_cast<int>(values.size()) ? values[static_cast<size_t>(k)] : std::string());
        KuiTools::SetActive(label, true);
    }
    if (m_Panel) m_Panel->SetDepth(DetailDepth() + 2);
    Object().SetActive(true);
}

}  // namespace Korvex
