#pragma once

#include <cstdint>
#include <memory>

#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;
class UIAssetBundleTemplate;
class UIAssetLoading;

/// The small square face of one player card with its background, rarity, club logo, short name, level and soul. It
/// shows a card of the user's or a match player, whose card it then shows with the match's soul. Any widget may be
/// absent; its step is then skipped.
///
/// Passing the card object that is shown already changes nothing. Only the face asked for last is shown, however the
/// answers to the loads arrive.
class UIOPlayerIconBase : public KuiObject {
public:
    void UpdateIcon(const CardPtr& userChara, bool textureLoadImmediately);
    void UpdateIcon(const std::shared_ptr<PlayerInfo>& info, bool isSoulPlayerInfo);
    /// Loads the face of the card shown; callers that asked for no immediate load call it later themselves.
    void UpdateTexture();
    void HideSoul();
    void HideIndicator();
    /// Forgets the spinner without destroying it.
    void DestroyIndicator() { m_assetLoading = nullptr; }

    const CardPtr& UserChara() const { return m_UserChara; }
    std::shared_ptr<Engine::Texture> Texture() const;
    uint64_t TextureCharaId() const { return m_TextureCharaId; }

    void OnDestroyed() override;

protected:
    void Initialize() override;
    virtual void OnUpdateUserChara(bool textureLoadImmediately);
    /// Refreshes the figures; here only the soul.
    virtual void OnUpdateParam() { UpdateSoul(); }
    virtual void UpdateSoul();

    void UpdateBackground();
    void UpdateName();
    void UpdateRarity();
    void UpdateTeamLogo();
    void UpdateLevel();
    void CreateIndicator();
    void ShowEvolveSmallEffect(bool active);

    Ref<Engine::TextureWidget> m_Texture;
    Ref<Engine::Sprite> m_BackgroundSprite;
    Ref<Engine::Sprite> m_RaritySprite;
    Ref<Engine::Sprite> m_TeamLogoSprite;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_SoulLabel;
    Ref<Engine::Label> m_MyLevelLabel;
    Ref<SceneObject> m_EvolveBaseEffectObj;
    Ref<UIAssetBundleTemplate> m_EvolveBaseEffectRoot;
    Ref<UIAssetLoading> m_assetLoading;
    bool m_isPlayerInfoSoul = false;
    int m_PlayerInfoSoul = 0;
    bool m_IsParamIcon = false;
    CardPtr m_UserChara;
    uint64_t m_TextureCharaId = 0;

    REFLECT(UIOPlayerIconBase, KuiObject, m_Texture, m_BackgroundSprite, m_RaritySprite, m_TeamLogoSprite, m_NameLabel,
            m_SoulLabel, m_MyLevelLabel, m_EvolveBaseEffectObj, m_EvolveBaseEffectRoot)
};

}  // namespace Korvex
