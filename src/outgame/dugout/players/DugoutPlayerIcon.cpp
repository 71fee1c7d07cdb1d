/*
 * Draws one player tile from a set of flags. Setters store a flag and redraw through DrawIcon,
 * which picks one of three views: not owned, a player, or an empty slot. The player view works out
 * button, marks and colour afresh from the flags, so the order in which a slot sets them does not
 * matter to the final look. Each frame the rest countdown is refreshed apart from these redraws. A
 * tile goes back to the pool through RemoveIcon and needs Rewind before it can show a player
 * again.
 */
#include "src/outgame/dugout/players/DugoutPlayerIcon.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/layout/Spring.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/CardRecords.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/common/cards/UIOPlayerParamIcon.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(DugoutPlayerIcon, DugoutItemIcon)

namespace {

using ExtensionMethod::SetActive;

using ColorMode = UIOPlayerParamIcon::ColorMode;
using MainMode = UIOPlayerParamIcon::MainMode;

void SetSpriteEnabled(const Ref<Engine::Sprite>& sprite, bool enabled) {
    if (sprite && sprite->IsEnabled() != enabled) sprite->SetEnabled(enabled);
}

/// Switches the tile's button on or off. A button held off for the release after a drag stays off until its own
/// routine gives it back, or the release would still count as a tap.
void SetButtonOn(const Ref<Engine::Button>& button, bool on) {
    if (!button) return;
    // Read before SetInteractable, so that a hold is put back whatever that call does to the
    // enabled flag.
    const bool held = !button->IsEnabled();
    button->SetInteractable(on);
    if (held) button->SetEnabled(false);
}

// Without a tutorial manager the tutorial counts as not running.
bool DugoutTutorialRunning() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    return tutorial && !tutorial->IsTutorialEnd(TutorialId::Dugout);
}

}  // namespace

// Keeps the rest overlay's placed position, because RestIconCover changes its height and Rewind
// must be able to undo that on a reused tile.
void DugoutPlayerIcon::OnCreated() {
    if (m_RestObject) m_RestOriginalPos = m_RestObject->Object().LocalPosition();
}

// An inactive parameter icon means that the tile has no player: RemoveIcon switches it off but
// keeps the object for reuse. The getters below therefore answer null, 0 or NONE for a tile in the
// pool, though the icon may still hold its last player.
bool DugoutPlayerIcon::HasValidPlayerIcon() const {
    return m_PlayerIcon && m_PlayerIcon->Object().ActiveSelf();
}

CardPtr DugoutPlayerIcon::UserChara() const {
    return HasValidPlayerIcon() ? m_PlayerIcon->UserChara() : nullptr;
}

uint64_t DugoutPlayerIcon::UserCharaId() const {
    const CardPtr card = UserChara();
    return card ? card->id : 0;
}

Baseball::Position DugoutPlayerIcon::Position() const {
    return HasValidPlayerIcon() ? m_PlayerIcon->Position() : Baseball::Position::NONE;
}

bool DugoutPlayerIcon::IsEmpty() const {
    return m_Container && m_Container->IsEmpty();
}

bool DugoutPlayerIcon::IsTutolial() const {
    return m_Container && m_Container->IsTutolial();
}

bool DugoutPlayerIcon::HideEvolveParamEffect() const {
    return m_Container && m_Container->HideEvolveParamEffect();
}

void DugoutPlayerIcon::SetupIcon(Ref<DugoutPlayerIconContainer> container, const CardPtr& userChara,
                                 Baseball::Position position, bool textureLoadImmediately, bool isStarting, Mode mode) {
    m_Container = container;
    m_Mode = mode;
    // The parameter icon is created under the button when the tile has none, and after that just
    // given new players. If it cannot be created, the tile draws as empty.
    if (!m_PlayerIcon) {
        const Ref<DugoutUI> ui = DugoutUI::I();
        if (ui && m_PlayerButton) {
            m_PlayerIcon = ui->InstantiateScenePlayerParamIcon(Ref<SceneObject>(m_PlayerButton->Object()), userChara,
                                                               textureLoadImmediately);
        }
    } else {
        m_PlayerIcon->UpdateIcon(userChara, textureLoadImmediately);
    }
    if (m_PlayerIcon) m_PlayerIcon->SetPosition(position);

    // The fields are written directly because each setter would redraw; the one DrawIcon below
    // shows them all together.
    m_SelectNumber = 0;
    m_UseSelect = false;
    m_Filtered = false;
    m_Disabled = false;
    m_NotSuit = false;
    m_ShowNew = false;
    m_ShowRest = false;
    m_iconPage = 0;
    SetActive(m_EvolveRoot, mode == Mode::Evolve);
    DrawIcon();

    // While the dugout tutorial runs, two kinds of tile get a named object for it to find: the
    // starting slot at STARTER_1, and a tile outside the starting slots whose player has STARTER
    // as his main position.
    if (!DugoutTutorialRunning()) return;
    if (isStarting && position == Baseball::Position::STARTER_1) {
        AddTutorialTarget("DugoutPlayerIcon_StartingTarget");
    } else if (!isStarting && userChara && userChara->c && userChara->c->mainPosition == Baseball::Position::STARTER) {
        AddTutorialTarget("DugoutPlayerIcon_FarmTarget");
    }
}

void DugoutPlayerIcon::AddTutorialTarget(const char* name) {
    const Ref<SceneObject> target = SceneObject::Create(name);
    KuiTools::SetParentAndReset(target, Ref<SceneObject>(Object()));
    // The button is switched on after DrawIcon has set it, so this call has the last word until
    // the next redraw.
    SetButtonOn(m_PlayerButton ? m_PlayerButton->Button() : nullptr, true);
    if (m_Container) m_Container->SetIsTutolial(true);
}

void DugoutPlayerIcon::UpdateIcon(Ref<DugoutPlayerIconContainer> container, const CardPtr& userChara,
                                  Baseball::Position position, bool textureLoadImmediately) {
    m_Container = container;
    if (!HasValidPlayerIcon()) return;
    m_PlayerIcon->UpdateIcon(userChara, textureLoadImmediately);
    m_PlayerIcon->SetPosition(position);
    DrawIcon();
}

void DugoutPlayerIcon::UpdateTexture() {
    if (m_PlayerIcon) m_PlayerIcon->UpdateTexture();
}

// With the parameter icon inactive, DrawIcon falls to the empty view, unless the not-owned flag is
// set, which this method keeps. The evolve root is switched off by hand because DrawEmpty does not
// touch it.
void DugoutPlayerIcon::RemoveIcon() {
    if (m_PlayerIcon) {
        m_PlayerIcon->Object().SetActive(false);
        DrawIcon();
    }
    m_Detail = false;
    DrawIcon();
    SetActive(m_EvolveRoot, false);
    m_UseSelect = false;
    DrawIcon();
}

// Reactivates the parameter icon, so that HasValidPlayerIcon holds again, and puts the rest
// overlay back. Flags from the last use are not cleared here; SetupIcon resets most of them and
// the slot gives the rest.
void DugoutPlayerIcon::Rewind() {
    if (m_PlayerIcon) {
        m_PlayerIcon->Object().SetActive(true);
        DrawIcon();
    }
    if (m_PlayerButton) m_PlayerButton->Refresh();
    if (m_RestObject) m_RestObject->Object().SetLocalPosition(m_RestOriginalPos);
    // A tile that left its slot under a finger that is still down may be lent again under that finger: the release
    // must not count as a tap on the player it shows now.
    const Ref<Engine::Button> button = m_PlayerButton ? m_PlayerButton->Button() : nullptr;
    if (button && Engine::Input::PointerIsDown() && Engine::Pointer::Selected().Get() == &button->Object()) {
        button->SetEnabled(false);
        // A wait left from an earlier hold could otherwise switch the button on while this new
        // hold is still needed.
        m_HoldRelease.Stop();
        m_HoldRelease = StartRoutine(EnableButtonAfterRelease());
    }
}

Routine DugoutPlayerIcon::EnableButtonAfterRelease() {
    co_await Engine::Until([] { return !Engine::Input::PointerIsDown(); });
    // One frame more, so that the button is still off in the frame in which the release is
    // noticed.
    co_await Engine::NextFrame();
    if (m_PlayerButton && m_PlayerButton->Button()) m_PlayerButton->Button()->SetEnabled(true);
}

void DugoutPlayerIcon::SetIconSelected(int selectNumber) {
    m_SelectNumber = selectNumber;
    // The first choice is scrolled into view; a second choice, or 0 for none, leaves the list
    // where it is.
    if (selectNumber == 1) WithInScrollView();
    DrawIcon();
}

void DugoutPlayerIcon::WithInScrollView() {
    // Looks up the hierarchy for the slot that holds the tile now instead of using m_Container,
    // and finds it even when it is inactive.
    if (const Ref<DugoutPlayerIconContainer> container =
            Object().GetComponentInParent<DugoutPlayerIconContainer>(Engine::Inactive::Include)) {
        container->WithInScrollView();
    }
}

void DugoutPlayerIcon::SetIconDisabled(bool disabled) {
    if (m_Disabled == disabled) return;
    m_Disabled = disabled;
    DrawIcon();
}

void DugoutPlayerIcon::SetIconNoOwn(bool noOwn) {
    if (m_NoOwn == noOwn) return;
    m_NoOwn = noOwn;
    DrawIcon();
}

void DugoutPlayerIcon::SetIconNotSuit(bool notSuit) {
    if (m_NotSuit == notSuit) return;
    m_NotSuit = notSuit;
    DrawIcon();
}

void DugoutPlayerIcon::SetIconFiltered(bool filtered) {
    if (m_Filtered == filtered) return;
    m_Filtered = filtered;
    DrawIcon();
}

void DugoutPlayerIcon::ShowIconDetailButton(bool show) {
    m_Detail = show;
    DrawIcon();
}

void DugoutPlayerIcon::SetIconUseSelect(bool select) {
    m_UseSelect = select;
    DrawIcon();
}

void DugoutPlayerIcon::ShowRest(bool show) {
    m_ShowRest = show;
    DrawIcon();
}

void DugoutPlayerIcon::ShowIconNew(bool show) {
    // Without an active parameter icon the request is dropped, not stored, so it must be made
    // again once the tile has a player.
    if (!HasValidPlayerIcon()) return;
    m_ShowNew = show;
    DrawIcon();
}

void DugoutPlayerIcon::SetIconPage(int page) {
    if (HasValidPlayerIcon()) m_PlayerIcon->SetPage(page);
    // Wraps any page into 0 to 3, negative ones too: 5 gives 1, and -1 gives (-1 + 4) % 4 = 3. The
    // parameter icon receives the page unwrapped.
    m_iconPage = ((page % 4) + 4) % 4;
    DrawIcon();
}

void DugoutPlayerIcon::RestIconCover() {
    if (m_RestObject) {
        const Vector3 position = m_RestObject->Object().LocalPosition();
        m_RestObject->Object().SetLocalPosition({position.x, 0, position.z});
    }
    DrawIcon();
}

void DugoutPlayerIcon::ChangeAnimation(Ref<DugoutPlayerIcon> target) {
    if (!target || !m_PlayerObject || !target->m_PlayerObject) return;
    // Both places are read before either tile moves. ChangeAnimationInternal shifts its tile at
    // once, so a later reading would give the target this tile's new place instead of its old one.
    const Vector3 mine = m_PlayerObject->Position();
    const Vector3 theirs = target->m_PlayerObject->Position();
    ChangeAnimationInternal(theirs, ChangeAnimationAddDepth);
    // Twice the depth puts the target 100 higher and this tile 50 higher, so the two do not share
    // a layer where they cross.
    target->ChangeAnimationInternal(mine, ChangeAnimationAddDepth * 2);
}

void DugoutPlayerIcon::ChangeAnimationInternal(Vector3 targetPosition, int addDepth) {
    if (!m_PlayerObject) return;
    // The depth of a flight still running is given back first. Otherwise m_SpringDepth would be
    // overwritten and just the last amount taken off: 50 and then 100 added, 100 removed, would
    // leave the tile 50 too high.
    if (m_Springing) FinishSpring();
    AddDepth(addDepth);
    m_SpringDepth = addDepth;
    // Home is a local position and must be read before the object is moved to the start of its
    // flight, which is given in world space.
    const Vector3 home = m_PlayerObject->LocalPosition();
    m_PlayerObject->SetPosition(targetPosition);
    m_Springing = true;
    const Ref<Engine::Spring> spring = Engine::Spring::Begin(m_PlayerObject, home, ChangeAnimationStrength);
    spring->onFinished = Bind(this, [this] {
        // The flag keeps the depth from being taken off twice when OnDisabled has already ended
        // the flight.
        if (m_Springing) FinishSpring();
    });
}

void DugoutPlayerIcon::FinishSpring() {
    m_Springing = false;
    AddDepth(-m_SpringDepth);
    m_SpringDepth = 0;
}

// A tile hidden in mid-flight, for instance when it goes back to the pool, must not keep its
// raised depth or stay half way. The spring is stopped, the depth given back and the moving part
// set to local zero at once.
void DugoutPlayerIcon::OnDisabled() {
    if (!m_Springing || !m_PlayerObject) return;
    Engine::Spring::Stop(m_PlayerObject);
    FinishSpring();
    m_PlayerObject->SetLocalPosition(Vector3::Zero);
}

// Adds the same amount to every widget below the moving part, so their order among themselves is
// kept and a negative amount undoes it. Inactive widgets are included, so that a mark switched on
// during a flight lies at the right height.
void DugoutPlayerIcon::AddDepth(int add) {
    if (!m_PlayerObject || add == 0) return;
    for (const Ref<Engine::Widget>& widget :
         m_PlayerObject->GetComponentsInChildren<Engine::Widget>(Engine::Inactive::Include)) {
        widget->SetDepth(widget->Depth() + add);
    }
}

// Applies just on the power-up selection screen, and not to a tile that is disabled or already
// picked. The answer depends on the manager's current player, so it is worked out again at each
// draw.
bool DugoutPlayerIcon::CheckEvolve100() const {
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!ui || ui->CurrentOrderMode() != DugoutUI::OrderMode::PowerUpSelect) return false;
    if (m_Disabled || m_UseSelect) return false;
    const CardPtr player = UserChara();
    const Ref<DugoutManager> manager = DugoutManager::I();
    const CardPtr target = manager ? manager->CurrentUserChara() : nullptr;
    return player && target && PowerUpHelper::SameChara(*target, *player);
}

// Runs every frame so that the countdown advances, and the overlay goes away when the rest ends,
// without anyone redrawing the tile.
void DugoutPlayerIcon::OnFrame() {
    UpdateIconInfo();
}

void DugoutPlayerIcon::DrawIcon() {
    // Not owned comes first: such a tile may well have an active parameter icon, which would
    // otherwise be drawn as an owned player.
    if (m_NoOwn) {
        DrawNoOwn();
    } else if (HasValidPlayerIcon()) {
        DrawNormal();
    } else {
        DrawEmpty();
    }
}

void DugoutPlayerIcon::DrawNormal() {
    KuiTools::SetActiveFast(m_PlayerRootWidget, true);
    SetActive(m_EmptyObject, false);
    SetActive(m_NoOwnRoot, false);
    // The rest overlay must be brought up to date before the colour, because UpdateIconMode greys
    // the tile according to whether the overlay is active.
    UpdateIconInfo();
    UpdateIconMode();
    // A disabled or filtered tile takes no tap. This also overrides what AddTutorialTarget set, at
    // the next redraw.
    SetButtonOn(m_PlayerButton ? m_PlayerButton->Button() : nullptr, !m_Disabled && !m_Filtered);
    SetActive(m_Select1, m_SelectNumber == 1);
    SetActive(m_Select2, m_SelectNumber == 2);
    SetActive(m_Check, m_SelectNumber > 0);
    SetActive(m_RestIconObject, !m_Disabled);
    if (m_RestObject) m_RestObject->SetAlpha(m_SelectNumber < 1 ? 1.0f : 0.5f);

    const CardPtr player = m_PlayerIcon->UserChara();
    // NEW gives way while the tile is chosen or picked. The flag itself stays, so the mark returns
    // when the choice is dropped.
    m_PlayerIcon->ShowNew(m_ShowNew && m_SelectNumber == 0 && !m_UseSelect);
    m_PlayerIcon->ShowEvolveParamEffect(player && player->IsMaxEvolved() && !HideEvolveParamEffect());
    SetActive(m_PowerUpSelect, m_UseSelect);
    SetActive(m_evolve100UpSprite, CheckEvolve100());
    SetSpriteEnabled(m_LockSprite, m_Lock && player && player->lock);
    SetSpriteEnabled(m_CaptainSprite, m_Leader && player && player->leader);

    // The other-order mode is tested first, so there even a material keeps its detail button;
    // elsewhere materials have none.
    if (m_Mode == Mode::OtherOrder) {
        SetActive(m_DetailObject, m_Detail);
        m_PlayerIcon->SetMainMode(MainMode::OtherOrder);
    } else if (player && player->IsMaterial()) {
        m_PlayerIcon->SetMainMode(MainMode::Material);
        SetActive(m_DetailObject, false);
    } else {
        m_PlayerIcon->SetMainMode(MainMode::Default);
        SetActive(m_DetailObject, m_Detail);
    }

    // Evolve progress reads as two labels, such as "3" and "/5". At the maximum both give way to
    // the max sprite and the bar is full, without asking for a rate.
    if (m_Mode != Mode::Evolve || !player || !player->c) return;
    const bool atMax = player->IsMaxEvolved();
    if (m_EvolveLabel) m_EvolveLabel->SetText(std::to_string(player->evolveLevel));
    if (m_EvolveMaxLabel) m_EvolveMaxLabel->SetText("/" + std::to_string(player->c->maxEvolveLevel));
    SetActive(m_EvolveLabel, !atMax);
    SetActive(m_EvolveMaxLabel, !atMax);
    SetActive(m_EvolveMaxSprite, atMax);
    if (m_EvolveBar) m_EvolveBar->SetValue(atMax ? 1.0f : PowerUpHelper::GetCurrentEvolveRate(*player));
}

void DugoutPlayerIcon::DrawEmpty() {
    SetActive(m_PowerUpSelect, false);
    KuiTools::SetActiveFast(m_PlayerRootWidget, false);
    SetActive(m_DetailObject, false);
    SetActive(m_NoOwnRoot, false);
    SetActive(m_EmptyObject, true);
}

void DugoutPlayerIcon::DrawNoOwn() {
    KuiTools::SetActiveFast(m_PlayerRootWidget, false);
    SetActive(m_DetailObject, false);
    SetActive(m_EmptyObject, false);
    SetActive(m_NoOwnRoot, true);
    // Read from the parameter icon directly, not through UserChara(), so the number is shown even
    // while that icon is inactive.
    const CardPtr player = m_PlayerIcon ? m_PlayerIcon->UserChara() : nullptr;
    // Rarity 3 and above takes the gold frame and font, anything lower or no player the normal
    // ones.
    const bool gold = player && player->c && player->c->rarity >= 3;
    SetActive(m_normalRoot, !gold);
    SetActive(m_goldRoot, gold);
    SetActive(m_normalFont, !gold);
    SetActive(m_goldFont, gold);
    const Ref<PsdLayerSpriteFont>& font = gold ? m_goldFont : m_normalFont;
    // The id is padded to three digits: 7 gives 007, 1234 stays as it is, and no player gives 000.
    if (font) font->text = Format("{0:D3}", player ? player->id : 0);
}

// The first case that applies decides the colour, so the order is the rule. A filtered tile is
// VeryDark even when chosen, while a chosen tile is Normal even when its player is resting or not
// suited. Lock and leader darken the tile last, and just when the slot asked for that mark and the
// player really has it.
void DugoutPlayerIcon::UpdateIconMode() {
    if (!m_PlayerIcon) return;
    const CardPtr player = m_PlayerIcon->UserChara();
    const bool resting = m_RestObject && m_RestObject->Object().ActiveSelf();
    ColorMode mode = ColorMode::Normal;
    if (m_Filtered) {
        mode = ColorMode::VeryDark;
    } else if (m_Disabled) {
        mode = ColorMode::Restricted;
    } else if (m_SelectNumber > 0) {
        mode = ColorMode::Normal;
    } else if (m_NoOwn || m_UseSelect) {
        mode = ColorMode::Dark;
    } else if (m_NotSuit || resting) {
        mode = ColorMode::Gray;
    } else if ((m_Lock && player && player->lock) || (m_Leader && player && player->leader)) {
        mode = ColorMode::MoreDark;
    }
    m_PlayerIcon->SetMode(mode);
}

void DugoutPlayerIcon::UpdateIconInfo() {
    if (!m_RestObject) return;
    const CardPtr player = m_PlayerIcon ? m_PlayerIcon->UserChara() : nullptr;
    // The rest overlay is for players who can pitch, on page 0, when the slot asked for it. As the
    // page is wrapped, page 4 counts as page 0 too.
    const bool applies =
        m_PlayerIcon && m_ShowRest && player && player->p && player->p->EnablePitcher() && m_iconPage == 0;
    const bool shown = m_RestObject->Object().ActiveSelf();
    if (applies && player->IsDuringGameInterval()) {
        if (!shown) m_RestObject->Object().SetActive(true);
        if (m_RestCount) m_RestCount->SetText(UserCharaDataModel::GetTimeString(player->GetGameInterval()));
        if (m_RestMeter) m_RestMeter->SetFillAmount(player->GameIntervalRate());
    } else if (applies && shown) {
        m_RestObject->Object().SetActive(false);
        // The rest has just ended, so the grey that it caused is worked out again here; no redraw
        // may be coming.
        UpdateIconMode();
    } else if (!applies && shown) {
        m_RestObject->Object().SetActive(false);
    }
}

void DugoutItemIcon::UpdateCount(int count, bool prefix) {
    if (m_CountLabel) m_CountLabel->SetText((prefix ? "x" : "") + std::to_string(count));
    // The count is kept even when there is no label to show it.
    m_itemCount = count;
}

}  // namespace Korvex
