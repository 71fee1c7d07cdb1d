#pragma once

#include <string>

#include "src/data/records/CareerEnums.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct CharaResultModel;

/// One row of the season statistics after a career game day: the statistic's caption, its value after the game, and,
/// after every game but the season's first, a colour and an up or down mark against the value before it.
class UIFinalBattingResultItem final : public UIItemBase {
public:
    static constexpr const char* FORMAT_UP = "outgame_ch_icon_up_{0}_s";
    static constexpr const char* FORMAT_DOWN = "outgame_ch_icon_down_{0}_s";
    static constexpr const char* FORMAT_TITLE = "outgame_ch_frame_result_{0}_{1}";

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value) { m_IsActive = value; }

    void SetData(Career::BatterStatsType type, const CharaResultModel& result, const CharaResultModel& preResult,
                 bool isFirstBattle);
    void SetData(Career::PitcherStatsType type, const CharaResultModel& result, const CharaResultModel& preResult,
                 bool isFirstBattle);
    /// The mark fades in and drops into place, a second from now.
    void Show();

    /// Positive when the statistic got better.
    static int GetCompareValue(Career::BatterStatsType type, const CharaResultModel& now, const CharaResultModel& old);
    static int GetCompareValue(Career::PitcherStatsType type, const CharaResultModel& now, const CharaResultModel& old,
                               Career::CareerPosition position);
    static std::string GetSpriteString(Career::BatterStatsType type, const CharaResultModel& now,
                                       const CharaResultModel& old);
    static std::string GetSpriteString(Career::PitcherStatsType type, const CharaResultModel& now,
                                       const CharaResultModel& old, Career::CareerPosition position);
    /// A mark graded by the size of a point difference.
    static std::string GetSpriteString(int point);
    static Color32 GetColor(int compare);
    /// The caption's picture for a pitcher in the given deck position.
    static std::string PitcherTitle(Career::PitcherStatsType type, int position);

    void OnCreated() override { m_IsActive = false; }

private:
    void Fill(const std::string& title, const std::string& value, int compare, bool isFirstBattle);

    Ref<Engine::Sprite> m_TitleSprite;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Sprite> m_UpSprite;
    bool m_IsActive = false;

    REFLECT(UIFinalBattingResultItem, UIItemBase, m_TitleSprite, m_NameLabel, m_UpSprite)
};

}  // namespace Korvex
