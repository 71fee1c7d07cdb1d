#include "tests/support/drive/ForcedMismatch.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/pvp/InGameNet.h"
#include "tests/support/drive/ScriptCommands.h"

namespace Testing::Drive {
namespace {

using Engine::Ref;
using Engine::SceneObject;

/// Frames that a title stands before it is photographed: the panel fades in.
constexpr int kSettleFrames = 30;

bool IsShown(const char* path) {
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    return object && object->ActiveInHierarchy();
}

}  // namespace

void ForcedMismatch::Observe() {
    const Ref<Korvex::NormalGameDirector> director = SceneObject::FindComponentInScenes<Korvex::NormalGameDirector>();
    const bool inResult = director && director->CurrentState() == Korvex::InGameState::Result;
    if (inResult && !m_InResult && m_Left > 0 && Korvex::InGameNet::IsGuest() && !Korvex::InGameNet::IsStandAlone()) {
        if (const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I()) {
            book->AddScore(1, Korvex::HomeAway::AWAY);
            --m_Left;
        }
    }
    m_InResult = inResult;
    if (m_Shots.empty()) return;
    const bool notice = IsShown("MatchScreens/Screens/UIDiscussion/Root/ProgressTitle");
    const bool verdict = IsShown("MatchScreens/Screens/UIDiscussion/Root/ResultTitle");
    if (notice && m_NoticeFrames == 0) ++m_Discussions;
    m_NoticeFrames = notice ? m_NoticeFrames + 1 : 0;
    m_VerdictFrames = verdict ? m_VerdictFrames + 1 : 0;
    const std::string number = std::to_string(m_Discussions);
    if (m_NoticeFrames == kSettleFrames) ScriptCommands::Screenshot(m_Shots / ("discussion-" + number + ".png"));
    if (m_VerdictFrames == kSettleFrames) ScriptCommands::Screenshot(m_Shots / ("verdict-" + number + ".png"));
}

}  // namespace Testing::Drive
