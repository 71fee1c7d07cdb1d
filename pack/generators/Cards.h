#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pack/Generator.h"

namespace Pack {

/// What the generators of the players' figures read of a card.
struct CardLook {
    int64_t id = 0;       ///< The card's id, which names its pictures.
    int club = 0;         ///< The club's team id; 0 for the staff's table.
    int hairColor = 0;    ///< 24-bit RGB.
    std::string profile;  ///< The profile number in seven digits.
    int bundle = 1;
    bool isPlayer = false;  ///< A player rather than a manager, coach or material.
    char throws = 'R';
    char bats = 'R';  ///< 'B' for a switch hitter.
    int rarity = 1;
    std::string number;  ///< The uniform number as printed.
    bool isPitcher = false;
    std::string name;      ///< The full name as the card shows it.
    std::string position;  ///< The main position's name of the tables, "SHORT" or "PITCHER".
};

/// Every card of the clubs' tables and of the staff's, in the order of the tables.
std::vector<CardLook> ReadCards(const Output& out);

}  // namespace Pack
