#pragma once

#include <memory>
#include <string>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Texture;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

/// A summary part that a result template can carry: a club's logo and name, a pitcher's line or a batter's line. Its
/// layout is chosen in the template; the widgets of that layout are found by child name, and a missing child is skipped
/// at every write. A label shows only while its text is not empty.
class UIOInGameResultOverview final : public KuiObject {
public:
    NESTED_ENUM(DisplayType, int, ResultOverview = 0, PitcherResult = 1, BatterResult = 2)
    NESTED_ENUM(PitcherResultOption, int, WinPitcher = 1, LosePitcher = 2, SavePitcher = 4, StrikeOut_1 = 16,
                RevieveHit_1 = 32, RecieveScore_1 = 64)
    NESTED_ENUM(BatterResultOption, int, StandMember = 1, BattingCount_1 = 16, HitCount_1 = 32, ScoreCount_1 = 64)
    NESTED_ENUM(ResultOverviewOption, int, None = 0)

    struct ResultOverviewParts {
        Ref<Engine::TextureWidget> Logo;
        Ref<Engine::Label> Name;
    };
    struct PitcherResultParts {
        Ref<SceneObject> WinIcon;
        Ref<SceneObject> LoseIcon;
        Ref<SceneObject> SaveIcon;
        Ref<Engine::Label> PlayerName;
        Ref<Engine::Label> ThrowCount;
        Ref<Engine::Label> StrikeOutCount;
        Ref<Engine::Label> EarnedHitCount;
        Ref<Engine::Label> RunsAllowed;
        Ref<Engine::Label> ErCount;
    };
    struct BatterResultParts {
        Ref<Engine::Label> Position;
        Ref<Engine::Label> PlayerName;
        Ref<Engine::Label> BattingCount;
        Ref<Engine::Label> HomeinCount;
        Ref<Engine::Label> HitCount;
        Ref<Engine::Label> RunCount;
        Ref<Engine::Label> HomerunCount;
    };

    void DrawResultOverview(std::shared_ptr<Engine::Texture> logo, const std::string& name);
    void DrawFielderResult(const std::string& position, const std::string& name, int battingcount, int homein,
                           int hitcount, int run, int homerun);
    void DrawPitcherResult(const std::string& name, bool win, bool lose, bool save, int outCount, int strikeout,
                           int earnedHit, int runAllowed, int er, bool isLastAddOut);
    void SetY(float y);

    /// Innings pitched as whole innings and thirds, "2 1/3"; after the last out of an inning the "0/3" is left out.
    static std::string InningsText(int outCount, bool isLastAddOut);

    DisplayType GetDisplayType() const { return m_DisplayType; }
    const ResultOverviewParts& OverviewParts() const { return m_ResultOverviewParts; }
    const PitcherResultParts& PitcherParts() const { return m_PitcherResultParts; }
    const BatterResultParts& BatterParts() const { return m_BatterResultParts; }

protected:
    void Initialize() override;

private:
    static void Write(const Ref<Engine::Label>& label, const std::string& text);

    DisplayType m_DisplayType = DisplayType::ResultOverview;
    ResultOverviewParts m_ResultOverviewParts;
    PitcherResultParts m_PitcherResultParts;
    BatterResultParts m_BatterResultParts;
    Ref<Engine::Widget> m_MyWidget;
    Vector3 m_Position;

    REFLECT(UIOInGameResultOverview, KuiObject, m_DisplayType)
};

}  // namespace Korvex
