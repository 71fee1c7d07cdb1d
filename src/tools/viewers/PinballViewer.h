#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/math/Vector2.h"
#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/IOnRunSetup.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/QuestRecords.h"
#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

class HomeRoot;
class StageBuilder;
struct QuestPositionModel;

/// The states of the pinball stage viewer.
NAMED_ENUM(PinballViewerDirectorState, int, Main = 0, Next = 10000)

/// A developer scene that shows the target panels of every pinball quest stage in a stadium without its crowd, to be
/// looked at from any side with the free camera.
class PinballViewerScene final : public GameScene {
public:
    static constexpr const char* kSceneName = "PinballViewer";
    static constexpr FieldType kFieldType = FieldType::LocalStudium;
    static constexpr int kPanelShapes = 6;

    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::None; }
    PostEffectManager::MaterialType GetPostEffectMaterialType() const override {
        return PostEffectManager::MaterialType::OffScreenShadow;
    }

protected:
    /// The stadium and the six panel shapes.
    void OnAssetBundleLoad() override;
    /// Builds the stadium, then hides its crowd.
    void OnStageLoad() override;
    void OnSetup() override;
    void OnRun() override;

private:
    void OnStageBuilt();

    FieldType m_fieldType = FieldType::Unknown;
    std::unique_ptr<StageBuilder> m_stageBuilder;
    Ref<HomeRoot> m_currentModeRoot;

    REFLECT(PinballViewerScene, GameScene, m_currentModeRoot)
};

class PinballViewerDirector final : public TypedDirector<PinballViewerDirectorState> {
public:
    using State = PinballViewerDirectorState;

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(PinballViewerDirector, DirectorBase)
};

class PinballViewerStateMain final : public StateBase {};

/// Asks the server for the quest master, the areas and an area's stages, lists them in the developers' interface,
/// and builds the chosen pinball stage's panels; three buttons put the camera on fixed viewpoints.
class PinballViewerManager final : public SingletonComponent<PinballViewerManager>,
                                   public IOnRunSetup,
                                   public Engine::Gui::Drawer {
public:
    struct QuestArea {
        uint32_t id = 0;  ///< the stadium of the area
    };
    struct QuestStage {
        std::vector<QuestPinballModel> pinball;
    };
    /// A viewpoint button: its caption, and where it puts the camera.
    struct Viewpoint {
        const char* caption;
        Vector3 position;
        Vector3 rotation;
    };
    static constexpr std::array<Viewpoint, 3> kViewpoints{{{"Left", {-0.28f, 1.5f, -2.6f}, {9, 6.6f, 0}},
                                                           {"Center", {0, 1.5f, -2.6f}, {0, 0, 0}},
                                                           {"Right", {0.28f, 1.5f, -2.6f}, {9, -6.6f, 0}}}};

    void RequestArea();
    void RequestMaster(Action callback);
    void RequestStadiumList(Action callback);
    void RequestStage(int index);
    void RequestStageList(uint32_t stadiumId, Action callback);
    void Setup() override { RequestArea(); }
    void Shutdown() override {}

    /// One entry per area, named after the first master stadium of the area's first stadium.
    void SetupArea(const std::vector<QuestAreaModel>& areas);
    /// The pinball stages of the positions, named "position-stage"; the lists replace the previous ones.
    void SetupStage(const std::vector<QuestPositionModel>& positions);
    /// Destroys the panels built last and builds those of the stage at `index`.
    void ApplyPinball(int index);
    void UpdateUnitSize();
    /// The font size for a screen: 13 a 854th of the width in landscape, a 480th otherwise, truncated; kept while the
    /// screen keeps its size.
    int GetSkin(int width, int height);

    void OnGui() override;

    void SetMasterStadiums(std::vector<QuestMasterStadiumModel> stadiums) { m_mstStadium = std::move(stadiums); }
    const std::vector<std::string>& AreaNames() const { return m_areaName; }
    const std::vector<QuestArea>& Areas() const { return m_area; }
    const std::vector<std::string>& StageNames() const { return m_stageName; }
    Ref<SceneObject> PanelRoot() const { return m_rootObject; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override { UpdateUnitSize(); }

private:
    /// A button captioned with the chosen name, or "None"; unfolded, the names to pick from. Gives the index chosen.
    int CheckListButton(int index, const std::vector<std::string>& names, bool& isSwitch, const Color& color);

    std::vector<QuestMasterStadiumModel> m_mstStadium;
    std::vector<QuestArea> m_area;
    std::vector<std::string> m_areaName;
    std::vector<QuestStage> m_stage;
    std::vector<std::string> m_stageName;
    bool m_hasArea = false;
    bool m_hasStage = false;
    Ref<SceneObject> m_rootObject;
    Ref<SceneObject> CameraTransform;
    Vector2 m_scrollPos;
    float m_unitW = 0;
    float m_unitH = 0;
    int m_cw = 0;
    int m_ch = 0;
    int m_cs = 0;
    int m_areaIndex = -1;
    int m_stageIndex = -1;
    bool m_isAreaSwitch = false;
    bool m_isStageSwitch = false;

    REFLECT(PinballViewerManager, Component, CameraTransform)
};

}  // namespace Korvex
