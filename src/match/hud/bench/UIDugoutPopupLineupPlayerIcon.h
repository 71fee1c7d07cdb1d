#pragma once

#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"

namespace Engine {
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

/// A card's small icon in a lineup row: its thumbnail, its club's symbol and one star per rarity step.
class UIDugoutPopupLineupPlayerIcon final : public Component {
public:
    /// Loads the thumbnail from its bundle; a failed load shows no face.
    void Set(const std::string& smallThumbnailPath, const std::string& smallThumbnailName, Baseball::Team teamId,
             int rarity);
    /// "common_logo_Icon_symbol_" and the club's member name, capitalised: FOXES gives "Foxes".
    static std::string LogoSpriteName(Baseball::Team teamId);

private:
    Ref<Engine::TextureWidget> m_player;
    Ref<Engine::Sprite> m_logo;
    std::vector<Ref<SceneObject>> m_raritys;
    uint64_t m_request = 0;

    REFLECT(UIDugoutPopupLineupPlayerIcon, Component, m_player, m_logo, m_raritys)
};

}  // namespace Korvex
