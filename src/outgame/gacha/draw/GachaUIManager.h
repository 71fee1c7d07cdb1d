#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/outgame/gacha/draw/GachaManager.h"
#include "src/ui/registry/GameUISingleton.h"

namespace Engine {
class AnimatorController;
class Camera;
class Texture;
}  // namespace Engine

namespace Korvex {

class GameCharacterAvatar;
class PlayerInfo;
class UICharaDetail;
class UIDialog;
class UIGachaEffect;
class UIGachaElevenEffect;
class UIGachaMain;
class UIGachaMain3D;
class UIGachaResultOnce;
class UIGachaResultSet;
class UIGachaResultSetDetail;
class UIGlobalFooter;
class UIUserStatusHeader;
class UIWebViewDialog;
namespace Network {
struct Response;
}

/// The gacha scene's screens: the main screen with its 2D and 3D halves and backgrounds, the single and set results
/// with the set's detail list, the status header and footer, and the scene's dialogs. It switches them for the
/// director's states, opens the draw confirmation, holds the draw token between calls and the player that the detail
/// views show, runs the draw effect, and loads and builds what the drawn players need.
///
/// Split over files by concern: this one's .cpp (screens and dialogs), GachaUIManagerEffect.cpp (the draw effect) and
/// GachaUIManagerAssets.cpp (logos, models and icons).
class GachaUIManager final : public GameUISingleton<GachaUIManager> {
public:
    NESTED_ENUM(AVATAR_MODE, int, EFFECT = 0)

    /// The saved look of one model material, by the names of the material properties that it mirrors.
    struct EffectColor {
        Color32 _Color;
        Color32 _HColor;
        Color32 _SColor;
        float _RampThreshold = 0;
        float _RampSmooth = 0;
        Color32 _RimColor;
        float _RimMin = 0;
        float _RimMax = 0;
    };

    using PlayerList = std::vector<std::shared_ptr<PlayerInfo>>;

    static inline int GACHA_ONCE_ID = 1;
    static inline int GACHA_SET_ID = 1001;

    // Screens
    void Setup(Action closeUIAction);
    void SetMain(const PlayerList& playerInfos);
    int gachaId() const { return m_isSet ? GACHA_SET_ID : GACHA_ONCE_ID; }
    bool IsSet() const { return m_isSet; }
    const std::string& abc() const { return m_abc; }
    void SetAbc(std::string value) { m_abc = std::move(value); }
    bool IsMain() const;
    void OpenDialog(bool isSet);
    void NextDetail();
    void ResetDisable();
    void DisableGachaButton();
    void ShowDisablePanel(bool isShow);
    void NextResultInfo();
    void SetResultInfo();
    void ShowGachaMain(bool show);
    void ChangeTop();
    void ChangeResult();
    void ReturnResultSet();
    void SetResult(const PlayerList& playerInfos);
    void setResultInfoSetOnce(const std::shared_ptr<PlayerInfo>& pi, int count,
                              const std::optional<GachaManager::ItemList>& item);
    void setPhoto(int count, const PlayerInfo& pi);
    void SetDetail(int no);
    const std::shared_ptr<PlayerInfo>& resultInfo() const { return m_resultInfo; }
    void SetResultInfo(std::shared_ptr<PlayerInfo> value) { m_resultInfo = std::move(value); }
    int resultInfoNo() const { return m_resultInfoNo; }
    void SetResultInfoNo(int value) { m_resultInfoNo = value; }
    const std::optional<GachaManager::ItemList>& resultItem() const { return m_resultItem; }
    void SetResultItem(std::optional<GachaManager::ItemList> value) { m_resultItem = value; }
    void Update3DCameraPos(Vector3 scrollPos, Vector3 infoPos);
    void OpenWebView(const std::string& url);
    void OpenDebugErrorDialog(const Network::Response& response, bool goToTitle);
    // These do nothing.
    void OnButtonOpenShop() {}
    void ShowOrderButton() {}
    void ShowDetail(bool /*show*/) {}
    void SetDetail(bool /*isResult*/) {}
    void CreateUniformNumber(int /*count*/, int /*teamId*/, const std::string& /*number*/) {}
    Ref<Engine::Camera> ui2DCamera() const { return m_ui2DCamera; }

    Ref<UIGachaMain> GachaMain() const { return m_uiGachaMain; }
    Ref<UIGachaMain3D> GachaMain3D() const { return m_uiGachaMain3D; }
    Ref<UIGachaResultOnce> ResultOnce() const { return m_uiGachaResultOnce; }
    Ref<UIGachaResultSet> ResultSet() const { return m_uiGachaResultSet; }
    Ref<UIGachaResultSetDetail> ResultSetDetail() const { return m_uiGachaResultSetDetail; }
    Ref<UIDialog> Dialog() const { return m_Dialog; }

    // The draw effect
    void ChangeEffect(bool isEffect);
    std::vector<Ref<SceneObject>> uiGachaEffectAvatarRoot() const;
    void StartEffect();
    void ForceEffectEnd();
    void InitEffectColors();
    void ShowAvatarEffect(bool isEffect);
    void ShowAvatarEffect(int no, bool isEffect);
    void ShowAvatarEffect(const Ref<GameCharacterAvatar>& model, bool isEffect);
    void ResetAnimAvatarEffect(int no, float ratio);
    void ResetAnimAvatarEffect(const Ref<GameCharacterAvatar>& model, float ratio);
    Ref<SceneObject> EffectRoot() const { return m_effect; }
    Ref<UIGachaEffect> GachaEffect() const { return m_uiGachaEffect; }
    Ref<UIGachaElevenEffect> GachaElevenEffect() const { return m_uiGachaEffectEleven; }
    const std::map<std::string, EffectColor>& EffectColors() const { return m_effectColors; }
    /// The shader names by which the character toon materials are known.
    static bool IsCharacterToonShader(std::string_view shaderName);
    static bool IsTransparentShader(std::string_view shaderName);

    // Players' assets and models
    Routine loadBundle(PlayerList playerInfos);
    void AssetBundleLoad(PlayerList playerInfos);
    void LoadLogoTexture(int no);
    std::shared_ptr<Engine::Texture> GetLogoTexture(int teamId) const;
    bool IsLoaded() const { return m_isLoaded; }
    void LoadCharaAssetBundle(const PlayerList& playerInfos, Action onComplete);
    void CreateCharaModel(const PlayerList& pis, AVATAR_MODE mode, const std::vector<Ref<SceneObject>>& root);
    void CreateCharaModel(const PlayerList& pis, AVATAR_MODE mode, const Ref<SceneObject>& root);
    void DeleteCharaModel();
    void ShowCharaModel(int no, const std::shared_ptr<PlayerInfo>& pi, bool isDetail);
    void SetAvatarRotate(float diff);
    Routine loadCharaIcon(PlayerList playerInfos);
    void loadCharaIconOnce(const std::shared_ptr<PlayerInfo>& pi, int count);
    void RequestCharaIcon(const PlayerInfo& pi, Callback<void(std::shared_ptr<Engine::Texture>)> onComplete);
    void RequestCharaTexture(const PlayerInfo& pi, Callback<void(std::shared_ptr<Engine::Texture>)> onComplete);
    const std::vector<Ref<GameCharacterAvatar>>& Models() const { return m_models; }
    /// Which pose a player's model takes for the draw effect: 0 batter, 1 pitcher, 2 catcher.
    static int RoleOf(const PlayerInfo& pi);

protected:
    void Initialize() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Routine updateEffect();
    void OnEffectFadedOut();
    void OnGoldShortage(int result);
    void PlaceStadium(const Ref<SceneObject>& parent, bool forEffect);
    void DressModel(const Ref<GameCharacterAvatar>& model, const PlayerInfo& pi);
    Ref<SceneObject> MakeChild(const std::string& templateName, const Ref<SceneObject>& parent, bool active);

    Ref<SceneObject> m_uiRoot;
    Ref<SceneObject> m_uiGachaRoot;
    Ref<SceneObject> m_uiGachaRoot3D;
    Ref<SceneObject> m_uiGachaRootBg;
    Ref<SceneObject> m_uiGachaRoot3DBg;
    Ref<SceneObject> m_uiGachaRootDialog;
    Ref<SceneObject> m_avatarRoot;
    Ref<Engine::Camera> m_ui2DCamera;
    Ref<UIGachaMain> m_uiGachaMain;
    Ref<UIGachaMain3D> m_uiGachaMain3D;
    Ref<SceneObject> m_uiGachaMainBg;
    Ref<SceneObject> m_uiGachaMain3DBg;
    Ref<SceneObject> m_uiGachaEffectStadium;
    Ref<UIUserStatusHeader> m_uiUserStatusHeader;
    Ref<UIGachaResultOnce> m_uiGachaResultOnce;
    Ref<UIGachaResultSet> m_uiGachaResultSet;
    Ref<UIGachaResultSetDetail> m_uiGachaResultSetDetail;
    Ref<UIGlobalFooter> m_uiGlobalFooter;
    Ref<UIDialog> m_Dialog;
    Ref<UIWebViewDialog> m_webViewDialog;
    std::vector<Ref<GameCharacterAvatar>> m_models;
    bool m_isSet = false;
    std::shared_ptr<Engine::AnimatorController> m_animatorEventBatter;
    std::shared_ptr<Engine::AnimatorController> m_animatorEventPitcher;
    std::shared_ptr<Engine::AnimatorController> m_animatorEventCatcher;
    std::shared_ptr<Engine::AnimatorController> m_animatorEventBatterL;
    std::shared_ptr<Engine::AnimatorController> m_animatorEventPitcherL;
    std::shared_ptr<Engine::AnimatorController> m_animatorEventCatcherL;
    bool m_isLoaded = false;
    std::map<int, std::shared_ptr<Engine::Texture>> m_logoTextures;
    Ref<SceneObject> m_effect;
    bool m_effectEnd = false;
    Ref<UIGachaEffect> m_uiGachaEffect;
    Ref<UIGachaElevenEffect> m_uiGachaEffectEleven;
    RoutineHandle m_effectAnim;
    /// The timing routine was started and the effect's ending has not begun.
    bool m_effectTiming = false;
    bool m_bundleLoaded = false;
    Ref<UICharaDetail> m_CharaDetail;
    std::map<std::string, EffectColor> m_effectColors;
    bool m_isLoadCharaIconWait = false;
    std::string m_abc;
    std::shared_ptr<PlayerInfo> m_resultInfo;
    int m_resultInfoNo = 0;
    std::optional<GachaManager::ItemList> m_resultItem;

    REFLECT(GachaUIManager, SceneUI, m_uiRoot, m_uiGachaRoot, m_uiGachaRoot3D, m_uiGachaRootBg, m_uiGachaRoot3DBg,
            m_uiGachaRootDialog, m_avatarRoot, m_ui2DCamera)
};

}  // namespace Korvex
