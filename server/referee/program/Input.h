#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Korvex::RefereeProgram {

/// The server's lines on standard input, read as they come: waiting for the next, or taking only what is there.
class Input {
public:
    /// The next line; none once the input has ended, or, without `wait`, while no whole line has come.
    std::optional<std::string> Next(bool wait);

private:
    static constexpr size_t kChunk = 64 * 1024;
    static constexpr size_t kCompactAt = 1024 * 1024;

    std::string m_Buffer;
    size_t m_Start = 0;
    bool m_Closed = false;
};

}  // namespace Korvex::RefereeProgram
