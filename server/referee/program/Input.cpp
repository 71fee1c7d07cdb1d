/*
 * Buffers standard input and hands it out line by line, without the newline, reading more only
 * when no whole line is left.
 */
#include "server/referee/program/Input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace Korvex::RefereeProgram {

std::optional<std::string> Input::Next(bool wait) {
    for (;;) {
        const size_t end = m_Buffer.find('\n', m_Start);
        if (end != std::string::npos) {
            std::string line = m_Buffer.substr(m_Start, end - m_Start);
            m_Start = end + 1;
            // Erasing at each line would shift the rest every time, so it waits until over 1 MiB
            // is taken.
            if (m_Start > kCompactAt) {
                m_Buffer.erase(0, m_Start);
                m_Start = 0;
            }
            return line;
        }
        // Reached only once the whole lines are used up; an unfinished last one is not returned.
        if (m_Closed) return std::nullopt;
        pollfd ready{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        if (!wait && ::poll(&ready, 1, 0) <= 0) return std::nullopt;
        char chunk[kChunk];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            m_Closed = true;
            continue;
        }
        m_Buffer.append(chunk, static_cast<size_t>(got));
    }
}

}  // namespace Korvex::RefereeProgram
