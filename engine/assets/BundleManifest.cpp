#include "engine/assets/BundleManifest.h"

#include <algorithm>
#include <optional>

#include "engine/assets/AssetNames.h"

namespace Engine {

REGISTER(BundleManifest, BundleManifest::Entry, BundleManifest::Alias)

namespace {

bool IsHash(const std::string& hash) {
    return hash.size() == 32 && std::ranges::all_of(hash, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

/// Sorts positions by the names that `nameOf` gives them, the earlier position first among equal names.
template <class NameOf>
void SortByName(std::vector<size_t>& positions, NameOf nameOf) {
    std::ranges::stable_sort(positions, [&](size_t a, size_t b) { return nameOf(a) < nameOf(b); });
}

/// The first of the sorted positions whose name is `name`, or none.
template <class NameOf>
std::optional<size_t> FindByName(const std::vector<size_t>& positions, const std::string& name, NameOf nameOf) {
    const auto found = std::ranges::lower_bound(positions, name, std::less<>(),
                                                [&](size_t at) -> const std::string& { return nameOf(at); });
    return found != positions.end() && nameOf(*found) == name ? std::optional(*found) : std::nullopt;
}

}  // namespace

const BundleManifest::Entry* BundleManifest::Find(const std::string& bundle) const {
    // Every load looks its bundles up, in a list of thousands: by an index of it, made again when its length changes.
    const auto nameOf = [this](size_t at) -> const std::string& { return bundles[at].name; };
    if (m_Indexed != bundles.size()) {
        m_Index.resize(bundles.size());
        for (size_t i = 0; i < bundles.size(); ++i) {
            m_Index[i] = i;
        }
        SortByName(m_Index, nameOf);  // the first of a name answers, as a search would find it
        m_Indexed = bundles.size();
    }
    const std::optional<size_t> found = FindByName(m_Index, bundle, nameOf);
    return found ? &bundles[*found] : nullptr;
}

std::string BundleManifest::HashOf(const std::string& bundle) const {
    const Entry* entry = Find(bundle);
    return entry && IsHash(entry->hash) ? AssetNames::Lower(entry->hash) : std::string(32, '0');
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    std::vector<std::string> found;
    std::vector<std::string> toVisit{bundle};
    // Breadth first, in the manifest's order; a cycle ends where it meets a bundle already listed.
    for (size_t next = 0; next < toVisit.size(); ++next) {
        const Entry* entry = Find(toVisit[next]);
        if (!entry) {
            continue;
        }
        for (const std::string& dependency : entry->dependencies) {
            if (dependency != bundle && std::ranges::find(found, dependency) == found.end()) {
                found.push_back(dependency);
                toVisit.push_back(dependency);
            }
        }
    }
    return found;
}

std::string BundleManifest::Resolve(const std::string& bundle) const {
    if (const auto known = m_Resolved.find(bundle); known != m_Resolved.end()) {
        return known->second;
    }
    // A listed bundle answers for itself: found again as fast as it would be in the table of names resolved, which
    // keeps only the names that an alias answers for, and not a copy of each of the thousands listed.
    if (Find(bundle)) {
        return bundle;
    }
    const auto patternOf = [this](size_t at) -> const std::string& { return aliases[at].pattern; };
    if (m_AliasesIndexed != aliases.size()) {
        // Each name a load asks for is resolved once: the aliases are sorted out once for all of them.
        m_ExactAliases.clear();
        m_PatternAliases.clear();
        for (size_t i = 0; i < aliases.size(); ++i) {
            const std::string& pattern = aliases[i].pattern;
            if (pattern.find('*') == std::string::npos) {
                m_ExactAliases.push_back(i);
            } else {
                m_PatternAliases.push_back({i, pattern.size() - static_cast<size_t>(std::ranges::count(pattern, '*'))});
            }
        }
        SortByName(m_ExactAliases, patternOf);  // the first of a pattern answers
        m_AliasesIndexed = aliases.size();
    }
    std::string resolved = bundle;
    // An exact alias first, then the pattern that spells out most of the name, the first of those that spell out as
    // much.
    if (const std::optional<size_t> exact = FindByName(m_ExactAliases, bundle, patternOf)) {
        resolved = aliases[*exact].bundle;
    } else {
        size_t best = 0;
        for (const PatternAlias& pattern : m_PatternAliases) {
            const Alias& alias = aliases[pattern.alias];
            if (pattern.spelt > best && AssetNames::Matches(alias.pattern, bundle)) {
                best = pattern.spelt;
                resolved = alias.bundle;
            }
        }
    }
    m_Resolved[bundle] = resolved;
    return resolved;
}

}  // namespace Engine
