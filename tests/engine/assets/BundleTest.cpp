/*
 * Builds small archives in memory and checks how bundles, their assets, built-in resources,
 * manifests and asset names are read from them. The helpers encode an index and its entries as
 * MessagePack and pack them into a zip, which a test opens at one of three levels: the raw
 * archive, the collection of assets listed in its index, or the bundle that loads and holds those
 * assets. Loads run within the call or end at a later frame, so tests of the second kind pump
 * frames until they are done. Many tests damage bytes or the index on purpose and expect a logged
 * warning or error rather than a crash.
 */
#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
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
#include "engine/audio/AudioDevice.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/PendingWork.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Has one field for each kind of reference a template can carry: an object, a component, a picture
// and a mesh, with a plain number beside them.
class AssetProbe final : public Component {
public:
    Ref<SceneObject> m_Target;
    Ref<AssetProbe> m_Partner;
    std::shared_ptr<Texture> m_Picture;
    std::shared_ptr<Mesh> m_Shape;
    int m_Count = 0;

    // Stored data uses the names without prefix and in lower case, such as count for m_Count,
    // while error messages give the field's own name.
    REFLECT(AssetProbe, Component, m_Target, m_Partner, m_Picture, m_Shape, m_Count)
};

REGISTER(AssetProbe)

Bytes Encode(const Value& value) {
    return ToBytes(EncodeMessagePack(value));
}

// Makes one line of a bundle's index. The answers are further names or patterns under which the
// asset can be found, besides its own name.
Value Listed(std::string name, std::string className, std::string entry, std::vector<Value> answers = {}) {
    return Value::Map({{"name", std::move(name)},
                       {"class", std::move(className)},
                       {"entry", std::move(entry)},
                       {"answers", Value::Array(std::move(answers))}});
}

// Two wide and three high, so that swapped dimensions would show.
Bytes Picture() {
    return Image(2, 3, Color32(255, 0, 0, 255)).EncodePng();
}

/// A bundle "ui__row.abpack" of a picture, a data table with stand-ins, and a template whose fields refer to objects
/// inside it and to the picture.
Bytes RowBundle() {
    // Inert, because the tree is merely a model to be written and should not take part in the
    // scene.
    const Ref<SceneObject> root = SceneObject::CreateInert("Row");
    const Ref<SceneObject> icon = SceneObject::Create("Icon", root);
    icon->SetLocalPosition({1, 2, 3});
    const Ref<AssetProbe> first = root->AddComponent<AssetProbe>();
    const Ref<AssetProbe> second = icon->AddComponent<AssetProbe>();
    first->m_Target = icon;
    first->m_Partner = second;
    first->m_Count = 7;
    auto picture = std::make_shared<Texture>(Image(1, 1));
    picture->SetName("icon");
    // The name differs in case from the index's "Icon", so the reference also tests that case is
    // ignored.
    first->m_Picture = picture;
    // The callback turns an asset into a reference of bundle and name, so the template holds no
    // picture data of its own.
    const Value tree = TemplateData::Write(
        *root, [](const Asset& asset) { return Value(PackFormat::BundleReference("ui__row.abpack", asset.Name())); });
    // The written tree no longer needs the objects, and leaving them would disturb tests that
    // count inert roots.
    DestroyImmediate(root);

    ArchiveWriter writer;
    // The index has to name this bundle as the template's references do, or they would not lead
    // back to it.
    writer.Add(std::string(PackFormat::kIndexEntry),
               Encode(Value::Map({{"bundle", "ui__row.abpack"},
                                  {"assets", Value::Array({Listed("Icon", "Texture", "icon.png"),
                                                           Listed("Table", "DataAsset", "table.msgpack", {"tab*"}),
                                                           Listed("Other", "DataAsset", "other.msgpack", {"t*"}),
                                                           Listed("Row", "Template", "row.msgpack")})}})));
    // Passing false stores the bytes as they are instead of deflating them.
    writer.Add("icon.png", Picture(), false);
    writer.Add("table.msgpack", Encode(Value::Map({{"data", Value::Array({1, 2})}})));
    writer.Add("other.msgpack", Encode(Value::Map({{"data", "other"}})));
    writer.Add("row.msgpack", Encode(tree));
    return writer.Finish();
}

using BundleTest = Testing::EngineTest;

TEST_F(BundleTest, ARoundTripGivesPicturesTablesAndTemplatesWhoseCopiesReferToThemselves) {
    const std::shared_ptr<Bundle> bundle = Bundle::Open(RowBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->FileName(), "ui__row.abpack");

    // Folder, case and extension are all ignored in a bundle's names.
    const std::shared_ptr<Texture> icon = bundle->Load<Texture>("Textures/ICON.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 2);
    EXPECT_EQ(icon->Height(), 3);
    EXPECT_EQ(bundle->Load<Texture>("icon"), icon) << "an asset still held is given again";
    EXPECT_FALSE(bundle->Load<DataAsset>("icon")) << "the class must fit";

    // An exact name, then a longer pattern before a shorter.
    EXPECT_EQ(bundle->Load<DataAsset>("table")->Name(), "Table");
    // Both "tab*" and "t*" fit "tablet", and the longer one wins; "toast" fits just the shorter.
    EXPECT_EQ(bundle->Load<DataAsset>("tablet")->Name(), "Table");
    EXPECT_EQ(bundle->Load<DataAsset>("toast")->Name(), "Other");
    EXPECT_TRUE(bundle->IsNamed(bundle->Load("tablet"), "tablet"));
    EXPECT_FALSE(bundle->IsNamed(bundle->Load("toast"), "tablet"));

    const Ref<SceneObject> row = bundle->Load<SceneObject>("row");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsInert());
    // Asking for a component of a template gives the one on its root.
    EXPECT_EQ(bundle->Load<AssetProbe>("row"), row->GetComponent<AssetProbe>());

    const Ref<SceneObject> copy = Instantiate(row);
    const Ref<AssetProbe> probe = copy->GetComponent<AssetProbe>();
    EXPECT_EQ(copy->Name(), "Row(Clone)");
    EXPECT_EQ(probe->m_Count, 7);
    // References within the tree must point into the copy, not back at the template, while the
    // picture is shared between them.
    EXPECT_EQ(probe->m_Target, copy->Find("Icon"));
    EXPECT_EQ(probe->m_Partner, copy->Find("Icon")->GetComponent<AssetProbe>());
    EXPECT_EQ(probe->m_Picture, icon);
    EXPECT_EQ(copy->Find("Icon")->LocalPosition(), Vector3(1, 2, 3));

    bundle->Close();
    // A closed bundle gives nothing, not even an asset that is still held, but it can still tell
    // the names of what it gave out.
    EXPECT_FALSE(bundle->Load("icon"));
    EXPECT_EQ(icon->Width(), 2) << "loaded assets outlive the file";
    EXPECT_TRUE(bundle->IsNamed(icon, "ICON"));
}

TEST_F(BundleTest, ATemplatesTreeLastsAsLongAsItsAssetAndNoLonger) {
    std::shared_ptr<Bundle> bundle = Bundle::Open(RowBundle());
    ASSERT_TRUE(bundle);
    const Ref<SceneObject> row = bundle->Load<SceneObject>("row");
    ASSERT_TRUE(row);
    // Counted with the template loaded, so the template is one of these roots.
    const size_t inertRoots = ObjectStore::Roots(true).size();
    bundle->Close();
    RunFrames(2);
    EXPECT_TRUE(row) << "a closed bundle still holds its templates";
    const Ref<SceneObject> copy = Instantiate(row);

    // Opening the bundle again, as the next match does, must not leave the old tree behind.
    bundle = Bundle::Open(RowBundle());
    // Assigning the new bundle released the old one. The loaded row replaces its predecessor, so
    // the count of inert roots stays as it was.
    ASSERT_TRUE(bundle->Load<SceneObject>("row"));
    // The old tree goes at a frame, not at the moment its bundle is released.
    RunFrames(1);
    // A Ref to a destroyed object tests as false.
    EXPECT_FALSE(row);
    EXPECT_EQ(ObjectStore::Roots(true).size(), inertRoots);
    EXPECT_TRUE(copy) << "copies are the scene's own";
    // With the last bundle gone its template goes too, which leaves one root fewer than at the
    // count.
    bundle = nullptr;
    RunFrames(1);
    EXPECT_EQ(ObjectStore::Roots(true).size(), inertRoots - 1);
}

TEST_F(BundleTest, APictureDecodedWithItsBytesGivesTheTextureThatDrawingWouldHaveDecoded) {
    const std::shared_ptr<Archive> archive = Archive::FromBytes(RowBundle());
    const std::shared_ptr<AssetCollection> assets = AssetCollection::Read(*archive);
    // Candidates() gives positions in the index, best match first.
    const size_t entry = assets->Candidates("icon").front();
    EXPECT_FALSE(assets->Decode(*archive, entry).pixels) << "left to the first draw unless asked";

    AssetCollection::Decoded ahead = assets->Decode(*archive, entry, true);
    ASSERT_TRUE(ahead.pixels);
    // Decoding and building are separate steps; building takes over the decoded data, which is why
    // it is moved in.
    const std::shared_ptr<Texture> texture = AssetCast<Texture>(assets->Build(std::move(ahead)));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "Icon");
    // The same bytes decoded by the ordinary route serve as the measure.
    const Image expected = Texture::FromEncoded(Picture())->Pixels();
    ASSERT_EQ(texture->Pixels().Width(), expected.Width());
    ASSERT_EQ(texture->Pixels().Height(), expected.Height());
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), expected.Pixels()));
}

TEST_F(BundleTest, LoadsAsynchronouslyAtALaterFrame) {
    const BundleLoad opening = Bundle::OpenAsync(RowBundle());
    // Even a small bundle must not be ready within the call that asks for it.
    EXPECT_FALSE(opening->IsDone());
    ASSERT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
    const std::shared_ptr<Bundle> bundle = opening->Result();
    ASSERT_TRUE(bundle);

    const AssetLoad icon = bundle->LoadAsync("icon", AssetType::Of<Texture>());
    const AssetLoad missing = bundle->LoadAsync("nothing");
    const auto all = bundle->LoadAllAsync();
    ASSERT_TRUE(RunUntil([&] { return icon->IsDone() && missing->IsDone() && all->IsDone(); }));
    EXPECT_TRUE(AssetCast<Texture>(icon->Result()));
    // A missing asset still ends its load, with an empty result, so whoever waits is not left
    // hanging.
    EXPECT_FALSE(missing->Result());
    EXPECT_EQ(all->Result().size(), 4U);

    const std::filesystem::path file = TempDirectory() / "row.abpack";
    // WriteAtomically returns an error, which is false when the writing succeeded; hence the
    // negative assertion here and elsewhere.
    ASSERT_FALSE(Files::WriteAtomically(file, RowBundle()));
    const BundleLoad fromFile = Bundle::OpenFileAsync(file);
    const BundleLoad noFile = Bundle::OpenFileAsync(TempDirectory() / "none.abpack");
    ASSERT_TRUE(RunUntil([&] { return fromFile->IsDone() && noFile->IsDone(); }));
    EXPECT_TRUE(fromFile->Result());
    EXPECT_FALSE(noFile->Result());
}

TEST_F(BundleTest, AFileCheckedAheadOfItsOpeningIsStillRefusedOnceItsBytesDiffer) {
    // Too large to open within the call, with a stored entry whose bytes only the digest tells apart.
    Bytes filler(200 * 1024);
    // Fills the bytes with a varied but repeatable pattern.
    for (size_t i = 0; i < filler.size(); ++i) filler[i] = static_cast<uint8_t>((i * 7919u) >> 5);
    const Bytes index = Encode(
        Value::Map({{"bundle", "big.abpack"}, {"assets", Value::Array({Listed("Table", "DataAsset", "a.msgpack")})}}));
    ArchiveWriter writer;
    writer.Add(std::string(PackFormat::kIndexEntry), index);
    writer.Add("a.msgpack", Encode(Value::Map({{"data", 1}})));
    writer.Add("filler.bin", filler, false);
    const Bytes intact = writer.Finish();
    // Digests are handed to the bundle as hexadecimal text.
    const std::string md5 = Text::ToHex(Crypto::Md5(intact));
    Bytes damaged = intact;
    // The filler makes up nearly the whole file, so the middle lies inside it. One flipped bit
    // there leaves the headers, the index and the table readable.
    damaged[intact.size() / 2] ^= 0x10;

    // Tells whether the file opens under the digest of the intact bytes, whatever the file holds
    // now.
    const auto opens = [&](const std::filesystem::path& file) {
        const BundleLoad opening = Bundle::OpenFileAsync(file, md5);
        EXPECT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
        return opening->Result() != nullptr;
    };
    const std::filesystem::path file = TempDirectory() / "big.abpack";
    ASSERT_FALSE(Files::WriteAtomically(file, intact));
    Bundle::CheckAhead(file, md5);
    EXPECT_TRUE(opens(file));

    // Rewritten since it was checked: checked again at its opening.
    ASSERT_FALSE(Files::WriteAtomically(file, damaged));
    EXPECT_FALSE(opens(file));
    // Checked ahead as it is now: found to differ, and so refused as ever.
    Bundle::CheckAhead(file, md5);
    EXPECT_FALSE(opens(file));
    // Two openings were refused and two warnings are expected, so a check ahead does not add
    // another for the same file.
    const size_t refusals = std::ranges::count_if(LogLines(), [](const LogLine& line) {
        return line.level == LogLevel::Warning &&
               Text::Contains(line.text, "does not have the digest it was stored under");
    });
    EXPECT_EQ(refusals, 2U);
}

TEST_F(BundleTest, AKeptBundleIsWhatALaterOpenOfItsFileTakesByAnyPathUntilTheFileChanges) {
    const Bytes bytes = RowBundle();
    const std::string md5 = Text::ToHex(Crypto::Md5(bytes));
    const std::filesystem::path file = TempDirectory() / "ui__row.abpack";
    const std::filesystem::path link = TempDirectory() / "cached.abpack";
    ASSERT_FALSE(Files::WriteAtomically(file, bytes));
    std::filesystem::create_symlink(file, link);
    // Keep() returns how many files it kept. Neither a wrong digest nor a missing file may stop it
    // or count.
    EXPECT_EQ(Bundle::Keep({{file, "0" + md5.substr(1)}, {TempDirectory() / "none.abpack", md5}}), 0U)
        << "a file of another digest, or none, is not kept";
    EXPECT_EQ(Bundle::Keep({{file, md5}}), 1U);
    // Lets go of its bundle on return, so an asset can be the same at the next call because the
    // kept bundle still holds it, not because this helper does.
    const auto iconOf = [&](const std::filesystem::path& path) {
        const BundleLoad opening = Bundle::OpenFileAsync(path, md5);
        EXPECT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
        const std::shared_ptr<Bundle> bundle = opening->Result();
        EXPECT_TRUE(bundle);
        return bundle ? bundle->Load<Texture>("Icon") : nullptr;
    };
    // Each open takes the kept bundle, whose assets were built as it was kept: the same asset, by either path.
    const std::shared_ptr<Texture> first = iconOf(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(iconOf(link), first);
    // Opens are listed by the path that was asked for, in their order; keeping a file does not add
    // to them.
    EXPECT_EQ(Bundle::FilesOpened(), (std::vector<std::filesystem::path>{file, link}));
    // Written again, the file is read again.
    ASSERT_FALSE(Files::WriteAtomically(file, bytes));
    // The bytes are the same as before, so it is the rewriting of the file and not its content
    // that ends the keeping. The link leads to the same file and has to notice as well.
    const std::shared_ptr<Texture> again = iconOf(link);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(Bundle::Keep({{file, md5}}), 1U);
    // Comparing with a texture that is still held rules out a new object at the same address.
    EXPECT_NE(iconOf(file), again) << "kept anew";
}

TEST_F(BundleTest, LoadsOfAllThatOverlapDecodeTheBundleOnce) {
    const BundleLoad opening = Bundle::OpenAsync(RowBundle());
    ASSERT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
    const std::shared_ptr<Bundle> bundle = opening->Result();
    ASSERT_TRUE(bundle);

    auto first = bundle->LoadAllAsync();
    auto second = bundle->LoadAllAsync();
    EXPECT_EQ(first, second) << "the second name waits for the same load";
    // Counted by its label, which has to match the text the engine registers for this kind of
    // load.
    EXPECT_EQ(std::ranges::count(PendingWork::OutstandingLabels(), std::string("all assets of a bundle")), 1);
    ASSERT_TRUE(RunUntil([&] { return first->IsDone(); }));
    EXPECT_EQ(second->Result().size(), 4U);

    // Both holders have to let go, since either of them alone would keep the finished load alive
    // to be shared.
    first = nullptr;
    second = nullptr;
    const auto later = bundle->LoadAllAsync();
    EXPECT_FALSE(later->IsDone()) << "once nobody holds the last result, a load of all starts afresh";
}

/// Sets the declared size of every entry, in the local and the central headers, to four gigabytes less one.
Bytes WithHugeDeclaredSizes(Bytes zip) {
    // A central header has 46 fixed bytes, so stopping there keeps the writes below within the
    // array for both kinds of header.
    for (size_t i = 0; i + 46 < zip.size(); ++i) {
        // Zip numbers are little-endian. The fourth byte is widened first, because a value of 128
        // or more shifted by 24 would not fit a signed int.
        const uint32_t signature = zip[i] | zip[i + 1] << 8 | zip[i + 2] << 16 | uint32_t{zip[i + 3]} << 24;
        // The uncompressed size stands 22 bytes into a local header and 24 bytes into a central
        // one. Zero means that no header starts here, and the loop below then does nothing.
        const size_t at = signature == 0x04034b50 ? i + 22 : signature == 0x02014b50 ? i + 24 : 0;
        for (size_t b = 0; at && b < 4; ++b) {
            zip[at + b] = 0xff;
        }
    }
    return zip;
}

// Packs the entries in the order given, with the writer's default compression.
Bytes ArchiveOf(std::vector<std::pair<std::string, Bytes>> entries) {
    ArchiveWriter writer;
    for (auto& [name, content] : entries) {
        writer.Add(name, std::move(content));
    }
    return writer.Finish();
}

/// A bundle "ui__shape.abpack": a template whose probe names the bundle's mesh, the mesh, an animator controller, and
/// a controller without a state, which cannot be made.
Bytes ShapeBundle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Shape");
    mesh->SetVertices({{.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}}});
    mesh->SetTriangles({0, 1, 2});
    WriteContext content(Style::Content);
    // Written through the mesh's own reflection, so the entry has the form that loading expects.
    const Value shape = mesh->Reflect().Write(content);

    const Ref<SceneObject> root = SceneObject::CreateInert("Holder");
    // The template names the mesh, which is also an entry of this bundle. Holder is listed before
    // Shape, so the reference must be met although the mesh comes later in the list.
    root->AddComponent<AssetProbe>()->m_Shape = mesh;
    const Value tree = TemplateData::Write(
        *root, [](const Asset& asset) { return Value(PackFormat::BundleReference("ui__shape.abpack", asset.Name())); });
    DestroyImmediate(root);

    const Value controller = Value::Map({{"clips", Value::Array({Value::Map({{"name", "Wave"}, {"length", 1.0}})})},
                                         {"states", Value::Array({Value::Map({{"name", "Idle"}, {"clip", "Wave"}})})}});
    return ArchiveOf(
        {{std::string(PackFormat::kIndexEntry),
          Encode(Value::Map({{"bundle", "ui__shape.abpack"},
                             {"assets", Value::Array({Listed("Holder", "Template", "holder.msgpack"),
                                                      Listed("Shape", "Mesh", "shape.msgpack"),
                                                      Listed("Moves", "AnimatorController", "moves.msgpack"),
                                                      Listed("Still", "AnimatorController", "still.msgpack")})}}))},
         {"holder.msgpack", Encode(tree)},
         {"shape.msgpack", Encode(shape)},
         {"moves.msgpack", Encode(controller)},
         {"still.msgpack", Encode(Value::Map({{"states", Value::Array()}}))}});
}

TEST_F(BundleTest, MeshesAndControllersAreMadeAwayFromTheGameThreadAndTemplatesOfTheBundleTakeThem) {
    const std::shared_ptr<Archive> archive = Archive::FromBytes(ShapeBundle());
    const std::shared_ptr<AssetCollection> assets = AssetCollection::Read(*archive);
    // Decodes afresh at each call and does not build, so it shows what decoding alone can make.
    const auto decode = [&](std::string_view name) {
        return assets->Decode(*archive, assets->Candidates(name).front());
    };
    const std::shared_ptr<Mesh> made = AssetCast<Mesh>(decode("Shape").made);
    ASSERT_TRUE(made) << "a mesh is made with its decoding";
    EXPECT_EQ(made->Name(), "Shape");
    EXPECT_EQ(made->Triangles().size(), 3U);
    EXPECT_TRUE(AssetCast<AnimatorController>(decode("Moves").made));
    // No error is expected up to this point: decoding keeps silent about the faulty controller,
    // and the report comes with the load below.
    EXPECT_FALSE(decode("Still").made) << "what cannot be made is left to the game's thread, which tells why";
    EXPECT_FALSE(decode("Holder").made) << "object trees are made on the game's thread";

    const BundleLoad opening = Bundle::OpenAsync(ShapeBundle());
    ASSERT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
    const std::shared_ptr<Bundle> bundle = opening->Result();
    ASSERT_TRUE(bundle);
    const auto all = bundle->LoadAllAsync();
    // Set before the waiting, because the error is logged while the load runs.
    ExpectError("ui__shape.abpack: asset Still: a controller needs a state");
    ASSERT_TRUE(RunUntil([all] { return all->IsDone(); }));
    // Four assets are listed, but Still cannot be made and is left out. The others keep the
    // index's order: Holder at 0, Shape at 1, Moves at 2.
    ASSERT_EQ(all->Result().size(), 3U);
    const Ref<SceneObject> holder = TemplateRoot(all->Result()[0]);
    ASSERT_TRUE(holder);
    const std::shared_ptr<Mesh> shape = AssetCast<Mesh>(all->Result()[1]);
    ASSERT_TRUE(shape);
    EXPECT_EQ(holder->GetComponent<AssetProbe>()->m_Shape, shape) << "the template names the mesh that the list holds";
    EXPECT_EQ(shape->Triangles(), Mesh::Indices({0, 1, 2}));
    EXPECT_EQ(bundle->Load<Mesh>("shape"), shape);
    // The stored state was named "Idle", so finding it by hash shows that the controller was built
    // and not merely read.
    EXPECT_TRUE(AssetCast<AnimatorController>(all->Result()[2])->FindState(NameHash("Idle")));
}

TEST_F(BundleTest, WhatIsNoIntactBundleIsRefusedWithAWarning) {
    Bytes truncated = RowBundle();
    // Cutting the file in half loses the central directory, which a zip keeps at its end.
    truncated.resize(truncated.size() / 2);
    // Good in itself, so a case that uses it fails for its own reason: a bad entry name in one, a
    // missing entry in another.
    const Bytes index = Encode(Value::Map({{"assets", Value::Array({Listed("A", "DataAsset", "a.msgpack")})}}));
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"not a zip", ToBytes("PK\3\4 but nothing more")},
        {"truncated", truncated},
        {"a name that climbs out", ArchiveOf({{"../index.msgpack", index}, {"a.msgpack", Encode(Value::Map())}})},
        {"no index", ArchiveOf({{"a.msgpack", Encode(Value::Map())}})},
        {"an index that is no map", ArchiveOf({{"index.msgpack", Encode(Value::Array({1, 2}))}})},
        {"an index naming a missing entry", ArchiveOf({{"index.msgpack", index}})},
        {"an index that is no MessagePack", ArchiveOf({{"index.msgpack", ToBytes("\xc1\xc1")}})},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(Bundle::Open(bytes)) << what;
    }
    const size_t warnings = std::ranges::count_if(LogLines(), [](const LogLine& line) {
        return line.level == LogLevel::Warning && line.text.starts_with("not an intact bundle");
    });
    // Each refused case must give one warning of this kind, so neither silence nor a repeated
    // message passes.
    EXPECT_EQ(warnings, cases.size());
}

TEST_F(BundleTest, DamagedOrHostileAssetsAreErrorsAndNotCrashes) {
    // The index itself is sound, so the bundle opens and each asset fails by itself when it is
    // loaded.
    const Value index = Value::Map({{"bundle", "bad.abpack"},
                                    {"assets", Value::Array({Listed("Garbage", "DataAsset", "garbage.msgpack"),
                                                             Listed("Typed", "Texture", "typed.msgpack"),
                                                             Listed("Fields", "Template", "fields.msgpack"),
                                                             Listed("Unknown", "NoSuchClass", "unknown.msgpack"),
                                                             Listed("Picture", "Texture", "picture.png")})}});
    // Each field is wrong in its own way: text for a number, an object that the tree does not
    // have, and a bundle that is not open.
    const Value badFields =
        Value::Map({{"name", "Root"},
                    {"components", Value::Array({Value::Array({"AssetProbe", Value::Map({
                                                                                 {"count", "many"},
                                                                                 {"target", 99},
                                                                                 {"picture", "nowhere:x"},
                                                                             })})})}});
    const std::shared_ptr<Bundle> bundle = Bundle::Open(ArchiveOf({
        {"index.msgpack", Encode(index)},
        {"garbage.msgpack", ToBytes("\xdd\xff\xff\xff\xff")},
        {"typed.msgpack", Encode(Value::Map({{"data", 5}}))},
        {"fields.msgpack", Encode(badFields)},
        {"unknown.msgpack", Encode(Value::Map())},
        {"picture.png", ToBytes("no picture at all")},
    }));
    ASSERT_TRUE(bundle);
    // The expected errors are announced before the loads, which log them as they run.
    ExpectError("bad.abpack: asset Garbage");
    ExpectError("bad.abpack: asset Typed");
    ExpectError("no asset class 'NoSuchClass'");
    ExpectError("bad.abpack: asset Picture");
    ExpectError("AssetProbe.m_Count: expected an integer");
    ExpectError("AssetProbe.m_Target: no");
    ExpectError("the bundle nowhere is not open");
    EXPECT_FALSE(bundle->Load("garbage"));
    EXPECT_FALSE(bundle->Load("typed"));
    EXPECT_FALSE(bundle->Load("unknown"));
    EXPECT_FALSE(bundle->Load("picture"));
    const Ref<AssetProbe> probe = bundle->Load<AssetProbe>("fields");
    ASSERT_TRUE(probe) << "what can be read of a template is kept";
    // The unreadable value leaves the field at its default rather than at something half
    // converted.
    EXPECT_EQ(probe->m_Count, 0);

    // A zip bomb: an entry that claims more than any asset may have.
    Bytes bomb = WithHugeDeclaredSizes(ArchiveOf(
        {{"index.msgpack", Encode(Value::Map({{"bundle", "bomb.abpack"},
                                              {"assets", Value::Array({Listed("A", "DataAsset", "a.msgpack")})}}))},
         {"a.msgpack", Bytes(1000, 0)}}));
    // Refused at opening, before anything is inflated to the size it claims.
    EXPECT_FALSE(Bundle::Open(bomb));
}

TEST_F(BundleTest, AnEntrySpoiledOnTheWayIsDamagedThoughItStillReads) {
    // Stored as it is, so that a changed byte still reads, and only the checksum tells.
    Bytes content(4000);
    for (size_t i = 0; i < content.size(); ++i) {
        // The pattern repeats after 251 bytes.
        content[i] = static_cast<uint8_t>(i * 31 % 251);
    }
    ArchiveWriter writer;
    writer.Add("table.bin", content, false);
    const Bytes intact = writer.Finish();
    // Finds the stored bytes inside the zip. As the pattern repeats, the first match is at 1000 -
    // 3 * 251 = 247 in the entry and not at 1000, which is still well inside its data.
    const auto data = std::ranges::search(intact, std::span(content).subspan(1000, 64));
    ASSERT_FALSE(data.empty());
    Bytes spoiled = intact;
    // One bit is flipped; lengths and headers stay as they were, so the entry can be read in full.
    spoiled[static_cast<size_t>(data.begin() - intact.begin())] ^= 0x01;

    // The intact archive is read first to show that the refusal below comes from the changed bit.
    EXPECT_EQ(Archive::FromBytes(intact)->Read("table.bin"), content);
    EXPECT_THROW(Archive::FromBytes(spoiled)->Read("table.bin"), ArchiveError);
}

TEST_F(BundleTest, TheHeadOfAnEntryIsItsFirstBytesWithTheSizeOfAllOfIt) {
    Bytes content(10000);
    for (size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<uint8_t>(i * 7 % 253);
    }
    ArchiveWriter writer;
    writer.Add("deflated.bin", content);
    writer.Add("stored.bin", content, false);
    const std::shared_ptr<Archive> archive = Archive::FromBytes(writer.Finish());
    for (const char* name : {"deflated.bin", "stored.bin"}) {
        size_t size = 0;
        // The head is limited to 100 bytes, while size reports the length of the whole entry.
        EXPECT_EQ(archive->ReadHead(name, 100, size), Bytes(content.begin(), content.begin() + 100)) << name;
        EXPECT_EQ(size, content.size()) << name;
        // Asking for more than there is gives the whole entry, neither padded nor refused.
        EXPECT_EQ(archive->ReadHead(name, 20000, size), content) << name;
        EXPECT_EQ(size, content.size()) << name;
    }
    size_t size = 0;
    EXPECT_THROW(archive->ReadHead("none.bin", 100, size), ArchiveError);
    // A kept entry gives its head and stays kept for the whole read.
    archive->KeepInflated([](std::string_view name) { return name == "deflated.bin"; });
    EXPECT_EQ(archive->ReadHead("deflated.bin", 10, size), Bytes(content.begin(), content.begin() + 10));
    EXPECT_EQ(archive->Read("deflated.bin"), content);
}

TEST_F(BundleTest, AnArchiveReadFromItsFileReadsTheFileItOpenedEntryByEntry) {
    ArchiveWriter first;
    // 3000 equal bytes are deflated and the second entry is stored, so both ways of reading from a
    // file are covered.
    first.Add("a.bin", Bytes(3000, 1));
    first.Add("b.bin", Bytes{1, 2, 3}, false);
    const Bytes old = first.Finish();
    ArchiveWriter second;
    second.Add("a.bin", Bytes(10, 9));
    const std::filesystem::path file = TempDirectory() / "entries.zip";
    ASSERT_FALSE(Files::WriteAtomically(file, old));
    const std::shared_ptr<Archive> archive = Archive::FromFile(file);
    EXPECT_EQ(archive->Names(), (std::vector<std::string>{"a.bin", "b.bin"}));

    // Another file in its place is not seen: the entries still come from the one that was opened.
    ASSERT_FALSE(Files::WriteAtomically(file, second.Finish()));
    // Read in the reverse of their order in the file, so an entry must be found by its own
    // position.
    EXPECT_EQ(archive->Read("b.bin"), (Bytes{1, 2, 3}));
    EXPECT_EQ(archive->Read("a.bin"), Bytes(3000, 1));
    EXPECT_THROW(archive->Read("c.bin"), ArchiveError);
    // A newly opened archive sees the replacement, which shows that the file really was exchanged.
    EXPECT_EQ(Archive::FromFile(file)->Read("a.bin"), Bytes(10, 9));

    // A spoiled entry is damaged as in memory; what is no archive, or no regular file, is refused.
    Bytes spoiled = old;
    // The bytes can be searched for because this entry was stored without deflating.
    const auto stored = std::ranges::search(spoiled, Bytes{1, 2, 3});
    ASSERT_FALSE(stored.empty());
    // The range refers into spoiled, so this changes the bytes that are written next.
    stored.front() ^= 0x40;
    ASSERT_FALSE(Files::WriteAtomically(file, spoiled));
    EXPECT_THROW(Archive::FromFile(file)->Read("b.bin"), ArchiveError);
    ASSERT_FALSE(Files::WriteAtomically(file, Bytes(100, 7)));
    EXPECT_THROW(Archive::FromFile(file), ArchiveError);
    EXPECT_THROW(Archive::FromFile(TempDirectory()), ArchiveError);
    EXPECT_THROW(Archive::FromFile(TempDirectory() / "none.zip"), ArchiveError);
    // A file that cannot be read gives no digest instead of throwing, unlike opening it as an
    // archive.
    EXPECT_EQ(Crypto::Md5OfFile(TempDirectory() / "none.zip"), std::nullopt);
    EXPECT_EQ(Crypto::Md5OfFile(file), Crypto::Md5(Bytes(100, 7)));
}

TEST_F(BundleTest, ANameFindsExactNamesThenExactAnswersThenLongerPatternsBeforeShorter) {
    // One content serves for every entry, since this test compares positions in the index and
    // loads nothing.
    const Bytes table = Encode(Value::Map({{"data", 1}}));
    const std::shared_ptr<Archive> archive = Archive::FromBytes(ArchiveOf({
        {"index.msgpack",
         Encode(Value::Map(
             {{"bundle", "names.abpack"},
              {"assets", Value::Array({Listed("Alpha", "DataAsset", "0.msgpack", {"BETA"}),
                                       Listed("Beta", "DataAsset", "1.msgpack", {"b*"}),
                                       Listed("Other", "DataAsset", "2.msgpack", {"be*", "beta"}),
                                       Listed("Gamma", "DataAsset", "3.msgpack", {"bet*"}),
                                       Listed("Folder/beta.asset", "DataAsset", "4.msgpack"),
                                       Listed("Delta", "DataAsset", "5.msgpack", {"b*", "beta", "beta"})})}}))},
        {"0.msgpack", table},
        {"1.msgpack", table},
        {"2.msgpack", table},
        {"3.msgpack", table},
        {"4.msgpack", table},
        {"5.msgpack", table},
    }));
    const std::shared_ptr<AssetCollection> assets = AssetCollection::Read(*archive);
    // "Beta" finds the exact names 1 and 4 first, then the exact answers 0, 2 and 5, then 3 by
    // "bet*". Assets 1, 2 and 5 also fit by shorter patterns and 5 lists the name twice, yet each
    // appears once. "bed" takes 2 by "be*" before 1 and 5 by "b*".
    const std::vector<std::pair<const char*, std::vector<size_t>>> cases = {
        {"Beta", {1, 4, 0, 2, 5, 3}},
        {"x/BETA.png", {1, 4, 0, 2, 5, 3}},
        {"bed", {2, 1, 5}},
        {"bx", {1, 5}},
        {"alpha", {0}},
        {"zeta", {}},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(assets->Candidates(name), expected) << name;
    }
}

/// A bundle "sounds.abpack" with one sound, "Beep".
Bytes SoundBundle(const AudioClip& beep) {
    return ArchiveOf(
        {{"index.msgpack", Encode(Value::Map({{"bundle", "sounds.abpack"},
                                              {"assets", Value::Array({Listed("Beep", "AudioClip", "beep.wav")})}}))},
         {"beep.wav", beep.EncodeWav()}});
}

TEST_F(BundleTest, ASoundIsMadeOnceAndKeptUntilItsBundleCloses) {
    const AudioClip beep(std::vector<int16_t>(3000, 1200), 22050);
    std::shared_ptr<Bundle> opened = Bundle::Open(SoundBundle(beep));
    // The second bundle is opened asynchronously and has another sound, so both ways of opening go
    // through the same checks.
    const BundleLoad opening = Bundle::OpenAsync(SoundBundle(AudioClip({7, -7, 7}, 8000)));
    ASSERT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
    for (const std::shared_ptr<Bundle>& bundle : {opened, opening->Result()}) {
        ASSERT_TRUE(bundle);
        std::shared_ptr<AudioClip> clip = bundle->Load<AudioClip>("beep");
        ASSERT_TRUE(clip);
        // A copy of the samples, so that comparing them later does not keep the clip alive.
        const std::vector<int16_t> samples = clip->Samples();
        // Watches the clip without holding it, so what keeps it alive below is the bundle.
        const std::weak_ptr<AudioClip> made = clip;
        clip = nullptr;
        EXPECT_EQ(bundle->Load<AudioClip>("Beep"), made.lock()) << "a sound nobody holds is given again, not made anew";
        EXPECT_EQ(bundle->Load<AudioClip>("Beep")->Samples(), samples);
        {
            // The block ends the life of this load, whose result would otherwise hold the clip
            // past the closing.
            const AssetLoad again = bundle->LoadAsync("beep", AssetType::Of<AudioClip>());
            EXPECT_FALSE(again->IsDone()) << "a load of a held sound still ends at a later frame";
            ASSERT_TRUE(RunUntil([again] { return again->IsDone(); }));
            EXPECT_EQ(again->Result(), made.lock());
        }
        bundle->Close();
        EXPECT_TRUE(made.expired()) << "a closed bundle lets go of its sounds";
        EXPECT_FALSE(bundle->Load("beep"));
    }
    // Asked of a closed bundle with no asset at all, which must answer no rather than fail.
    EXPECT_EQ(opened->IsNamed(nullptr, "beep"), false);

    // Opened anew with another sound of that name, it gives that one.
    opened = Bundle::Open(SoundBundle(AudioClip({5, 6}, 8000)));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Load<AudioClip>("beep")->Samples(), std::vector<int16_t>({5, 6}));
}

TEST_F(BundleTest, ASoundLoadedWithNoDeviceOpenGivesItsSamplesWhenADeviceOpensAfterItsBundleClosed) {
    const AudioClip beep(std::vector<int16_t>(3000, 1200), 22050);
    std::shared_ptr<Bundle> bundle = Bundle::Open(SoundBundle(beep));
    ASSERT_TRUE(bundle);
    // The case depends on the sound being loaded before there is a device.
    ASSERT_FALSE(AudioDevice::IsOpen());
    const std::shared_ptr<AudioClip> clip = bundle->Load<AudioClip>("beep");
    ASSERT_TRUE(clip);
    // The length is known already, without a device.
    EXPECT_EQ(clip->Length(), beep.Length());
    bundle->Close();
    // With the bundle closed and released, the clip has to supply its samples from what it holds
    // itself.
    bundle = nullptr;
    // The in-memory device lets the samples be read without sound hardware.
    ASSERT_TRUE(AudioDevice::OpenInMemory());
    EXPECT_EQ(clip->Samples(), beep.Samples());
}

TEST_F(BundleTest, APictureOfABundleFileOpenedWithNoDisplayGivesItsSizeAtOnceAndItsPixelsOnceAskedFor) {
    // Without a display nothing will draw the picture, so its pixels are decoded when they are
    // asked for.
    ASSERT_EQ(Display::Kind(), DisplayKind::None);
    const std::filesystem::path file = TempDirectory() / "ui__row.abpack";
    ASSERT_FALSE(Files::WriteAtomically(file, RowBundle()));
    const BundleLoad opening = Bundle::OpenFileAsync(file);
    ASSERT_TRUE(RunUntil([opening] { return opening->IsDone(); }));
    std::shared_ptr<Bundle> bundle = opening->Result();
    ASSERT_TRUE(bundle);
    const std::shared_ptr<Texture> icon = bundle->Load<Texture>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 2);
    EXPECT_EQ(icon->Height(), 3);
    bundle->Close();
    // The pixels are asked for after the bundle has gone, so the texture must still be able to
    // reach its encoded bytes.
    bundle = nullptr;
    const Image& pixels = icon->Pixels();
    ASSERT_EQ(pixels.Width(), 2);
    ASSERT_EQ(pixels.Height(), 3);
    // The last pixel of the 2 by 3 picture, so the decoding has to have come to its end.
    EXPECT_EQ(pixels.At(1, 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(ToValue(*icon), ToValue(*Texture::FromEncoded(Picture()))) << "its bytes are written as they came";
}

TEST_F(BundleTest, ASoundInflatedAheadIsTheSoundItsBundleHolds) {
    std::vector<int16_t> samples(20000);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Steps through the 16-bit range in large jumps, so the data does not deflate to almost
        // nothing and enough bytes remain to be spoiled. The unsigned subtraction wraps, and the
        // cast brings it back: 0 becomes -32768.
        samples[i] = static_cast<int16_t>((i * 7919) % 65536 - 32768);
    }
    const AudioClip beep(samples, 22050);
    Bytes damaged = SoundBundle(beep);
    // The sound's local header, 30 bytes with no extra field, is followed by its name and its deflated data, which is
    // spoiled.
    const std::string_view header = "PK\3\4";
    const std::string_view name = "beep.wav";
    size_t at = 0;
    // Looks for a header signature that has the sound's name 30 bytes on, which passes over the
    // index's own header. The bound keeps both comparisons within the bytes.
    while (at + 30 + name.size() < damaged.size() &&
           !(std::equal(header.begin(), header.end(), damaged.begin() + at) &&
             std::equal(name.begin(), name.end(), damaged.begin() + at + 30))) {
        ++at;
    }
    // Fails here if no such header was found, before anything is overwritten.
    ASSERT_LT(at + 30 + name.size(), damaged.size());
    const size_t data = at + 30 + name.size();
    ASSERT_GT(damaged.size(), data + 1000);
    // Overwrites in place, so the sizes and the other entry keep their values and the archive
    // still opens.
    std::fill(damaged.begin() + static_cast<std::ptrdiff_t>(data),
              damaged.begin() + static_cast<std::ptrdiff_t>(data + 1000), 0xff);
    // What the archive keeps is what it would read, and it keeps nothing that it cannot read.
    const std::shared_ptr<Archive> kept = Archive::FromBytes(SoundBundle(beep));
    const std::shared_ptr<Archive> keptDamaged = Archive::FromBytes(damaged);
    // Asks for everything to be inflated ahead. For the damaged archive this call must not throw;
    // the error waits for the reading.
    kept->KeepInflated([](std::string_view) { return true; });
    keptDamaged->KeepInflated([](std::string_view) { return true; });
    EXPECT_EQ(kept->Read("beep.wav"), beep.EncodeWav());
    EXPECT_EQ(kept->Read("beep.wav"), beep.EncodeWav()) << "kept for one reading, and then inflated again";
    EXPECT_THROW(keptDamaged->Read("beep.wav"), ArchiveError);
    // The entry beside the damaged one is unaffected.
    EXPECT_EQ(keptDamaged->Read("index.msgpack"), kept->Read("index.msgpack"));

    const BundleLoad good = Bundle::OpenAsync(SoundBundle(beep));
    const BundleLoad bad = Bundle::OpenAsync(damaged);
    ASSERT_TRUE(RunUntil([&] { return good->IsDone() && bad->IsDone(); }));
    PendingWork::Abandon();  // so that the sounds are read from what was inflated ahead
    ASSERT_TRUE(good->Result());
    const std::shared_ptr<AudioClip> clip = good->Result()->Load<AudioClip>("beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), samples);
    EXPECT_EQ(clip->SampleRate(), 22050);

    // The bundle opens although one of its sounds was found unreadable while it was inflated
    // ahead.
    ASSERT_TRUE(bad->Result()) << "a damaged sound spoils only itself";
    ExpectError("sounds.abpack: asset Beep");
    EXPECT_FALSE(bad->Result()->Load("beep"));
}

TEST_F(BundleTest, TheManifestGivesHashesDependenciesAndStandIns) {
    // The lists contain a bundle name twice, a hash that is none, dependencies that go in a
    // circle, and patterns that overlap, each for one of the checks below.
    BundleManifest manifest;
    manifest.bundles = {{"a.abpack", "0123456789ABCDEF0123456789abcdef", {"b.abpack"}},
                        {"b.abpack", "not a hash", {"c.abpack", "a.abpack"}},
                        {"c.abpack", "", {"b.abpack"}},
                        {"ui__globalfooter.abpack", "", {}},
                        {"audio__voice.abpack", "", {}},
                        {"a.abpack", "fedcba9876543210fedcba9876543210", {}}};
    manifest.aliases = {{"ui__globalfooter__*", "ui__globalfooter.abpack"},
                        {"audio__voice*", "audio__voice.abpack"},
                        {"ui__*", "c.abpack"},
                        {"ui__globalfooter__menu.abpack", "b.abpack"},
                        {"ui__globalfooter__menu.abpack", "a.abpack"}};
    // Capital letters in a hash are given back in lower case.
    EXPECT_EQ(manifest.HashOf("a.abpack"), "0123456789abcdef0123456789abcdef") << "the first of a name answers";
    // A malformed hash and an unknown bundle both give 32 zeros, so a caller gets the same shape
    // of text in either case.
    EXPECT_EQ(manifest.HashOf("b.abpack"), std::string(32, '0'));
    EXPECT_EQ(manifest.HashOf("x.abpack"), std::string(32, '0'));
    // a leads to b, and b to c and back to a. Each bundle is visited once, and the one asked about
    // is not among its own dependencies.
    EXPECT_THAT(manifest.AllDependencies("a.abpack"), testing::ElementsAre("b.abpack", "c.abpack"));
    EXPECT_EQ(manifest.Resolve("a.abpack"), "a.abpack");
    // The wildcard listed before it fits this name too, but an exact entry goes first.
    EXPECT_EQ(manifest.Resolve("ui__globalfooter__menu.abpack"), "b.abpack") << "the first of a pattern answers";
    // Both "ui__globalfooter__*" and "ui__*" fit, and the longer pattern decides; the next name
    // fits just the shorter.
    EXPECT_EQ(manifest.Resolve("ui__globalfooter__back.abpack"), "ui__globalfooter.abpack");
    EXPECT_EQ(manifest.Resolve("ui__tips.abpack"), "c.abpack");
    EXPECT_EQ(manifest.Resolve("audio__voice__01.abpack"), "audio__voice.abpack");
    // A name that no alias fits stands for itself, even if no such bundle is listed.
    EXPECT_EQ(manifest.Resolve("other.abpack"), "other.abpack");

    const Value written = ToValue(manifest);
    BundleManifest read;
    EXPECT_TRUE(FromValue(written, read));
    // Both entries named a.abpack survive storage, and the aliases keep their order, on which the
    // rule of the first match depends.
    EXPECT_EQ(read.bundles.size(), 6U);
    EXPECT_EQ(read.aliases[3].bundle, "b.abpack");
}

// Uses two packs that share the path Data/Table with different data, so the value tells which one
// answered.
TEST_F(BundleTest, BuiltInResourcesLoadByPathFromThePackedDirectory) {
    const Value index = Value::Map({{"bundle", ""},
                                    {"assets", Value::Array({Listed("Data/Table", "DataAsset", "0.msgpack"),
                                                             Listed("Art/Ball", "Texture", "1.png")})}});
    const Value tests =
        Value::Map({{"bundle", ""}, {"assets", Value::Array({Listed("Data/Table", "DataAsset", "0.msgpack")})}});
    const std::filesystem::path directory = TempDirectory() / "content";
    ASSERT_FALSE(Files::WriteAtomically(directory / PackedContent::kResourcesFile,
                                        ArchiveOf({{"index.msgpack", Encode(index)},
                                                   {"0.msgpack", Encode(Value::Map({{"data", "game"}}))},
                                                   {"1.png", Picture()}})));
    ASSERT_FALSE(Files::WriteAtomically(
        directory / PackedContent::kTestResourcesFile,
        ArchiveOf({{"index.msgpack", Encode(tests)}, {"0.msgpack", Encode(Value::Map({{"data", "test"}}))}})));
    // The directory and the flag are global to the process, so they are noted here and put back at
    // the end for later tests.
    const std::filesystem::path before = PackedContent::Directory();
    const bool usedTestResources = PackedContent::UsesTestResources();
    PackedContent::SetDirectory(directory);
    PackedContent::SetUsesTestResources(false);

    // Case and extension are ignored as in bundles, but the folders count.
    EXPECT_EQ(Resources::Load<DataAsset>("data/TABLE.yaml")->data, Value("game"));
    EXPECT_TRUE(Resources::Load<Texture>("Art/Ball"));
    EXPECT_FALSE(Resources::Load<Texture>("Ball")) << "built-in resources go by their whole path";
    EXPECT_FALSE(Resources::Load("Art/None"));
    PackedContent::SetUsesTestResources(true);
    // The same path gave the game's data a moment ago; once the flag is set, the answer must come
    // from the tests' pack.
    EXPECT_EQ(Resources::Load<DataAsset>("Data/Table")->data, Value("test"));
    // The tests' pack has no picture, so the search has to go on to the ordinary resources.
    const AssetLoad later = Resources::LoadAsync("Art/Ball", AssetType::Of<Texture>());
    ASSERT_TRUE(RunUntil([later] { return later->IsDone(); }));
    EXPECT_TRUE(later->Result());

    // Loaded ahead: decoded on a loading thread and built at the start of a later frame, then given again by a load.
    const AssetLoad ahead = Resources::LoadAhead("Data/Table", AssetType::Of<DataAsset>());
    EXPECT_FALSE(ahead->IsDone());
    ASSERT_TRUE(RunUntil([ahead] { return ahead->IsDone(); }));
    const std::shared_ptr<DataAsset> table = AssetCast<DataAsset>(ahead->Result());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->data, Value("test")) << "the tests' own pack first, as for a load";
    // The same object, so the load takes what was prepared and does not build a second one.
    EXPECT_EQ(Resources::Load<DataAsset>("Data/Table"), table);
    const AssetLoad none = Resources::LoadAhead("Art/None");
    ASSERT_TRUE(RunUntil([none] { return none->IsDone(); }));
    EXPECT_FALSE(none->Result());

    // Put back so that later tests find the content they expect.
    PackedContent::SetDirectory(before);
    PackedContent::SetUsesTestResources(usedTestResources);
}

TEST(AssetNamesTest, BundleFilesAndPatterns) {
    using namespace AssetNames;
    // Slashes become double underscores, letters become small and the extension is added. A name
    // already in that form comes back unchanged.
    EXPECT_EQ(BundleFile("Common/Logos/01/primary128"), "common__logos__01__primary128.abpack");
    EXPECT_EQ(BundleFile("common__logos__01__primary128.abpack"), "common__logos__01__primary128.abpack");
    // Another extension is kept, but a trailing dot does not count as one, so the next case still
    // gets the usual ending. An empty name stays empty.
    EXPECT_EQ(BundleFile("a/b.c"), "a__b.c");
    EXPECT_EQ(BundleFile("a."), "a..abpack");
    EXPECT_EQ(BundleFile(""), "");
    // The dot belongs to the folder and not to the file's name, so nothing is removed.
    EXPECT_EQ(WithoutExtension("Dir.x/Name"), "Dir.x/Name");
    EXPECT_EQ(WithoutExtension("Dir/face01.png"), "Dir/face01");
    EXPECT_EQ(Folder("A/B/C"), "A/B");
    EXPECT_EQ(FileName("A/B/C"), "C");
    // An empty folder adds no separator.
    EXPECT_EQ(Join("", "C"), "C");
    EXPECT_TRUE(Matches("face*", "face01"));
    EXPECT_TRUE(Matches("*", ""));
    // The first b is not the one before c, so the second star has to stretch over "yyb"-like text
    // until the end fits: here it takes "yyb" up to the final c.
    EXPECT_TRUE(Matches("a*b*c", "axxbyybc"));
    // The pattern has to cover the whole name, and this one ends without the c.
    EXPECT_FALSE(Matches("a*b*c", "axxbyyb"));
    EXPECT_FALSE(Matches("face", "face01"));
}

}  // namespace
}  // namespace Engine
