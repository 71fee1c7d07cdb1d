#pragma once

#include <string>
#include <vector>

#include "src/ui/widgets/bundles/AssetLoader.h"

namespace Korvex {

/// Collects the parts of the characters who are not players (the club's manager, fans, reporters, the owner) and
/// animator controllers, and loads them in one batch. A scene adds one to an object of its own.
class AvatarNpcLoader final : public AssetLoader {
public:
    /// The manager's body and costume in uniform `uni`, and that uniform's material.
    void RequestManagerBundle(int uni);
    /// The fans' body, a head and face for each id of `fan`, and a costume for each id of `cos`.
    void RequestFanBundle(const std::vector<int>& fan, const std::vector<int>& cos);
    /// The reporter's body `reporterId`; every reporter wears head 1.
    void RequestReporterBundle(int reporterId);
    void RequestOwnerBundle();
    void RequestAnimatorBundle(const std::vector<std::string>& animatorName);
    void RequestAnimatorBundle(const std::string& animatorName);
    void RequestCharacterAnimatorBundle(const std::string& animatorName);

    /// Turns the waiting paths into requests and loads every request collected so far; then `onComplete`. The
    /// character animators join only when `isCharacterAnimator`.
    void LoadAssetBundle(Action onComplete, bool isCharacterAnimator);

    /// Every request collected so far, in order.
    const std::vector<AssetRequest>& Requests() const { return m_requests; }

protected:
    void OnFailed(Network::ErrorCode errorCode) override;

private:
    Routine LoadAssetBundleRoutine(Action onComplete, bool isCharacterAnimator);
    void Collect(std::vector<std::string>& list, std::string_view root);

    std::vector<std::string> m_avatarList;
    std::vector<std::string> m_avatarMaterialList;
    std::vector<std::string> m_animatorList;
    std::vector<std::string> m_characterAnimatorList;
    std::vector<AssetRequest> m_requests;
    Action m_retry;

    REFLECT(AvatarNpcLoader, AssetLoader)
};

}  // namespace Korvex
