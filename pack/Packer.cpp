/*
 * Turns the project's content into packed resource files, bundles and a manifest. PackContent runs
 * one Packer, whose Run reads the sources into one container for the game and one for the tests,
 * builds and checks them, and writes the packed files only if no error was counted. ContentReader
 * resolves references between sources: it finds the target, has the Packer build it and notes
 * which bundle needs which. Stamp digests the inputs so that an unchanged project is skipped, and
 * it is stored last, after a pack without errors.
 */
#include "pack/Packer.h"

#include <iterator>

#include "engine/base/Text.h"
#include "pack/PackerSession.h"

namespace Pack {
namespace Detail {

// Null without a report means that no reference was given; every other failure is reported at
// `reference`. "@Name" leads to the template of another source, while any other text is a path
// inside the current object tree: "/A/B" starts at the root, "A/B" at m_From.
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
        // The target may come later in Run's loop, so it is built here before its root is read.
        // Run calls Build on it in its turn as well, so Build has to stand repeated calls.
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
    // The last colon splits the text: "/Frame/Title:Icon" gives the label Icon and, once the slash
    // is taken off below, the path Frame/Title from the root.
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
        // The lambda captures this pointer and copies of the filter and the label instead of the
        // reader itself. When the pointer is null, only the class name can match.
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
    // For "." an answer counts only if it is the start object or a component that sits on it. One
    // from elsewhere becomes null and is reported below.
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

// A null or empty name gives null without a report. A map or list is an asset written in place: it
// becomes a source of its own and is built at once, with no dependency to note because it shares
// its owner's bundle. A text must be "@Name" and leads to a source that was already read.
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

// The name is tried joined to the folder of `from` first, then as it stands, and each time in the
// tests before the game. From A/Logo, the name Ball is looked up as A/Ball in the tests and the
// game, then as Ball in both. A test asset therefore hides a game asset with the same key.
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
    // The owner's counter keeps these paths apart: the first asset written in place gets #1, the
    // next #2. One written inside another adds a further suffix, as in Logo#1#1.
    source.path = owner.path + "#" + std::to_string(++owner.inlineCount);
    source.bundle = owner.bundle;
    source.isBuiltIn = owner.isBuiltIn;
    source.className = std::string(found->name);
    source.origin = definition.Origin() ? definition.Origin() : owner.origin;
    // A list stands for the shapes of a mesh.
    source.definition = definition.IsArray() ? Value::Map({{"shapes", definition}}) : definition;
    const std::string key = Engine::PackFormat::Key(source.path, false);
    auto& sources = owner.isTest ? m_Tests : m_Game;
    // emplace leaves an existing entry as it is, so one under this key has to go first or the new
    // definition would be lost.
    sources.erase(key);
    return &sources.emplace(key, std::move(source)).first->second;
}

// Using a built-in asset, or one of the same bundle, needs no entry; only a bundle that uses
// another one gets a dependency. Run copies these sets into the manifest.
void Packer::NoteDependency(const Source& from, const Source& to, const Value& where) {
    if (from.isBuiltIn && !to.isBuiltIn) {
        Diagnostics::Error(where,
                           "built-in assets can refer only to built-in ones, and " + to.path + " is in a bundle");
    } else if (!from.isBuiltIn && !to.isBuiltIn && from.bundle != to.bundle) {
        m_Dependencies[Names::BundleFile(from.bundle)].insert(Names::BundleFile(to.bundle));
    }
}

namespace {

/// The regular files below a folder, sorted; none when it does not exist.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that does not exist sets `error`, so the loop does not start and the list stays
    // empty.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            files.push_back(entry->path());
        }
    }
    // The order in which a directory is walked is unspecified. Stamp digests the files in this
    // order, so without the sort it could change while the content did not.
    std::ranges::sort(files);
    return files;
}

bool IsSource(const fs::path& file) {
    return file.extension() == ".cpp" || file.extension() == ".h";
}

/// The game's files that a file of the packer includes, and the bodies beside them: the game code that the
/// generators run.
std::set<fs::path> GameSourcesIncludedBy(const fs::path& project, const std::vector<fs::path>& packerFiles) {
    // Only includes written in the packer's own files count, with the directive at the very start
    // of the line; the includes of an included file are not followed. A line that includes
    // "src/match/Score.h" adds that header and src/match/Score.cpp, each if it exists.
    std::set<fs::path> included;
    for (const fs::path& file : packerFiles) {
        const std::optional<std::string> text = Engine::Files::ReadText(file);
        for (const std::string& line : Engine::Text::Split(text.value_or(""), '\n')) {
            constexpr std::string_view kInclude = "#include \"";
            const size_t end = line.find('"', kInclude.size());
            if (!line.starts_with(kInclude) || end == std::string::npos) {
                continue;
            }
            const std::string header = line.substr(kInclude.size(), end - kInclude.size());
            if (!header.starts_with("src/")) {
                continue;
            }
            fs::path body = project / header;
            body.replace_extension(".cpp");
            for (const fs::path& path : {project / header, body}) {
                if (fs::is_regular_file(path)) {
                    included.insert(path);
                }
            }
        }
    }
    return included;
}

}  // namespace

std::string Packer::Stamp() const {
    // What the packing reads: the content, and the code that checks and makes it. That code is the packer's and the
    // engine's, the game's headers (which hold the reflection tables that content is checked against, and the tables
    // that generators read), and the game's bodies that the packer's own files include. A change to any other game
    // code, such as a state of the match, packs nothing again.
    std::vector<fs::path> files;
    for (const fs::path& folder : {m_Options.project / "content", m_Options.project / "tests" / "content"}) {
        std::ranges::copy(FilesBelow(folder), std::back_inserter(files));
    }
    std::vector<fs::path> packer;
    for (const fs::path& folder : {m_Options.project / "pack", m_Options.project / "engine"}) {
        std::ranges::copy_if(FilesBelow(folder), std::back_inserter(packer), IsSource);
    }
    std::ranges::copy(packer, std::back_inserter(files));
    std::ranges::copy_if(FilesBelow(m_Options.project / "src"), std::back_inserter(files),
                         [](const fs::path& file) { return file.extension() == ".h"; });
    for (const fs::path& body : GameSourcesIncludedBy(m_Options.project, packer)) {
        if (body.extension() == ".cpp") {
            files.push_back(body);
        }
    }
    std::string listing;
    for (const fs::path& file : files) {
        const std::optional<Engine::Bytes> bytes = Engine::Files::Read(file);
        // Path and digest both go in, so an edit, a rename, a new file or a deleted one changes
        // the stamp. A file that cannot be read is listed with the digest of empty content.
        listing += file.generic_string() + "\n" + Hex(Engine::Crypto::Md5(bytes.value_or(Engine::Bytes()))) + "\n";
    }
    // The output folder is part of the stamp, so a stamp file copied along to another folder does
    // not match there.
    listing += m_Options.output.generic_string();
    return Hex(Engine::Crypto::Md5(Engine::AsBytes(listing)));
}

int Packer::Run() {
    Diagnostics::Clear();
    const fs::path stampFile = m_Options.output / ".pack-stamp";
    const std::string stamp = Stamp();
    if (!m_Options.force && Engine::Files::ReadText(stampFile) == stamp) {
        return 0;
    }
    // The stamp goes before anything is written and comes back only with a pack that succeeded: a pack that failed
    // part-way may have left files without what it could not read, and must not be taken for done when the content is
    // put back as it was. The files are written without waiting for the disk each time, and flushed all at once before
    // the stamp, which is gone from the disk before the first of them.
    std::error_code removeError;
    // remove returns false without an error when there was no stamp, and then there is nothing to
    // flush. The flush stores its result in the same variable, so a failure of either step ends
    // the run below.
    if (fs::remove(stampFile, removeError) && !removeError) {
        removeError = Engine::Files::FlushFileSystem(m_Options.output);
    }
    if (removeError) {
        Diagnostics::FileError(stampFile.string(),
                               "cannot remove the stamp of the last pack: " + removeError.message());
        return Diagnostics::ErrorCount();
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
    // A missing theme, or one that is not a map, becomes an empty map, so the Expander gets a map
    // for its globals in every case.
    if (!m_Theme.IsMap()) {
        m_Theme = Value::Map();
    }
    ReadParts(content / "parts");
    ReadParts(tests / "parts");  // later ones hide the game's of the same name
    // The Expander takes its arguments by value, so the theme and all parts have to be read by
    // now; later changes would not reach it.
    m_Expander = std::make_unique<Expander>(m_Theme, m_Parts);

    // Generators read their tables through the Expander, and the .generated folders are read
    // below, so they run between the two.
    RunGenerators();
    ReadAssets(content / "resources", true, false);
    ReadAssets(content / "bundles", false, false);
    ReadAssets(m_Options.output / ".generated" / "resources", true, false);
    ReadAssets(m_Options.output / ".generated" / "bundles", false, false);
    ReadScenes(content / "scenes", false);
    ReadTexts();
    ReadAssets(tests / "resources", true, true);
    ReadScenes(tests / "scenes", true);
    // Answers wait until all sources are read, because they are matched by path and the asset may
    // come from a later folder. A single answer is treated as a list of one.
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
    // Building and checking are separate passes, so every source has been built before the first
    // check runs.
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
    // Errors up to here end the run before a packed file is written. The stamp is already gone, so
    // the next run does the work again.
    if (Diagnostics::ErrorCount() > 0) {
        return Diagnostics::ErrorCount();
    }

    std::map<std::string, std::vector<Source*>> bundles;
    for (const std::string& folder : m_BundleFolders) {
        // The bare lookup makes an empty entry, so a bundle folder without assets still gets its
        // file and its place in the manifest.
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
    // The manifest is itself an archive that holds one asset. The entry named in its index has to
    // be the name under which the data was added, here 0.msgpack in both places.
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
    // Errors counted while writing or loading back also hold the stamp back, as does a failed
    // flush, so the next run packs again.
    if (Diagnostics::ErrorCount() == 0) {
        if (const std::error_code error = Engine::Files::FlushFileSystem(m_Options.output)) {
            Diagnostics::FileError(m_Options.output.string(), "cannot be flushed to the disk: " + error.message());
        } else {
            Write(stampFile, Engine::ToBytes(stamp));
        }
    }
    return Diagnostics::ErrorCount();
}

}  // namespace Detail

// Returns the number of errors, which is 0 too when the stamp matched and nothing was packed. The
// cache folder and the world are global state that outlives the packer, so both are reset before
// returning, whether or not the pack succeeded.
int PackContent(const PackOptions& options) {
    // Content is loaded as the game would, into objects of the engine; errors go to our own report.
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    Detail::Packer packer(options);
    const int errors = packer.Run();
    if (errors == 0) {
        PruneYamlCache();
    }
    SetYamlCache({});
    Engine::World::Reset();
    return errors;
}

}  // namespace Pack
