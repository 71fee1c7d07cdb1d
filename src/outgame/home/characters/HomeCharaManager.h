#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/home/HomeContent.h"

namespace Korvex {

class AdventureCharaAvatar;
class CharacterBuilder;
class HomeAreaCircle;
class HomeNpc;
class HomeRunner;
class PlayerInfo;
class UIHomeBalloon;
class UITutorialExplanation;

/// One character of the home scene, by its index in the manager's list.
struct HomeCharacter {
    HomeContent content = HomeContent::None;
    Ref<HomeNpc> npc;
    Ref<HomeAreaCircle> circle;
    Ref<UIHomeBalloon> balloon;
    /// Showing and hiding act on this anchor's object.
    Ref<SceneObject> root;
    /// What a camera approach looks at.
    Ref<SceneObject> look;
    std::shared_ptr<UserModel> user;
    /// A disabled character ignores showing and its balloon.
    bool isEnable = true;
};

/// The 3D characters of the home scene: the club's manager and the league owner, who stay hidden until they talk
/// through the explanation panel, and the builders of the runner and of the help-desk and reporter figures with
/// their balloons and tap areas. Taps on characters and areas reach it through the home input.
class HomeCharaManager final : public SingletonComponent<HomeCharaManager> {
public:
    static constexpr const char* TutorialExplanationPath = "Prefabs/UI/UITutorialExplanation";
    /// The talk panel's 3D part: the talker's stand and the camera that draws him into the panel.
    static constexpr const char* TalkerStagePath = "Chara3D";

    HomeCharaManager();
    ~HomeCharaManager() override;

    void LoadCommonAssetBundle(uint32_t stadium, Action onComplete);
    void LoadCharaAssetBundle(uint32_t stadium, Action onComplete);
    void LoadNpcAssetBundle(Action onComplete);

    std::shared_ptr<PlayerInfo> CreateManagerPlayerInfo() const;
    std::shared_ptr<PlayerInfo> CreateRunnerPlayerInfo() const;
    /// The first deck card of another character profile than `pi`'s, or none.
    std::shared_ptr<PlayerInfo> CreateTrainingPlayerInfo(const PlayerInfo& pi) const;

    void Setup(uint32_t stadiumId);
    void Shutdown() {}
    Ref<SceneObject> CharaRoot() const { return m_charaRoot; }
    int GetCharaIndex(HomeContent content) const;
    /// Null for an index out of the list.
    const HomeCharacter* GetCharacter(int index) const;
    Ref<SceneObject> GetCharaLook(int index) const;
    HomeContent GetContent(int index) const;
    std::shared_ptr<UserModel> GetUser(int index) const;
    int CharacterCount() const { return static_cast<int>(m_charaList.size()); }
    void ShowChara(int index, bool isShow);
    void ShowCharaAll(bool isShow);
    void ShowCharaExcepting(int index, bool isShow);
    void ShowCharaBalloon(int index, bool isShow);
    void ShowCharaBalloonAll(bool isShow);
    void SetCharaEnable(int index, bool isEnable);
    void ApproachChara(int index);
    void LeaveChara();
    void ShowRunner(bool isShow);
    void ResetRunner();
    Ref<SceneObject> GetRunnerLook() const { return m_runnerCharaLook; }
    Ref<HomeRunner> Runner() const { return m_runner; }
    /// Every character but `except` (all with -1), their balloons and the runner shown or hidden together.
    void SetCharactersVisible(bool visible, int except);
    Ref<SceneObject> LookNode(int index) const { return GetCharaLook(index); }

    bool OnTouchEvent(Ref<SceneObject> object);
    bool OnTouchChara(Ref<SceneObject> object);

    void InitializeTalk();
    /// "LEAGUE_MANAGER_COMMENT_{n:D3}_{variant}" in the talk colour.
    std::string GetManagerMessage(const std::string& index) const;
    void StartManagerTalk(const std::string& desc, bool isOpen, bool isClose);
    void StartOwnerTalk(const std::string& desc, bool isOpen, bool isClose);
    void SetOnEndTalkOnce(Action onEndTalk) { m_onEndTalkOnce = std::move(onEndTalk); }
    bool WaitTalkInitialize() const;

    void SetupCharacter(uint32_t stadium, Ref<SceneObject> root);
    void CreateManagerNpc(uint32_t stadium, Ref<SceneObject> charaRoot);
    void CreateOwnerNpc(Ref<SceneObject> charaRoot);
    void CreateHelpNpc(uint32_t stadium, Ref<SceneObject> charaRoot);
    void CreateFriendNpc(Ref<SceneObject> charaRoot);
    void CreateRunner(uint32_t stadium, Ref<SceneObject> charaRoot);
    void AddChara(HomeContent content, Ref<HomeNpc> npc, Ref<HomeAreaCircle> circle, Ref<UIHomeBalloon> balloon,
                  Ref<SceneObject> root, Ref<SceneObject> look, std::shared_ptr<UserModel> user);
    void AttachEventCollision(int index, Ref<SceneObject> area);
    Ref<HomeAreaCircle> AttachAreaCircle(Ref<SceneObject> area);
    static Ref<SceneObject> FindLookTransform(Ref<SceneObject> root);
    static Ref<SceneObject> FindPyramidLookTransform(Ref<SceneObject> root, int id);

    /// The circle nearest the runner fades in when it is within 3 m; every other fades out.
    void OnFrame() override;

    /// Lets a scene that is no home scene give the runner its player.
    void SetRunnerInfo(std::shared_ptr<PlayerInfo> info) { m_runnerInfo = std::move(info); }
    void SetCharaRoot(Ref<SceneObject> root) { m_charaRoot = root; }

private:
    struct Talker;
    void CreateContentNpc(Ref<SceneObject> root, const char* anchor, HomeContent content, Ref<HomeNpc> npc,
                          bool isFacial);
    Routine ManagerExplanationRoutine(std::string desc, bool isOpen, bool isClose);
    Routine OwnerExplanationRoutine(std::string desc, bool isOpen, bool isClose);
    Routine ExplanationRoutine(HomeContent content, std::string desc, bool isOpen, bool isClose);
    void OnTalkEnd(HomeContent content, bool isClose);
    void UpdateCirle();

    Ref<SceneObject> m_charaRoot;
    Ref<SceneObject> m_runnerCharaLook;
    std::shared_ptr<PlayerInfo> m_runnerInfo;
    std::shared_ptr<PlayerInfo> m_managerInfo;
    int m_charaIndex = 0;
    Ref<HomeRunner> m_runner;
    int m_approachChara = -1;
    std::unique_ptr<CharacterBuilder> m_charaBuilder;
    std::vector<HomeCharacter> m_charaList;
    std::vector<Ref<HomeAreaCircle>> m_circleList;
    Ref<SceneObject> m_tutorialExplanation;
    Ref<UITutorialExplanation> m_uiTutorialExplanation;
    Ref<AdventureCharaAvatar> m_managerAvatar;
    Ref<AdventureCharaAvatar> m_ownerAvatar;
    Action m_onEndTalkOnce;

    REFLECT(HomeCharaManager, Component, m_charaRoot)
};

}  // namespace Korvex
