/*
 * Fills one badge row of the box score's main page. SetData and SetEmptyData both record the
 * title, turn it into sprite names through the two word tables, and end in Activate, which shows
 * the row above the detail panel. The title, inning, side and home-run number are kept in the row
 * so that the page can sort its rows by them.
 */
#include "src/match/hud/UIInGameResultMainItem.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/data/records/CardRecords.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIInGameResultDetail.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIInGameResultMainItem)

namespace {

// An empty word gives an empty name rather than the bare prefix, so Title::None asks for no sprite
// called "frame_".
std::string Prefixed(const char* prefix, const char* word) {
    return *word ? std::string(prefix) + word : std::string();
}

// Falls back to 0 when the match UI or the detail panel does not exist.
int DetailDepth() {
    if (!InGameUI::IsValid()) return 0;
    const Ref<KuiPanel> detail = InGameUI::I()->GetUI(InGameUI::UIType::GameResultDetail);
    return detail ? detail->Depth() : 0;
}

/// No club, as in a match without its teams set up, has no logo.
std::string LogoName(Baseball::Team team) {
    return team == Baseball::Team::NONE ? std::string() : UIHelper::GetCommonSymbolLogoName(team);
}

}  // namespace

// Hold, Save and Homerun share one frame, so only the text sprite from TextWord tells them apart.
const char* UIInGameResultMainItem::FrameWord(Title title) {
    switch (title) {
        case Title::Win: return "success";
        case Title::Hold:
        case Title::Save:
        case Title::Homerun: return "normal";
        case Title::Lose: return "fail";
        default: return "";
    }
}

const char* UIInGameResultMainItem::TextWord(Title title) {
    switch (title) {
        case Title::Win: return "success";
        case Title::Hold: return "hold";
        case Title::Save: return "save";
        case Title::Lose: return "fail";
        case Title::Homerun: return "homerun";
        default: return "";
    }
}

void UIInGameResultMainItem::OnCreated() {
    m_Panel = GetComponent<Engine::Panel>();
}

void UIInGameResultMainItem::SetTitleSprites(Title title) {
    KuiTools::SetSpriteName(m_TitleSprite, Prefixed("frame_", FrameWord(title)));
    KuiTools::SetSpriteName(m_TitleTextSprite, Prefixed("text_", TextWord(title)), true);
}

void UIInGameResultMainItem::Activate() {
    Object().SetActive(true);
    // The depth is read at each activation, so the row follows the panel's current depth: a panel
    // at 10 puts the row at 12.
    if (m_Panel) m_Panel->SetDepth(DetailDepth() + 2);
}

void UIInGameResultMainItem::SetData(const CardPtr& card, Title title, Baseball::Team team, const HomerunStats* stats,
                                     HomeAway side) {
    m_Title = title;
    // Rows without home-run stats leave the number, inning and side as they were, which on a new
    // row means 0, 0 and away.
    if (stats) {
        m_TitleHomerunIndex = stats->Id;
        m_Inning = stats->Inning;
        m_Side = side;
    }
    SetTitleSprites(title);
    if (m_LogoSprite) m_LogoSprite->SetSpriteName(LogoName(team));
    // A missing card, or one without its c, leaves the name blank but still shows the row with its
    // badge.
    if (m_NameLabel) m_NameLabel->SetText(card && card->c ? card->c->name : std::string());
    Activate();
}

void UIInGameResultMainItem::SetEmptyData(Title title) {
    m_Title = title;
    SetTitleSprites(title);
    if (m_LogoSprite) m_LogoSprite->SetSpriteName("");
    if (m_NameLabel) m_NameLabel->SetText("-");
    Activate();
}

// Clears only the two sprites. m_Title stays, so the row still sorts with its group when its badge
// is not drawn.
void UIInGameResultMainItem::SetInvisibleTitle() {
    if (m_TitleSprite) m_TitleSprite->SetSpriteName("");
    if (m_TitleTextSprite) m_TitleTextSprite->SetSpriteName("");
}

}  // namespace Korvex
