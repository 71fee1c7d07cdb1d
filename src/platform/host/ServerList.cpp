/*
 * Holds the servers of this launch in one static list and finds the chosen one by its app address
 * in the preferences. The choice is looked up again at each call, so it follows both a new list
 * and a new choice.
 */
#include "src/platform/host/ServerList.h"

#include <algorithm>

#include "engine/storage/Preferences.h"

namespace Korvex::Network {
namespace {

std::vector<Engine::ClientSettings>& List() {
    static std::vector<Engine::ClientSettings> servers;
    return servers;
}

}  // namespace

void ServerList::Set(std::vector<Engine::ClientSettings> servers) {
    List() = std::move(servers);
}

const std::vector<Engine::ClientSettings>& ServerList::Servers() {
    return List();
}

size_t ServerList::ChosenIndex() {
    const std::string chosen = Engine::Preferences::GetString(kChoiceKey);
    // Compares the address, not a position, so a choice survives a reordered list. With equal
    // addresses the first match wins.
    const auto found =
        std::ranges::find_if(List(), [&](const Engine::ClientSettings& server) { return server.appUrl == chosen; });
    return found == List().end() ? 0 : static_cast<size_t>(found - List().begin());
}

Engine::ClientSettings ServerList::Chosen() {
    // ChosenIndex gives 0 for an empty list too, so the list must be tested before it is indexed.
    return List().empty() ? Engine::ClientSettings() : List()[ChosenIndex()];
}

void ServerList::Choose(size_t index) {
    if (index >= List().size()) return;
    Engine::Preferences::SetString(kChoiceKey, List()[index].appUrl);
    Engine::Preferences::Save();
}

std::string ServerList::Name(const Engine::ClientSettings& server) {
    constexpr std::string_view kScheme = "://";
    const size_t start = server.appUrl.find(kScheme);
    std::string host = start == std::string::npos ? server.appUrl : server.appUrl.substr(start + kScheme.size());
    return host.substr(0, host.find_first_of(":/"));
}

}  // namespace Korvex::Network
