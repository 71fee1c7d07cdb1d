/*
 * Drives the toggles of the sort popups: filters for club, position and rarity, and the rows for
 * sort and direction. A Setup call gives a part its value and look, OnStarted subscribes to the
 * toggle, and from then on OnToggle keeps the pictures in step with it. Filters merely hold their
 * state for others to read through Checked, while a sort item also reports to its popup when it is
 * switched on.
 */
#include "src/outgame/dugout/players/DugoutSortParts.h"

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/Baseball.h"
#include "src/outgame/dugout/players/UIDugoutPopupSort.h"

namespace Korvex {

REGISTER(DugoutFilterBase, DugoutFilterTeam, DugoutFilterPosition, DugoutFilterRarity, DugoutSortBase, DugoutSortItem,
         DugoutSortDirection)

namespace {

using ExtensionMethod::SetActive;

// The on colour is plain white, which leaves the logo's own colours as they are; the off colour
// halves their brightness.
constexpr Color kTeamOn{1, 1, 1, 1};
constexpr Color kTeamOff{0.5f, 0.5f, 0.5f, 1};

std::string Text(const std::string& key) {
    const Ref<MessageManager> messages = MessageManager::I();
    return messages ? messages->GetMessage(key) : key;
}

void SetPictureSized(const Ref<Engine::Sprite>& sprite, const std::string& name) {
    if (!sprite) return;
    // The name must be set before the size is read, because the size is that of the new picture.
    // Fractions are cut off, so 41.5 becomes 41.
    sprite->SetSpriteName(name);
    const Vector2 size = sprite->PictureSize();
    sprite->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

void DugoutFilterBase::OnStarted() {
    if (m_Toggle) m_Toggle->Changed.Add(this, &DugoutFilterBase::OnToggle);
    // Run once by hand, because a toggle that is never touched sends no change and would keep
    // whatever look it was laid out with. The call is virtual, so a derived filter draws its own
    // look.
    OnToggle();
}

void DugoutFilterBase::Check(bool check) {
    if (m_Toggle) m_Toggle->SetOn(check);
}

bool DugoutFilterBase::Checked() const {
    // A part without a toggle counts as off.
    return m_Toggle && m_Toggle->IsOn();
}

void DugoutFilterBase::OnToggle() {
    const bool on = Checked();
    SetActive(m_spriteMask, !on);
    SetActive(m_OffSprite, !on);
    // Buttons here have no hover tint, so the filter toggles show none either.
}

void DugoutFilterTeam::SetupTeam(Baseball::Team team, bool unique) {
    m_Team = team;
    if (m_Sprite) m_Sprite->SetSpriteName("common_logo_symbol_" + Baseball::GetSpriteName(team));
    // Stored before the toggle is touched, because switching it off can report a change and
    // OnToggle reads this flag.
    m_Unique = unique;
    if (!unique) {
        SetActive(m_Check, false);
    } else if (m_Toggle) {
        // Off before it joins the group, so that the one club set on later switches every other off.
        m_Toggle->SetOn(false);
        m_Toggle->SetGroup(UniqueGroup);
    }
}

void DugoutFilterTeam::OnToggle() {
    DugoutFilterBase::OnToggle();
    if (m_Unique) {
        // Must follow the base call, which has just shown this sprite for an off toggle. Exclusive
        // clubs use the check mark instead.
        SetActive(m_OffSprite, false);
        SetActive(m_Check, Checked());
    } else if (m_Sprite) {
        m_Sprite->SetColor(Checked() ? kTeamOn : kTeamOff);
    }
}

void DugoutFilterPosition::SetupFielder(Baseball::Position position) {
    m_IsFielder = true;
    m_Fielder = position;
    // The key ends in the enum's number, so the value 3 asks for "POSITION_SHORT_3". Renumbering
    // the enum would change the labels.
    if (m_Label) m_Label->SetText(Text("POSITION_SHORT_" + std::to_string(static_cast<int>(position))));
}

void DugoutFilterPosition::SetupPitcher(Baseball::Pitcher pitcher) {
    // This flag says which of the two stored values counts; the other keeps its earlier content.
    m_IsFielder = false;
    m_Pitcher = pitcher;
    if (m_Label) m_Label->SetText(Text("PITCHER_SHORT_" + std::to_string(static_cast<int>(pitcher))));
}

void DugoutFilterRarity::SetupRarity(int rarity) {
    m_Rarity = rarity;
    SetPictureSized(m_spriteRarity, "dugout_icon_rarity_" + std::to_string(rarity));
    // The mask uses the same picture and size as the icon, so it covers exactly the icon's shape
    // while the filter is off.
    SetPictureSized(m_spriteMask, "dugout_icon_rarity_" + std::to_string(rarity));
}

void DugoutSortBase::OnStarted() {
    if (m_Toggle) m_Toggle->Changed.Add(this, &DugoutSortBase::OnToggle);
    // The mark is set directly instead of through OnToggle, because the override in DugoutSortItem
    // would report a choice to the popup as soon as a checked item started.
    SetActive(m_Check, Checked());
}

void DugoutSortBase::Check() {
    if (m_Toggle) m_Toggle->SetOn(true);
}

bool DugoutSortBase::Checked() const {
    return m_Toggle && m_Toggle->IsOn();
}

void DugoutSortBase::OnToggle() {
    SetActive(m_Check, Checked());
}

void DugoutSortItem::SetupSort(std::shared_ptr<const DugoutSort> sort, Ref<UIDugoutPopupSortBase> popup) {
    m_Sort = std::move(sort);
    // The text is taken once, at set-up, so the default sort is named after the screen that is
    // open at that moment.
    if (m_Label && m_Sort) m_Label->SetText(m_Sort->Message());
    m_Popup = popup;
    if (m_Toggle) m_Toggle->SetGroup(Group);
}

void DugoutSortItem::OnToggle() {
    DugoutSortBase::OnToggle();
    // A change within the group reaches both the item going off and the one coming on. Testing for
    // on lets just the new choice report.
    if (Checked() && m_Popup && m_Sort) m_Popup->OnChangeSort(*m_Sort);
}

void DugoutSortDirection::SetupDirection(bool asc) {
    m_Asc = asc;
    if (m_Toggle) m_Toggle->SetGroup(Group);
}

// Has to be called again whenever the chosen sort changes, since the mark depends on it as well as
// on the direction.
void DugoutSortDirection::DrawLabel(const DugoutSort& sort) {
    SetPictureSized(m_Sprite, m_Asc ? sort.OrderAscSpriteName() : sort.OrderDescSpriteName());
}

}  // namespace Korvex
