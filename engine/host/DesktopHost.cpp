/*
 * Answers the host's questions from the options, the operating system and two stored random ids.
 * The installation id lives in the preferences and feeds DeviceId; the player id lives in the
 * protected store and stands for the signed-in player. Signing out only sets a flag in memory,
 * which the sign-in methods test together with the stored id. Clipboard and screen saver calls
 * first check that SDL's video is running.
 */
#include "engine/host/DesktopHost.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Secrets.h"

namespace Engine {
namespace {

constexpr const char* kInstallationKey = "Host.InstallationId";
constexpr size_t kInstallationIdBytes = 16;
/// The stand-in game service's player: 128 random bits, in the protected store.
constexpr const char* kPlayerIdKey = "Host.GameServicePlayerId";
constexpr size_t kPlayerIdBytes = 16;
constexpr std::string_view kLinkSchemes[] = {"https://", "http://", "mailto:"};

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string DesktopHost::UserAgent() const {
    return fmt::format("{}/{} ({})", m_Options.appName, m_Options.versionName, DeviceModel());
}

std::string DesktopHost::DeviceModel() const {
    utsname system{};
    // Gives, for example, "Linux x86_64"; this also ends up in the user agent.
    return ::uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Linux";
}

// The first call creates the installation id and saves it at once, so that later launches derive
// the same result. The salt and the id go through HMAC-SHA256, so the 64 hex digits returned
// differ from salt to salt and don't reveal the stored id.
std::string DesktopHost::DeviceId(const std::string& salt) {
    std::string installation = Preferences::GetString(kInstallationKey);
    if (installation.empty()) {
        installation = Text::ToHex(Crypto::RandomBytes(kInstallationIdBytes));
        Preferences::SetString(kInstallationKey, installation);
        Preferences::Save();
    }
    return Text::ToHex(Crypto::HmacSha256(AsBytes(salt), AsBytes(installation)));
}

bool DesktopHost::IsSignedIn() {
    return !m_SignedOut && Secrets::Get(kPlayerIdKey).has_value();
}

// Keeps an existing id, so signing in after SignOut brings back the same player. Only a profile
// without one gets 16 new random bytes, as 32 hex digits; the result is then whether the store
// accepted them.
bool DesktopHost::SignIn() {
    m_SignedOut = false;
    if (Secrets::Get(kPlayerIdKey)) return true;
    return Secrets::Set(kPlayerIdKey, Text::ToHex(Crypto::RandomBytes(kPlayerIdBytes)));
}

std::string DesktopHost::GameServicePlayerId() {
    if (m_SignedOut) return {};
    return Secrets::Get(kPlayerIdKey).value_or("");
}

bool DesktopHost::IsNetworkConnected() const {
    // A server on this machine needs no network.
    if (Settings().connectTo.starts_with("127.")) {
        return true;
    }
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        return false;
    }
    // Frees the whole list on either return below.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> release(first, ::freeifaddrs);
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        // One running interface other than loopback is enough. This tells that a link is up, not
        // that a server can be reached.
        if ((link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

void DesktopHost::CopyToClipboard(const std::string& text) {
    if (!HasVideo() || SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("There is no clipboard to copy to");
    }
}

bool DesktopHost::OpenLink(const std::string& url) {
    if (std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Warning("Refused to open a link that is neither a web nor a mail address");
        return false;
    }
    // SDL hands the link to the desktop's opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open a link: {}", SDL_GetError()));
        return false;
    }
    return true;
}

void DesktopHost::Quit() {
    World::RequestQuit();
}

void DesktopHost::KeepScreenAwake(bool keep) {
    // Recorded even without video, so IsScreenKeptAwake reports the last request.
    m_KeepAwake = keep;
    if (HasVideo()) {
        keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

}  // namespace Engine
