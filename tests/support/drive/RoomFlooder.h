#pragma once

#include <cstddef>
#include <filesystem>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// What `flood-rooms` does: a flooder of rooms of his own beside the real-time matches of others.
struct RoomFloodArguments {
    /// The sign-ins of the accounts, two lines each, as `lend account KEY FILE COUNT` writes them: two a room.
    std::filesystem::path logins;
    /// Nothing is done until this file is there, when given.
    std::filesystem::path startFile;
    /// Written, when given, once every room has formed and both its members have joined the relay.
    std::filesystem::path formedFile;
    int rooms = 70;
    double seconds = 30;
    /// What all the rooms' members send in that time together, evenly paced, in chats of `chatBytes`.
    double megabytes = 903;
    size_t chatBytes = 60000;
};

/// Forms league rooms of the accounts two by two over the real HTTPS calls of the server of the options' settings
/// file, as the strangers' clients of the tests do, joins each member to the relay, and has every member send the
/// other chats of `chatBytes` from then on for `seconds`, reading what comes to him; then leaves the relay. Prints one
/// JSON line of what it did: rooms and accounts, the seconds that forming them took, the chats sent and the bytes in
/// them, the chats heard, and the members whose connection the relay ended. Fails when a room does not form or a
/// member cannot join.
int FloodRooms(const Options& options, const RoomFloodArguments& arguments);

}  // namespace Testing::Drive
