/*
 * Plays one whole match of a seed without a person at the controls and condenses it into a
 * MatchLine, which can be written as one line of JSON. PlayMatch walks the menus by scripts,
 * starts the match and runs it frame by frame until the game is set, the match scene closes, the
 * score stands still too long or something throws. On the way it gathers the figures from the
 * score book through Batting and PlayLogHash, while separate watchers follow pitches, events,
 * sound and cameras. MixFaults judges a finished line afterwards.
 */
#include "tests/support/drive/MatchRunner.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine//base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/OperatingSystem.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Label.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/tools/EasyTextWriter.h"
#include "src/tools/repro/ReproRecorder.h"
#include "tests/support/drive/BookInvariants.h"
#include "tests/support/drive/CameraCheck.h"
#include "tests/support/drive/PitchWatch.h"
#include "tests/support/drive/PlayEventLog.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"
#include "tests/support/drive/SoundCheck.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::BattingRecord;
using Korvex::HomeAway;
using Korvex::InGameScoreManager;

/// Game time between two screenshots of a match.
constexpr double kShotSeconds = 2;

/// The set-up screen starts on batting first; its batting choice goes round between the two.
constexpr const char* kBatSecond = R"(tap DebugTopScene/DebugTopMenu/UISoloModeTop/Root/First/Plus
frames 2
expect text DebugTopScene/DebugTopMenu/UISoloModeTop/Root/First/Value 後攻
)";

/// The set-up screen starts on a day game; its time-of-day choice goes round between day and night.
constexpr const char* kNight = R"(tap DebugTopScene/DebugTopMenu/UISoloModeTop/Root/Time/Plus
frames 2
expect text DebugTopScene/DebugTopMenu/UISoloModeTop/Root/Time/Value ナイトゲーム
)";

// InningsTaps reads the number shown here, and the script it returns checks the same label after
// its taps.
constexpr const char* kInningsValue = "DebugTopScene/DebugTopMenu/UISoloModeTop/Root/Inning/Value";
constexpr const char* kInningsPlus = "DebugTopScene/DebugTopMenu/UISoloModeTop/Root/Inning/Plus";
/// The set-up screen offers one to nine innings, and its plus button goes round from nine to one.
constexpr int kMostInnings = 9;

// One run of 64-bit FNV-1a, which carries on from the hash passed in, so the order of the calls
// matters. The cast keeps bytes above 127 from being sign-extended into the upper bits, and the
// product wraps round at 64 bits, as unsigned arithmetic does.
void Mix(uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash ^= static_cast<uint8_t>(byte);
        hash *= 1099511628211ULL;
    }
}

// Gives for example "2-1 1 out, turn 5, 0-3": balls and strikes, outs, turn, then the visitors'
// score before the home side's. PlayMatch takes a change of this text as progress, so a number
// left out here could let a moving match pass for a stalled one.
std::string StandingMark(const InGameScoreManager& score) {
    return std::to_string(score.Ball()) + '-' + std::to_string(score.Strike()) + ' ' + std::to_string(score.Out()) +
           " out, turn " + std::to_string(score.CurrentTurn()) + ", " + std::to_string(score.AwayScore()) + '-' +
           std::to_string(score.HomeScore());
}

/// The numbers that `StandingMark` writes, led by whether there is a score book at all: compared every frame, so that
/// the text is made again only when one of them moves.
std::array<int, 7> Standing(const InGameScoreManager* score) {
    // The leading 0 sets a missing book apart from a fresh one, which gives 1 and then zeros.
    if (!score) return {0, 0, 0, 0, 0, 0, 0};
    return {
        1, score->Ball(), score->Strike(), score->Out(), score->CurrentTurn(), score->AwayScore(), score->HomeScore()};
}

// The text for a person to read in a stall's outcome. The book counts innings from 0, so index 8
// is written as inning 9.
std::string Where(const InGameScoreManager& score) {
    return std::string(score.IsCurrentTop() ? "top" : "bottom") + " of inning " +
           std::to_string(score.CurrentInning() + 1) + ", " + std::to_string(score.Out()) + " out, count " +
           std::to_string(score.Ball()) + "-" + std::to_string(score.Strike()) + ", score " +
           std::to_string(score.AwayScore()) + "-" + std::to_string(score.HomeScore());
}

/// Both sides of a computer match play at difficulty Normal, the levels the rates are tuned with: what differs.
std::vector<std::string> CheckNormalDifficulty(const Korvex::InGameSettings& settings) {
    using namespace Korvex;
    std::vector<std::string> faults;
    // The levels are of several enum types, so the parameters are generic. A fault names the level
    // that was found, not the one expected.
    const auto check = [&faults](const char* what, auto level, auto expected) {
        if (level != expected) faults.push_back(std::string(what) + " " + std::string(EnumName(level)));
    };
    // Difficulty Normal is not Normal throughout: batting is expected at Hard and the pitching
    // course at VeryHard, while pitch type and timing are at the level named Normal. A retuned
    // difficulty has to be changed here too, or each computer match ends in an error.
    check("home batting", settings.HomeBattingCpuLevel, BattingCpuLevel::Hard);
    check("away batting", settings.AwayBattingCpuLevel, BattingCpuLevel::Hard);
    check("home pitching course", settings.HomePitchingCourseCpuLevel, PitchingCourseCpuLevel::VeryHard);
    check("away pitching course", settings.AwayPitchingCourseCpuLevel, PitchingCourseCpuLevel::VeryHard);
    check("home pitching type", settings.HomePitchingTypeCpuLevel, PitchingTypeCpuLevel::Normal);
    check("away pitching type", settings.AwayPitchingTypeCpuLevel, PitchingTypeCpuLevel::Normal);
    check("home pitching timing", settings.HomePitchingTimingCpuLevel, PitchingTimingCpuLevel::Normal);
    check("away pitching timing", settings.AwayPitchingTimingCpuLevel, PitchingTimingCpuLevel::Normal);
    return faults;
}

}  // namespace

// Works out the taps from the number on the screen at the moment of the call, so the set-up screen
// must already be open and the script must run before anything else changes the number. Throws
// std::invalid_argument for a length outside 1 to 9, and std::runtime_error when the label is not
// there.
std::string InningsTaps(int innings) {
    if (innings < 1 || innings > kMostInnings) {
        throw std::invalid_argument("a match has 1 to " + std::to_string(kMostInnings) + " innings, not " +
                                    std::to_string(innings));
    }
    const Ref<SceneObject> value = SceneObject::FindInScenes(kInningsValue);
    const Ref<Label> label = value ? value->GetComponent<Label>() : nullptr;
    if (!label) throw std::runtime_error(std::string("the set-up screen shows no innings at ") + kInningsValue);
    const int shown = std::stoi(label->Text());
    std::string script;
    // The button only counts up, so a shorter match goes round past nine: from 9 to 3 is (3 - 9 +
    // 9) % 9 = 3 taps, showing 1, 2, 3. Adding kMostInnings keeps the remainder from going
    // negative, and a number already right needs no tap.
    for (int taps = (innings - shown + kMostInnings) % kMostInnings; taps > 0; --taps) {
        script += std::string("tap ") + kInningsPlus + "\nframes 2\n";
    }
    // The closing check makes the script fail if a tap was lost, instead of letting a match of the
    // wrong length be played.
    return script + "expect text " + kInningsValue + " " + std::to_string(innings) + "\n";
}

// Adds up a side's line from its own batting records, its steals and the opponents' batting
// records. Runs and inning scores are taken as given, not derived from the records. The counts of
// takes, swings, fouls and misses are not set here.
SideLine Batting(const std::vector<BattingRecord>& records, const std::vector<BattingRecord>& opponents, int runs,
                 const std::vector<Korvex::StealDataModel>& steals, const std::vector<int>& inningRuns) {
    namespace Rules = Korvex::InGameExtension;
    SideLine line;
    line.runs = runs;
    line.inningRuns = inningRuns;
    for (const BattingRecord& record : records) {
        // A cut-off at-bat charges the runs that scored during it too.
        line.earnedRuns += static_cast<int>(record.ErPitcherIds.size());
        // What follows counts finished plate appearances only; the cut-off one has given its
        // earned runs above and nothing else.
        if (record.Result == Korvex::BattingResultType::MidstreamEnd) continue;
        ++line.pa;
        line.ab += Rules::IsAnOfficialAtBat(record.Result) ? 1 : 0;
        line.hits += Rules::IsHit(record.Result) ? 1 : 0;
        line.walks += Rules::IsFourBall(record.Result) ? 1 : 0;
        line.strikeouts += Rules::IsStrikeOut(record.Result) ? 1 : 0;
        line.homers += Rules::IsHomeRun(record.Result) ? 1 : 0;
        line.doubles += Rules::IsDoubleHit(record.Result) ? 1 : 0;
        line.triples += Rules::IsTripleHit(record.Result) ? 1 : 0;
        line.doublePlays += Rules::IsDoublePlay(record.Result) ? 1 : 0;
        line.sacrificeBunts += Rules::IsSacrificeBunt(record.Result) ? 1 : 0;
        line.sacrificeFlies += Rules::IsSacrificeFly(record.Result) ? 1 : 0;
    }
    for (const Korvex::StealDataModel& steal : steals) {
        (steal.isSuccess ? line.stolenBases : line.caughtStealing) += 1;
    }
    // A side's errors happen while the other side bats, so they stand in the opponents' records. A
    // record adds one at most, even when it both names a player and has an error for its result;
    // player id 0 names nobody.
    for (const BattingRecord& record : opponents) {
        line.errors += record.ErrorPlayerId != 0 || Korvex::InGameExtension::IsError(record.Result) ? 1 : 0;
    }
    return line;
}

// The counts are numbers, so nothing here needs escaping. A side with no innings yet gives an
// empty array.
std::string SideJson(const SideLine& side) {
    return "{\"runs\":" + std::to_string(side.runs) + ",\"hits\":" + std::to_string(side.hits) +
           ",\"errors\":" + std::to_string(side.errors) + ",\"walks\":" + std::to_string(side.walks) +
           ",\"strikeouts\":" + std::to_string(side.strikeouts) + ",\"homers\":" + std::to_string(side.homers) +
           ",\"earned_runs\":" + std::to_string(side.earnedRuns) + ",\"doubles\":" + std::to_string(side.doubles) +
           ",\"triples\":" + std::to_string(side.triples) + ",\"pa\":" + std::to_string(side.pa) +
           ",\"ab\":" + std::to_string(side.ab) + ",\"double_plays\":" + std::to_string(side.doublePlays) +
           ",\"stolen_bases\":" + std::to_string(side.stolenBases) +
           ",\"caught_stealing\":" + std::to_string(side.caughtStealing) +
           ",\"sacrifice_bunts\":" + std::to_string(side.sacrificeBunts) +
           ",\"sacrifice_flies\":" + std::to_string(side.sacrificeFlies) + ",\"innings\":[" +
           Engine::Text::Join(",",
                              [&] {
                                  std::vector<std::string> runs;
                                  for (const int each : side.inningRuns) runs.push_back(std::to_string(each));
                                  return runs;
                              }()) +
           "]" + ",\"takes\":" + std::to_string(side.takes) + ",\"swings\":" + std::to_string(side.swings) +
           ",\"fouls\":" + std::to_string(side.fouls) + ",\"misses\":" + std::to_string(side.misses) + "}";
}

std::string JsonEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // A code takes six characters and the closing zero, which fits in eight.
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// Tells whether the mark has stood still for the whole span. A new mark restarts the clock, and so
// does the first call whatever its mark. With a span of 60, a mark first seen at 100 gives true
// from 160 on, at each call until the mark changes. The caller picks the clock; PlayMatch passes
// game time.
bool StallWatch::Observe(const std::string& mark, double now) {
    if (!m_HasMark || mark != m_Mark) {
        m_Mark = mark;
        m_Since = now;
        m_HasMark = true;
        return false;
    }
    return now - m_Since >= m_Span;
}

namespace {

double ResidentMegabytes() {
    return static_cast<double>(Engine::ResidentKilobytes()) / 1024.0;
}

}  // namespace

// A fingerprint of a match's play: two runs that booked the same at-bats and saw the same events
// give the same number. It begins at the FNV offset basis and takes the visitors' records before
// the home side's.
uint64_t PlayLogHash(const std::vector<BattingRecord>& away, const std::vector<BattingRecord>& home, int64_t count,
                     uint64_t events) {
    uint64_t hash = 14695981039346656037ULL;
    for (const std::vector<BattingRecord>* side : {&away, &home}) {
        // The length before each side marks where one list ends and the next begins, so a record
        // that moves from the end of one side to the start of the other changes the hash.
        Mix(hash, std::to_string(side->size()) + ':');
        for (const BattingRecord& record : *side) {
            // The encoded bytes are hashed, so a change to the record's fields or their encoding
            // changes the hashes even where the play is the same.
            Mix(hash, EncodeMessagePack(ToValue(record)));
        }
    }
    Mix(hash, std::to_string(count) + ':' + std::to_string(events));
    return hash;
}

namespace {

// The map is sorted by name, so equal counts give equal text whatever order they were counted in.
std::string CountsJson(const std::map<std::string, int>& counts) {
    std::string out = "{";
    for (const auto& [name, count] : counts) {
        if (out.size() > 1) out += ',';
        out += "\"" + JsonEscaped(name) + "\":" + std::to_string(count);
    }
    return out + "}";
}

// Pitcher changes stay in the order of the list, as an array of objects; the kinds and courses are
// objects of counts by name.
std::string PitchingJson(const PitchingLine& pitching) {
    std::string changes = "[";
    for (const PitcherChange& change : pitching.changes) {
        if (changes.size() > 1) changes += ',';
        changes += "{\"inning\":" + std::to_string(change.inning) + ",\"stamina\":" + std::to_string(change.stamina) +
                   ",\"max_stamina\":" + std::to_string(change.maxStamina) +
                   ",\"runs\":" + std::to_string(change.runs) + ",\"pitches\":" + std::to_string(change.pitches) +
                   ",\"starter\":" + (change.starter ? "true" : "false") + "}";
    }
    return "{\"types\":" + CountsJson(pitching.types) + ",\"courses\":" + CountsJson(pitching.courses) +
           ",\"outside\":" + std::to_string(pitching.outside) + ",\"changes\":" + changes + "]}";
}

}  // namespace

// Looks for play too uniform to be believed and returns one sentence for each finding, or nothing.
// It reads the batting line and the pitching line of the same side, so a side is judged both for
// what its pitchers threw and for what its batters did.
std::vector<std::string> MixFaults(const MatchLine& line) {
    std::vector<std::string> faults;
    const auto check = [&](const std::string& name, const SideLine& batting, const PitchingLine& pitching) {
        if (static_cast<int>(pitching.types.size()) < kLeastPitchTypes) {
            faults.push_back(name + " pitchers threw " + std::to_string(pitching.types.size()) + " kinds of pitch");
        }
        // The courses may hold an "Out" entry, which is no cell of the zone: five entries with
        // "Out" among them count as four cells.
        const int courses = static_cast<int>(pitching.courses.size()) - (pitching.courses.contains("Out") ? 1 : 0);
        if (courses < kLeastCourses) {
            faults.push_back(name + " pitchers threw to " + std::to_string(courses) + " cells of the strike zone");
        }
        for (const auto& [what, count] : {std::pair<const char*, int>{"took", batting.takes},
                                          {"swung", batting.swings},
                                          {"fouled", batting.fouls},
                                          {"missed", batting.misses}}) {
            if (count == 0) faults.push_back(name + " batters never " + what);
        }
        for (const PitcherChange& change : pitching.changes) {
            // Doubling the stamina compares it with the half without dividing. A starter taken off
            // at 50 of 100 after one run is a fault; at 49, or after two runs, he is not.
            if (change.starter && change.runs <= 1 && 2 * change.stamina >= change.maxStamina) {
                faults.push_back(name + " starter left fresh in inning " + std::to_string(change.inning) +
                                 " with stamina " + std::to_string(change.stamina) + " of " +
                                 std::to_string(change.maxStamina) + " after " + std::to_string(change.runs) + " runs");
            }
        }
    };
    check("away", line.away, line.awayPitching);
    check("home", line.home, line.homePitching);
    return faults;
}

// Writes the match as a single line, since line breaks inside names and outcomes are escaped.
// Fractions are formatted to fixed places first, as std::to_string would give six.
std::string MatchLine::ToJson() const {
    char hash[17];
    // Sixteen padded hex digits and the closing zero fill the 17 bytes. The hash goes out in
    // quotes, because readers that hold JSON numbers as doubles would round a 64-bit value.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(logHash));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", gameSeconds);
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.3f", wallSeconds);
    char cpu[32];
    std::snprintf(cpu, sizeof cpu, "%.3f", cpuSeconds);
    char resident[32];
    std::snprintf(resident, sizeof resident, "%.1f", residentMb);
    const auto club = [](const ClubLine& club) {
        return "{\"id\":" + std::to_string(club.id) + ",\"name\":\"" + JsonEscaped(club.name) + "\",\"starter\":\"" +
               JsonEscaped(club.starter) + "\"}";
    };
    char fences[64];
    // The short form drops trailing zeros: 100.0 is written as 100 and 97.5 as 97.5.
    std::snprintf(fences, sizeof fences, "\"line\":%g,\"centre\":%g", park.line, park.centre);
    return "{\"seed\":" + std::to_string(seed) + ",\"innings\":" + std::to_string(innings) +
           ",\"park\":{\"id\":" + std::to_string(park.id) + "," + fences + "},\"away_club\":" + club(awayClub) +
           ",\"home_club\":" + club(homeClub) + ",\"away\":" + SideJson(away) + ",\"home\":" + SideJson(home) +
           ",\"away_pitching\":" + PitchingJson(awayPitching) + ",\"home_pitching\":" + PitchingJson(homePitching) +
           ",\"frames\":" + std::to_string(frames) + ",\"game_seconds\":" + seconds + ",\"wall_seconds\":" + wall +
           ",\"cpu_seconds\":" + cpu + ",\"resident_mb\":" + resident + ",\"log_hash\":\"" + hash +
           "\",\"outcome\":\"" + JsonEscaped(outcome) + "\"}";
}

namespace {

/// Writes the match's final highlight picture when the player's side won it with a walk-off.
void SaveWalkOffPicture(const std::filesystem::path& file) {
    const Ref<Korvex::InGameCameraController> cameras = Korvex::InGameCameraController::I();
    const Ref<Korvex::PictureCameraController> pictures = cameras ? cameras->PictureCameraController() : nullptr;
    if (!pictures) return;
    const Korvex::PictureCameraController::SavedPictureInfo& picture = pictures->GetFinalPicture();
    // Any other highlight, or one with no texture, writes nothing and makes no folder.
    if (picture.highlight != Korvex::HighlightType::WalkOff || !picture.texture) return;
    std::filesystem::create_directories(file.parent_path());
    Graphics::ReadPixels(*picture.texture).SavePng(file);
}

/// The park and both clubs of the match that has just loaded, with their starting pitchers.
void NameParkAndClubs(MatchLine& line) {
    const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
    if (!data) return;
    if (const Ref<Korvex::InGameStageManager> stage = Korvex::InGameStageManager::I()) {
        line.park.id = static_cast<int>(stage->CurrentStageType());
        if (const Korvex::StadiumModel* model = data->GetStadiumModel(stage->CurrentStageType())) {
            // A park with uneven foul lines is described by the shorter: 100 on the left and 97 on
            // the right give 97.
            line.park.line = std::min(model->leftFieldLength, model->rightFieldLength);
            line.park.centre = model->backBoneLength;
        }
    }
    // The visitors' team is the first of the match's two, the home team the second.
    const auto club = [&data](int index) {
        // A team or starter that is not there leaves the defaults of ClubLine in place, so the
        // line can still be written.
        ClubLine club;
        if (const std::shared_ptr<Korvex::TeamInfo> team = data->GetTeamInfo(index)) {
            club.id = team->RealTeamId();
            club.name = team->TeamName();
            if (const auto starter = team->GetStarterPitcher()) club.starter = starter->Name();
        }
        return club;
    };
    line.awayClub = club(0);
    line.homeClub = club(1);
}

}  // namespace

// Returns a line in any case: a stall, a failed check or an exception inside the try block ends up
// in its outcome, and only a match that passed the checks is "ok". Empty paths switch off the
// screenshots, the walk-off picture, the writing of a reproduction record and the replay of one.
// The settings of the match are made on the set-up screen, so these steps must come before
// StartMatchFromSetup.
MatchLine PlayMatch(const Options& options, int innings, const std::filesystem::path& shotsDir,
                    const std::filesystem::path& picturesDir, bool batSecond, bool soundCheck, bool cameraCheck,
                    std::optional<float> volume, bool night, const std::filesystem::path& writeRepro,
                    const std::filesystem::path& replayRepro, double setupWait) {
    MatchLine line;
    line.seed = options.seed;
    Session session(options);
    // Both sides in manager mode, at the levels it sets.
    session.SetComputerPlays(true);
    MissingWatch missing;
    PitchWatch pitches;
    PlayEventLog events;
    // Provisional starting points, so that a failure in the menus can still be recorded; the four
    // are taken again once the match has started.
    int64_t startFrame = 0;
    double startTime = 0;
    std::chrono::steady_clock::time_point startWall = std::chrono::steady_clock::now();
    double startProcessor = Graphics::ThreadProcessorSeconds();
    // Refreshes the line from the state of the moment and can be called as often as needed, since
    // it assigns and never adds up. Without a score book it updates only the times, park and clubs
    // and keeps the sides of the call before, so a match whose book has gone still reports its
    // last known score.
    const auto record = [&] {
        line.frames = Time::FrameCount() - startFrame;
        line.gameSeconds = Time::Unscaled() - startTime;
        line.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
        line.cpuSeconds = Graphics::ThreadProcessorSeconds() - startProcessor;
        NameParkAndClubs(line);
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        if (!score) return;
        line.innings = score->CurrentInning() + 1;
        const std::vector<BattingRecord>& away = score->Records(HomeAway::AWAY);
        const std::vector<BattingRecord>& home = score->Records(HomeAway::HOME);
        std::vector<int> awayInnings;
        std::vector<int> homeInnings;
        // The score book keeps a row for every inning the match could last; the line shows those played.
        for (const Korvex::ScoreCountData& inning : score->GetScoreCountAll()) {
            // A match that ends in the fifth inning shows five entries, though the book may have
            // nine rows. Both sides get an entry for the last inning, even if the home side did
            // not bat in it.
            if (std::ssize(awayInnings) >= line.innings) break;
            awayInnings.push_back(inning.away_Score);
            homeInnings.push_back(inning.home_Score);
        }
        // The two record lists change places between these calls, as each side's errors come from
        // the other's at-bats.
        line.away = Batting(away, home, score->AwayScore(), score->AwayStealDatalist(), awayInnings);
        line.home = Batting(home, away, score->HomeScore(), score->HomeStealDatalist(), homeInnings);
        line.logHash = PlayLogHash(away, home, events.Count(), events.Hash());
    };
    try {
        std::ostringstream ignored;
        const LeagueMeeting meeting = MeetingOf(options.seed);
        // The menus are passed as at the full rate: the match, which seeds its plays from the moment it starts,
        // starts at the same frame at every frame rate, and from there on the rate shows only some of its frames.
        session.SetFullRate(true);
        GoToMatchSetup(session, meeting);
        // The taps depend on the number that the screen shows, so they are worked out here, after
        // GoToMatchSetup, and not earlier.
        RunScript(Script::Parse(InningsTaps(innings), "match length"), session, ignored);
        if (batSecond) RunScript(Script::Parse(kBatSecond, "batting second"), session, ignored);
        if (night) RunScript(Script::Parse(kNight, "night game"), session, ignored);
        // The wait is in game time and is passed by running frames, so the set-up screen stays
        // alive meanwhile.
        const double setupEnd = Time::Unscaled() + setupWait;
        while (Time::Unscaled() < setupEnd) session.RunFrame();
        if (!replayRepro.empty()) {
            const std::optional<KorvexDebug::Ingame::ReproData> repro =
                KorvexDebug::Ingame::ReproRecorder::FromJson(Engine::Files::ReadText(replayRepro).value_or(""));
            if (!repro) throw std::runtime_error("no reproduction record in " + replayRepro.string());
            KorvexDebug::Ingame::ReproRecorder::ArmReplay(*repro);
        }
        StartMatchFromSetup(session, meeting.clubStarter);
        session.SetFullRate(false);
        // With no file asked for, the record counts as written from the start and the loop never
        // captures one.
        bool isReproWritten = writeRepro.empty();
        // The bus of each match is watched from the frame it comes in, shown or not.
        events.Observe();
        // The watcher holds a reference to events, which is destroyed before the session that
        // keeps the watcher; it is therefore taken off again below, after the try block, where
        // both a normal end and an exception pass.
        session.SetEveryFrameWatcher([&events](bool /*shown*/) { events.Observe(); });
        std::unique_ptr<SoundCheck> sounds;
        if (soundCheck) sounds = std::make_unique<SoundCheck>(volume);
        std::unique_ptr<CameraCheck> views;
        if (cameraCheck) views = std::make_unique<CameraCheck>();
        // The figures count from here, which leaves out the menus and the wait on the set-up
        // screen.
        startFrame = Time::FrameCount();
        startTime = Time::Unscaled();
        startWall = std::chrono::steady_clock::now();
        startProcessor = Graphics::ThreadProcessorSeconds();
        StallWatch stall(kMatchStallSeconds);
        // The first screenshot is due at once, and the later ones at steps of kShotSeconds.
        double nextShot = startTime;
        int shot = 0;
        std::string lastMark;
        std::string mark;
        // Empty before the first frame, so the first comparison differs and a mark is made even
        // when there is no score book yet.
        std::optional<std::array<int, 7>> lastStanding;
        while (true) {
            session.RunFrame();
            if (sounds) sounds->Observe();
            if (views) views->Observe();
            pitches.Observe();
            if (!isReproWritten && Korvex::InGameManager::IsValid() && Korvex::InGameManager::IsPitchingPhase()) {
                // The situation of the first pitch.
                KorvexDebug::Ingame::ReproData repro;
                // A capture that fails leaves the flag down, and the next frame of a pitching
                // phase tries again.
                isReproWritten = KorvexDebug::Ingame::ReproRecorder::Capture(repro);
                if (isReproWritten) {
                    Delin::EasyTextWriter::SimpleWrite(writeRepro.string(),
                                                       KorvexDebug::Ingame::ReproRecorder::ToJson(repro));
                }
            }
            const Ref<InGameScoreManager> score = InGameScoreManager::I();
            // The game set is looked for before the closed scene and the stall, so a finished
            // match is not reported as either.
            if (score && score->IsGameSet()) {
                const std::vector<std::string> faults = CheckBookInvariants(*score);
                line.outcome = "ok";
                if (!picturesDir.empty() && Display::Kind() != DisplayKind::None) {
                    SaveWalkOffPicture(picturesDir / ("seed-" + std::to_string(options.seed) + "-walk-off.png"));
                }
                if (!faults.empty()) {
                    line.outcome = "error: the score book disagrees with itself:";
                    for (const std::string& fault : faults) line.outcome += " " + fault + ";";
                }
                // Read after the book's check, so where both find something, the outcome names the
                // levels.
                const std::vector<std::string> levels = CheckNormalDifficulty(*Korvex::InGameManager::GameSettings());
                if (!levels.empty()) {
                    line.outcome = "error: a side did not play at difficulty Normal:";
                    for (const std::string& level : levels) line.outcome += " " + level + ";";
                }
                if (sounds) {
                    std::cerr << "seed " << options.seed << " sounds: " << sounds->Summary() << '\n';
                    // Sound and camera faults are put in the outcome only while it is still "ok",
                    // so they do not hide a fault of the book or the levels. The summaries are
                    // printed either way.
                    if (const std::string heard = sounds->Faults(); !heard.empty() && line.outcome == "ok") {
                        line.outcome = "error: the sound of the match:" + heard;
                    }
                }
                if (views) {
                    std::cerr << "seed " << options.seed << " cameras: " << views->Summary() << '\n';
                    if (const std::string seen = views->Faults(); !seen.empty() && line.outcome == "ok") {
                        line.outcome = "error: the follow camera:" + seen;
                    }
                }
                break;
            }
            if (!Scenes::IsLoaded(kMatchScene)) {
                line.outcome = "stall: the match scene closed before the game set";
                break;
            }
            if (!shotsDir.empty() && Display::Kind() != DisplayKind::None && Time::Unscaled() >= nextShot) {
                char name[32];
                std::snprintf(name, sizeof name, "%05d.png", shot++);
                const std::filesystem::path folder = shotsDir / ("seed-" + std::to_string(options.seed));
                std::filesystem::create_directories(folder);
                Display::SaveScreenshot(folder / name);
                if (views) std::cerr << "seed " << options.seed << " " << name << ": " << views->LastFrame() << '\n';
                // Counted on from the due time, not from now: a shot taken at 2.03 s is followed
                // by one due at 4 s, so delays do not add up.
                nextShot += kShotSeconds;
            }
            // Compares seven numbers in place of text on each frame; StandingMark builds its
            // string only after one has moved.
            if (const std::array<int, 7> standing = Standing(score.Get()); standing != lastStanding) {
                mark = score ? StandingMark(*score) : std::string("no score book");
                lastStanding = standing;
            }
            // The line is refreshed at each change of the standing, so a later failure still finds
            // recent figures in it.
            if (mark != lastMark) {
                record();
                lastMark = mark;
            }
            if (stall.Observe(mark, Time::Unscaled())) {
                // Gives for example "stall: top of inning 3, 1 out, count 2-1, score 0-4", with
                // the last unbuilt step added when one was noted.
                line.outcome = "stall: " + (score ? Where(*score) : std::string("no score book")) +
                               (missing.Last().empty() ? "" : "; last unbuilt step: " + missing.Last());
                break;
            }
        }
        record();
        // Must follow record(), which replaces both sides whole: counts put into them before that
        // call would be lost.
        pitches.Finish(line);
    } catch (const std::exception& error) {
        record();
        pitches.Finish(line);
        // Set last, so the message of the exception replaces an outcome that the loop may have
        // left.
        line.outcome = std::string("error: ") + error.what();
    }
    session.SetEveryFrameWatcher(nullptr);
    // Read once at the end, where the line is written: the kernel's account takes a file's opening each time.
    line.residentMb = ResidentMegabytes();
    // The session is still alive here, so the report can describe the state in which the match
    // stopped.
    if (line.outcome != "ok") {
        std::cerr << "seed " << options.seed << ": " << line.outcome << '\n' << Session::StallReport();
    }
    return line;
}

}  // namespace Testing::Drive
