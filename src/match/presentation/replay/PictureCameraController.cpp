/*
 * Photographs players into three shared render textures and keeps up to two finished pictures for
 * the match's highlights. The Take methods start a routine that picks a matching camera, aims it
 * and lets it draw one frame into its group's texture, overwriting the group's earlier picture.
 * The Judge methods read the score book and hand candidates to SaveHighlight, which copies the
 * texture into a saved slot and fills the book's highlight record. A picture must therefore have
 * been taken before the judging that saves it. The record in the score book, not this component,
 * decides which highlight ranks highest and which slot is final.
 */
#include "src/match/presentation/replay/PictureCameraController.h"

#include "engine/base/Reset.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(PictureCameraController, PictureCameraController::CameraGroup, PictureCameraController::CameraGroup::CameraSet,
         PictureCamera)

namespace {

// Only the shared textures, which cameras draw into, ask for depth; the saved pictures are filled
// by a copy.
constexpr int kDepthBits = 24;

/// One texture for each camera group, made once for the run.
struct SharedTextures {
    std::array<std::shared_ptr<Engine::RenderTexture>, 3> textures;
};
// Held outside the component, so the textures outlive a controller and the next one finds them
// already made.
constinit Engine::Resettable<SharedTextures> s_Shared;

// Index 0 is the away side and every other value the home side. Callers pass 0 when there is no
// global data, so the user then counts as away.
HomeAway SideOfIndex(int index) {
    return index == 0 ? HomeAway::AWAY : HomeAway::HOME;
}

}  // namespace

// Gives null for a group outside 0 to 2, such as MAX, and also before the first OnCreated has made
// the textures.
std::shared_ptr<Engine::RenderTexture> PictureCameraController::RenderedTexture(CameraPositionGroup group) {
    const int index = static_cast<int>(group);
    if (index < 0 || index >= 3) return nullptr;
    return s_Shared->textures[index];
}

void PictureCameraController::OnCreated() {
    SharedTextures& shared = *s_Shared;
    for (std::shared_ptr<Engine::RenderTexture>& texture : shared.textures) {
        // A texture left by an earlier controller is kept, since the shared set is made only once.
        if (texture) continue;
        texture = std::make_shared<Engine::RenderTexture>(RENDER_TEX_SIZE_X, RENDER_TEX_SIZE_Y, kDepthBits);
        texture->SetName("PicCamCtrl");
    }
    for (int slot = 0; slot < 2; ++slot) {
        m_savedPictures[slot].texture = std::make_shared<Engine::RenderTexture>(RENDER_TEX_SIZE_X, RENDER_TEX_SIZE_Y);
        m_savedPictures[slot].texture->SetName(Format("SavedPicCamSlot{0}", slot));
        m_savedPictures[slot].highlight = HighlightType::None;
    }
    for (size_t i = 0; i < m_cameraGroup.size(); ++i) {
        CameraGroup& group = m_cameraGroup[i];
        if (group.root) group.root->SetActive(false);
        for (CameraGroup::CameraSet& set : group.cameras) {
            if (!set.camera) continue;
            // The group list comes from reflected data and may be longer than the three textures;
            // a camera in a fourth group gets no target here.
            if (i < shared.textures.size()) set.camera->SetTargetTexture(shared.textures[i]);
            set.camera->Object().SetActive(false);
        }
    }
}

// Unhooks the cameras from the shared textures and gives up the saved pictures. The shared
// textures stay, because s_Shared still owns them.
void PictureCameraController::OnDestroyed() {
    for (CameraGroup& group : m_cameraGroup) {
        for (CameraGroup::CameraSet& set : group.cameras) {
            if (set.camera) set.camera->SetTargetTexture(nullptr);
        }
    }
    for (SavedPictureInfo& picture : m_savedPictures) picture.texture = nullptr;
}

void PictureCameraController::TakeBatterPicture(Ref<SceneObject> target, Baseball::Hand hand, bool isBunt,
                                                float delay) {
    StartRoutine(TakeImpl(target, CameraPositionGroup::BATTER, hand, isBunt, delay));
}

void PictureCameraController::TakeHomeInPicture(Ref<SceneObject> target, Baseball::Hand hand, float delay) {
    StartRoutine(TakeImpl(target, CameraPositionGroup::HOMEIN, hand, false, delay));
}

void PictureCameraController::TakePitcherPicture(Ref<SceneObject> target, float delay) {
    // Pitcher pictures are always asked for with RIGHT and no bunt, whatever the pitcher's hand,
    // so the cameras of that group have to be set up with those two values to be found.
    StartRoutine(TakeImpl(target, CameraPositionGroup::PITCHER, Baseball::Hand::RIGHT, false, delay));
}

void PictureCameraController::TakePictureRandomly(Ref<SceneObject> target, CameraPositionGroup group,
                                                  Baseball::Hand hand, bool isBunt, float delay) {
    StartRoutine(TakeImpl(target, group, hand, isBunt, delay));
}

void PictureCameraController::HideAll() {
    for (CameraGroup& group : m_cameraGroup) {
        if (group.root) group.root->SetActive(false);
        for (CameraGroup::CameraSet& set : group.cameras) {
            if (set.camera) set.camera->Object().SetActive(false);
        }
    }
}

// Runs as a routine across several frames: hide everything, wait, choose, aim, draw, hide again.
// It keeps a reference into m_cameraGroup over its waits, so that list must not be resized while a
// picture is being taken.
Routine PictureCameraController::TakeImpl(Ref<SceneObject> target, CameraPositionGroup group, Baseball::Hand hand,
                                          bool isBunt, float delay) {
    HideAll();
    if (delay > 0) co_await Seconds(delay);
    const int index = static_cast<int>(group);
    if (index < 0 || index >= static_cast<int>(m_cameraGroup.size())) co_return;
    CameraGroup& chosen = m_cameraGroup[index];
    std::vector<Ref<Engine::Camera>> candidates;
    for (const CameraGroup::CameraSet& set : chosen.cameras) {
        // Hand and bunt must both match exactly. A left-handed bunt, for example, never falls back
        // to a left-handed camera with isBunt false.
        if (set.camera && set.hand == hand && set.isBunt == isBunt) candidates.push_back(set.camera);
    }
    // A group without a camera for this hand and bunt takes no picture.
    if (candidates.empty()) co_return;
    // The general source: pictures must not draw from the match's own streams.
    m_curCam = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
    if (chosen.root) chosen.root->SetActive(true);
    const Ref<PictureCamera> aim = m_curCam->GetComponent<PictureCamera>();
    // SetTarget turns the camera at once, before its object becomes active, so it already faces
    // the subject when it starts.
    if (aim) aim->SetTarget(target);
    // The camera stands turned toward its subject for two frames, and its picture of the second replaces that of
    // the first: only the second is drawn.
    const Ref<Engine::Camera> camera = m_curCam;
    // Disabled before its object is activated, so that the first frame turns the camera without
    // drawing.
    camera->SetEnabled(false);
    camera->Object().SetActive(true);
    co_await NextFrame{};
    // The camera may have been destroyed during the wait, so the reference is tested again after
    // it.
    if (camera) camera->SetEnabled(true);
    co_await NextFrame{};
    if (chosen.root) chosen.root->SetActive(false);
    if (m_curCam) m_curCam->Object().SetActive(false);
    // Without a target Look returns early, and the camera no longer follows the player.
    if (aim) aim->SetTarget(nullptr);
}

void PictureCameraController::CopyCamRTToFinalTexture(int slot, CameraPositionGroup group, HighlightType type) {
    if (slot < 0 || slot >= 2) return;
    const std::shared_ptr<Engine::RenderTexture> source = RenderedTexture(group);
    // The pixels are copied, so later pictures may overwrite the shared texture without changing
    // the saved one.
    if (source && m_savedPictures[slot].texture) Engine::Graphics::Blit(*source, m_savedPictures[slot].texture.get());
    m_savedPictures[slot].highlight = type;
}

// Does nothing without a valid last batter record and a current batter. The rank is tested before
// the copy, so a rejected highlight leaves both the saved pictures and the record untouched.
void PictureCameraController::SaveHighlight(CameraPositionGroup group, HighlightType type) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!book || !book->IsLastBatterRecordValid() || !characters || !characters->CurrentBatterController()) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const int myIndex = global ? global->GetMyTeamIndex() : 0;
    const HomeAway user = SideOfIndex(myIndex);
    const HomeAway other = user == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
    const BattingRecord& mine = book->GetLastBattingRecord(user);
    const BattingRecord& theirs = book->GetLastBattingRecord(other);
    // A reference into the score book: the assignments below change the book's own record.
    PvpHighlight& highlight = book->GetPvpHighlight();
    if (type == HighlightType::None || highlight.Type >= type) return;
    CopyCamRTToFinalTexture(CalcPicturSlot(type), group, type);
    if (group == CameraPositionGroup::PITCHER) {
        highlight.battingId = 0;
        highlight.battingResultType = 0;
        // The pitcher comes from the other side's last batting record, because those are the
        // batters the user's team pitched to.
        highlight.PlayerId = theirs.PitcherId;
    } else if (group == CameraPositionGroup::BATTER) {
        highlight.battingId = mine.Id;
        highlight.battingResultType = static_cast<int>(mine.Result);
        // Stored one higher than the book's count: a current inning of 8 is kept as 9.
        highlight.Inning = book->CurrentInning() + 1;
        highlight.Turn = book->CurrentTurn();
        highlight.PlayerId = mine.PlayerId;
    }
    highlight.Rbi = book->PickUpTargetRbiAll(user);
    highlight.Type = type;
}

// Resets only the kind. The saved pictures and the record's other fields stay until a new
// highlight writes over them, which no longer has to outrank the old one.
void PictureCameraController::ClearHighlight() {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I())
        book->GetPvpHighlight().Type = HighlightType::None;
}

// Judges only while the user's team is batting; a play in the field leaves the highlight as it is.
void PictureCameraController::JudgeSavingPicture_OnEndOfBatterBox() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book || !InGameUmpire::I() || !book->IsMyTeamAttack()) return;
    if (!book->IsLeadMyTeam()) {
        ClearHighlight();
        return;
    }
    if (book->IsWalkOffGame()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::WalkOff);
}

// Offers each highlight the result allows, one after another. SaveHighlight keeps the highest, so
// several may apply to one match and a later, lower one changes nothing.
void PictureCameraController::JudgeSavingPicture_OnGameSet() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book || !InGameUmpire::I()) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const int myIndex = global ? global->GetMyTeamIndex() : 0;
    const HomeAway user = SideOfIndex(myIndex);
    const HomeAway other = user == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
    book->RecalcHitAndError();
    book->PickUpCareerStats(other);
    const CareerStats stats = book->PickUpCareerStats(user);
    if (!book->IsDraw()) {
        if (book->IsLeadMyTeam()) {
            if (stats.isShutoutRelay) SaveHighlight(CameraPositionGroup::PITCHER, HighlightType::Shutout);
            // Both flags are needed: a no-hitter that let in a run does not count here.
            if (stats.isShutout && stats.isNoHitter)
                SaveHighlight(CameraPositionGroup::PITCHER, HighlightType::NoHitNoRun);
            if (book->CheckCalledGame()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::CalledGame);
            if (book->CheckSlugfest()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::HighScoreWin);
            if (book->Check3PointsDistOver()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::ThreeScoreWin);
            if (stats.isPerfectGame) SaveHighlight(CameraPositionGroup::PITCHER, HighlightType::PerfectGame);
        } else {
            if (book->IsExtraInning()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::LongMatch);
            if (book->CheckSlugfest()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::HighScoreLose);
            if (book->Check1PointsDist()) SaveHighlight(CameraPositionGroup::BATTER, HighlightType::LowScoreLose);
        }
    } else if (book->IsExtraInning()) {
        SaveHighlight(CameraPositionGroup::BATTER, HighlightType::ExtraInningDraw);
    }
}

const PictureCameraController::SavedPictureInfo& PictureCameraController::GetFinalPicture() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Must agree with CalcPicturSlot, which puts a called game in slot 1 and the rest in slot 0.
    // If a higher highlight later replaces a called game, its picture is in slot 0 and the
    // record's new kind leads there.
    const bool called = book && book->GetPvpHighlight().Type == HighlightType::CalledGame;
    return m_savedPictures[called ? 1 : 0];
}

void PictureCamera::SetTarget(Ref<SceneObject> target) {
    m_target = target;
    Look();
}

// Drops the height difference, so the camera turns but never tilts: from (0, 2, 0) to a target at
// (3, 1, 4) the direction is (3, 0, 4).
void PictureCamera::Look() {
    if (!m_target) return;
    const Vector3 own = Object().LocalPosition();
    const Vector3 target = m_target->LocalPosition();
    const Vector3 direction(target.x - own.x, 0, target.z - own.z);
    // A target straight above or below gives no direction to turn to, so the last rotation is
    // kept.
    if (direction.Length() <= 1e-5F) return;
    Object().SetLocalRotation(Quaternion::LookRotation(direction));
}

}  // namespace Korvex
