#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The readable part of an HTML page as label markup: paragraphs, headings, list items and links.
std::string HtmlToMarkup(std::string_view html);

/// "scheme://host:port" of an http or https address; empty for anything else.
std::string UrlOrigin(std::string_view url);
/// The host of such an address, without its port; empty when it has none or carries a user name.
std::string UrlHost(std::string_view url);
/// The address that a link on the page at `base` stands for.
std::string ResolveUrl(std::string_view base, std::string_view link);

}  // namespace Engine
