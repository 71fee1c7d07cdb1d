/*
 * Turns the HTML of a page into bracket markup and takes apart or resolves URLs. HtmlToMarkup cuts
 * the page into text and tags and feeds them in order to a MarkupWriter, which holds spaces and
 * line breaks back until the next visible character. Markup tags are written at once, without
 * waiting for that character. The URL functions hold no state and build on UrlOrigin.
 */
#include "engine/widgets/web/WebPage.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kHeadingStart = "[b][ffc83a]";
constexpr std::string_view kHeadingEnd = "[-][/b]";
constexpr std::string_view kLinkStart = "[u][6cc8ff]";
constexpr std::string_view kLinkEnd = "[-][/u][/url]";

// Left out together with everything up to their closing tag.
constexpr std::string_view kHiddenTags[] = {"script", "style", "title"};
constexpr std::string_view kParagraphTags[] = {"p", "ul", "ol", "dl", "table", "hr", "section", "article"};
constexpr std::string_view kLineTags[] = {"div", "li", "tr", "dt", "dd"};
// A non-breaking space becomes a plain one, so it merges with the spaces around it.
constexpr std::pair<std::string_view, char32_t> kEntities[] = {{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
                                                               {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U' '},
                                                               {"copy", U'©'}, {"yen", U'¥'}};

template <class Names>
bool IsOneOf(std::string_view name, const Names& names) {
    return std::ranges::find(names, name) != std::end(names);
}

// Works byte by byte and keeps the length, so a position found in the lowered text holds in the
// original too.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// 0 for an unknown entity.
char32_t EntityCode(std::string_view name) {
    for (const auto& [known, code] : kEntities) {
        if (name == known) return code;
    }
    if (!name.starts_with('#')) return 0;
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    uint32_t code = 0;
    // "#65" and "#x41" both give 'A'. A number with no digits or too large for the type leaves the
    // code at 0.
    std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
    // Surrogates and values past the end of Unicode count as unknown, since utf8::append would
    // throw on them.
    return code < 0xd800 || (code > 0xdfff && code <= 0x10ffff) ? code : 0;
}

std::string DecodeEntities(std::string_view text) {
    constexpr size_t kLongestEntity = 10;
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // For "&amp;" the semicolon is at 4, so the name is the 3 characters between. With no
        // semicolon within 10 characters the ampersand is plain text.
        const size_t length = text[i] == '&' ? text.substr(i, kLongestEntity).find(';') : npos;
        if (const char32_t code = length == npos ? 0 : EntityCode(text.substr(i + 1, length - 1))) {
            utf8::append(code, decoded);
            // Lands on the semicolon, which the loop's own step then passes.
            i += length;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string LinkOf(std::string_view tag) {
    constexpr std::string_view kAttribute = "href=";
    const size_t at = Lower(tag).find(kAttribute);
    if (at == npos) return {};
    std::string_view value = tag.substr(at + kAttribute.size());
    const bool quoted = value.starts_with('"') || value.starts_with('\'');
    // A quoted value runs to the same kind of quote, or to the end of the tag if that is missing;
    // an unquoted one runs to the first space.
    value = quoted ? value.substr(1, value.find(value[0], 1) - 1) : value.substr(0, value.find_first_of(kSpace));
    std::string link;
    // A closing bracket in the address would end the url tag early, so it is written in its
    // escaped form.
    for (const char c : DecodeEntities(value)) link += c == ']' ? "%5D" : std::string(1, c);
    return link;
}

// Breaks asked for in a row merge into the largest: between two paragraphs the end of one and the
// start of the next both ask for 2, and 2 line feeds come out, not 4. What is still pending at the
// end is never written.
class MarkupWriter {
public:
    void Text(std::string_view html) {
        for (const char c : DecodeEntities(html)) {
            if (kSpace.find(c) != npos) {
                m_Space = true;
                continue;
            }
            Flush();
            // The page's own brackets must not read as markup.
            m_Markup += c == '[' ? "［" : c == ']' ? "］" : std::string(1, c);
            m_AtLineStart = false;
        }
    }

    void Tag(std::string_view name, bool closing, std::string_view tag) {
        if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
            m_Markup += closing ? kHeadingEnd : kHeadingStart;
            Break(closing ? 1 : 2);
            // Lets a paragraph right after a heading ask for one line feed instead of two, so that
            // it sits directly beneath.
            m_AfterHeading = closing;
        } else if (name == "a") {
            m_Markup += closing ? std::string(kLinkEnd) : "[url=" + LinkOf(tag) + "]" + std::string(kLinkStart);
        } else if (name == "b" || name == "strong") {
            m_Markup += closing ? "[/b]" : "[b]";
        } else if (name == "br") {
            // Adds up, unlike Break: two in a row give two line feeds.
            ++m_Breaks;
        } else if (name == "td" || name == "th") {
            m_Space = true;
        } else if (IsOneOf(name, kParagraphTags)) {
            Break(m_AfterHeading ? 1 : 2);
        } else if (IsOneOf(name, kLineTags)) {
            Break(1);
            // Goes through Text so that the pending break is written before the bullet.
            if (name == "li" && !closing) Text("・");
        }
    }

    std::string Take() { return std::move(m_Markup); }

private:
    void Break(int lines) { m_Breaks = std::max(m_Breaks, lines); }

    void Flush() {
        // A pending break replaces a pending space, so no line begins with one.
        if (!m_AtLineStart) m_Markup += m_Breaks > 0 ? std::string(m_Breaks, '\n') : m_Space ? " " : "";
        m_Breaks = 0;
        m_Space = m_AfterHeading = false;
    }

    std::string m_Markup;
    int m_Breaks = 0;
    bool m_Space = false;
    // True only until the first visible character, which drops breaks and spaces at the top of the
    // page.
    bool m_AtLineStart = true;
    bool m_AfterHeading = false;
};

}  // namespace

std::string HtmlToMarkup(std::string_view html) {
    const std::string lower = Lower(html);
    MarkupWriter writer;
    for (size_t at = 0; at < html.size();) {
        const size_t open = html.find('<', at);
        // Without another tag the length is larger than what is left, and substr stops at the end.
        writer.Text(html.substr(at, open - at));
        if (open == npos) break;
        const bool comment = html.substr(open).starts_with("<!--");
        const size_t close = comment ? html.find("-->", open) : html.find('>', open);
        // A tag or comment that never closes drops the rest of the page.
        if (close == npos) break;
        // For a comment, close is at the first dash of its end mark, so the bracket is looked for
        // from there.
        at = html.find('>', close) + 1;
        if (comment) continue;

        const bool closing = html[open + 1] == '/';
        // A closing tag's name starts one character later, after the slash.
        const size_t nameStart = open + 1 + closing;
        const std::string name = lower.substr(nameStart, lower.find_first_of(" \t\r\n/>", nameStart) - nameStart);
        if (!closing && IsOneOf(name, kHiddenTags)) {
            // The closing tag is read next and matches nothing in Tag. If there is none, the
            // position becomes npos and the loop ends.
            at = lower.find("</" + name, at);
        } else {
            writer.Tag(name, closing, html.substr(open, close - open));
        }
    }
    return writer.Take();
}

std::string UrlOrigin(std::string_view url) {
    const std::string lower = Lower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) return {};
    // The search starts after the two slashes, so that they do not end the origin themselves.
    return lower.substr(0, lower.find_first_of("/?#", lower.find("//") + 2));
}

std::string UrlHost(std::string_view url) {
    const std::string origin = UrlOrigin(url);
    // An origin with user details before the host gives no host at all.
    if (origin.empty() || origin.find('@') != npos) return {};
    const std::string authority = origin.substr(origin.find("//") + 2);
    const size_t port = authority.rfind(':');
    // A bracketed IPv6 address without a port is full of colons, so it is returned whole. With a
    // port, the last colon is the one after the bracket.
    return authority.ends_with(']') ? authority : authority.substr(0, port);
}

std::string ResolveUrl(std::string_view base, std::string_view link) {
    const size_t stop = link.find_first_of(":/?#");
    // A colon before any slash, question mark or hash ends a scheme, so the link is complete
    // already; in "a/b:c" the slash comes first and the link is relative.
    if (stop != npos && link[stop] == ':') return std::string(link);
    if (link.starts_with("//")) return std::string(base.substr(0, base.find("//"))).append(link);

    const std::string origin = UrlOrigin(base);
    if (link.starts_with('/')) return origin + std::string(link);
    std::string path(base.substr(origin.size(), base.find_first_of("?#") - origin.size()));
    if (path.empty()) path = "/";
    // Drops the file name but keeps its folder: "/a/b.html" with "c.html" gives "/a/c.html". A
    // link that is only a query keeps the file name: "?x" gives "/a/b.html?x".
    if (!link.starts_with('?')) path.erase(path.rfind('/') + 1);
    return origin + path + std::string(link);
}

}  // namespace Engine
