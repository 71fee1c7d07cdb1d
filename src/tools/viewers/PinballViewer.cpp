/*
 * Shows the pinball panels of a quest stage on a built stadium, with on-screen lists to pick the
 * stadium and the stage. The scene loads the bundles, builds the stage and then asks the manager
 * for its data. The manager fetches the stadium master, the stadium list and, after a pick, the
 * stages of that stadium, each request starting from the result of the one before. OnGui draws the
 * lists once their replies have come, and choosing a stage makes ApplyPinball rebuild the panels.
 */
#include "src/tools/viewers/PinballViewer.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "src/game/director/ModeGraph.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/modes/quest/objects/QuestPinballObject.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/outgame/home/characters/HomeRoot.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(PinballViewerScene)
REGISTER(PinballViewerDirector)
REGISTER(PinballViewerManager)

namespace Gui = Engine::Gui;

namespace {

constexpr const char* kPanelFolder = "InGame/Models/Quest/Minigame/Pinball/";
constexpr const char* kPanelTemplate = "Templates/PinballScore_{0:D2}";
constexpr float kUnitWidthShare = 0.15f;
constexpr float kUnitHeightShare = 0.05f;
constexpr int kSkinFontSize = 13;
constexpr float kLandscapeWidth = 854;
constexpr float kPortraitWidth = 480;
const Color kListColor{0, 1, 1, 1};
const Color kWhite{1, 1, 1, 1};

// A missing reply and a reply with an error code both count as failure.
template <class Response>
bool Succeeded(const std::shared_ptr<Response>& response) {
    return response && response->Error == Network::ErrorCode::NO_ERROR;
}

}  // namespace

// The scene.

void PinballViewerScene::OnAssetBundleLoad() {
    m_fieldType = kFieldType;
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestLoadingAssetBundle(
            Engine::Format("InGame/Models/Stage/stg_{0:D2}", static_cast<int>(m_fieldType)));
        // Panel shapes are numbered from 1, and a shape's number is padded to two digits in its
        // template's name: shape 3 is "PinballScore_03".
        for (int shape = 1; shape <= kPanelShapes; ++shape) {
            resources->RequestLoadingAssetBundle(std::string(kPanelFolder) + Engine::Format(kPanelTemplate, shape));
        }
    }
    GameScene::OnAssetBundleLoad();
}

void PinballViewerScene::OnStageLoad() {
    // The builder is a member because the build goes on after this method returns. The base
    // OnStageLoad is not called here but in OnStageBuilt, when the stage is there.
    m_stageBuilder = std::make_unique<StageBuilder>();
    m_stageBuilder->BuildAsync(*this, Bind(this, [this](Ref<SceneObject>) { OnStageBuilt(); }), m_fieldType,
                               SkyType::Day_Sunny);
}

void PinballViewerScene::OnStageBuilt() {
    if (m_stageBuilder) m_stageBuilder->SetAudianceActive(false);
    GameScene::OnStageLoad();
}

void PinballViewerScene::OnSetup() {
    // The requests are only started here, and setup goes on without waiting for them. The lists
    // appear in OnGui when the replies arrive.
    if (const Ref<PinballViewerManager> manager = PinballViewerManager::I()) manager->RequestArea();
    GameScene::OnSetup();
}

void PinballViewerScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
}

// The director.

void PinballViewerDirector::Initialize() {
    DirectorBase::Initialize();
    AddState<PinballViewerStateMain>(State::Main);
}

void PinballViewerDirector::DefineGraph(Engine::Graph& graph) {
    // The graph has a single state, entered by the start event.
    ModeGraph<State, PlayDirectorPinballViewer>(graph).Entry(RootBase::kStartEvent, State::Main).State(State::Main);
}

// The manager: the server's lists.

void PinballViewerManager::RequestArea() {
    // The master must come first, because SetupArea takes the stadium names from it. If that
    // request fails, the callback does not run and the stadium list is not asked for.
    RequestMaster(Bind(this, [this] { RequestStadiumList({}); }));
}

void PinballViewerManager::RequestMaster(Action callback) {
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<QuestMasterResponse>(
        QuestMasterRequest{}, Bind(this, [this, callback](std::shared_ptr<QuestMasterResponse> response) {
            if (!Succeeded(response)) return;
            // A reply without a master clears the old stadiums and still goes on; the list then
            // shows numbers instead of names.
            m_mstStadium = response->master ? response->master->stadium : std::vector<QuestMasterStadiumModel>();
            if (callback) callback();
        }));
}

void PinballViewerManager::RequestStadiumList(Action callback) {
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<QuestStadiumListResponse>(
        QuestStadiumListRequest{}, Bind(this, [this, callback](std::shared_ptr<QuestStadiumListResponse> response) {
            if (!Succeeded(response)) return;
            SetupArea(response->area);
            if (callback) callback();
        }));
}

void PinballViewerManager::RequestStage(int index) {
    // An index outside the list, such as the -1 that stands for no choice, sends no request.
    if (index < 0 || index >= static_cast<int>(m_area.size())) return;
    RequestStageList(m_area[static_cast<size_t>(index)].id, {});
}

void PinballViewerManager::RequestStageList(uint32_t stadiumId, Action callback) {
    if (!AppNetworkManager::IsValid()) return;
    QuestStageListRequest request;
    request.stadiumId = stadiumId;
    AppNetworkManager::I()->Request<QuestStageListResponse>(
        request, Bind(this, [this, callback](std::shared_ptr<QuestStageListResponse> response) {
            if (!Succeeded(response)) return;
            SetupStage(response->position);
            if (callback) callback();
        }));
}

void PinballViewerManager::SetupArea(const std::vector<QuestAreaModel>& areas) {
    // m_area and m_areaName are filled in step, so one index from the button list serves both.
    m_area.clear();
    m_areaName.clear();
    for (const QuestAreaModel& area : areas) {
        // An area is represented by its first stadium; one without stadiums gets id 0.
        const uint32_t id = area.stadium.empty() ? 0 : area.stadium.front().stadiumId;
        m_area.push_back({.id = id});
        const auto master = std::ranges::find_if(
            m_mstStadium, [id](const QuestMasterStadiumModel& stadium) { return stadium.id == id; });
        // The master names every stadium that the list gives; one it lacks shows its number.
        m_areaName.push_back(master != m_mstStadium.end() ? master->name : std::to_string(id));
    }
    m_hasArea = true;
}

void PinballViewerManager::SetupStage(const std::vector<QuestPositionModel>& positions) {
    // As with the areas, m_stage and m_stageName must stay the same length and order, because
    // ApplyPinball uses the index picked from the names.
    m_stage.clear();
    m_stageName.clear();
    for (const QuestPositionModel& position : positions) {
        for (const QuestStageModel& stage : position.stage) {
            // Stages without a mission or with another mode are left out, so an index here is a
            // place in the filtered list and not the server's stage number.
            if (!stage.mission || stage.mission->modeType != QuestModeType::Pinball) continue;
            m_stage.push_back({.pinball = stage.pinball});
            // Position 3, stage 2 is listed as "3-2".
            m_stageName.push_back(Engine::Format("{0}-{1}", position.position, stage.stage));
        }
    }
    m_hasStage = true;
}

// The panels.

void PinballViewerManager::ApplyPinball(int index) {
    // The panels are all made under this root, so replacing it drops the previous layout. The new
    // root is made before the index is checked, and an index outside the list therefore leaves an
    // empty one.
    if (m_rootObject) Destroy(m_rootObject);
    m_rootObject = SceneObject::Create("Root", Ref<SceneObject>(Object()));
    if (index < 0 || index >= static_cast<int>(m_stage.size())) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    for (const QuestPinballModel& row : m_stage[static_cast<size_t>(index)].pinball) {
        const Ref<SceneObject> panel =
            resources->Instantiate(IO::Category::QuestPinball, Engine::Format(kPanelTemplate, row.shape), m_rootObject);
        // A shape whose template cannot be made is skipped, and the other panels are still placed.
        if (!panel) continue;
        // The server sends whole numbers in hundredths: a position of 250 becomes 2.5, an angle of
        // 4500 becomes 45 and a size of 100 is scale 1.
        panel->SetLocalPosition(Vector3(static_cast<float>(row.positionX), static_cast<float>(row.positionY),
                                        static_cast<float>(row.positionZ)) /
                                100.0f);
        panel->SetLocalRotation(Engine::Quaternion::Euler(0, static_cast<float>(row.angle) / 100.0f, 0));
        const float scale = static_cast<float>(row.size) / 100.0f;
        panel->SetLocalScale(Vector3(scale, scale, scale));
        panel->AddComponent<QuestPinballObject>()->Setup(row.point);
    }
}

// The developers' interface.

void PinballViewerManager::OnEnabled() {
    Gui::Register(*this);
}

void PinballViewerManager::OnDisabled() {
    Gui::Unregister(*this);
}

void PinballViewerManager::UpdateUnitSize() {
    // Buttons scale with the screen: at 1280 by 720 a unit is 192 wide and 36 high.
    m_unitW = kUnitWidthShare * static_cast<float>(Engine::Screen::Width());
    m_unitH = kUnitHeightShare * static_cast<float>(Engine::Screen::Height());
}

// Scales the font to the screen width and recomputes it only when the size changes or the stored
// value is not positive. A landscape screen of 1708 by 960 gives 1708 / 854 * 13 = 26, and a
// portrait one of 960 by 1708 gives 960 / 480 * 13 = 26. A square screen counts as portrait.
int PinballViewerManager::GetSkin(int width, int height) {
    if (width == m_cw && height == m_ch && m_cs > 0) return m_cs;
    m_cw = width;
    m_ch = height;
    const float base = height < width ? kLandscapeWidth : kPortraitWidth;
    m_cs = static_cast<int>(static_cast<float>(width) / base * static_cast<float>(kSkinFontSize));
    return m_cs;
}

// Draws a drop-down: a button with the current name, or "None", that opens and closes a grid of
// all names. Returns the picked index, or the index passed in when nothing was picked, so the
// caller detects a change by comparing the two. The open state lives with the caller, one flag for
// each list.
int PinballViewerManager::CheckListButton(int index, const std::vector<std::string>& names, bool& isSwitch,
                                          const Color& color) {
    const bool chosen = index >= 0 && index < static_cast<int>(names.size());
    const Gui::Size button{.width = -1, .minWidth = 2 * m_unitW, .height = m_unitH, .expandWidth = false};
    if (Gui::Button(chosen ? names[static_cast<size_t>(index)] : "None", button)) isSwitch = !isSwitch;
    // Set after the button, so the colour applies to the grid alone; it goes back to white before
    // returning so that later controls are not tinted.
    Gui::SetBackgroundColor(color);
    int result = index;
    if (isSwitch) {
        const Gui::Size grid{.width = -1,
                             .minWidth = 2 * m_unitW,
                             .height = m_unitH * static_cast<float>(names.size()),
                             .expandWidth = false};
        // The grid is given -1 as its selection, so any other result is a fresh pick, even of the
        // entry already chosen.
        const int picked = Gui::SelectionGrid(-1, names, 1, grid);
        if (picked != -1) {
            isSwitch = false;
            result = picked;
        }
    }
    Gui::SetBackgroundColor(kWhite);
    return result;
}

void PinballViewerManager::OnGui() {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    Gui::SetFontSize(GetSkin(width, height));
    Gui::BeginArea(Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    Gui::BeginHorizontal();
    Gui::FlexibleSpace();
    for (const Viewpoint& view : kViewpoints) {
        // The button stands first in the condition so that it is drawn even while there is no
        // camera to move.
        if (Gui::Button(view.caption, {.width = m_unitW, .height = m_unitH, .expandWidth = false}) && CameraTransform) {
            CameraTransform->SetPosition(view.position);
            CameraTransform->SetRotation(Engine::Quaternion::Euler(view.rotation));
        }
    }
    Gui::EndHorizontal();
    Gui::BeginVertical();
    m_scrollPos = Gui::BeginScrollView(m_scrollPos);
    if (m_hasArea) {
        const int area = CheckListButton(m_areaIndex, m_areaName, m_isAreaSwitch, kListColor);
        // This method draws repeatedly, so the comparison is what limits the request to one for
        // each change of stadium.
        if (area != m_areaIndex) {
            m_areaIndex = area;
            // The old stage index means nothing in the new stadium's list. Resetting it also lets
            // the same index be picked again and count as a change; the panels already placed stay
            // until then.
            m_stageIndex = -1;
            RequestStage(area);
        }
    }
    if (m_hasStage) {
        const int stage = CheckListButton(m_stageIndex, m_stageName, m_isStageSwitch, kListColor);
        if (stage != m_stageIndex) {
            m_stageIndex = stage;
            ApplyPinball(stage);
        }
    }
    // The groups are closed in the reverse of the order in which they were opened.
    Gui::EndScrollView();
    Gui::EndVertical();
    Gui::EndArea();
}

}  // namespace Korvex
