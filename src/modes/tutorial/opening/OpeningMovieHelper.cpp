/*
 * Builds the bundle and asset names that depend on the tutorial stadium, measures how long an
 * object's animation runs, and requests what the opening movies need. A static initialiser hands
 * the loader to the match tutorial's hooks, so the match can start it without naming this class.
 * The loader first walks the cuts of the movie data, then adds fixed bundles, audio, the stage and
 * the user's team logos. It only places requests and waits for none of them.
 */
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/modes/tutorial/TutorialGameDirector.h"
#include "src/modes/tutorial/opening/OpeningMovieData.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

constexpr std::array kMovies{"Data/OpeningMovie_01", "Data/OpeningMovie_02", "Data/OpeningMovie_03"};

int StadiumNumber() {
    return static_cast<int>(TutorialGameDirector::GetTutorialStadium());
}

}  // namespace

// The match requests the opening movies' bundles of its tutorial through this hook.
[[maybe_unused]] static const bool kAnswersTheMatch = [] {
    MatchTutorial::Install().requestOpeningBundles = &OpeningMovieHelper::OpeningAssetBundleLoad;
    return true;
}();

// Takes the longest clip and not the sum: clips of 1.5 and 2.0 seconds give 2.0. Empty clip slots
// are passed over.
float OpeningMovieHelper::GetClipLength(const std::shared_ptr<Engine::AnimatorController>& rac) {
    float length = 0;
    if (!rac) return length;
    for (const auto& clip : rac->Clips()) {
        if (clip) length = std::max(length, clip->Length());
    }
    return length;
}

// An own animator without a controller does not end the search. Below the object the first
// controller found decides, even if a later one has longer clips.
float OpeningMovieHelper::GetAnimatorTime(const Ref<SceneObject>& obj) {
    if (!obj) return 0;
    if (const Ref<Engine::Animator> own = obj->GetComponent<Engine::Animator>(); own && own->Controller()) {
        return GetClipLength(own->Controller());
    }
    for (const Ref<Engine::Animator>& animator : obj->GetComponentsInChildren<Engine::Animator>()) {
        if (animator && animator->Controller()) return GetClipLength(animator->Controller());
    }
    return 0;
}

// The number is padded to two digits: for stadium 3, "Effects/ef-Opening" becomes
// "Effects/ef-Opening/stg_03".
std::string OpeningMovieHelper::GetFieldAssetBundleName(std::string_view name) {
    return Format("{0}/stg_{1:D2}", std::string(name), StadiumNumber());
}

std::string OpeningMovieHelper::GetFieldAssetName(std::string_view name) {
    return Format("stg_{0:D2}_{1}", StadiumNumber(), std::string(name));
}

void OpeningMovieHelper::OpeningAssetBundleLoad() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    for (const char* path : kMovies) {
        const std::shared_ptr<OpeningMovieData> movie = resources->Load<OpeningMovieData>(path);
        // A movie whose data does not load is passed over, and the others are still requested.
        if (!movie) continue;
        for (OpeningMovieData::CutSceneData& cut : movie->CutSceneDataList()) {
            for (OpeningMovieData::OpeningObject& object : cut.Objects) {
                if (!object.GetAssetBundleName().empty())
                    resources->RequestLoadingAssetBundle(object.GetAssetBundleName());
            }
        }
    }
    for (const std::string& bundle : {GetFieldEffectAssetBundleName(), std::string("InGame/Tutorial"),
                                      std::string("Effects/ef-InGame"), std::string("Effects/ef-Opening")}) {
        resources->RequestLoadingAssetBundle(bundle);
    }
    for (const char* audio :
         {"Audio/Gacha", "Audio/Quest", "Audio/Opening", "Audio/Stadium/Common", "Audio/Title", "Audio/Tutorial"}) {
        resources->RequestAudioLoadingAssetBundle(audio);
    }
    // The sky is fixed to night, so no other form of the stage is requested here.
    resources->RequestLoadingAssetBundle(
        Format("InGame/Models/Stage/{0}",
               StageBuilder::GetStageName(TutorialGameDirector::GetTutorialStadium(), SkyType::Night)));
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The conditional yields a temporary pointer, which the reference keeps alive for the whole
    // block. Without a user the team is unknown and no logo is requested.
    if (const std::shared_ptr<UserModel>& user = global ? global->User() : nullptr) {
        const int team = static_cast<int>(user->teamId);
        // Team 7 gives "Common/Logos/07/swish" and so on.
        for (const char* logo : {"Common/Logos/{0:D2}/swish", "Common/Logos/{0:D2}/primary128",
                                 "Common/Logos/{0:D2}/primary256", "Common/Logos/{0:D2}/symbol128"}) {
            resources->RequestLoadingAssetBundle(Format(logo, team));
        }
    }
}

}  // namespace Korvex
