/*
 * Builds, in memory, the archives that the tests serve as bundles. Each one has an index entry, a
 * MessagePack map that names the bundle and lists its assets, and beside it the entries that hold
 * the assets' data. `Listed` writes one line of that index, and `EntryOf` makes the manifest entry
 * for finished bytes, so a test builds a bundle first and describes it afterwards.
 */
#include "tests/platform/TestBundles.h"

#include "engine/assets/Archive.h"
#include "engine/assets/AssetCollection.h"
#include "engine/assets/TemplateData.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/reflect/Encoding.h"
#include "engine/scene/SceneObject.h"

namespace Testing {
namespace {

using Engine::Value;

Engine::Bytes Encode(const Value& value) {
    return Engine::ToBytes(Engine::EncodeMessagePack(value));
}

// `entry` has to be the exact name under which the data is added to the archive, as it is the link
// between the index and the content.
Value Listed(const std::string& name, const std::string& className, const std::string& entry) {
    return Value::Map({{"name", name}, {"class", className}, {"entry", entry}, {"answers", Value::Array()}});
}

}  // namespace

// The pair {"Tips", "tips"} gives an asset "Tips" whose data is the entry "Tips.txt" with the
// content "tips". Names have to differ within a bundle, since the entry name is made from them.
Engine::Bytes TextBundle(const std::string& bundleFile, const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<Value> listed;
    for (const auto& [name, text] : texts) {
        listed.push_back(Listed(name, std::string(Engine::PackFormat::kTextClass), name + ".txt"));
    }
    Engine::ArchiveWriter writer;
    writer.Add(std::string(Engine::PackFormat::kIndexEntry),
               Encode(Value::Map({{"bundle", bundleFile}, {"assets", Value::Array(std::move(listed))}})));
    for (const auto& [name, text] : texts) {
        writer.Add(name + ".txt", Engine::ToBytes(text));
    }
    return writer.Finish();
}

// The tree is written from real scene objects, built only for this and destroyed again, so the
// function needs a running engine world.
Engine::Bytes TemplateBundle(const std::string& bundleFile, const std::string& name) {
    const Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::CreateInert(name);
    Engine::SceneObject::Create("Child", root);
    const Value tree =
        Engine::TemplateData::Write(*root, [](const Engine::Asset& asset) { return Value(asset.Name()); });
    // After the tree is written, which reads the live object, and before returning, so that the
    // test's world does not keep the root.
    Engine::DestroyImmediate(root);
    Engine::ArchiveWriter writer;
    writer.Add(std::string(Engine::PackFormat::kIndexEntry),
               Encode(Value::Map({{"bundle", bundleFile},
                                  {"assets", Value::Array({Listed(name, std::string(Engine::PackFormat::kTemplateClass),
                                                                  "template.msgpack")})}})));
    writer.Add("template.msgpack", Encode(tree));
    return writer.Finish();
}

// The index gives the bundle the name "a", under which the tests put it on the server. The entries
// go in as they are given; nothing checks that their bundles exist or that their hashes fit.
Engine::Bytes ManifestBundle(const std::vector<Engine::BundleManifest::Entry>& entries) {
    std::vector<Value> bundles;
    for (const Engine::BundleManifest::Entry& entry : entries) {
        // Each dependency becomes a value holding its name; an entry without any gives an empty
        // array, so the key is always present.
        std::vector<Value> dependencies(entry.dependencies.begin(), entry.dependencies.end());
        bundles.push_back(Value::Map(
            {{"name", entry.name}, {"hash", entry.hash}, {"dependencies", Value::Array(std::move(dependencies))}}));
    }
    Engine::ArchiveWriter writer;
    writer.Add(std::string(Engine::PackFormat::kIndexEntry),
               Encode(Value::Map({{"bundle", "a"},
                                  {"assets", Value::Array({Listed(std::string(Engine::BundleManifest::kAssetName),
                                                                  "BundleManifest", "manifest.msgpack")})}})));
    writer.Add("manifest.msgpack",
               Encode(Value::Map({{"bundles", Value::Array(std::move(bundles))}, {"aliases", Value::Array()}})));
    return writer.Finish();
}

// The MD5 is taken over the whole archive and gives 32 hex digits. Pass the same bytes that the
// server gets, as a bundle built with other content has another hash. The entry names no
// dependencies.
Engine::BundleManifest::Entry EntryOf(const std::string& bundleFile, const Engine::Bytes& bytes) {
    return {bundleFile, Engine::Text::ToHex(Engine::Crypto::Md5(bytes)), {}};
}

}  // namespace Testing
