/*
 * Turns requests for non-player characters into one batch of asset loads. The request methods only
 * format paths and put them on waiting lists, one for each root folder. Starting the load moves
 * those lists into the lasting request list, and a routine then waits for the batch to complete
 * before it calls back. Requests must therefore be made before the load that should include them.
 */
#include "src/match/characters/loading/AvatarNpcLoader.h"

#include "src/game/scene/System.h"

namespace Korvex {

REGISTER(AvatarNpcLoader)

void AvatarNpcLoader::RequestManagerBundle(int uni) {
    m_avatarList.emplace_back("Manager/Prefabs/body/avt_body_mng.prefab");
    // At least two digits are written, so uniform 7 gives tx_cos_mng_07.png and uniform 12 gives
    // tx_cos_mng_12.png.
    m_avatarList.push_back(Format("Manager/Textures/cos/tx_cos_mng_{0:D2}.png", uni));
    // The material waits on its own list because its root is Avatar/Materials, not AvatarNpc.
    m_avatarMaterialList.push_back(Format("uni/chr_00_uni_{0:D2}.mat", uni));
}

void AvatarNpcLoader::RequestFanBundle(const std::vector<int>& fan, const std::vector<int>& cos) {
    m_avatarList.emplace_back("Fan/Prefabs/body/avt_body_fan.prefab");
    for (const int id : fan) {
        m_avatarList.push_back(Format("Fan/Prefabs/head/avt_head_fan_{0:D2}.prefab", id));
        m_avatarList.push_back(Format("Fan/Textures/face/tx_face_fan_{0:D2}.png", id));
    }
    for (const int id : cos) m_avatarList.push_back(Format("Fan/Textures/cos/tx_cos_fan_{0:D2}.png", id));
}

void AvatarNpcLoader::RequestReporterBundle(int reporterId) {
    m_avatarList.push_back(Format("Reporter/Prefabs/body/avt_body_rep_{0:D2}.prefab", reporterId));
    m_avatarList.push_back(Format("Reporter/Prefabs/head/avt_head_rep_{0:D2}.prefab", 1));
}

void AvatarNpcLoader::RequestOwnerBundle() {
    m_avatarList.push_back(Format("Owner/Prefabs/body/avt_body_own_{0:D2}.prefab", 1));
    m_avatarList.push_back(Format("Owner/Prefabs/head/avt_head_own_{0:D2}.prefab", 1));
}

void AvatarNpcLoader::RequestAnimatorBundle(const std::vector<std::string>& animatorName) {
    for (const std::string& name : animatorName) RequestAnimatorBundle(name);
}

void AvatarNpcLoader::RequestAnimatorBundle(const std::string& animatorName) {
    m_animatorList.push_back(animatorName + ".controller");
}

void AvatarNpcLoader::RequestCharacterAnimatorBundle(const std::string& animatorName) {
    m_characterAnimatorList.push_back(animatorName + ".controller");
}

void AvatarNpcLoader::Collect(std::vector<std::string>& list, std::string_view root) {
    for (const std::string& path : list) {
        // The path is split first because the root belongs in front of the bundle name alone; the
        // asset name stays as it was.
        const AssetRequest local(path);
        m_requests.emplace_back(std::string(root) + "/" + local.assetBundleName, local.assetName);
    }
    // Emptying the list keeps a later load from adding the same paths again, while the requests
    // already made stay in m_requests.
    list.clear();
}

void AvatarNpcLoader::LoadAssetBundle(Action onComplete, bool isCharacterAnimator) {
    StartRoutine(LoadAssetBundleRoutine(std::move(onComplete), isCharacterAnimator));
}

Routine AvatarNpcLoader::LoadAssetBundleRoutine(Action onComplete, bool isCharacterAnimator) {
    Collect(m_avatarMaterialList, "Avatar/Materials");
    Collect(m_avatarList, "AvatarNpc");
    Collect(m_animatorList, "AvatarNpc/Animatorcontroller");
    // Without the flag these paths stay on their list and can still join a later load.
    if (isCharacterAnimator) Collect(m_characterAnimatorList, "Avatar/Animatorcontroller");
    Reset();
    // The retry is stored before loading starts because OnFailed calls it, and it sends the whole
    // batch again.
    m_retry = Bind(this, [this] {
        Reset();
        StartLoading("", m_requests);
    });
    m_retry();
    while (!IsLoadComplete()) co_await NextFrame{};
    if (onComplete) onComplete();
}

void AvatarNpcLoader::OnFailed(Network::ErrorCode errorCode) {
    if (!ShowLoadFailure(errorCode, [this] { m_retry(); }, [] { System::ForceJumpToTitle(); })) {
        Engine::Log::Error(Format("character bundles failed to load: {0}", static_cast<int>(errorCode)));
    }
}

}  // namespace Korvex
