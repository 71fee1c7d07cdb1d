// Reading content: parts, assets, scenes and texts, each as a source to build.
#include "pack/PackerSession.h"

namespace Pack::Detail {

// Reads the content folders and turns assets, scenes and texts into sources, without building
// anything yet. AddSource is the way into m_Game and m_Tests and refuses names that clash; parts
// are kept apart in m_Parts. Assets and scenes in YAML pass through m_Expander, so it must exist
// before they are read, while parts and texts are taken as they stand. Files are gone through in
// sorted order, so that the outcome does not depend on how the file system lists them. A fault in
// one asset is reported, and reading goes on with the next.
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
            // A later part of the same name replaces the earlier one, so within a folder the last
            // file in sorted order decides.
            m_Parts[parts.Keys()[i]] = parts.At(i);
        }
    }
}

// Names need to be unique only within one of the two maps, so a test's source may share its name
// with one of the game's. The maps go by lower-case path, so `UI/Row` and `ui/row` clash. A
// refused source is reported and dropped, and the first of two stays.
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
    // The element of a std::map keeps its address when others are added, and m_ByAsset and
    // m_ByRoot hold pointers to these sources.
    sources.emplace(key, std::move(source));
}

// Each top-level key is an asset, except those with `$`, which speak of the file's folder. The
// file's own name plays no part: `Row` in `Prefabs/UI/lists.yaml` becomes `Prefabs/UI/Row`.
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
                // Added to the folder's list, so several files in one folder can each give
                // aliases.
                m_BundleAliases[bundleFolder].push_back(alias.Text());
            }
            continue;
        }
        if (key == "$answers") {
            for (size_t a = 0; a < value.Size(); ++a) {
                // Only queued, because the asset that it names may stand in a file that is read
                // later.
                m_PendingAnswers.push_back({Names::Join(folder, value.Keys()[a]), value.At(a), isTest});
            }
            continue;
        }
        // Refused rather than taken as an asset's name, so that a misspelt `$aliases` is noticed.
        if (key.starts_with('$')) {
            Diagnostics::Error(value, "unknown key '" + key + "'");
            continue;
        }
        Source source;
        source.path = Names::Join(folder, key);
        source.isBuiltIn = isBuiltIn;
        // Taken from the whole path and not from the file's folder, so a key with a slash reaches
        // a deeper bundle: `01/primary128` in `Common/Logos` belongs to `Common/Logos/01`.
        source.bundle = isBuiltIn ? "" : std::string(Names::Folder(source.path));
        source.origin = value.Origin() ? value.Origin() : origin;
        source.definition = value.IsNil() ? Value::Map() : value;
        // `$type` and `$answers` are taken out once read, because the rest of the definition is
        // read as fields or object keys, and MakeObject reports a key that it does not know.
        // Without a `$type` the asset is a template.
        if (const Value* type = source.definition.Find("$type")) {
            source.className = type->Text();
            source.definition.Erase("$type");
        } else {
            source.className = std::string(Engine::PackFormat::kTemplateClass);
        }
        if (const Value* answers = source.definition.Find("$answers")) {
            // A single answer may stand without a list: `$answers: ok` is read as a list of one.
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

// Sorts files by their extension, in lower case. A YAML file may hold many assets; another file is
// one asset, named by its path without the extension, so `UI/logo.svg` and `UI/logo.png` would
// both be `UI/logo` and clash.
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
        // A file right in the root has the relative folder `.`, which must not become part of the
        // asset's path.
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
                // The rasteriser is part of the conversion's name, so that a picture cached from a
                // different one is not taken for this one's.
                static const std::string kConversion = "svg to png, " + Engine::Image::SvgRasteriser();
                source.bytes = ConvertCached(kConversion, *bytes, [&bytes] {
                    return Engine::Image::FromSvg(Engine::AsText(*bytes)).EncodePng();
                });
                source.className = std::string(Engine::PackFormat::kTextureClass);
            } else if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
                // The result is dropped here, as it is for FromWav below. The calls are made for
                // their faults: one that they throw is caught below and reported against this file
                // instead of turning up in Build.
                Engine::Image::Measure(*bytes);
                source.bytes = *bytes;
                source.className = std::string(Engine::PackFormat::kTextureClass);
            } else if (extension == Engine::PackFormat::kWavExtension) {
                Engine::AudioClip::FromWav(*bytes);
                source.bytes = *bytes;
                source.className = std::string(Engine::PackFormat::kAudioClipClass);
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

// A file may hold several scenes, one for each top-level key. The scene folder goes in front of
// the name, which keeps scenes apart from assets in other folders.
void Packer::ReadScenes(const fs::path& root, bool isTest) {
    if (!fs::exists(root)) {
        return;
    }
    // Read in the order of their names, as the other sources are, so that a scene named twice is reported at the
    // same file whatever order the file system lists them in.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string shown = Shown(file);
        const Value scenes = m_Expander->ExpandFile(LoadYaml(file, shown));
        for (size_t i = 0; i < scenes.Size(); ++i) {
            Source source;
            source.path = Names::Join(Engine::AssetNames::kSceneFolder, scenes.Keys()[i]);
            // isBuiltIn keeps its default of true, so a scene has no bundle and goes by its path.
            source.className = "Scene";
            source.origin = scenes.At(i).Origin();
            source.definition = scenes.At(i).IsNil() ? Value::Map() : scenes.At(i);
            AddSource(std::move(source), isTest);
        }
    }
}

// Gathers the texts into one asset, put together as if it had been written in YAML: its `list`
// holds a row with key, title and description for each text. Without the folder no such source is
// added. The texts always go to the game's sources, not to the tests'.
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
            // emplace leaves an existing entry alone, so a third text of the same key is also
            // reported against the first. Repeats get no row.
            if (const auto [first, isNew] = seen.emplace(table.Keys()[i], text.Origin()); !isNew) {
                Diagnostics::Error(
                    text, "the text " + table.Keys()[i] + " is also at " + Diagnostics::Describe(first->second));
                continue;
            }
            // A plain text becomes the description under an empty title. `[Hello, Welcome back]`
            // gives the title `Hello` and the description `Welcome back`.
            Value row = Value::Map({{"key", table.Keys()[i]}, {"title", ""}, {"description", text}});
            if (text.IsArray() && text.Size() == 2) {
                row.Set("title", text.At(0));
                row.Set("description", text.At(1));
            } else if (text.IsArray() || text.IsMap()) {
                Diagnostics::Error(text, "a text is a text, or [title, text]");
            }
            // The row is made here and stands in no file, so it takes over the text's place for
            // faults found while its fields are read.
            row.SetOrigin(text.Origin());
            rows.Push(std::move(row));
        }
    }
    Source source;
    source.path = "Data/MessageData";
    source.className = "MessageData";
    source.definition = Value::Map({{"list", rows}});
    // The list comes from many files, so the folder stands in as its origin.
    source.origin = Diagnostics::Origin(Shown(root), 1);
    AddSource(std::move(source), false);
}

}  // namespace Pack::Detail
