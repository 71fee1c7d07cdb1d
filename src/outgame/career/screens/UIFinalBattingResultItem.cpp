/*
 * Fills one statistics row from the results after and before a game, and animates its mark. Both
 * SetData overloads choose a caption picture and a signed comparison, then hand them to Fill,
 * which sets the sprites, text and colour and activates the row. The sign carries the meaning
 * throughout: above zero is better, below is worse, zero is unchanged. Pitcher rows also read the
 * user's stored career for the position.
 */
#include "src/outgame/career/screens/UIFinalBattingResultItem.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIFinalBattingResultItem)

namespace {

constexpr float kMarkDelay = 1;
constexpr float kMarkSeconds = 0.3f;

// Scales a rate's difference so that it survives the conversion to int: an average going from
// 0.250 to 0.375 gives 0.125 * 1000 = 125, where the bare difference would lose its fraction.
int Thousandths(float difference) {
    return Math::ToInt(difference * 1000);
}

std::shared_ptr<UserCareerModel> Career() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->UserCareer() : nullptr;
}

Career::CareerPosition CareerPositionOfUser() {
    const std::shared_ptr<UserCareerModel> career = Career();
    // Without a stored career the win comparison and the value text are worked out as for a
    // batter's position, while PositionOfUser falls back to a starter for the caption.
    return career ? career->CareerPosition() : Career::CareerPosition::Batter;
}

int PositionOfUser() {
    const std::shared_ptr<UserCareerModel> career = Career();
    // Without a stored career the row reads as a starter's.
    return career ? static_cast<int>(career->position) : static_cast<int>(Baseball::Position::STARTER);
}

}  // namespace

int UIFinalBattingResultItem::GetCompareValue(Career::BatterStatsType type, const CharaResultModel& now,
                                              const CharaResultModel& old) {
    using enum Career::BatterStatsType;
    switch (type) {
        case Avg: return Thousandths(now.BattingAverage() - old.BattingAverage());
        case Hr: return now.homeRuns - old.homeRuns;
        case Rbi: return now.rbi - old.rbi;
        case Hit: return now.hits - old.hits;
        case OPS: return Thousandths(now.ops - old.ops);
        case Team: return now.TeamWin() - old.TeamWin();
        // Any type not listed above is compared by the coach value.
        default: return now.coach - old.coach;
    }
}

int UIFinalBattingResultItem::GetCompareValue(Career::PitcherStatsType type, const CharaResultModel& now,
                                              const CharaResultModel& old, Career::CareerPosition position) {
    using enum Career::PitcherStatsType;
    switch (type) {
        case Win: return now.GetWinParam(position) - old.GetWinParam(position);
        // The operands are swapped because a lower earned run average is better: from 3.50 to 3.00
        // gives 0.5 * 1000 = 500, an up mark. WHIP below works the same way.
        case Era: return Thousandths(old.era - now.era);
        case Strike: return now.strikeout - old.strikeout;
        // Innings are not rated, so this row gets the neutral colour and no up or down mark.
        case Inning: return 0;
        case WHIP: return Thousandths(old.whip - now.whip);
        case Team: return now.TeamWin() - old.TeamWin();
        default: return now.coach - old.coach;
    }
}

namespace {

// Uses only the sign, so each change gets the grade 1 picture however large it is.
std::string MarkOf(int compare) {
    if (compare > 0) return Format(UIFinalBattingResultItem::FORMAT_UP, 1);
    if (compare < 0) return Format(UIFinalBattingResultItem::FORMAT_DOWN, 1);
    return "";
}

}  // namespace

std::string UIFinalBattingResultItem::GetSpriteString(Career::BatterStatsType type, const CharaResultModel& now,
                                                      const CharaResultModel& old) {
    return MarkOf(GetCompareValue(type, now, old));
}

std::string UIFinalBattingResultItem::GetSpriteString(Career::PitcherStatsType type, const CharaResultModel& now,
                                                      const CharaResultModel& old, Career::CareerPosition position) {
    return MarkOf(GetCompareValue(type, now, old, position));
}

std::string UIFinalBattingResultItem::GetSpriteString(int point) {
    // The bounds are tested from the top down, so the first match wins: 25 misses 40 and gives up
    // grade 2, and -6 misses -5 but passes -7 and gives down grade 2. Zero counts as up here,
    // unlike in MarkOf.
    if (point >= 40) return Format(FORMAT_UP, 3);
    if (point >= 20) return Format(FORMAT_UP, 2);
    if (point >= 0) return Format(FORMAT_UP, 1);
    if (point >= -5) return Format(FORMAT_DOWN, 1);
    if (point >= -7) return Format(FORMAT_DOWN, 2);
    return Format(FORMAT_DOWN, 3);
}

Color32 UIFinalBattingResultItem::GetColor(int compare) {
    if (compare > 0) return {255, 102, 153, 255};
    if (compare < 0) return {102, 204, 255, 255};
    return {255, 255, 255, 255};
}

std::string UIFinalBattingResultItem::PitcherTitle(Career::PitcherStatsType type, int position) {
    using enum Career::PitcherStatsType;
    // Team is the one pitcher caption taken from group 1, the group that the batter rows use.
    if (type == Team) return Format(FORMAT_TITLE, 1, static_cast<int>(Team));
    if (type == Win) {
        // The win caption varies with the deck position, one picture for each step of ten from
        // 100: position 110 gives (110 - 100) / 10 + 1 = 2, so the name ends in "_2".
        return Format(FORMAT_TITLE, 2, static_cast<int>(Win)) + "_" + std::to_string((position - 100) / 10 + 1);
    }
    return Format(FORMAT_TITLE, 2, static_cast<int>(type));
}

void UIFinalBattingResultItem::SetData(Career::BatterStatsType type, const CharaResultModel& result,
                                       const CharaResultModel& preResult, bool isFirstBattle) {
    // On the first battle preResult is not read, and the comparison is passed as 0.
    Fill(Format(FORMAT_TITLE, 1, static_cast<int>(type)), result.GetBatterStatstypeString(type),
         isFirstBattle ? 0 : GetCompareValue(type, result, preResult), isFirstBattle);
}

void UIFinalBattingResultItem::SetData(Career::PitcherStatsType type, const CharaResultModel& result,
                                       const CharaResultModel& preResult, bool isFirstBattle) {
    const Career::CareerPosition position = CareerPositionOfUser();
    Fill(PitcherTitle(type, PositionOfUser()), result.GetPitcherStatstypeString(type, position),
         isFirstBattle ? 0 : GetCompareValue(type, result, preResult, position), isFirstBattle);
}

void UIFinalBattingResultItem::Fill(const std::string& title, const std::string& value, int compare,
                                    bool isFirstBattle) {
    KuiTools::SetSpriteName(m_TitleSprite, title, true);
    KuiTools::SetLabelText(m_NameLabel, value);
    if (isFirstBattle) {
        // With nothing to compare against, the mark's name is cleared and the label's colour is
        // left as it is.
        KuiTools::SetSpriteName(m_UpSprite, "");
    } else {
        KuiTools::SetColor(m_NameLabel, Color(GetColor(compare)));
        KuiTools::SetSpriteName(m_UpSprite, MarkOf(compare), true);
    }
    m_IsActive = true;
    Object().SetActive(true);
}

void UIFinalBattingResultItem::Show() {
    if (!m_UpSprite) return;
    const Ref<Engine::Sprite> mark = m_UpSprite;
    // The fade starts from whatever alpha the mark has when it begins, so the mark must already be
    // transparent and off its resting height for the entrance to be seen. The callbacks hold their
    // own reference and test it on each call, because they run after this method has returned.
    Engine::Tweens::To<float>([mark] { return mark ? mark->Alpha() : 1.0f; },
                              [mark](float alpha) {
                                  if (mark) mark->SetAlpha(alpha);
                              },
                              1.0f, kMarkSeconds)
        .SetTarget(mark)
        .SetDelay(kMarkDelay)
        .SetUnscaled();
    // The same delay and duration as the fade keep the two in step; y = 0 is the resting place.
    // Both run on unscaled time, so a changed game speed does not affect them.
    Engine::Tweens::LocalMoveY(Ref<SceneObject>(mark->Object()), 0, kMarkSeconds).SetDelay(kMarkDelay).SetUnscaled();
}

}  // namespace Korvex
