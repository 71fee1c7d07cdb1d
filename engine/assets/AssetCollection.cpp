/*
 * Turns the entries of an archive into assets in two steps, so that the costly part can run on a
 * loading thread. `Decode` reads and decodes an entry without changing the collection, and carries
 * a failure along as text; `Build` then makes the asset, records it and logs what went wrong.
 * `Read` must come first, as it fills the tables that name lookups use. Loaded assets are tracked
 * by weak pointers, so one that has expired is made again when it is next asked for.
 */
#include "engine/assets/AssetCollection.h"

#include <algorithm>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Resolves the asset names in the fields of a loaded asset.
std::shared_ptr<Asset> FindReferencedAsset(const Value& name, const std::type_info&, ReadContext& context) {
    // Nil and the empty string both mean that the field names no asset, so they give null without
    // a reported fault.
    if (name.IsNil() || (name.IsString() && name.Text().empty())) {
        return nullptr;
    }
    if (!name.IsString()) {
        context.Fail(name, "expected the name of an asset");
        return nullptr;
    }
    const std::string& text = name.Text();
    // The first colon splits bundle from asset: "ui__tips.abpack:Row" looks for "Row" in the open
    // bundle "ui__tips.abpack". A name without a colon is a built-in resource.
    const size_t colon = text.find(':');
    AssetPtr found;
    if (colon == std::string::npos) {
        found = Resources::Load(text);
    } else if (const std::shared_ptr<Bundle> bundle = Detail::FindOpenBundle(text.substr(0, colon))) {
        found = bundle->Load(std::string_view(text).substr(colon + 1));
    } else {
        context.Fail(name, "the bundle " + text.substr(0, colon) + " is not open");
        return nullptr;
    }
    if (!found) {
        context.Fail(name, "there is no asset " + text);
    }
    return found;
}

// Reads fields where other assets can be looked up. It hands itself on as the context, so a
// reference that cannot be resolved is reported as a fault of this same read.
class AssetReader final : public ReadContext {
public:
    AssetReader() : ReadContext(Style::Content) {}

    std::shared_ptr<Asset> FindAsset(const Value& name, const std::type_info& type) override {
        return FindReferencedAsset(name, type, *this);
    }
};

/// Enough of a WAV file to reach the start of its samples: a plain one's header takes 44 bytes, and every byte more is
/// inflated for nothing (a match loads some 1,300 sounds). One with a longer header is read whole.
constexpr size_t kSoundHeadBytes = 64;

/// The classes of assets that are made from their own fields alone and touch nothing of the game's thread as they are
/// made, so that a loading thread can make them: the heaviest to make of what bundles hold.
constexpr std::string_view kMadeAnywhere[] = {"Mesh", "AnimatorController", "AnimationClip"};

/// Reads an asset away from the game's thread, where nothing else can be looked up: a field that names another asset
/// or an object, or any failure, leaves the whole asset to the game's thread, which tells of the fault as it would.
class LoadingThreadReader final : public ReadContext {
public:
    LoadingThreadReader() : ReadContext(Style::Content) {}

    bool IsLeftToMainThread() const { return m_Left; }

    std::shared_ptr<Asset> FindAsset(const Value& name, const std::type_info&) override {
        // Once set, the flag stays set. An empty name does not set it, since the main thread's
        // lookup would give null for it as well.
        m_Left = m_Left || !(name.IsNil() || (name.IsString() && name.Text().empty()));
        return nullptr;
    }
    Referable* FindObject(const Value&, const ObjectFilter&) override {
        m_Left = true;
        return nullptr;
    }

private:
    // The message is dropped here, because `MakeAsset` reads the same value again and reports the
    // fault then.
    void Report(const Value&, const std::string&) override { m_Left = true; }

    bool m_Left = false;
};

/// The asset, made on a loading thread, or nothing when it is left to the game's thread.
AssetPtr MakeAway(const AssetCollection::Entry& entry, const Value& value) {
    if (std::ranges::find(kMadeAnywhere, entry.className) == std::end(kMadeAnywhere)) {
        return nullptr;
    }
    const ClassInfo* type = FindClass(entry.className);
    if (!type || !type->createShared || !type->IsA(Asset::StaticClass())) {
        return nullptr;
    }
    try {
        const std::shared_ptr<Asset> asset = std::dynamic_pointer_cast<Asset>(type->createShared());
        LoadingThreadReader reader;
        asset->Reflect().Read(value, reader);
        // Tested before `OnLoaded`, which would otherwise run on an asset whose references were
        // replaced by null.
        if (reader.IsLeftToMainThread()) {
            return nullptr;
        }
        asset->SetName(entry.name);
        asset->OnLoaded();
        return asset;
    } catch (const std::exception&) {
        return nullptr;  // made again on the game's thread, which logs why it cannot be
    }
}

// Picks the way to make an asset from its class and from what `Decode` filled in. It moves parts
// out of `decoded`, which is used up afterwards. Failure is an exception or null, and `Build`
// handles both.
AssetPtr MakeAsset(const AssetCollection::Entry& entry, AssetCollection::Decoded& decoded) {
    if (decoded.made) {
        return std::move(decoded.made);
    }
    if (entry.className == PackFormat::kTemplateClass) {
        const Ref<SceneObject> root = TemplateData::Read(decoded.value, &FindReferencedAsset);
        return root ? std::make_shared<TemplateAsset>(root) : nullptr;
    }
    if (entry.className == PackFormat::kTextureClass && !decoded.bytes.empty()) {
        // Pixels are there when `Decode` was asked for them and the picture decoded; otherwise the
        // texture takes the encoded bytes.
        if (decoded.pixels) {
            return std::make_shared<Texture>(std::move(*decoded.pixels), std::move(decoded.uploadLevels));
        }
        // With no display nothing draws a picture: only its size is kept, and its bytes are read again should anything
        // ask for its pixels.
        if (Display::Kind() == DisplayKind::None && decoded.pictureSource) {
            return Texture::FromEncodedLater(decoded.bytes, std::move(decoded.pictureSource));
        }
        return Texture::FromEncoded(std::move(decoded.bytes));
    }
    if (entry.className == PackFormat::kAudioClipClass && entry.file.ends_with(PackFormat::kWavExtension)) {
        // Nothing can play a sound while no device is open: its samples are read again should one open.
        if (!AudioDevice::IsOpen() && decoded.soundSource) {
            // A set size means that `bytes` hold just the head, so the length of the whole file
            // has to be passed along with it.
            if (decoded.soundFileSize) {
                return AudioClip::FromWavLater(decoded.bytes, *decoded.soundFileSize, std::move(decoded.soundSource));
            }
            return AudioClip::FromWavLater(decoded.bytes, std::move(decoded.soundSource));
        }
        // A device opened since only the head was read.
        return AudioClip::FromWav(decoded.soundFileSize ? decoded.soundSource() : decoded.bytes);
    }
    // A nil value marks a file kept as it is. A text entry ending in ".msgpack" was decoded to a
    // value and goes through the reflected class below.
    if (entry.className == PackFormat::kTextClass && decoded.value.IsNil()) {
        auto text = std::make_shared<TextAsset>();
        text->text.assign(decoded.bytes.begin(), decoded.bytes.end());
        return text;
    }
    const ClassInfo* type = FindClass(entry.className);
    // The result of the cast below is used without a null check, so the class must be creatable
    // and derive from `Asset` before it gets there.
    if (!type || !type->createShared || !type->IsA(Asset::StaticClass())) {
        throw std::runtime_error("no asset class '" + entry.className + "'");
    }
    const std::shared_ptr<Asset> asset = std::dynamic_pointer_cast<Asset>(type->createShared());
    AssetReader reader;
    asset->Reflect().Read(decoded.value, reader);
    // The name is set before `OnLoaded`, so that it is already known there.
    asset->SetName(entry.name);
    asset->OnLoaded();
    return asset;
}

}  // namespace

std::string PackFormat::BundleReference(std::string_view bundleFile, std::string_view name) {
    return std::string(bundleFile) + ":" + std::string(name);
}

// "UI/Icons/Row.png" becomes "row" when flat and "ui/icons/row" when not. Index and lookup must
// pass the same `isFlat`, or their keys do not meet.
std::string PackFormat::Key(std::string_view name, bool isFlat) {
    return AssetNames::Lower(AssetNames::WithoutExtension(isFlat ? AssetNames::FileName(name) : name));
}

// Works in two passes: the first checks and copies the entries, the second builds the lookup
// tables by position. One bad entry rejects the whole index.
std::shared_ptr<AssetCollection> AssetCollection::Read(const Archive& archive) {
    const Bytes bytes = archive.Read(PackFormat::kIndexEntry);
    const Value index = DecodeMessagePack(AsText(bytes));
    if (!index.IsMap() || !index["assets"].IsArray()) {
        throw DecodeError("the index lists no assets");
    }
    auto collection = std::make_shared<AssetCollection>();
    collection->m_BundleFile = index["bundle"].Text();
    // A bundle's file name decides the form of the keys; `Candidates` derives the same flag from
    // `m_BundleFile`.
    const bool isFlat = !collection->m_BundleFile.empty();
    collection->m_Entries.reserve(index["assets"].Items().size());
    for (const Value& item : index["assets"].Items()) {
        Entry entry;
        entry.name = item["name"].Text();
        entry.key = PackFormat::Key(entry.name, isFlat);
        entry.className = item["class"].Text();
        entry.file = item["entry"].Text();
        if (entry.name.empty() || entry.className.empty() || !archive.Contains(entry.file)) {
            throw DecodeError("the index lists an asset that is not there");
        }
        for (const Value& answer : item["answers"].Items()) {
            entry.answers.push_back(AssetNames::Lower(answer.Text()));
        }
        collection->m_Entries.push_back(std::move(entry));
    }
    // Runs parallel to `m_Entries`: slot i belongs to entry i and is empty until that entry is
    // built.
    collection->m_Loaded.resize(collection->m_Entries.size());
    for (size_t i = 0; i < collection->m_Entries.size(); ++i) {
        const Entry& entry = collection->m_Entries[i];
        // Positions are appended in rising order, which keeps each list sorted; the binary search
        // in `Candidates` depends on that.
        collection->m_ByKey[entry.key].push_back(i);
        bool isPatterned = false;
        for (const std::string& answer : entry.answers) {
            if (answer.find('*') != std::string::npos) {
                // An answer repeated within one entry is listed once: if entry 3 gives "row"
                // twice, the second finds 3 at the back and is skipped. An entry with both plain
                // answers and patterns is in both tables.
                isPatterned = true;
            } else if (std::vector<size_t>& listed = collection->m_ByAnswer[answer];
                       listed.empty() || listed.back() != i) {
                listed.push_back(i);
            }
        }
        if (isPatterned) {
            collection->m_Patterned.push_back(i);
        }
    }
    return collection;
}

// Collects positions in three groups, each entry once. For the key "icon_red", an entry of that
// key comes first, then one with the plain answer "icon_red", then one answering to "icon_*"
// (length 6), then one answering to "*" (length 1).
std::vector<size_t> AssetCollection::Candidates(std::string_view name) const {
    const std::string key = PackFormat::Key(name, !m_BundleFile.empty());
    std::vector<size_t> exact;
    if (const auto found = m_ByKey.find(key); found != m_ByKey.end()) {
        exact = found->second;
    }
    const auto answered = m_ByAnswer.find(key);
    // A named empty list lets the reference below bind to either choice without copying a list.
    const std::vector<size_t> none;
    const std::vector<size_t>& answering = answered == m_ByAnswer.end() ? none : answered->second;
    for (const size_t i : answering) {
        // An entry whose own key is the name was already taken from `m_ByKey`.
        if (m_Entries[i].key != key) {
            exact.push_back(i);
        }
    }
    std::vector<std::pair<size_t, size_t>> patterns;  // entry, pattern length
    for (const size_t i : m_Patterned) {
        if (m_Entries[i].key == key || std::ranges::binary_search(answering, i)) {
            continue;  // already listed above
        }
        // An entry ranks by its longest matching pattern, counted with the `*`. Zero means that
        // none matched, since a pattern has at least one character.
        size_t longest = 0;
        for (const std::string& answer : m_Entries[i].answers) {
            if (answer.find('*') != std::string::npos && AssetNames::Matches(answer, key)) {
                longest = std::max(longest, answer.size());
            }
        }
        if (longest > 0) {
            patterns.emplace_back(i, longest);
        }
    }
    // The sort is stable, so entries with patterns of equal length stay in the order of the index.
    std::ranges::stable_sort(patterns, std::greater<>(), &std::pair<size_t, size_t>::second);
    for (const auto& [entry, length] : patterns) {
        exact.push_back(entry);
    }
    return exact;
}

// Builds the full candidate list for each call, so it agrees with `Candidates` on keys, plain
// answers and patterns alike.
bool AssetCollection::Answers(size_t entry, std::string_view name) const {
    const std::vector<size_t> candidates = Candidates(name);
    return std::ranges::find(candidates, entry) != candidates.end();
}

std::vector<std::string> AssetCollection::SoundFiles() const {
    std::vector<std::string> sounds;
    for (const Entry& entry : m_Entries) {
        if (entry.className == PackFormat::kAudioClipClass && entry.file.ends_with(PackFormat::kWavExtension)) {
            // Gives the names of the archive's entries, not the names of the assets.
            sounds.push_back(entry.file);
        }
    }
    std::ranges::sort(sounds);
    return sounds;
}

// Faults in reading or decoding end up in `failure` instead of being thrown, so they can be
// carried to the main thread. An entry number out of range does throw, as it is looked up before
// the `try`.
AssetCollection::Decoded AssetCollection::Decode(const Archive& archive, size_t entry, bool decodePictures,
                                                 bool wholeSounds) const {
    Decoded decoded;
    decoded.entry = entry;
    const Entry& listed = m_Entries.at(entry);
    try {
        const bool isSound =
            listed.className == PackFormat::kAudioClipClass && listed.file.ends_with(PackFormat::kWavExtension);
        if (isSound && !wholeSounds) {
            size_t size = 0;
            decoded.bytes = archive.ReadHead(listed.file, kSoundHeadBytes, size);
            // The size is set just when something was left out: a file of 5,000 bytes gives a
            // 64-byte head and the size 5,000, while one of 50 bytes is complete and leaves it
            // unset.
            if (decoded.bytes.size() < size) {
                decoded.soundFileSize = size;
            }
        } else {
            decoded.bytes = archive.Read(listed.file);
        }
        // Raw entries stay in `bytes` for `MakeAsset`; the others are MessagePack and are decoded
        // into `value` below.
        const bool isRaw =
            listed.className == PackFormat::kTextureClass ||
            (listed.className == PackFormat::kTextClass && !listed.file.ends_with(".msgpack")) ||
            (listed.className == PackFormat::kAudioClipClass && listed.file.ends_with(PackFormat::kWavExtension));
        if (listed.className == PackFormat::kAudioClipClass && listed.file.ends_with(PackFormat::kWavExtension)) {
            // The function shares ownership of the archive, so it can still read after the caller
            // has let go of it. The archive must therefore be held by a shared pointer.
            decoded.soundSource = [archive = archive.shared_from_this(), file = listed.file] {
                return archive->Read(file);
            };
        }
        // A picture from an archive in memory gets no source, so `MakeAsset` hands its encoded
        // bytes to the texture even with no display.
        if (listed.className == PackFormat::kTextureClass && archive.ReadsFromFile()) {
            decoded.pictureSource = [archive = archive.shared_from_this(), file = listed.file] {
                return archive->Read(file);
            };
        }
        if (!isRaw) {
            decoded.value = DecodeMessagePack(AsText(decoded.bytes));
            decoded.bytes.clear();
            // An asset made here replaces its value; otherwise the value stays for the main thread
            // to read.
            if ((decoded.made = MakeAway(listed, decoded.value))) {
                decoded.value = Value();
            }
        }
        if (decodePictures && listed.className == PackFormat::kTextureClass && !decoded.bytes.empty()) {
            try {
                decoded.pixels = Image::Decode(decoded.bytes);
                decoded.uploadLevels = Texture::UploadLevels(*decoded.pixels, true);
            } catch (const std::exception&) {
                // Left to the texture, which tells of the fault when it is first drawn.
            }
        }
    } catch (const ArchiveError& fault) {
        // `ArchiveError` is itself a `std::exception`, so this handler has to come first or
        // `damaged` would not be set.
        decoded.failure = fault.what();
        decoded.damaged = true;
    } catch (const std::exception& fault) {
        decoded.failure = fault.what();
    }
    return decoded;
}

AssetPtr AssetCollection::Build(Decoded decoded) {
    const Entry& entry = m_Entries.at(decoded.entry);
    // An asset made since the decoding wins and the decoding is dropped, so callers go on sharing
    // one object for each entry.
    if (AssetPtr held = Held(decoded.entry)) {
        return held;
    }
    // Starts the log line, as in "ui__tips.abpack: asset Row: cannot be loaded".
    const std::string where = (m_BundleFile.empty() ? "resource " : m_BundleFile + ": asset ") + entry.name;
    if (!decoded.failure.empty()) {
        // Stays set once damage is found. A value that merely does not decode leaves it alone.
        m_FoundDamage = m_FoundDamage || decoded.damaged;
        Log::Error(where + ": " + decoded.failure);
        return nullptr;
    }
    AssetPtr asset;
    try {
        asset = MakeAsset(entry, decoded);
    } catch (const std::exception& fault) {
        Log::Error(where + ": " + fault.what());
        return nullptr;
    }
    if (!asset) {
        Log::Error(where + ": cannot be loaded");
        return nullptr;
    }
    // Several branches of `MakeAsset`, such as those for textures, sounds and plain texts, return
    // an asset without naming it.
    asset->SetName(entry.name);
    // This reference is weak. Templates and sounds also get a strong one below, without which they
    // would expire when the last user lets go.
    m_Loaded[decoded.entry] = asset;
    m_EntryOf[asset.get()] = decoded.entry;
    if (entry.className == PackFormat::kTemplateClass) {
        m_Templates.push_back(asset);
    }
    if (dynamic_cast<const AudioClip*>(asset.get())) {
        m_Sounds.push_back(asset);
    }
    return asset;
}

void AssetCollection::Keep(Decoded decoded) {
    // The number is copied out first, because `decoded` is moved from in the next call. Keeping an
    // entry again replaces its earlier decoding.
    const size_t entry = decoded.entry;
    m_Kept.insert_or_assign(entry, std::move(decoded));
}

// Tries the cheapest source first: the held asset, then the kept decoding, then the archive.
AssetPtr AssetCollection::BuildKeptOrDecode(const Archive& archive, size_t entry) {
    if (AssetPtr held = Held(entry)) {
        // The kept decoding is of no more use once the asset exists, and would only take up
        // memory.
        m_Kept.erase(entry);
        return held;
    }
    if (const auto kept = m_Kept.find(entry); kept != m_Kept.end()) {
        // Building can load other assets of this bundle by name and so change `m_Kept`. The
        // decoding is therefore moved out and erased before `Build` runs.
        Decoded decoded = std::move(kept->second);
        m_Kept.erase(kept);
        return Build(std::move(decoded));
    }
    // Decodes on the calling thread, leaving a picture's pixels for later and reading a sound
    // whole just when a device is open.
    return Build(Decode(archive, entry, false, AudioDevice::IsOpen()));
}

std::optional<size_t> AssetCollection::EntryOf(const AssetPtr& asset) const {
    // Must be ruled out first: a null pointer has no owner, and would compare equal to a slot that
    // was never filled.
    if (!asset) {
        return std::nullopt;
    }
    const auto isLoadedAs = [&](size_t entry) {
        // Two pointers share an owner when neither orders before the other. This compares
        // ownership without locking the weak pointer.
        return !m_Loaded[entry].owner_before(asset) && !asset.owner_before(m_Loaded[entry]);
    };
    // An address can be used again by another asset, so what the table says is checked.
    if (const auto found = m_EntryOf.find(asset.get()); found != m_EntryOf.end() && isLoadedAs(found->second)) {
        return found->second;
    }
    // When the table gives no confirmed answer, every slot is compared by ownership instead.
    for (size_t i = 0; i < m_Loaded.size(); ++i) {
        if (isLoadedAs(i)) {
            return i;
        }
    }
    return std::nullopt;
}

// Locks the weak pointer, giving null for an entry that was not built or whose asset has expired.
AssetPtr AssetCollection::Held(size_t entry) const {
    AssetPtr held = m_Loaded.at(entry).lock();
    // A template without its root counts as not held, so `Build` makes it anew and overwrites the
    // slot. Other assets have no root either, hence the test of the class.
    if (const Ref<SceneObject> root = TemplateRoot(held); held && dynamic_cast<TemplateAsset*>(held.get()) && !root) {
        return nullptr;  // its tree was destroyed by a reset
    }
    return held;
}

}  // namespace Engine
