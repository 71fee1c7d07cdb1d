#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/base/Bytes.h"

namespace Engine {

class Archive;
class AssetCollection;
class Bundle;

using BundleLoad = std::shared_ptr<Loading<std::shared_ptr<Bundle>>>;

/// An open bundle file: named assets, found without regard to case or extension. An asset that refers to one of
/// another bundle needs that bundle to be open when it is loaded.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    explicit Bundle(std::shared_ptr<Archive> archive);
    /// With the index already read from the archive.
    Bundle(std::shared_ptr<Archive> archive, std::shared_ptr<AssetCollection> assets);

    /// Nothing, with the reason as a warning in the log, for what is no intact bundle.
    static std::shared_ptr<Bundle> Open(Bytes bytes);
    static BundleLoad OpenAsync(Bytes bytes);
    /// A small file (most of them: a picture or a few templates) is opened within the call, so that its load is done
    /// at once; a larger one at the start of a later frame.
    static BundleLoad OpenFileAsync(std::filesystem::path file);
    /// The same, for a file whose bytes must have this MD5 digest (hexadecimal, either case): one that differs, as a
    /// cached download whose bytes were spoiled on the disk, is no intact bundle.
    static BundleLoad OpenFileAsync(std::filesystem::path file, std::string md5);
    /// Checks a file that is too large to open within the call against its MD5 digest, on the calling thread, so that
    /// its later `OpenFileAsync` with that digest need not read and hash it whole first. For a loading thread with
    /// nothing else to do: its outcome shows in nothing but the time that the open takes. A file that differs is only
    /// not noted, and the open checks it itself; so is one that was checked but has since changed its size, time of
    /// change or identity on the disk. A smaller or missing file is left alone.
    static void CheckAhead(const std::filesystem::path& file, const std::string& md5);
    /// Opens the bundles of these files (each with its MD5 digest) now, reads their indexes and builds each of their
    /// assets that builds, and keeps them for the rest of the process: a later `OpenFileAsync` of one of the files
    /// with its digest, by any path and unchanged on the disk since, takes them in place of reading it again, and its
    /// loads find those assets held. For a process that forks others which load the same content, so that they share
    /// those pages. An asset that names one of a bundle not kept fails as a load of it would, and is built where it is
    /// loaded. Main thread, with no loading thread at work. Gives how many it keeps, those kept before among them; a
    /// file that is no intact bundle of its digest is left out.
    static size_t Keep(const std::vector<std::pair<std::filesystem::path, std::string>>& files);
    /// Every file that `OpenFileAsync` has been asked to open with a digest, in order, each once: what `Keep` could
    /// keep for another run that loads the same.
    static std::vector<std::filesystem::path> FilesOpened();

    /// Nothing when there is no such asset, or after `Close`.
    AssetPtr Load(std::string_view name, AssetType type = {});
    AssetLoad LoadAsync(std::string name, AssetType type = {});
    /// Whether any asset answers to the name; false after `Close`.
    bool Lists(std::string_view name) const;
    /// A load of all that is under way, or whose result is still held, is shared: the names of several players that
    /// answer to one bundle decode it once, not once for each.
    std::shared_ptr<Loading<std::vector<AssetPtr>>> LoadAllAsync();

    template <class T>
    Loaded<T> Load(std::string_view name) {
        return AssetCast<T>(Load(name, AssetType::Of<T>()));
    }

    /// Whether `asset` is what this bundle gives for `name`, be it as a stand-in. Works after `Close` too.
    bool IsNamed(const AssetPtr& asset, std::string_view name) const;

    /// The file name that it was packed as ("ui__tips.abpack"); empty for the built-in resources.
    const std::string& FileName() const;

    /// Whether a load found the bytes of an entry damaged: the file is to be fetched again.
    bool FoundDamage() const;
    /// Frees the file. Assets already loaded live on for as long as they are held.
    void Close();

private:
    std::shared_ptr<Archive> m_Archive;
    std::shared_ptr<AssetCollection> m_Assets;
    std::weak_ptr<Loading<std::vector<AssetPtr>>> m_LoadingAll;
};

}  // namespace Engine
