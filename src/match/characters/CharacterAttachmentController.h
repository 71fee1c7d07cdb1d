#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Korvex {

class GameCharacterController;
class PlayerInfo;
class ShareLocker;

/// Base of the items that a match character wears or holds. A shared item belongs to a locker, which lends it to one
/// character at a time and takes it back through `Lockin`.
class CharacterAttachmentController : public Component {
public:
    /// The locker registers its stock: shared, not lent, and drawn on the character layer.
    void SetLinkLocker(Ref<ShareLocker> locker);
    /// Marks the item lent to `attachTarget`, unless it is lent already.
    void Lockout(Ref<GameCharacterController> attachTarget);
    /// Gives a shared, lent item back: off the locker's lent list, hidden, lent to nobody.
    virtual void Show();
    virtual void Hide();
    virtual void Lockin();

    Ref<GameCharacterController> AttachTarget() const { return m_AttachTarget; }
    bool IsSharedItem() const { return m_IsSharedItem; }
    bool IsRented() const { return m_IsRented; }

protected:
    Ref<ShareLocker> MyLocker() const { return m_MyLocker; }

private:
    Ref<ShareLocker> m_MyLocker;
    bool m_IsSharedItem = false;
    Ref<GameCharacterController> m_AttachTarget;
    bool m_IsRented = false;

    REFLECT(CharacterAttachmentController, Component)
};

/// A fielder's glove (type A) or a catcher's mitt (type B), each with a model for either hand.
class BaseballGloveControllerSkelton : public CharacterAttachmentController {
public:
    static constexpr const char* BaseballGloveL = "itm_glove_{0}/glove_L";
    static constexpr const char* BaseballGloveR = "itm_glove_{0}/glove_R";
    static constexpr std::array<const char*, 2> GloveTypes = {"A", "B"};

    void HideAllType();
    /// Shows the model of the role's type on the glove hand; any other bone shows none.
    void ResetPitchingHands(KorvexBodyBones bone, RoleType role);
    void Lockin() override;
    Ref<SceneObject> Model(std::string_view type, KorvexBodyBones hand) const;

protected:
    void OnCreated() override;

private:
    std::map<std::string, std::map<KorvexBodyBones, Ref<SceneObject>>> m_DicGloves;

    REFLECT(BaseballGloveControllerSkelton, CharacterAttachmentController)
};

/// Caps and helmets in one item: the cap in two styles, a batting helmet for either side and the catcher's helmet
/// with its mask.
class CapAndHelmetControllerSkelton : public CharacterAttachmentController {
public:
    static constexpr int CapAndHelmetNum = 5;

    /// Shows the model that the role wears.
    void ChangeRoleType(RoleType role, const PlayerInfo& playerInfo, Baseball::Hand pitchingHand);
    /// The model for the role against a right-handed pitcher, dressed in the uniform of the side and stadium.
    void ResetRoleType(RoleType role, const PlayerInfo& playerInfo, HomeAway homeAway, uint32_t stadium);
    void ResetPosition() { Object().SetLocalPosition(Vector3::Zero); }
    void SetActiveCatcherMask(bool enabled);
    void Lockin() override;
    Ref<SceneObject> Model(std::string_view name) const;

protected:
    void OnCreated() override;

private:
    void ShowModel(std::string_view name, bool active) const;

    std::map<std::string, Ref<SceneObject>, std::less<>> m_CapAndHelmet;

    REFLECT(CapAndHelmetControllerSkelton, CharacterAttachmentController)
};

/// Base of the protectors worn on the body: pieces for each body type, skinned to the wearer's skeleton while worn and
/// to the item's own skeleton in the locker.
class ProtectorControllerSkelton : public CharacterAttachmentController {
public:
    void Lockin() override;
    virtual std::string ProtectorItemName() const = 0;
    virtual int ProtectorNum() const = 0;
    virtual std::vector<std::string> ProtectorModelNameFormats() const = 0;
    virtual std::string ProtectorMaterialPathFormat() const = 0;

    /// Shows the body type's variant and skins its pieces to the wearer's body.
    void Setup(const std::string& bodyType);
    /// Dresses the pieces in the uniform's material.
    void ChangeUniform(int uniformId);
    const std::vector<Ref<Engine::SkinnedMeshRenderer>>& ProtectorRenderers() const { return m_ProtectorRenderers; }

protected:
    void OnStarted() override;

private:
    std::vector<Ref<Engine::SkinnedMeshRenderer>> m_ProtectorRenderers;
    std::vector<Ref<SceneObject>> m_HipsChildren;
    std::vector<Ref<SceneObject>> m_ProtectorBodyTypeList;
    bool m_IsBodyTypeListBuilt = false;

    REFLECT(ProtectorControllerSkelton, CharacterAttachmentController)
};

/// The catcher's protector: chest and lower pieces.
class CatcherProtectorControllerSkelton : public ProtectorControllerSkelton {
public:
    static constexpr const char* s_ProtectorItemName = "itm_catcher_protect";
    static constexpr const char* s_ProtectorMaterialPathFormat = "protector/chr_prt_{0:D2}.mat";
    static constexpr std::array<const char*, 2> s_ProtectorModelNameFormats = {"itm_catcher_protect/type{0}/top{0}",
                                                                               "itm_catcher_protect/type{0}/under{0}"};

    void Lockin() override;
    std::string ProtectorItemName() const override { return s_ProtectorItemName; }
    int ProtectorNum() const override { return static_cast<int>(s_ProtectorModelNameFormats.size()); }
    std::vector<std::string> ProtectorModelNameFormats() const override {
        return {s_ProtectorModelNameFormats.begin(), s_ProtectorModelNameFormats.end()};
    }
    std::string ProtectorMaterialPathFormat() const override { return s_ProtectorMaterialPathFormat; }

    REFLECT(CatcherProtectorControllerSkelton, ProtectorControllerSkelton)
};

}  // namespace Korvex
