#include "pack/Packer.h"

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
#include "pack/Yaml.h"

namespace Pack {
namespace {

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

std::string Hex(const Engine::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

/// A class by the name that it was registered under, or by that name less its namespace when only one fits.
const Engine::ClassInfo* FindClassNamed(std::string_view name, std::string* ambiguity = nullptr) {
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
    void WriteMaster();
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

Engine::Referable* ContentReader::FindObject(const Value& reference, const Engine::ObjectFilter& filter) {
    const std::string text = reference.IsString() ? reference.Text() : reference.ToText();
    if (reference.IsNil() || text.empty()) {
        return nullptr;
    }
    if (text.starts_with('@')) {
        Source* target = m_Packer.FindSource(text.substr(1), m_Source);
        if (!target) {
            Fail(reference, "there is no template '" + text.substr(1) + "'");
            return nullptr;
        }
        m_Packer.Build(*target);
        m_Packer.NoteDependency(m_Source, *target, reference);
        if (!target->root) {
            Fail(reference, "'" + text.substr(1) + "' is no template");
            return nullptr;
        }
        Engine::Referable* found = Engine::ResolveReference(*target->root, ".", filter);
        if (!found) {
            Fail(reference, "the template '" + text.substr(1) + "' has no " + filter.description);
        }
        return found;
    }
    if (!m_From) {
        Fail(reference, "an object cannot be referred to here");
        return nullptr;
    }
    // "path:Label" names the component with that label, or of that class.
    std::string path = text;
    std::string label;
    if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
        path = text.substr(0, colon);
        label = text.substr(colon + 1);
    }
    Engine::SceneObject& root = *m_From->Root();
    Engine::SceneObject* start = m_From;
    if (path.starts_with('/')) {
        start = &root;
        path = path.size() == 1 ? "." : path.substr(1);
    }
    Engine::ObjectFilter labelled = filter;
    if (!label.empty()) {
        std::map<const Engine::Component*, std::string>* labels = this->labels;
        labelled.accepts = [filter, label, labels](Engine::Referable& candidate) {
            auto* component = dynamic_cast<Engine::Component*>(&candidate);
            if (!component || !filter.accepts(candidate)) {
                return false;
            }
            const auto found = labels ? labels->find(component) : decltype(labels->find(component))();
            return (labels && found != labels->end() && found->second == label) || component->GetClass().name == label;
        };
    }
    Engine::Referable* found = path == "." ? Engine::ResolveReference(*start, "^", labelled)
                                           : Engine::ResolveReference(*start, path, labelled);
    if (path == "." && found && dynamic_cast<Engine::SceneObject*>(found) != start) {
        const auto* component = dynamic_cast<Engine::Component*>(found);
        if (!component || &component->Object() != start) {
            found = nullptr;
        }
    }
    if (!found) {
        Fail(reference, "'" + text + "' leads to no " + filter.description);
    }
    return found;
}

std::shared_ptr<Engine::Asset> ContentReader::FindAsset(const Value& name, const std::type_info& type) {
    if (name.IsNil() || (name.IsString() && name.Text().empty())) {
        return nullptr;
    }
    if (name.IsMap() || name.IsArray()) {
        Source* written = m_Packer.AddInline(m_Source, name, type);
        if (!written) {
            Fail(name, "no asset of this kind can be written in place");
            return nullptr;
        }
        return m_Packer.Build(*written);
    }
    if (!name.IsString() || !name.Text().starts_with('@')) {
        Fail(name, "an asset is named \"@Name\", or written in place as a map");
        return nullptr;
    }
    Source* target = m_Packer.FindSource(name.Text().substr(1), m_Source);
    if (!target) {
        Fail(name, "there is no asset '" + name.Text().substr(1) + "'");
        return nullptr;
    }
    m_Packer.NoteDependency(m_Source, *target, name);
    return m_Packer.Build(*target);
}

Value AssetNamer::NameAsset(const Engine::Asset& asset) {
    return m_Packer.NameAsset(asset);
}

Source* Packer::FindSource(std::string_view name, const Source& from) {
    const std::string folder(Names::Folder(from.path));
    for (const std::string& candidate : {Names::Join(folder, name), std::string(name)}) {
        const std::string key = Engine::PackFormat::Key(candidate, false);
        for (auto* sources : {&m_Tests, &m_Game}) {
            if (const auto found = sources->find(key); found != sources->end()) {
                return &found->second;
            }
        }
    }
    return nullptr;
}

Source* Packer::AddInline(Source& owner, const Value& definition, const std::type_info& type) {
    const Engine::ClassInfo* found = nullptr;
    for (const std::string_view name : Engine::ClassNames()) {
        const Engine::ClassInfo* candidate = Engine::FindClass(name);
        if (candidate && *candidate->type == type) {
            found = candidate;
        }
    }
    if (!found || !found->create) {
        return nullptr;
    }
    Source source;
    source.path = owner.path + "#" + std::to_string(++owner.inlineCount);
    source.bundle = owner.bundle;
    source.isBuiltIn = owner.isBuiltIn;
    source.className = std::string(found->name);
    source.origin = definition.Origin() ? definition.Origin() : owner.origin;
    // A list stands for the shapes of a mesh.
    source.definition = definition.IsArray() ? Value::Map({{"shapes", definition}}) : definition;
    const std::string key = Engine::PackFormat::Key(source.path, false);
    auto& sources = owner.isTest ? m_Tests : m_Game;
    sources.erase(key);
    return &sources.emplace(key, std::move(source)).first->second;
}

void Packer::NoteDependency(const Source& from, const Source& to, const Value& where) {
    if (from.isBuiltIn && !to.isBuiltIn) {
        Diagnostics::Error(where,
                           "built-in assets can refer only to built-in ones, and " + to.path + " is in a bundle");
    } else if (!from.isBuiltIn && !to.isBuiltIn && from.bundle != to.bundle) {
        m_Dependencies[Names::BundleFile(from.bundle)].insert(Names::BundleFile(to.bundle));
    }
}

void Packer::ReadParts(const fs::path& folder) {
    if (!fs::exists(folder)) {
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const Value parts = LoadYaml(file, Shown(file));
        for (size_t i = 0; i < parts.Size(); ++i) {
            m_Parts[parts.Keys()[i]] = parts.At(i);
        }
    }
}

void Packer::AddSource(Source source, bool isTest) {
    auto& sources = isTest ? m_Tests : m_Game;
    source.isTest = isTest;
    const std::string key = Engine::PackFormat::Key(source.path, false);
    if (source.path.find(':') != std::string::npos) {
        Diagnostics::Error(source.origin, "an asset's name cannot hold ':'");
        return;
    }
    if (sources.contains(key)) {
        Diagnostics::Error(source.origin, "there are two assets named " + source.path);
        return;
    }
    sources.emplace(key, std::move(source));
}

void Packer::ReadYamlAssets(const Value& file, const std::string& folder, bool isBuiltIn, bool isTest,
                            uint32_t origin) {
    const std::string bundleFolder = folder;
    if (!isBuiltIn) {
        m_BundleFolders.insert(bundleFolder);
    }
    for (size_t i = 0; i < file.Size(); ++i) {
        const std::string& key = file.Keys()[i];
        const Value& value = file.At(i);
        if (key == "$aliases") {
            for (const Value& alias : value.Items()) {
                m_BundleAliases[bundleFolder].push_back(alias.Text());
            }
            continue;
        }
        if (key == "$answers") {
            for (size_t a = 0; a < value.Size(); ++a) {
                m_PendingAnswers.push_back({Names::Join(folder, value.Keys()[a]), value.At(a), isTest});
            }
            continue;
        }
        if (key.starts_with('$')) {
            Diagnostics::Error(value, "unknown key '" + key + "'");
            continue;
        }
        Source source;
        source.path = Names::Join(folder, key);
        source.isBuiltIn = isBuiltIn;
        source.bundle = isBuiltIn ? "" : std::string(Names::Folder(source.path));
        source.origin = value.Origin() ? value.Origin() : origin;
        source.definition = value.IsNil() ? Value::Map() : value;
        if (const Value* type = source.definition.Find("$type")) {
            source.className = type->Text();
            source.definition.Erase("$type");
        } else {
            source.className = std::string(Engine::PackFormat::kTemplateClass);
        }
        if (const Value* answers = source.definition.Find("$answers")) {
            for (const Value& answer : answers->IsArray() ? answers->Items() : std::vector<Value>{*answers}) {
                source.answers.push_back(answer.Text());
            }
            source.definition.Erase("$answers");
        }
        if (!isBuiltIn && source.bundle.empty()) {
            Diagnostics::Error(source.origin, "a bundle asset lies in a folder, which names its bundle");
            continue;
        }
        AddSource(std::move(source), isTest);
    }
}

void Packer::ReadAssets(const fs::path& root, bool isBuiltIn, bool isTest) {
    if (!fs::exists(root)) {
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string folder = fs::relative(file.parent_path(), root).generic_string();
        const std::string inFolder = folder == "." ? "" : folder;
        const std::string extension = Names::Lower(file.extension().string());
        const std::string shown = Shown(file);
        const uint32_t origin = Diagnostics::Origin(shown, 1);
        if (extension == ".yaml") {
            const Value expanded = m_Expander->ExpandFile(LoadYaml(file, shown));
            ReadYamlAssets(expanded, inFolder, isBuiltIn, isTest, origin);
            continue;
        }
        Source source;
        source.path = Names::Join(inFolder, file.stem().string());
        source.isBuiltIn = isBuiltIn;
        source.bundle = isBuiltIn ? "" : inFolder;
        source.origin = origin;
        const std::optional<Engine::Bytes> bytes = Engine::Files::Read(file);
        if (!bytes) {
            Diagnostics::FileError(shown, "cannot be read");
            continue;
        }
        try {
            if (extension == ".svg") {
                source.bytes = Engine::Image::FromSvg(Engine::AsText(*bytes)).EncodePng();
                source.className = std::string(Engine::PackFormat::kTextureClass);
            } else if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
                Engine::Image::Measure(*bytes);
                source.bytes = *bytes;
                source.className = std::string(Engine::PackFormat::kTextureClass);
            } else if (extension == ".txt" || extension == ".json" || extension == ".csv" || extension == ".html" ||
                       extension == ".bytes") {
                source.bytes = *bytes;
                source.className = std::string(Engine::PackFormat::kTextClass);
            } else {
                Diagnostics::FileError(shown, "is of no kind that content can hold");
                continue;
            }
        } catch (const std::exception& fault) {
            Diagnostics::FileError(shown, fault.what());
            continue;
        }
        if (!isBuiltIn) {
            m_BundleFolders.insert(inFolder);
        }
        if (!isBuiltIn && inFolder.empty()) {
            Diagnostics::FileError(shown, "a bundle asset lies in a folder, which names its bundle");
            continue;
        }
        AddSource(std::move(source), isTest);
    }
}

void Packer::ReadScenes(const fs::path& root, bool isTest) {
    if (!fs::exists(root)) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") {
            continue;
        }
        const std::string shown = Shown(entry.path());
        const Value scenes = m_Expander->ExpandFile(LoadYaml(entry.path(), shown));
        for (size_t i = 0; i < scenes.Size(); ++i) {
            Source source;
            source.path = Names::Join(Engine::AssetNames::kSceneFolder, scenes.Keys()[i]);
            source.className = "Scene";
            source.origin = scenes.At(i).Origin();
            source.definition = scenes.At(i).IsNil() ? Value::Map() : scenes.At(i);
            AddSource(std::move(source), isTest);
        }
    }
}

void Packer::ReadTexts() {
    const fs::path root = m_Options.project / "content" / "text";
    if (!fs::exists(root)) {
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    Value rows = Value::Array();
    std::map<std::string, uint32_t> seen;
    for (const fs::path& file : files) {
        const Value table = LoadYaml(file, Shown(file));
        for (size_t i = 0; i < table.Size(); ++i) {
            const Value& text = table.At(i);
            if (const auto [first, isNew] = seen.emplace(table.Keys()[i], text.Origin()); !isNew) {
                Diagnostics::Error(
                    text, "the text " + table.Keys()[i] + " is also at " + Diagnostics::Describe(first->second));
                continue;
            }
            Value row = Value::Map({{"key", table.Keys()[i]}, {"title", ""}, {"description", text}});
            if (text.IsArray() && text.Size() == 2) {
                row.Set("title", text.At(0));
                row.Set("description", text.At(1));
            } else if (text.IsArray() || text.IsMap()) {
                Diagnostics::Error(text, "a text is a text, or [title, text]");
            }
            row.SetOrigin(text.Origin());
            rows.Push(std::move(row));
        }
    }
    Source source;
    source.path = "Data/MessageData";
    source.className = "MessageData";
    source.definition = Value::Map({{"list", rows}});
    source.origin = Diagnostics::Origin(Shown(root), 1);
    AddSource(std::move(source), false);
}

AssetPtr Packer::Build(Source& source) {
    if (source.built || source.isBuilding) {
        return source.built;
    }
    source.isBuilding = true;
    if (source.className == Engine::PackFormat::kTemplateClass || source.className == "Scene") {
        BuildTemplate(source);
    } else if (source.className == Engine::PackFormat::kTextureClass) {
        source.built = Engine::Texture::FromEncoded(source.bytes);
    } else if (source.className == Engine::PackFormat::kTextClass) {
        auto text = std::make_shared<Engine::TextAsset>();
        text->text.assign(source.bytes.begin(), source.bytes.end());
        source.built = text;
    } else {
        std::string ambiguity;
        const Engine::ClassInfo* type = FindClassNamed(source.className, &ambiguity);
        if (!type || !type->createShared || !type->IsA(Engine::Asset::StaticClass())) {
            Diagnostics::Error(source.origin,
                               ambiguity.empty() ? "no asset class '" + source.className + "'" : ambiguity);
        } else {
            source.className = std::string(type->name);
            const std::shared_ptr<Engine::Asset> asset = std::dynamic_pointer_cast<Engine::Asset>(type->createShared());
            asset->SetName(std::string(Names::FileName(source.path)));
            source.built = asset;  // before its fields, so that references may run in a circle
            m_ByAsset[asset.get()] = &source;
            ContentReader reader(*this, source, nullptr);
            asset->Reflect().Read(source.definition, reader);
            // Written as read, for the game to run the same `OnLoaded`, which here only tells whether it fits.
            AssetNamer namer(*this);
            source.written = asset->Reflect().Write(namer);
            try {
                asset->OnLoaded();
            } catch (const std::exception& fault) {
                Diagnostics::Error(source.origin, std::string(type->name) + ": " + fault.what());
            }
        }
    }
    if (source.built) {
        source.built->SetName(std::string(Names::FileName(source.path)));
        m_ByAsset[source.built.get()] = &source;
    }
    source.isBuilding = false;
    return source.built;
}

void Packer::MakeObject(const Value& map, Engine::SceneObject& object, Source& source,
                        std::vector<std::tuple<Engine::Component*, Value, Engine::SceneObject*>>& fields,
                        std::map<const Engine::Component*, std::string>& labels, bool isScene) {
    if (!map.IsMap() && !map.IsNil()) {
        Diagnostics::Error(map, "an object is a map");
        return;
    }
    ContentReader reader(*this, source, &object);
    // The object's own keys first, so that its children inherit its layer wherever the key stands.
    std::vector<size_t> order;
    for (const bool isChild : {false, true}) {
        for (size_t i = 0; i < map.Size(); ++i) {
            if (map.Keys()[i].starts_with('/') == isChild) {
                order.push_back(i);
            }
        }
    }
    for (const size_t i : order) {
        const std::string& key = map.Keys()[i];
        const Value& value = map.At(i);
        if (key.starts_with('/')) {
            const Engine::Ref<Engine::SceneObject> child = Engine::SceneObject::Create(key.substr(1), &object);
            child->SetLayer(object.Layer());
            MakeObject(value, *child, source, fields, labels, false);
        } else if (isScene) {
            Diagnostics::Error(value, "a scene holds only its root objects, as \"/Name\" keys");
        } else if (key == "pos" || key == "scale") {
            Engine::Vector3 vector = key == "scale" ? Engine::Vector3::One : Engine::Vector3::Zero;
            Engine::ReadValue(value, vector, reader);
            key == "pos" ? object.SetLocalPosition(vector) : object.SetLocalScale(vector);
        } else if (key == "rot") {
            Engine::Quaternion rotation;
            if (value.IsNumber()) {
                rotation = Engine::Quaternion::Euler(0, 0, static_cast<float>(*value.ToDouble()));
            } else {
                Engine::ReadValue(value, rotation, reader);
            }
            object.SetLocalRotation(rotation);
        } else if (key == "layer") {
            int layer = 0;
            Engine::ReadValue(value, layer, reader);
            object.SetLayer(layer);
        } else if (key == "tag") {
            object.SetTag(value.ToText());
        } else if (key == "active") {
            bool active = true;
            Engine::ReadValue(value, active, reader);
            object.SetActive(active);
        } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
            const size_t space = key.find(' ');
            const std::string className = key.substr(0, space);
            std::string ambiguity;
            const Engine::ClassInfo* type = FindClassNamed(className, &ambiguity);
            if (!type || !type->IsA(Engine::Component::StaticClass())) {
                Diagnostics::Error(value,
                                   ambiguity.empty() ? "unknown component class '" + className + "'" : ambiguity);
                continue;
            }
            const Engine::Ref<Engine::Component> component = object.AddComponent(*type);
            if (!component) {
                Diagnostics::Error(value, "the component class '" + className + "' cannot be created");
                continue;
            }
            if (space != std::string::npos) {
                labels[component.Get()] = key.substr(space + 1);
            }
            fields.emplace_back(component.Get(), value.IsNil() ? Value::Map() : value, &object);
        } else {
            Diagnostics::Error(value, "unknown key '" + key +
                                          "': objects take pos, rot, scale, layer, tag, active, "
                                          "components and \"/\" children");
        }
    }
}

void Packer::BuildTemplate(Source& source) {
    const bool isScene = source.className == "Scene";
    source.root = Engine::SceneObject::CreateInert(std::string(Names::FileName(source.path)));
    source.built = std::make_shared<Engine::TemplateAsset>(source.root);
    m_ByRoot[source.root.Get()] = &source;
    std::vector<std::tuple<Engine::Component*, Value, Engine::SceneObject*>> fields;
    std::map<const Engine::Component*, std::string> labels;
    MakeObject(source.definition, *source.root, source, fields, labels, isScene);
    for (const auto& [component, values, object] : fields) {
        source.components.emplace_back(component, values);
        ContentReader reader(*this, source, object);
        reader.labels = &labels;
        component->Reflect().Read(values, reader);
    }
}

Value Packer::NameAsset(const Engine::Asset& asset) const {
    const auto found = m_ByAsset.find(&asset);
    if (found == m_ByAsset.end()) {
        return nullptr;
    }
    const Source& source = *found->second;
    return source.isBuiltIn ? Value(source.path)
                            : Value(Engine::PackFormat::BundleReference(Names::BundleFile(source.bundle),
                                                                        Names::FileName(source.path)));
}

Engine::Bytes Packer::WriteCollection(const std::vector<Source*>& sources, const std::string& bundleFile) {
    Engine::ArchiveWriter writer;
    Value assets = Value::Array();
    const auto nameAsset = [this](const Engine::Asset& asset) { return NameAsset(asset); };
    const auto nameOutside = [this](Engine::Referable& object) -> Value {
        const auto* component = dynamic_cast<Engine::Component*>(&object);
        const Engine::Referable* root = component ? &component->Object() : &object;
        const auto found = m_ByRoot.find(root);
        return found == m_ByRoot.end() ? Value() : Value("@" + NameAsset(*found->second->built).Text());
    };
    int number = 0;
    for (Source* source : sources) {
        if (!source->built) {
            continue;
        }
        const std::string className =
            source->className == "Scene" ? std::string(Engine::PackFormat::kTemplateClass) : source->className;
        const bool isRaw =
            className == Engine::PackFormat::kTextureClass || className == Engine::PackFormat::kTextClass;
        const std::string entry = std::to_string(number++) + (className == Engine::PackFormat::kTextureClass ? ".png"
                                                              : isRaw                                        ? ".bytes"
                                                                      : ".msgpack");
        Value answers = Value::Array();
        for (const std::string& answer : source->answers) {
            answers.Push(answer);
        }
        assets.Push(
            Value::Map({{"name", bundleFile.empty() ? source->path : std::string(Names::FileName(source->path))},
                        {"class", className},
                        {"entry", entry},
                        {"answers", answers}}));
        if (isRaw) {
            writer.Add(entry, source->bytes, className != Engine::PackFormat::kTextureClass);
            continue;
        }
        Value data;
        if (source->root) {
            data = Engine::TemplateData::Write(*source->root, nameAsset, nameOutside);
        } else {
            data = source->written;
        }
        writer.Add(entry, Engine::ToBytes(Engine::EncodeMessagePack(data)));
    }
    writer.Add(std::string(Engine::PackFormat::kIndexEntry),
               Engine::ToBytes(Engine::EncodeMessagePack(Value::Map({{"bundle", bundleFile}, {"assets", assets}}))));
    return writer.Finish();
}

void Packer::Write(const fs::path& file, const Engine::Bytes& bytes) {
    if (const std::optional<Engine::Bytes> old = Engine::Files::Read(file); old && *old == bytes) {
        return;  // unchanged files keep their dates
    }
    if (const std::error_code error = Engine::Files::WriteAtomically(file, bytes)) {
        Diagnostics::FileError(file.string(), "cannot be written: " + error.message());
    }
}

void Packer::WriteMaster() {
    const fs::path root = m_Options.project / "content" / "master";
    Value tables = Value::Map();
    if (fs::exists(root)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
                files.push_back(entry.path());
            }
        }
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            const Value expanded = m_Expander->ExpandFile(LoadYaml(file, Shown(file)));
            for (size_t i = 0; i < expanded.Size(); ++i) {
                if (!expanded.At(i).IsArray()) {
                    Diagnostics::Error(expanded.At(i), "a table is a list of rows");
                    continue;
                }
                Value* table = tables.Find(expanded.Keys()[i]);
                if (!table) {
                    table = &tables.Set(expanded.Keys()[i], Value::Array());
                }
                for (const Value& row : expanded.At(i).Items()) {
                    table->Push(row);
                }
            }
        }
    }
    Write(m_Options.output / Engine::PackedContent::kMasterFile, Engine::ToBytes(Engine::EncodeMessagePack(tables)));
}

void Packer::CopyWeb() {
    const fs::path root = m_Options.project / "content" / "web";
    if (!fs::exists(root)) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            if (const std::optional<Engine::Bytes> bytes = Engine::Files::Read(entry.path())) {
                Write(m_Options.output / Engine::PackedContent::kWebFolder / fs::relative(entry.path(), root), *bytes);
            }
        }
    }
}

void Packer::LoadBack(const std::map<std::string, Engine::Bytes>& bundles) {
    // What was written is loaded again as the game loads it, so that a field that does not survive the trip fails here.
    Engine::World::Reset();
    std::vector<std::string> failures;
    Engine::Log::Subscribe([&failures](const Engine::LogLine& line) {
        if (line.IsError()) {
            failures.push_back(line.text);
        }
    });
    const fs::path directory = Engine::PackedContent::Directory();
    const bool usedTestResources = Engine::PackedContent::UsesTestResources();
    Engine::PackedContent::SetDirectory(m_Options.output);
    const auto report = [&](const std::string& what) {
        for (const std::string& failure : std::exchange(failures, {})) {
            Diagnostics::FileError(what, "does not load back: " + failure);
        }
    };
    std::vector<std::shared_ptr<Engine::Bundle>> open;
    for (const auto& [file, bytes] : bundles) {
        open.push_back(Engine::Bundle::Open(bytes));
    }
    for (const fs::path& pack : {m_Options.output / Engine::PackedContent::kResourcesFile,
                                 m_Options.output / Engine::PackedContent::kTestResourcesFile}) {
        Engine::PackedContent::SetUsesTestResources(pack.filename() == Engine::PackedContent::kTestResourcesFile);
        try {
            const std::shared_ptr<Engine::Archive> archive = Engine::Archive::FromFile(pack);
            const std::shared_ptr<Engine::AssetCollection> assets = Engine::AssetCollection::Read(*archive);
            for (const Engine::AssetCollection::Entry& entry : assets->Entries()) {
                Engine::Resources::Load(entry.name);
                report(Shown(pack) + ": " + entry.name);
            }
        } catch (const std::exception& fault) {
            Diagnostics::FileError(Shown(pack), fault.what());
        }
    }
    for (const std::shared_ptr<Engine::Bundle>& bundle : open) {
        if (!bundle) {
            Diagnostics::FileError("a bundle", "does not open again");
            continue;
        }
        for (const auto& [file, bytes] : bundles) {
            if (file == bundle->FileName()) {
                const std::shared_ptr<Engine::Archive> archive = Engine::Archive::FromBytes(bytes);
                const std::shared_ptr<Engine::AssetCollection> assets = Engine::AssetCollection::Read(*archive);
                for (const Engine::AssetCollection::Entry& entry : assets->Entries()) {
                    bundle->Load(entry.name);
                    report(file + ": " + entry.name);
                }
            }
        }
    }
    Engine::PackedContent::SetDirectory(directory);
    Engine::PackedContent::SetUsesTestResources(usedTestResources);
    Engine::World::Reset();
}

std::string Packer::Stamp() const {
    // Every source, and the packer itself: what changes either packs everything again.
    std::string listing;
    for (const fs::path& folder : {m_Options.project / "content", m_Options.project / "tests" / "content"}) {
        if (!fs::exists(folder)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            const std::optional<Engine::Bytes> bytes = Engine::Files::Read(file);
            listing += file.generic_string() + "\n" + Hex(Engine::Crypto::Md5(bytes.value_or(Engine::Bytes()))) + "\n";
        }
    }
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        listing += std::to_string(fs::file_size(program, error)) + " " +
                   std::to_string(fs::last_write_time(program, error).time_since_epoch().count());
    }
    listing += m_Options.output.generic_string();
    return Hex(Engine::Crypto::Md5(Engine::AsBytes(listing)));
}

void Packer::RunGenerators() {
    const fs::path root = m_Options.output / ".generated";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    for (const Generator::Registered& generator : Generator::All()) {
        Output output(generator.name, m_Options.project, *m_Expander);
        try {
            generator.generate(output);
        } catch (const std::exception& fault) {
            Diagnostics::FileError("generator " + generator.name, fault.what());
            continue;
        }
        for (const auto& [path, bytes] : output.Files()) {
            if (const std::error_code error = Engine::Files::WriteAtomically(root / path, bytes)) {
                Diagnostics::FileError((root / path).string(), "cannot be written: " + error.message());
            }
        }
    }
}

/// Whether content set a field, under any of the names that it may go by.
bool SetsField(const Value& definition, Engine::Reflected& object, const std::string& field) {
    const Engine::FieldRef found = object.Reflect().FindField(field);
    return found && std::ranges::any_of(definition.Keys(), [&](const std::string& key) {
               return found.info->Matches(key, Engine::Style::Content);
           });
}

void Packer::RunChecks(Source& source) {
    const auto check = [&](Engine::Reflected& object, const Value& definition) {
        const uint32_t origin = definition.Origin() ? definition.Origin() : source.origin;
        CheckContext context(source.path, origin);
        Pack::RunChecks(object, context);
        for (const RequiredFields::Registered& required : RequiredFields::All()) {
            const Engine::ClassInfo* type = FindClassNamed(required.className);
            if (!type) {
                context.Error("a check requires fields of an unknown class '" + required.className + "'");
                continue;
            }
            if (!object.GetClass().IsA(*type)) {
                continue;
            }
            for (const std::string& field : required.fields) {
                if (!object.Reflect().FindField(field)) {
                    context.Error("a check requires '" + field + "', which " + required.className + " does not have");
                } else if (!SetsField(definition, object, field)) {
                    context.Error(std::string(object.GetClass().name) + ": required field '" + field + "' is not set");
                }
            }
        }
    };
    if (source.root) {
        for (const auto& [component, definition] : source.components) {
            check(*component, definition);
        }
    } else if (source.built && source.definition.IsMap()) {
        check(*source.built, source.definition);
    }
}

int Packer::Run() {
    Diagnostics::Clear();
    const fs::path stampFile = m_Options.output / ".pack-stamp";
    const std::string stamp = Stamp();
    if (!m_Options.force && Engine::Files::ReadText(stampFile) == stamp) {
        return 0;
    }
    const fs::path content = m_Options.project / "content";
    const fs::path tests = m_Options.project / "tests" / "content";
    if (!fs::exists(content)) {
        Diagnostics::FileError(content.string(), "there is no content folder");
        return Diagnostics::ErrorCount();
    }
    SetYamlCache(m_Options.force ? fs::path() : m_Options.output / ".cache");
    if (fs::exists(content / "theme.yaml")) {
        m_Theme = LoadYaml(content / "theme.yaml", Shown(content / "theme.yaml"));
    }
    if (!m_Theme.IsMap()) {
        m_Theme = Value::Map();
    }
    ReadParts(content / "parts");
    ReadParts(tests / "parts");  // later ones hide the game's of the same name
    m_Expander = std::make_unique<Expander>(m_Theme, m_Parts);

    RunGenerators();
    ReadAssets(content / "resources", true, false);
    ReadAssets(content / "bundles", false, false);
    ReadAssets(m_Options.output / ".generated" / "resources", true, false);
    ReadAssets(m_Options.output / ".generated" / "bundles", false, false);
    ReadScenes(content / "scenes", false);
    ReadTexts();
    ReadAssets(tests / "resources", true, true);
    ReadScenes(tests / "scenes", true);
    for (const PendingAnswer& pending : m_PendingAnswers) {
        const std::string key = Engine::PackFormat::Key(pending.path, false);
        auto& sources = pending.isTest ? m_Tests : m_Game;
        const auto found = sources.find(key);
        if (found == sources.end()) {
            Diagnostics::Error(pending.answers, "$answers names no asset " + pending.path);
            continue;
        }
        for (const Value& answer :
             pending.answers.IsArray() ? pending.answers.Items() : std::vector<Value>{pending.answers}) {
            found->second.answers.push_back(answer.Text());
        }
    }
    for (auto* sources : {&m_Game, &m_Tests}) {
        for (auto& [key, source] : *sources) {
            Build(source);
        }
    }
    for (auto* sources : {&m_Game, &m_Tests}) {
        for (auto& [key, source] : *sources) {
            RunChecks(source);
        }
    }
    if (Diagnostics::ErrorCount() > 0) {
        return Diagnostics::ErrorCount();
    }

    std::map<std::string, std::vector<Source*>> bundles;
    for (const std::string& folder : m_BundleFolders) {
        bundles[folder];
    }
    std::vector<Source*> resources;
    std::vector<Source*> testResources;
    for (auto& [key, source] : m_Game) {
        (source.isBuiltIn ? resources : bundles[source.bundle]).push_back(&source);
    }
    for (auto& [key, source] : m_Tests) {
        testResources.push_back(&source);
    }
    std::map<std::string, Engine::Bytes> written;
    Write(m_Options.output / Engine::PackedContent::kResourcesFile, WriteCollection(resources, ""));
    Write(m_Options.output / Engine::PackedContent::kTestResourcesFile, WriteCollection(testResources, ""));

    Engine::BundleManifest manifest;
    const fs::path bundleFolder = m_Options.output / Engine::PackedContent::kBundleFolder;
    for (const auto& [folder, sources] : bundles) {
        const std::string file = Names::BundleFile(folder);
        const Engine::Bytes bytes = WriteCollection(sources, file);
        Write(bundleFolder / file, bytes);
        written[file] = bytes;
        const std::set<std::string>& dependencies = m_Dependencies[file];
        manifest.bundles.push_back({file, Hex(Engine::Crypto::Md5(bytes)), {dependencies.begin(), dependencies.end()}});
        for (const Source* source : sources) {
            manifest.aliases.push_back({Names::BundleFile(source->path), file});
            for (const std::string& answer : source->answers) {
                manifest.aliases.push_back({Names::BundleFile(Names::Join(folder, answer)), file});
            }
        }
        for (const std::string& alias : m_BundleAliases[folder]) {
            manifest.aliases.push_back({Names::BundleFile(alias), file});
        }
    }
    Engine::ArchiveWriter manifestBundle;
    Engine::WriteContext plain(Engine::Style::Content);
    manifestBundle.Add("0.msgpack", Engine::ToBytes(Engine::EncodeMessagePack(manifest.Reflect().Write(plain))));
    manifestBundle.Add(std::string(Engine::PackFormat::kIndexEntry),
                       Engine::ToBytes(Engine::EncodeMessagePack(Value::Map(
                           {{"bundle", Engine::PackedContent::kManifestFile},
                            {"assets", Value::Array({Value::Map({{"name", Engine::BundleManifest::kAssetName},
                                                                 {"class", "BundleManifest"},
                                                                 {"entry", "0.msgpack"},
                                                                 {"answers", Value::Array()}})})}}))));
    Write(bundleFolder / Engine::PackedContent::kManifestFile, manifestBundle.Finish());
    WriteMaster();
    CopyWeb();
    LoadBack(written);
    if (Diagnostics::ErrorCount() == 0) {
        Write(stampFile, Engine::ToBytes(stamp));
    }
    return Diagnostics::ErrorCount();
}

}  // namespace

int PackContent(const PackOptions& options) {
    // Content is loaded as the game would, into objects of the engine; errors go to our own report.
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    Packer packer(options);
    const int errors = packer.Run();
    if (errors == 0) {
        PruneYamlCache();
    }
    SetYamlCache({});
    Engine::World::Reset();
    return errors;
}

}  // namespace Pack
