/*
 * Builds the figures of the home scene, keeps them in one indexed list and runs the talks of the
 * manager and the owner. LoadCharaAssetBundle has to come before Setup, because it makes the
 * player info from which the manager's figure is built. Setup creates the two talkers and routes
 * taps here, while the runner and the help and friend figures have calls of their own. A talk
 * needs the panel from InitializeTalk, waits until it is ready, plays the text and ends in
 * OnTalkEnd. OnFrame lights the circle nearest the runner unless a character is being approached.
 */
#include "src/outgame/home/characters/HomeCharaManager.h"

#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/PowerSave.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/modes/tutorial/UITutorialExplanation.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCameraManager.h"
#include "src/outgame/home/characters/HomeInputManager.h"
#include "src/outgame/home/characters/HomeNpcKinds.h"
#include "src/outgame/home/characters/HomeRunner.h"
#include "src/outgame/home/characters/HomeScenery.h"
#include "src/outgame/home/panels/UIHomeBalloon.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(HomeCharaManager)

// Power saving casts the shadows of every body and figure under home's root of characters.
[[maybe_unused]] static const bool kAppliesPowerSave = [] {
    // The hook is installed during static initialisation, long before a home scene exists, so the
    // manager is looked up at each call and its absence is normal.
    PowerSave::Characters().applyToHome = [](bool powerSave) {
        if (!HomeCharaManager::IsValid()) return;
        const Ref<SceneObject> root = HomeCharaManager::I()->CharaRoot();
        if (!root) return;
        // Inactive figures are included, so that a hidden character already has the right setting
        // when it is shown.
        for (const auto& avatar : root->GetComponentsInChildren<GameCharacterAvatar>(Inactive::Include)) {
            ApplyGameCharacterAvatar(avatar, powerSave);
        }
        for (const auto& npc : root->GetComponentsInChildren<HomeNpc>(Inactive::Include)) {
            ApplyGameCharacterNpc(npc, powerSave);
        }
    };
    return true;
}();

namespace {

/// The colour in which every talk is shown.
constexpr const char* kTalkColour = "[562400]";
/// The manager whose comments have their own wording.
constexpr uint32_t kSecondManagerProfile = 11993;
// Height of the look node above the runner's own position, set in CreateRunner.
constexpr float kRunnerLookHeight = 1.3f;
// The square of a reach of 3, compared with squared distances so that UpdateCirle needs no square
// root.
constexpr float kCircleReachSqr = 9;

// Gives a value-initialised team while there is no user data, so callers need no check of their
// own.
Baseball::Team UserTeam() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? data->User()->teamId : Baseball::Team{};
}

}  // namespace

HomeCharaManager::HomeCharaManager() = default;
HomeCharaManager::~HomeCharaManager() = default;

void HomeCharaManager::LoadCommonAssetBundle(uint32_t stadium, Action onComplete) {
    const Ref<AvatarLoadManager> loader = AvatarLoadManager::I();
    if (!loader) {
        // The callback also runs when there is nothing to load with, otherwise a caller waiting
        // for it would never go on.
        if (onComplete) onComplete();
        return;
    }
    loader->AssetBundleLoad(stadium, std::move(onComplete));
}

void HomeCharaManager::LoadCharaAssetBundle(uint32_t stadium, Action onComplete) {
    // Made before the loader is checked, because CreateManagerNpc, CreateHelpNpc and
    // GetManagerMessage read it later whether or not a bundle was loaded.
    m_managerInfo = CreateManagerPlayerInfo();
    const Ref<AvatarLoadManager> loader = AvatarLoadManager::I();
    if (!loader || !m_managerInfo) {
        if (onComplete) onComplete();
        return;
    }
    loader->LoadCharaAssetBundle({m_managerInfo}, stadium, std::move(onComplete));
}

void HomeCharaManager::LoadNpcAssetBundle(Action onComplete) {
    // Each call adds another loader component to this object. The requests are gathered on it
    // first, and LoadAssetBundle comes last.
    const Ref<AvatarNpcLoader> loader = Object().AddComponent<AvatarNpcLoader>();
    loader->RequestManagerBundle(static_cast<int>(UserTeam()));
    loader->RequestOwnerBundle();
    loader->RequestAnimatorBundle(std::vector<std::string>{"HomeManager"});
    loader->LoadAssetBundle(std::move(onComplete), false);
}

std::shared_ptr<PlayerInfo> HomeCharaManager::CreateManagerPlayerInfo() const {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->Manager()) return nullptr;
    return std::make_shared<PlayerInfo>(data->Manager(), UserTeam());
}

// The result is only returned, not stored: CreateRunner builds from the info that SetRunnerInfo
// was given.
std::shared_ptr<PlayerInfo> HomeCharaManager::CreateRunnerPlayerInfo() const {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->User() || !data->User()->leader) return nullptr;
    return std::make_shared<PlayerInfo>(data->User()->leader, UserTeam());
}

std::shared_ptr<PlayerInfo> HomeCharaManager::CreateTrainingPlayerInfo(const PlayerInfo& pi) const {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return nullptr;
    for (const CardPtr& card : data->MyDeck()) {
        if (!card) continue;
        auto info = std::make_shared<PlayerInfo>(card, UserTeam());
        // Profiles are compared, not cards, so another card of the same character is passed over.
        // With deck profiles 7, 7 and 9 and a `pi` of profile 7, the third card is taken; a deck
        // of 7s alone gives null.
        if (info->ProfileId() != pi.ProfileId()) return info;
    }
    return nullptr;
}

void HomeCharaManager::Setup(uint32_t stadiumId) {
    // The builder has to exist before SetupCharacter, since the create methods return without a
    // figure when it is missing.
    m_charaBuilder = std::make_unique<CharacterBuilder>(Ref<SceneObject>(Object()));
    SetupCharacter(stadiumId, m_charaRoot);
    // Applied after the figures are created, because the power saving hook reaches only what it
    // finds under the root when it runs.
    if (PowerSave::IsValid()) PowerSave::I()->Apply();
    if (const Ref<HomeInputManager> input = HomeInputManager::I()) {
        input->OnTouchEvent = Bind(this, &HomeCharaManager::OnTouchEvent);
        input->OnTouchChara = Bind(this, &HomeCharaManager::OnTouchChara);
    }
}

// Finds the first entry with this content. The -1 for a missing one can be passed straight on to
// the methods that take an index, which ignore it or return an empty result.
int HomeCharaManager::GetCharaIndex(HomeContent content) const {
    for (size_t i = 0; i < m_charaList.size(); ++i) {
        if (m_charaList[i].content == content) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into m_charaList, and AddChara may move that storage, so it must not be kept
// while characters are still being added.
const HomeCharacter* HomeCharaManager::GetCharacter(int index) const {
    return index >= 0 && index < CharacterCount() ? &m_charaList[static_cast<size_t>(index)] : nullptr;
}

Ref<SceneObject> HomeCharaManager::GetCharaLook(int index) const {
    const HomeCharacter* chara = GetCharacter(index);
    return chara ? chara->look : nullptr;
}

HomeContent HomeCharaManager::GetContent(int index) const {
    const HomeCharacter* chara = GetCharacter(index);
    return chara ? chara->content : HomeContent::None;
}

std::shared_ptr<UserModel> HomeCharaManager::GetUser(int index) const {
    const HomeCharacter* chara = GetCharacter(index);
    return chara ? chara->user : nullptr;
}

// A disabled character is passed over for hiding as well as for showing, which is why
// SetCharaEnable has to order its steps with care.
void HomeCharaManager::ShowChara(int index, bool isShow) {
    const HomeCharacter* chara = GetCharacter(index);
    if (chara && chara->isEnable && chara->root) chara->root->SetActive(isShow);
}

void HomeCharaManager::ShowCharaAll(bool isShow) {
    for (int i = 0; i < CharacterCount(); ++i) ShowChara(i, isShow);
}

void HomeCharaManager::ShowCharaExcepting(int index, bool isShow) {
    for (int i = 0; i < CharacterCount(); ++i) {
        if (i != index) ShowChara(i, isShow);
    }
}

void HomeCharaManager::ShowCharaBalloon(int index, bool isShow) {
    const HomeCharacter* chara = GetCharacter(index);
    if (!chara || !chara->isEnable || !chara->balloon) return;
    if (isShow) {
        chara->balloon->Show();
    } else {
        chara->balloon->Hide();
    }
}

void HomeCharaManager::ShowCharaBalloonAll(bool isShow) {
    for (int i = 0; i < CharacterCount(); ++i) ShowCharaBalloon(i, isShow);
}

void HomeCharaManager::SetCharaEnable(int index, bool isEnable) {
    if (index < 0 || index >= CharacterCount()) return;
    HomeCharacter& chara = m_charaList[static_cast<size_t>(index)];
    if (chara.isEnable == isEnable) return;
    if (isEnable) {
        // The flag goes up first, because ShowChara and ShowCharaBalloon ignore a disabled
        // character.
        chara.isEnable = true;
        ShowChara(index, true);
        ShowCharaBalloon(index, true);
    } else {
        // Here the order is reversed: the character is hidden while it still counts as enabled,
        // and only then is the flag cleared.
        ShowChara(index, false);
        ShowCharaBalloon(index, false);
        chara.isEnable = false;
    }
}

// Disabled characters keep their state, so showing the scene again does not bring out talkers that
// Setup has disabled. The runner is not in the list and is switched separately, whatever `except`
// is.
void HomeCharaManager::SetCharactersVisible(bool visible, int except) {
    ShowCharaExcepting(except, visible);
    for (int i = 0; i < CharacterCount(); ++i) {
        if (i != except) ShowCharaBalloon(i, visible);
    }
    if (m_runner) ShowRunner(visible);
}

void HomeCharaManager::ApproachChara(int index) {
    const HomeCharacter* chara = GetCharacter(index);
    if (!chara) return;
    if (chara->npc) chara->npc->Choice(true);
    if (chara->circle) chara->circle->FadeIn();
    // While this index is set, UpdateCirle does nothing, so the circle faded in here is not faded
    // out again on the next frame. An index out of the list returns earlier and leaves the former
    // approach in place.
    m_approachChara = index;
}

// Undoes ApproachChara and hands the circles back to UpdateCirle. With no approach under way the
// index is -1, no character is found and nothing happens.
void HomeCharaManager::LeaveChara() {
    const HomeCharacter* chara = GetCharacter(m_approachChara);
    if (!chara) return;
    if (chara->npc) chara->npc->Choice(false);
    if (chara->circle) chara->circle->FadeOut();
    m_approachChara = -1;
}

void HomeCharaManager::ShowRunner(bool isShow) {
    if (!m_runner) return;  // only a scene that builds the runner has one
    if (isShow) {
        m_runner->Visible();
    } else {
        m_runner->Hidden();
    }
}

void HomeCharaManager::ResetRunner() {
    if (m_runner) m_runner->ResetPosition();
}

// The area carries the list index that AttachEventCollision gave it, and that index is what the
// home manager executes. False means that the object is no event area, or that the event was not
// carried out.
bool HomeCharaManager::OnTouchEvent(Ref<SceneObject> object) {
    const Ref<HomeEventCollision> area = object ? object->GetComponent<HomeEventCollision>() : nullptr;
    if (!area) return false;
    const Ref<HomeManager> manager = HomeManager::I();
    return manager && manager->ExecuteEvent(area->Index());
}

bool HomeCharaManager::OnTouchChara(Ref<SceneObject> object) {
    for (const HomeCharacter& chara : m_charaList) {
        // Compares object identity, so the touched object must be the figure's own one, as
        // CreateContentNpc registers it with the input; a child of it does not match.
        if (chara.npc && object && &chara.npc->Object() == object.Get()) {
            chara.npc->Touch();
            return true;
        }
    }
    return false;
}

void HomeCharaManager::InitializeTalk() {
    // The panel is built once. If its prefab fails to load, the member stays empty and a later
    // call tries again.
    if (m_tutorialExplanation) return;
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(TutorialExplanationPath);
    if (!source) {
        Engine::Log::Error(std::string("no explanation panel at ") + TutorialExplanationPath);
        return;
    }
    m_tutorialExplanation = Instantiate(source);
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    // Among the home screens, in front of the interface camera: placed on the camera itself it would stand behind the
    // camera's near plane and never be seen.
    if (const Ref<SceneObject> root = screens ? screens->Root2D() : nullptr) {
        m_tutorialExplanation->SetParent(root, Keep::LocalValues);
        m_tutorialExplanation->SetLayerRecursively(root->Layer());
    }
    // The talker and the camera that films him stay in the world at its own scale: under the interface root, scaled
    // down to its units, he would stand a few thousandths from the camera, inside its near plane, and never be drawn.
    if (const Ref<SceneObject> stage = m_tutorialExplanation->Find(TalkerStagePath)) {
        stage->SetParent(Ref<SceneObject>(Object()), Keep::LocalValues);
    }
    // Searches inactive children too, so the component is found even when the panel starts hidden.
    m_uiTutorialExplanation = m_tutorialExplanation->GetComponentInChildren<UITutorialExplanation>(Inactive::Include);
    if (m_uiTutorialExplanation) m_uiTutorialExplanation->Setup();
}

// False when there is no panel at all, so that a talk does not wait forever for it and reaches the
// warning in ExplanationRoutine instead.
bool HomeCharaManager::WaitTalkInitialize() const {
    return m_uiTutorialExplanation && !m_uiTutorialExplanation->IsInitialized();
}

std::string HomeCharaManager::GetManagerMessage(const std::string& index) const {
    int number = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), number);
    // The whole text must be a number: "7" gives LEAGUE_MANAGER_COMMENT_007_0, while "7a", an
    // empty text or a number too large for an int falls back to 0 and so to 000. The end check is
    // needed because from_chars accepts the 7 of "7a" without an error.
    if (error != std::errc() || end != index.data() + index.size()) number = 0;
    const int variant = m_managerInfo && m_managerInfo->ProfileId() == kSecondManagerProfile ? 1 : 0;
    const std::string key = Format("LEAGUE_MANAGER_COMMENT_{0:D3}_{1}", number, variant);
    const Ref<MessageManager> texts = MessageManager::I();
    // Without a message manager the key itself is shown in place of the text.
    return kTalkColour + (texts ? texts->GetMessage(key) : key);
}

// The routine takes its text by value, since it may still be waiting for the panel when the
// caller's string is gone.
void HomeCharaManager::StartManagerTalk(const std::string& desc, bool isOpen, bool isClose) {
    StartRoutine(ManagerExplanationRoutine(desc, isOpen, isClose));
}

void HomeCharaManager::StartOwnerTalk(const std::string& desc, bool isOpen, bool isClose) {
    StartRoutine(OwnerExplanationRoutine(desc, isOpen, isClose));
}

Routine HomeCharaManager::ManagerExplanationRoutine(std::string desc, bool isOpen, bool isClose) {
    // The manager's texts come from GetManagerMessage, which already carries the talk colour.
    co_await ExplanationRoutine(HomeContent::TutorialMgr, desc, isOpen, isClose);
}

Routine HomeCharaManager::OwnerExplanationRoutine(std::string desc, bool isOpen, bool isClose) {
    // The colour is put in front here, so `desc` should come without it.
    co_await ExplanationRoutine(HomeContent::Owner, kTalkColour + desc, isOpen, isClose);
}

// A longer talk can be chained from several calls: the first with isOpen, the last with isClose,
// and those between with neither, so that the panel stays up. The character is looked up after the
// wait, because the list may have changed during it.
Routine HomeCharaManager::ExplanationRoutine(HomeContent content, std::string desc, bool isOpen, bool isClose) {
    while (WaitTalkInitialize()) co_await NextFrame();
    const int index = GetCharaIndex(content);
    ShowChara(index, true);
    const HomeCharacter* chara = GetCharacter(index);
    if (!chara || !chara->npc || !m_uiTutorialExplanation) {
        // Without the character or the panel the talk cannot be shown; its end is still reported.
        Engine::Log::Warning(Format("the home talk of {0} has no character or panel", EnumName(content)));
        OnTalkEnd(content, false);
        co_return;
    }
    // A reference to the member, so the avatar created at a talker's first talk is stored and used
    // again for the later ones.
    Ref<AdventureCharaAvatar>& avatar = content == HomeContent::Owner ? m_ownerAvatar : m_managerAvatar;
    if (!avatar) avatar = chara->npc->CreateAdventureCharaAvatar();
    if (isOpen) {
        chara->npc->Object().SetActive(true);
        m_uiTutorialExplanation->Show(Ref<SceneObject>(chara->npc->Object()));
        if (content == HomeContent::Owner) m_uiTutorialExplanation->OpenOwnerAppear({});
    }
    // The routine ends after this call, so the callback holds its own copies of content and
    // isClose.
    m_uiTutorialExplanation->PlayExplanation(avatar, desc,
                                             Bind(this, [this, content, isClose] { OnTalkEnd(content, isClose); }));
}

void HomeCharaManager::OnTalkEnd(HomeContent content, bool isClose) {
    // Closing comes before the callback below. If the callback opens the next talk, that talk
    // would otherwise be hidden by the end of this one.
    if (isClose) {
        const HomeCharacter* chara = GetCharacter(GetCharaIndex(content));
        if (content == HomeContent::Owner && m_uiTutorialExplanation) m_uiTutorialExplanation->CloseOwnerAppear();
        if (chara && chara->npc) chara->npc->Object().SetActive(false);
        if (m_uiTutorialExplanation) m_uiTutorialExplanation->Hide();
    }
    if (m_onEndTalkOnce) {
        // Cleared before the call, so that the callback may start the next talk with a callback of its own.
        Action onEnd = std::move(m_onEndTalkOnce);
        m_onEndTalkOnce = {};
        onEnd();
    }
}

void HomeCharaManager::SetupCharacter(uint32_t stadium, Ref<SceneObject> root) {
    CreateManagerNpc(stadium, root);
    CreateOwnerNpc(root);
    // AddChara enters characters as enabled, so both talkers are disabled once they exist, which
    // also hides their anchors. If one could not be created, its index is -1 and the call does
    // nothing.
    SetCharaEnable(GetCharaIndex(HomeContent::TutorialMgr), false);
    SetCharaEnable(GetCharaIndex(HomeContent::Owner), false);
}

void HomeCharaManager::CreateManagerNpc(uint32_t stadium, Ref<SceneObject> charaRoot) {
    const Ref<SceneObject> anchor = charaRoot ? charaRoot->Find("Mgr2DChara") : nullptr;
    if (!anchor || !m_charaBuilder) return;
    const Ref<HomeStandNpc> npc =
        m_managerInfo ? m_charaBuilder->CreateHomeManagerAvatar(*m_managerInfo, stadium) : nullptr;
    if (!npc) return;
    npc->Setup(anchor, nullptr, nullptr, false);
    // The manager gets no look node, balloon or circle, so GetCharaLook returns null for him and
    // ShowCharaBalloon has no effect. The owner is entered in the same way.
    AddChara(HomeContent::TutorialMgr, npc, nullptr, nullptr, anchor, nullptr, nullptr);
}

void HomeCharaManager::CreateOwnerNpc(Ref<SceneObject> charaRoot) {
    const Ref<SceneObject> anchor = charaRoot ? charaRoot->Find("OwnerChara") : nullptr;
    if (!anchor || !m_charaBuilder) return;
    const Ref<HomeStandNpc> npc = m_charaBuilder->CreateHomeOwnerAvatar();
    if (!npc) return;
    npc->Setup(anchor, nullptr, nullptr, false);
    AddChara(HomeContent::Owner, npc, nullptr, nullptr, anchor, nullptr, nullptr);
}

void HomeCharaManager::CreateHelpNpc(uint32_t stadium, Ref<SceneObject> charaRoot) {
    // The anchor is checked here although CreateContentNpc looks it up again, because the figure
    // is built as an argument, before that method can refuse. CreateFriendNpc does the same.
    const Ref<SceneObject> anchor = charaRoot ? charaRoot->Find("HelpChara") : nullptr;
    if (!anchor || !m_charaBuilder || !m_managerInfo) return;
    CreateContentNpc(charaRoot, "HelpChara", HomeContent::Help,
                     m_charaBuilder->CreateHomeManagerAvatar(*m_managerInfo, stadium), false);
}

void HomeCharaManager::CreateFriendNpc(Ref<SceneObject> charaRoot) {
    const Ref<SceneObject> anchor = charaRoot ? charaRoot->Find("FriendChara") : nullptr;
    if (!anchor || !m_charaBuilder) return;
    CreateContentNpc(charaRoot, "FriendChara", HomeContent::Friend, m_charaBuilder->CreateHomeReporterAvatar(), true);
}

void HomeCharaManager::CreateContentNpc(Ref<SceneObject> root, const char* anchorName, HomeContent content,
                                        Ref<HomeNpc> npc, bool isFacial) {
    const Ref<SceneObject> anchor = root->Find(anchorName);
    if (!anchor || !npc) return;
    // The index that AddChara will give this character at the end. The balloon and the tap area
    // need it earlier, so no other character may be added in between.
    const int index = m_charaIndex;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIHomeBalloon> balloon = screens ? screens->CreateBalloonUI(content, index, anchor) : nullptr;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> area = resources->InstantiateSceneObject("Prefabs/Npc/AreaCapsule", anchor);
    const Ref<SceneObject> rotate = FindLookTransform(anchor);
    // The runner's look node is null until CreateRunner has succeeded, so a figure that is to be
    // given it must be created after the runner.
    npc->Setup(anchor, m_runnerCharaLook, rotate, isFacial);
    if (area) AttachEventCollision(index, area);
    if (const Ref<HomeInputManager> input = HomeInputManager::I())
        input->AddCharaObject(Ref<SceneObject>(npc->Object()));
    resources->InstantiateSceneObject("Prefabs/Npc/CircleEffect", anchor);
    resources->InstantiateSceneObject("Prefabs/Npc/CapsuleCollision", anchor);
    AddChara(content, npc, nullptr, balloon, anchor, rotate, nullptr);
}

// Needs the info from SetRunnerInfo. The members are set only at the end, so after a failure on a
// first call m_runner stays empty, which ShowRunner, ResetRunner and UpdateCirle check for.
void HomeCharaManager::CreateRunner(uint32_t stadium, Ref<SceneObject> charaRoot) {
    const Ref<SceneObject> anchor = charaRoot ? charaRoot->Find("RunnerChara") : nullptr;
    if (!m_charaBuilder || !m_runnerInfo) {
        Engine::Log::Warning("the home runner has no player to be built from");
        return;
    }
    const Ref<GameCharacterController> ctrl = m_charaBuilder->CreateHomeRunnerCtrl(*m_runnerInfo, anchor, stadium);
    if (!ctrl) return;
    const Ref<HomeRunner> runner = ctrl->Object().AddComponent<HomeRunner>();
    const Ref<SceneObject> look = SceneObject::Create("Look");
    const Ref<HomeCameraManager> cameras = HomeCameraManager::I();
    const Ref<Engine::Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    runner->Setup(ctrl, camera ? Ref<SceneObject>(camera->Object()) : nullptr);
    runner->AddListener(ctrl->Object().AddComponent<HomeRunnerEvent>());
    runner->AddListener(ctrl->Object().AddComponent<HomeRunnerStepEvent>());
    look->SetParent(Ref<SceneObject>(runner->Object()), Keep::LocalValues);
    // A world position, set after the parenting: Keep::LocalValues would turn an earlier one into
    // an offset from the runner.
    look->SetPosition(runner->Object().Position() + Vector3(0, kRunnerLookHeight, 0));
    m_runnerCharaLook = look;
    m_runner = runner;
}

void HomeCharaManager::AddChara(HomeContent content, Ref<HomeNpc> npc, Ref<HomeAreaCircle> circle,
                                Ref<UIHomeBalloon> balloon, Ref<SceneObject> root, Ref<SceneObject> look,
                                std::shared_ptr<UserModel> user) {
    // The values follow the field order of HomeCharacter, the last being isEnable. The push and
    // the count below belong together: they keep m_charaIndex equal to the list's size, and so to
    // the next free index.
    m_charaList.push_back({content, npc, circle, balloon, root, look, std::move(user), true});
    ++m_charaIndex;
}

void HomeCharaManager::AttachEventCollision(int index, Ref<SceneObject> area) {
    area->AddComponent<HomeEventCollision>()->SetIndex(index);
    if (const Ref<HomeInputManager> input = HomeInputManager::I()) input->AddEventObject(area);
}

// Only circles attached here are lit by the runner's distance. To have ApproachChara fade one as
// well, the caller must also pass it to AddChara.
Ref<HomeAreaCircle> HomeCharaManager::AttachAreaCircle(Ref<SceneObject> area) {
    const Ref<HomeAreaCircle> circle = area->AddComponent<HomeAreaCircle>();
    m_circleList.push_back(circle);
    return circle;
}

Ref<SceneObject> HomeCharaManager::FindLookTransform(Ref<SceneObject> root) {
    return root ? root->Find("Look") : nullptr;
}

// An id of 3 looks for the path "Look/3" below the root.
Ref<SceneObject> HomeCharaManager::FindPyramidLookTransform(Ref<SceneObject> root, int id) {
    return root ? root->Find("Look/" + std::to_string(id)) : nullptr;
}

void HomeCharaManager::OnFrame() {
    UpdateCirle();
}

void HomeCharaManager::UpdateCirle() {
    if (m_approachChara >= 0 || m_circleList.empty() || !m_runner) return;
    const Vector3 p = m_runner->Object().Position();
    size_t nearest = 0;
    // Starts at the largest float, so if every reference in the list is empty, nothing counts as
    // within reach even though `nearest` is 0.
    float nearestSqr = Math::MaxFloat;
    for (size_t i = 0; i < m_circleList.size(); ++i) {
        if (!m_circleList[i]) continue;
        const Vector3 d = m_circleList[i]->Object().Position() - p;
        // Height is left out, so only the distance on the ground counts. Offsets of 2 and 2 give 8
        // and are within reach of 9, while 3 and 0 give exactly 9 and are not.
        const float sqr = d.x * d.x + d.z * d.z;
        if (sqr < nearestSqr) {  // the earlier circle wins a tie
            nearestSqr = sqr;
            nearest = i;
        }
    }
    // A second pass, because the nearest circle is known only after all have been measured. The
    // fades are requested again on every frame, not just when the nearest one changes.
    for (size_t i = 0; i < m_circleList.size(); ++i) {
        if (!m_circleList[i]) continue;
        if (i == nearest && nearestSqr < kCircleReachSqr) {
            m_circleList[i]->FadeIn();
        } else {
            m_circleList[i]->FadeOut();
        }
    }
}

}  // namespace Korvex
