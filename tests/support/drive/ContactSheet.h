#pragma once

#include <filesystem>
#include <iosfwd>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// Plays a computer match and, between pitches, puts players of the field into the key poses of their motions (the
/// wind-up, swing, bunt, run, slide, catch, dive and throw, for a right- and a left-handed player each) and the
/// umpires into their calls, photographs each from the front, and pastes the pictures into one sheet: a row for the
/// right hand, one for the left and one for the umpires. Writes the sheet as a PNG, and beside it a text file that
/// names each picture by its row and column. Prints where each picture came from. Needs a display; fails when a pose
/// could not be shot.
int MakeContactSheet(const Options& options, const std::filesystem::path& file, std::ostream& out);

}  // namespace Testing::Drive
