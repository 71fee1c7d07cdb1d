/*
 * Turns teams, ranks, rarities and player parameters into the colours, sprite names and texts that
 * screens show, and applies shared looks to the widgets passed in. Nothing is kept between calls:
 * whatever the arguments lack comes from the global managers, whose presence is checked here
 * before they are used. The button functions build on each other, from SetButtonColorSync through
 * SetButtonColor to SetButtonLabelColor. The league map's title pictures pass through one
 * asynchronous loader that answers by callback, while the win badge is set straight on its target.
 * A missing widget is skipped without an error.
 */
#include "src/ui/widgets/helpers/UIHelper.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/text/NameText.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIButtonColorSync.h"

namespace Korvex {

namespace {

constexpr Color32 PLAYER_PARAM_BG_RED{255, 50, 55, 255};
// Doubles as the answer of GetPlayerParamIconColor for a type outside the table.
constexpr Color32 PLAYER_PARAM_BG_BLUE{0, 159, 250, 255};
constexpr Color32 PLAYER_PARAM_BG_GREEN{46, 201, 54, 255};
constexpr Color32 PLAYER_PARAM_BG_YELLOW{255, 200, 58, 255};
// Shared by the ranks S and SS.
constexpr Color32 RANK_COLOR_S{255, 230, 72, 255};
constexpr Color32 RANK_COLOR_A{255, 38, 64, 255};
constexpr Color32 RANK_COLOR_B{235, 101, 25, 255};
constexpr Color32 RANK_COLOR_C{18, 255, 0, 255};
constexpr Color32 RANK_COLOR_D{0, 190, 255, 255};
constexpr Color32 RANK_COLOR_E{30, 90, 255, 255};
constexpr Color32 RANK_COLOR_F{128, 72, 254, 255};
constexpr Color32 RANK_COLOR_G{216, 216, 216, 255};
constexpr Color32 NORMAL_BUTTON_LABEL_COLOR_GRADIENT{156, 208, 232, 255};
constexpr Color32 BOLD_BUTTON_LABEL_COLOR{21, 0, 0, 255};
// Also the text colour of dialog titles, so a change here shows on both.
constexpr Color32 NO_BUTTON_LABEL_COLOR{255, 255, 255, 255};
constexpr Color32 BOLD_BUTTON_LABEL_SHADOW_COLOR{255, 232, 153, 255};
constexpr Color32 NO_BUTTON_LABEL_SHADOW_COLOR{102, 0, 0, 255};
constexpr Color32 DIALOG_TITLE_LABEL_SHADOW_COLOR{0, 0, 0, 255};
constexpr Color32 DIALOG_TITLE_LABEl_GRADIENT_BOTTOM_COLOR{175, 235, 255, 255};
const Vector2 NORMAL_BUTTON_LABEL_EFFECT_DISTANCE{1, 1};
const Vector2 NO_BUTTON_LABEL_EFFECT_DISTANCE{-1, -1};
const Vector2 DIALOG_TITLE_LABEl_EFFECT_DISTANCE{0, 2};
// A Color takes channels from 0 to 1, unlike the Color32 values above, which run to 255: 0.322 is
// about 82 of 255.
const Color STAMINA_GREEN_COLOR{0.322f, 1, 0, 1};

// The background colour and the name's message key of one player parameter, kept together so that
// both lookups share one index.
struct ParamRow {
    Color32 color;
    const char* key;
};

// The rows must stand in the order of PlayerParamType, because ParamOf uses the enum's value as
// the index: Throwing is 3 and gets the fourth row, green with title 7. A type inserted in the
// middle of the enum needs its row at the same place, or the later types show their neighbours'
// colours and names.
constexpr ParamRow kParams[] = {
    {PLAYER_PARAM_BG_RED, "ORDER_DETAIL_FIELD1_TITLE_1"},     {PLAYER_PARAM_BG_RED, "ORDER_DETAIL_FIELD1_TITLE_2"},
    {PLAYER_PARAM_BG_BLUE, "ORDER_DETAIL_FIELD1_TITLE_3"},    {PLAYER_PARAM_BG_GREEN, "ORDER_DETAIL_FIELD1_TITLE_7"},
    {PLAYER_PARAM_BG_GREEN, "ORDER_DETAIL_FIELD1_TITLE_5"},   {PLAYER_PARAM_BG_YELLOW, "ORDER_DETAIL_PITCHER_TITLE_0"},
    {PLAYER_PARAM_BG_YELLOW, "ORDER_DETAIL_PITCHER_TITLE_1"}, {PLAYER_PARAM_BG_BLUE, "ORDER_DETAIL_PITCHER_TITLE_2"},
};

// Null for a value outside the table, which leaves the fallback to the caller: blue for the
// colour, the empty text for the name.
const ParamRow* ParamOf(UIHelper::PlayerParamType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(kParams)) ? &kParams[index] : nullptr;
}

// The common end of the picture loaders below. Without a resource manager it returns and the
// callback is not called, so a caller must not count on an answer in that case.
void LoadTexture(const std::string& bundleName, const std::string& assetName, UIHelper::TextureCallback comp) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(bundleName, assetName, Engine::AssetType::Of<Engine::Texture>(),
                         [comp](Engine::AssetPtr asset) {
                             // The callback may be empty; the load then runs without telling
                             // anyone.
                             if (comp) comp(std::move(asset));
                         });
}

}  // namespace

Color32 UIHelper::GetPlayerParamIconColor(PlayerParamType playerParamType) {
    const ParamRow* row = ParamOf(playerParamType);
    return row ? row->color : PLAYER_PARAM_BG_BLUE;
}

std::string UIHelper::GetPlayerParamIconName(PlayerParamType playerParamType) {
    const ParamRow* row = ParamOf(playerParamType);
    if (!row) return {};
    return MessageOr(row->key, row->key);
}

// The panel is put back to its origin first, so that ResetPosition and the bounds check start from
// an unscrolled panel and not from wherever the user left the list.
void UIHelper::ResetScrollView(Ref<Engine::ScrollView> scrollView) {
    if (!scrollView) return;
    ClearPanelScroll(scrollView->GetPanel(), Vector3::Zero);
    scrollView->ResetPosition();
    scrollView->RestrictWithinBounds(true);
}

// The offset is measured from the start of the list, but the move is relative, so the list should
// stand at its start when this is called, as ResetScrollView leaves it.
void UIHelper::ScrollRowToMiddle(Ref<Engine::ScrollView> scrollView, int index, float rowHeight, int count) {
    if (!scrollView) return;
    const Ref<Engine::Panel> panel = scrollView->GetPanel();
    if (!panel) return;
    const float height = panel->ViewSize().y;
    // The row's middle minus half the window, shifted by the soft edge of the clipping. With rows
    // of 100, a window of 500 and no softness, row 10 has its middle at 1050 and gives 1000 - 250
    // + 50 = 800, so the window shows 800 to 1300.
    float offset = static_cast<float>(index) * rowHeight + panel->ClipSoftness().y - height / 2 + rowHeight / 2;
    // Rows near an end cannot reach the middle. With the same numbers and 20 rows, row 1 gives
    // -100 and is held at 0, and row 19 gives 1700 and is held at 2000 - 500 = 1500.
    if (offset < 0) {
        offset = 0;
    } else if (offset > static_cast<float>(count) * rowHeight - height) {
        offset = static_cast<float>(count) * rowHeight - height;
    }
    scrollView->MoveRelative({0, offset});
}

bool UIHelper::InRowWindow(int current, int center, int count, int half) {
    // Near an end the window slides inward instead of shrinking, so it still spans 2 * half + 1
    // rows. With 20 rows and a half of 3, center 1 becomes 3 and covers rows 0 to 6, and center 19
    // becomes 16 and covers rows 13 to 19.
    const int c = center < half ? half : std::min(center, count - half - 1);
    return c - half <= current && current <= c + half;
}

// Position and clip offset must change together and with opposite signs, so that the content moves
// while the visible window stays where it is on the screen: a position of (0, 30) needs a clip
// offset of (0, -30). Setting one alone would shift the window itself.
void UIHelper::ClearPanelScroll(Ref<Engine::Panel> panel, Vector3 initPos) {
    if (!panel) return;
    panel->Object().SetLocalPosition(initPos);
    panel->SetClipOffset(Vector2(-initPos.x, -initPos.y));
}

// The standard buttons

void UIHelper::SetButtonColorSync(Ref<Engine::Button> b, Ref<Engine::Sprite> s, Ref<Engine::Label> l, ButtonColor c,
                                  ButtonSize size) {
    // The colours have to be in place before the sync is applied or added, since it takes them
    // from the children as they are at that moment. Sprite and label are coloured even when there
    // is no button.
    SetButtonColor(s, l, c, size);
    if (!b) return;
    if (const Ref<UIButtonColorSync> sync = b->GetComponent<UIButtonColorSync>()) {
        sync->Apply();
    } else {
        // The component is added the first time a button passes here; later calls find it and
        // apply it again.
        b->Object().AddComponent<UIButtonColorSync>();
    }
}

void UIHelper::SetButtonColor(Ref<Engine::Sprite> sprite, Ref<Engine::Label> label, ButtonColor color,
                              ButtonSize size) {
    // The size matters to the Bold sprite alone; the blue and red ones use their M picture at
    // every size.
    const char* letter = size == ButtonSize::Small    ? "S"
                         : size == ButtonSize::Middle ? "M"
                         : size == ButtonSize::Learge ? "L"
                                                      : "";
    if (sprite) {
        switch (color) {
            case ButtonColor::Normal:
            case ButtonColor::Yes: sprite->SetSpriteName("common_button_M_blue"); break;
            // Small gives "common_button_S_orange_", with the underscore at the end as part of the
            // name. A size outside the enum leaves the letter out.
            case ButtonColor::Bold: sprite->SetSpriteName(std::string("common_button_") + letter + "_orange_"); break;
            case ButtonColor::No: sprite->SetSpriteName("common_button_M_red"); break;
            // DialogTitle is a look for labels, so the sprite keeps the picture it has.
            default: break;
        }
    }
    if (label) SetButtonLabelColor(label, color);
}

// Each case sets just the properties its look needs, and the label keeps its own values for the
// rest; Normal and Yes, for instance, leave the effect distance alone.
void UIHelper::SetButtonLabelColor(Ref<Engine::Label> label, ButtonColor color) {
    if (!label) return;
    switch (color) {
        case ButtonColor::Normal:
        case ButtonColor::Yes:
            label->SetColor(Color::White);
            label->SetEffect(Engine::TextEffect::Outline);
            label->SetEffectColor(Color::Black);
            label->SetGradientBottom(NORMAL_BUTTON_LABEL_COLOR_GRADIENT);
            break;
        case ButtonColor::Bold:
            label->SetColor(BOLD_BUTTON_LABEL_COLOR);
            label->SetEffect(Engine::TextEffect::Shadow);
            label->SetEffectColor(BOLD_BUTTON_LABEL_SHADOW_COLOR);
            label->SetEffectDistance(NORMAL_BUTTON_LABEL_EFFECT_DISTANCE);
            break;
        // Close is an alias of No in the enum, so it lands here too and must not get a case of its
        // own.
        case ButtonColor::No:
            label->SetColor(NO_BUTTON_LABEL_COLOR);
            label->SetEffect(Engine::TextEffect::Shadow);
            label->SetEffectColor(NO_BUTTON_LABEL_SHADOW_COLOR);
            label->SetEffectDistance(NO_BUTTON_LABEL_EFFECT_DISTANCE);
            break;
        case ButtonColor::DialogTitle:
            label->SetColor(NO_BUTTON_LABEL_COLOR);
            label->SetEffect(Engine::TextEffect::Shadow);
            label->SetEffectColor(DIALOG_TITLE_LABEL_SHADOW_COLOR);
            // The bottom colour belongs to a gradient, which is switched on here so that the title
            // does not depend on how the label was set up.
            label->SetGradient(true);
            label->SetGradientBottom(DIALOG_TITLE_LABEl_GRADIENT_BOTTOM_COLOR);
            label->SetEffectDistance(DIALOG_TITLE_LABEl_EFFECT_DISTANCE);
            break;
        default: break;
    }
}

// Names

std::string UIHelper::GetCommonSymbolLogoName(Baseball::Team team) {
    return "common_logo_symbol_" + Baseball::GetSpriteName(team);
}

std::string UIHelper::GetCommonIconSymbolLogoName(Baseball::Team team) {
    return "common_logo_Icon_symbol_" + Baseball::GetSpriteName(team);
}

std::string UIHelper::GetMedalIconName(bool isOn) {
    return isOn ? "tour_mission_medal" : "tour_mission_medal_gray";
}

float UIHelper::ConvertBallSpeedGaugeRate(float ballspeed) {
    // Linear between the two ends: 135 gives 35 / 70 = 0.5.
    return Math::InverseLerp(100, 170, ballspeed);
}

Color UIHelper::ConvertStaminaColor(float /*staminaRest*/) {
    return STAMINA_GREEN_COLOR;  // no screen grades it yet
}

void UIHelper::SetRankIcon(Ref<Engine::Sprite> sprite, Baseball::Rank rank) {
    if (sprite) sprite->SetSpriteName(KuiTools::GetRankIconSpriteName(rank));
}

Color UIHelper::GetRankColor(Baseball::Rank rank) {
    using Baseball::Rank;
    switch (rank) {
        case Rank::G: return RANK_COLOR_G;
        case Rank::F: return RANK_COLOR_F;
        case Rank::E: return RANK_COLOR_E;
        case Rank::D: return RANK_COLOR_D;
        case Rank::C: return RANK_COLOR_C;
        case Rank::B: return RANK_COLOR_B;
        case Rank::A: return RANK_COLOR_A;
        case Rank::S:
        // SS has no colour of its own and takes that of S.
        case Rank::SS: return RANK_COLOR_S;
        default: return Color::White;
    }
}

std::string UIHelper::AutoMatchRecordNotice(const TeamRecordModel* record) {
    // Having no end time is what marks a record without such a match, hence the empty text.
    if (!record || !record->autoMatchEndAt) return {};
    // The whole minutes until it ends, as the server's clock stands now.
    const int64_t now = TimeManager::IsValid() ? TimeManager::I()->unixTimestamp() : 0;
    // Adding 59 before the division rounds a started minute up: 61 seconds left give 120 / 60 = 2,
    // and 1 second gives 1. At 0 or past the end the result is 0 or less, which picks the "soon"
    // message below.
    const int64_t minutes = (record->autoMatchEndAt->UnixSeconds() - now + 59) / 60;
    if (!MessageManager::IsValid()) return "-";
    return minutes > 0 ? MessageManager::I()->GetMessage(MessageId::LEAGUE_AUTO_MATCH_RECORD, minutes)
                       : MessageManager::I()->GetMessage(MessageId::LEAGUE_AUTO_MATCH_RECORD_SOON);
}

std::string UIHelper::ConvertInputString(const std::string& input) {
    // Characters outside the basic plane, every kind of white space and the characters that show nothing.
    return NameText::Clean(input);
}

// Builds the sprite name from the enumerator's own name, unlike the two symbol logos above, which
// take theirs from Baseball::GetSpriteName.
std::string UIHelper::CommonTeamIconString(Baseball::Team team) {
    const int value = static_cast<int>(team);
    // Teams outside 1 to 12, 21 and 22 get the empty text, so callers have to expect a result that
    // names no sprite.
    if (!((value >= 1 && value <= 12) || value == 21 || value == 22)) return {};
    std::string name = EnumName(team);
    for (size_t i = 0; i < name.size(); ++i) {
        // First letter upper case, the rest lower: "ABC" becomes "Abc". The casts to unsigned char
        // are needed because toupper and tolower are undefined for negative char values.
        name[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(name[i]))
                                           : std::tolower(static_cast<unsigned char>(name[i])));
    }
    return "common_logo_primary_" + name;
}

std::string UIHelper::RarityIconString(int rarity) {
    return "common_icon_card_rank_" + std::to_string(rarity);
}

std::string UIHelper::RarityIconLargeString(int rarity) {
    return "common_icon_card_rank_l_" + std::to_string(rarity);
}

std::string UIHelper::ThumbBackString(const CharaModel& chara) {
    // Rarity 1 has a single background for all teams. Higher ones carry the team in two digits and
    // then the rarity: team 3 with rarity 4 gives "common_thumb_03_4".
    if (chara.rarity == 1) return "common_thumb_1";
    return Format("common_thumb_{0:D2}_{1}", static_cast<int>(chara.teamId), chara.rarity);
}

std::string UIHelper::ThumbTeamLogoString(Baseball::Team team) {
    return Format("common_thumb_teamlogo_{0:D2}", static_cast<int>(team));
}

std::string UIHelper::HeaderTeamLogoString(Baseball::Team team) {
    // The number is not padded here, unlike in ThumbTeamLogoString: team 3 gives "header_logo_3"
    // but "common_thumb_teamlogo_03".
    return "header_logo_" + std::to_string(static_cast<int>(team));
}

std::string UIHelper::CareerResultRankString(int rank) {
    return Format("result_rank_{0:D2}", rank);
}

std::string UIHelper::ButtonLabelString(ButtonLabel label) {
    // The switch has no default, so a compiler can warn when a new label lacks a case; a value
    // cast from outside the enum falls through to the empty text.
    switch (label) {
        case ButtonLabel::Ok: return "common_button_text_ok";
        case ButtonLabel::Yes: return "common_button_text_yes";
        case ButtonLabel::No: return "common_button_text_no";
        case ButtonLabel::Close: return "common_button_text_close";
    }
    return {};
}

// Pictures of the league map

void UIHelper::LoadAsyncRegionTexture(RegionId regionId, TextureCallback comp) {
    const std::string asset = Format("home_league_title_{0:D2}", static_cast<int>(regionId));
    // The asset's name is also the last part of its bundle's path, so each picture sits in a
    // bundle of its own; the other map pictures follow the same pattern.
    LoadTexture("Home/Map/Textures/Region/" + asset, asset, std::move(comp));
}

void UIHelper::LoadAsyncLeagueTexture(TextureCallback comp) {
    const std::string asset = "home_league_title_league";
    LoadTexture("Home/Map/Textures/Region/" + asset, asset, std::move(comp));
}

void UIHelper::LoadAsyncGroupTexture(int groupId, int type, TextureCallback comp) {
    // The type comes before the group in the name, the reverse of the parameters: group 3 with
    // type 1 gives "home_league_group_title_1_03".
    const std::string asset = Format("home_league_group_title_{0}_{1:D2}", type, groupId);
    LoadTexture("Home/Map/Textures/Group/" + asset, asset, std::move(comp));
}

void UIHelper::LoadAsyncGroupTexture(RegionId regionId, int type, TextureCallback comp) {
    const RegionMasterModel* region =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetRegionMasterModel(regionId) : nullptr;
    const int group = region ? static_cast<int>(region->groupId) : 0;
    // Both an unknown region and one whose group is below 1 end here, and the callback gets null
    // so that the caller can stop waiting.
    if (group < 1) {
        if (comp) comp(nullptr);
        return;
    }
    // The group is an int by now, which selects the overload above and not this one again.
    LoadAsyncGroupTexture(group, type, std::move(comp));
}

void UIHelper::LoadAsyncTitleTexture(int areaId, int /*count*/, TextureCallback comp) {
    const std::string asset = Format("home_leaguemap_title_{0:D2}", areaId);
    LoadTexture("Home/Title/Textures/Label/" + asset, asset, std::move(comp));
}

void UIHelper::SetBestWinBadgeTexture(Ref<AppUITexture> target, RegionId regionId) {
    const UserLeagueRecordModel* record =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserLeagueRecordModel(regionId) : nullptr;
    // With no record the count is -1, which SetWinBadgeTexture treats as no badge and hides.
    SetWinBadgeTexture(target, record ? static_cast<int>(record->bestWinStreak) : -1);
}

void UIHelper::SetWinBadgeTexture(Ref<AppUITexture> target, int count) {
    if (!target) return;
    // Capped at 5, the highest badge asked for: a streak of 8 loads "win_badge_v5".
    count = std::min(count, 5);
    if (count < 1) {
        KuiTools::SetActive(target, false);
        return;
    }
    KuiTools::SetActive(target, true);
    target->HideIndicator();
    target->SetAssetBundleAsync("UI/HomeLeague/WinBadge", "win_badge_v" + std::to_string(count), {}, true);
}

}  // namespace Korvex
