#pragma once

#include <string>

#include "pack/generators/ClubColours.h"

namespace Pack::Ballpark {

/// Ten frames of a seated crowd, one above the other with frame 0 at the bottom; the cheering version raises more
/// arms and waves towels.
std::string CrowdSvg(const Club& club, bool isCheering);
/// A dome's texture: the sphere's texture coordinates put the zenith at the bottom of the picture and the horizon
/// in the middle; the nadir half keeps the horizon's colour.
std::string SkySvg(const char* top, const char* middle, const char* low, const char* horizon, bool stars);
/// The dome's roof, seen from below: a membrane held by ribs that meet at the crown and by rings where the roof
/// bends, with rings of lamps hung from it.
std::string RoofSvg();
std::string ScoreboardSvg();
/// The home-run movie of the back screen: 25 frames of a light show, five to a row.
std::string MovieSvg();

}  // namespace Pack::Ballpark
