#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/base/Bytes.h"
#include "engine/reflect/Value.h"
#include "engine/render/Image.h"

namespace Engine {

class Archive;
class Bundle;

/// How korvex-pack lays out a bundle or a resource pack: an index entry, and one entry for each asset.
///
/// The index is a map: `bundle`, the bundle's file name (empty for built-in resources, whose names are whole paths),
/// and `assets`, a list of {name, class, entry, answers}. `class` is a reflected `Asset` class, `Template` for an
/// object tree, `Texture` for a picture entry and `TextAsset` for a file kept as it is. An `AudioClip` entry whose name
/// ends in ".wav" holds a WAV file. `answers` are further names or patterns with `*`. Any other entry holds the
/// MessagePack of the asset's fields, or of a template (TemplateData.h).
namespace PackFormat {
inline constexpr std::string_view kIndexEntry = "index.msgpack";
inline constexpr std::string_view kTemplateClass = "Template";
inline constexpr std::string_view kTextureClass = "Texture";
inline constexpr std::string_view kTextClass = "TextAsset";
inline constexpr std::string_view kAudioClipClass = "AudioClip";
inline constexpr std::string_view kWavExtension = ".wav";

/// How an asset of a bundle is named in the fields of another: "ui__tips.abpack:Row". A built-in one goes by its path.
std::string BundleReference(std::string_view bundleFile, std::string_view name);
/// The key under which a name is found: lower case, without extension, and for a bundle without folders.
std::string Key(std::string_view name, bool isFlat);
}  // namespace PackFormat

/// The index of one bundle or resource pack, and the assets loaded from it.
class AssetCollection {
public:
    struct Entry {
        std::string name;
        std::string key;
        std::string className;
        std::string file;
        /// Lower case.
        std::vector<std::string> answers;
    };

    /// What a worker thread reads of an entry; the asset itself is made on the main thread.
    struct Decoded {
        size_t entry = 0;
        Value value;
        Bytes bytes;
        /// A picture's pixels, when they were decoded with the bytes, away from the game's thread.
        std::optional<Image> pixels;
        /// With the pixels, the levels that the texture is sent to the driver as, made there too.
        std::vector<Image> uploadLevels;
        /// The asset itself, when its class is made from its own fields alone (a mesh, an animator controller, a
        /// clip) and they name no other asset: made with the decoding, away from the game's thread.
        AssetPtr made;
        std::string failure;
        /// The archive found the entry's bytes damaged, as against a value that does not decode.
        bool damaged = false;
        /// For a sound's WAV file: reads it from the archive again.
        std::function<Bytes()> soundSource;
        /// The size of a sound's whole WAV file when `bytes` hold only its head.
        std::optional<size_t> soundFileSize;
        /// For a picture of an archive read from its file: reads it from the archive again.
        std::function<Bytes()> pictureSource;
    };

    /// Throws `ArchiveError` or `DecodeError` for a damaged or malformed index.
    static std::shared_ptr<AssetCollection> Read(const Archive& archive);

    /// Whether an entry's bytes were found damaged when it was read, which no reload of this archive can mend.
    bool FoundDamage() const { return m_FoundDamage; }

    /// Empty for built-in resources.
    const std::string& BundleFile() const { return m_BundleFile; }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    /// The entries that answer to `name`, best first: exact names, then exact answers, then longer patterns before
    /// shorter ones.
    std::vector<size_t> Candidates(std::string_view name) const;
    bool Answers(size_t entry, std::string_view name) const;

    /// The entries that hold WAV files of sounds, sorted.
    std::vector<std::string> SoundFiles() const;

    /// Any thread. An asset made from its own fields alone is made here too, unless it turns out to name another.
    /// With `decodePictures`, a picture's pixels are decoded too, as they would be when it is first drawn.
    /// Without `wholeSounds` (nothing can play them) a sound's WAV file is read no further than the start of its
    /// samples, which are read should they be wanted.
    Decoded Decode(const Archive& archive, size_t entry, bool decodePictures = false, bool wholeSounds = true) const;
    /// Main thread. Gives the asset that is still held from before, or makes it; logs why it cannot and gives nothing.
    AssetPtr Build(Decoded decoded);
    /// Main thread. Keeps what a loading thread decoded of an entry that is to be built in turn, so that a load of it
    /// in the meantime (a template of the bundle that names a mesh of it) takes that and decodes nothing again.
    void Keep(Decoded decoded);
    /// Main thread. The asset of an entry that is held, or else built from its kept decoding, which this forgets, or
    /// from one made now.
    AssetPtr BuildKeptOrDecode(const Archive& archive, size_t entry);
    /// The entry that an asset was loaded from, if it was loaded here.
    std::optional<size_t> EntryOf(const AssetPtr& asset) const;
    AssetPtr Held(size_t entry) const;
    /// Lets go of the sounds that were kept for another play.
    void ForgetKeptSounds() { m_Sounds.clear(); }

private:
    bool m_FoundDamage = false;
    std::string m_BundleFile;
    std::vector<Entry> m_Entries;
    std::vector<std::weak_ptr<Asset>> m_Loaded;
    /// Templates live until the engine is reset, and so do the assets that stand for them.
    std::vector<AssetPtr> m_Templates;
    /// Sounds are played again and again, each time by name, and are small: once made, they stay.
    std::vector<AssetPtr> m_Sounds;
    /// Decoded entries of a bundle loaded whole, while its assets are built one by one.
    std::unordered_map<size_t, Decoded> m_Kept;
    /// The entries by key and by exact answer, in the order of the index, and those that answer to patterns.
    std::unordered_map<std::string, std::vector<size_t>> m_ByKey;
    std::unordered_map<std::string, std::vector<size_t>> m_ByAnswer;
    std::vector<size_t> m_Patterned;
    /// The entry that each loaded asset came from; checked against `m_Loaded`, as an address can be used again.
    std::unordered_map<const Asset*, size_t> m_EntryOf;
};

namespace Detail {
/// The bundle of this file name that is open, or null. Assets of bundles refer to each other through it.
std::shared_ptr<Bundle> FindOpenBundle(std::string_view bundleFile);
}  // namespace Detail

}  // namespace Engine
