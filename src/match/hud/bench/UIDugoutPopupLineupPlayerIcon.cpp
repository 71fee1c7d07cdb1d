/*
 * Dresses the icon in two stages: the club symbol and the stars are set at once, while the face
 * arrives later from an asynchronous load. A request counter ties each load to the call that began
 * it, since an icon may be set again before its earlier load has ended.
 */
#include "src/match/hud/bench/UIDugoutPopupLineupPlayerIcon.h"

#include <cctype>

#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDugoutPopupLineupPlayerIcon)

std::string UIDugoutPopupLineupPlayerIcon::LogoSpriteName(Baseball::Team teamId) {
    std::string name(EnumName(teamId));
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast is needed because toupper and tolower are undefined for a negative char.
        const auto c = static_cast<unsigned char>(name[i]);
        name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return "common_logo_Icon_symbol_" + name;
}

void UIDugoutPopupLineupPlayerIcon::Set(const std::string& smallThumbnailPath, const std::string& smallThumbnailName,
                                        Baseball::Team teamId, int rarity) {
    const uint64_t request = ++m_request;
    // Takes the previous card's face away while the new one loads.
    if (m_player) m_player->SetMainTexture(nullptr);
    if (const Ref<AssetBundleManager> bundles = AssetBundleManager::I(); bundles && m_player) {
        bundles->LoadAsync(smallThumbnailPath, smallThumbnailName, Engine::AssetType::Of<Engine::Texture>(),
                           Bind(this,
                                [this, request](Engine::AssetPtr asset) {
                                    // Only the face asked for last is shown.
                                    if (request != m_request || !m_player) return;
                                    m_player->SetMainTexture(Engine::AssetCast<Engine::Texture>(asset));
                                }),
                           Bind(this,
                                [this, request](Network::ErrorCode) {
                                    // A late failure of an older request must not wipe the face of
                                    // a newer one.
                                    if (request == m_request && m_player) m_player->SetMainTexture(nullptr);
                                }),
                           {}, PosType::TAIL);
    }
    KuiTools::SetSpriteName(m_logo, LogoSpriteName(teamId));
    // Rarity 3 turns on stars 0 to 2 and turns off the rest; zero turns them all off.
    for (size_t i = 0; i < m_raritys.size(); ++i) KuiTools::SetActive(m_raritys[i], static_cast<int>(i) < rarity);
}

}  // namespace Korvex
