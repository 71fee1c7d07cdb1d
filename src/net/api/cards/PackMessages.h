/*
 * Declares the calls that add openers, put packs into them, shorten the wait, open the packs and
 * get or drop packs. PackInfoResponse gives the starting picture, and the later answers bring back
 * the openers, packs or gold that changed, so a caller can patch its copy from them. An opener is
 * named by openerNumber throughout. Calls with nowGold send the caller's own idea of its gold, so
 * that figure should be refreshed from each answer that brings gold before the next such call.
 */
#pragma once

#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Card packs and the openers in which they wait.
namespace Korvex {

struct PackInfoResponse : Network::Response {
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::vector<UserCardPackModel> userCardPacks;
    int openerGold = 0;
    int openSubPoint = 0;
    int openGold = 0;
    int addPackMaxGold = 0;
    // This and abc are the same two fields as in CharaGachaCabinetListResponse, so the answer can
    // also start the token chain for card draws.
    std::shared_ptr<CharaGachaCabinetListModel> model;
    std::string abc;  ///< draw token

    REFLECT_RECORD(PackInfoResponse, Network::Response, userPackOpeners, userCardPacks, openerGold, openSubPoint,
                   openGold, addPackMaxGold, model, abc)
};

struct PackInfoRequest : Network::Api {
    // Designated initialisers are used because a second member, isStub, is set here; the other
    // entry points in this header give only the path. C++ wants the names in the order in which
    // the members are declared.
    static constexpr Network::EntryPointAttribute EntryPoint{.partialUrl = "/ajax/pack/info", .isStub = true};
    using Reply = PackInfoResponse;

    REFLECT_RECORD(PackInfoRequest, Network::Api)
};

// Brings openers as a list although one was asked for, so replace the stored list and do not
// append to it.
struct PackAddOpenerResponse : Network::Response {
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::shared_ptr<CurrentGoldModel> currentGold;

    REFLECT_RECORD(PackAddOpenerResponse, Network::Response, userPackOpeners, currentGold)
};

struct PackAddOpenerRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/add-opener"};
    using Reply = PackAddOpenerResponse;

    int nowGold = 0;
    int openerNumber = 0;

    REFLECT_RECORD(PackAddOpenerRequest, Network::Api, nowGold, openerNumber)
};

struct PackAddOpenersResponse : Network::Response {
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::shared_ptr<CurrentGoldModel> currentGold;

    REFLECT_RECORD(PackAddOpenersResponse, Network::Response, userPackOpeners, currentGold)
};

// The form of PackAddOpenerRequest for several openers: one nowGold covers the whole list of
// numbers.
struct PackAddOpenersRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/add-openers"};
    using Reply = PackAddOpenersResponse;

    int nowGold = 0;
    std::vector<int> openerNumbers;

    REFLECT_RECORD(PackAddOpenersRequest, Network::Api, nowGold, openerNumbers)
};

// Has no currentGold, unlike the two answers above, just as its request sends no nowGold. Leave
// the stored gold alone here.
struct PackAddTutorialOpenerResponse : Network::Response {
    std::vector<UserPackOpenerModel> userPackOpeners;

    REFLECT_RECORD(PackAddTutorialOpenerResponse, Network::Response, userPackOpeners)
};

struct PackAddTutorialOpenerRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/add-tutorial-opener"};
    using Reply = PackAddTutorialOpenerResponse;

    int openerNumber = 0;

    REFLECT_RECORD(PackAddTutorialOpenerRequest, Network::Api, openerNumber)
};

// Brings both sides of the move, the opener and the pack. Update them together, or a caller's copy
// may show the pack as still unplaced.
struct PackSetPackResponse : Network::Response {
    std::shared_ptr<UserPackOpenerModel> userPackOpener;
    std::shared_ptr<UserCardPackModel> userCardPack;

    REFLECT_RECORD(PackSetPackResponse, Network::Response, userPackOpener, userCardPack)
};

struct PackSetPackRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/set-pack"};
    using Reply = PackSetPackResponse;

    int openerNumber = 0;
    // A 64-bit id, not the int cardPackId that the add and garbage calls send; passing one for the
    // other would name the wrong thing.
    uint64_t userCardPackId = 0;

    REFLECT_RECORD(PackSetPackRequest, Network::Api, openerNumber, userCardPackId)
};

// Has both a single opener and a list of openers, two separate fields that can each be empty. Test
// the pointers before use.
struct PackOpenPackResponse : Network::Response {
    std::shared_ptr<UserPackOpenerModel> userPackOpener;
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::shared_ptr<DrawCharaGachaModel> charaPackResult;
    int exchangePackId = 0;  ///< the pack to show instead, or 0

    REFLECT_RECORD(PackOpenPackResponse, Network::Response, userPackOpener, userPackOpeners, charaPackResult,
                   exchangePackId)
};

struct PackOpenPackRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/open-pack"};
    using Reply = PackOpenPackResponse;

    int openerNumber = 0;

    REFLECT_RECORD(PackOpenPackRequest, Network::Api, openerNumber)
};

// Can carry charaPackResult as PackOpenPackResponse does, so code that shows a drawn pack has to
// handle both answers.
struct PackSpeedUpResponse : Network::Response {
    int subSecond = 0;
    std::shared_ptr<UserPackOpenerModel> userPackOpener;
    // Gold comes as a model pointer here but as a plain int in PackAddPackResponse. The pointer
    // can be null; the int cannot say that it was left unset.
    std::shared_ptr<CurrentGoldModel> currentGold;
    std::shared_ptr<DrawCharaGachaModel> charaPackResult;

    REFLECT_RECORD(PackSpeedUpResponse, Network::Response, subSecond, userPackOpener, currentGold, charaPackResult)
};

struct PackSpeedUpRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/speed-up"};
    using Reply = PackSpeedUpResponse;

    int openerNumber = 0;
    int nowGold = 0;

    REFLECT_RECORD(PackSpeedUpRequest, Network::Api, openerNumber, nowGold)
};

struct PackAddPackResponse : Network::Response {
    int gold = 0;
    std::shared_ptr<DrawCharaGachaModel> charaPackResult;
    // A string, while the requests send cardPackId as an int, so one has to be converted before
    // the two are compared.
    std::string lastGotPackId;
    // Starts at 0, which in PackOpenPackResponse means that no other pack is to be shown.
    int exchangePackId = 0;

    REFLECT_RECORD(PackAddPackResponse, Network::Response, gold, charaPackResult, lastGotPackId, exchangePackId)
};

struct PackAddPackRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/add-pack"};
    using Reply = PackAddPackResponse;

    int cardPackId = 0;
    int nowGold = 0;

    REFLECT_RECORD(PackAddPackRequest, Network::Api, cardPackId, nowGold)
};

struct PackGarbagePackResponse : Network::Response {
    std::string lastGotPackId;

    REFLECT_RECORD(PackGarbagePackResponse, Network::Response, lastGotPackId)
};

// Two releases of the same pack have equal cardPackId values and differ only in requestId. Reusing
// an id for a second release would therefore make it look like a retry of the first.
struct PackGarbagePackRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/garbage-pack"};
    using Reply = PackGarbagePackResponse;

    int cardPackId = 0;
    /// Made afresh for each release that the user asks for, and sent again as it is by the retry after a lost answer,
    /// so that the server lets one pack go. Empty: every call lets one go.
    std::string requestId;

    REFLECT_RECORD(PackGarbagePackRequest, Network::Api, cardPackId, requestId)
};

// Starts as not expired, so a default-made answer reads as a valid pack. Look at isExpired only
// once the call has succeeded.
struct PackCheckPackResponse : Network::Response {
    bool isExpired = false;
    std::string message;

    REFLECT_RECORD(PackCheckPackResponse, Network::Response, isExpired, message)
};

struct PackCheckPackRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/pack/check-pack-time-limit"};
    using Reply = PackCheckPackResponse;

    // An int as in cardPackId, with isScout sent beside it; the caller has to set both, since
    // false is the default.
    int packId = 0;
    bool isScout = false;

    REFLECT_RECORD(PackCheckPackRequest, Network::Api, packId, isScout)
};

}  // namespace Korvex
