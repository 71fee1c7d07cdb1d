#pragma once

#include <iosfwd>

#include "tests/support/drive/Script.h"

namespace Testing::Drive {

class Session;

/// Carries out a script's commands in order on a session. Throws ScriptError, naming the line, at the first that fails.
/// What `tree` prints goes to `out`.
void RunScript(const Script& script, Session& session, std::ostream& out);

}  // namespace Testing::Drive
