#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class CharacterVisualInfo;
class GameCharacterAvatar;
class GameCharacterController;
class PlayerInfo;
class ResourceManager;

/// The character-test scene's loader: builds one match character from a fixed set of parts, without the match's
/// character manager, in the frame after `LoadStart` is set, and then removes itself.
class CharacterLoader final : public Component {
public:
    static constexpr std::array<KorvexBodyBones, 2> ShinBones = {KorvexBodyBones::ShinNormal,
                                                                 KorvexBodyBones::ShinSocks};

    void SetVisualData(std::shared_ptr<PlayerInfo> info, std::shared_ptr<CharacterVisualInfo> visualInfo,
                       AvatarCategory avatarCategory, RoleType roleType, int teamId, uint32_t stadium,
                       HomeAway homeAway);
    /// A blank player, as a fielder at first base of team 1 at home in stadium 1.
    void SetDummyData();
    bool LoadStart = false;
    void Load();

    /// The body-type letter of a visual record: its body number indexes the types directly.
    static std::string_view BodyTypeOf(const CharacterVisualInfo& visualInfo);

protected:
    void OnFrame() override;

private:
    /// The controller template of the role, with the avatar under it, connected and set up.
    Ref<GameCharacterController> AttachController(ResourceManager& resources, const Ref<GameCharacterAvatar>& avatar);
    /// The test animator controller on the body and on its shadow.
    static void SetupAnimators(ResourceManager& resources, GameCharacterAvatar& avatar);

    std::shared_ptr<CharacterVisualInfo> m_VisualInfo;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    AvatarCategory m_AvatarCategory = AvatarCategory::Defense;
    RoleType m_RoleType = RoleType::First;
    int m_TeamId = 1;
    uint32_t m_stadium = 1;
    HomeAway m_homeAway = HomeAway::HOME;

    REFLECT(CharacterLoader, Component, LoadStart)
};

}  // namespace Korvex
