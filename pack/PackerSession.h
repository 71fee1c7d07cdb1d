#pragma once

// The packer's own classes, shared by the files that read, build and write content. Only pack/ includes this.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetCollection.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateData.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/net/Crypto.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handler.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "pack/Check.h"
#include "pack/Diagnostics.h"
#include "pack/Expander.h"
#include "pack/Generator.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"

namespace Pack::Detail {

namespace fs = std::filesystem;
using Engine::AssetPtr;
using Engine::Value;
namespace Names = Engine::AssetNames;

struct Source {
    /// "Prefabs/UI/Row" for built-in ones, "Common/Logos/01/primary128" for bundle assets.
    std::string path;
    /// The bundle folder, "" for built-in assets.
    std::string bundle;
    bool isBuiltIn = true;
    /// For YAML assets.
    Value definition;
    std::string className;
    /// For files.
    Engine::Bytes bytes;
    std::vector<std::string> answers;
    uint32_t origin = 0;
    bool isTest = false;
    /// Assets written in place, inside this one's fields.
    int inlineCount = 0;

    AssetPtr built;
    Engine::Ref<Engine::SceneObject> root;
    /// What content wrote for each component of a template, for the checks.
    std::vector<std::pair<Engine::Component*, Value>> components;
    /// The fields of an asset, as the game reads them.
    Value written;
    bool isBuilding = false;
};

inline std::string Hex(const Engine::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

/// A class by the name that it was registered under, or by that name less its namespace when only one fits.
inline const Engine::ClassInfo* FindClassNamed(std::string_view name, std::string* ambiguity = nullptr) {
    if (const Engine::ClassInfo* exact = Engine::FindClass(name)) {
        return exact;
    }
    std::vector<std::string_view> fitting;
    for (const std::string_view registered : Engine::ClassNames()) {
        const size_t colons = registered.rfind("::");
        if (colons != std::string_view::npos && registered.substr(colons + 2) == name) {
            fitting.push_back(registered);
        }
    }
    if (fitting.size() > 1) {
        if (ambiguity) {
            *ambiguity = "'" + std::string(name) + "' may be " + std::string(fitting[0]) + " or " +
                         std::string(fitting[1]) + ": name its namespace";
        }
        return nullptr;
    }
    return fitting.empty() ? nullptr : Engine::FindClass(fitting.front());
}

class Packer;

/// Reads content into real objects, reporting each fault at its file and line.
class ContentReader final : public Engine::ReadContext {
public:
    ContentReader(Packer& packer, Source& source, Engine::SceneObject* from)
        : ReadContext(Engine::Style::Content), m_Packer(packer), m_Source(source), m_From(from) {}

    Engine::Referable* FindObject(const Value& reference, const Engine::ObjectFilter& filter) override;
    std::shared_ptr<Engine::Asset> FindAsset(const Value& name, const std::type_info& type) override;

    std::map<const Engine::Component*, std::string>* labels = nullptr;

protected:
    void Report(const Value& where, const std::string& message) override {
        Diagnostics::Error(where.Origin() ? where.Origin() : m_Source.origin, message);
    }

private:
    Packer& m_Packer;
    Source& m_Source;
    Engine::SceneObject* m_From;
};

/// Names the assets in the fields of another as the game finds them.
class AssetNamer final : public Engine::WriteContext {
public:
    explicit AssetNamer(const Packer& packer) : WriteContext(Engine::Style::Content), m_Packer(packer) {}
    Value NameAsset(const Engine::Asset& asset) override;

private:
    const Packer& m_Packer;
};

class Packer {
public:
    explicit Packer(const PackOptions& options) : m_Options(options) {}

    int Run();
    Source* FindSource(std::string_view name, const Source& from);
    Source* AddInline(Source& owner, const Value& definition, const std::type_info& type);
    AssetPtr Build(Source& source);
    Value NameAsset(const Engine::Asset& asset) const;
    void NoteDependency(const Source& from, const Source& to, const Value& where);

private:
    std::string Shown(const fs::path& file) const {
        const fs::path generated = fs::relative(file, m_Options.output / ".generated");
        if (!generated.empty() && !generated.string().starts_with("..")) {
            return "(generated) " + generated.string();
        }
        return fs::relative(file, m_Options.project).string();
    }
    void ReadParts(const fs::path& folder);
    void ReadAssets(const fs::path& folder, bool isBuiltIn, bool isTest);
    void ReadYamlAssets(const Value& file, const std::string& folder, bool isBuiltIn, bool isTest, uint32_t origin);
    void AddSource(Source source, bool isTest);
    void ReadScenes(const fs::path& folder, bool isTest);
    void ReadTexts();
    void BuildTemplate(Source& source);
    void MakeObject(const Value& map, Engine::SceneObject& object, Source& source,
                    std::vector<std::tuple<Engine::Component*, Value, Engine::SceneObject*>>& fields,
                    std::map<const Engine::Component*, std::string>& labels, bool isScene);
    Engine::Bytes WriteCollection(const std::vector<Source*>& sources, const std::string& bundleFile);
    void Write(const fs::path& file, const Engine::Bytes& bytes);
    void RunGenerators();
    void RunChecks(Source& source);
    /// The master tables of content/master, and those that only tests see, of tests/content/master.
    void WriteMaster();
    /// The rows of every YAML file under `root`, merged by table name, as one MessagePack map.
    void WriteTables(const fs::path& root, std::string_view file);
    void LoadBack(const std::map<std::string, Engine::Bytes>& bundles);
    void CopyWeb();
    std::string Stamp() const;

    const PackOptions& m_Options;
    std::unique_ptr<Expander> m_Expander;
    Value m_Theme;
    std::map<std::string, Value, std::less<>> m_Parts;
    /// By lower-case path without extension; the tests' own first, so that they hide the game's.
    std::map<std::string, Source, std::less<>> m_Game;
    std::map<std::string, Source, std::less<>> m_Tests;
    std::map<const Engine::Asset*, const Source*> m_ByAsset;
    std::map<const Engine::Referable*, const Source*> m_ByRoot;
    std::map<std::string, std::set<std::string>> m_Dependencies;
    std::map<std::string, std::vector<std::string>> m_BundleAliases;
    std::set<std::string> m_BundleFolders;
    struct PendingAnswer {
        std::string path;
        Value answers;
        bool isTest;
    };
    std::vector<PendingAnswer> m_PendingAnswers;
};

}  // namespace Pack::Detail
