#pragma once

#include "src/Prelude.h"

namespace Korvex {

class GameCharacterController;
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
    virtual void Lockin();
    virtual void Show();
    virtual void Hide();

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

/// A fielder's glove or a catcher's mitt.
class BaseballGloveControllerSkelton : public CharacterAttachmentController {
public:
    void Lockin() override;

    REFLECT(BaseballGloveControllerSkelton, CharacterAttachmentController)
};

/// Caps and helmets in one item.
class CapAndHelmetControllerSkelton : public CharacterAttachmentController {
public:
    void Lockin() override;

    REFLECT(CapAndHelmetControllerSkelton, CharacterAttachmentController)
};

/// The catcher's protector.
class CatcherProtectorControllerSkelton : public CharacterAttachmentController {
public:
    void Lockin() override;

    REFLECT(CatcherProtectorControllerSkelton, CharacterAttachmentController)
};

}  // namespace Korvex
