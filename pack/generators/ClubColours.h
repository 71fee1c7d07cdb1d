#pragma once

#include <array>

namespace Pack {

/// The two colours of a club: its shirts, caps and crowd, and the trim on them.
struct Club {
    int id;
    const char* main;
    const char* sub;
};

/// The twelve clubs by team id; 21 and 22 are the two leagues' all-star sides.
inline constexpr std::array<Club, 14> kClubs = {{
    {1, "#e8702a", "#ffffff"},
    {2, "#2a7de8", "#ffffff"},
    {3, "#2e8b57", "#f0e68c"},
    {4, "#1aa3a3", "#ffffff"},
    {5, "#d62839", "#1b263b"},
    {6, "#7bc043", "#ffffff"},
    {7, "#1b3a6b", "#f4d35e"},
    {8, "#f2c14e", "#2b2d42"},
    {9, "#6c4ab6", "#ffffff"},
    {10, "#ffd23f", "#1d1d1d"},
    {11, "#c81d25", "#ffb400"},
    {12, "#00a6ed", "#ffffff"},
    {21, "#264653", "#e9c46a"},
    {22, "#9b2226", "#e9d8a6"},
}};

inline const Club& ClubOf(int id) {
    for (const Club& club : kClubs) {
        if (club.id == id) return club;
    }
    return kClubs[0];
}

}  // namespace Pack
