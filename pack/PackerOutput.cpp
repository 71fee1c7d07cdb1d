// Writing bundles, resources, the master tables and the web files, and loading them back as the game would.
#include "pack/PackerSession.h"

namespace Pack::Detail {

// Writes the built content to the output folder and then loads the packs back to find what does
// not survive the trip. WriteCollection needs its sources built, since it skips the others, and it
// names references through the maps that building has filled. It only returns bytes; tables and
// web pages go to the disk through Write, which leaves unchanged files alone. CopyWeb also reads
// what the generators left in the output folder, so they have to run before it. LoadBack needs the
// resource packs on the disk, while the bundles are handed to it as bytes.
Engine::Bytes Packer::WriteCollection(const std::vector<Source*>& sources, const std::string& bundleFile) {
    Engine::ArchiveWriter writer;
    Value assets = Value::Array();
    const auto nameAsset = [this](const Engine::Asset& asset) { return NameAsset(asset); };
    // Names an object by the template whose root it is; a component is first traced to its object.
    // The root of the built-in `Prefabs/UI/Row` gives `@Prefabs/UI/Row`. A child deeper in a tree
    // is not in m_ByRoot and gives an empty value.
    const auto nameOutside = [this](Engine::Referable& object) -> Value {
        const auto* component = dynamic_cast<Engine::Component*>(&object);
        const Engine::Referable* root = component ? &component->Object() : &object;
        const auto found = m_ByRoot.find(root);
        return found == m_ByRoot.end() ? Value() : Value("@" + NameAsset(*found->second->built).Text());
    };
    int number = 0;
    for (Source* source : sources) {
        // A source that did not build takes neither an entry nor a number, so the entries are
        // numbered without gaps.
        if (!source->built) {
            continue;
        }
        // A scene was built as a template and is stored as one, so in the index only its path
        // still tells that it is a scene.
        const std::string className =
            source->className == "Scene" ? std::string(Engine::PackFormat::kTemplateClass) : source->className;
        // The same split as in Build: a clip without bytes was filled from its definition, so it
        // is written as fields.
        const bool isWav = className == Engine::PackFormat::kAudioClipClass && !source->bytes.empty();
        const bool isRaw =
            className == Engine::PackFormat::kTextureClass || className == Engine::PackFormat::kTextClass || isWav;
        // The number keeps entry names apart whatever the assets are called, and the ending
        // follows the form of the data. If the third asset is a text and the fourth a prefab, they
        // become `2.bytes` and `3.msgpack`.
        const std::string entry = std::to_string(number++) + (className == Engine::PackFormat::kTextureClass ? ".png"
                                                              : isWav ? std::string(Engine::PackFormat::kWavExtension)
                                                              : isRaw ? ".bytes"
                                                                      : ".msgpack");
        Value answers = Value::Array();
        for (const std::string& answer : source->answers) {
            answers.Push(answer);
        }
        // Inside a bundle the last part of the path is enough, and it must match the reference
        // that NameAsset makes: `Common/Logos/01/primary128` is listed as `primary128`. Built-in
        // assets keep the full path.
        assets.Push(
            Value::Map({{"name", bundleFile.empty() ? source->path : std::string(Names::FileName(source->path))},
                        {"class", className},
                        {"entry", entry},
                        {"answers", answers}}));
        // Raw kinds are stored from the source's bytes, not from the built asset. For an SVG these
        // are already the PNG that ReadAssets made.
        if (isRaw) {
            writer.Add(entry, source->bytes, className != Engine::PackFormat::kTextureClass);
            continue;
        }
        Value data;
        if (source->root) {
            data = Engine::TemplateData::Write(*source->root, nameAsset, nameOutside);
        } else {
            // Taken in Build before `OnLoaded` ran, so that what this call changes in the asset
            // does not reach the pack.
            data = source->written;
        }
        writer.Add(entry, Engine::ToBytes(Engine::EncodeMessagePack(data)));
    }
    writer.Add(std::string(Engine::PackFormat::kIndexEntry),
               Engine::ToBytes(Engine::EncodeMessagePack(Value::Map({{"bundle", bundleFile}, {"assets", assets}}))));
    return writer.Finish();
}

// A file that is missing or cannot be read counts as changed. A failed write is reported as an
// error and does not stop the packing.
void Packer::Write(const fs::path& file, const Engine::Bytes& bytes) {
    if (const std::optional<Engine::Bytes> old = Engine::Files::Read(file); old && *old == bytes) {
        return;  // unchanged files keep their dates
    }
    // Flushed to the disk all at once before the stamp (see Run).
    if (const std::error_code error =
            Engine::Files::WriteAtomically(file, bytes, Engine::Files::Access::Everyone, Engine::Files::Flush::Later)) {
        Diagnostics::FileError(file.string(), "cannot be written: " + error.message());
    }
}

void Packer::WriteMaster() {
    WriteTables(m_Options.project / "content" / "master", Engine::PackedContent::kMasterFile);
    WriteTables(m_Options.project / "tests" / "content" / "master", Engine::PackedContent::kTestMasterFile);
}

// Tables of one name are joined across files: rows of `items` in a.yaml and b.yaml become one
// list, those of a.yaml first. If the folder does not exist, an empty map is still written.
void Packer::WriteTables(const fs::path& root, std::string_view file) {
    Value tables = Value::Map();
    if (fs::exists(root)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
                files.push_back(entry.path());
            }
        }
        // A directory iterator promises no order. Sorting keeps the rows, and so the written
        // bytes, the same from run to run, which lets Write see that nothing has changed.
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
    Write(m_Options.output / file, Engine::ToBytes(Engine::EncodeMessagePack(tables)));
}

// The path below each root is kept, so `content/web/help/a.html` lands in `help/a.html` under the
// web folder. The generated pages come second and so replace a page of the same path from
// content/.
void Packer::CopyWeb() {
    // The pages of content/, then those that the generators write from the master data.
    for (const fs::path& root : {m_Options.project / "content" / "web", m_Options.output / ".generated" / "web"}) {
        if (!fs::exists(root)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                if (const std::optional<Engine::Bytes> bytes = Engine::Files::Read(entry.path())) {
                    Write(m_Options.output / Engine::PackedContent::kWebFolder / fs::relative(entry.path(), root),
                          *bytes);
                }
            }
        }
    }
}

// Works on the engine's global state: it resets the world before and after, and points
// PackedContent at the output until the end, where the old directory and test flag are put back.
// Faults arrive in two ways, as error lines in the log and as exceptions from reading a pack.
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
        // The exchange empties the list while handing it over, so that a line is reported once and
        // not again for the next asset.
        for (const std::string& failure : std::exchange(failures, {})) {
            Diagnostics::FileError(what, "does not load back: " + failure);
        }
    };
    // The bundles are opened before any asset is loaded and are held until the end, since an asset
    // may refer into another bundle.
    std::vector<std::shared_ptr<Engine::Bundle>> open;
    for (const auto& [file, bytes] : bundles) {
        open.push_back(Engine::Bundle::Open(bytes));
    }
    for (const fs::path& pack : {m_Options.output / Engine::PackedContent::kResourcesFile,
                                 m_Options.output / Engine::PackedContent::kTestResourcesFile}) {
        // Has to be set before loading, because Resources::Load is given only a name and cannot be
        // told which of the two packs is meant.
        Engine::PackedContent::SetUsesTestResources(pack.filename() == Engine::PackedContent::kTestResourcesFile);
        try {
            const std::shared_ptr<Engine::Archive> archive = Engine::Archive::FromFile(pack);
            // This collection only supplies the names; the loading itself goes through Resources,
            // as in the game.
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
        // Finds the bytes that belong to the opened bundle by its file name, to list the names
        // that it should be able to load.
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

}  // namespace Pack::Detail
