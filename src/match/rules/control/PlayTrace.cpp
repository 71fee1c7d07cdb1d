/*
 * Builds one line of text per event and appends it to a single process-wide file held by
 * `TheSink`. `Contact` and `Step` share `AppendField`, which writes the ball, fielders, runners
 * and batter in a fixed order; `Draw` and `Note` write short lines tagged with the play's step.
 * State is read from the match's managers at the moment of the call, and the part that needs a
 * manager is left out when it does not exist. The writers do nothing until `Open` succeeds.
 */
#include "src/match/rules/control/PlayTrace.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "src/match/ai/tree/State.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

struct Sink {
    std::FILE* file = nullptr;
    int contacts = 0;

    ~Sink() {
        if (file) std::fclose(file);
    }
};

/// Outlives match resets: the file stays open for the whole run of the process.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

// Eight hex digits of the float's bits: 1.0f becomes 3f800000. Zero and minus zero compare equal
// as floats but are written differently, as 00000000 and 80000000.
void Append(std::string& out, float value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", std::bit_cast<uint32_t>(value));
    out += buffer;
}

void Append(std::string& out, const Vector3& v) {
    Append(out, v.x);
    out += ',';
    Append(out, v.y);
    out += ',';
    Append(out, v.z);
}

void AppendInt(std::string& out, long long value) {
    out += std::to_string(value);
}

// -1 marks a line written while no manager exists.
int PlayStep() {
    return InGameControlManager::IsValid() ? InGameControlManager::I()->FrameCounter() : -1;
}

/// The chain of active nodes of a character's mind, from its root to the leaf.
void AppendMind(std::string& out, GameCharacterController& character) {
    const AI::INode* node = character.Brain().ActiveNode();
    // A leading `!` marks a brain that is not active. Its chain is still written, for example
    // `!3/12` for node 3 with active child 12.
    if (!character.Brain().IsActive()) out += '!';
    bool first = true;
    // Ends at a node that is not a `StateLayer`, at a layer without an active child, or after
    // eight nodes, which bounds the line's length.
    for (int depth = 0; node && depth < 8; ++depth) {
        if (!first) out += '/';
        first = false;
        AppendInt(out, static_cast<int>(node->ID()));
        const auto* layer = dynamic_cast<const AI::StateLayer*>(node);
        node = layer ? layer->ActiveChild() : nullptr;
    }
}

void AppendAnimation(std::string& out, GameCharacterController& character) {
    const Ref<Engine::Animator> animator = character.MyAnimator();
    if (!animator) {
        out += '-';
        return;
    }
    const Engine::StateInfo now = animator->CurrentState();
    const Engine::StateInfo next = animator->NextState();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x:", static_cast<uint32_t>(now.shortNameHash));
    out += buffer;
    Append(out, now.normalizedTime);
    // A next state with hash 0 is taken as none, so the part after `>` appears only when the
    // animator reports one.
    if (next.shortNameHash != 0) {
        std::snprintf(buffer, sizeof buffer, ">%08x:", static_cast<uint32_t>(next.shortNameHash));
        out += buffer;
        Append(out, next.normalizedTime);
    }
}

void AppendCharacter(std::string& out, std::string_view tag, GameCharacterController& character, bool full) {
    out += ' ';
    out += tag;
    out += '=';
    Append(out, character.CurrentPosition());
    const Ref<UnitMoveCharacter> move = character.UnitMove();
    out += " v";
    // A character without a move unit is written with zero velocity, so the line keeps the same
    // fields.
    Append(out, move ? move->Velocity() : Vector3());
    if (full) {
        out += " r";
        Append(out, character.Object().EulerAngles());
    }
    out += " a";
    AppendAnimation(out, character);
    out += " m";
    AppendMind(out, character);
}

// This order is the order of the fielders within a line, so changing it makes new traces unlike
// old ones.
constexpr std::pair<RoleType, std::string_view> kFielders[] = {
    {RoleType::Pitcher, "P"}, {RoleType::Catcher, "C"}, {RoleType::First, "1B"},
    {RoleType::Second, "2B"}, {RoleType::Third, "3B"},  {RoleType::Short, "SS"},
    {RoleType::Left, "LF"},   {RoleType::Center, "CF"}, {RoleType::Right, "RF"},
};

void AppendField(std::string& out, bool full) {
    if (InGameFieldManager::IsValid()) {
        if (const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball()) {
            out += " ball=";
            Append(out, ball->Object().Position());
            out += " v";
            Append(out, ball->Velocity());
        }
    }
    if (!InGameCharacterManager::IsValid()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    for (const auto& [role, tag] : kFielders) {
        if (const Ref<DefenseControllerSkelton> fielder = characters->GetDefense(role))
            AppendCharacter(out, tag, *fielder, full);
    }
    int index = 0;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (!runner) continue;
        // Only the runners present are numbered, as empty entries are skipped before `index` moves
        // on. The first one, with occupation value 2, is tagged `R0@2`.
        std::string tag =
            "R" + std::to_string(index++) + "@" + std::to_string(static_cast<int>(runner->CurrentOccupation()));
        AppendCharacter(out, tag, *runner, full);
    }
    if (const Ref<GameCharacterController> batter = characters->CurrentBatterController())
        AppendCharacter(out, "B", *batter, full);
}

void Write(const std::string& line) {
    std::FILE* file = TheSink().file;
    if (!file) return;
    // Not flushed, so the last lines may reach the disk only when the file is closed.
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
}

}  // namespace

bool PlayTrace::Open(const std::string& path) {
    // Closing first also puts the contact number back to zero, so each file counts its contacts
    // from 1.
    Close();
    TheSink().file = std::fopen(path.c_str(), "w");
    return TheSink().file != nullptr;
}

void PlayTrace::Close() {
    Sink& sink = TheSink();
    if (sink.file) std::fclose(sink.file);
    sink.file = nullptr;
    sink.contacts = 0;
}

bool PlayTrace::IsOn() {
    return TheSink().file != nullptr;
}

void PlayTrace::Contact(bool received) {
    if (!IsOn()) return;
    std::string out = "contact ";
    AppendInt(out, ++TheSink().contacts);
    out += received ? " received" : " sent";
    if (InGameScoreManager::IsValid()) {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        out += " inning ";
        // The inning is written plus one: a stored 0 is traced as inning 1.
        AppendInt(out, score->CurrentInning() + 1);
        out += score->IsCurrentTop() ? " top" : " bottom";
        out += " outs ";
        AppendInt(out, score->Out());
        out += " count ";
        AppendInt(out, score->Ball());
        out += '-';
        AppendInt(out, score->Strike());
    }
    if (InGameControlManager::IsValid()) {
        const auto& counts = InGameControlManager::I()->randomCount();
        out += " draws";
        // Draws of each stream since seeding, in `RandomType` order. If these differ between two
        // clients, their streams had parted before this contact.
        for (const uint32_t count : counts) {
            out += ' ';
            AppendInt(out, count);
        }
    }
    AppendField(out, true);
    Write(out);
}

void PlayTrace::Step(int step) {
    if (!IsOn()) return;
    std::string out = "s ";
    AppendInt(out, step);
    AppendField(out, false);
    Write(out);
}

void PlayTrace::Draw(int count, int value, const std::source_location& where) {
    if (!IsOn()) return;
    std::string out = "draw step ";
    AppendInt(out, PlayStep());
    out += " n ";
    AppendInt(out, count);
    out += " value ";
    AppendInt(out, value);
    out += ' ';
    const char* file = where.file_name();
    // Keeps only what follows the last `/`, so builds from different folders trace the same name.
    if (const char* slash = std::strrchr(file, '/')) file = slash + 1;
    out += file;
    out += ':';
    AppendInt(out, where.line());
    Write(out);
}

void PlayTrace::Note(std::string_view text) {
    if (!IsOn()) return;
    std::string out = "note step ";
    AppendInt(out, PlayStep());
    // Unlike the step, this is the engine's own frame number, which need not agree between two
    // clients.
    out += " frame ";
    AppendInt(out, Time::FrameCount());
    out += ' ';
    out += text;
    Write(out);
}

}  // namespace Korvex
