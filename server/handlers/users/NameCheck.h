#pragma once

#include <string>

#include "src/core/base/ErrorCode.h"

namespace Korvex {
struct MasterCatalog;
}

namespace Korvex::Server {

/// The codes of a name's faults, and the lengths it may have in UTF-16 units.
struct NameRule {
    int shortest;
    int longest;
    Network::ErrorCode tooShort;
    Network::ErrorCode tooLong;
    Network::ErrorCode badCharacter;
    Network::ErrorCode bannedWord;
};

/// Throws a Refusal for a name that is too short or too long, holds a character that a typed name may not (white
/// space, a control, format or malformed character, one beyond the basic plane), or holds a banned word.
void CheckName(const std::string& name, const NameRule& rule, const MasterCatalog& tables);
/// Whether the name holds one of the banned words, letters compared without regard to case or width.
bool HoldsBannedWord(const std::string& name, const MasterCatalog& tables);

}  // namespace Korvex::Server
