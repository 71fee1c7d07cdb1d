#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/host/ClientSettings.h"

namespace Korvex::Network {

/// The servers that this client can talk to, each with its own addresses, signing key and cipher key and IV, as the
/// settings files of its command line give them, and the one chosen among them. The choice is kept in the preferences
/// under the server's app address and is read at launch, before the host layer starts: everything the game holds came
/// from the server it started on, so a new choice takes effect at the next launch. The stored login is kept by app
/// address, so each server keeps its own. The list outlives engine resets. Main thread only.
class ServerList {
public:
    /// The preference that holds the chosen server's app address.
    static constexpr const char* kChoiceKey = "ServerSetting";

    /// The servers of this launch, in the order of the command line; the first serves until another is chosen.
    static void Set(std::vector<Engine::ClientSettings> servers);
    static const std::vector<Engine::ClientSettings>& Servers();
    /// The server that the stored choice names, or the first when it names none of them; empty settings when there
    /// are no servers.
    static Engine::ClientSettings Chosen();
    /// Its place in the list; 0 when there are no servers.
    static size_t ChosenIndex();
    /// Stores the choice of the server at that place for the next launch. An index outside the list is ignored.
    static void Choose(size_t index);
    /// How the launcher names a server: the host of its app address.
    static std::string Name(const Engine::ClientSettings& server);
};

}  // namespace Korvex::Network
