#pragma once

#include <memory>
#include <string>

namespace Testing::Drive {

/// Listens to every sound that starts during a match and checks what a listener would hear: bat, glove, umpire,
/// crowd and commentary cues all occur, the umpire calls a pitch only after the glove has taken it, and no
/// commentary line starts while another one still plays.
class SoundCheck {
public:
    /// Starts listening; the sound manager must be up.
    SoundCheck();
    ~SoundCheck();
    SoundCheck(const SoundCheck&) = delete;
    SoundCheck& operator=(const SoundCheck&) = delete;

    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, or nothing.
    std::string Faults() const;

    struct State;

private:
    std::shared_ptr<State> m_State;
};

}  // namespace Testing::Drive
