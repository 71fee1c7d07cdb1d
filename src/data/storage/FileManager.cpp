/*
 * Gives each fixed preference a typed constant that holds its key and its default, and sends the
 * static getters and setters through it. A read falls back to the default and writes nothing; a
 * write through such a constant changes the preference and saves at once. Some methods add meaning
 * to the raw values: volumes that obey their switches, integers that count as on at exactly 1, one
 * switch stored inverted, and a 0 read as 1. Keys that depend on an argument are built at each
 * call. The values live in the preferences, except for the all-star flag, which goes to the global
 * data.
 */
#include "src/data/storage/FileManager.h"

#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

namespace {

namespace Preferences = Engine::Preferences;

/// One preference with its default. Booleans and enumerations are stored as integers.
template <class T>
struct Setting {
    // The name under which the value is stored. After a rename the old value is no longer found,
    // and Get gives the fallback.
    std::string key;
    // Value-initialised where a constant names no default: 0 for numbers, false for switches.
    T fallback{};

    // The type picks the preference call at compile time, so the integer cast of the last branch
    // is not compiled for a string.
    T Get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Preferences::GetString(key, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(key, fallback);
        } else {
            // The stored number is cast as it is, without a range check. A bool reads any non-zero
            // number as true. An enumeration depends on its numbers: reordering the enumerators
            // would change what a stored choice means.
            return static_cast<T>(Preferences::GetInt(key, static_cast<int>(fallback)));
        }
    }

    // Const because the object holds no current value, just the key and the default; the next Get
    // asks the preferences again.
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            Preferences::SetString(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(key, value);
        } else {
            Preferences::SetInt(key, static_cast<int>(value));
        }
        // Each call saves, so setting three preferences in a row saves three times.
        Preferences::Save();
    }
};

// These constants are built during static initialisation, so a static initialiser in another
// source file cannot count on them being ready.
const Setting<MainGameMode> kMainMode{"MainMode"};
const Setting<StartMode> kStartMode{"StartMode"};
const Setting<InGamePlayMode> kInGamePlayMode{"InGamePlayMode"};
// A match has nine innings until another number is stored.
const Setting<int> kInning{"Inning", 9};
// The career keeps its stage and sky under keys of its own, so a choice made there leaves the
// other pair untouched.
const Setting<FieldType> kStageNo{"StageNo"};
const Setting<FieldType> kCareerStageNo{"CareerStageNo"};
const Setting<SkyType> kSkyType{"SkyType"};
const Setting<SkyType> kCareerSkyType{"CareerSkyType"};
const Setting<FileManager::PitcherInputMode> kPitcherInputMode{"PitcherInputMode"};
const Setting<FileManager::BatterInputMode> kBatterInputMode{"BatterInputMode"};
const Setting<FileManager::HeadMode> kHeadMode{"HeadMode"};
const Setting<FileManager::ModelTypeMode> kModelTypeMode{"ModelTypeMode"};
const Setting<bool> kDangerDisplay{"DangerDisp"};
const Setting<bool> kTapBatting{"TapBatting"};
const Setting<bool> kPitchingTest2016{"PitchingTest"};
// These switches start on: a device that has stored no options reads them as true.
const Setting<bool> kOptionBgm{"OptionBgm", true};
const Setting<bool> kOptionSe{"OptionSe", true};
const Setting<bool> kOptionLive{"OptionLive", true};
const Setting<bool> kOptionNotificationCompleteBuilding{"OptionNotificationCompleteBuilding", true};
const Setting<bool> kOptionNotificationFullCollectMoney{"OptionNotificationFullCollectMoney", true};
// The levels are stored apart from the switches above, so turning a sound off does not lose its
// level.
const Setting<float> kOptionBgmVolume{"OptionBgmVolume", 1.0f};
const Setting<float> kOptionSeVolume{"OptionSeVolume", 1.0f};
const Setting<float> kOptionLiveVolume{"OptionLiveVolume", 1.0f};
const Setting<float> kOptionFlickSensitivity{"OptionFlickSensitivity", 1.0f};
const Setting<float> kOptionSwingCursorSensitivity{"OptionSwingCursorSensitivity", 1.0f};
const Setting<float> kOptionPitchingCursorSensitivity{"OptionPitchingCursorSensitivity", 1.0f};
const Setting<int> kInGameSupendCount{"hd9fsy8y3ndsnfsi"};
const Setting<float> kIngameTimeUseTime{"fhsafjsadljikdls"};
// The first character falls back to 2. The second has no default here and falls back to 0, which
// its getter turns into 1.
const Setting<int> kGameSelectChara1State{"debug_select_chara1", 2};
const Setting<int> kGameSelectChara1ScaleState{"debug_select_chara1_scale"};
const Setting<int> kGameSelectChara2ScaleState{"debug_select_chara2_scale"};
const Setting<int> kGameSelectChara3ScaleState{"debug_select_chara3_scale"};
const Setting<int> kGameSelectChara2State{"debug_select_chara2"};
const Setting<InGameMode> kIngameMode{"IngameMode"};
// Switches that are on only when they hold exactly 1.
const Setting<int> kAgreeTerms{"AgreeTerms"};
const Setting<int> kPowerSave{"OptionPowerSave"};
// Stored inverted: 1 means that the team uniform is not selected, so a missing key, read as 0,
// means that it is.
const Setting<int> kOriginTeamUniform{"OriginTeamUniform"};
const Setting<int> kIgnoreFollow{"IgnoreFollow"};
const Setting<int> kPGSLogin{"IsPGSLogin"};
const Setting<int> kGMCLogin{"IsGMCLogin"};

// Builds the setting for one preset: id 3 gives the key "chara_editor_hair_color_preset_3". Getter
// and setter both come through here, so they agree on the key and the default.
Setting<std::string> HairColorPreset(int presetId) {
    return {Engine::Format("chara_editor_hair_color_preset_{0}", presetId), "FFFFFF"};
}

// Negative fallback, which no real threshold would use; the getter still checks for the key itself
// to tell whether a value was saved.
Setting<float> BmiThresholdPreset(const std::string& bmiType) {
    return {Engine::Format("chara_editor_bmi_threshold_preset_{0}", bmiType), -1.0f};
}

}  // namespace

REGISTER(FileManager)

MainGameMode FileManager::GetMainMode() {
    return kMainMode.Get();
}

void FileManager::SetMainMode(MainGameMode value) {
    kMainMode.Set(value);
}

StartMode FileManager::GetStartMode() {
    return kStartMode.Get();
}

void FileManager::SetStartMode(StartMode value) {
    kStartMode.Set(value);
}

InGamePlayMode FileManager::GetInGamePlayMode() {
    return kInGamePlayMode.Get();
}

void FileManager::SetInGamePlayMode(InGamePlayMode value) {
    kInGamePlayMode.Set(value);
}

int FileManager::GetInning() {
    return kInning.Get();
}

void FileManager::SetInning(int value) {
    kInning.Set(value);
}

FieldType FileManager::GetStageNo() {
    return kStageNo.Get();
}

void FileManager::SetStageNo(FieldType value) {
    kStageNo.Set(value);
}

FieldType FileManager::GetCareerStageNo() {
    return kCareerStageNo.Get();
}

void FileManager::SetCareerStageNo(FieldType value) {
    kCareerStageNo.Set(value);
}

SkyType FileManager::GetSkyType() {
    return kSkyType.Get();
}

void FileManager::SetSkyType(SkyType value) {
    kSkyType.Set(value);
}

SkyType FileManager::GetCareerSkyType() {
    return kCareerSkyType.Get();
}

void FileManager::SetCareerSkyType(SkyType value) {
    kCareerSkyType.Set(value);
}

FileManager::PitcherInputMode FileManager::GetPitcherInputMode() {
    return kPitcherInputMode.Get();
}

void FileManager::SetPitcherInputMode(PitcherInputMode value) {
    kPitcherInputMode.Set(value);
}

FileManager::BatterInputMode FileManager::GetBatterInputMode() {
    return kBatterInputMode.Get();
}

void FileManager::SetBatterInputMode(BatterInputMode value) {
    kBatterInputMode.Set(value);
}

FileManager::HeadMode FileManager::GetHeadMode() {
    return kHeadMode.Get();
}

void FileManager::SetHeadMode(HeadMode value) {
    kHeadMode.Set(value);
}

FileManager::ModelTypeMode FileManager::GetModelTypeMode() {
    return kModelTypeMode.Get();
}

void FileManager::SetModelTypeMode(ModelTypeMode value) {
    kModelTypeMode.Set(value);
}

bool FileManager::GetDangerDisplayState() {
    return kDangerDisplay.Get();
}

void FileManager::SetDangerDisplay(bool value) {
    kDangerDisplay.Set(value);
}

bool FileManager::GetTapBattingMode() {
    return kTapBatting.Get();
}

void FileManager::SetTapBatting(bool value) {
    kTapBatting.Set(value);
}

bool FileManager::GetPitchingTest2016Mode() {
    return kPitchingTest2016.Get();
}

void FileManager::SetPitchingTest2016(bool value) {
    kPitchingTest2016.Set(value);
}

bool FileManager::GetOptionBgm() {
    return kOptionBgm.Get();
}

void FileManager::SetOptionBgm(bool value) {
    kOptionBgm.Set(value);
}

bool FileManager::GetOptionSe() {
    return kOptionSe.Get();
}

void FileManager::SetOptionSe(bool value) {
    kOptionSe.Set(value);
}

bool FileManager::GetOptionLive() {
    return kOptionLive.Get();
}

void FileManager::SetOptionLive(bool value) {
    kOptionLive.Set(value);
}

bool FileManager::GetOptionNotificationCompleteBuilding() {
    return kOptionNotificationCompleteBuilding.Get();
}

void FileManager::SetOptionNotificationCompleteBuilding(bool value) {
    kOptionNotificationCompleteBuilding.Set(value);
}

bool FileManager::GetOptionNotificationFullCollectMoney() {
    return kOptionNotificationFullCollectMoney.Get();
}

void FileManager::SetOptionNotificationFullCollectMoney(bool value) {
    kOptionNotificationFullCollectMoney.Set(value);
}

float FileManager::GetOptionBgmVolume() {
    return kOptionBgmVolume.Get();
}

void FileManager::SetOptionBgmVolume(float value) {
    kOptionBgmVolume.Set(value);
}

float FileManager::GetOptionSeVolume() {
    return kOptionSeVolume.Get();
}

void FileManager::SetOptionSeVolume(float value) {
    kOptionSeVolume.Set(value);
}

float FileManager::GetOptionLiveVolume() {
    return kOptionLiveVolume.Get();
}

void FileManager::SetOptionLiveVolume(float value) {
    kOptionLiveVolume.Set(value);
}

float FileManager::GetOptionFlickSensitivity() {
    return kOptionFlickSensitivity.Get();
}

void FileManager::SetOptionFlickSensitivity(float value) {
    kOptionFlickSensitivity.Set(value);
}

float FileManager::GetOptionSwingCursorSensitivity() {
    return kOptionSwingCursorSensitivity.Get();
}

void FileManager::SetOptionSwingCursorSensitivity(float value) {
    kOptionSwingCursorSensitivity.Set(value);
}

float FileManager::GetOptionPitchingCursorSensitivity() {
    return kOptionPitchingCursorSensitivity.Get();
}

void FileManager::SetOptionPitchingCursorSensitivity(float value) {
    kOptionPitchingCursorSensitivity.Set(value);
}

int FileManager::GetInGameSupendCount() {
    return kInGameSupendCount.Get();
}

void FileManager::SetInGameSupendCount(int value) {
    kInGameSupendCount.Set(value);
}

float FileManager::GetIngameTimeUseTime() {
    return kIngameTimeUseTime.Get();
}

void FileManager::SetIngameTimeUseTime(float value) {
    kIngameTimeUseTime.Set(value);
}

int FileManager::GetGameSelectChara1State() {
    return kGameSelectChara1State.Get();
}

void FileManager::SetGameSelectChara1State(int value) {
    kGameSelectChara1State.Set(value);
}

int FileManager::GetGameSelectChara1ScaleState() {
    return kGameSelectChara1ScaleState.Get();
}

void FileManager::SetGameSelectChara1ScaleState(int value) {
    kGameSelectChara1ScaleState.Set(value);
}

int FileManager::GetGameSelectChara2ScaleState() {
    return kGameSelectChara2ScaleState.Get();
}

void FileManager::SetGameSelectChara2ScaleState(int value) {
    kGameSelectChara2ScaleState.Set(value);
}

int FileManager::GetGameSelectChara3ScaleState() {
    return kGameSelectChara3ScaleState.Get();
}

void FileManager::SetGameSelectChara3ScaleState(int value) {
    kGameSelectChara3ScaleState.Set(value);
}

// Once the key is gone, GetStartMode gives the zero value of the enumeration until a mode is set
// again.
void FileManager::DeleteStartMode() {
    Preferences::DeleteKey(kStartMode.key);
}

InGameMode FileManager::GetIngameMode() {
    return kIngameMode.Get();
}

// The mode is stored, but the all-star flag goes to the global data and not to the preferences. A
// call that leaves the argument out therefore clears a flag that was set before. Without global
// data the flag is dropped and the mode is still stored.
void FileManager::SetIngameMode(InGameMode mode, bool isAllStarGame) {
    if (GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->SetIsAllStarGame(isAllStarGame);
    }
    kIngameMode.Set(mode);
}

// Joins switch and level at each call: with a stored level of 0.7 this gives 0.0 while the switch
// is off and 0.7 again once it is on.
float FileManager::GetVolumeBgm() {
    return GetOptionBgm() ? GetOptionBgmVolume() : 0.0f;
}

float FileManager::GetVolumeSe() {
    return GetOptionSe() ? GetOptionSeVolume() : 0.0f;
}

float FileManager::GetVolumeLive() {
    return GetOptionLive() ? GetOptionLiveVolume() : 0.0f;
}

// Compares with exactly 1, so a stored 2 counts as off, whereas a Setting<bool> would read it as
// on.
bool FileManager::GetEnablePowerSave() {
    return kPowerSave.Get() == 1;
}

void FileManager::SetEnablePowerSave(bool enable) {
    kPowerSave.Set(enable ? 1 : 0);
}

// The inverse of the stored number: 0, or no key at all, gives true and 1 gives false.
bool FileManager::IsSelectTeamUniform() {
    return kOriginTeamUniform.Get() != 1;
}

// Must invert in the same way as the getter: true stores 0, false stores 1.
void FileManager::SetSelectTeamUniform(bool enable) {
    kOriginTeamUniform.Set(enable ? 0 : 1);
}

// Asks whether the key exists and ignores its value, so storing 0 under it would not withdraw the
// agreement; the key would have to be deleted.
bool FileManager::HasAgreeTerms() {
    return Preferences::HasKey(kAgreeTerms.key);
}

void FileManager::SaveAgreeTerms() {
    kAgreeTerms.Set(1);
}

bool FileManager::GetIgnoreFollow() {
    return kIgnoreFollow.Get() == 1;
}

void FileManager::SetIgnoreFollow(bool ignore) {
    kIgnoreFollow.Set(ignore ? 1 : 0);
}

bool FileManager::IsPGSLogin() {
    return kPGSLogin.Get() == 1;
}

// Goes past Setting::Set, which would save. The mark can be lost if the process ends before
// another setter saves. SetGMCLogin works the same way.
void FileManager::SetPGSLogin() {
    Preferences::SetInt(kPGSLogin.key, 1);
}

bool FileManager::IsGMCLogin() {
    return kGMCLogin.Get() == 1;
}

void FileManager::SetGMCLogin() {
    Preferences::SetInt(kGMCLogin.key, 1);
}

// Reads, adds one and stores, so the first call on a device without the key stores 1. The three
// steps are not atomic.
void FileManager::IncrInGameSupendCount() {
    SetInGameSupendCount(GetInGameSupendCount() + 1);
}

// A missing key and a stored 0 both read as 1; other numbers pass unchanged.
// SetGameSelectChara2State(0) is therefore read back as 1.
int FileManager::GetGameSelectChara2State() {
    const int state = kGameSelectChara2State.Get();
    return state == 0 ? 1 : state;
}

void FileManager::SetGameSelectChara2State(int value) {
    kGameSelectChara2State.Set(value);
}

// The name is used as the preference key with nothing put before it, so it must differ from the
// keys above: "TapBatting" would read the batting switch. The hex map mock states come through
// here too and share the same names.
bool FileManager::GetAvatarCheckBoxState(const std::string& name) {
    return Setting<bool>{name}.Get();
}

void FileManager::SetAvatarCheckBoxState(const std::string& name, bool enabled) {
    Setting<bool>{name}.Set(enabled);
}

std::string FileManager::GetCharacterEditorHairColorPreset(int presetId) {
    return HairColorPreset(presetId).Get();
}

void FileManager::SetCharacterEditorHairColorPreset(int presetId, const std::string& color) {
    HairColorPreset(presetId).Set(color);
}

// Fills `bmi` in both cases: with the saved threshold, or with -1 when there is none.
bool FileManager::GetCharacterEditorBmiThresholdPreset(const std::string& bmiType, float& bmi) {
    const Setting<float> preset = BmiThresholdPreset(bmiType);
    bmi = preset.Get();
    // The key decides and not the value, so a threshold saved as -1 still counts as saved.
    return Preferences::HasKey(preset.key);
}

// Takes the value first and the body type second, the reverse of the getter's order.
void FileManager::SetCharacterEditorBmiThresholdPreset(float bmi, const std::string& bmiType) {
    BmiThresholdPreset(bmiType).Set(bmi);
}

}  // namespace Korvex
