#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// Plays a computer match and, between pitches, puts players of the field into the key poses of their motions (the
/// wind-up, swing, bunt, run, slide, catch, dive and throw, for a right- and a left-handed player each) and the
/// umpires into their calls, photographs each from the front, and pastes the pictures into one sheet: a row for the
/// right hand, one for the left, one for the umpires, and one for both clubs' uniforms close up, front and back, and a
/// runner on base in the run and the slide. Writes the sheet as a PNG, and beside it a text file that names each
/// picture by its row and column. Prints where each picture came from. Needs a display; fails when a pose could not be
/// shot.
struct SheetOptions {
    std::filesystem::path file = "contact-sheet.png";
    /// Only the poses whose label holds one of these (all when empty).
    std::vector<std::string> only;
    /// While a picture is taken, the renderers of every object in the loaded scenes whose name holds one of these
    /// are off: a part can be looked for by hiding the others in turn, in the player's tree or outside it.
    std::vector<std::string> hide;
    /// Prints, with each picture of a player, every renderer and panel that it draws within 1.5 m of his hips.
    bool listParts = false;
};

int MakeContactSheet(const Options& options, const SheetOptions& sheet, std::ostream& out);

}  // namespace Testing::Drive
