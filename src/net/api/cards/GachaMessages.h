/*
 * Declares the calls that list the draw cabinets, draw from one, draw in the tutorial and draw a
 * pack. The token chain starts at CharaGachaCabinetListResponse, whose request sends no token but
 * whose answer brings one. Token draws have to run one after another: a second draw sent before
 * the first answer is read would carry the old token. Pack draws stand outside that chain.
 */
#pragma once

#include "src/data/records/GachaRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Card draws. `abc` is the draw token: each answer brings the one that the next draw must send.
namespace Korvex {

struct CharaGachaCabinetListResponse : Network::Response {
    std::shared_ptr<CharaGachaCabinetListModel> model;
    std::string abc;

    REFLECT_RECORD(CharaGachaCabinetListResponse, Network::Response, model, abc)
};

struct CharaGachaCabinetListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gacha/chara-gacha-cabinet-list"};
    using Reply = CharaGachaCabinetListResponse;

    REFLECT_RECORD(CharaGachaCabinetListRequest, Network::Api)
};

// Replace the stored token with abc from this answer before allowing another draw. The remaining
// fields bring the drawn result, the user and the items, so one answer can refresh them together.
struct DrawCharaGachaResponse : Network::Response {
    std::shared_ptr<DrawCharaGachaModel> model;
    std::string abc;
    std::shared_ptr<UserModel> user;
    std::vector<std::string> itemList;
    std::vector<UserItemModel> userItems;

    REFLECT_RECORD(DrawCharaGachaResponse, Network::Response, model, abc, user, itemList, userItems)
};

struct DrawCharaGachaRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gacha/draw-chara-gacha"};
    using Reply = DrawCharaGachaResponse;

    int gachaId = 0;
    std::string abc;

    REFLECT_RECORD(DrawCharaGachaRequest, Network::Api, gachaId, abc)
};

struct DrawTutorialCharaGachaResponse : Network::Response {
    std::shared_ptr<DrawTutorialCharaGachaModel> model;
    std::string abc;

    REFLECT_RECORD(DrawTutorialCharaGachaResponse, Network::Response, model, abc)
};

// Has no gachaId: the token is the only field sent.
struct DrawTutorialCharaGachaRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gacha/draw-tutorial-chara-gacha"};
    using Reply = DrawTutorialCharaGachaResponse;

    std::string abc;

    REFLECT_RECORD(DrawTutorialCharaGachaRequest, Network::Api, abc)
};

// The same fields as DrawCharaGachaResponse without abc, so a stored token must be left as it is
// after a pack draw.
struct DrawCharaPackResponse : Network::Response {
    std::shared_ptr<DrawCharaGachaModel> model;
    std::shared_ptr<UserModel> user;
    std::vector<std::string> itemList;
    std::vector<UserItemModel> userItems;

    REFLECT_RECORD(DrawCharaPackResponse, Network::Response, model, user, itemList, userItems)
};

struct DrawCharaPackRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gacha/draw-chara-pack"};
    using Reply = DrawCharaPackResponse;

    int gachaId = 0;

    REFLECT_RECORD(DrawCharaPackRequest, Network::Api, gachaId)
};

}  // namespace Korvex
