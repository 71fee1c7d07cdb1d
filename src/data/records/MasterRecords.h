#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Korvex {

/// A ballpark. Its id is a FieldType; lengths are in metres.
struct StadiumModel {
    int id = 0;  ///< stadium id in the stadium numbering Korvex.FieldType
    std::string name;
    int skyType = 0;
    int helmetCubeMapType = 0;           ///< which helmet reflection map set
    int audienceAnimationFrame = 0;      ///< audience animation frame value
    float nearClipPlanePosition = 0.0f;  ///< the match camera's near clipping distance
    float leftFieldLength = 0.0f;
    float rightFieldLength = 0.0f;
    float backBoneLength = 0.0f;
    bool existsAudienceFlag = false;  ///< the stadium has an audience
    bool existsBoxSeats = false;      ///< the stadium has box seats
    bool visibleSkyFlag = false;      ///< the sky is visible
    bool domeStadiumFlag = false;     ///< the stadium is a dome
    bool newAudienceSystem = false;   ///< the stadium uses the new audience system

    const char* helmetCubeMapName() const { return helmetCubeMapType == 1 ? "out" : "in"; }

    REFLECT_RECORD(StadiumModel, void, id, name, skyType, helmetCubeMapType, audienceAnimationFrame,
                   nearClipPlanePosition, leftFieldLength, rightFieldLength, backBoneLength, existsAudienceFlag,
                   existsBoxSeats, visibleSkyFlag, domeStadiumFlag, newAudienceSystem)
};

/// A tip of the loading screen.
struct TipsModel {
    uint32_t id = 0;
    std::string text;
    std::string fileName;      ///< picture shown with the tip
    Engine::DateTime startAt;  ///< first moment the tip may be shown
    Engine::DateTime endAt;    ///< last moment the tip may be shown
    uint32_t weight = 0;       ///< relative weight in the loading screen's random pick

    REFLECT_RECORD(TipsModel, void, id, text, fileName, startAt, endAt, weight)
};

/// One step of a tutorial's script.
struct TutorialEventModel {
    uint32_t command = 0;  ///< step command number, interpreted by the tutorial scripts
    std::string param;     ///< the command's parameter text

    REFLECT_RECORD(TutorialEventModel, void, command, param)
};

/// A tutorial with its script.
struct TutorialModel {
    uint32_t id = 0;
    uint8_t tutorialType = 0;
    uint32_t preTutorialId = 0;                     ///< tutorial that must be cleared first; 0 for none
    std::string sceneName;                          ///< scene in which the tutorial runs
    Engine::DateTime startDate;                     ///< start of the tutorial's period
    Engine::DateTime endDate;                       ///< end of the tutorial's period
    std::vector<TutorialEventModel> tutorialEvent;  ///< the tutorial's script steps in order

    REFLECT_RECORD(TutorialModel, void, id, tutorialType, preTutorialId, sceneName, startDate, endDate, tutorialEvent)
};

/// How far the user has come in the tutorials.
struct UserTutorialModel {
    uint64_t id = 0;
    uint32_t userId = 0;
    uint32_t tutorialId = 0;  ///< the last tutorial the user cleared

    REFLECT_RECORD(UserTutorialModel, void, id, userId, tutorialId)
};

/// Look-ups for places that have a club, a stadium or both.
namespace MasterDataUtil {
/// The club's home stadium when the club is known, else `stadiumId`; -1 while there is no state holder.
int GetSafeStadiumId(int teamId, int stadiumId);
/// The team whose logo stands for the place.
int GetStadiumLogoId(int teamId, int stadiumId);
}  // namespace MasterDataUtil

}  // namespace Korvex
