#include "engine/assets/Bundle.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetCollection.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/render/display/Display.h"
#include "engine/scene/PendingWork.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

/// Open bundles by file name, so that the assets of one can refer to those of another.
Resettable<std::map<std::string, std::weak_ptr<Bundle>, std::less<>>> g_OpenBundles;

void WarnNotABundle(const std::string& reason) {
    Log::Warning("not an intact bundle: " + reason);
}

/// Main thread: the bundle of an archive that was read, or nothing with a warning.
std::shared_ptr<Bundle> Adopt(const std::shared_ptr<Archive>& archive,
                              std::shared_ptr<AssetCollection> assets = nullptr) {
    try {
        auto bundle = assets ? std::make_shared<Bundle>(archive, std::move(assets)) : std::make_shared<Bundle>(archive);
        if (const std::string& file = bundle->FileName(); !file.empty()) {
            (*g_OpenBundles)[file] = bundle;
        }
        return bundle;
    } catch (const std::exception& fault) {
        WarnNotABundle(fault.what());
        return nullptr;
    }
}

/// A sound is mostly first wanted in the middle of play, where inflating it would hold up the frame; inflating them all
/// as the bundle opens would hold up the load instead. So they are inflated when the loader threads have nothing else
/// to do, a few at a time: a load asked for meanwhile waits for no more than a few to be done.
void KeepSoundsInflated(const std::shared_ptr<Archive>& archive, std::vector<std::string> sounds) {
    constexpr size_t kSoundsAtATime = 4;
    auto shared = std::make_shared<const std::vector<std::string>>(std::move(sounds));
    for (size_t first = 0; first < shared->size(); first += kSoundsAtATime) {
        PendingWork::RunInBackground([archive, shared, first] {
            const auto begin = shared->begin() + static_cast<std::ptrdiff_t>(first);
            const auto end =
                shared->begin() + static_cast<std::ptrdiff_t>(std::min(first + kSoundsAtATime, shared->size()));
            archive->KeepInflated([&](std::string_view file) { return std::binary_search(begin, end, file); });
        });
    }
}

/// The index of an archive that `Bundle::Keep` opened; null for any other.
std::shared_ptr<AssetCollection> KeptIndexOf(const std::shared_ptr<Archive>& archive);

struct Opening {
    std::shared_ptr<Archive> archive;
    std::shared_ptr<AssetCollection> assets;
    std::string failure;
};

/// Bundle files up to this size open within the call: most hold a picture or two, and reading one takes less than a
/// frame would wait for it.
constexpr std::uintmax_t kOpenAtOnceBytes = 64 * 1024;

BundleLoad OpenLater(std::string label, std::function<std::shared_ptr<Archive>()> open, bool atOnce = false) {
    auto load = std::make_shared<Loading<std::shared_ptr<Bundle>>>();
    auto opening = std::make_shared<Opening>();
    auto work = [opening, open = std::move(open)] {
        try {
            opening->archive = open();
            opening->assets = KeptIndexOf(opening->archive);
            if (!opening->assets) {
                opening->assets = AssetCollection::Read(*opening->archive);  // off the main thread
            }
        } catch (const std::exception& fault) {
            opening->archive = nullptr;
            opening->assets = nullptr;
            opening->failure = fault.what();
        }
    };
    auto done = [load, opening] {
        if (!opening->failure.empty()) {
            WarnNotABundle(opening->failure);
        }
        // With no display no frame is shown, so none is held up where a sound is inflated as it is first played.
        if (opening->archive && Display::Kind() != DisplayKind::None) {
            KeepSoundsInflated(opening->archive, opening->assets->SoundFiles());
        }
        load->Complete(opening->archive ? Adopt(opening->archive, std::move(opening->assets)) : nullptr);
    };
    if (atOnce && !PendingWork::IsHeldBack(label)) {
        work();
        done();
        return load;
    }
    PendingWork::Run(std::move(label), std::move(work), std::move(done));
    return load;
}

/// Whether a file is small enough to open within the call; one that cannot be measured opens as any other.
bool OpensAtOnce(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size <= kOpenAtOnceBytes;
}

/// What the file system tells of a file: one rewritten or replaced since differs in its time of change or identity.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// The files whose digest was found right ahead of their opening, as they were then. Used from the loading threads;
/// an entry of a file that has changed since matches nothing, so nothing is ever forgotten.
struct CheckedFiles {
    struct Checked {
        std::string md5;
        FileStamp stamp;
    };

    std::mutex mutex;
    std::map<std::string, Checked, std::less<>> files;
};

CheckedFiles& Checked() {
    [[clang::no_destroy]] static CheckedFiles checked;
    return checked;
}

/// Whether the file is as it was when its digest was found to be this one.
bool WasCheckedAhead(const std::filesystem::path& file, const std::string& md5) {
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!stamp) {
        return false;
    }
    CheckedFiles& checked = Checked();
    const std::lock_guard lock(checked.mutex);
    const auto found = checked.files.find(file.string());
    return found != checked.files.end() && found->second.stamp == *stamp &&
           Text::EqualsIgnoreCase(found->second.md5, md5);
}

bool HasDigest(const Bytes& bytes, const std::string& md5) {
    return Text::EqualsIgnoreCase(Text::ToHex(Crypto::Md5(bytes)), md5);
}

bool HasDigest(const std::filesystem::path& file, const std::string& md5) {
    const std::optional<Bytes> digest = Crypto::Md5OfFile(file);
    return digest && Text::EqualsIgnoreCase(Text::ToHex(*digest), md5);
}

/// The bundles that `Keep` opened, by their file's identity on the disk, with the assets that it built. Filled on the
/// main thread while no loading thread works, and read by them after.
struct KeptBundles {
    struct Kept {
        FileStamp stamp;
        std::string md5;
        /// Open for as long as the process runs, for the assets of others that name its own.
        std::shared_ptr<Bundle> bundle;
        std::shared_ptr<Archive> archive;
        std::vector<AssetPtr> built;
    };

    std::mutex mutex;
    std::map<std::pair<dev_t, ino_t>, Kept> files;
    /// The index of each kept archive, for the open that takes it.
    std::map<const Archive*, std::shared_ptr<AssetCollection>> indexes;
    std::vector<std::filesystem::path> opened;
};

KeptBundles& Kept() {
    [[clang::no_destroy]] static KeptBundles kept;
    return kept;
}

/// An engine reset forgets what was kept, as it forgets every asset.
const OnReset g_ForgetKept([] {
    KeptBundles& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    kept.files.clear();
    kept.indexes.clear();
    kept.opened.clear();
});

/// The kept archive of the file, where it is as it was when kept, with this digest.
std::shared_ptr<Archive> KeptArchiveOf(const std::filesystem::path& file, const std::string& md5) {
    KeptBundles& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    if (kept.files.empty()) {
        return nullptr;
    }
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!stamp) {
        return nullptr;
    }
    const auto found = kept.files.find({stamp->device, stamp->inode});
    if (found == kept.files.end() || found->second.stamp != *stamp || !Text::EqualsIgnoreCase(found->second.md5, md5)) {
        return nullptr;
    }
    return found->second.archive;
}

std::shared_ptr<AssetCollection> KeptIndexOf(const std::shared_ptr<Archive>& archive) {
    KeptBundles& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    const auto found = kept.indexes.find(archive.get());
    return found == kept.indexes.end() ? nullptr : found->second;
}

}  // namespace

std::shared_ptr<Bundle> Detail::FindOpenBundle(std::string_view bundleFile) {
    const auto found = g_OpenBundles->find(bundleFile);
    return found == g_OpenBundles->end() ? nullptr : found->second.lock();
}

Bundle::Bundle(std::shared_ptr<Archive> archive) : m_Archive(std::move(archive)) {
    if (!m_Archive) {
        throw std::invalid_argument("a bundle needs an archive");
    }
    m_Assets = AssetCollection::Read(*m_Archive);
}

Bundle::Bundle(std::shared_ptr<Archive> archive, std::shared_ptr<AssetCollection> assets)
    : m_Archive(std::move(archive)), m_Assets(std::move(assets)) {
    if (!m_Archive || !m_Assets) {
        throw std::invalid_argument("a bundle needs an archive and its index");
    }
}

std::shared_ptr<Bundle> Bundle::Open(Bytes bytes) {
    std::shared_ptr<Archive> archive;
    try {
        archive = Archive::FromBytes(std::move(bytes));
    } catch (const std::exception& fault) {
        WarnNotABundle(fault.what());
        return nullptr;
    }
    return Adopt(archive);
}

BundleLoad Bundle::OpenAsync(Bytes bytes) {
    auto shared = std::make_shared<Bytes>(std::move(bytes));
    BundleLoad load = OpenLater("bundle from memory", [shared] { return Archive::FromBytes(std::move(*shared)); });
    return load;
}

BundleLoad Bundle::OpenFileAsync(std::filesystem::path file) {
    std::string label = file.string();
    const bool atOnce = OpensAtOnce(file);
    return OpenLater(std::move(label), [file = std::move(file)] { return Archive::FromFile(file); }, atOnce);
}

BundleLoad Bundle::OpenFileAsync(std::filesystem::path file, std::string md5) {
    std::string label = file.string();
    const bool atOnce = OpensAtOnce(file);
    {
        KeptBundles& kept = Kept();
        const std::lock_guard lock(kept.mutex);
        if (std::ranges::find(kept.opened, file) == kept.opened.end()) {
            kept.opened.push_back(file);
        }
    }
    return OpenLater(
        std::move(label),
        [file = std::move(file), md5 = std::move(md5), atOnce] {
            if (std::shared_ptr<Archive> archive = KeptArchiveOf(file, md5)) {
                return archive;
            }
            if (!atOnce && WasCheckedAhead(file, md5)) {
                return Archive::FromFile(file);
            }
            // The file is hashed a piece at a time and then read entry by entry, so that it is never held whole; one
            // changed in between is read whole and hashed as it is read instead.
            const std::optional<FileStamp> before = StampOf(file);
            if (before && HasDigest(file, md5)) {
                std::shared_ptr<Archive> archive = Archive::FromFile(file);
                if (StampOf(file) == before) {
                    return archive;
                }
            }
            std::optional<Bytes> bytes = Files::Read(file);
            if (!bytes) {
                throw ArchiveError("cannot read " + file.string());
            }
            if (!HasDigest(*bytes, md5)) {
                throw ArchiveError(file.string() + " does not have the digest it was stored under");
            }
            return Archive::FromBytes(std::move(*bytes));
        },
        atOnce);
}

void Bundle::CheckAhead(const std::filesystem::path& file, const std::string& md5) {
    const std::optional<FileStamp> before = StampOf(file);
    if (!before || static_cast<std::uintmax_t>(before->size) <= kOpenAtOnceBytes || WasCheckedAhead(file, md5)) {
        return;
    }
    // A file changed while it was read may have been read half old and half new.
    if (!HasDigest(file, md5) || StampOf(file) != before) {
        return;
    }
    CheckedFiles& checked = Checked();
    const std::lock_guard lock(checked.mutex);
    checked.files.insert_or_assign(file.string(), CheckedFiles::Checked{md5, *before});
}

size_t Bundle::Keep(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    KeptBundles& all = Kept();
    size_t count = 0;
    std::vector<KeptBundles::Kept*> opened;
    // All are open before any asset is built, so that the assets of one that name those of another find them.
    for (const auto& [file, md5] : files) {
        if (KeptArchiveOf(file, md5)) {
            ++count;
            continue;
        }
        const std::optional<FileStamp> before = StampOf(file);
        std::shared_ptr<Bundle> bundle;
        try {
            if (!before || !HasDigest(file, md5)) {
                continue;
            }
            std::shared_ptr<Archive> archive = Archive::FromFile(file);
            if (StampOf(file) != before) {
                continue;
            }
            bundle = Adopt(archive, AssetCollection::Read(*archive));
        } catch (const std::exception& fault) {
            WarnNotABundle(fault.what());
            continue;
        }
        if (!bundle) {
            continue;
        }
        const std::lock_guard lock(all.mutex);
        all.indexes[bundle->m_Archive.get()] = bundle->m_Assets;
        KeptBundles::Kept& kept = all.files[{before->device, before->inode}];
        kept = {*before, md5, bundle, bundle->m_Archive, {}};
        opened.push_back(&kept);
        ++count;
    }
    // Built in the order of each bundle, as a bundle loaded whole is. One that names an asset of a bundle that is not
    // kept is logged as any load's fault, and built where it is loaded.
    for (KeptBundles::Kept* kept : opened) {
        const std::shared_ptr<AssetCollection>& assets = kept->bundle->m_Assets;
        for (size_t entry = 0; entry < assets->Entries().size(); ++entry) {
            if (AssetPtr asset = assets->BuildKeptOrDecode(*kept->bundle->m_Archive, entry)) {
                kept->built.push_back(std::move(asset));
            }
        }
    }
    return count;
}

std::vector<std::filesystem::path> Bundle::FilesOpened() {
    KeptBundles& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    return kept.opened;
}

AssetPtr Bundle::Load(std::string_view name, AssetType type) {
    if (!m_Archive) {
        return nullptr;
    }
    for (const size_t entry : m_Assets->Candidates(name)) {
        const AssetPtr asset = m_Assets->BuildKeptOrDecode(*m_Archive, entry);
        if (type.Accepts(asset)) {
            return asset;
        }
    }
    return nullptr;
}

bool Bundle::FoundDamage() const {
    return m_Assets->FoundDamage();
}

bool Bundle::Lists(std::string_view name) const {
    return m_Archive && !m_Assets->Candidates(name).empty();
}

AssetLoad Bundle::LoadAsync(std::string name, AssetType type) {
    auto load = std::make_shared<Loading<AssetPtr>>();
    const std::vector<size_t> candidates = m_Archive ? m_Assets->Candidates(name) : std::vector<size_t>();
    if (candidates.empty()) {
        // Still at the start of a later frame, as every load.
        PendingWork::Run("asset " + name, [] {}, [load] { load->Complete(nullptr); });
        return load;
    }
    auto decoded = std::make_shared<AssetCollection::Decoded>();
    const std::shared_ptr<Bundle> self = shared_from_this();
    // An asset asked for by name is about to be shown: a picture is decoded here, away from the game's thread, where
    // it would otherwise be decoded in the frame that first draws it. Without a display nothing is drawn.
    const bool decodePictures = Display::Kind() != DisplayKind::None;
    const bool wholeSounds = AudioDevice::IsOpen();
    // An asset that is still held (a sound, which stays once made, is asked for again at each play) needs no reading:
    // the load still ends at the start of a later frame, in its turn, and gives the same asset.
    const bool isHeld = m_Assets->Held(candidates.front()) != nullptr;
    PendingWork::Run(
        "asset " + name,
        [decoded, archive = m_Archive, assets = m_Assets, first = candidates.front(), decodePictures, wholeSounds,
         isHeld] {
            if (!isHeld) {
                *decoded = assets->Decode(*archive, first, decodePictures, wholeSounds);
            }
        },
        [load, decoded, self, type, candidates, archive = m_Archive, decodePictures, wholeSounds, isHeld] {
            AssetCollection& assets = *self->m_Assets;
            const size_t first = candidates.front();
            AssetPtr asset = isHeld ? assets.Held(first) : assets.Build(std::move(*decoded));
            if (isHeld && !asset) {
                // Let go of in the meantime: read now, as the loading thread would have.
                asset = assets.Build(assets.Decode(*archive, first, decodePictures, wholeSounds));
            }
            if (!type.Accepts(asset)) {
                asset = nullptr;
                for (size_t i = 1; i < candidates.size() && !asset && self->m_Archive; ++i) {
                    AssetPtr other = self->m_Assets->BuildKeptOrDecode(*self->m_Archive, candidates[i]);
                    asset = type.Accepts(other) ? other : nullptr;
                }
            }
            load->Complete(std::move(asset));
        });
    return load;
}

std::shared_ptr<Loading<std::vector<AssetPtr>>> Bundle::LoadAllAsync() {
    if (std::shared_ptr<Loading<std::vector<AssetPtr>>> shared = m_LoadingAll.lock()) {
        return shared;
    }
    auto load = std::make_shared<Loading<std::vector<AssetPtr>>>();
    m_LoadingAll = load;
    auto decoded = std::make_shared<std::vector<AssetCollection::Decoded>>();
    const std::shared_ptr<Bundle> self = shared_from_this();
    std::function<void()> work = [] {};
    if (m_Archive) {
        // A bundle loaded whole is loaded to be used: its pictures are decoded here too, as for an asset asked for by
        // name, and not in the frame that first draws each; and its meshes, controllers and clips are made here.
        const bool decodePictures = Display::Kind() != DisplayKind::None;
        const bool wholeSounds = AudioDevice::IsOpen();
        work = [decoded, archive = m_Archive, assets = m_Assets, decodePictures, wholeSounds] {
            for (size_t i = 0; i < assets->Entries().size(); ++i) {
                decoded->push_back(assets->Decode(*archive, i, decodePictures, wholeSounds));
            }
        };
    }
    PendingWork::Run("all assets of a bundle", std::move(work), [load, decoded, self, archive = m_Archive] {
        // The assets are built in the order of the bundle; one that a template names is built from what was decoded
        // here when the template is read, before its own turn.
        for (AssetCollection::Decoded& each : *decoded) {
            self->m_Assets->Keep(std::move(each));
        }
        std::vector<AssetPtr> assets;
        for (size_t i = 0; i < decoded->size(); ++i) {
            if (AssetPtr asset = self->m_Assets->BuildKeptOrDecode(*archive, i)) {
                assets.push_back(std::move(asset));
            }
        }
        load->Complete(std::move(assets));
    });
    return load;
}

bool Bundle::IsNamed(const AssetPtr& asset, std::string_view name) const {
    const std::optional<size_t> entry = m_Assets ? m_Assets->EntryOf(asset) : std::nullopt;
    if (!entry) {
        return false;
    }
    // The best entry of the asset's own class answers for the name; a worse one of that class is only a fallback.
    for (const size_t candidate : m_Assets->Candidates(name)) {
        if (candidate == *entry) {
            return true;
        }
        if (m_Assets->Entries()[candidate].className == m_Assets->Entries()[*entry].className) {
            return false;
        }
    }
    return false;
}

const std::string& Bundle::FileName() const {
    return m_Assets->BundleFile();
}

void Bundle::Close() {
    m_Archive = nullptr;
    if (m_Assets) {
        m_Assets->ForgetKeptSounds();
    }
    if (m_Assets && !m_Assets->BundleFile().empty()) {
        const auto found = g_OpenBundles->find(m_Assets->BundleFile());
        if (found != g_OpenBundles->end() && found->second.lock().get() == this) {
            g_OpenBundles->erase(found);
        }
    }
}

}  // namespace Engine
