/*
 * Builds and drives what the lobby shows: the main screen, the dialog, one avatar per side, the
 * club emblems and the logo swish. LoadAnimator must finish before avatars are built, and
 * SetupCommon comes before the screens because it creates the dialog and subscribes to the relay.
 * SetupPvpWait then fills this client's side and ShowMatching the opponent's, both through
 * ChangeAvatar. Slot 0 of the per-side arrays is this client and slot 1 the opponent. Loads report
 * through shared counters or flags that routines poll frame by frame.
 */
#include "src/pvp/lobby/PvpUIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "src/audio/SoundManager.h"
#include "src/avatar/AvatarConstants.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/System.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/builders/CharacterUtil.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/lobby/LobbyHome.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/pvp/lobby/UIPvpMain.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

REGISTER(PvpUIManager)
REGISTER(PvpUIManager::AnimatorAssetLoader)

namespace {

constexpr int kCharacterLayer = 14;
constexpr int kUi3DLayer = 8;
// Sizes the hash table and also bounds the index of a greeting, so valid greetings are 0 to 3.
constexpr int kGreetings = 4;

/// The animator states by role index: 0 for a pitcher, 1 for anyone else.
struct StateHashes {
    std::array<std::array<int, kGreetings>, 2> greeting{};
    std::array<int, 2> idle{};
    std::array<int, 2> idleBefore{};

    // The names carry the layer and the role, so role 0 with greeting 2 hashes "Base
    // Layer.Pitcher.Greeting2". The full path is needed because GreetingWait compares these values
    // with the avatar's full path hash.
    StateHashes() {
        const char* roles[] = {"Pitcher", "Batter"};
        for (int r = 0; r < 2; ++r) {
            const std::string base = std::string("Base Layer.") + roles[r] + ".";
            for (int g = 0; g < kGreetings; ++g)
                greeting[r][g] = Engine::NameHash(base + "Greeting" + std::to_string(g));
            idle[r] = Engine::NameHash(base + "Idle");
            idleBefore[r] = Engine::NameHash(base + "IdleBefore");
        }
    }
};

// The table is built once, on the first call, and shared by all avatars.
const StateHashes& Hashes() {
    static const StateHashes hashes;
    return hashes;
}

constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

bool IsFriendRoom() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->isFriendRoom();
}

/// The effect of a club's family, the first club's for a value that is no club.
PvpEffectType ClubEffect(int family, Baseball::Team team) {
    const int club = static_cast<int>(team);
    // Family 10300 with club 7 gives 10307, OpponentAnchors; club 0 or 13 gives 10301,
    // OpponentFoxes.
    return static_cast<PvpEffectType>(family + (club >= 1 && club <= 12 ? club : 1));
}

}  // namespace

// Clears the local transform, so the screen sits exactly on its parent whatever its prefab holds.
// It stands outside the unnamed namespace and so can be linked from other units.
void PlaceUnder(SceneObject& screen) {
    screen.SetLocalPosition({0, 0, 0});
    screen.SetLocalRotation(Quaternion::Identity);
    screen.SetLocalScale({1, 1, 1});
}

namespace {

// Walks inactive nodes as well, so a part that is switched on later is already on the right layer.
void PutOnLayer(const Ref<SceneObject>& object, int layer) {
    for (const Ref<SceneObject>& node : object->Subtree(Inactive::Include)) node->SetLayer(layer);
}

}  // namespace

// Removes each ".controller" and puts the prefix in front: "abc.controller" becomes the prefix, a
// slash and "abc". LoadAnimatorRoutine finds the loaded bundles through this same function, so
// both must keep one naming rule.
std::string PvpUIManager::AnimatorAssetLoader::GetAssetBundleName(const std::string& assetName) {
    std::string name = assetName;
    for (size_t at = name.find(".controller"); at != std::string::npos; at = name.find(".controller")) {
        name.erase(at, std::string(".controller").size());
    }
    return std::string(ASSET_BUNDLE_PREFIX) + "/" + name;
}

// The paths are kept in the member because OnFailed needs them to start the same load again.
void PvpUIManager::AnimatorAssetLoader::Load(std::vector<std::string> paths) {
    m_loadPaths = std::move(paths);
    StartLoading(ASSET_BUNDLE_PREFIX, m_loadPaths);
}

void PvpUIManager::AnimatorAssetLoader::OnFailed(Network::ErrorCode errorCode) {
    const std::vector<std::string> paths = m_loadPaths;
    // The failure choice may be answered much later; the reference lets the retry see whether the
    // loader still exists.
    const Ref<AnimatorAssetLoader> self(this);
    ShowLoadFailure(
        errorCode,
        [self, paths] {
            if (self) self->Load(paths);
        },
        [] { System::ForceJumpToTitle(); });
}

// Puts both slots back to empty. The creating flags matter most here: one left true would make the
// next ChangeAvatarRoutine wait.
void PvpUIManager::Initialize() {
    m_effectEmblems = {};
    m_Avatars = {};
    m_PlayerInfos = {};
    m_isCreatingAvatar = {};
    m_tmpGreeting = 0;
}

void PvpUIManager::OnDestroyed() {
    // Routines stop first, so none resumes and touches the objects destroyed below.
    StopAllRoutines();
    // m_Dialog is a component; its whole scene object has to be destroyed, not the component
    // alone.
    if (m_Dialog) Destroy(Ref<SceneObject>(&m_Dialog->Object()));
    m_Dialog = nullptr;
    if (m_logoEffect) Destroy(m_logoEffect);
    for (const Ref<SceneObject>& emblem : m_effectEmblems) {
        if (emblem) Destroy(emblem);
    }
    m_effectEmblems = {};
    // Counterpart of the Subscribe in SetupCommon; without it the relay would keep a listener that
    // is gone.
    if (RealtimeManager::IsValid()) RealtimeManager::I()->Unsubscribe(this);
    m_outGameAnimatorRight = nullptr;
    m_outGameAnimatorLeft = nullptr;
    m_outGameFaceAnimator = nullptr;
    SingletonComponent::OnDestroyed();
}

void PvpUIManager::LoadAnimator(Action onComplete) {
    StartRoutine(LoadAnimatorRoutine(std::move(onComplete)));
}

Routine PvpUIManager::LoadAnimatorRoutine(Action onComplete) {
    // The order is fixed: loaded[0] becomes the right-hand controller, loaded[1] the left-hand one
    // and loaded[2] the face.
    const std::vector<std::string> names = {AnimatorRightName, AnimatorLeftName, FaceAnimatorName};
    m_AnimatorAssetLoader = Object().AddComponent<AnimatorAssetLoader>();
    m_AnimatorAssetLoader->Load(names);
    while (m_AnimatorAssetLoader && !m_AnimatorAssetLoader->IsLoadComplete()) co_await NextFrame();
    std::array<std::shared_ptr<Engine::AnimatorController>, 3> loaded;
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    for (size_t i = 0; i < names.size(); ++i) {
        std::string name = names[i];
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // When the name has no ".controller", find returns npos and substr keeps the whole name.
        std::string asset = name.substr(0, name.find(".controller"));
        if (bundles) {
            loaded[i] = Engine::AssetCast<Engine::AnimatorController>(
                bundles->Get(AnimatorAssetLoader::GetAssetBundleName(name), asset));
        }
    }
    m_outGameAnimatorRight = loaded[0];
    m_outGameAnimatorLeft = loaded[1];
    m_outGameFaceAnimator = loaded[2];
    // Runs even if a controller was not found and stayed null, so the scene's load step goes on.
    if (onComplete) onComplete();
}

// The dialog is optional: if its prefab does not load, m_Dialog stays null and OpenDialog answers
// at once instead.
void PvpUIManager::SetupCommon() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (resources && resources->Load("Prefabs/UI/UIDialog")) {
        const Ref<SceneObject> dialog = resources->InstantiateSceneObject("Prefabs/UI/UIDialog", m_uiGachaRootDialog);
        if (dialog) {
            dialog->SetLocalPosition({0, 0, 0});
            dialog->SetLocalScale({1, 1, 1});
            m_Dialog = dialog->GetComponent<UIDialog>();
            if (m_Dialog) m_Dialog->SetDisableDoF(true);
        }
    }
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->Subscribe(this);
    // Cleared before it is filled, so a second setup does not list a camera twice.
    m_Cameras.clear();
    if (m_uiRoot) {
        for (const Ref<Engine::UICamera>& camera : m_uiRoot->GetComponentsInChildren<Engine::UICamera>()) {
            if (const Ref<Engine::Camera> body = camera->GetComponent<Engine::Camera>()) m_Cameras.push_back(body);
        }
    }
}

// In a friend room the stadium comes from the room, otherwise from the user's own selection; 0
// stands when neither is there. The screen is created before the routine starts, because the
// routine fills it.
void PvpUIManager::SetupPvpWait(std::shared_ptr<PlayerInfo> my) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    int stadiumId = 0;
    if (IsFriendRoom()) {
        if (global && global->GetQuickRoomInfo()) stadiumId = static_cast<int>(global->GetQuickRoomInfo()->stadiumId);
    } else if (global && global->SelectStadium()) {
        stadiumId = static_cast<int>(global->SelectStadium()->id);
    }
    // Kept for SwishRoutine, which loads the logo of this team later.
    if (my && my->Team()) m_myTeam = static_cast<Baseball::Team>(my->Team()->RealTeamId());
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        m_UiPvpMain = resources->Instantiate<UIPvpMain>(IO::Category::UI, "UIPvpMain", m_uiRoot);
    }
    if (m_UiPvpMain) {
        PlaceUnder(m_UiPvpMain->Object());
        m_UiPvpMain->Initialize(stadiumId);
    }
    // The handle is kept so that StopOwnSide can end the wait before it covers home and fills the
    // screen.
    m_OwnSide = StartRoutine(OwnSideRoutine(std::move(my), stadiumId));
}

// Ends only the waiting routine. The avatar change and the asset loads were started separately;
// their late callbacks still find the counter, since they share its ownership.
void PvpUIManager::StopOwnSide() {
    m_OwnSide.Stop();
}

Routine PvpUIManager::OwnSideRoutine(std::shared_ptr<PlayerInfo> my, int stadiumId) {
    // One count each for the avatar, the stadium asset and the background. The counter is shared
    // because callbacks may come after this routine has ended.
    auto counter = std::make_shared<int>(3);
    // Takes any arguments, since it serves as both success and failure callback. A failed load
    // therefore counts as done and cannot hold up the lobby; without a bundle manager 3 - 2 leaves
    // just the avatar to wait for.
    const auto done = [counter](auto&&...) { --*counter; };
    ChangeAvatar(my, HomeAway::AWAY, [counter](Ref<GameCharacterAvatar>) { --*counter; });
    if (const Ref<AssetBundleManager> bundles = AssetBundleManager::I()) {
        // The id is written with two digits, so stadium 7 asks for "07".
        bundles->LoadAsync(StadiumPath, Format("{0:D2}", stadiumId), done, done);
        bundles->LoadAsync(BackGroundPath, BackGroundName, done, done);
    } else {
        *counter -= 2;
    }
    while (*counter > 0) co_await NextFrame();
    // Reached only when all three counts are in, so home stays in view until the lobby has
    // something to show.
    LobbyHome::CoverHome();
    if (m_UiPvpMain) m_UiPvpMain->SetupMy(my);
}

void PvpUIManager::SetupMatchingTransform() {
    for (int i = 0; i < 2; ++i) {
        // Mirrors the two cameras: slot 0 stands at x = 1 turned by -42 degrees, slot 1 at x = -1
        // turned by 42. The size checks allow lists with fewer than two entries.
        const float c = i == 0 ? 1.0f : -1.0f;
        if (i < static_cast<int>(m_uiCharaRoot.size()) && m_uiCharaRoot[i]) {
            m_uiCharaRoot[i]->SetLocalPosition({0, 0, 0});
        }
        if (i < static_cast<int>(m_uiCharaCameraRoot.size()) && m_uiCharaCameraRoot[i]) {
            m_uiCharaCameraRoot[i]->SetLocalPosition({c, 1.2f, -1.14f});
            m_uiCharaCameraRoot[i]->SetLocalEulerAngles({0, -42 * c, 0});
        }
    }
    if (m_uiCharaRoot.size() > 1) {
        // The characters' turns are written out because 120 and -130 are not mirror images and
        // cannot be derived from c.
        if (m_uiCharaRoot[0]) m_uiCharaRoot[0]->SetLocalEulerAngles({0, 120, 0});
        if (m_uiCharaRoot[1]) m_uiCharaRoot[1]->SetLocalEulerAngles({0, -130, 0});
    }
}

void PvpUIManager::ShowReturnButton(Action onCancel) {
    if (!m_UiPvpMain) return;
    m_UiPvpMain->ShowBackButton();
    m_UiPvpMain->SetOnCancel(std::move(onCancel));
}

void PvpUIManager::HideReturnButton() {
    if (!m_UiPvpMain) return;
    m_UiPvpMain->HideBackButton();
    // Drops the callback along with the button, so a late press cannot cancel and the objects it
    // captured are let go.
    m_UiPvpMain->SetOnCancel(nullptr);
}

void PvpUIManager::StartCountDown() {
    if (m_UiPvpMain) m_UiPvpMain->StartCountDown();
}

void PvpUIManager::SetCount(int count) {
    if (m_UiPvpMain) m_UiPvpMain->SetCount(count);
}

// Without a dialog onResult runs at once, so a flow that waits for the answer still goes on. With
// one, any result leads to the same callback.
void PvpUIManager::OpenDialog(const std::string& title, const std::string& message, Action onResult) {
    if (!m_Dialog) {
        if (onResult) onResult();
        return;
    }
    m_Dialog->SetDisableDoF(true);
    m_Dialog->Open(title, message, UIDialog::Type::Ok, [onResult](UIDialog::Result) {
        if (onResult) onResult();
    });
}

void PvpUIManager::ShowMatching(const UIPvpMainOpponentInfo& opponent) {
    // Remembered for the right-hand logo of the swish, so ShowMatching has to come before
    // PlaySwishEffect.
    if (opponent.user) m_opponentTeam = opponent.user->teamId;
    // A copy is needed: the callback runs after the avatar is built, when the caller's reference
    // may no longer be valid.
    const UIPvpMainOpponentInfo info = opponent;
    ChangeAvatar(opponent.pi, HomeAway::HOME, Bind(this, [this, info](Ref<GameCharacterAvatar>) {
                     if (m_UiPvpMain) m_UiPvpMain->SetupOpponent(info);
                 }));
}

// Two passes set the priority: if the second card is the next pitcher and the fifth is marked
// starter, the fifth wins. With neither in the deck the leader is returned, which may be null.
CardPtr PvpUIManager::GetStarterInfo(const CardList& deck, const CardPtr& leader) {
    for (const CardPtr& card : deck) {
        if (card && card->starter) return card;
    }
    for (const CardPtr& card : deck) {
        if (card && card->CurrentDeck() && card->CurrentDeck()->nextPitcher) return card;
    }
    return leader;
}

std::shared_ptr<PlayerInfo> PvpUIManager::GetStarterInfo(const CardList& deck, Baseball::Team team,
                                                         const CardPtr& leader) {
    // Uses the same choice as the card version; no card at all gives a null PlayerInfo.
    const CardPtr card = GetStarterInfo(deck, leader);
    return card ? std::make_shared<PlayerInfo>(card, team) : nullptr;
}

// Turns the side into an array slot and starts the routine. onComplete receives the slot's avatar,
// also when nothing had to be rebuilt.
RoutineHandle PvpUIManager::ChangeAvatar(std::shared_ptr<PlayerInfo> playerInfo, HomeAway side,
                                         Callback<void(Ref<GameCharacterAvatar>)> onComplete) {
    return StartRoutine(
        ChangeAvatarRoutine(std::move(playerInfo), static_cast<int>(GetIndex(side)), std::move(onComplete)));
}

// First waits for a build in progress on either side. Then it replaces the slot's avatar, unless
// the same player already stands there or playerInfo is null; in those cases the present avatar is
// reported unchanged.
Routine PvpUIManager::ChangeAvatarRoutine(std::shared_ptr<PlayerInfo> playerInfo, int side,
                                          Callback<void(Ref<GameCharacterAvatar>)> onComplete) {
    while (m_isCreatingAvatar[0]) co_await NextFrame();
    while (m_isCreatingAvatar[1]) co_await NextFrame();
    const size_t s = static_cast<size_t>(side);
    bool built = false;
    // The test for an existing avatar matters: after a build that produced none, the same player
    // is tried again rather than taken as present.
    const bool same = playerInfo && m_PlayerInfos[s] && m_PlayerInfos[s]->Id() == playerInfo->Id() && m_Avatars[s];
    if (!same && playerInfo) {
        if (m_Avatars[s]) Destroy(Ref<SceneObject>(&m_Avatars[s]->Object()));
        // The slot stays empty while the new model loads; a greeting for this side in that time is
        // logged and not played.
        m_Avatars[s] = nullptr;
        // Must be cleared again after the build, as the other avatar changes wait on it.
        m_isCreatingAvatar[s] = true;
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const uint32_t stadium = global && global->User() ? static_cast<uint32_t>(global->User()->teamId) : uint32_t{0};
        auto loaded = std::make_shared<bool>(false);
        LoadCharaResource(playerInfo, stadium, [loaded] { *loaded = true; });
        while (!*loaded) co_await NextFrame();
        while (AvatarLoadManager::IsValid() && !AvatarLoadManager::I()->IsLoaded()) co_await NextFrame();
        CreateAvatar(playerInfo, side);
        m_isCreatingAvatar[s] = false;
        built = true;
    }
    // CreateAvatar can return without a model, so the slot is checked before it is animated.
    if (built && m_Avatars[s] && m_PlayerInfos[s]) {
        m_Avatars[s]->SetAnimPlay(Hashes().idle[RoleTypeToIndex(m_PlayerInfos[s]->PrimaryFieldRole())],
                                  kNegativeInfinity, 1);
    }
    if (onComplete) onComplete(m_Avatars[s]);
}

void PvpUIManager::LoadCharaResource(std::shared_ptr<PlayerInfo> pi, uint32_t stadium, Action onComplete) {
    StartRoutine(LoadCharaResourceRoutine(std::move(pi), stadium, std::move(onComplete)));
}

Routine PvpUIManager::LoadCharaResourceRoutine(std::shared_ptr<PlayerInfo> pi, uint32_t stadium, Action onComplete) {
    const Ref<AvatarLoadManager> loader = AvatarLoadManager::I();
    // Nothing to load counts as finished, otherwise ChangeAvatarRoutine would wait without end.
    if (!loader || !pi) {
        if (onComplete) onComplete();
        co_return;
    }
    auto finished = std::make_shared<bool>(false);
    loader->LoadCharaAssetBundle({pi}, stadium, [finished] { *finished = true; });
    while (!*finished) co_await NextFrame();
    if (onComplete) onComplete();
}

// Builds the model under the side's root, dresses it for its role and only then enters it in the
// slot. If the loader, the root or the model is lacking it returns early and the slot stays empty.
void PvpUIManager::CreateAvatar(const std::shared_ptr<PlayerInfo>& playerInfo, int side) {
    const size_t s = static_cast<size_t>(side);
    const Ref<AvatarLoadManager> loader = AvatarLoadManager::I();
    const Ref<SceneObject> root = s < m_uiCharaRoot.size() ? m_uiCharaRoot[s] : nullptr;
    if (!loader || !root) return;
    const Ref<GameCharacterAvatar> avatar =
        loader->CreateCharaModel(*playerInfo, root, AvatarCategory::OutGame, HomeAway::HOME, false, true);
    if (!avatar) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> capObject =
        resources ? resources->Instantiate(IO::Category::Cap, "itm_met.prefab") : nullptr;
    const Ref<CapAndHelmetControllerSkelton> cap =
        capObject ? capObject->AddComponent<CapAndHelmetControllerSkelton>() : nullptr;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> myTeam = global ? global->GetMyTeamInfo() : nullptr;
    const uint32_t stadium = myTeam ? static_cast<uint32_t>(myTeam->RealTeamId()) : 0;
    const bool pitcher = playerInfo->PrimaryFieldRole() == RoleType::Pitcher;
    // The hand that matters depends on the role: the throwing hand for a pitcher, the batting hand
    // for others. It selects the ball's bone and the animator controller below.
    const Baseball::Hand hand = pitcher ? playerInfo->PitchingHands() : playerInfo->BattingHands();
    const bool left = hand == Baseball::Hand::LEFT;
    if (pitcher) {
        if (const Ref<SceneObject> glove =
                resources ? resources->Instantiate(IO::Category::Glove, "BasicGlove") : nullptr) {
            PutOnLayer(glove, kCharacterLayer);
            avatar->AttachGlove(glove->AddComponent<BaseballGloveControllerSkelton>(), RoleType::Pitcher,
                                playerInfo->PitchingHands(), playerInfo->Glove());
        }
        if (const Ref<SceneObject> ball =
                resources ? resources->InstantiateSceneObject("Prefabs/Pool/EventBall") : nullptr) {
            // Position and rotation are cleared to sit on the bone, but the ball's own scale is
            // remembered here and put back after the change of parent.
            const Vector3 scale = ball->LocalScale();
            const Ref<SceneObject> bone = avatar->GetBone(left ? KorvexBodyBones::LeftBat : KorvexBodyBones::RightBat);
            if (bone) ball->SetParent(bone, Keep::LocalValues);
            ball->SetLocalPosition({0, 0, 0});
            ball->SetLocalRotation(Quaternion::Identity);
            ball->SetLocalScale(scale);
            PutOnLayer(ball, kCharacterLayer);
        }
        // The two arguments swap with the throwing hand: one hand takes the pitching form and the
        // other is hidden.
        if (left) {
            avatar->ChangeHand(AvatarHandType::Pitching, AvatarHandType::Hide);
        } else {
            avatar->ChangeHand(AvatarHandType::Hide, AvatarHandType::Pitching);
        }
        if (cap) avatar->AttachCapAndHelmet(cap, RoleType::Pitcher, *playerInfo, HomeAway::HOME, stadium);
    } else {
        avatar->ChangeHand(AvatarHandType::BareHands_Hold);
        if (const Ref<SceneObject> bat = resources ? resources->Instantiate(IO::Category::Bat, "Basic") : nullptr) {
            PutOnLayer(bat, kCharacterLayer);
            avatar->AttachBat(bat->AddComponent<BatControllerSkelton>(), playerInfo->BattingHands(), playerInfo->Bat(),
                              false, false);
        }
        if (cap) avatar->AttachCapAndHelmet(cap, RoleType::Batter, *playerInfo, HomeAway::HOME, stadium);
        avatar->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Hold);
        if (const Ref<SceneObject> protector =
                resources ? resources->Instantiate(IO::Category::AvatarParts, "protector/itm_batter_protect.prefab")
                          : nullptr) {
            // Anything but LEFT passes true, in line with the test for left above.
            avatar->AttachBatterProtector(protector->AddComponent<BatterProtectorControllerSkelton>(), *playerInfo,
                                          playerInfo->BattingHands() != Baseball::Hand::LEFT);
        }
    }
    if (const Ref<Engine::Animator> animator = avatar->Object().GetComponent<Engine::Animator>()) {
        // The controllers come from LoadAnimator and are shared by both sides; just the hand
        // decides between them.
        animator->SetController(left ? m_outGameAnimatorLeft : m_outGameAnimatorRight);
    }
    avatar->SetFaceAnim(m_outGameFaceAnimator);
    // Avatar and player are stored together, because the greeting code takes the role from the
    // player to choose the avatar's state.
    m_Avatars[s] = avatar;
    m_PlayerInfos[s] = playerInfo;
    // Gives the model a defined pose from the start; ChangeAvatarRoutine asks for the idle state
    // as soon as this method returns.
    avatar->SetAnimPlay(Hashes().idleBefore[RoleTypeToIndex(playerInfo->PrimaryFieldRole())], kNegativeInfinity, 1);
    avatar->SetFaceAnimPlay(side == 0 ? "Base Layer.idleBefore" : "Base Layer.idle", 0);
    // Done last, after the glove, ball, cap, bat and protector have been attached.
    CharacterUtil::ChangeLayerToCharacterLayerInChildren(avatar->Object());
}

// Swaps the world placement of the two roots and leaves the arrays alone, so slot 0 is still this
// client afterwards. A second call puts both back.
void PvpUIManager::SwapAvatarPosition() {
    if (m_uiCharaRoot.size() < 2 || !m_uiCharaRoot[0] || !m_uiCharaRoot[1]) return;
    const Vector3 position = m_uiCharaRoot[0]->Position();
    const Vector3 angles = m_uiCharaRoot[0]->EulerAngles();
    m_uiCharaRoot[0]->SetPosition(m_uiCharaRoot[1]->Position());
    m_uiCharaRoot[0]->SetEulerAngles(m_uiCharaRoot[1]->EulerAngles());
    m_uiCharaRoot[1]->SetPosition(position);
    m_uiCharaRoot[1]->SetEulerAngles(angles);
}

void PvpUIManager::PlaySwishEffect(Action onComplete) {
    const Ref<PvpManager> manager = PvpManager::I();
    if (manager && manager->effectMapping()) m_logoEffect = manager->effectMapping()->Instantiate(PvpEffectType::Logo);
    // Hidden until both logos are in place, so the effect does not show without them.
    if (m_logoEffect) m_logoEffect->SetActive(false);
    StartRoutine(SwishRoutine(std::move(onComplete)));
}

Routine PvpUIManager::SwishRoutine(Action onComplete) {
    // One count per logo. CreateLogo calls back on success, on failure and when there is no
    // parent, so the wait ends even without the effect.
    auto counter = std::make_shared<int>(2);
    const Ref<SceneObject> left = m_logoEffect ? m_logoEffect->Find("left/logo/emblem") : nullptr;
    const Ref<SceneObject> right = m_logoEffect ? m_logoEffect->Find("right/logo/emblem") : nullptr;
    // This client's club goes to the left half and the opponent's to the right.
    CreateLogo(m_myTeam, left, [counter] { --*counter; });
    CreateLogo(m_opponentTeam, right, [counter] { --*counter; });
    while (*counter >= 1) co_await NextFrame();
    if (m_logoEffect) m_logoEffect->SetActive(true);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Home::VSTeamLogo, 1, false);
    co_await Seconds(1.1f);
    // Called 1.1 seconds after the effect appears, while the effect is removed at 1.4 seconds, so
    // the caller's next step overlaps its last 0.3 seconds.
    if (onComplete) onComplete();
    co_await Seconds(0.3f);
    if (m_logoEffect) Destroy(m_logoEffect);
    m_logoEffect = nullptr;
}

// With no resource manager or no parent it reports done straight away, as there is nothing to wait
// for.
void PvpUIManager::CreateLogo(Baseball::Team teamId, Ref<SceneObject> parent, Action onComplete) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !parent) {
        if (onComplete) onComplete();
        return;
    }
    // The club is written with two digits, so club 7 loads from "Common/Logos/07/swish".
    const std::string bundle = Format("Common/Logos/{0:D2}/swish", static_cast<int>(teamId));
    // A logo that cannot be loaded counts as done, so that the count-down still ends.
    resources->LoadAsync(
        bundle, "3D_Logo.prefab",
        [parent, onComplete](Engine::AssetPtr asset) {
            const auto logo = Engine::AssetCast<SceneObject>(asset);
            // The parent is tested again because it may have been destroyed while the logo was
            // loading.
            if (logo && parent) {
                const Ref<SceneObject> copy = Engine::Instantiate(logo, parent);
                PutOnLayer(copy, kUi3DLayer);
            }
            if (onComplete) onComplete();
        },
        {}, PosType::TAIL,
        [onComplete](Network::ErrorCode) {
            if (onComplete) onComplete();
        });
}

// The family is the number before a club's first effect: 10100 with club 2 gives 10102, MineOwls.
// Without an effect mapping the slot keeps what it had.
void PvpUIManager::ShowEmblem(int family, int slot, Baseball::Team team) {
    const Ref<PvpManager> manager = PvpManager::I();
    if (!manager || !manager->effectMapping()) return;
    const Ref<SceneObject> effect =
        manager->effectMapping()->Instantiate(ClubEffect(family, team), {.parent = m_uiEmblemRoot});
    // Kept by slot so that OnDestroyed can remove the emblem.
    m_effectEmblems[static_cast<size_t>(slot)] = effect;
    if (!effect) return;
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalEulerAngles({0, 0, 0});
    effect->SetLocalScale({1, 1, 1});
    // front() needs at least one child, so the list is checked first.
    if (!effect->Children().empty()) {
        if (const Ref<SceneObject> back = effect->Children().front()->Find("back")) back->SetActive(false);
    }
}

void PvpUIManager::showMineEffect(Baseball::Team team) {
    ShowEmblem(10100, 0, team);
}

void PvpUIManager::showOpponentEffect(Baseball::Team team) {
    ShowEmblem(10300, 1, team);
}

// Plays the greeting on this client's avatar at once and then tells the peer, whose OnReceive
// plays it on the opponent's side. Without an active relay it stays local. The wait is started
// only for a caller that passes onComplete.
void PvpUIManager::Greeting(int greetingIndex, Action onComplete) {
    m_tmpGreeting = greetingIndex;
    GreetAnimator(greetingIndex, 0);
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I(); realtime && realtime->Active()) {
        Network::Greeting body;
        body.Kind = m_tmpGreeting;
        // Sent without a promise or a callback, so nothing here waits for the peer.
        realtime->Send(body, InGameNet::ToId(), false, nullptr);
    }
    if (onComplete) StartRoutine(GreetingWait(std::move(onComplete)));
}

Routine PvpUIManager::GreetingWait(Action onComplete) {
    // The fixed wait comes first, because right after the start the avatar could still report the
    // idle state and the greeting would seem over.
    co_await Seconds(2.0f);
    const auto rests = [this] {
        const Ref<GameCharacterAvatar>& own = m_Avatars[0];
        const std::shared_ptr<PlayerInfo>& player = m_PlayerInfos[0];
        // A missing avatar or player counts as at rest, so the caller is not kept waiting if the
        // slot is emptied.
        return !own || !player || own->FullPathHash() == Hashes().idle[RoleTypeToIndex(player->PrimaryFieldRole())];
    };
    while (!rests()) co_await NextFrame();
    // Needs no null check, since Greeting starts this routine only with a callback.
    onComplete();
}

void PvpUIManager::GreetAnimator(int greetingIndex, int index) {
    // Clamped so that the array accesses below stay in range; the unclamped index is still tested,
    // so side 2 is refused and not played on side 1.
    const size_t side = static_cast<size_t>(std::clamp(index, 0, 1));
    // The greeting number may come from the peer's packet, so it is checked before it indexes the
    // hash table: 3 is played, 4 is logged and dropped.
    if (index < 0 || index > 1 || greetingIndex < 0 || greetingIndex >= kGreetings || !m_Avatars[side] ||
        !m_PlayerInfos[side]) {
        Engine::Log::Error(Format("{0}{1}{2}",
                                  "no greeting " + std::to_string(greetingIndex) + " on side " + std::to_string(index),
                                  "\n", "PvpUIManager::GreetAnimator"));
        return;
    }
    const int role = RoleTypeToIndex(m_PlayerInfos[side]->PrimaryFieldRole());
    m_Avatars[side]->SetAnimPlay(Hashes().greeting[static_cast<size_t>(role)][static_cast<size_t>(greetingIndex)],
                                 kNegativeInfinity, 1);
    m_Avatars[side]->SetFaceAnimPlay("Base Layer.act", 0);
}

// The type test has to come before the cast, as only a GREETING packet is known to be a
// Network::Greeting.
void PvpUIManager::OnReceive(Network::PacketType type, const Network::IPacketData& packet) {
    if (type != Network::PacketType::GREETING) return;
    GreetAnimator(static_cast<const Network::Greeting&>(packet).Kind, 1);
}

}  // namespace Korvex
