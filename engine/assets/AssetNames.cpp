/*
 * Splits, joins and normalises asset paths by plain text work, with no file access. Folder,
 * FileName and WithoutExtension return views into the caller's text, so that text must outlive
 * them; Lower, Join and BundleFile return strings of their own.
 */
#include "engine/assets/AssetNames.h"

namespace Engine::AssetNames {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // An explicit range test keeps the result independent of the locale and leaves the bytes
        // of UTF-8 letters untouched.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::string_view Folder(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view WithoutExtension(std::string_view path) {
    // A dot before this index belongs to a folder: in "a.b/c" the name starts at 4 and the dot is
    // at 1, so the path stays whole.
    const size_t nameStart = path.size() - FileName(path).size();
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos || dot < nameStart ? path : path.substr(0, dot);
}

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    std::string joined(folder);
    joined.append("/").append(name);
    return joined;
}

std::string BundleFile(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    std::string file;
    for (const char c : path) {
        if (c == '/') {
            file += "__";
        } else {
            file += c;
        }
    }
    file = Lower(file);
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos || dot + 1 == file.size()) {
        file += kBundleExtension;
    }
    return file;
}

bool Matches(std::string_view pattern, std::string_view text) {
    // Greedy matching with one point to come back to: the last star seen.
    size_t p = 0;
    size_t t = 0;
    size_t star = std::string_view::npos;
    size_t resume = 0;
    while (t < text.size()) {
        // Tested before equality, so that a star in the text cannot use up the pattern's star as a
        // plain character.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and matching restarts behind it: "a*bc" on
            // "abbc" fails at the second "b", then succeeds from there.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over stand for empty text.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace Engine::AssetNames
