/*
 * Vets a typed name by throwing a Refusal with the rule's own code at the first fault, comparing
 * banned words after folding both sides alike.
 */
#include "server/handlers/users/NameCheck.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "server/Router.h"
#include "src/data/master/MasterCatalog.h"
#include "src/data/text/NameText.h"

namespace Korvex::Server {
namespace {

/// Full-width ASCII as ASCII, and capitals as small letters.
std::u32string Folded(const std::string& text) {
    std::u32string folded = Engine::Text::ToCodePoints(text);
    for (char32_t& c : folded) {
        // Width goes before case, so a full-width capital passes through both lines: U+FF21
        // becomes U+0041 here, then U+0061 below.
        if (c >= U'！' && c <= U'～') c = c - U'！' + U'!';
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    }
    return folded;
}

}  // namespace

bool HoldsBannedWord(const std::string& name, const MasterCatalog& tables) {
    const std::u32string folded = Folded(name);
    return std::ranges::any_of(tables.bannedWords, [&](const std::string& banned) {
        const std::u32string word = Folded(banned);
        // An empty word would be found in every name, so it is skipped; a match anywhere inside
        // the name counts.
        return !word.empty() && folded.find(word) != std::u32string::npos;
    });
}

void CheckName(const std::string& name, const NameRule& rule, const MasterCatalog& tables) {
    const int length = Engine::Text::Length(name);
    // Both bounds are inclusive, and a name with several faults reports only the first in this
    // order.
    if (length < rule.shortest) throw Refusal{rule.tooShort};
    if (length > rule.longest) throw Refusal{rule.tooLong};
    if (!std::ranges::all_of(Engine::Text::ToCodePoints(name), NameText::IsAllowed)) throw Refusal{rule.badCharacter};
    if (HoldsBannedWord(name, tables)) throw Refusal{rule.bannedWord};
}

}  // namespace Korvex::Server
