/*
 * Answers the requests with which a user edits their own profile: name, team name, comment, club
 * and opinions. A handler that changes the account validates first and throws a Refusal on
 * failure, then edits the account in the call, writes it back, and builds its answer from that
 * same account. The account is dereferenced without a test, so it must be set before these
 * handlers run. The club list and the club change share one test of which clubs are open, so they
 * agree.
 */
#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/progress/LeagueProgress.h"
#include "src/net/api/account/AchievementMessages.h"
#include "src/net/api/account/ReportMessages.h"
#include "src/net/api/account/UserMessages.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

// Only id is unique, so one user may have many rows, and the same message sent twice is kept
// twice.
const Migrations::Step kOpinionTable{401, "opinions sent from the menu", R"(
    CREATE TABLE opinions (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL,
        message TEXT NOT NULL,
        sent_at INTEGER NOT NULL
    );
)"};

/// The longest opinion kept, in UTF-16 units; the input field holds as much.
constexpr int kOpinionMaxLength = 1000;
/// A region's best win streak that opens its club for the team change.
constexpr uint32_t kOpenStreak = 3;

// Both bounds are inclusive, and each kind of failure carries its own code, so one check serves
// several fields.
struct TextRule {
    int shortest;
    int longest;
    ErrorCode tooShort;
    ErrorCode tooLong;
    ErrorCode badCharacter;
    ErrorCode bannedWord;
};

constexpr TextRule kUserName{
    UserModel::USER_NAME_MIN_LENGTH, UserModel::USER_NAME_MAX_LENGTH,        ErrorCode::USER_NAME_SHORT,
    ErrorCode::USER_NAME_LONG,       ErrorCode::USER_NAME_INVALID_CHARACTER, ErrorCode::USER_NAME_NGWORD};
constexpr TextRule kTeamName{UserModel::USER_TEAM_NAME_MIN_LENGTH,
                             UserModel::USER_TEAM_NAME_MAX_LENGTH,
                             ErrorCode::USER_TEAM_NAME_SHORT,
                             ErrorCode::USER_TEAM_NAME_LONG,
                             ErrorCode::USER_TEAM_NAME_INVALID_CHARACTER,
                             ErrorCode::USER_TEAM_NAME_NGWORD};
// With a shortest length of 0 no text is too short, so the first code only fills its place.
constexpr TextRule kComment{0,
                            UserModel::USER_COMMENT_MAX_LENGTH,
                            ErrorCode::USER_APPEAL_COMMENT_LONG,
                            ErrorCode::USER_APPEAL_COMMENT_LONG,
                            ErrorCode::USER_APPEAL_COMMENT_INVALID_CHARACTER,
                            ErrorCode::USER_APPEAL_COMMENT_NGWORD};

/// Refuses a text that breaks the rule: its length, control or malformed characters, or a banned word of the master
/// data anywhere in it, whatever the case of its Latin letters.
void Check(const CallContext& call, const std::string& text, const TextRule& rule) {
    constexpr char32_t kMalformed = U'\uFFFD';
    const int length = Engine::Text::Length(text);
    if (length < rule.shortest) throw Refusal{rule.tooShort};
    if (length > rule.longest) throw Refusal{rule.tooLong};
    // Codes 0 to 31 are refused, tab and line break among them. A replacement character that the
    // user really typed is refused too.
    if (std::ranges::any_of(Engine::Text::ToCodePoints(text), [](char32_t c) { return c < U' ' || c == kMalformed; })) {
        throw Refusal{rule.badCharacter};
    }
    const std::string folded = Engine::Text::ToLower(text);
    for (const std::string& word : call.master.Tables().bannedWords) {
        // An empty word would be found at position 0 of every text, so it is skipped. The match
        // ignores word boundaries: a banned "cat" also refuses "Concatenate".
        if (!word.empty() && folded.find(Engine::Text::ToLower(word)) != std::string::npos) {
            throw Refusal{rule.bannedWord};
        }
    }
}

// The check throws before the account is touched, so a refused name leaves the old one in place.
UserNameChangeResponse ChangeName(CallContext& call, const UserNameChangeRequest& request) {
    Check(call, request.name, kUserName);
    call.account->name = request.name;
    call.accounts.Update(*call.account);
    return {.user = UserOf(call)};
}

UserTeamNameChangeResponse ChangeTeamName(CallContext& call, const UserTeamNameChangeRequest& request) {
    Check(call, request.teamName, kTeamName);
    call.account->teamName = request.teamName;
    call.accounts.Update(*call.account);
    return {.user = UserOf(call)};
}

// An empty comment passes the check, which lets a user clear it.
UserCommentChangeResponse ChangeComment(CallContext& call, const UserCommentChangeRequest& request) {
    Check(call, request.comment, kComment);
    call.account->appealComment = request.comment;
    call.accounts.Update(*call.account);
    return {.user = UserOf(call)};
}

/// A club may be chosen when it is the user's first or present club, or once the user has won three league matches in a
/// row in the region of its home stadium.
bool IsOpen(const CallContext& call, Baseball::Team team) {
    const Account& account = *call.account;
    // These two clubs are open whatever the master data or the league records say.
    if (static_cast<int>(team) == account.firstTeamId || static_cast<int>(team) == account.teamId) return true;
    const MasterCatalog& tables = call.master.Tables();
    const auto club = std::ranges::find(tables.teams, team, &TeamMasterModel::id);
    if (club == tables.teams.end()) return false;
    // Club and region are joined by their stadium; a club whose stadium belongs to no region stays
    // closed.
    const auto home = std::ranges::find(tables.regions, club->stadiumId, &RegionMasterModel::stadiumId);
    if (home == tables.regions.end()) return false;
    for (const UserLeagueRecordModel& record : LeagueProgress(call.db, account.id).Regions()) {
        // The first record of the home region decides: a best streak of 2 keeps the club closed, 3
        // opens it. Without a record the club is closed.
        if (record.regionId == home->id) return record.bestWinStreak >= kOpenStreak;
    }
    return false;
}

UserSelectTeamListResponse SelectTeamList(CallContext& call, const UserSelectTeamListRequest&) {
    UserSelectTeamListResponse reply;
    for (const TeamMasterModel& club : call.master.Tables().teams) {
        // Teams that are not clubs are left out of the list rather than shown as closed.
        if (MasterData::IsClub(club.id))
            reply.teamConditions.push_back({.teamId = club.id, .isOpen = IsOpen(call, club.id)});
    }
    return reply;
}

UserTeamChangeResponse ChangeTeam(CallContext& call, const UserTeamChangeRequest& request) {
    // The request may name any team, so the conditions are tested again here. Choosing the present
    // club passes.
    if (!MasterData::IsClub(request.teamId) || !IsOpen(call, request.teamId)) {
        throw Refusal{ErrorCode::USER_CHANGE_TEAM_INVALID};
    }
    // The first club is left as it is, so the way back to it stays open after any number of
    // changes.
    call.account->teamId = static_cast<int>(request.teamId);
    call.accounts.Update(*call.account);
    UserTeamChangeResponse reply{.user = UserOf(call)};
    for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
        // The first manager card of the club in table order wins; if there is none, the answer's
        // manager is left unset.
        if (row.chara.category == CharaModel::CharaCategory::MANAGER && row.chara.teamId == request.teamId) {
            auto manager = std::make_shared<UserCharaDataModel>();
            // The answer gets its own copy of the character, so nothing done to it reaches the
            // shared master tables.
            manager->c = std::make_shared<CharaModel>(row.chara);
            manager->level = 1;
            reply.manager = manager;
            break;
        }
    }
    return reply;
}

OpinionResponse Opinion(CallContext& call, const OpinionRequest& request) {
    const int length = Engine::Text::Length(request.msg);
    // Lengths from 1 to 1000 pass; an empty opinion is refused with the same code as one that is
    // too long.
    if (length < 1 || length > kOpinionMaxLength) throw Refusal{ErrorCode::INVALID_FORMAT};
    Sql::Execute(call.db, "INSERT INTO opinions (user_id, message, sent_at) VALUES (?, ?, ?)",
                 static_cast<int64_t>(call.account->id), request.msg, call.now);
    // The log gets the length and the user's id, not the message itself.
    call.log(Engine::Format("an opinion of {0} characters from user {1}", length, call.account->id));
    return {};
}

/// The game service's achievements that the user has earned; the server grants none yet.
AchievementNativeListResponse Achievements(CallContext&, const AchievementNativeListRequest&) {
    return {};
}

}  // namespace

// The handlers are local to this file, so a new one answers nothing until it is added here.
void AddProfileHandlers(Router& router) {
    router.Add(ChangeName);
    router.Add(ChangeTeamName);
    router.Add(ChangeComment);
    router.Add(SelectTeamList);
    router.Add(ChangeTeam);
    router.Add(Opinion);
    router.Add(Achievements);
}

}  // namespace Korvex::Server
