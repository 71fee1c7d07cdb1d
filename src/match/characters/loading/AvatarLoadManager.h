#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/avatar/AvatarConstants.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/ui/widgets/bundles/AssetLoader.h"

namespace Korvex {

class AvatarBuilder;
class GameCharacterAvatar;
class PlayerInfo;

/// A scene's loader of player avatars outside matches: the parts every avatar shares and, for a list of players,
/// each one's face, hair, equipment and uniform, number atlas and helmet reflection. Once loaded it builds one
/// player's model under a root.
class AvatarLoadManager final : public SingletonComponent<AvatarLoadManager> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerInfo>>;

    /// Loads bundles under "Avatar" and asks the user what to do when one fails.
    class CharaAssetLoader final : public AssetLoader {
    public:
        /// Sets the paths and starts loading them.
        void Load(std::vector<std::string> paths);

    protected:
        void OnFailed(Network::ErrorCode errorCode) override;

    private:
        std::vector<std::string> m_loadPaths;

        REFLECT(CharaAssetLoader, AssetLoader)
    };

    AvatarLoadManager();
    ~AvatarLoadManager() override;

    /// The parts every avatar shares, for the stadium `stadium` (a field type); then `onComplete`.
    void AssetBundleLoad(uint32_t stadium, Action onComplete);
    /// The shared parts with the parts of `playerInfos`.
    void AssetBundleLoad(PlayerList playerInfos, uint32_t stadium, Action onComplete);
    /// Only the parts of `playerInfos`; a shared-parts load must have made the loader first.
    void LoadCharaAssetBundle(PlayerList playerInfos, uint32_t stadium, Action onComplete);

    /// A shared-parts load has finished.
    bool IsLoaded() const { return m_isLoaded; }
    /// The character loader's latest load has finished.
    bool IsLoadedAssetBunelChara() const;

    /// One player's avatar under `root`, at its origin, active; no shadow is built here.
    Ref<GameCharacterAvatar> CreateCharaModel(PlayerInfo& pi, const Ref<SceneObject>& root,
                                              AvatarCategory avatarCategory, HomeAway homeAway, bool isShadow,
                                              bool isCreateNumber);
    /// Queues a uniform-number request for the three planes; `count` is not used.
    void CreateUniformNumber(int count, int teamId, const std::string& number, HomeAway homeAway,
                             Ref<SceneObject> backNumber, Ref<SceneObject> frontNumberLeft,
                             Ref<SceneObject> frontNumberRight);

    /// The shared parts, in load order.
    static const std::vector<std::string>& CommonPaths();
    /// The parts of each player, in list order; the number atlas of uniform 99 only when `withAtlasFor99`.
    static std::vector<std::string> PlayerPaths(const PlayerList& playerInfos, uint32_t stadium, bool withAtlasFor99);

private:
    Routine AssetBundleLoadRoutine(PlayerList playerInfos, uint32_t stadium, Action onComplete);
    Routine LoadCharaAssetBundleRoutine(PlayerList playerInfos, uint32_t stadium, Action onComplete);

    std::unique_ptr<AvatarBuilder> m_avatarBuilder;
    Ref<CharaAssetLoader> m_assetLoader;
    bool m_isLoaded = false;

    REFLECT(AvatarLoadManager, Component)
};

}  // namespace Korvex
