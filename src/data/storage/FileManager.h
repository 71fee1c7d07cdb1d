#pragma once

#include <functional>
#include <optional>
#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/platform/resources/IO.h"

namespace Korvex {

/// The device's preferences by name, and the stored login. Setters write to disk at once unless they say otherwise;
/// getters never write. Everything is static and works without an instance.
class FileManager final : public SingletonComponent<FileManager> {
public:
    NESTED_ENUM(PitcherInputMode, int, PitchingOneStep, PitchingTwoStep)
    NESTED_ENUM(BatterInputMode, int, OneStep, TwoStep)
    NESTED_ENUM(HeadMode, int, Head4, Head3)
    NESTED_ENUM(ModelTypeMode, int, A, B, C, D, E)

    struct CaptureData {
        bool enabled = false;
        bool hideUI = false;
        bool hideDebug = false;
    };

    // The login: a session token and the user hash, kept in the secret store with one record for each server.

    static std::string KEY_USER();
    static void SaveUserDataMeta(const std::string& token, const std::string& hash);
    /// Whether a usable login is stored.
    static bool VerifyUserDataMeta();
    /// Signs in with the stored login; false when there is none.
    static bool LoadUserDataMeta();
    /// Signs out.
    static void DeleteUserDataMeta();

    /// How the stored login reaches the network client's session: the client sets both hooks from a static
    /// initialiser, so that this layer names nothing of it.
    struct SessionHooks {
        /// Takes the stored session token.
        std::function<void(const std::string& token)> take;
        /// Drops the session token, where the client exists.
        std::function<void()> drop;
    };
    static SessionHooks& Session();

    // The choices that one scene hands to the next.

    static MainGameMode GetMainMode();
    static void SetMainMode(MainGameMode value);
    static StartMode GetStartMode();
    static void SetStartMode(StartMode value);
    static InGamePlayMode GetInGamePlayMode();
    static void SetInGamePlayMode(InGamePlayMode value);
    static int GetInning();
    static void SetInning(int value);
    static FieldType GetStageNo();
    static void SetStageNo(FieldType value);
    static FieldType GetCareerStageNo();
    static void SetCareerStageNo(FieldType value);
    static SkyType GetSkyType();
    static void SetSkyType(SkyType value);
    static SkyType GetCareerSkyType();
    static void SetCareerSkyType(SkyType value);
    /// Does not write to disk.
    static void DeleteStartMode();
    static InGameMode GetIngameMode();
    static void SetIngameMode(InGameMode mode, bool isAllStarGame = false);

    // Controls and display.

    static PitcherInputMode GetPitcherInputMode();
    static void SetPitcherInputMode(PitcherInputMode value);
    static BatterInputMode GetBatterInputMode();
    static void SetBatterInputMode(BatterInputMode value);
    static HeadMode GetHeadMode();
    static void SetHeadMode(HeadMode value);
    static ModelTypeMode GetModelTypeMode();
    static void SetModelTypeMode(ModelTypeMode value);
    static bool GetDangerDisplayState();
    static void SetDangerDisplay(bool value);
    static bool GetTapBattingMode();
    static void SetTapBatting(bool value);
    static bool GetPitchingTest2016Mode();
    static void SetPitchingTest2016(bool value);

    // The options screen.

    static bool GetOptionBgm();
    static void SetOptionBgm(bool value);
    static bool GetOptionSe();
    static void SetOptionSe(bool value);
    static bool GetOptionLive();
    static void SetOptionLive(bool value);
    static bool GetOptionNotificationCompleteBuilding();
    static void SetOptionNotificationCompleteBuilding(bool value);
    static bool GetOptionNotificationFullCollectMoney();
    static void SetOptionNotificationFullCollectMoney(bool value);
    static float GetOptionBgmVolume();
    static void SetOptionBgmVolume(float value);
    static float GetOptionSeVolume();
    static void SetOptionSeVolume(float value);
    static float GetOptionLiveVolume();
    static void SetOptionLiveVolume(float value);
    static float GetOptionFlickSensitivity();
    static void SetOptionFlickSensitivity(float value);
    static float GetOptionSwingCursorSensitivity();
    static void SetOptionSwingCursorSensitivity(float value);
    static float GetOptionPitchingCursorSensitivity();
    static void SetOptionPitchingCursorSensitivity(float value);
    /// The volumes to play at: 0 while the matching switch is off.
    static float GetVolumeBgm();
    static float GetVolumeSe();
    static float GetVolumeLive();
    static bool GetEnablePowerSave();
    static void SetEnablePowerSave(bool enable);
    static bool IsSelectTeamUniform();
    static void SetSelectTeamUniform(bool enable);

    // The account. The two game-service marks do not write to disk.

    static bool HasAgreeTerms();
    static void SaveAgreeTerms();
    static bool GetIgnoreFollow();
    static void SetIgnoreFollow(bool ignore);
    static bool IsPGSLogin();
    static void SetPGSLogin();
    static bool IsGMCLogin();
    static void SetGMCLogin();

    // How often a real-time match was suspended, and how much of its countdown is used.

    static int GetInGameSupendCount();
    static void SetInGameSupendCount(int value);
    static float GetIngameTimeUseTime();
    static void SetIngameTimeUseTime(float value);
    static void IncrInGameSupendCount();

    // The developer tools.

    static int GetGameSelectChara1State();
    static void SetGameSelectChara1State(int value);
    static int GetGameSelectChara1ScaleState();
    static void SetGameSelectChara1ScaleState(int value);
    static int GetGameSelectChara2ScaleState();
    static void SetGameSelectChara2ScaleState(int value);
    static int GetGameSelectChara3ScaleState();
    static void SetGameSelectChara3ScaleState(int value);
    static int GetGameSelectChara2State();
    static void SetGameSelectChara2State(int value);
    static bool GetAvatarCheckBoxState(const std::string& name);
    static void SetAvatarCheckBoxState(const std::string& name, bool enabled);
    static bool GetHexMapMockState(const std::string& name) { return GetAvatarCheckBoxState(name); }
    static void SetHexMapMockState(const std::string& name, bool enabled) { SetAvatarCheckBoxState(name, enabled); }
    static std::string GetCharacterEditorHairColorPreset(int presetId);
    static void SetCharacterEditorHairColorPreset(int presetId, const std::string& color);
    /// False, with -1, for a body type that was never saved.
    static bool GetCharacterEditorBmiThresholdPreset(const std::string& bmiType, float& bmi);
    static void SetCharacterEditorBmiThresholdPreset(float bmi, const std::string& bmiType);

    // Capturing and choosing a server are switched off.

    static CaptureData GetCaptureData() { return {}; }
    static std::string GetHostSelect() { return {}; }
    static void SaveHostSelect(const std::string& /*host*/) {}
    static std::string GetCustomHost() { return {}; }
    static void SaveCustomHost(const std::string& /*host*/) {}

    REFLECT(FileManager, Component)
};

}  // namespace Korvex
