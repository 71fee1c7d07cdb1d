#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Testing::Drive {

/// Listens to every sound that starts during a match and checks what a listener would hear: bat, glove, umpire,
/// crowd and commentary cues all occur, the umpire calls a pitch only after the glove has taken it, and no
/// commentary line starts while another one still plays. It also mixes the match's sound on a device of its own: at
/// the usual volumes something must be audible, and with the player's three volumes at 0 every sample is silence,
/// though the cues still start.
class SoundCheck {
public:
    /// Starts listening; the sound manager must be up. A `volume` is set as the player's music, effects and
    /// commentary volume, as the options would.
    explicit SoundCheck(std::optional<float> volume = std::nullopt);
    ~SoundCheck();
    SoundCheck(const SoundCheck&) = delete;
    SoundCheck& operator=(const SoundCheck&) = delete;

    /// Mixes the sound of the frame just run. Call it once a frame.
    void Observe();
    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, or nothing.
    std::string Faults() const;

    struct State;

private:
    std::shared_ptr<State> m_State;
};

}  // namespace Testing::Drive
