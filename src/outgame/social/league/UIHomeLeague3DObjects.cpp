/*
 * Fills and arranges a 3D stage for league and matching screens from the player's tutorial
 * progress, league mode and selected region. A region is first noted in m_requestRegionId;
 * RefreshParam takes it from there, picks the stadium and starts the loads for logo, map parts and
 * titles, whose callbacks fill the stage later. The RequestChangeState methods then show or hide
 * groups of roots and run short slides, and most of them record the outcome in m_state. Initialize
 * has to run before them, because it saves the resting pose of m_rootRegion that they restore.
 * Player figures, curtain effects and the league pyramid are kept in members, so that they can be
 * replaced or destroyed when the look changes.
 */
#include "src/outgame/social/league/UIHomeLeague3DObjects.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/RegionVisualAdjustData.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/home/map/MapRegionParts.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/pvp/lobby/PvpUIManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIHomeLeague3DObjects)

namespace {

constexpr float kRoot1SlideSeconds = 0.3F;
constexpr Vector3 kRoot1SlideFrom{800, 0, 0};
// Shared by the move and the turn of m_rootRegion, so that both end together.
constexpr float kRegionEaseSeconds = 0.4F;
constexpr float kRoot2SlideSeconds = 0.3F;
constexpr float kPyramidScale = 1.5F;
constexpr Vector3 kPyramidPosition{-0.15F, -1.6F, 0};

// Without a tutorial manager each tutorial counts as ended, which makes IsPracticeMode false and
// lets the trial or real league show.
bool TutorialEnded(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

bool UserIsTrial() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() && data->User()->IsTrialLeague();
}

// A group league gives AREA; any other mode gives REGION, and so does a missing data manager,
// because the mode then falls back to LeagueMode::REGION.
UIHomeLeague3DObjects::VisualMode AutoVisualMode() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const LeagueMode mode = data ? data->CurrentLeagueMode() : LeagueMode::REGION;
    return mode == LeagueMode::GROUP ? UIHomeLeague3DObjects::VisualMode::AREA
                                     : UIHomeLeague3DObjects::VisualMode::REGION;
}

/// The trial league's first three matches are played at these grounds, one for each win so far.
constexpr FieldType kTrialStadiums[] = {FieldType::RiverbedStadium, FieldType::HighSchoolStadium,
                                        FieldType::MunicipalStudium};

/// Every object named "white" under the root, the root included, is hidden.
void HideWhite(const Ref<SceneObject>& object) {
    // The name must match exactly. The walk goes on below a hidden object, so nested matches are
    // switched off as well and stay hidden if their parent is shown again.
    if (object->Name() == "white") object->SetActive(false);
    for (const Ref<SceneObject>& child : object->Children()) HideWhite(child);
}

}  // namespace

// Practice is tested first and wins over trial: a trial user who has not finished the Dugout
// tutorial is in practice mode. The three mode tests therefore exclude each other, and exactly one
// of them is true at a time.
bool UIHomeLeague3DObjects::IsPracticeMode() const {
    return !TutorialEnded(TutorialId::Dugout);
}

bool UIHomeLeague3DObjects::IsTrialMode() const {
    return !IsPracticeMode() && UserIsTrial();
}

bool UIHomeLeague3DObjects::IsLeagueMode() const {
    return !IsPracticeMode() && !IsTrialMode();
}

// Takes a null reference without effect, so the state changes can list their roots without testing
// whether each one is set.
void UIHomeLeague3DObjects::SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The poses are read before anything moves the roots, since later state changes return
// m_rootRegion to the saved values. Closing comes last, so the content is already requested while
// the stage itself starts hidden.
void UIHomeLeague3DObjects::Initialize(RegionId initialRegion) {
    if (m_rootRegion2) {
        m_rootLogoToPos = m_rootRegion2->LocalPosition();
        m_rootLogoToQuat = m_rootRegion2->LocalRotation();
    }
    if (m_rootRegion) {
        m_rootLogoFromPos = m_rootRegion->LocalPosition();
        m_rootLogoFromQuat = m_rootRegion->LocalRotation();
    }
    if (m_camera) m_camera->Object().SetActive(true);
    if (m_cartenHome) m_cartenHome->Object().SetActive(false);
    if (m_cartenVisitor) m_cartenVisitor->Object().SetActive(false);
    m_requestRegionId = initialRegion;
    RefreshParam(false);
    ChangeVisualModeAuto();
    RequestChangeStateClose();
}

void UIHomeLeague3DObjects::ChangeRegion(RegionId regionId) {
    m_requestRegionId = regionId;
    RefreshParam(false);
}

void UIHomeLeague3DObjects::ChangeVisualMode(VisualMode vm) {
    if (vm == m_visualMode) return;
    m_visualMode = vm;
    RefreshParam(false);
}

void UIHomeLeague3DObjects::ChangeVisualModeAuto() {
    const VisualMode vm = AutoVisualMode();
    if (vm == m_visualMode) return;
    m_visualMode = vm;
    RefreshParam(false);
}

// A request is used up by the refresh that serves it: it moves to m_currentRegionId and is reset
// to None, so a second unforced call returns at once. If the data manager is missing, the method
// leaves before that point and the request stays pending for a later call.
void UIHomeLeague3DObjects::RefreshParam(bool force) {
    if (!force && m_currentRegionId != RegionId::None && m_requestRegionId == RegionId::None) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    // Assets are freed once their last holder lets them go: the stage's previous content goes below.
    m_currentRegionId = m_requestRegionId;
    m_requestRegionId = RegionId::None;
    const RegionMasterModel* region = data->GetRegionMasterModel(m_currentRegionId);
    if (!region) {
        Engine::Log::Warning(Format("no region {0} for the league stage", static_cast<int>(m_currentRegionId)));
        return;
    }
    const RegionVisualAdjustData::Data* adjust = data->GetRegionVisualAdjustData().GetData(m_currentRegionId);

    // Once the Practice tutorial has ended, the region's own club decides the stadium, provided
    // the region has one (teamId is not 0). Before that it is the user's club. With no team found
    // either way, the region's stadiumId is used.
    const TeamMasterModel* team = nullptr;
    if (TutorialEnded(TutorialId::Practice)) {
        if (static_cast<int>(region->teamId) != 0) {
            team = data->GetTeamMasterModel(static_cast<Baseball::Team>(region->StadiumLogoId()));
        }
    } else if (data->User()) {
        team = data->GetTeamMasterModel(data->User()->teamId);
    }
    int stadiumId = team ? team->stadiumId : region->stadiumId;
    const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel(m_currentRegionId);
    // A trial user without a record there has won nothing yet.
    const uint32_t totalWin = record ? record->totalWin : 0;
    // The limit of 2 also keeps the index inside the three-entry table. A trial user with 0 wins
    // gets RiverbedStadium, with 1 HighSchoolStadium and with 2 MunicipalStudium; from 3 wins on,
    // the stadium chosen above stands.
    if (IsTrialMode() && totalWin <= 2) stadiumId = static_cast<int>(kTrialStadiums[totalWin]);
    const StadiumModel* stadium = data->GetStadiumModel(static_cast<FieldType>(stadiumId));
    if (stadium && m_backTexture)
        m_backTexture->SetAssetBundle(kStadiumBundle, Format(STADIUM_BG_TEXTURE, stadium->id));
    // Runs even when no stadium was found, so the shared selection then becomes null while the
    // background picture keeps its last setting.
    data->SetSelectStadium(stadium);

    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        // The team number is copied into the callback, because m_currentRegionId may already name
        // another region when the load arrives.
        const int logoTeam = region->StadiumLogoId();
        resources->LoadAsync(Format(kLogoBundle, logoTeam), "3D_Logo",
                             Bind(this, [this, logoTeam](Engine::AssetPtr asset) { OnLogoLoaded(logoTeam, asset); }));
    }

    // The old parts go before the condition below is tested, so a case that builds no new ones
    // leaves m_mapRegionParts null and not pointing at the previous region.
    if (m_mapRegionParts) {
        Destroy(m_mapRegionParts->Object());
        m_mapRegionParts = nullptr;
    }
    // SHIKOKU gets no map parts in the AREA look; in the REGION look it gets them like the other
    // groups.
    const bool shikoku = region->groupId == GroupId::SHIKOKU;
    if ((m_visualMode == VisualMode::REGION || !shikoku) && m_rootRegion) {
        m_mapRegionParts = MapRegionParts::Instantiate(m_rootRegion);
        if (m_mapRegionParts) {
            // Without adjustment data for the region, the parts keep the offset, scale and
            // rotation they were instantiated with.
            if (const Ref<SceneObject> root = m_mapRegionParts->Root(); root && adjust) {
                root->SetLocalPosition(adjust->regionPartOffsetParam);
                root->SetLocalScale(Vector3::One * adjust->regionPartScaleCoef);
                root->SetLocalRotation(Quaternion::Identity);
            }
            m_mapRegionParts->ShowRegionParts(m_currentRegionId, [] {});
        }
    }

    LoadTitle(m_texRegion1, false);
    LoadTitle(m_sprLeague, true);

    // Four conditions must hold: no trial league, an existing record, the REGION look and a best
    // streak other than 0. This switches the badge itself; its parent m_rootWinStamp is switched
    // separately by the state changes, and both must be active for it to show.
    const bool stamp = !IsTrialMode() && record && m_visualMode == VisualMode::REGION && record->bestWinStreak != 0;
    if (m_winStamp) {
        m_winStamp->Object().SetActive(stamp);
        if (stamp) UIHelper::SetBestWinBadgeTexture(m_winStamp, m_currentRegionId);
    }
}

// The old texture is cleared at once, so the previous region's title does not stand beside the new
// content while the load runs. On arrival the widget takes the texture's own pixel size; if the
// asset is not a texture, it stays blank.
void UIHomeLeague3DObjects::LoadTitle(Ref<Engine::TextureWidget> widget, bool league) {
    if (!widget) return;
    widget->SetMainTexture(nullptr);
    auto arrive = Bind(this, [widget](Engine::AssetPtr asset) {
        if (!widget) return;
        // The widget is tested again above because it may have been destroyed between the request
        // and the arrival, even if the stage itself still exists.
        const auto texture = Engine::AssetCast<Engine::Texture>(asset);
        widget->SetMainTexture(texture);
        if (texture) widget->SetSize(texture->Width(), texture->Height());
    });
    if (league) {
        UIHelper::LoadAsyncLeagueTexture(std::move(arrive));
    } else {
        UIHelper::LoadAsyncRegionTexture(m_currentRegionId, std::move(arrive));
    }
}

// The previous logo stays on show until this moment, so the stage is not without one during the
// load. The loaded asset is not used directly: the logo is built from the team number.
void UIHomeLeague3DObjects::OnLogoLoaded(int team, const Engine::AssetPtr& /*asset*/) {
    if (m_logoObj) Destroy(m_logoObj);
    m_logoObj = SceneUI::Instantiate3DLogo(static_cast<Baseball::Team>(team), false);
    if (!m_logoObj) return;
    if (m_rootLogo) m_logoObj->SetParent(m_rootLogo, Keep::LocalValues);
    m_logoObj->SetLayerRecursively(kLayer);
    m_logoObj->AddComponent<AxisAnimationHelper>();
}

// The groups below keep their own flags, since hiding the stage object hides them too; the next
// request sets the flags it needs.
void UIHomeLeague3DObjects::RequestChangeStateClose() {
    Object().SetActive(false);
    m_state = State::Close;
}

void UIHomeLeague3DObjects::RequestChangeStateLeagueMain() {
    // The look is settled before the region is requested. With a region on stage and nothing
    // pending, the refresh inside this call returns early, so RefreshParam below builds the
    // content with the new m_visualMode in one pass.
    ChangeVisualModeAuto();
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) m_requestRegionId = data->CurrentSelectedRegionId();
    RefreshParam(false);
    // The modes exclude each other, so one of the three title roots (league, practice, trial) is
    // switched on here and the other two are off.
    const bool league = IsLeagueMode();
    Object().SetActive(true);
    if (m_camera) m_camera->Object().SetActive(true);
    SetActive(m_root2, false);
    SetActive(m_rootLogo, league);
    SetActive(m_rootRegion, true);
    SetActive(m_rootWinStamp, league);
    SetActive(m_rootLeague, league);
    SetActive(m_rootLeaguePractice, IsPracticeMode());
    SetActive(m_rootLeagueTrial, IsTrialMode());
    SetActive(m_rootBack, false);
    SetActive(m_rootCarten, false);
    SetActive(m_rootAceRoot1, league);
    SetActive(m_rootAceRoot2, league);
    m_state = State::LeagueMain;
    if (m_rootRegion) {
        // Undoes whatever slide or turn an earlier state left on the region, so the main look
        // starts from the pose saved by Initialize, or from the identity rotation once a pyramid
        // has been loaded.
        m_rootRegion->SetLocalPosition(m_rootLogoFromPos);
        m_rootRegion->SetLocalRotation(m_rootLogoFromQuat);
    }
    StopRoutines();
    SetupPyramid();
    if (m_root1) TweenUtils::DOLocalMoveFrom(m_root1, kRoot1SlideFrom, Vector3::Zero, kRoot1SlideSeconds);
}

// Unlike the main state, this does not ask for a region again; it rearranges what is already on
// the stage, easing the region back to its saved pose while m_root2 slides in.
void UIHomeLeague3DObjects::RequestChangeStateLeaguePrevMatching() {
    SetupPyramid();
    Object().SetActive(true);
    if (m_camera) m_camera->Object().SetActive(true);
    SetActive(m_root2, true);
    SetActive(m_rootLogo, false);
    SetActive(m_rootRegion, true);
    SetActive(m_rootWinStamp, false);
    SetActive(m_rootLeague, false);
    SetActive(m_rootLeaguePractice, false);
    SetActive(m_rootLeagueTrial, false);
    SetActive(m_rootBack, true);
    SetActive(m_rootCarten, false);
    SetActive(m_rootAceRoot1, false);
    SetActive(m_rootAceRoot2, false);
    m_state = State::PrevMatching;
    if (m_rootRegion) {
        Engine::Tweens::LocalMove(m_rootRegion, m_rootLogoFromPos, kRegionEaseSeconds).SetTarget(m_rootRegion);
        // The region and the target rotation are copied into the callback, so the tween does not
        // read members of the stage while it runs, and a region destroyed meanwhile is skipped.
        const Ref<SceneObject> region = m_rootRegion;
        const Quaternion to = m_rootLogoFromQuat;
        Engine::Tweens::Progress(
            [region, to](float t) {
                // Each step starts from the current rotation, not from the first one, so the turn
                // is not linear in t. Steps at t = 0.1 and then 0.2 leave 0.9 * 0.8 = 0.72 of the
                // angle, so 28 percent is done by then. At t = 1 it lands exactly on the target.
                if (region) region->SetLocalRotation(Quaternion::Slerp(region->LocalRotation(), to, t));
            },
            kRegionEaseSeconds)
            .SetTarget(m_rootRegion);
    }
    if (m_root2) {
        TweenUtils::DOLocalMoveFrom(m_root2, m_root2MoveFrom, m_root2MoveTo, kRoot2SlideSeconds)
            .SetDelay(m_root2MoveDelay);
    }
    StopRoutines();
}

// Switches no groups, so the arrangement of the preceding state remains in view.
void UIHomeLeague3DObjects::RequestChangeStateLeagueMatching() {
    Object().SetActive(true);
    if (m_camera) m_camera->Object().SetActive(true);
    m_state = State::LeagueMatching;
}

// Does not activate the stage object itself, so it relies on an earlier request having shown it.
// The map region stays only in a real league; in practice and trial, where the pyramid hangs under
// m_rootRegion, it is hidden.
void UIHomeLeague3DObjects::RequestChangeStateLeagueGoFight() {
    if (m_camera) m_camera->Object().SetActive(true);
    SetActive(m_root1, true);
    SetActive(m_root2, false);
    SetActive(m_rootLogo, false);
    SetActive(m_rootRegion, IsLeagueMode());
    SetActive(m_rootRegion2, false);
    SetActive(m_rootWinStamp, false);
    SetActive(m_rootLeague, false);
    SetActive(m_rootLeaguePractice, false);
    SetActive(m_rootLeagueTrial, false);
    SetActive(m_rootBack, false);
    m_state = State::GoFight;
}

void UIHomeLeague3DObjects::RequestChangeStatePvpExistRunningRoom() {
    Object().SetActive(true);
    if (m_camera) m_camera->Object().SetActive(false);
    SetActive(m_rootAceRoot1, false);
    SetActive(m_rootAceRoot2, false);
}

void UIHomeLeague3DObjects::RequestMyAvatarFriendMatch() {
    // Clears both figure places first, because RequestAvatar skips a place that is still taken.
    // m_state is left as it was.
    StopRoutines();
    Object().SetActive(true);
    SetActive(m_root1, true);
    SetActive(m_rootLogo, false);
    SetActive(m_rootRegion, false);
    SetActive(m_rootRegion2, false);
    SetActive(m_rootWinStamp, false);
    SetActive(m_rootLeague, false);
    SetActive(m_rootBack, true);
    SetActive(m_rootCarten, true);
    SetActive(m_rootAceRoot1, true);
    SetActive(m_rootAceRoot2, true);
}

// A place that already holds a figure is kept, whichever player it shows, so StopRoutines has to
// come first when the players change. Index 0 is the own player under m_rootAceRoot1, index 1 the
// opponent under m_rootAceRoot2.
void UIHomeLeague3DObjects::RequestAvatar(const PlayerInfo& my, const PlayerInfo& op) {
    // The figures are built by the real-time lobby's avatar loader, which only its scene has.
    const Ref<PvpUIManager> lobby = PvpUIManager::I();
    if (!lobby) return;
    if (!m_avatars[0]) {
        // The loader is given its own copy of the player's data, so the caller's object need not
        // outlive this call.
        m_reqMyAvatar = lobby->ChangeAvatar(
            std::make_shared<PlayerInfo>(my), HomeAway::HOME,
            Bind(this, [this](Ref<GameCharacterAvatar> avatar) { PlaceAvatar(std::move(avatar), m_rootAceRoot1, 0); }));
    }
    if (!m_avatars[1]) {
        m_reqOpAvatar = lobby->ChangeAvatar(
            std::make_shared<PlayerInfo>(op), HomeAway::AWAY,
            Bind(this, [this](Ref<GameCharacterAvatar> avatar) { PlaceAvatar(std::move(avatar), m_rootAceRoot2, 1); }));
    }
}

// A null avatar leaves the place and its present figure untouched. The layer is set over the whole
// hierarchy, because the camera picks objects by their own layer and not by that of their parent.
void UIHomeLeague3DObjects::PlaceAvatar(Ref<GameCharacterAvatar> avatar, Ref<SceneObject> root, int index) {
    if (!avatar) return;
    const Ref<SceneObject> figure(&avatar->Object());
    if (root) figure->SetParent(root, Keep::LocalValues);
    figure->SetLayerRecursively(kStageLayer);
    // A figure that arrives after another took its place replaces it.
    if (m_avatars[index] && m_avatars[index] != figure) Destroy(m_avatars[index]);
    m_avatars[index] = figure;
}

// Ends both pending figure loads and also destroys the figures already placed. The references are
// cleared so that the next RequestAvatar sees two empty places.
void UIHomeLeague3DObjects::StopRoutines() {
    m_reqOpAvatar.Stop();
    if (m_avatars[0]) Destroy(m_avatars[0]);
    m_reqMyAvatar.Stop();
    if (m_avatars[1]) Destroy(m_avatars[1]);
    m_avatars[0] = nullptr;
    m_avatars[1] = nullptr;
}

void UIHomeLeague3DObjects::ShowCartenHome(int myTeam) {
    SetActive(m_rootCarten, true);
    if (m_cartenHome) {
        m_cartenHome->Object().SetActive(true);
        // The number is padded to two digits: team 7 gives "outgame_matching_BG_team07".
        m_cartenHome->SetSpriteName(Format(TEAM_BG_SPRITE_NAME_FORMAT, myTeam));
    }
}

void UIHomeLeague3DObjects::ShowCarten(int myTeam, int opTeam) {
    ShowCartenHome(myTeam);
    if (m_cartenVisitor) {
        m_cartenVisitor->Object().SetActive(true);
        m_cartenVisitor->SetSpriteName(Format(TEAM_BG_SPRITE_NAME_FORMAT, opTeam));
    }
    // The matching effects of both clubs are made by the real-time lobby's manager, which only its scene has.
    const Ref<PvpManager> lobby = PvpManager::I();
    if (!lobby) return;
    // The order fixes the index in m_backEffects: 0 for the home side, 1 for the visitor.
    const struct {
        int team;
        Ref<SceneObject> parent;
        Ref<Engine::Sprite> curtain;
    } sides[] = {{myTeam, m_rootEffectHome, m_cartenHome}, {opTeam, m_rootEffectVisitor, m_cartenVisitor}};
    for (size_t i = 0; i < std::size(sides); ++i) {
        // The earlier effect is removed and its entry cleared before the new one is made, so
        // repeated calls do not pile up effects, and a side whose effect cannot be made is left
        // with null.
        if (m_backEffects[i]) Destroy(m_backEffects[i]);
        m_backEffects[i] = nullptr;
        const Ref<SceneObject> effect =
            lobby->CreateMatchingEffect(static_cast<Baseball::Team>(sides[i].team), sides[i].parent);
        if (!effect) continue;
        effect->SetLocalPosition({});
        effect->SetLocalRotation(Quaternion::Identity);
        // Drawn just in front of its curtain half.
        effect->AddComponent<SyncWidgetDepthHelper>()->SetTargetWidget(sides[i].curtain, 1, false);
        ResourceManager::SetMaterialRenderQueue(effect, EFFECT_RENDER_QUEUE);
        effect->SetLayerRecursively(kStageLayer);
        m_backEffects[i] = effect;
    }
}

// Does nothing in a real league, so no pyramid is loaded there.
void UIHomeLeague3DObjects::SetupPyramid() {
    if (IsPracticeMode()) {
        SetupPyramid("P");
    } else if (IsTrialMode()) {
        SetupPyramid("T");
    }
}

void UIHomeLeague3DObjects::SetupPyramid(const std::string& rankSymbol) {
    // The symbol is stored before the load is started, so entering the same state again while the
    // load is under way does not start a second one.
    if (m_IsInitializedSymbol == rankSymbol) return;
    m_IsInitializedSymbol = rankSymbol;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(
        kPyramidBundle, kPyramidAsset, Engine::AssetType::Of<SceneObject>(),
        Bind(this, [this, rankSymbol](Engine::AssetPtr asset) { OnPyramidLoaded(rankSymbol, asset); }));
}

void UIHomeLeague3DObjects::OnPyramidLoaded(std::string symbol, const Engine::AssetPtr& asset) {
    // The saved rotations are reset along with the live one. Otherwise the next state change would
    // turn the region back to its old pose, and the pyramid under it would tilt.
    if (m_rootRegion) m_rootRegion->SetLocalRotation(Quaternion::Identity);
    m_rootLogoFromQuat = Quaternion::Identity;
    m_rootLogoToQuat = Quaternion::Identity;
    // The instance is made once and reused: a change from "P" to "T" goes through here again but
    // only switches icons below.
    if (!m_PyramidObj) {
        const Ref<SceneObject> source = Engine::TemplateRoot(asset);
        if (!source) return;
        m_PyramidObj = Korvex::Instantiate(source, {});
        // Scale and position are set before the object gets its parent; Keep::LocalValues below
        // carries them over unchanged, now relative to m_rootRegion.
        m_PyramidObj->SetLocalScale(Vector3::One * kPyramidScale);
        m_PyramidObj->SetLocalPosition(kPyramidPosition);
    }
    if (m_rootRegion) {
        // Hides everything under the region root, such as the map parts. On a later run the
        // pyramid is itself one of these children, which is why it is switched on again right
        // after.
        for (const Ref<SceneObject>& child : m_rootRegion->Children()) child->SetActive(false);
    }
    m_PyramidObj->SetActive(true);
    if (m_rootRegion) m_PyramidObj->SetParent(m_rootRegion, Keep::LocalValues);
    if (const Ref<SceneObject> pyramid = m_PyramidObj->Find("leaguePyramid")) pyramid->SetActive(false);
    if (const Ref<SceneObject> effects = m_PyramidObj->Find("effects")) effects->SetActive(false);
    if (const Ref<SceneObject> icons = m_PyramidObj->Find("leagueIcon")) {
        for (const Ref<SceneObject>& icon : icons->Children()) {
            // A case-sensitive search anywhere in the name: with "T", an icon shows if its name
            // contains a capital T at any position.
            icon->SetActive(icon->Name().find(symbol) != std::string::npos);
        }
    }
    m_PyramidObj->SetLayerRecursively(kLayer);
    // Comes after the icons were switched, so a "white" object that is itself an icon or lies
    // inside one ends up hidden.
    HideWhite(m_PyramidObj);
    AttachShader(m_PyramidObj, Engine::Shader::Find(kPyramidShader));
}

// The shared material is only read, to find additive shaders by name; the change goes to the
// renderer's own material, so other objects using the shared one keep their look. Inactive
// children are included, because icons hidden now may be shown later for another symbol. A null
// shader leaves everything unchanged.
void UIHomeLeague3DObjects::AttachShader(Ref<SceneObject> root, const Engine::Shader* shader) {
    if (!root || !shader) return;
    for (const Ref<Engine::Renderer>& renderer : root->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        const std::shared_ptr<Engine::Material> shared = renderer->SharedMaterial();
        if (!shared || !shared->GetShader()) continue;
        if (shared->GetShader()->Name().find("Additive") == std::string_view::npos) continue;
        if (const std::shared_ptr<Engine::Material> own = renderer->OwnMaterial()) own->SetShader(shader);
    }
}

// StopRoutines also ends figure loads still under way, so none of them delivers a figure to a
// stage that is gone.
void UIHomeLeague3DObjects::OnDestroyed() {
    for (Ref<SceneObject>& effect : m_backEffects) {
        if (effect) Destroy(effect);
        effect = nullptr;
    }
    if (m_PyramidObj) Destroy(m_PyramidObj);
    m_PyramidObj = nullptr;
    StopRoutines();
}

}  // namespace Korvex
