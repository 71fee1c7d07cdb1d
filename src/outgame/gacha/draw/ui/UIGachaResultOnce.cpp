/*
 * Fills one result card from a drawn player and keeps its gold label current. SetData does nearly
 * all the work in one pass: it writes the texts, picks the batting or pitching block, chooses the
 * player or item block, and starts a picture load that finishes later. The visibility of m_button,
 * set there from isSet, later decides where the back button leads. OnFrame compares the user's
 * gold with the last amount shown, while the button handlers hand control to the gacha state
 * machine or the scene.
 */
#include "src/outgame/gacha/draw/ui/UIGachaResultOnce.h"

#include "engine/reflect/Enum.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/KTool.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/ui/GachaButtonLook.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

// The two nested records are registered with the card because its reflected fields hold them.
REGISTER(UIGachaResultOnce, UIGachaResultOnce::Param, UIGachaResultOnce::ParamBraking)

namespace {

// Gives 0 while there is no data manager or no user, so the label shows 0 and OnFrame corrects it
// once an amount appears.
int UserGold() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? static_cast<int>(data->User()->gold) : 0;
}

// Passes the key as its own fallback, so a text that cannot be found shows up as its key.
std::string Message(std::string_view key) {
    return MessageOr(key, key);
}

// Without a tutorial manager the tutorial counts as ended, which leaves the draw button usable.
bool TutorialEnded() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    return !tutorial || tutorial->IsTutorialEnd(TutorialId::TutorialEnd);
}

void SetOn(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Position 100 gives "PITCHER_100". IsBatterPosition uses the same upper bound but also excludes
// the pitcher, so the two tests are not interchangeable.
std::string UIGachaResultOnce::PositionKey(int mainPosition) {
    // The fielding places and the designated hitter have their own names; the staff's places are named by role.
    return (mainPosition <= static_cast<int>(Baseball::Position::DH) ? "POSITION_" : "PITCHER_") +
           std::to_string(mainPosition);
}

// The sprite name ends in the enumerator's own name, so renaming a rank also changes which sprite
// is asked for.
std::string UIGachaResultOnce::RankSprite(Baseball::Rank rank) {
    return "common_icon_capability_" + Engine::EnumName(rank);
}

// An empty rank leaves the icon as it is and does not hide it; the pitch speed is written this
// way, so 150 becomes "150km".
void UIGachaResultOnce::SetParam(const Param& param, int value, std::optional<Baseball::Rank> rank,
                                 const std::string& suffix) {
    if (param.m_text) param.m_text->SetText(std::to_string(value) + suffix);
    if (param.m_rank && rank) {
        param.m_rank->SetSpriteName(RankSprite(*rank));
        // Read after the sprite name is set, so that the icon takes the size of the new picture
        // and not of the previous one.
        const Vector2 size = param.m_rank->PictureSize();
        param.m_rank->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

void UIGachaResultOnce::SetData(const std::shared_ptr<PlayerInfo>& pi, std::shared_ptr<Engine::Texture> logo,
                                bool isSet, const std::optional<GachaManager::ItemList>& item) {
    // Returns before anything is written, so a player without character data leaves the card's
    // earlier contents in place.
    if (!pi || !pi->Data() || !pi->Data()->c) return;
    const CharaModel& chara = *pi->Data()->c;
    if (m_logo) m_logo->SetMainTexture(std::move(logo));
    if (m_player) {
        // Cleared first, so the previous player's picture is not shown while the new one loads.
        m_player->SetMainTexture(nullptr);
        m_pictureAsset = pi->ImageName();
        if (const Ref<ResourceManager> resources = ResourceManager::I()) {
            resources->LoadAsync(pi->ImagePath(), pi->ImageName(),
                                 Bind(this,
                                      [this, asset = m_pictureAsset](Engine::AssetPtr loaded) {
                                          // Only the picture of the player now on the card.
                                          if (asset != m_pictureAsset || !m_player) return;
                                          // A result that is not a texture leaves the picture
                                          // empty.
                                          if (auto texture = Engine::AssetCast<Engine::Texture>(loaded)) {
                                              m_player->SetMainTexture(std::move(texture));
                                          }
                                      }),
                                 {}, PosType::TAIL, [](Network::ErrorCode) {});
        }
    }
    const int p = static_cast<int>(chara.mainPosition);
    if (m_position) m_position->SetText(Message(PositionKey(p)));
    // Lights the one icon that matches: rarity 3 turns on index 2 and turns the rest off. A rarity
    // outside the list turns them all off.
    for (size_t i = 0; i < m_rare.size(); ++i) SetOn(m_rare[i], pi->BaseRare() == static_cast<int>(i) + 1);
    if (m_name) m_name->SetText(chara.name);
    if (m_engName) m_engName->SetText(chara.engName);
    if (m_skill) {
        const auto& skills = pi->Data()->s;
        m_skill->SetText(!skills.empty() ? skills.front().name : Message("RECODE_NONE"));
    }
    // Only the chosen block is filled. The hidden one may still hold an earlier player's values,
    // so visibility and values have to follow the same test.
    const bool batter = IsBatterPosition(p);
    SetOn(m_batterRoot, batter);
    SetOn(m_pitcherRoot, !batter);
    if (batter) {
        SetParam(m_meet, pi->Meet(), pi->MeetRank(), "");
        SetParam(m_power, pi->Power(), pi->PowerRank(), "");
        SetParam(m_running, pi->Running(), pi->RunningRank(), "");
        SetParam(m_sholder, pi->Throwing(), pi->ThrowingRank(), "");
        SetParam(m_defense, pi->Defense(), pi->DefenseRank(), "");
    } else {
        SetParam(m_speed, pi->Speed(), std::nullopt, "km");
        SetParam(m_controll, pi->Control(), pi->ControlRank(), "");
        SetParam(m_stamina, pi->Stamina(), pi->StaminaRank(), "");
        const auto breaks = KTool::GetBraking(
            pi->Data()->p ? pi->Data()->p->breakings : std::vector<KTool::BreakingBall>{}, pi->PitchingHands());
        for (size_t j = 0; j < m_braking.size(); ++j) {
            const ParamBraking& slot = m_braking[j];
            // Slot j shows entry j + 1, so entry 0 is never shown here. With three entries, slots
            // 0 and 1 read entries 1 and 2 and any further slot hides its arrow. The size test has
            // to come first, since it keeps the level test from reading past the end.
            if (j + 1 >= breaks.size() || breaks[j + 1].level < 1) {
                SetOn(slot.m_arrow, false);
                continue;
            }
            SetOn(slot.m_arrow, true);
            if (slot.m_rank) slot.m_rank->SetSpriteName(RankSprite(breaks[j + 1].Rank()));
        }
    }
    // Stored along with the label's text, so OnFrame does not rewrite the label until the amount
    // differs.
    m_oldDia = UserGold();
    if (m_dia) m_dia->SetText(std::to_string(m_oldDia));
    if (m_soul) m_soul->SetText(std::to_string(pi->SoulRaw()));
    // OnButtonBack reads this object's active state to tell a single draw from a page of a set, so
    // hiding it for another reason would change where back leads.
    SetOn(m_button, !isSet);
    if (m_backButton) m_backButton->SetInteractable(true);
    if (m_bg) m_bg->SetHeight(isSet ? kSetPageHeight : kSingleHeight);
    // Exactly one of the two blocks is shown. An item with id 7 takes its comment from
    // "GACHA_TEXT_ITEM_COMMENT_7".
    SetOn(m_itemRoot, item.has_value());
    SetOn(m_charaRoot, !item.has_value());
    if (item && m_itemCommnet)
        m_itemCommnet->SetText(Message("GACHA_TEXT_ITEM_COMMENT_" + std::to_string(item->m_itemId)));
    SetGachaButtonLook(m_gachaButton, TutorialEnded(), true);
}

void UIGachaResultOnce::OnFrame() {
    const int gold = UserGold();
    if (gold == m_oldDia) return;
    m_oldDia = gold;
    if (m_dia) m_dia->SetText(std::to_string(gold));
}

void UIGachaResultOnce::OnButtonBack() {
    // An active button means a single draw, which leaves for the gacha scene. Otherwise the set's
    // result view is restored before the state changes to ResultBack.
    if (m_button && m_button->ActiveSelf()) {
        if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::Gacha);
        return;
    }
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->ReturnResultSet();
    GachaDirector::Force(GachaState::ResultBack);
}

void UIGachaResultOnce::OnButtonConfirmOnce() {
    GachaDirector::Force(GachaState::ConfirmOnce);
}

void UIGachaResultOnce::ResetDisableResult() {
    // Asks about the tutorial again, so that re-enabling the card does not unlock the draw button
    // early.
    if (m_gachaButton) m_gachaButton->SetInteractable(TutorialEnded());
    if (m_backButton) m_backButton->SetInteractable(true);
}

// Locks only the back button; ResetDisableResult unlocks it, and so does the next SetData that
// gets a usable player.
void UIGachaResultOnce::SetDisable() {
    if (m_backButton) m_backButton->SetInteractable(false);
}

}  // namespace Korvex
