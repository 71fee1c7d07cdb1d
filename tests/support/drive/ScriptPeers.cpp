#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/base/Format.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/pvp/QuickRoomInfo.h"
#include "tests/support/drive/BoardWatch.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

/// The score book's line into the file, whole or not at all.
void WriteBook(const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream(partial) << BookLine() << '\n';
    std::filesystem::rename(partial, file);
}

/// Writes the five-digit number of the friend room that this client has made, for another driver to dial.
void WriteRoom(const std::filesystem::path& file) {
    const Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    const std::shared_ptr<Korvex::QuickRoomInfo> room = global ? global->GetQuickRoomInfo() : nullptr;
    if (!global || !global->isFriendRoom() || !room || room->quickRoomId == 0) {
        throw Failure{"this client waits in no friend room"};
    }
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream(partial) << Engine::Format("{0:D5}", room->quickRoomId) << '\n';
    std::filesystem::rename(partial, file);
}

/// Plays on until another driver has written `file`, for at most three minutes of wall time: its waits need no
/// progress here.
void WaitForFile(Session& session, const std::filesystem::path& file) {
    constexpr auto kLongest = std::chrono::seconds(180);
    const auto until = std::chrono::steady_clock::now() + kLongest;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) throw Failure{"no other driver wrote " + file.string()};
        session.RunFrame();
    }
}

/// Waits, playing on, until another driver has written a friend room's number into `file`, then taps its digits on the
/// number pad whose buttons, named by their digits, are under `pad`.
void Dial(Session& session, const std::filesystem::path& file, const std::string& pad) {
    WaitForFile(session, file);
    std::string number;
    std::getline(std::ifstream(file), number);
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        throw Failure{"the room number in " + file.string() + " is not digits: " + number};
    }
    for (const char digit : number) Tap(session, pad + "/" + digit);
}

/// An empty file, for another driver that waits for it.
void WriteMark(const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream{partial};
    std::filesystem::rename(partial, file);
}

}  // namespace Testing::Drive::ScriptCommands
