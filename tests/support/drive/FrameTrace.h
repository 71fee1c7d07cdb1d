#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace Testing::Drive {

/// Writes, after each frame, what a reader of a slow load needs: the frame's number, game time and wall time, and
/// what changed since the frame before: the scene's step and the directors' states, the routines that began or
/// stopped waiting and for what, and the work (loads, requests) outstanding at the frame's end.
class FrameTrace {
public:
    /// Throws std::runtime_error when the file cannot be written.
    explicit FrameTrace(const std::filesystem::path& file);

    /// After a frame that took `wallSeconds`.
    void Observe(double wallSeconds);

private:
    std::ofstream m_Out;
    std::string m_Progress;
    std::set<std::string> m_Waits;
};

}  // namespace Testing::Drive
