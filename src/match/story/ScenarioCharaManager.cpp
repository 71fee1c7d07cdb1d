/*
 * Turns the model numbers of a story into animated characters in two stages.
 * DownloadCharaAssetBundle collects what each number needs, hands it to two loaders and reports
 * back once both are done; LoadCharaModel then instantiates a body, finds its body and head
 * animators, gives them controllers and wraps them in an AdventureCharaAvatar. Both stages read
 * the manager's card from m_Manager, so SetManager has to come first when a manager appears. The
 * team helpers at the top pick the club for the costume, and the path helpers tie a head's place
 * in the hierarchy to its model type.
 */
#include "src/match/story/ScenarioCharaManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "src/avatar/AvatarConstants.h"
#include "src/avatar/BlinkEyeAvatar.h"
#include "src/core/base/Debug.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(ScenarioCharaManager)

namespace {

using Adventure::CHARA_MODEL_TYPE;

std::string HeadPath(std::string_view head) {
    return std::string(AvatarBonePath::HeadAttachRoot) + "/" + std::string(head);
}

// The same number requests the reporter's bundle and builds the reporter, so that the model built
// is the one that was loaded.
constexpr int kReporter = 1;
constexpr auto kStadium = static_cast<uint32_t>(FieldType::LocalStudium);
constexpr Vector3 kInstructionCameraPosition{0, -0.4F, -3.2F};
constexpr const char* kAvatarBodyName = "avt_body(Clone)";

// For the number 99 this logs "未知のCHARA_MODEL_TYPE(99)です。", which says that the type is unknown.
// It only reports; each caller goes on with its own fallback.
void LogUnknown(CHARA_MODEL_TYPE type) {
    Debug::LogError(Format("未知の{0}({1})です。", "CHARA_MODEL_TYPE", static_cast<int>(type)));
}

// The reporter does not count as a girl here, because BodyController makes a file name from a
// girl's number while the reporter borrows the controller of AdvGirl01.
bool IsGirl(CHARA_MODEL_TYPE type) {
    return type == CHARA_MODEL_TYPE::GIRL01 || type == CHARA_MODEL_TYPE::GIRL02 || type == CHARA_MODEL_TYPE::GIRL03;
}

/// The body controller of a model; the face controller of each comes separately.
std::string BodyController(CHARA_MODEL_TYPE type) {
    // The number is padded to two digits, so 2 gives AdvGirl02.controller. The same pattern builds
    // the names in DownloadCharaAssetBundle, and the two must agree.
    if (IsGirl(type)) return Format("AdvGirl{0:D2}.controller", static_cast<int>(type));
    if (type == CHARA_MODEL_TYPE::REPORTER) return "AdvGirl01.controller";
    return "AdvCoach.controller";
}

std::string FaceController(CHARA_MODEL_TYPE type) {
    return type == CHARA_MODEL_TYPE::MANAGER ? "AdvCoachFacial.controller" : "AdvGirlFacial.controller";
}

// Gives NONE while there is no global data or no user in it.
Baseball::Team UserTeam() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->User() ? global->User()->teamId : Baseball::Team::NONE;
}

/// The real club of the user's team, which dresses the manager.
Baseball::Team CostumeTeam() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global) {
        // Without global data or a team of the user's own, the user's teamId is taken instead,
        // which can itself be NONE.
        if (const std::shared_ptr<TeamInfo> team = global->GetMyTeamInfo()) return team->RealTeamType();
    }
    return UserTeam();
}

}  // namespace

// These paths are built at run time during static initialisation, so a static initialiser in
// another source file cannot count on them being filled.
const std::string ScenarioCharaManager::GIRL01_HEAD_PATH = HeadPath("avt_head_fan_01(Clone)");
const std::string ScenarioCharaManager::GIRL02_HEAD_PATH = HeadPath("avt_head_fan_02(Clone)");
const std::string ScenarioCharaManager::GIRL03_HEAD_PATH = HeadPath("avt_head_fan_03(Clone)");
const std::string ScenarioCharaManager::REPORTER_HEAD_PATH = HeadPath("avt_head_rep_01(Clone)");
// This one stays a pattern until it is formatted: profile 123 and bundle 4 give a head named
// 0000123_4(Clone).
const std::string ScenarioCharaManager::MANAGER_HEAD_PATH = HeadPath("{0:D7}_{1}(Clone)");

// Both are defaulted here and not in the header, where CharacterBuilder is only declared:
// destroying the unique_ptr member needs the complete type.
ScenarioCharaManager::ScenarioCharaManager() = default;
ScenarioCharaManager::~ScenarioCharaManager() = default;

void ScenarioCharaManager::DownloadCharaMotionAssetBundle() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestLoadingAssetBundles({"Motion/Girl", "Motion/Coach"});
    }
}

// Walks the list once to gather the requests and starts the loaders only afterwards. An unknown
// number is logged and skipped, and the rest still load.
void ScenarioCharaManager::DownloadCharaAssetBundle(const std::vector<int>& modelNumList, Action onComplete) {
    m_ModelNumList = modelNumList;
    const Ref<AvatarNpcLoader> loader = Object().AddComponent<AvatarNpcLoader>();
    const Baseball::Team costume = CostumeTeam();
    std::vector<int> fans;
    std::vector<std::string> animators;
    AvatarLoadManager::PlayerList players;
    const auto animator = [&animators](std::string name) {
        // Models share controllers, so a name goes in once: a girl and the reporter both ask for
        // AdvGirlFacial, but the list holds it a single time.
        if (std::ranges::find(animators, name) == animators.end()) animators.push_back(std::move(name));
    };
    for (const int number : modelNumList) {
        const auto type = static_cast<CHARA_MODEL_TYPE>(number);
        switch (type) {
            case CHARA_MODEL_TYPE::GIRL01:
            case CHARA_MODEL_TYPE::GIRL02:
            case CHARA_MODEL_TYPE::GIRL03:
                fans.push_back(number);
                animator(Format("AdvGirl{0:D2}", number));
                animator("AdvGirlFacial");
                break;
            case CHARA_MODEL_TYPE::REPORTER:
                loader->RequestReporterBundle(kReporter);
                animator("AdvGirl01");
                animator("AdvGirlFacial");
                break;
            case CHARA_MODEL_TYPE::MANAGER:
                loader->RequestManagerBundle(static_cast<int>(costume));
                // The manager's own look is loaded like a player's, from the card. Without a card
                // only the club's manager bundle is requested, and LoadCharaModel will build no
                // manager either.
                if (m_Manager) players.push_back(std::make_shared<PlayerInfo>(m_Manager, UserTeam()));
                animator("AdvCoach");
                animator("AdvCoachFacial");
                break;
            case CHARA_MODEL_TYPE::NONE: break;
            default: LogUnknown(type); break;
        }
    }
    // The girls are gathered first so that one request covers them all; with no girl in the list
    // no request is made.
    if (!fans.empty()) loader->RequestFanBundle(fans, {static_cast<int>(costume)});
    loader->RequestAnimatorBundle(animators);
    // The count is reset before either loader starts, since a step may already arrive during the
    // calls below.
    m_LoadSteps = 0;
    const Action step = Bind(this, [this, onComplete] { OnBundleLoadStep(onComplete); });
    if (const Ref<AvatarLoadManager> avatars = AvatarLoadManager::I()) {
        avatars->AssetBundleLoad(players, kStadium, step);
    } else {
        // With no avatar loader its step is counted on the spot. Otherwise the count would stop at
        // 1 and onComplete would never run.
        step();
    }
    loader->LoadAssetBundle(step, false);
}

void ScenarioCharaManager::OnBundleLoadStep(Action onComplete) {
    // The two loaders may finish in either order; the first step only counts, and the second
    // completes the download.
    if (++m_LoadSteps < 2) return;
    // The flag is set before the callback, so code run by onComplete already sees the download as
    // complete.
    m_IsAssetBundleDownloadComplete = true;
    if (onComplete) onComplete();
}

// Expects the bundles of this model to be loaded. The steps are to build the body, hang it under
// the slot root, find the two animators, give them controllers and hand them to the avatar.
Ref<AdventureCharaAvatar> ScenarioCharaManager::LoadCharaModel(CHARA_MODEL_TYPE modelType, Ref<SceneObject> charaRoot) {
    Ref<SceneObject> body;
    switch (modelType) {
        case CHARA_MODEL_TYPE::GIRL01:
        case CHARA_MODEL_TYPE::GIRL02:
        case CHARA_MODEL_TYPE::GIRL03:
            body = AvatarBuilder::InstantiateFan(static_cast<int>(UserTeam()), static_cast<int>(modelType), false);
            break;
        case CHARA_MODEL_TYPE::REPORTER: body = AvatarBuilder::InstantiateReporter(kReporter, false); break;
        case CHARA_MODEL_TYPE::MANAGER:
            if (m_Manager) {
                PlayerInfo manager(m_Manager, UserTeam());
                body = AvatarBuilder::InstantiateManager(manager, static_cast<int>(CostumeTeam()), false);
                if (body) body->AddComponent<BlinkEyeAvatar>();
            }
            break;
        case CHARA_MODEL_TYPE::NONE: break;
        default: LogUnknown(modelType); break;
    }
    if (!body) {
        // NONE, an unknown type, a manager without a card and a failed build all end here. The
        // caller still gets an avatar component to hold, but Setup has not been run on it.
        const Ref<SceneObject> empty = SceneObject::Create("Empty", charaRoot);
        return empty->AddComponent<AdventureCharaAvatar>();
    }
    // Local values are kept, so the model takes its place relative to the slot root. Without a
    // root it stays where it was built.
    if (charaRoot) body->SetParent(charaRoot, Keep::LocalValues);
    const Ref<Engine::Animator> bodyAnim = GetBodyAnim(body);
    Ref<Engine::Animator> headAnim;
    bool managerHead = false;
    if (modelType == CHARA_MODEL_TYPE::MANAGER && m_Manager && m_Manager->c) {
        const int profile = m_Manager->c->profileId;
        const int bundle = static_cast<int>(m_Manager->c->bundle);
        // The head's copy keeps its template's file name when it has one, and a player's head may have no face
        // animator of its own.
        for (const std::string& path : {Format(MANAGER_HEAD_PATH, profile, bundle),
                                        HeadPath(Format("{0:D7}_{1}.prefab(Clone)", profile, bundle))}) {
            if (const Ref<SceneObject> head = body->Find(path)) {
                headAnim = head->GetComponent<Engine::Animator>();
                // Marks the head as found even when it has no animator, which keeps the lookup
                // below from running again and logging an error for a head that is there.
                managerHead = true;
                break;
            }
        }
    }
    // The girls and the reporter have fixed head paths, so the zeros are not used for them. A
    // manager whose head was not found above is looked up as 0000000_0(Clone), and a miss is
    // logged.
    if (!headAnim && !managerHead) headAnim = GetHeadAnim(body, modelType, 0, 0);
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        if (headAnim) {
            // The face controller is set whatever the head came with, unlike the body's below,
            // which is kept when present.
            headAnim->SetController(resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController,
                                                                                FaceController(modelType)));
        }
        // A body that its template leaves without motions takes those of its kind.
        if (bodyAnim && !bodyAnim->Controller()) {
            bodyAnim->SetController(resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController,
                                                                                BodyController(modelType)));
        }
    }
    const Ref<AdventureCharaAvatar> avatar = body->AddComponent<AdventureCharaAvatar>();
    avatar->Setup(bodyAnim, headAnim);
    for (const Ref<Engine::Animator>& animator : {bodyAnim, headAnim}) {
        // Unscaled time keeps the characters moving at normal speed when the game's time scale
        // changes. Either animator may be missing.
        if (animator) animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    }
    return avatar;
}

std::string ScenarioCharaManager::GetHeadPath(CHARA_MODEL_TYPE type, int profileId, int bundle) {
    switch (type) {
        case CHARA_MODEL_TYPE::NONE: return {};
        case CHARA_MODEL_TYPE::GIRL01: return GIRL01_HEAD_PATH;
        case CHARA_MODEL_TYPE::GIRL02: return GIRL02_HEAD_PATH;
        case CHARA_MODEL_TYPE::GIRL03: return GIRL03_HEAD_PATH;
        case CHARA_MODEL_TYPE::REPORTER: return REPORTER_HEAD_PATH;
        case CHARA_MODEL_TYPE::MANAGER: return Format(MANAGER_HEAD_PATH, profileId, bundle);
        default: LogUnknown(type); return {};
    }
}

// A type without a path and a path without an object are logged alike and give null. A head that
// exists but has no animator is not logged here.
Ref<Engine::Animator> ScenarioCharaManager::GetHeadAnim(Ref<SceneObject> avatar, CHARA_MODEL_TYPE type, int profileId,
                                                        int bundle) {
    const std::string path = GetHeadPath(type, profileId, bundle);
    const Ref<SceneObject> head = avatar && !path.empty() ? avatar->Find(path) : nullptr;
    if (!head) {
        Debug::LogError("Head is nothing! Path is : " + path);
        return nullptr;
    }
    return head->GetComponent<Engine::Animator>();
}

Ref<Engine::Animator> ScenarioCharaManager::GetBodyAnim(Ref<SceneObject> avatar) {
    return avatar ? avatar->GetComponent<Engine::Animator>() : nullptr;
}

// Switches to a perspective view and places the camera relative to its parent. Nothing happens
// when no camera is assigned.
void ScenarioCharaManager::SetupInstructionCamera() {
    if (!m_CharaCamera) return;
    m_CharaCamera->SetOrthographic(false);
    m_CharaCamera->Object().SetLocalPosition(kInstructionCameraPosition);
}

void ScenarioCharaManager::SetCameraEnabled(bool enabled) {
    if (m_CharaCamera) m_CharaCamera->SetEnabled(enabled);
}

// Climbs from the object towards the root and puts each name in front, stopping below the avatar
// body. A Head under Neck under avt_body(Clone) gives "Neck/Head"; the body itself or a null gives
// an empty path. With no such body above it, the path reaches up to the topmost object.
std::string ScenarioCharaManager::GetHierarchyPath(Ref<SceneObject> self) {
    std::string path;
    for (Ref<SceneObject> node = self; node && node->Name() != kAvatarBodyName; node = node->Parent()) {
        path = path.empty() ? node->Name() : node->Name() + "/" + path;
    }
    return path;
}

void ScenarioCharaManager::End() {
    // The slot roots themselves are destroyed, not just the models put under them. The list keeps
    // its six entries, and a slot that was never assigned is skipped.
    for (Ref<SceneObject>& root : m_CharaTransFormList) {
        if (root) Destroy(*root);
    }
}

}  // namespace Korvex
