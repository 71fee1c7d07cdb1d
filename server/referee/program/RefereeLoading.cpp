#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/assets/AssetNames.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/host/OperatingSystem.h"
#include "engine/render/display/Display.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "server/referee/program/Referee.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/host/ServerList.h"

namespace Korvex::RefereeProgram {

namespace {

constexpr const char* kSystemResource = "System/System";

Ref<Engine::SceneObject> SceneFromResources(const std::string& name) {
    return Engine::Resources::Load<Engine::SceneObject>(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

bool SceneListedInResources(const std::string& name) {
    return Engine::Resources::Lists(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

}  // namespace

/// The engine as a client's, with no display, no sound and no server of its own; the app's calls go nowhere (see
/// RefereeMatch::Begin). Its data folder and its worker threads are the room's process's own: see `Run`.
void Referee::StartEngine() {
    Engine::PackedContent::SetDirectory(m_Content);
    // As the game's own start: the time zone read once for the bundles' files.
    Engine::KeepTimeZoneRead();
    // One heap for every thread: the loading threads work only while the match is set up, and a heap of their own
    // would keep the pages that they used for as long as the match is played.
    Engine::LimitHeaps(1);
    const Engine::ClientSettings nowhere{.appUrl = "https://referee.korvex.localhost"};
    Network::ServerList::Set({nowhere});
    Engine::Host::Install(
        std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = nowhere, .appName = "Korvex"}));
    Engine::Scenes::SetSource(&SceneFromResources, &SceneListedInResources);
    Engine::Time::UseVirtualClock();
    Engine::Display::Open(Engine::DisplayKind::None);
    Engine::World::SetDrawing(false);
    // The referee follows the tape, not the wall clock: it plays as fast as the packets allow.
    Engine::PendingWork::SetKeptToWallTime(false);
}

void Referee::Prepare() {
    if (std::exchange(m_Prepared, true)) return;
    StartEngine();
    try {
        LoadShared();
    } catch (const std::exception& error) {
        m_Unprepared = error.what();
    }
}

void Referee::LoadShared() {
    const Ref<Engine::SceneObject> system = Engine::Resources::Load<Engine::SceneObject>(kSystemResource);
    if (!system) throw std::runtime_error("the content has no system object");
    Engine::Instantiate(system);
    if (NetworkManager::IsValid()) NetworkManager::I()->SetSilent(true);
    if (!GlobalDataManager::I()) throw std::runtime_error("the system object has no global data");
    // What the sign-in's download gives a client: the configuration, the pitches and the master tables.
    m_Master = Server::MasterData::Read(m_Content);
    m_Master->FillUserDownload(m_Download);
    // The match loads its bundles as the game does, through the cache of downloaded bundles, which the manifest lists.
    const fs::path folder = m_Content / Engine::PackedContent::kBundleFolder;
    std::optional<Engine::Bytes> bytes = Engine::Files::Read(folder / Engine::PackedContent::kManifestFile);
    if (bytes) {
        if (const std::shared_ptr<Engine::Bundle> bundle = Engine::Bundle::Open(std::move(*bytes))) {
            m_Manifest = bundle->Load<Engine::BundleManifest>(Engine::BundleManifest::kAssetName);
            bundle->Close();
        }
    }
    if (!m_Manifest) throw std::runtime_error("the content has no manifest of its bundles in " + folder.string());
}

void Referee::LinkBundles() {
    // The referee downloads nothing, so its cache of downloaded bundles is the content's bundles, linked in place under
    // the names that the cache gives them.
    const fs::path folder = m_Content / Engine::PackedContent::kBundleFolder;
    using AssetBundleManagerInternal::AssetBundleFileManager;
    const Ref<AssetBundleFileManager> files = AssetBundleFileManager::I();
    if (!files) throw std::runtime_error("the system object has no bundle files");
    files->SetManifest(m_Manifest);
    for (const Engine::BundleManifest::Entry& entry : m_Manifest->bundles) {
        if (!AssetBundleFileManager::IsValidBundleName(entry.name)) continue;
        const fs::path cached = files->GetCachePath(entry.name, files->HashOf(entry.name));
        std::error_code error;
        fs::create_directories(cached.parent_path(), error);
        fs::create_symlink(fs::absolute(folder / entry.name), cached, error);
    }
}

void Referee::Boot(const RefereeFeed::Start& start) {
    if (m_Unprepared) throw std::runtime_error(*m_Unprepared);
    const CardPtr lead = start.digest->myDeck.empty() ? nullptr : start.digest->myDeck.front();
    m_Download.user =
        m_Master->MakeUser(0, "", lead && lead->c ? static_cast<Baseball::Team>(lead->c->teamId) : Baseball::Team{});
    GlobalDataManager::I()->ApplyUserDownload(m_Download.ToUserDownload());
    LinkBundles();
}

}  // namespace Korvex::RefereeProgram
