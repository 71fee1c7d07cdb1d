/*
 * Fills one card icon from a card record and loads its face picture in the background. Both
 * UpdateIcon overloads end in OnUpdateUserChara, which runs the label and sprite steps one after
 * another; these read the stored card, so it has to be set first. The face goes its own way
 * through UpdateTexture, where m_TextureCharaId names the face wanted now and decides which load
 * answers still count. The spinner lives beside it: shown when a load starts, hidden when the
 * answer for the wanted face or an error arrives.
 */
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"
#include "src/ui/widgets/bundles/UIAssetLoading.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIOPlayerIconBase)

namespace {

constexpr const char* kEvolveEffectBundle = "Effects/ef-Order";
constexpr const char* kEvolveEffectName = "ef-22017";

}  // namespace

void UIOPlayerIconBase::Initialize() {
    if (m_EvolveBaseEffectObj) m_EvolveBaseEffectObj->SetActive(false);
}

void UIOPlayerIconBase::OnDestroyed() {
    // Hiding comes first, since HideIndicator can reach the spinner only while the reference is
    // still held.
    HideIndicator();
    m_assetLoading = nullptr;
    KuiObject::OnDestroyed();
}

void UIOPlayerIconBase::UpdateIcon(const CardPtr& userChara, bool textureLoadImmediately) {
    if (userChara == m_UserChara) return;
    m_UserChara = userChara;
    OnUpdateUserChara(textureLoadImmediately);
}

// The soul and its flag are stored before the card overload is called, because that call draws the
// soul label at once through OnUpdateParam.
void UIOPlayerIconBase::UpdateIcon(const std::shared_ptr<PlayerInfo>& info, bool isSoulPlayerInfo) {
    m_isPlayerInfoSoul = isSoulPlayerInfo;
    if (!info) return;
    m_PlayerInfoSoul = info->Soul();
    UpdateIcon(info->Data(), true);
}

std::shared_ptr<Engine::Texture> UIOPlayerIconBase::Texture() const {
    return m_Texture ? m_Texture->MainTexture() : nullptr;
}

void UIOPlayerIconBase::OnUpdateUserChara(bool textureLoadImmediately) {
    if (textureLoadImmediately) UpdateTexture();
    UpdateBackground();
    UpdateName();
    UpdateRarity();
    UpdateTeamLogo();
    UpdateLevel();
    OnUpdateParam();
}

// m_TextureCharaId is 0 while no face is wanted and is set before the load starts, so a second
// call for the same card returns early instead of loading twice. Example: card 5 is asked for,
// then card 7. When the answer for 5 arrives, the field holds 7, so the answer is dropped and the
// spinner keeps turning until 7 is there.
void UIOPlayerIconBase::UpdateTexture() {
    if (!m_Texture) return;
    // With no card, or with a material card, no face is wanted. Setting the id to 0 also makes the
    // answer to a load still under way count as late.
    if (!m_UserChara || !m_UserChara->c || m_UserChara->IsMaterial()) {
        m_TextureCharaId = 0;
        m_Texture->SetMainTexture(nullptr);
        HideIndicator();
        m_assetLoading = nullptr;
        return;
    }
    const CharaModel& chara = *m_UserChara->c;
    const uint64_t id = chara.id;
    if (id == m_TextureCharaId) return;  // shown, or on its way
    m_TextureCharaId = id;
    // The old face is cleared before the load, or it would stand beside the new card's name until
    // the answer came.
    m_Texture->SetMainTexture(nullptr);
    CreateIndicator();
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return;
    bundles->LoadAsync(chara.SmallThumbnailPath(), chara.SmallThumbnailName(), Engine::AssetType::Of<Engine::Texture>(),
                       Bind(this,
                            [this, id](Engine::AssetPtr asset) {
                                // A late answer for an earlier card is dropped.
                                if (m_TextureCharaId != id) return;
                                // An asset that is not a texture leaves the face blank, but the
                                // spinner is hidden all the same.
                                if (const auto texture = Engine::AssetCast<Engine::Texture>(asset);
                                    texture && m_Texture) {
                                    m_Texture->SetMainTexture(texture);
                                }
                                HideIndicator();
                            }),
                       Bind(this,
                            [this, id](Network::ErrorCode) {
                                if (m_TextureCharaId != id) return;
                                // The next request tries again.
                                m_TextureCharaId = 0;
                                HideIndicator();
                            }),
                       {}, PosType::TAIL);
}

void UIOPlayerIconBase::UpdateBackground() {
    if (!m_UserChara || !m_UserChara->c) return;
    if (m_BackgroundSprite) KuiTools::SetSpriteName(m_BackgroundSprite, UIHelper::ThumbBackString(*m_UserChara->c));
    if (m_EvolveBaseEffectObj && !m_IsParamIcon) ShowEvolveSmallEffect(m_UserChara->IsMaxEvolved());
}

void UIOPlayerIconBase::UpdateName() {
    if (!m_NameLabel || !m_UserChara || !m_UserChara->c) return;
    // A material card gets an empty text rather than no call, so that the name of the card shown
    // before it disappears.
    KuiTools::SetLabelText(m_NameLabel, m_UserChara->IsMaterial() ? std::string() : m_UserChara->c->shortName);
}

void UIOPlayerIconBase::UpdateRarity() {
    if (!m_RaritySprite || !m_UserChara || !m_UserChara->c) return;
    KuiTools::SetSpriteName(m_RaritySprite, UIHelper::RarityIconString(m_UserChara->c->rarity), true);
}

void UIOPlayerIconBase::UpdateTeamLogo() {
    if (!m_TeamLogoSprite || !m_UserChara || !m_UserChara->c) return;
    KuiTools::SetSpriteName(m_TeamLogoSprite, UIHelper::ThumbTeamLogoString(m_UserChara->c->teamId), true);
}

void UIOPlayerIconBase::UpdateLevel() {
    if (!m_MyLevelLabel || !m_UserChara) return;
    KuiTools::SetLabelText(m_MyLevelLabel, Format("[FFEA00FF]{0}[-]", m_UserChara->level));
}

// A match player's stored soul wins over the card. Otherwise the value for the card's current
// position is used, or the plain one if it has no position. Without a card the label reads 0.
void UIOPlayerIconBase::UpdateSoul() {
    if (!m_SoulLabel) return;
    int soul = 0;
    if (m_isPlayerInfoSoul) {
        soul = m_PlayerInfoSoul;
    } else if (m_UserChara && m_UserChara->p) {
        const std::optional<Baseball::Position> position = m_UserChara->CurrentPosition();
        soul = position ? m_UserChara->p->SoulByPosition(*position) : m_UserChara->p->soul;
    }
    KuiTools::SetLabelText(m_SoulLabel, Format("{0}", soul));
}

void UIOPlayerIconBase::HideSoul() {
    if (m_SoulLabel) m_SoulLabel->Object().SetActive(false);
}

void UIOPlayerIconBase::HideIndicator() {
    if (m_assetLoading) m_assetLoading->Object().SetActive(false);
}

// The spinner is made on first need and switched on again afterwards. Its size is set just once,
// from the shorter side of the face: 100 by 80 gives 80. The depth is set on each call, one above
// the face, so that it follows a face whose depth has changed.
void UIOPlayerIconBase::CreateIndicator() {
    if (!m_Texture) return;
    if (!m_assetLoading) {
        m_assetLoading = UIAssetLoading::Instantiate(Ref<SceneObject>(m_Texture->Object()));
        if (!m_assetLoading) return;
        m_assetLoading->SetSize(static_cast<float>(std::min(m_Texture->Width(), m_Texture->Height())));
    } else {
        m_assetLoading->Object().SetActive(true);
    }
    m_assetLoading->SetDepth(m_Texture->Depth() + 1);
}

void UIOPlayerIconBase::ShowEvolveSmallEffect(bool active) {
    if (!m_EvolveBaseEffectObj || m_EvolveBaseEffectObj->ActiveSelf() == active) return;
    if (m_UserChara && m_UserChara->IsMaterial()) return;
    m_EvolveBaseEffectObj->SetActive(active);
    // The effect's bundle is requested only when the effect is first shown, so icons that never
    // show it load nothing.
    if (active && m_EvolveBaseEffectRoot && !m_EvolveBaseEffectRoot->isLoaded()) {
        m_EvolveBaseEffectRoot->SetAssetBundleAsync(kEvolveEffectBundle, kEvolveEffectName);
    }
}

}  // namespace Korvex
