#include "tests/support/drive/ForcedMismatch.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/math/MathFunctions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/online/IMatchSync.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetGameState.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/ScriptCommands.h"

namespace Testing::Drive {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Korvex::Vector3;

/// Frames that a title stands before it is photographed: the panel fades in.
constexpr int kSettleFrames = 30;

/// The umpires stand at least this far apart on the ground, as four people who talk in a ring do.
constexpr float kLeastApart = 1.0f;
/// An umpire's height, from his feet to the top of his cap.
constexpr float kUmpireHeight = 1.8f;
/// How far an umpire may be turned away from the middle of the ring, in degrees.
constexpr float kMostTurnedAway = 30.0f;

constexpr const char* kPlatePath = "MatchScreens/Screens/UIDiscussion/Root/Plate";

bool IsShown(const char* path) {
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    return object && object->ActiveInHierarchy();
}

/// The body of each umpire that is in the discussion: the plate umpire first, then the base umpires by their bases.
std::vector<Ref<SceneObject>> UmpireBodies() {
    std::vector<Ref<SceneObject>> bodies;
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    if (!characters) return bodies;
    const auto add = [&bodies](Ref<Korvex::GameCharacterController> umpire) {
        const Ref<Engine::Animator> animator = umpire ? umpire->MyAnimator() : nullptr;
        if (animator && animator->Object().ActiveInHierarchy()) bodies.emplace_back(&animator->Object());
    };
    add(characters->UmpireController());
    for (const Ref<Korvex::BaseUmpireControllerSkelton>& umpire : characters->BaseUmpireSlots()) add(umpire);
    return bodies;
}

/// The four umpires of the discussion stand apart in its picture, head to feet above the notice's plate, each turned to
/// the middle of their ring.
void CheckHuddle() {
    const std::vector<Ref<SceneObject>> bodies = UmpireBodies();
    const Ref<Korvex::InGameCameraController> cameras = Korvex::InGameCameraController::I();
    const Ref<Engine::Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (bodies.size() != 4 || !camera) {
        throw ScriptCommands::Failure{"the discussion shows " + std::to_string(bodies.size()) + " umpires" +
                                      (camera ? "" : " and no camera")};
    }
    const std::optional<Engine::Rect> plate = ScreenRectOf(kPlatePath);
    if (!plate) throw ScriptCommands::Failure{std::string(kPlatePath) + " is not drawn"};
    const Engine::Rect screen = camera->PixelRect();
    Vector3 middle;
    for (const Ref<SceneObject>& body : bodies) middle = middle + body->Position() * 0.25f;
    std::ostringstream faults;
    for (size_t one = 0; one < bodies.size(); ++one) {
        const Vector3 at = bodies[one]->Position();
        for (size_t other = one + 1; other < bodies.size(); ++other) {
            const Vector3 gap = bodies[other]->Position() - at;
            const float apart = std::hypot(gap.x, gap.z);
            if (apart < kLeastApart)
                faults << " umpires " << one << " and " << other << " stand " << apart << " m apart;";
        }
        for (const float height : {0.0f, kUmpireHeight}) {
            const Vector3 seen = camera->WorldToScreenPoint(at + Vector3(0, height, 0));
            if (seen.z <= 0 || seen.x < screen.XMin() || seen.x > screen.XMax() || seen.y < plate->YMax() ||
                seen.y > screen.YMax()) {
                faults << " umpire " << one << "'s " << (height > 0 ? "head" : "feet") << " at (" << seen.x << ", "
                       << seen.y << ") lie outside the picture above the plate;";
            }
        }
        const Vector3 facing = bodies[one]->Forward();
        const Vector3 toMiddle = middle - at;
        const float turned = std::abs(std::remainder(
            (std::atan2(facing.x, facing.z) - std::atan2(toMiddle.x, toMiddle.z)) * Engine::Math::Rad2Deg, 360.0f));
        if (turned > kMostTurnedAway)
            faults << " umpire " << one << " is turned " << turned << " degrees from the ring;";
    }
    if (!faults.str().empty()) throw ScriptCommands::Failure{"in the umpires' discussion" + faults.str()};
}

/// The liar's Go of the result's barrier, owed since he lied of the play, sent once his view of it has gone and the
/// other member's has come, whichever is the later.
void SendOwedGo(bool mine, bool& owed, bool& sent) {
    Korvex::IMatchSync* sync = Korvex::MatchNet::Sync();
    if (!owed || !sync || Korvex::MatchNet::IsStandAlone()) return;
    if (mine) sent = true;
    if (!sent || !sync->IsReceivedMatchStatus()) return;
    owed = false;
    sent = false;
    sync->SendGo(Korvex::InGameState::Result);
    Engine::Log::Warning(std::string("[Drive] the liar let both pass the play's barrier as ") +
                         (mine ? "his view of it went, after the other's" : "the other's view of it came, after his"));
}

/// The side of this client's user: the home side's is the second team.
Korvex::HomeAway OwnSide() {
    const Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    return global && global->GetMyTeamIndex() == 1 ? Korvex::HomeAway::HOME : Korvex::HomeAway::AWAY;
}

}  // namespace

void ForcedMismatch::Observe() {
    const Ref<Korvex::NormalGameDirector> director = SceneObject::FindComponentInScenes<Korvex::NormalGameDirector>();
    const bool inResult = director && director->CurrentState() == Korvex::InGameState::Result;
    const bool liar = m_Liar == Liar::Host ? Korvex::InGameNet::IsHost() : Korvex::InGameNet::IsGuest();
    // Set again each frame: the engine's reset forgets it.
    if (m_EarlyGo && liar) {
        Korvex::NetGameState::WatchViewsForTest(
            [owed = m_GoOwed, sent = m_ViewSent](bool mine) { SendOwedGo(mine, *owed, *sent); });
    }
    if (inResult && !m_InResult && m_Left > 0 && liar && !Korvex::InGameNet::IsStandAlone()) {
        if (const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I()) {
            book->AddScore(1, m_Liar == Liar::Host ? OwnSide() : Korvex::HomeAway::AWAY);
            --m_Left;
            *m_GoOwed = m_EarlyGo;
            *m_ViewSent = false;
        }
    }
    m_InResult = inResult;
    const bool notice = IsShown("MatchScreens/Screens/UIDiscussion/Root/ProgressTitle");
    const bool verdict = IsShown("MatchScreens/Screens/UIDiscussion/Root/ResultTitle");
    if (notice && m_NoticeFrames == 0) ++m_Discussions;
    m_NoticeFrames = notice ? m_NoticeFrames + 1 : 0;
    m_VerdictFrames = verdict ? m_VerdictFrames + 1 : 0;
    const std::string number = std::to_string(m_Discussions);
    if (!m_Shots.empty() && m_NoticeFrames == kSettleFrames)
        ScriptCommands::Screenshot(m_Shots / ("discussion-" + number + ".png"));
    if (!m_Shots.empty() && m_VerdictFrames == kSettleFrames)
        ScriptCommands::Screenshot(m_Shots / ("verdict-" + number + ".png"));
    if (m_NoticeFrames == kSettleFrames) CheckHuddle();
}

}  // namespace Testing::Drive
