#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace Korvex {

/// An account of each play from the ball off the bat to the end of the play, written so that the two clients of one
/// real-time match can be laid side by side: the whole field at contact, then at every fixed step of the play each
/// supervised object's place, motion, animation state and state of mind, and the Defense draws and umpire's calls with
/// the step at which they came. Floats are written as the bits of their value, so that equal lines mean equal states.
/// Nothing is written, and nothing is measured, unless a file was opened.
class PlayTrace {
public:
    /// Starts writing to the file, replacing it. False when it cannot be opened.
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOn();

    /// The field as the ball leaves the bat, before the hit is applied.
    static void Contact(bool received);
    /// After the supervised objects took fixed step `step` of the play.
    static void Step(int step);
    /// A draw of the Defense stream, with the step of the play and where it was asked for.
    static void Draw(int count, int value, const std::source_location& where);
    /// Any other event of the play, prefixed with the play's step.
    static void Note(std::string_view text);
};

}  // namespace Korvex
