#pragma once

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Routine.h"
#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Engine {
class Camera;
struct Shader;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class GameCharacterAvatar;
class MapRegionParts;
class PlayerInfo;

/// The 3D stage behind the home main menu, the league entry and the lobby's matching screens: the region's map parts
/// and swaying club logo, the region and league titles, the best win streak stamp, the stadium picture, the league
/// pyramid of the practice and trial leagues, both players' figures and the two-sided curtain.
///
/// Callers never drive its objects one by one: each request switches a fixed set of groups on or off, places and
/// slides them, and records the look. Every load arrives late and checks that the stage still exists.
class UIHomeLeague3DObjects final : public Component {
public:
    NESTED_ENUM(State, int, Close, LeagueMain, League, LeagueMatching, PrevMatching, GoFight)
    NESTED_ENUM(VisualMode, int, AREA, REGION)

    static constexpr const char* TEAM_BG_SPRITE_NAME_FORMAT = "outgame_matching_BG_team{0:D2}";
    static constexpr int EFFECT_RENDER_QUEUE = 3004;
    /// The render layer of the figures and effects that the stage's camera shows.
    static constexpr int kStageLayer = 8;
    static constexpr const char* STADIUM_BG_TEXTURE = "outgame_leagueentry_bg_{0:D2}";
    static constexpr const char* kStadiumBundle = "UI/HomeLeague/Background";
    static constexpr const char* kLogoBundle = "Common/Logos/{0:D2}/swish";
    static constexpr const char* kPyramidBundle = "Effects/ef-Home";
    static constexpr const char* kPyramidAsset = "ef-70001.prefab";
    static constexpr const char* kPyramidShader = "Custom/InGame/Particles/Additive";
    /// The layer of the screens' 3D parts, which the interface camera draws.
    static constexpr int kLayer = 8;

    void Initialize(RegionId initialRegion);
    void ChangeRegion(RegionId regionId);
    void ChangeVisualMode(VisualMode vm);
    /// The region look for the trial and region leagues, the area look for a group league.
    void ChangeVisualModeAuto();
    /// Rebuilds the region's content; without `force` only when a region is asked for or none is shown yet.
    void RefreshParam(bool force);

    void RequestChangeStateClose();
    void RequestChangeStateLeagueMain();
    void RequestChangeStateLeaguePrevMatching();
    void RequestChangeStateLeagueMatching();
    void RequestChangeStateLeagueGoFight();
    /// Hides the figures and the camera; the recorded look stays.
    void RequestChangeStatePvpExistRunningRoom();
    void RequestMyAvatarFriendMatch();

    void RequestAvatar(const PlayerInfo& my, const PlayerInfo& op);
    void StopRoutines();
    const Ref<SceneObject>& Avatar(int index) const { return m_avatars[index]; }
    const Ref<SceneObject>& MatchingEffect(int index) const { return m_backEffects[index]; }
    void ShowCartenHome(int myTeam);
    void ShowCarten(int myTeam, int opTeam);

    /// The practice league's "P" or the trial league's "T"; nothing in a real league.
    void SetupPyramid();
    void SetupPyramid(const std::string& rankSymbol);
    /// Every renderer under `root` whose shared shader is additive draws with `shader` on its own material.
    static void AttachShader(Ref<SceneObject> root, const Engine::Shader* shader);

    State GetState() const { return m_state; }
    VisualMode GetVisualMode() const { return m_visualMode; }
    RegionId CurrentRegionId() const { return m_currentRegionId; }
    Ref<SceneObject> PyramidObject() const { return m_PyramidObj; }
    Ref<SceneObject> LogoObject() const { return m_logoObj; }
    Ref<MapRegionParts> RegionParts() const { return m_mapRegionParts; }
    const std::string& PyramidSymbol() const { return m_IsInitializedSymbol; }

    bool IsPracticeMode() const;
    bool IsTrialMode() const;
    bool IsLeagueMode() const;

protected:
    void OnDestroyed() override;

private:
    void PlaceAvatar(Ref<GameCharacterAvatar> avatar, Ref<SceneObject> root, int index);
    void OnLogoLoaded(int team, const Engine::AssetPtr& asset);
    void OnPyramidLoaded(std::string symbol, const Engine::AssetPtr& asset);
    void LoadTitle(Ref<Engine::TextureWidget> widget, bool league);
    static void SetActive(const Ref<SceneObject>& object, bool active);

    Ref<SceneObject> m_root1;
    Ref<SceneObject> m_root2;
    Ref<SceneObject> m_rootLogo;
    Ref<SceneObject> m_rootRegion;
    Ref<SceneObject> m_rootRegion2;
    Ref<SceneObject> m_rootWinStamp;
    Ref<SceneObject> m_rootAceRoot1;
    Ref<SceneObject> m_rootAceRoot2;
    Ref<SceneObject> m_rootLeague;
    Ref<SceneObject> m_rootLeaguePractice;
    Ref<SceneObject> m_rootLeagueTrial;
    Ref<SceneObject> m_rootBack;
    Ref<SceneObject> m_rootCarten;
    Ref<Engine::Sprite> m_cartenHome;
    Ref<Engine::Sprite> m_cartenVisitor;
    Ref<SceneObject> m_rootEffectHome;
    Ref<SceneObject> m_rootEffectVisitor;
    Ref<AppUITexture> m_backTexture;
    Ref<Engine::TextureWidget> m_texRegion1;
    Ref<Engine::TextureWidget> m_sprLeague;
    Ref<AppUITexture> m_winStamp;
    Ref<Engine::Camera> m_camera;
    Vector3 m_root2MoveFrom;
    Vector3 m_root2MoveTo;
    float m_root2MoveDelay = 0;

    State m_state = State::Close;
    VisualMode m_visualMode = VisualMode::AREA;
    RegionId m_requestRegionId = RegionId::None;
    RegionId m_currentRegionId = RegionId::None;
    Vector3 m_rootLogoFromPos;
    Quaternion m_rootLogoFromQuat;
    Vector3 m_rootLogoToPos;
    Quaternion m_rootLogoToQuat;
    Ref<SceneObject> m_backEffects[2];
    Ref<SceneObject> m_avatars[2];
    RoutineHandle m_reqMyAvatar;
    RoutineHandle m_reqOpAvatar;
    Ref<SceneObject> m_logoObj;
    Ref<MapRegionParts> m_mapRegionParts;
    Ref<SceneObject> m_PyramidObj;
    std::string m_IsInitializedSymbol;

    REFLECT(UIHomeLeague3DObjects, Component, m_root1, m_root2, m_rootLogo, m_rootRegion, m_rootRegion2, m_rootWinStamp,
            m_rootAceRoot1, m_rootAceRoot2, m_rootLeague, m_rootLeaguePractice, m_rootLeagueTrial, m_rootBack,
            m_rootCarten, m_cartenHome, m_cartenVisitor, m_rootEffectHome, m_rootEffectVisitor, m_backTexture,
            m_texRegion1, m_sprLeague, m_winStamp, m_camera, m_root2MoveFrom, m_root2MoveTo, m_root2MoveDelay,
            RequestChangeStateClose, RequestChangeStateLeagueMain, RequestChangeStateLeaguePrevMatching,
            RequestChangeStateLeagueMatching, RequestChangeStateLeagueGoFight, RequestChangeStatePvpExistRunningRoom,
            RequestMyAvatarFriendMatch)
};

}  // namespace Korvex
