#pragma once

#include <vector>

// The points of the quest mini-games: what each scoring play adds to a mission's score. The mode states award them,
// and the local server bounds the scores that a stage can give by the same rules, so that both read them here.
namespace Korvex::QuestScoring {

/// Meet and bunt: a fair ball, and 100 more for each success in a row after the first.
inline constexpr int kMeetHitPoints = 300;
inline constexpr int kMeetComboStep = 100;
constexpr int MeetComboBonus(int combo) {
    return combo >= 2 ? kMeetComboStep * (combo - 1) : 0;
}

/// Powerful: 10 a metre of a successful play, and 100 for each home run of the combo that it ends.
inline constexpr int kPowerfulPointsPerMetre = 10;
inline constexpr int kPowerfulComboStep = 100;
constexpr int PowerfulBaseScore(int distance) {
    return kPowerfulPointsPerMetre * distance;
}
constexpr int PowerfulComboBonus(int combo) {
    return kPowerfulComboStep * combo;
}

/// Struck-out: 200 a panel, 50 for each panel of a combo past its first, and 300 for each try still left when the
/// last panel falls (the pitch that breaks it counted among them).
inline constexpr int kStruckPanelPoints = 200;
inline constexpr int kStruckComboStep = 50;
inline constexpr int kStruckRestPoints = 300;
constexpr int StruckBaseScore(int panels) {
    return kStruckPanelPoints * panels;
}
constexpr int StruckPanelComboBonus(int combo) {
    return combo >= 2 ? kStruckComboStep * (combo - 1) : 0;
}
inline int StruckComboBonus(const std::vector<int>& comboCounts) {
    int bonus = 0;
    for (const int combo : comboCounts) bonus += StruckPanelComboBonus(combo);
    return bonus;
}
constexpr int StruckRestScore(int rest) {
    return kStruckRestPoints * rest;
}
/// The struck-out board's panels stand in rows of columns, a few millimetres apart, each panel far wider and taller
/// than the ball: a pitch that passes through the board touches one panel, two side by side or one above the other,
/// or the four that meet at one corner, and never more.
inline constexpr int kStruckColumns = 3;
inline constexpr int kStruckRows = 3;
inline constexpr int kStruckPanels = kStruckColumns * kStruckRows;
/// The most panels that one pitch breaks.
inline constexpr int kStruckMostPanelsAPitch = 4;

/// Sniper: the target's own points, and 50 for each hit in a row after the first.
inline constexpr int kSniperComboStep = 50;
constexpr int SniperComboBonus(int combo) {
    return combo >= 2 ? kSniperComboStep * (combo - 1) : 0;
}

/// Perfect pitch and weak point: 100 a successful pitch, with no bonus.
inline constexpr int kPerfectPitchPoints = 100;
inline constexpr int kWeakPointPoints = 100;

}  // namespace Korvex::QuestScoring
