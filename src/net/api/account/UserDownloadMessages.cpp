#include "src/net/api/account/UserDownloadMessages.h"

namespace Korvex {

REGISTER(UserResponse, UserRequest)

UserDownload UserResponse::ToUserDownload() const {
    return {.user = user,
            .userIdHash = userIdHash,
            .quickRoom = quickRoom,
            .userItems = userItems,
            .configs = c,
            .breakings = b,
            .breakingPaths = bp,
            .masters = {.combos = cc,
                        .levelUpExperience = le,
                        .evolutions = ce,
                        .tips = t,
                        .levelCaps = lc,
                        .items = i,
                        .stadiums = s,
                        .teams = tm,
                        .regions = r,
                        .groups = g,
                        .titles = titleMaster,
                        .cardPacks = cp,
                        .aiData = aiData,
                        .charaParams = cParams},
            .managerList = managerList,
            .coachers = coachers};
}

}  // namespace Korvex
