#pragma once

#include <string>
#include <string_view>

/// The rule for what a typed name may hold, shared by the input filter and the server's check.
namespace Korvex::NameText {

/// Every character that Unicode calls white space: the ASCII ones, the next line, the no-break and ideographic spaces,
/// the spaces of the general punctuation block and the line and paragraph separators.
bool IsWhiteSpace(char32_t c);
/// A character that shows nothing or changes how its neighbours show: control characters (C0, DEL and C1),
/// bidirectional marks, embeddings, overrides and isolates, zero-width characters, the word joiner, the byte-order
/// mark, the interlinear annotation marks, and the replacement character of a malformed byte.
bool IsInvisible(char32_t c);
/// Neither white space nor invisible, and in the basic plane: pictographs and the like cannot be shown in a name.
bool IsAllowed(char32_t c);
/// The text with every character that is not allowed taken out.
std::string Clean(std::string_view text);

}  // namespace Korvex::NameText
