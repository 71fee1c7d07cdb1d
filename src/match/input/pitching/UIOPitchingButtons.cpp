/*
 * Shows the current pitcher's repertoire on six buttons and reports which one is pushed.
 * PlayButton redraws them from the player's data and stores a callback; a later push reads the
 * direction from the button's object name and passes it to that callback. Filters block single
 * directions and redraw at once. Buttons are ordered by ButtonIndex but pitches are looked up by
 * direction number, so the two are translated through a table. A separate small class plays one
 * button's animations.
 */
#include "src/match/input/pitching/UIOPitchingButtons.h"

#include "engine/base/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIOPitchingButtons)
REGISTER(UIOPitchingButton)
REGISTER_AS(UIOPitchingButtons::GaugeData, "UIOPitchingButtons.GaugeData")
REGISTER_AS(UIOPitchingButtons::ButtonData, "UIOPitchingButtons.ButtonData")

namespace {

using Index = UIOPitchingButtons::ButtonIndex;

/// Each button's pitch direction, in button order.
constexpr std::array<PitchDirection, 6> kButtonDirections = {PitchDirection::Left,  PitchDirection::DownLeft,
                                                             PitchDirection::Down,  PitchDirection::DownRight,
                                                             PitchDirection::Right, PitchDirection::Up};

// The player's ranks are keyed by PitchUIDirection, a different enum from the PitchDirection used
// for courses, so each button is matched by name and not by a cast.
Baseball::Rank RankOf(const PlayerInfo& info, Index index) {
    switch (index) {
        case Index::Left: return info.GetBreakingLevelRank(PitchUIDirection::Left);
        case Index::LeftDown: return info.GetBreakingLevelRank(PitchUIDirection::LeftDown);
        case Index::Down: return info.GetBreakingLevelRank(PitchUIDirection::Down);
        case Index::RightDown: return info.GetBreakingLevelRank(PitchUIDirection::RightDown);
        case Index::Right: return info.GetBreakingLevelRank(PitchUIDirection::Right);
        default: return Baseball::Rank::DISABLE;  // the fastball shows no rank
    }
}

void SetWidgetActive(const Ref<Engine::Widget>& widget, bool value) {
    if (widget) widget->Object().SetActive(value);
}

}  // namespace

void UIOPitchingButtons::Initialize() {
    // RootCollider is not among the reflected fields of ButtonData, so it is looked up from Root
    // here.
    for (ButtonData& data : m_ButtonData) {
        data.RootCollider = data.Root ? data.Root->Object().GetComponent<Engine::BoxCollider2D>() : nullptr;
    }
}

void UIOPitchingButtons::Show() {
    SetWidgetActive(m_Root, true);
}

void UIOPitchingButtons::Hide() {
    SetWidgetActive(m_Root, false);
}

// Without a pitcher or player data it returns early and the buttons keep their last look. For i =
// 1, the lower left button, the table gives DownLeft, which is 7, so courses[7] fills
// m_ButtonData[1].
void UIOPitchingButtons::UpdateButtons() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const std::shared_ptr<PlayerInfo> info = pitcher ? pitcher->MyData() : nullptr;
    if (!info) return;
    if (m_speed) m_speed->SetText(std::to_string(info->Speed()) + "km/h");
    const auto courses = info->CoursesLegacy();
    for (int i = 0; i < static_cast<int>(Index::Max); ++i) {
        const auto index = static_cast<Index>(i);
        UpdateButtonOne(CheckValidButtonIndex(index), m_ButtonData[i],
                        courses[static_cast<size_t>(kButtonDirections[i])], RankOf(*info, index));
    }
}

// A direction with no pitch (course 0) is hidden, filtered or not. A pitch of 4 that is filtered
// fails both tests and lands in the last branch: visible, without pips and not pushable. The first
// branch must enable the button again, as an earlier filter may have disabled it.
void UIOPitchingButtons::UpdateButtonOne(bool valid, const ButtonData& data, int course, Baseball::Rank rank) {
    if (course > 0 && valid) {
        SetWidgetActive(data.Root, true);
        SetWidgetActive(data.BG, true);
        if (data.SprName) data.SprName->SetSpriteName(GetPitchNameSpriteName(static_cast<PitchType>(course)));
        if (data.SprRank) data.SprRank->SetSpriteName(KuiTools::GetRankIconSpriteName(rank));
        UpdateGauge(data.Gauge, rank);
        if (data.Btn) data.Btn->SetInteractable(true);
    } else if (course == 0) {
        UpdateGauge(data.Gauge, Baseball::Rank::DISABLE);
        SetWidgetActive(data.Root, false);
        SetWidgetActive(data.BG, false);
    } else {
        SetWidgetActive(data.Root, true);
        SetWidgetActive(data.BG, true);
        UpdateGauge(data.Gauge, Baseball::Rank::DISABLE);
        if (data.Btn) data.Btn->SetInteractable(false);
    }
}

// With nine icons, rank number 3 lights icons 0 to 2 and turns 3 to 8 off; a number of 0 or less
// turns all off. Empty slots are skipped but still count.
void UIOPitchingButtons::UpdateGauge(const GaugeData& gauge, Baseball::Rank rank) {
    const int shown = static_cast<int>(rank);
    for (int i = 0; i < static_cast<int>(gauge.SprGaugeIcons.size()); ++i) {
        const Ref<Engine::Sprite>& pip = gauge.SprGaugeIcons[i];
        if (!pip) continue;
        pip->Object().SetActive(i < shown);
        if (i < shown) pip->SetColor(UIHelper::GetRankColor(rank));
    }
}

// The callback is only stored here. It serves every push until the next PlayButton replaces it.
void UIOPitchingButtons::PlayButton(std::function<void(int)> onComplete) {
    UpdateButtons();
    m_OnCompleteCallback = std::move(onComplete);
}

// True blocks the direction, since CheckValidButtonIndex returns the negated entry. The index must
// be below Max, as the array has six entries.
void UIOPitchingButtons::SetFilter(ButtonIndex index, bool isActive) {
    m_DirectionFilter[static_cast<int>(index)] = isActive;
    UpdateButtons();
}

void UIOPitchingButtons::ResetFilter() {
    m_DirectionFilter.fill(false);
    UpdateButtons();
}

// Relies on the objects being named by direction number: "7" is passed on as 7, while a name that
// is not a number is ignored.
void UIOPitchingButtons::OnPushButton() {
    const Ref<Engine::Button> button = Engine::Button::Current();
    if (!button) return;
    const std::optional<int> direction = Engine::Text::ParseInt(button->Object().Name());
    if (direction && m_OnCompleteCallback) m_OnCompleteCallback(*direction);
}

std::string UIOPitchingButtons::GetPitchNameSpriteName(PitchType type) {
    return "ingame_text_breaking_ball_" + std::to_string(static_cast<int>(type));
}

void UIOPitchingButton::Initialize() {
    m_MyPlayer = KuiTools::AddFSMPlayer(Object());
}

void UIOPitchingButton::Hide() {
    if (m_MyPlayer) m_MyPlayer->StopAll();
    KuiObject::Hide();
}

// Everything is stopped first, so "Main" and the "Arrow" of PlayIdle do not run together. Without
// a player nothing starts and onComplete is not called.
void UIOPitchingButton::PlayIn(Action onComplete) {
    if (!m_MyPlayer) return;
    m_MyPlayer->StopAll();
    AnimationArgs args;
    args.Add("oncomplete", std::move(onComplete));
    m_MyPlayer->Play("Main", args);
}

void UIOPitchingButton::PlayIdle() {
    if (!m_MyPlayer) return;
    m_MyPlayer->StopAll();
    m_MyPlayer->Play("Arrow");
}

}  // namespace Korvex
