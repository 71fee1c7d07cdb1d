/*
 * Looks up response headers by name and percent-encodes text for URLs.
 */
#include "engine/net/HttpMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Engine {

std::string HttpResponse::Header(std::string_view name) const {
    // Taken as unsigned, because std::tolower is undefined for negative values other than EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter)) {
            return value;
        }
    }
    return {};
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte: a space becomes "%20" and a two-byte UTF-8 letter two escapes.
            // The cast keeps bytes above 7F from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
        }
    }
    return escaped;
}

}  // namespace Engine
