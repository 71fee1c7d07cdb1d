/*
 * Loads the relay with chats from many two-member rooms at once and prints the totals as one JSON
 * line. `FloodRooms` forms the rooms one after another and joins both members of each, and then
 * gives each room a thread of its own that runs `Flood` up to a shared end time. A thread touches
 * the counters of its own room alone, so they need no lock, and they are summed once the threads
 * have been joined. A failure while the rooms form is thrown, while a connection lost during the
 * flood is counted.
 */
#include "tests/support/drive/RoomFlooder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/Launch.h"
#include "engine/base/Format.h"
#include "engine/host/ClientSettings.h"
#include "src/pvp/NetPackets.h"
#include "tests/support/StrangerCalls.h"

namespace Testing::Drive {
namespace {

using Clock = std::chrono::steady_clock;

// Takes the lines in pairs, token first and hash second. A last token without a hash is dropped,
// so five lines give two logins; an empty line counts as a line and shifts the pairs after it.
std::vector<StrangerLogin> ReadLogins(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<StrangerLogin> logins;
    StrangerLogin login;
    while (std::getline(in, login.token) && std::getline(in, login.hash)) logins.push_back(login);
    return logins;
}

/// One room of the flood: its two members on the relay, each sending the other chats at his pace.
struct FloodRoom {
    std::unique_ptr<RelayProbe> members[2];
    uint8_t peers[2] = {};
    uint64_t sent = 0;
    uint64_t heard = 0;
    // Goes up at most once a member, as a member who is cut is not served again.
    int cut = 0;
};

// One thread serves both members in turn. `every` must be above zero, or the sending loop would
// not get ahead of the clock before `end`.
void Flood(FloodRoom& room, Clock::time_point end, Clock::duration every, size_t chatBytes) {
    auto chat = std::make_shared<Korvex::Network::Chat>();
    // Both members send this one packet over and over; `chatBytes` is the length of this text
    // alone.
    chat->messageId = std::string(chatBytes, 'x');
    // The two members' first chats are half a gap apart, as two phones would not send together.
    Clock::time_point next[2] = {Clock::now(), Clock::now() + every / 2};
    bool open[2] = {true, true};
    while (Clock::now() < end && (open[0] || open[1])) {
        for (int member = 0; member < 2; ++member) {
            if (!open[member]) continue;
            try {
                // The clock is checked against `end` here too, so that a backlog of chats does not
                // run on past the flood's time.
                while (Clock::now() >= next[member] && Clock::now() < end) {
                    room.members[member]->Send(room.peers[1 - member], false, chat);
                    ++room.sent;
                    // Counted on from the planned time, not from now, so the average pace holds
                    // after a delay: with a chat due every 40 ms, a member held up for 200 ms
                    // sends about five in a row.
                    next[member] += every;
                }
                // What comes to him is read, so that the relay has nothing of his to hold.
                while (const std::optional<Korvex::Network::Packet> packet =
                           room.members[member]->Next(std::chrono::milliseconds(1))) {
                    if (packet->Type == Korvex::Network::PacketType::CHAT) ++room.heard;
                    if (packet->Type == Korvex::Network::PacketType::DISCONNECT) {
                        // Closes the other member's side without adding to `cut`; the one who read
                        // the packet goes on sending.
                        open[1 - member] = false;
                    }
                }
            } catch (const std::exception&) {
                // The relay ended his connection, or takes nothing more of him.
                open[member] = false;
                ++room.cut;
            }
        }
        // A closed member counts as due at `end`, so he does not hurry the loop. The sleep is 5 ms
        // at the most, so that incoming packets are read even when the next chat is 300 ms off.
        const Clock::time_point due = std::min(open[0] ? next[0] : end, open[1] ? next[1] : end);
        std::this_thread::sleep_until(std::min(due, Clock::now() + std::chrono::milliseconds(5)));
    }
}

}  // namespace

int FloodRooms(const Options& options, const RoomFloodArguments& arguments) {
    if (options.settingsFile.empty()) throw std::runtime_error("flood-rooms needs the --settings of a server");
    if (!arguments.startFile.empty()) {
        // Waits without a time limit, before the settings and logins are read.
        while (!std::filesystem::exists(arguments.startFile))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const Engine::ClientSettings settings = Engine::ClientSettings::Load(options.settingsFile);
    Korvex::App::InstallHost(settings);
    const std::vector<StrangerLogin> logins = ReadLogins(arguments.logins);
    const size_t rooms = static_cast<size_t>(arguments.rooms);
    // Checked before the first room is formed: 70 rooms need 140 logins, and logins beyond that
    // stay unused.
    if (logins.size() < 2 * rooms) {
        throw std::runtime_error(Engine::Format("{0} rooms need {1} accounts; {2} lends {3}", rooms, 2 * rooms,
                                                arguments.logins.string(), logins.size()));
    }
    const Clock::time_point forming = Clock::now();
    // Sized once and not resized afterwards, since the threads hold references to its elements.
    std::vector<FloodRoom> flood(rooms);
    for (size_t n = 0; n < rooms; ++n) {
        // Room `n`, counted from 0, takes logins 2n and 2n + 1, so no login serves two rooms: room
        // 3 has 6 and 7.
        const std::optional<FormedRoom> formed = FormLeagueRoom(settings, logins[2 * n], logins[2 * n + 1]);
        if (!formed) throw std::runtime_error(Engine::Format("room {0} of the flood did not form", n + 1));
        const Korvex::QuickRoomModel* each[2] = {formed->first.get(), formed->second.get()};
        for (int member = 0; member < 2; ++member) {
            flood[n].peers[member] = PeerOf(*each[member]);
            flood[n].members[member] = ProbeRoom(settings, *each[member]);
            if (!flood[n].members[member] || !flood[n].members[member]->Join(flood[n].peers[member])) {
                throw std::runtime_error(Engine::Format("a member of room {0} of the flood did not join", n + 1));
            }
        }
    }
    // Covers the joins to the relay as well as the forming of the rooms.
    const double formedSeconds = std::chrono::duration<double>(Clock::now() - forming).count();
    // Leaves an empty file: that it exists is the whole signal.
    if (!arguments.formedFile.empty()) std::ofstream(arguments.formedFile).flush();
    // Each member sends his share of the bytes, a chat at a time, evenly over the time.
    const double membersBytesASecond = arguments.megabytes * 1e6 / arguments.seconds / static_cast<double>(2 * rooms);
    // With the default arguments, 903 MB over 30 s and 140 members is 215,000 bytes a second each,
    // so a chat of 60,000 bytes goes out about every 0.28 s.
    const auto every = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(arguments.chatBytes) / membersBytesASecond));
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(arguments.seconds));
    {
        // The end of this block joins the threads, so the counters are final when they are summed
        // below, and the references captured here stay valid for as long as a thread runs.
        std::vector<std::jthread> threads;
        for (FloodRoom& room : flood) {
            threads.emplace_back([&room, end, every, &arguments] { Flood(room, end, every, arguments.chatBytes); });
        }
    }
    const double floodSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    uint64_t sent = 0;
    uint64_t heard = 0;
    int cut = 0;
    for (FloodRoom& room : flood) {
        sent += room.sent;
        heard += room.heard;
        cut += room.cut;
        for (auto& member : room.members) member.reset();
    }
    std::cout << Engine::Format(
                     "{{\"rooms\":{0},\"accounts\":{1},\"formed_seconds\":{2:F1},\"flood_seconds\":{3:F1},"
                     "\"chats_sent\":{4},\"megabytes_sent\":{5:F1},\"chats_heard\":{6},\"members_cut\":{7}}}",
                     rooms, 2 * rooms, formedSeconds, floodSeconds, sent,
                     static_cast<double>(sent * arguments.chatBytes) / 1e6, heard, cut)
              << std::endl;
    return EXIT_SUCCESS;
}

}  // namespace Testing::Drive
