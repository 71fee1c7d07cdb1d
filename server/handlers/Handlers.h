#pragma once

#include <initializer_list>
#include <optional>

#include "server/Router.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/PvpStatusRecords.h"

namespace Korvex {
struct PvpRankingIncentives;
struct RegisterRequest;
struct RewardResponse;
struct UserBadgeModel;
struct RegisterResponse;
struct FriendUserModel;
struct TargetUserModel;
struct UserModel;
struct UserRegionResponse;
}  // namespace Korvex

namespace Korvex::Server {

// One function, and one file, for each group of endpoints.
void AddInfoHandlers(Router& router);
void AddRegisterHandlers(Router& router);
void AddTransferHandlers(Router& router);
void AddUserHandlers(Router& router);
void AddPackHandlers(Router& router);
void AddBattleHandlers(Router& router);
void AddTraceHandlers(Router& router);
void AddTutorialHandlers(Router& router);
void AddEventHandlers(Router& router);
void AddChallengeHandlers(Router& router);
void AddLeagueHandlers(Router& router);
void AddPresentHandlers(Router& router);
void AddProfileHandlers(Router& router);
void AddDeckActionHandlers(Router& router);
void AddDugoutHandlers(Router& router);
void AddShopHandlers(Router& router);
void AddLoginBonusHandlers(Router& router);
void AddSocialHandlers(Router& router);
void AddPvpMatchingHandlers(Router& router);
void AddPvpResultHandlers(Router& router);
void AddGachaHandlers(Router& router);
void AddQuestHandlers(Router& router);
void AddCareerHandlers(Router& router);
void AddCareerDigestHandlers(Router& router);

RegisterResponse Register(CallContext& call, const RegisterRequest& request);
/// The caller's league records, and the titles that he has won since the last answer with their rewards, each handed
/// over once.
void FillLeague(CallContext& call, UserRegionResponse& reply);
/// The league that a user plays: the trial, the group league or the region league.
LeagueMode LeagueModeOf(const CallContext& call, uint32_t userId);
/// The user record of the caller's account.
std::shared_ptr<UserModel> UserOf(const CallContext& call);
/// The user record of any account, from its stored state.
std::shared_ptr<UserModel> UserOf(const CallContext& call, const Account& account);
/// Another user, a computer-run one or a player, as the caller sees him: profile, leader card and league status.
std::shared_ptr<TargetUserModel> TargetUserOf(const CallContext& call, const Account& account);
/// Another user as the caller's friend lists show him: his profile, and which way each follows the other.
std::shared_ptr<FriendUserModel> FriendOf(const CallContext& call, const Account& account);
/// The gold that the caller's next deck costs; none once he has all five.
std::optional<int> NextDeckPrice(const CallContext& call);
/// Records tutorial steps as cleared for the caller's account; a step cleared before is harmless.
void ClearTutorialSteps(CallContext& call, std::initializer_list<uint32_t> steps);
/// Raises the account's rank to the highest one its experience reaches, and grants each new rank's reward once; a new
/// rank also ends the rest of every pitcher. The caller stores the account.
void RankUp(CallContext& call, Account& account);
/// Writes the birthday, parental password, stopper and running boost of the caller into `user`.
void FillPurchaseState(const CallContext& call, UserModel& user);
/// Records the caller as having had the running login-bonus campaign's bonus of the server's day, without giving it.
void MarkLoginBonusTaken(CallContext& call);
/// The user's league matches won, drawn and lost, and his win streak in his region, into his status.
void FillPvpRecord(const CallContext& call, uint32_t userId, UserPvpStatusModel& status);
/// The team's batting average and earned-run average over the user's latest league matches, as many as the master
/// configuration counts, into `user`; the record stays as it is before his first.
void FillTeamRecord(const CallContext& call, uint32_t userId, UserModel& user);
/// One of the caller's decks as stored, with the rests of its cards: the one asked for, or else the one in play.
CardList DeckOf(const CallContext& call, std::optional<uint16_t> wanted = std::nullopt);
/// Writes the end of each resting card's rest into the user's cards.
void ApplyRests(const CallContext& call, uint32_t userId, CardList& cards);
/// Settles the week before this one for the caller, once: his place by fans then gives his tier's reward as a present,
/// counted into the answer. A user who joined this week gets nothing.
void SettleWeeklyRanking(CallContext& call, RewardResponse& reply);
/// Whether the user has agreed to messages, into `user`.
void FillMessageState(const CallContext& call, UserModel& user);
/// The caller's unread messages, into his badges.
void FillBadge(const CallContext& call, UserBadgeModel& badge);
/// Gives the caller the day's challenges at his first call of the day, so that a daily challenge counts every play of
/// its day from then on, whether or not the list of challenges has been looked at.
void GiveTodaysChallenges(CallContext& call);
/// Gives the caller these challenges, by master id, as reached: their rewards wait to be taken.
void ReachChallenges(CallContext& call, const std::vector<uint32_t>& challengeIds);
/// Records the last week as settled for the caller, without a reward.
void MarkWeeklyRankingSettled(CallContext& call);
/// The weekly ranking's reward tiers, best first.
std::vector<PvpRankingIncentives> WeeklyRankingTiers(const CallContext& call);
/// The careers that the user has finished on each difficulty, easiest first, into `user`.
void FillCareerPlayCounts(const CallContext& call, uint32_t userId, UserModel& user);
/// Starts an Easy career for the first fielder of the caller's deck, or for his first card of the master id when one
/// is given, spending its ticket, and plays that many days; after the last day the career is over and waits for its
/// end report.
void PrepareCareer(CallContext& call, int daysPlayed, std::optional<uint64_t> charaId = std::nullopt);
/// The caller's gold, given and paid.
int64_t HeldGold(const CallContext& call);
/// The copy key of a purchase that names the gold that the client shows (`nowGold`): its body, and the gold held.
/// A copy finds the gold that the first left; a deliberate purchase names the gold held, which no earlier one left.
template <class Request>
std::optional<std::string> GoldCopyKey(const CallContext& call, const Request& request) {
    return CopyKeys::Body(request) + "@" + std::to_string(HeldGold(call));
}
/// The computer-run users of every club but the caller's.
std::vector<std::shared_ptr<TargetUserModel>> OpponentsOf(const CallContext& call);

}  // namespace Korvex::Server
