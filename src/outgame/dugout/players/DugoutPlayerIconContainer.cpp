/*
 * Remembers how to fill a player tile as a stored function plus a set of flags, and replays both
 * on each tile that DugoutUI lends it. SetupIcon and UpdateIcon replace the function, the setters
 * change the flags, and OnContainerVisible applies the function first and the flags after it.
 * GiveBackIcon is the way back to the pool, both when the slot goes out of sight and before a new
 * set-up. A null m_Icon means that no tile is held, so the setters then change just the stored
 * state.
 */
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/Spring.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutUI.h"

namespace Korvex {

REGISTER(DugoutPlayerIconContainer)

namespace {

constexpr int kSlotSize = 160;
constexpr float kScrollIntoViewStrength = 8;

}  // namespace

void DugoutPlayerIconContainer::OnCreated() {
    SetSize(kSlotSize, kSlotSize);
    // The empty initializer goes in before the base class starts its own work, so a slot shown
    // before SetupIcon clears its tile. An initializer set earlier is kept.
    if (!m_Initialize) SetInitializerToEmpty();
    KuiLazyContainer::OnCreated();
}

void DugoutPlayerIconContainer::SetInitializerToEmpty() {
    // A pooled tile may still show the player of another slot, so an empty slot has to clear it
    // actively instead of doing nothing.
    m_Initialize = [](DugoutPlayerIcon& icon) { icon.RemoveIcon(); };
}

uint64_t DugoutPlayerIconContainer::UserCharaId() const {
    // An id of 0 stands for no player, as before SetupIcon or after RemoveIcon.
    return m_UserChara ? m_UserChara->id : 0;
}

// Expects that no tile is held: m_Icon is overwritten here, and a tile still in it would not go
// back to the pool. SetupIcon keeps to this by calling GiveBackIcon first.
void DugoutPlayerIconContainer::OnContainerVisible() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!ui) return;
    m_Icon = ui->DequeueLazyIcon(Ref<SceneObject>(Object()));
    if (!m_Icon) return;
    m_Icon->Rewind();
    // The player goes in before the flags, because the stored function runs the tile's whole
    // set-up and the flags below have to be laid over its result.
    if (m_Initialize) m_Initialize(*m_Icon);
    // Checked again because the set-up is handed this container, and a call back into it could
    // have cleared the tile.
    if (!m_Icon) return;
    m_Icon->ShowIconNew(m_ShowIconNew);
    m_Icon->ShowIconDetailButton(m_ShowIconDetailButton);
    m_Icon->ShowRest(m_ShowRest);
    // The cover can be switched on but has no call to switch it off, so it is applied just when it
    // was asked for.
    if (m_RestIconCover) m_Icon->RestIconCover();
    m_Icon->SetIconSelected(m_SelectNumber);
    m_Icon->SetIconDisabled(m_Disable);
    m_Icon->SetIconNotSuit(m_NoSuit);
    m_Icon->ShowIconLock(m_ShowIconLock);
    m_Icon->ShowIconLeader(m_ShowIconLeader);
    m_Icon->SetIconUseSelect(m_Select);
    m_Icon->SetIconNoOwn(m_IconNoOwn);
    m_Icon->SetIconPage(m_IconPage);
    if (m_UpdateTexture) {
        // A texture request is served once. Lowering the flag first keeps the next borrowed tile
        // from loading again for the same request.
        m_UpdateTexture = false;
        m_Icon->UpdateTexture();
    }
    // Comes last so that a removed slot ends up empty whatever the flags above have drawn.
    if (m_Removed) m_Icon->RemoveIcon();
}

void DugoutPlayerIconContainer::OnContainerInvisible() {
    GiveBackIcon();
}

// Does nothing without a tile, so it can be called twice. The member is cleared before the tile
// is, so code that runs during RemoveIcon already sees a slot without a tile, and the local
// reference carries the tile on to the pool. With no DugoutUI the tile is released without being
// queued.
void DugoutPlayerIconContainer::GiveBackIcon() {
    if (!m_Icon) return;
    const Ref<DugoutPlayerIcon> icon = m_Icon;
    m_Icon = nullptr;
    icon->RemoveIcon();
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->EnqueueLazyIcon(icon);
}

void DugoutPlayerIconContainer::SetupIcon(const CardPtr& userChara, Baseball::Position position,
                                          bool textureLoadImmediately, bool isStarting, DugoutPlayerIcon::Mode mode) {
    // The old tile leaves before any state changes. OnContainerVisible at the end then borrows one
    // and fills it through the new initializer.
    GiveBackIcon();
    const Ref<DugoutPlayerIconContainer> self = this;
    m_Initialize = [self, userChara, position, textureLoadImmediately, isStarting, mode](DugoutPlayerIcon& icon) {
        icon.SetupIcon(self, userChara, position, textureLoadImmediately, isStarting, mode);
    };
    m_UserChara = userChara;
    m_Position = position;
    m_IsStarting = isStarting;
    m_mode = mode;
    m_IconPage = 0;
    m_UpdateTexture = false;
    m_Removed = false;
    m_SelectNumber = 0;
    m_ShowIconNew = false;
    m_ShowIconDetailButton = false;
    m_ShowRest = false;
    m_RestIconCover = false;
    m_Disable = false;
    m_NoSuit = false;
    m_ShowIconLock = false;
    m_ShowIconLeader = false;
    m_Select = false;
    m_IconNoOwn = false;
    // The visibility callback has already run for a slot in view, so it is called by hand. A
    // hidden slot waits for the real one.
    if (IsContainerVisible()) OnContainerVisible();
}

// Starting state and mode are not parameters here, so they are copied from the last SetupIcon. The
// initializer is replaced even while a tile is held: that tile is updated in place, but after
// scrolling away and back the next one must be set up with the new player.
void DugoutPlayerIconContainer::UpdateIcon(const CardPtr& userChara, Baseball::Position position,
                                           bool textureLoadImmediately) {
    const Ref<DugoutPlayerIconContainer> self = this;
    const bool isStarting = m_IsStarting;
    const DugoutPlayerIcon::Mode mode = m_mode;
    m_Initialize = [self, userChara, position, textureLoadImmediately, isStarting, mode](DugoutPlayerIcon& icon) {
        icon.SetupIcon(self, userChara, position, textureLoadImmediately, isStarting, mode);
    };
    m_UserChara = userChara;
    m_Position = position;
    if (m_Icon) m_Icon->UpdateIcon(this, userChara, position, textureLoadImmediately);
}

void DugoutPlayerIconContainer::ShowIconNew(bool show) {
    m_ShowIconNew = show;
    if (m_Icon) m_Icon->ShowIconNew(show);
}

void DugoutPlayerIconContainer::ShowIconDetailButton(bool show) {
    m_ShowIconDetailButton = show;
    if (m_Icon) m_Icon->ShowIconDetailButton(show);
}

void DugoutPlayerIconContainer::ShowRest(bool show) {
    m_ShowRest = show;
    if (m_Icon) m_Icon->ShowRest(show);
}

void DugoutPlayerIconContainer::SetIconSelected(int selectNumber) {
    m_SelectNumber = selectNumber;
    if (m_Icon) m_Icon->SetIconSelected(selectNumber);
}

void DugoutPlayerIconContainer::SetIconDisabled(bool disabled) {
    m_Disable = disabled;
    if (m_Icon) m_Icon->SetIconDisabled(disabled);
}

void DugoutPlayerIconContainer::SetIconNotSuit(bool notSuit) {
    m_NoSuit = notSuit;
    if (m_Icon) m_Icon->SetIconNotSuit(notSuit);
}

void DugoutPlayerIconContainer::ShowIconLock(bool show) {
    m_ShowIconLock = show;
    if (m_Icon) m_Icon->ShowIconLock(show);
}

void DugoutPlayerIconContainer::ShowIconLeader(bool show) {
    m_ShowIconLeader = show;
    if (m_Icon) m_Icon->ShowIconLeader(show);
}

void DugoutPlayerIconContainer::SetIconUseSelect(bool select) {
    m_Select = select;
    if (m_Icon) m_Icon->SetIconUseSelect(select);
}

void DugoutPlayerIconContainer::SetIconNoOwn(bool noOwn) {
    m_IconNoOwn = noOwn;
    if (m_Icon) m_Icon->SetIconNoOwn(noOwn);
}

void DugoutPlayerIconContainer::SetIconPage(int page) {
    m_IconPage = page;
    if (m_Icon) m_Icon->SetIconPage(page);
}

void DugoutPlayerIconContainer::RestIconCover() {
    m_RestIconCover = true;
    if (m_Icon) m_Icon->RestIconCover();
}

void DugoutPlayerIconContainer::UpdateTexture() {
    m_UpdateTexture = true;
    // Without a tile the request stays raised and OnContainerVisible serves it. With one it is
    // lowered and served at once.
    if (!m_Icon) return;
    m_UpdateTexture = false;
    m_Icon->UpdateTexture();
}

// Keeps the tile and the other flags, and forgets the player. The empty initializer and m_Removed
// keep later tiles blank too.
void DugoutPlayerIconContainer::RemoveIcon() {
    m_UserChara = nullptr;
    m_Removed = true;
    SetInitializerToEmpty();
    if (m_Icon) m_Icon->RemoveIcon();
}

void DugoutPlayerIconContainer::ChangeAnimation(Ref<DugoutPlayerIconContainer> target) {
    if (!target) return;
    // Both places are read before either flight starts, so the first tile's movement cannot shift
    // the goal of the second.
    const Vector3 mine = Object().Position();
    const Vector3 theirs = target->Object().Position();
    if (m_Icon) m_Icon->ChangeAnimationInternal(theirs, DugoutPlayerIcon::ChangeAnimationAddDepth);
    // The target's tile gets twice the added depth, so the two tiles do not cross at the same
    // depth. A slot without a tile is skipped while the other still flies.
    if (target->m_Icon) target->m_Icon->ChangeAnimationInternal(mine, DugoutPlayerIcon::ChangeAnimationAddDepth * 2);
}

void DugoutPlayerIconContainer::WithInScrollView() {
    // The search runs once, and a failed one is remembered too, so a slot outside a scroll view
    // does not climb its parents on each call.
    if (!m_scrollViewSearched) {
        m_scrollViewSearched = true;
        m_withInScrollView = Object().GetComponentInParent<Engine::ScrollView>(Engine::Inactive::Include);
    }
    if (!m_withInScrollView) return;
    const Ref<Engine::Panel> panel = m_withInScrollView->GetPanel();
    if (!panel || !panel->Clips()) return;
    // The slot's box in the panel's space, against the part of it that the clip shows.
    const Vector3 centre = panel->Object().InverseTransformPoint(Object().Position());
    const float halfHeight = static_cast<float>(Height()) * 0.5f;
    const Vector2 clipCentre = panel->ClipCenter() + panel->ClipOffset();
    const float clipHalf = panel->ViewSize().y * 0.5f;
    float offsetY = 0;
    // With a clip centre of 0, a view 600 high and a slot 160 high, a slot centred at 260 has its
    // top at 340. The offset is 300 - 340 = -40, which moves the panel down. A slot centred at
    // -250 has its bottom at -330 and gets +30. If both edges stick out, the top one decides.
    if (centre.y + halfHeight > clipCentre.y + clipHalf) {
        offsetY = (clipCentre.y + clipHalf) - (centre.y + halfHeight);
    } else if (centre.y - halfHeight < clipCentre.y - clipHalf) {
        offsetY = (clipCentre.y - clipHalf) - (centre.y - halfHeight);
    }
    // A slot wholly in view leaves the panel alone, so no spring starts.
    if (offsetY == 0) return;
    const Ref<SceneObject> panelObject = Ref<SceneObject>(panel->Object());
    Engine::Spring::Begin(panelObject, panelObject->LocalPosition() + Vector3(0, offsetY, 0), kScrollIntoViewStrength);
}

}  // namespace Korvex
