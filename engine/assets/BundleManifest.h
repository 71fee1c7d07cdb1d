#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// Lists the bundles there are, by file name ("ui__tips.abpack").
class BundleManifest final : public Asset {
public:
    /// The manifest's name inside its own bundle.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    struct Entry {
        std::string name;
        /// 128 bits over the content, as 32 hexadecimal digits.
        std::string hash;
        std::vector<std::string> dependencies;

        REFLECT_RECORD(Entry, void, name, hash, dependencies)
    };

    /// A name, or a pattern with `*`, for which a listed bundle stands in.
    struct Alias {
        std::string pattern;
        std::string bundle;

        REFLECT_RECORD(Alias, void, pattern, bundle)
    };

    /// All zeros for a bundle that is not listed, or whose hash is malformed.
    std::string HashOf(const std::string& bundle) const;
    /// Direct and indirect ones, each once.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;
    /// The listed bundle that answers to a name: itself, else the alias that spells out most of it. An unknown name
    /// comes back as it is.
    std::string Resolve(const std::string& bundle) const;

    std::vector<Entry> bundles;
    std::vector<Alias> aliases;

private:
    const Entry* Find(const std::string& bundle) const;

    mutable std::map<std::string, std::string> m_Resolved;
    /// The bundles' positions, sorted by name and, among equal names, by position: thousands of names, indexed
    /// without a copy of each.
    mutable std::vector<size_t> m_Index;
    mutable size_t m_Indexed = 0;

    struct PatternAlias {
        size_t alias;
        /// How much of a name the pattern spells out: its length without its stars.
        size_t spelt;
    };
    /// The positions of the aliases that are plain names, sorted as `m_Index` is.
    mutable std::vector<size_t> m_ExactAliases;
    mutable std::vector<PatternAlias> m_PatternAliases;
    mutable size_t m_AliasesIndexed = 0;

    REFLECT(BundleManifest, Asset, bundles, aliases)
};

}  // namespace Engine
