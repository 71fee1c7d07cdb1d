#pragma once

#include "src/data/records/RegionIds.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Button;
class Camera;
class Label;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class MapRegionParts;
struct RegionMasterModel;

/// Confirms a move to another region: the region's 3D model, its titles, the user's win badge there and the region's
/// home stadium with its lengths, with "change" and "back".
class UIHomeChangeRegion final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Back, Change)
    using ResultCallback = Callback<void(Result)>;

    static constexpr const char* STADIUM_BG_TEXTURE = "outgame_leagueentry_bg_{0:D2}";

    struct UI3DParts {
        Ref<SceneObject> root;
        Ref<SceneObject> rootMapParts;
        Ref<SceneObject> rootTrophy;
        Ref<SceneObject> rootEffect;
        Ref<Engine::Camera> camera;
        Ref<MapRegionParts> mapRegionParts;

        REFLECT_RECORD(UI3DParts, void, root, rootMapParts, rootTrophy, rootEffect, camera)
    };

    /// Fills the screen for the region last tapped on the map and shows it.
    void Open(ResultCallback onResult);
    void SetData(const RegionMasterModel& regionModel);
    void OnPushBack();
    void OnPushChange();
    void Close() { Hide(); }

    RegionId ShownRegion() const { return m_id; }
    Ref<MapRegionParts> RegionParts() const { return m_ui3DParts.mapRegionParts; }
    /// A length as the screen shows it: up to seven significant digits and "m".
    static std::string LengthText(float metres);
    /// The stadium that the region plays in: its club's, or else its own.
    static int StadiumOf(const RegionMasterModel& region);

private:
    void LoadTitle(Ref<Engine::TextureWidget> widget, bool anyTexture, int kind);

    Ref<KuiAnimationPlayer> m_animationPlayer;
    UI3DParts m_ui3DParts;
    Ref<AppUITexture> m_texWinCount;
    Ref<Engine::TextureWidget> m_texPrefecture;
    Ref<Engine::TextureWidget> m_texLeague;
    Ref<Engine::TextureWidget> m_texGroup;
    Ref<AppUITexture> m_backTexture;
    Ref<SceneObject> m_stadiumRoot;
    Ref<Engine::Label> m_stadiumNameLabel;
    Ref<Engine::Label> m_stadiumLeftWingValueLabel;
    Ref<Engine::Label> m_stadiumRightWingValueLabel;
    Ref<Engine::Label> m_stadiumBackBoneValueLabel;
    Ref<BeltHeaderAnimationHelper> m_headerAnimation;
    Ref<Engine::Button> m_backButton;
    RegionId m_id{};
    ResultCallback m_onResult;

    REFLECT(UIHomeChangeRegion, UIHomePanel, m_animationPlayer, m_ui3DParts, m_texWinCount, m_texPrefecture,
            m_texLeague, m_texGroup, m_backTexture, m_stadiumRoot, m_stadiumNameLabel, m_stadiumLeftWingValueLabel,
            m_stadiumRightWingValueLabel, m_stadiumBackBoneValueLabel, m_headerAnimation, m_backButton, OnPushBack,
            OnPushChange)
};

}  // namespace Korvex
