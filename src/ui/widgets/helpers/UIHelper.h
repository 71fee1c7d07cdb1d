#pragma once

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RegionIds.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
struct CharaModel;
struct TeamRecordModel;

/// Shared looks of screens: colour tables, sprite names of logos, cards and button texts, the standard buttons'
/// look, the league map's title pictures and win badge, and cleaning of typed text.
class UIHelper {
public:
    NESTED_ENUM(PlayerParamType, int, Meet, Power, Running, Throwing, Defense, Speed, Control, Stamina)
    NESTED_ENUM(ButtonColor, int, Normal, Bold, Yes, No, DialogTitle, Close = No)
    NESTED_ENUM(ButtonSize, int, Small, Middle, Learge)
    NESTED_ENUM(ButtonLabel, int, Ok, Yes, No, Close)

    static Color32 GetPlayerParamIconColor(PlayerParamType playerParamType);
    /// The empty text for a value outside the table.
    static std::string GetPlayerParamIconName(PlayerParamType playerParamType);

    /// Back to the start of the content, at once.
    static void ResetScrollView(Ref<Engine::ScrollView> scrollView);
    static void ClearPanelScroll(Ref<Engine::Panel> panel, Vector3 initPos);
    /// Moves a list of `count` rows, each `rowHeight` high, so that row `index` stands in the middle of its window,
    /// as far as the list's ends allow.
    static void ScrollRowToMiddle(Ref<Engine::ScrollView> scrollView, int index, float rowHeight, int count);
    /// Whether row `current` lies in the window of `half` rows either side of `center` that a long list keeps
    /// filled, the window held inside the list's ends.
    static bool InRowWindow(int current, int center, int count, int half);

    /// The standard look, then the button's colour sync records its children's colours afresh.
    static void SetButtonColorSync(Ref<Engine::Button> b, Ref<Engine::Sprite> s, Ref<Engine::Label> l, ButtonColor c,
                                   ButtonSize size);
    static void SetButtonColor(Ref<Engine::Sprite> sprite, Ref<Engine::Label> label, ButtonColor color,
                               ButtonSize size);
    static void SetButtonLabelColor(Ref<Engine::Label> label, ButtonColor color);

    static std::string GetCommonSymbolLogoName(Baseball::Team team);
    static std::string GetCommonIconSymbolLogoName(Baseball::Team team);
    static std::string GetMedalIconName(bool isOn);
    /// 100 km/h and below give 0, 170 and above 1.
    static float ConvertBallSpeedGaugeRate(float ballspeed);
    static Color ConvertStaminaColor(float staminaRest);
    /// White for DISABLE and anything outside the ranks.
    static Color GetRankColor(Baseball::Rank rank);
    /// The rank's icon on the sprite; nothing without a sprite.
    static void SetRankIcon(Ref<Engine::Sprite> sprite, Baseball::Rank rank);
    /// Without white space of any kind, characters that show nothing, and characters outside the basic plane.
    static std::string ConvertInputString(const std::string& input);
    /// What stands in for a team record while the server still plays a match that the user left to the computer:
    /// that it is under way, and in how many minutes it counts. Empty when none is.
    static std::string AutoMatchRecordNotice(const TeamRecordModel* record);
    static std::string CommonTeamIconString(Baseball::Team team);
    static std::string RarityIconString(int rarity);
    static std::string RarityIconLargeString(int rarity);
    static std::string ThumbBackString(const CharaModel& chara);
    static std::string ThumbTeamLogoString(Baseball::Team team);
    static std::string HeaderTeamLogoString(Baseball::Team team);
    static std::string CareerResultRankString(int rank);
    /// The sprite of a button's text; empty for a value without one.
    static std::string ButtonLabelString(ButtonLabel label);

    using TextureCallback = Callback<void(Engine::AssetPtr)>;
    static void LoadAsyncRegionTexture(RegionId regionId, TextureCallback comp);
    static void LoadAsyncLeagueTexture(TextureCallback comp);
    static void LoadAsyncGroupTexture(int groupId, int type, TextureCallback comp);
    /// Answers at once, with nothing, for a region without a group.
    static void LoadAsyncGroupTexture(RegionId regionId, int type, TextureCallback comp);
    static void LoadAsyncTitleTexture(int areaId, int count, TextureCallback comp);
    static void SetBestWinBadgeTexture(Ref<AppUITexture> target, RegionId regionId);
    /// Hidden below 1; 5 and above show the badge of 5.
    static void SetWinBadgeTexture(Ref<AppUITexture> target, int count);
};

}  // namespace Korvex
