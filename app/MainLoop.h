#pragma once

namespace Korvex::App {

/// Runs frames at the target rate on the real clock until the window is closed or the process is told to stop, and
/// then runs the quit hooks. A machine that falls behind skips the drawing of whole frames, never their logic.
/// While the app is suspended (the window minimised) no frame runs.
void RunUntilQuit();

/// Makes SIGINT and SIGTERM ask the loop to stop.
void StopOnTerminationSignals();

}  // namespace Korvex::App
