/*
 * Describes the calls that carry a career from its start through its days to its end or
 * retirement. Start, play, end-training and continue-digest have a request struct that names its
 * path and its Reply. Status, end-career and retire take no fields, so their path sits on the
 * response itself. The day number links the calls: an answer makes a day current, and the next
 * play request sends that day back.
 */
#pragma once

#include "src/data/records/BattleRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The career mode, which the server simulates.
namespace Korvex {

struct CareerStartResponse : Network::Response {
    std::shared_ptr<UserCareerModel> data;
    std::shared_ptr<UserItemModel> userItem;

    REFLECT_RECORD(CareerStartResponse, Network::Response, data, userItem)
};

// Both defaults are zero values, not a usable choice of card, so the caller fills in the id as
// well as the mode.
struct CareerStartRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/start"};
    using Reply = CareerStartResponse;

    uint64_t id = 0;  ///< the career player's card
    Career::Difficulty mode{};

    REFLECT_RECORD(CareerStartRequest, Network::Api, id, mode)
};

// Has no request struct, so the path is found here. It ends in a slash, unlike the other career
// paths, and has to be kept exactly so.
struct CareerStatusResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/status/"};

    std::shared_ptr<UserCareerModel> data;  ///< absent when the slot is empty
    CardList deck;
    std::vector<int> levelCap;
    std::vector<CareerTicketModel> careerTicketList;
    std::vector<int> criterionSoulList;

    REFLECT_RECORD(CareerStatusResponse, Network::Response, data, deck, levelCap, careerTicketList, criterionSoulList)
};

// One played day. The pointers start null and the lists empty, and not every day need fill them
// all, so test each pointer before use instead of inferring it from type. When isCareerEnd is true
// the career has no further day to play.
struct CareerPlayResponse : Network::Response {
    // The same path stands in CareerPlayRequest; change both together.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/play"};

    int scheduleId = 0;
    Career::ScheduleType type{};
    std::shared_ptr<CharaResultModel> result;
    bool isCareerEnd = false;
    std::shared_ptr<BattleResultModel> battleResult;
    CardList myDeck;
    CardList targetDeck;
    std::vector<ApplyCharaComboModel> myCharaComboList;
    std::vector<ApplyCharaComboModel> targetCharaComboList;
    std::shared_ptr<TargetUserModel> targetUser;
    std::shared_ptr<CareerInstructionModel> managerInstruction;
    std::shared_ptr<CareerOverviewModel> careerOverview;
    int trainingStageId = 0;

    REFLECT_RECORD(CareerPlayResponse, Network::Response, scheduleId, type, result, isCareerEnd, battleResult, myDeck,
                   targetDeck, myCharaComboList, targetCharaComboList, targetUser, managerInstruction, careerOverview,
                   trainingStageId)
};

struct CareerPlayRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/play"};
    using Reply = CareerPlayResponse;

    /// The day that the server's last answer made current (the play's, the status's or the start's), from which the
    /// server plays on. A play sent again after its answer was lost names the day before the one it played, and is
    /// answered as it was; one of any other day is refused; none plays the next day in any case.
    std::optional<int> scheduleId;

    REFLECT_RECORD(CareerPlayRequest, Network::Api, scheduleId)
};

// Brings the final state in one answer: the user, the result, the card after the career and the
// user's items. The pointers start null, so check them before showing the result.
struct CareerEndCareerResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/end-career"};

    std::shared_ptr<UserModel> user;
    std::shared_ptr<CharaResultModel> result;
    CardPtr charaAfter;
    std::vector<ResultRankModel> resultRank;
    std::vector<UserItemModel> userItems;

    REFLECT_RECORD(CareerEndCareerResponse, Network::Response, user, result, charaAfter, resultRank, userItems)
};

// Carries only its path and declares no fields, so giving up a career returns no user or items
// here.
struct CareerRetireResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/retire"};

    REFLECT_RECORD(CareerRetireResponse, Network::Response)
};

struct CareerEndTrainingResponse : Network::Response {
    REFLECT_RECORD(CareerEndTrainingResponse, Network::Response)
};

// Reports a training from the client's side: condition and score are inputs, and the response
// declares nothing in return. An unset condition is sent as the enum's zero value.
struct CareerEndTrainingRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/end-training"};
    using Reply = CareerEndTrainingResponse;

    Career::Condition condition{};
    int score = 0;

    REFLECT_RECORD(CareerEndTrainingRequest, Network::Api, condition, score)
};

// A null result means that the earlier one still holds, so keep the stored result instead of
// overwriting it with null.
struct CareerContinueDigestResponse : Network::Response {
    std::shared_ptr<BattleResultModel> battleResult;
    std::shared_ptr<CharaResultModel> result;  ///< absent when unchanged
    int managerResult = 0;
    std::shared_ptr<CareerInstructionModel> managerInstruction;

    REFLECT_RECORD(CareerContinueDigestResponse, Network::Response, battleResult, result, managerResult,
                   managerInstruction)
};

// Hands the batting data and the save to the server so that the match can go on from them. Both
// pointers start null and have to be set by the caller; coachResult goes out as 0 when left alone.
struct CareerContinueDigestRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/career/continue-digest"};
    using Reply = CareerContinueDigestResponse;

    std::shared_ptr<BattingData> stepInBattingData;
    std::shared_ptr<UserCareerSaveDataModel> save;
    int coachResult = 0;

    REFLECT_RECORD(CareerContinueDigestRequest, Network::Api, stepInBattingData, save, coachResult)
};

}  // namespace Korvex
