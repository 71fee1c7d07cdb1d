#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct CareerMatchModel;
struct CareerOverviewModel;

/// The line score of a career game day: both clubs' logos, the runs of each inning for the visitors (top row) and the
/// home side (bottom row), each side's runs, hits and errors, a flashing cell for the half-inning being staged, and
/// the game's result effect. A turn is a half-inning, 0 to 17: inning turn / 2, the top half when even.
class UICareerCalenderScoreboard final : public KuiObject {
public:
    static constexpr float FLUSH_INTERVAL = 0.25f;
    static constexpr Color32 COLOR_DEFAULT{255, 255, 255, 255};
    static constexpr Color32 COLOR_MY_TURN{255, 204, 0, 255};

    void Hide() override;
    /// Empty innings, the default runs, hits and errors, no result effect.
    void Clear();
    /// Both clubs' logos, when a match is given.
    void ResetMatch(const CareerMatchModel* match);
    /// Writes the turn's runs into its cell with a pop and a sound; a walk-off adds "X". Beyond the row it does
    /// nothing.
    void PlayTurn(int turn, int score, bool isSayonara);
    /// Flashes the turn's cell, showing `defaultScore`, until the next flash or `OnEndTurn`.
    void FlashTurn(int turn, int score, int currentScore, int defaultScore);
    void OnEndTurn();
    void PlayRHE(HomeAway homeOrAway, int r, int h, int e);
    /// The win (or all-win), draw or lose effect from the player's side.
    void PlayResult(HomeAway myTeam, HomeAway winTeam, bool allWin);
    /// The whole game at once.
    void PlayImmediate(const CareerOverviewModel& overview);

    const std::string& TweenerId() const { return m_TweenerId; }

protected:
    void Initialize() override;

private:
    /// The label of the turn's cell, or null beyond the row.
    Ref<Engine::Label> CellOf(int turn) const;

    std::vector<Ref<Engine::Label>> m_LbVisitorScores;
    std::vector<Ref<Engine::Label>> m_LbHomeScores;
    std::vector<Ref<Engine::Label>> m_LbVisitorRHE;
    std::vector<Ref<Engine::Label>> m_LbHomeRHE;
    Ref<Engine::Sprite> m_SprLogoVisitor;
    Ref<Engine::Sprite> m_SprLogoHome;
    Ref<SceneObject> m_EffWinRoot;
    Ref<SceneObject> m_EffLoseRoot;
    Ref<SceneObject> m_EffAllWinRoot;
    Ref<SceneObject> m_EffDrawRoot;
    std::array<std::vector<int>, 2> m_RHEBuffer;
    std::string DefaultScoreText = "0";
    std::string m_TweenerId;

    REFLECT(UICareerCalenderScoreboard, KuiObject, m_LbVisitorScores, m_LbHomeScores, m_LbVisitorRHE, m_LbHomeRHE,
            m_SprLogoVisitor, m_SprLogoHome, m_EffWinRoot, m_EffLoseRoot, m_EffAllWinRoot, m_EffDrawRoot,
            DefaultScoreText)
};

}  // namespace Korvex
