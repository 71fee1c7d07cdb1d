/*
 * Declares development calls that raise card levels, hand out cards, look up card and skill data
 * and build test decks. The calls that raise levels, complete the collection or copy a deck have
 * empty answers, so their effect has to be read through some other call. The deck builders and
 * GetCharaResponse bring the user, while the lookups bring the data asked for. Parameters are
 * plain fields without checks, some of them numbers sent as text.
 */
#pragma once

#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Development endpoints for cards and decks. No screen sends them.
namespace Korvex {

// Brings no cards, so levels that a caller already holds are out of date after the call and have
// to be loaded again.
struct CharaLevelUpResponse : Network::Response {
    REFLECT_RECORD(CharaLevelUpResponse, Network::Response)
};

struct CharaLevelUpRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/chara-level-up"};
    using Reply = CharaLevelUpResponse;

    // Independent of level: nothing here stops both from being set, so a caller should fill in
    // only the one it means.
    bool isMax = false;
    int level = 0;

    REFLECT_RECORD(CharaLevelUpRequest, Network::Api, isMax, level)
};

struct CharaEvolveLevelUpResponse : Network::Response {
    REFLECT_RECORD(CharaEvolveLevelUpResponse, Network::Response)
};

// Built like CharaLevelUpRequest, but the number is called evolveLevel, so code shared by the two
// cannot use one field name.
struct CharaEvolveLevelUpRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/chara-evolve-level-up"};
    using Reply = CharaEvolveLevelUpResponse;

    bool isMax = false;
    int evolveLevel = 0;

    REFLECT_RECORD(CharaEvolveLevelUpRequest, Network::Api, isMax, evolveLevel)
};

struct CompleteCollectionResponse : Network::Response {
    REFLECT_RECORD(CompleteCollectionResponse, Network::Response)
};

struct CompleteCollectionRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/complete-collection"};
    using Reply = CompleteCollectionResponse;

    REFLECT_RECORD(CompleteCollectionRequest, Network::Api)
};

struct CopyDeckToPvpResponse : Network::Response {
    REFLECT_RECORD(CopyDeckToPvpResponse, Network::Response)
};

// Names neither a source nor a target deck; the caller has no say in which are used.
struct CopyDeckToPvpRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/copy-deck-to-pvp"};
    using Reply = CopyDeckToPvpResponse;

    REFLECT_RECORD(CopyDeckToPvpRequest, Network::Api)
};

// Brings the user but not the cards handed out, so those have to be loaded separately.
struct GetCharaResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(GetCharaResponse, Network::Response, user)
};

struct GetCharaRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-chara"};
    using Reply = GetCharaResponse;

    // An int here, but text in TeamDeckRequest, so a season shared by both calls needs converting
    // for one of them.
    int season = 0;

    REFLECT_RECORD(GetCharaRequest, Network::Api, season)
};

// Nothing here ties the order or number of the entries to idList, so do not pair the two by
// position.
struct GetCharaListResponse : Network::Response {
    std::vector<CharaModel> charaDataList;

    REFLECT_RECORD(GetCharaListResponse, Network::Response, charaDataList)
};

struct GetCharaListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-chara-list"};
    using Reply = GetCharaListResponse;

    // Ids of 64 bits; collecting them in an int first would cut off large ones.
    std::vector<uint64_t> idList;

    REFLECT_RECORD(GetCharaListRequest, Network::Api, idList)
};

// Holds a single card through CardPtr, not a CharaModel as in the list answer above, so the two
// results cannot share one variable.
struct GetRandomUserCharaModelResponse : Network::Response {
    CardPtr userCharaDataModel;

    REFLECT_RECORD(GetRandomUserCharaModelResponse, Network::Response, userCharaDataModel)
};

struct GetRandomUserCharaModelRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-random-user-chara-model"};
    using Reply = GetRandomUserCharaModelResponse;

    REFLECT_RECORD(GetRandomUserCharaModelRequest, Network::Api)
};

struct GetSkillInfoResponse : Network::Response {
    // Null by default, so test it before reading, for instance after asking for a skillId that may
    // not exist.
    std::shared_ptr<UserCharaSkillModel> skill;

    REFLECT_RECORD(GetSkillInfoResponse, Network::Response, skill)
};

struct GetSkillInfoRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-skill-info"};
    using Reply = GetSkillInfoResponse;

    int skillId = 0;

    REFLECT_RECORD(GetSkillInfoRequest, Network::Api, skillId)
};

// Brings the user and no cards. The other deck builders below answer in the same form, so one
// handler can serve them all.
struct ParamDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ParamDeckResponse, Network::Response, user)
};

struct ParamDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/param-deck"};
    using Reply = ParamDeckResponse;

    // Plain text with no list of allowed values in this type, so a misspelt rank is not caught
    // when the program is built.
    std::string rank;

    REFLECT_RECORD(ParamDeckRequest, Network::Api, rank)
};

struct ParamTestDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ParamTestDeckResponse, Network::Response, user)
};

struct ParamTestDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/param-test-deck"};
    using Reply = ParamTestDeckResponse;

    // A plain int, not the Baseball::Deck type of the ordinary deck calls, so the compiler will
    // not stop an unrelated number.
    int deck = 0;

    REFLECT_RECORD(ParamTestDeckRequest, Network::Api, deck)
};

struct RarityDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(RarityDeckResponse, Network::Response, user)
};

// Works like ParamDeckRequest with another choice: one text field picks the kind of deck.
struct RarityDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/rarity-deck"};
    using Reply = RarityDeckResponse;

    std::string rarity;

    REFLECT_RECORD(RarityDeckRequest, Network::Api, rarity)
};

struct StrongestDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(StrongestDeckResponse, Network::Response, user)
};

// Has no fields, so the caller cannot steer the choice of cards. ReleaseStrongestDeckRequest is
// separate, with a path and a Reply of its own.
struct StrongestDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/strongest-deck"};
    using Reply = StrongestDeckResponse;

    REFLECT_RECORD(StrongestDeckRequest, Network::Api)
};

struct ReleaseStrongestDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ReleaseStrongestDeckResponse, Network::Response, user)
};

// Easy to confuse with StrongestDeckRequest, as both are empty and have answers of the same form;
// only the type and the path tell them apart.
struct ReleaseStrongestDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/release-strongest-deck"};
    using Reply = ReleaseStrongestDeckResponse;

    REFLECT_RECORD(ReleaseStrongestDeckRequest, Network::Api)
};

struct TeamDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(TeamDeckResponse, Network::Response, user)
};

struct TeamDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/team-deck"};
    using Reply = TeamDeckResponse;

    // Both fields are text, although DeckDirectoryRequest holds a team as Baseball::Team and a
    // season as an int. Convert them before filling this in; an enum value will not turn into a
    // string by itself.
    std::string teamId;
    std::string season;

    REFLECT_RECORD(TeamDeckRequest, Network::Api, teamId, season)
};

}  // namespace Korvex
