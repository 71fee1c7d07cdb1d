/*
 * Measures distances and angles on the ground plane, and sets the CPU levels of both sides to suit
 * the kind of match. UpdateCpuLevel takes the first case that applies: an unfinished tutorial or a
 * career match when not online, then the trial league, then strengths from the configuration.
 * Those strengths become difficulties that SetCpuLevel looks up in one table and writes into the
 * match settings. SetInGamePlayMode stores the control type in the match manager first, since the
 * update reads the play mode back from there.
 */
#include "src/match/rules/InGameUtility.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "src/data/records/CareerSceneData.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex::InGameUtility {

// True when the target lies more than 120 degrees off the direction, as cos 120° is -0.5. The
// direction must have unit length, or the threshold shifts. Facing (0, 0, 1), a target offset by
// (0, 0, -3) gives -1 and is behind; one offset by (3, 0, -1) gives about -0.32 and is not.
bool IsBehind(const Vector3& direction, const Vector3& currentPosition, const Vector3& targetPosition) {
    const Vector3 d(targetPosition.x - currentPosition.x, 0.0f, targetPosition.z - currentPosition.z);
    // Points less than 0.01 apart on the ground have no usable direction and count as not behind.
    if (d.SqrLength() < 0.0001f) return false;
    return Vector3::Dot(direction, d.Normalized()) < -0.5f;
}

// Returns degrees from 0 to 180, ignoring height. With checkDirection a turn from +z toward +x is
// negative: (0, 0, 1) to (1, 0, 0) gives -90, the reverse gives 90.
float HAngle(const Vector3& from, const Vector3& to, bool checkDirection) {
    const Vector3 a = Vector3(from.x, 0.0f, from.z).Normalized();
    const Vector3 b = Vector3(to.x, 0.0f, to.z).Normalized();
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float cosine = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(cosine) * Math::Rad2Deg;
    if (checkDirection && Vector3::Cross(a, b).y > 0.0f) angle = -angle;
    return angle;
}

// Ignores height, and the limit itself is excluded: an offset of 3 in x and 4 in z is 5, which is
// not close enough for a measure of 5.
bool IsCloseEnough(const Vector3& lhs, const Vector3& rhs, float measure) {
    const float dx = lhs.x - rhs.x;
    const float dz = lhs.z - rhs.z;
    return std::sqrt(dx * dx + dz * dz) < measure;
}

float HDistanceFromHome(const Vector3& position) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Without a field manager the distance is taken from the origin.
    const Vector3 home = field ? field->GetBasePoint(BaseType::Home) : Vector3();
    const float dx = position.x - home.x;
    const float dz = position.z - home.z;
    return std::sqrt(dx * dx + dz * dz);
}

namespace {

// Null while there is no match manager, so callers have to check it.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// One row of kCpuLevels: the four levels that a difficulty sets together for a side.
struct CpuLevels {
    BattingCpuLevel batting;
    PitchingCourseCpuLevel course;
    PitchingTypeCpuLevel type;
    PitchingTimingCpuLevel timing;
};

// By difficulty, from very easy to hard.
constexpr std::array<CpuLevels, 4> kCpuLevels = {{
    {BattingCpuLevel::Easy, PitchingCourseCpuLevel::Easy, PitchingTypeCpuLevel::Normal, PitchingTimingCpuLevel::Normal},
    {BattingCpuLevel::Normal, PitchingCourseCpuLevel::Normal, PitchingTypeCpuLevel::Normal,
     PitchingTimingCpuLevel::Normal},
    {BattingCpuLevel::Hard, PitchingCourseCpuLevel::VeryHard, PitchingTypeCpuLevel::Normal,
     PitchingTimingCpuLevel::Normal},
    {BattingCpuLevel::VeryHard, PitchingCourseCpuLevel::Strongest, PitchingTypeCpuLevel::Normal,
     PitchingTimingCpuLevel::Normal},
}};

/// A configured strength: the parameter's value truncated toward zero, or the fallback when the row is missing.
Career::Difficulty Strength(ConfigParameter id, float GameParameterConfigData::* param, int fallback) {
    // The member pointer chooses which param column of the row is read. A value of 2.9 gives
    // difficulty 2; the range is not checked here, since SetCpuLevel ignores a difficulty outside
    // its table.
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GameParameterConfigData* row = data ? data->GetGameParameterConfigData(id) : nullptr;
    return static_cast<Career::Difficulty>(row ? static_cast<int>(row->*param) : fallback);
}

bool IsTutorialEnded() {
    return MatchTutorial::IsPast(TutorialId::TutorialEnd);
}

}  // namespace

// The difficulty is used as the row number, 0 to 3. Anything else, such as a configured 4, leaves
// the side's levels unchanged, as does a match without settings.
void SetCpuLevel(Career::Difficulty difficulty, bool isHome) {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const int index = static_cast<int>(difficulty);
    if (!settings || index < 0 || index >= static_cast<int>(kCpuLevels.size())) return;
    const CpuLevels& levels = kCpuLevels[static_cast<size_t>(index)];
    if (isHome) {
        settings->HomeBattingCpuLevel = levels.batting;
        settings->HomePitchingCourseCpuLevel = levels.course;
        settings->HomePitchingTypeCpuLevel = levels.type;
        settings->HomePitchingTimingCpuLevel = levels.timing;
    } else {
        settings->AwayBattingCpuLevel = levels.batting;
        settings->AwayPitchingCourseCpuLevel = levels.course;
        settings->AwayPitchingTypeCpuLevel = levels.type;
        settings->AwayPitchingTimingCpuLevel = levels.timing;
    }
}

// Each special case returns early, so their order decides which one wins. Later cases may set only
// one side, and the other then keeps the levels it had.
void UpdateCpuLevel(UserControlType userControlType) {
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (!settings) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!MatchNet::IsOnline()) {
        if (!IsTutorialEnded()) {
            // Set by hand because no table row has the VeryEasy pitching type; the timing levels
            // are not touched.
            settings->HomeBattingCpuLevel = settings->AwayBattingCpuLevel = BattingCpuLevel::Easy;
            settings->HomePitchingCourseCpuLevel = settings->AwayPitchingCourseCpuLevel = PitchingCourseCpuLevel::Easy;
            settings->HomePitchingTypeCpuLevel = settings->AwayPitchingTypeCpuLevel = PitchingTypeCpuLevel::VeryEasy;
            return;
        }
        if (settings->MainGameMode == MainGameMode::Career) {
            // Both sides share the career difficulty, which falls back to VeryEasy while no career
            // data is loaded.
            const Career::Difficulty difficulty =
                data && data->CareerData() ? data->CareerData()->Difficulty : Career::Difficulty::VeryEasy;
            SetCpuLevel(difficulty, true);
            SetCpuLevel(difficulty, false);
            return;
        }
    }
    const std::shared_ptr<UserModel> user = data ? data->User() : nullptr;
    if (user && user->IsTrialLeague()) {
        SetCpuLevel(Career::Difficulty::VeryEasy, true);
        SetCpuLevel(Career::Difficulty::VeryEasy, false);
        // A non-null user was read through the data manager, so it needs no second check here.
        const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel();
        const PitchingTypeCpuLevel type =
            record && record->totalWin >= 1 ? PitchingTypeCpuLevel::Easy2 : PitchingTypeCpuLevel::Easy;
        // Must follow the two SetCpuLevel calls, whose table row would put the type back to
        // Normal. The first win moves it from Easy to Easy2; a missing record counts as no win.
        settings->HomePitchingTypeCpuLevel = settings->AwayPitchingTypeCpuLevel = type;
        return;
    }

    const bool userIsHome = settings->StartMode == StartMode::Home;
    const bool region = user && user->pvp && user->pvp->leagueMode == LeagueMode::REGION;
    // The status follows from the argument, but the play mode below from the manager's own control
    // type, so callers should pass the same value that the manager holds.
    const OpponentStepInStatus status = GetOpponentStepInStatus(userControlType);
    using P = float GameParameterConfigData::*;
    const P p1 = &GameParameterConfigData::param1;
    const P p2 = &GameParameterConfigData::param2;
    const P p3 = &GameParameterConfigData::param3;
    const P p4 = &GameParameterConfigData::param4;
    // With UserControlType::None the user's own side needs a level too. Against a Player or
    // Manager opponent only that side is set; the Offline and Cpu cases set both.
    if (GetInGamePlayMode() == InGamePlayMode::Manager) {
        switch (status) {
            case OpponentStepInStatus::Player:
                // In a region league a param2 of 2.7 becomes 2, the Hard batting row; without the
                // configuration row the fallback is 2 as well.
                SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH2, region ? p2 : p1, region ? 2 : 1), userIsHome);
                break;
            case OpponentStepInStatus::Manager:
                SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH2, region ? p4 : p3, region ? 3 : 2), userIsHome);
                break;
            case OpponentStepInStatus::Offline:
                SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH3, p1, 2), userIsHome);
                SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH3, p2, 1), !userIsHome);
                break;
            case OpponentStepInStatus::Cpu:
                SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH4, region ? p3 : p1, region ? 2 : 1), userIsHome);
                SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH4, region ? p4 : p2, region ? 3 : 2), !userIsHome);
                break;
        }
        return;
    }
    // Here only the opposing side gets a level. Offline is tested first, so a region league match
    // with a disconnected opponent uses param1 rather than param3.
    if (status == OpponentStepInStatus::Offline) {
        SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH1, p1, 1), !userIsHome);
    } else if (region) {
        SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH1, p3, 3), !userIsHome);
    } else {
        SetCpuLevel(Strength(ConfigParameter::CPU_STRENGTH1, p2, 2), !userIsHome);
    }
}

InGamePlayMode GetInGamePlayMode() {
    // Without a match manager the answer is Player.
    return InGameManager::IsValid() && InGameManager::I()->UserControlType() == UserControlType::None
               ? InGamePlayMode::Manager
               : InGamePlayMode::Player;
}

void SetInGamePlayMode(InGamePlayMode mode) {
    if (!InGameManager::IsValid()) return;
    const Ref<InGameManager> manager = InGameManager::I();
    if (mode == InGamePlayMode::Manager) {
        manager->SetUserControlType(UserControlType::None);
    } else if (mode == InGamePlayMode::Player) {
        manager->SetUserControlType(UserControlType::Both);
    }
    // Runs after the control type is stored, because UpdateCpuLevel asks GetInGamePlayMode, which
    // reads it from the manager. A mode that is neither of the two changes no control type but
    // still refreshes the levels.
    UpdateCpuLevel(manager->UserControlType());
}

// A CPU match gives Cpu whatever the control type or connection. Otherwise Both gives Player
// without looking at the connection, and only the remaining control types tell Offline from
// Manager. Missing settings count as not being a CPU match.
OpponentStepInStatus GetOpponentStepInStatus(UserControlType userControlType) {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const bool isCpuMatch = settings && settings->MainGameMode == MainGameMode::Cpu;
    if (!isCpuMatch && userControlType != UserControlType::Both) {
        return MatchNet::IsTargetDisconnected() ? OpponentStepInStatus::Offline : OpponentStepInStatus::Manager;
    }
    return isCpuMatch ? OpponentStepInStatus::Cpu : OpponentStepInStatus::Player;
}

}  // namespace Korvex::InGameUtility
