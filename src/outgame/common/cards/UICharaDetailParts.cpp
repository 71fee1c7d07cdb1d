/*
 * Fills the small widgets that show one card's figures: parameters and their ranks, breaking
 * balls, aptitudes, power-up rows, stars and frames. Values come in through a setter and go
 * straight to labels and sprites; the card itself is not kept, so a changed card shows only after
 * the setter runs again. The parameter and break-direction widgets share PulseBonusLabel for the
 * evolution bonus. Sprite and scene-object references are tested before use, so a layout that
 * leaves some unset still draws the others.
 */
#include "src/outgame/common/cards/UICharaDetailParts.h"

#include "engine/tween/Ease.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UICharaDetailParameter, UICharaDetailPitchesParameter, UICharaBreakingParts, UICharaBreakingItem,
         UICharaBreakingParts::ButtonData, UICharaBreakingParts::GaugeData, UICharaSuitableItem, UICharaParamUpItem,
         UICharaDetailGrade, UICharaDetailGrade::Icon, UICharaPositionItem, UICharaReliefItem)

using Baseball::Rank;

namespace {

// The pulse fades between full alpha and this value. One leg takes kPulseSeconds, so a fade out
// and back lasts 3 seconds.
constexpr float kPulseAlpha = 0.2f;
constexpr float kPulseSeconds = 1.5f;
const Color kSuitableColor{1, 0.9f, 0.4f, 1};

// Without a message manager the key itself is returned, so a label would read "POSITION_3" instead
// of staying blank.
std::string Text(std::string_view key) {
    const Ref<MessageManager> messages = MessageManager::I();
    return messages ? messages->GetMessage(key) : std::string(key);
}

}  // namespace

void PulseBonusLabel(const Ref<Engine::Label>& label, int bonus) {
    if (!label) return;
    // The pulse below loops without end, so an earlier one must be killed before the label is used
    // again. Otherwise refilling the widget would run two fades on one label, or keep fading a
    // label whose bonus is now 0.
    TweenUtils::Kill(Ref<Referable>(label), false);
    if (bonus < 1) {
        // A killed pulse can stop at a partly faded alpha, so full alpha is put back by hand.
        label->SetAlpha(1);
        return;
    }
    TweenUtils::DOAlphaFrom(label, 1, kPulseAlpha, kPulseSeconds)
        .SetEase(Engine::Ease::InQuint)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

// One parameter

void UICharaDetailParameter::SetData(const CardPtr& data, ParamType type) {
    // A null card leaves the text, icons and pulse of the previous card in place.
    if (!data) return;
    const int value = CharaParamUtil::GetParam(*data, type);
    // The rank is asked for at the position the card holds now. A card without one is ranked for
    // NONE.
    const Baseball::Position position = data->CurrentPosition().value_or(Baseball::Position::NONE);
    const Rank rank = CharaParamUtil::GetParamRank(*data, type, position);
    KuiTools::SetLabelText(m_parameterLabel, Format("{0}", value));
    if (m_rankSprite) {
        KuiTools::SetSpriteName(m_rankSprite, KuiTools::GetRankIconSpriteName(rank));
        // Top speed is shown as a number with no letter. The active state is written for the other
        // types too, so a widget that showed MaxSpeed gets its icon back.
        KuiTools::SetActiveFast(m_rankSprite, type != ParamType::MaxSpeed);
    }
    if (m_paramDownSprite) KuiTools::SetActiveFast(m_paramDownSprite, false);
    if (m_parameterLabel) m_parameterLabel->SetColor(m_nomalColor);
    // The bonus has a label of its own and is not added to the value here. A bonus of 0 still
    // reads "+0", without the pulse.
    const int bonus = CharaParamUtil::GetAdditionalValue(type, data->evolveLevel);
    KuiTools::SetLabelText(m_DiffLabel, Format("+{0}", bonus));
    PulseBonusLabel(m_DiffLabel, bonus);
}

// One break direction

void UICharaDetailPitchesParameter::UpdateParam(PitchUIDirection direction, int type, const std::string&, int level,
                                                Rank rank, int evolve) {
    // Degrees around the z axis, in steps of 45 from Left at 0 to Right at 180. Left has no case
    // of its own: it takes the default, as would an unlisted direction.
    float z = 0;
    switch (direction) {
        case PitchUIDirection::LeftDown: z = 45; break;
        case PitchUIDirection::Down: z = 90; break;
        case PitchUIDirection::RightDown: z = 135; break;
        case PitchUIDirection::Right: z = 180; break;
        default: z = 0; break;
    }
    if (m_arrowSprite) m_arrowSprite->Object().SetLocalRotation(Quaternion::Euler(0, 0, z));
    if (m_nameSprite) {
        // A type below 1 names no pitch, so there is no name sprite to choose. Otherwise the
        // number is padded to two digits: type 7 gives "text_breaking_ball_07".
        if (type < 1) {
            KuiTools::SetActiveFast(m_nameSprite, false);
        } else {
            KuiTools::SetActiveFast(m_nameSprite, true);
            KuiTools::SetSpriteName(m_nameSprite, Format("text_breaking_ball_{0:D2}", type), true);
        }
    }
    if (m_rankSprite) KuiTools::SetSpriteName(m_rankSprite, KuiTools::GetRankIconSpriteName(rank));
    KuiTools::SetLabelText(m_parameterLabel, Format("{0}", level));
    const int bonus = CharaParamUtil::GetAdditionalValue(ParamType::Breaking, evolve);
    KuiTools::SetLabelText(m_diffLabel, Format("+{0}", bonus));
    PulseBonusLabel(m_diffLabel, bonus);
    // The level has the last word on visibility, so this part must stay below the name block: a
    // type of 1 or more has just switched the name on, and level 0 has to switch it off again. The
    // mask and the sprite root are opposites, so one of them shows at a time.
    const bool shown = level != 0;
    if (m_spriteRoot) m_spriteRoot->SetActive(shown);
    if (m_nameSprite && !shown) KuiTools::SetActiveFast(m_nameSprite, false);
    if (m_rankSprite) KuiTools::SetActiveFast(m_rankSprite, shown);
    if (m_maskRoot) m_maskRoot->SetActive(!shown);
}

// The gauges

void UICharaBreakingParts::SetData(const CardPtr& data) {
    if (!data) return;
    const PlayerInfo player(data);
    const std::array<int, PlayerInfo::kLegacyCourses> courses = player.CoursesLegacy();
    // The button number serves three purposes: as ButtonIndex, as PitchUIDirection and as index
    // into kCourses, so all three must keep the same order. Button 1, for example, is LeftDown and
    // reads courses[7], because kCourses[1] is 7.
    for (int button = 0; button < 5; ++button) {
        const auto direction = static_cast<PitchUIDirection>(button);
        UpdateButtonOne(static_cast<ButtonIndex>(button), courses[kCourses[button]],
                        player.GetBreakingLevelRank(direction));
    }
}

void UICharaBreakingParts::UpdateButtonOne(ButtonIndex button, int course, Rank rank) {
    const auto index = static_cast<size_t>(button);
    // A layout with fewer gauges than five draws the ones it has.
    if (index >= m_ButtonData.size()) return;
    // A course value below 1 counts as no pitch, and DISABLE then replaces whatever rank the
    // player reports for that direction.
    UpdateGauge(m_ButtonData[index].Gauge, course < 1 ? Rank::DISABLE : rank);
}

void UICharaBreakingParts::UpdateGauge(const GaugeData& gauge, Rank rank) {
    // The rank's number is used as a count, so the order of the enum's values matters here. A rank
    // with value 3 lights icons 0, 1 and 2; a value above the number of icons lights them all.
    const int lit = static_cast<int>(rank);
    for (size_t i = 0; i < gauge.SprGaugeIcons.size(); ++i) {
        const Ref<Engine::Sprite>& icon = gauge.SprGaugeIcons[i];
        if (!icon) continue;
        const bool active = static_cast<int>(i) < lit;
        icon->Object().SetActive(active);
        // Lit icons all take the colour of the whole rank, not one colour per step. Dark ones are
        // inactive, so their old colour does not matter.
        if (active) icon->SetColor(UIHelper::GetRankColor(rank));
    }
}

// A breaking ball

void UICharaBreakingItem::UpdateParam(const std::string& name, int level, Rank rank, int) {
    // Level 0 means there is no such ball. The labels keep their old text behind the hidden body,
    // and the next call with another level shows both objects again.
    if (level == 0) {
        if (m_Body) m_Body->SetActive(false);
        if (m_ArrowActive) m_ArrowActive->SetActive(false);
        return;
    }
    if (m_Body) m_Body->SetActive(true);
    if (m_ArrowActive) m_ArrowActive->SetActive(true);
    KuiTools::SetLabelText(m_NameLabel, name);
    KuiTools::SetLabelText(m_ValueLabel, Format("{0}", level));
    if (m_Rank) KuiTools::SetSpriteName(m_Rank, KuiTools::GetRankIconSpriteName(rank));
    KuiTools::SetLabelText(m_TownValueLabel, std::string());
}

// An aptitude

Ref<UICharaSuitableItem> UICharaSuitableItem::Instantiate(Ref<SceneObject> parent) {
    return InstantiateItem<UICharaSuitableItem>(parent, "Item/UICharaSuitableItem");
}

void UICharaSuitableItem::SetData(const CardPtr& data) {
    // Both records are dereferenced below. A card that lacks either leaves the item as it was.
    if (!data || !data->p || !data->c) return;
    const UserCharaParamModel& p = *data->p;
    Rank rank = Rank::DISABLE;
    bool main = false;
    if (p.EnablePitcher()) {
        // Position must be set before this call. Integer division drops the last digit, so 12
        // becomes 10, and the main position is folded the same way below, which lets any two
        // values of the same ten match.
        const int role = static_cast<int>(Position) / 10 * 10;
        KuiTools::SetLabelText(m_SuitableName, Text(Format("PITCHER_{0}", role)));
        rank = p.GetPitcherSuitable(static_cast<Baseball::Pitcher>(role)).rank;
        KuiTools::SetLabelText(m_SuitableText, "制球");
        main = static_cast<int>(data->c->mainPosition) / 10 * 10 == role;
    } else {
        KuiTools::SetLabelText(m_SuitableName, Text(Format("POSITION_{0}", static_cast<int>(Position))));
        rank = p.GetFielderByPosition(Position).rank;
        KuiTools::SetLabelText(m_SuitableText, "守備力");
        main = data->c->mainPosition == Position;
    }
    if (m_MainPosition) m_MainPosition->SetAlpha(main ? 1.0f : 0.0f);
    if (m_Rank) KuiTools::SetSpriteName(m_Rank, KuiTools::GetRankIconSpriteName(rank));
    KuiTools::SetLabelText(m_SuitableValue, "±0");
    if (m_SuitableValue) m_SuitableValue->SetColor(kSuitableColor);
    if (m_SuitableText) m_SuitableText->SetColor(kSuitableColor);
}

// A power-up row

Ref<UICharaParamUpItem> UICharaParamUpItem::Instantiate(Ref<SceneObject> parent) {
    return InstantiateItem<UICharaParamUpItem>(parent, "Item/UICharaParamUpItem");
}

void UICharaParamUpItem::SetData(const std::string& name, const std::string& beforeValue, Rank beforeRank,
                                 const std::string& afterValue, Rank afterRank, const std::string& diffvalue) {
    KuiTools::SetLabelText(m_NameLabel, name);
    KuiTools::SetLabelText(m_BeforeLabel, beforeValue);
    // These name DISABLE as it is, unlike the rank icons of the other rows.
    if (m_BeforeSprite)
        KuiTools::SetSpriteName(m_BeforeSprite, "common_icon_capability_" + std::string(EnumName(beforeRank)));
    KuiTools::SetLabelText(m_AfterLabel, afterValue);
    if (m_AfterSprite)
        KuiTools::SetSpriteName(m_AfterSprite, "common_icon_capability_" + std::string(EnumName(afterRank)));
    // The plus sign is added here, so the caller passes the bare figure: "5" becomes "(+5)".
    KuiTools::SetLabelText(m_DiffLabel, "(+" + diffvalue + ")");
    // Activated last, so a row that starts out inactive appears with its texts already filled.
    Object().SetActive(true);
}

// Stars

void UICharaDetailGrade::Setup(int current, int max) {
    // A star has three states: both sprites below `current`, the dark one alone up to `max`, and
    // neither beyond it. With six stars, Setup(3, 5) lights 0 to 2, leaves 3 and 4 dark and hides
    // 5.
    for (size_t i = 0; i < m_star.size(); ++i) {
        const Icon& star = m_star[i];
        const int index = static_cast<int>(i);
        if (index < current) {
            if (star.onSprite) star.onSprite->SetAlpha(1);
            if (star.offSprite) star.offSprite->SetAlpha(1);
        } else {
            if (star.onSprite) star.onSprite->SetAlpha(0);
            if (star.offSprite) star.offSprite->SetAlpha(index < max ? 1.0f : 0.0f);
        }
    }
    if (m_topRoot) {
        Vector3 local = m_topRoot->LocalPosition();
        // A maximum of 5 keeps the top part at 0, while 6 or more raises it by 30. The height is
        // set outright, so repeated calls do not add up.
        local.y = max < 6 ? 0.0f : 30.0f;
        m_topRoot->SetLocalPosition(local);
    }
}

// Frames

void UICharaPositionItem::UpdateRank(Rank rank, bool isMain) {
    if (m_Rank) KuiTools::SetSpriteName(m_Rank, KuiTools::GetRankIconSpriteName(rank));
    // The suffix completes the sprite name: "common_frame_position_main" for the main position,
    // "common_frame_position" for the others.
    if (m_Bg) KuiTools::SetSpriteName(m_Bg, Format(FORMAT_SPRITE, isMain ? "_main" : ""));
}

void UICharaReliefItem::UpdateParam(Rank rank, bool isMain) {
    if (m_Rank) KuiTools::SetSpriteName(m_Rank, KuiTools::GetRankIconSpriteName(rank));
    if (m_Bg) KuiTools::SetSpriteName(m_Bg, Format(FORMAT, isMain ? "_main" : ""));
}

}  // namespace Korvex
