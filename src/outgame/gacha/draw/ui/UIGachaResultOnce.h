#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/outgame/gacha/draw/GachaManager.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

/// The result card of one drawn player: picture, logo, rarity, position, names, first skill, the batting or pitching
/// abilities with their ranks, the breaking balls, the soul, the user's gold, and the player block or, where the draw
/// gave an item, the item block. It is the single draw's result and each page of a set's detail.
class UIGachaResultOnce final : public Component {
public:
    static constexpr int kSetPageHeight = 1030;
    static constexpr int kSingleHeight = 1180;

    /// A value and its rank icon.
    struct Param {
        Ref<Engine::Label> m_text;
        Ref<Engine::Sprite> m_rank;

        REFLECT_RECORD(Param, void, m_text, m_rank)
    };
    /// A breaking-ball direction's arrow and rank icon.
    struct ParamBraking {
        Ref<SceneObject> m_arrow;
        Ref<Engine::Sprite> m_rank;

        REFLECT_RECORD(ParamBraking, void, m_arrow, m_rank)
    };

    void SetData(const std::shared_ptr<PlayerInfo>& pi, std::shared_ptr<Engine::Texture> logo, bool isSet,
                 const std::optional<GachaManager::ItemList>& item);
    void OnButtonBack();
    void OnButtonConfirmOnce();
    void ResetDisableResult();
    void SetDisable();

    /// Whether a main position shows the batting block: every fielding place but the pitcher's, and the designated
    /// hitter; the pitcher and the staff's places (100 on) show the pitching block.
    static bool IsBatterPosition(int mainPosition) {
        return mainPosition != static_cast<int>(Baseball::Position::PITCHER) &&
               mainPosition <= static_cast<int>(Baseball::Position::DH);
    }
    /// The text key of a main position.
    static std::string PositionKey(int mainPosition);
    static std::string RankSprite(Baseball::Rank rank);

protected:
    void OnFrame() override;

private:
    static void SetParam(const Param& param, int value, std::optional<Baseball::Rank> rank, const std::string& suffix);

    Ref<SceneObject> m_new;
    Ref<Engine::TextureWidget> m_logo;
    Ref<Engine::Label> m_season;
    Ref<Engine::TextureWidget> m_player;
    Ref<Engine::Label> m_position;
    std::vector<Ref<SceneObject>> m_rare;
    Ref<Engine::Label> m_name;
    Ref<Engine::Label> m_engName;
    Ref<Engine::Label> m_skill;
    Ref<SceneObject> m_batterRoot;
    Ref<SceneObject> m_pitcherRoot;
    Param m_meet, m_power, m_running, m_sholder, m_defense;
    Ref<SceneObject> m_button;
    Ref<Engine::Label> m_dia;
    Ref<Engine::Label> m_soul;
    Param m_speed, m_controll, m_stamina;
    std::vector<ParamBraking> m_braking;
    Ref<Engine::Button> m_backButton;
    Ref<Engine::Sprite> m_bg;
    Ref<SceneObject> m_charaRoot;
    Ref<SceneObject> m_itemRoot;
    Ref<Engine::TextureWidget> m_itemTexture;
    Ref<Engine::Label> m_itemCommnet;
    Ref<Engine::Button> m_gachaButton;
    int m_oldDia = 0;
    std::string m_pictureAsset;

    REFLECT(UIGachaResultOnce, Component, m_new, m_logo, m_season, m_player, m_position, m_rare, m_name, m_engName,
            m_skill, m_batterRoot, m_pitcherRoot, m_meet, m_power, m_running, m_sholder, m_defense, m_button, m_dia,
            m_soul, m_speed, m_controll, m_stamina, m_braking, m_backButton, m_bg, m_charaRoot, m_itemRoot,
            m_itemTexture, m_itemCommnet, m_gachaButton, OnButtonBack, OnButtonConfirmOnce)
};

}  // namespace Korvex
