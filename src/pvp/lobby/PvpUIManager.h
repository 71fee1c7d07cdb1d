#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/pvp/RealtimeManager.h"
#include "src/ui/widgets/bundles/AssetLoader.h"

namespace Engine {
class AnimatorController;
class Camera;
}  // namespace Engine

namespace Korvex {

class GameCharacterAvatar;
class PlayerInfo;
class UIDialog;
class UIPvpMain;
struct UIPvpMainOpponentInfo;

/// Puts a screen made from its template at the origin of the parent it was made under, at the parent's scale.
void PlaceUnder(SceneObject& screen);

/// The presentation side of the lobby: its main screen and dialog, the two figures (the player's starter on the left,
/// the opponent's on the right) with their animators, the greetings exchanged with the opponent, the logo swish that
/// ends the count-down and the club emblems. The lobby's director and manager call it; it answers through their
/// callbacks.
class PvpUIManager final : public SingletonComponent<PvpUIManager>, public IPacketListener {
public:
    NESTED_ENUM(SideIndex, int, Left = 0, Right = 1)

    /// Loads the lobby's animator controllers from their bundles.
    class AnimatorAssetLoader final : public AssetLoader {
    public:
        static constexpr const char* ASSET_BUNDLE_PREFIX = "avatar/animatorcontroller";
        static std::string GetAssetBundleName(const std::string& assetName);
        void Load(std::vector<std::string> paths);

    protected:
        void OnFailed(Network::ErrorCode errorCode) override;

    private:
        std::vector<std::string> m_loadPaths;

        REFLECT(AnimatorAssetLoader, AssetLoader)
    };

    static constexpr const char* StadiumPath = "UI/Pvp/Stadium";
    static constexpr const char* BackGroundPath = "UI/Pvp/Background";
    static constexpr const char* BackGroundName = "bg";
    static constexpr const char* AnimatorRightName = "OutGame.controller";
    static constexpr const char* AnimatorLeftName = "OutGame_L.controller";
    static constexpr const char* FaceAnimatorName = "OutGameFace.controller";

    void LoadAnimator(Action onComplete);
    void SetupCommon();
    void SetupPvpWait(std::shared_ptr<PlayerInfo> my);
    /// Stops the own side's loading, so that a lobby left before those loads finish never turns home's cameras off
    /// after home has them back.
    void StopOwnSide();
    void SetupMatchingTransform();
    void ShowReturnButton(Action onCancel);
    void HideReturnButton();
    void StartCountDown();
    void SetCount(int count);
    void OpenDialog(const std::string& title, const std::string& message, Action onResult);
    void SetupPitcherSelected() {}
    void ShowMatching(const UIPvpMainOpponentInfo& opponent);

    /// The deck's starter: the first card marked starter, else the next in the rotation, else the leader.
    static CardPtr GetStarterInfo(const CardList& deck, const CardPtr& leader);
    static std::shared_ptr<PlayerInfo> GetStarterInfo(const CardList& deck, Baseball::Team team, const CardPtr& leader);

    RoutineHandle ChangeAvatar(std::shared_ptr<PlayerInfo> playerInfo, HomeAway side,
                               Callback<void(Ref<GameCharacterAvatar>)> onComplete);
    void LoadCharaResource(std::shared_ptr<PlayerInfo> pi, uint32_t stadium, Action onComplete);
    static SideIndex GetIndex(HomeAway side) { return side == HomeAway::HOME ? SideIndex::Right : SideIndex::Left; }
    static int RoleTypeToIndex(RoleType role) { return role == RoleType::Pitcher ? 0 : 1; }
    void SwapAvatarPosition();

    void PlaySwishEffect(Action onComplete);
    void CreateLogo(Baseball::Team teamId, Ref<SceneObject> parent, Action onComplete);
    void showMineEffect(Baseball::Team team);
    void showOpponentEffect(Baseball::Team team);

    void Greeting(int greetingIndex, Action onComplete);
    void GreetAnimator(int greetingIndex, int index);
    void AvatarMatching(int greetingIndex, int index) { GreetAnimator(greetingIndex, index); }
    void OnReceive(Network::PacketType type, const Network::IPacketData& packet) override;

    Ref<UIPvpMain> UiPvpMain() const { return m_UiPvpMain; }
    Ref<SceneObject> UiRoot() const { return m_uiRoot; }
    const std::vector<Ref<Engine::Camera>>& Cameras() const { return m_Cameras; }
    void SetCameras(std::vector<Ref<Engine::Camera>> cameras) { m_Cameras = std::move(cameras); }
    Ref<GameCharacterAvatar> Avatar(SideIndex side) const { return m_Avatars[static_cast<size_t>(side)]; }

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    Routine LoadAnimatorRoutine(Action onComplete);
    Routine OwnSideRoutine(std::shared_ptr<PlayerInfo> my, int stadiumId);
    Routine ChangeAvatarRoutine(std::shared_ptr<PlayerInfo> playerInfo, int side,
                                Callback<void(Ref<GameCharacterAvatar>)> onComplete);
    Routine LoadCharaResourceRoutine(std::shared_ptr<PlayerInfo> pi, uint32_t stadium, Action onComplete);
    void CreateAvatar(const std::shared_ptr<PlayerInfo>& playerInfo, int side);
    Routine SwishRoutine(Action onComplete);
    Routine GreetingWait(Action onComplete);
    void ShowEmblem(int family, int slot, Baseball::Team team);

    Ref<AnimatorAssetLoader> m_AnimatorAssetLoader;
    Ref<SceneObject> m_uiBgRoot;
    Ref<SceneObject> m_uiRoot;
    Ref<SceneObject> m_uiGachaRootDialog;
    std::vector<Ref<SceneObject>> m_uiCharaRoot;
    std::vector<Ref<SceneObject>> m_uiCharaCameraRoot;
    Ref<SceneObject> m_uiEmblemRoot;
    std::array<Ref<SceneObject>, 2> m_effectEmblems;
    Ref<UIDialog> m_Dialog;
    Ref<UIPvpMain> m_UiPvpMain;
    std::shared_ptr<Engine::AnimatorController> m_outGameAnimatorRight;
    std::shared_ptr<Engine::AnimatorController> m_outGameAnimatorLeft;
    std::shared_ptr<Engine::AnimatorController> m_outGameFaceAnimator;
    std::array<Ref<GameCharacterAvatar>, 2> m_Avatars;
    Baseball::Team m_myTeam{};
    Baseball::Team m_opponentTeam{};
    std::array<std::shared_ptr<PlayerInfo>, 2> m_PlayerInfos;
    std::array<bool, 2> m_isCreatingAvatar{};
    Ref<SceneObject> m_logoEffect;
    int m_tmpGreeting = 0;
    std::vector<Ref<Engine::Camera>> m_Cameras;
    RoutineHandle m_OwnSide;

    REFLECT(PvpUIManager, Component, m_uiBgRoot, m_uiRoot, m_uiGachaRootDialog, m_uiCharaRoot, m_uiCharaCameraRoot,
            m_uiEmblemRoot)
};

}  // namespace Korvex
