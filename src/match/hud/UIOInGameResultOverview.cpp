/*
 * Draws one row of the result overview in one of three layouts: a team's logo and name, a
 * pitcher's line or a batter's line. Initialize looks up the child objects by name for the layout
 * in m_DisplayType and keeps them in that layout's parts. The matching Draw method then writes its
 * values into those parts, so Initialize has to run first. Text goes through Write, which also
 * decides whether a label is visible.
 */
#include "src/match/hud/UIOInGameResultOverview.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOInGameResultOverview)

namespace {

template <class T>
Ref<T> Child(const SceneObject& object, std::string_view name) {
    // A missing child gives null instead of failing, and Write later skips a null label.
    const Ref<SceneObject> child = object.Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of spaces alone has no first character to start from and becomes empty.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void UIOInGameResultOverview::Initialize() {
    const SceneObject& self = Object();
    // Only the parts of the chosen layout are filled. The labels of the other two stay null, so
    // writing to them has no effect. The names must match the children exactly, for instance
    // "Loss" for runs allowed and "Score" for er.
    switch (m_DisplayType) {
        case DisplayType::ResultOverview:
            m_ResultOverviewParts.Logo = Child<Engine::TextureWidget>(self, "Logo");
            m_ResultOverviewParts.Name = Child<Engine::Label>(self, "Name");
            break;
        case DisplayType::PitcherResult:
            m_PitcherResultParts.WinIcon = self.Find("Win");
            m_PitcherResultParts.LoseIcon = self.Find("Lose");
            m_PitcherResultParts.SaveIcon = self.Find("Save");
            m_PitcherResultParts.PlayerName = Child<Engine::Label>(self, "Name");
            m_PitcherResultParts.ThrowCount = Child<Engine::Label>(self, "Throw");
            m_PitcherResultParts.StrikeOutCount = Child<Engine::Label>(self, "Strikeout");
            m_PitcherResultParts.EarnedHitCount = Child<Engine::Label>(self, "Hit");
            m_PitcherResultParts.RunsAllowed = Child<Engine::Label>(self, "Loss");
            m_PitcherResultParts.ErCount = Child<Engine::Label>(self, "Score");
            break;
        case DisplayType::BatterResult:
            m_BatterResultParts.Position = Child<Engine::Label>(self, "Position");
            m_BatterResultParts.PlayerName = Child<Engine::Label>(self, "Name");
            m_BatterResultParts.BattingCount = Child<Engine::Label>(self, "Batting");
            m_BatterResultParts.HomeinCount = Child<Engine::Label>(self, "Homein");
            m_BatterResultParts.HitCount = Child<Engine::Label>(self, "Hit");
            m_BatterResultParts.RunCount = Child<Engine::Label>(self, "Run");
            m_BatterResultParts.HomerunCount = Child<Engine::Label>(self, "Homerun");
            break;
    }
    m_MyWidget = GetComponent<Engine::Widget>();
    // The cached position starts at zero, and SetY changes only its y, so a row moved by SetY sits
    // at x 0 and z 0 of its parent.
    m_Position = Vector3(0, 0, 0);
}

void UIOInGameResultOverview::Write(const Ref<Engine::Label>& label, const std::string& text) {
    if (!label) return;
    // Empty text hides the label. A count of zero is the text "0", so it stays visible.
    KuiTools::SetActive(label, !text.empty());
    KuiTools::SetLabelText(label, text);
}

// Turns outs into innings, three outs to an inning: 17 outs give "5 2/3" and 2 outs give "2/3".
// When the outs divide evenly, the flag decides whether the fraction is written: 18 outs give "6"
// with isLastAddOut and "6 0/3" without it. Zero outs give "0/3" without the flag and an empty
// text with it, which makes Write hide the label.
std::string UIOInGameResultOverview::InningsText(int outCount, bool isLastAddOut) {
    const int whole = outCount / 3;
    const int thirds = outCount % 3;
    std::string text;
    if (outCount > 2) text += std::to_string(whole) + " ";
    if (thirds > 0 || !isLastAddOut) text += std::to_string(thirds) + "/3";
    // Whole innings are added with a trailing space to separate them from the fraction; without a
    // fraction, "6 " is trimmed to "6".
    return Trimmed(text);
}

void UIOInGameResultOverview::DrawResultOverview(std::shared_ptr<Engine::Texture> logo, const std::string& name) {
    KuiTools::SetTexture(m_ResultOverviewParts.Logo, std::move(logo));
    Write(m_ResultOverviewParts.Name, name);
}

void UIOInGameResultOverview::DrawFielderResult(const std::string& position, const std::string& name, int battingcount,
                                                int homein, int hitcount, int run, int homerun) {
    const BatterResultParts& parts = m_BatterResultParts;
    Write(parts.Position, position);
    Write(parts.PlayerName, name);
    Write(parts.BattingCount, std::to_string(battingcount));
    Write(parts.HomeinCount, std::to_string(homein));
    Write(parts.HitCount, std::to_string(hitcount));
    Write(parts.RunCount, std::to_string(run));
    Write(parts.HomerunCount, std::to_string(homerun));
}

void UIOInGameResultOverview::DrawPitcherResult(const std::string& name, bool win, bool lose, bool save, int outCount,
                                                int strikeout, int earnedHit, int runAllowed, int er,
                                                bool isLastAddOut) {
    const PitcherResultParts& parts = m_PitcherResultParts;
    // The three icons are switched independently, each by its own flag, so a pitcher without a
    // decision shows none of them.
    KuiTools::SetActive(parts.WinIcon, win);
    KuiTools::SetActive(parts.LoseIcon, lose);
    KuiTools::SetActive(parts.SaveIcon, save);
    Write(parts.PlayerName, name);
    // The "Throw" label shows innings pitched, worked out from the outs, not a number of pitches.
    Write(parts.ThrowCount, InningsText(outCount, isLastAddOut));
    Write(parts.StrikeOutCount, std::to_string(strikeout));
    Write(parts.EarnedHitCount, std::to_string(earnedHit));
    Write(parts.RunsAllowed, std::to_string(runAllowed));
    Write(parts.ErCount, std::to_string(er));
}

void UIOInGameResultOverview::SetY(float y) {
    // The whole cached vector is applied, so an x or z set on the object elsewhere is overwritten
    // by the cached values.
    m_Position.y = y;
    Object().SetLocalPosition(m_Position);
}

}  // namespace Korvex
