/*
 * Runs the main draw screen, an outer view that scrolls up and down around a row of pages that
 * scrolls sideways. UIGachaMain handles touch and buttons, with dummy pages for the row to snap
 * to, while UIGachaMain3D holds the panels and photo cards that show the players. OnLateFrame
 * hands both scroll positions to GachaUIManager, and Update3DCameraPos puts such a pair on the 3D
 * roots. A drag that starts on a page can put one view to rest until the other has settled.
 */
#include "src/outgame/gacha/draw/ui/UIGachaMain.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/pointer/Pointer.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/ui/GachaButtonLook.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

/// The page touch area's listener: presses and drags go on to the outer touch area as well, and the start of a drag
/// lets the main screen decide which of the two scrolls.
class GachaPageTouchListener final : public Component, public Engine::PointerTarget {
public:
    void SetTargets(Ref<UIGachaMain> main, Ref<SceneObject> outer) {
        m_main = main;
        m_outer = outer;
    }
    // The page area lies in the way of the outer one, so presses and drags are handed on for the
    // outer view to scroll by a touch that began on a page.
    void OnPress(bool pressed) override {
        if (m_outer)
            Engine::Pointer::Notify(m_outer, [pressed](Engine::PointerTarget& target) { target.OnPress(pressed); });
    }
    void OnDrag(Vector2 delta) override {
        if (m_outer) Engine::Pointer::Notify(m_outer, [delta](Engine::PointerTarget& target) { target.OnDrag(delta); });
    }
    void OnDragStart() override {
        if (m_main) m_main->OnDragStartCharaPanel(Ref<SceneObject>(&Object()));
    }

private:
    Ref<UIGachaMain> m_main;
    Ref<SceneObject> m_outer;

    REFLECT(GachaPageTouchListener, Component)
};

REGISTER(UIGachaMain, UIGachaMainInfo, UIGachaMain3D, UIGachaMainInfoPhoto, GachaPageTouchListener)

namespace {

constexpr float kSpringStrength = 15;
constexpr float kNextPageThreshold = 100;
constexpr float kArrowMargin = 100;
constexpr float kCardScale = 0.65f;
constexpr int kInterface3DLayer = 8;

// With no tutorial manager the tutorial counts as ended, which leaves the buttons open.
bool TutorialEnded() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    return !tutorial || tutorial->IsTutorialEnd(TutorialId::TutorialEnd);
}

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

void Place(const Ref<SceneObject>& object, Vector3 position, float scale = 1) {
    object->SetLocalPosition(position);
    object->SetLocalRotation(Quaternion::Identity);
    object->SetLocalScale({scale, scale, scale});
    object->SetActive(true);
}

/// The touch area of a scroll view: below it, or else beside it, where it stays put while the view moves.
Ref<Engine::ScrollHandle> DragAreaOf(const Ref<SceneObject>& view) {
    if (const Ref<Engine::ScrollHandle> below = view->GetComponentInChildren<Engine::ScrollHandle>(Inactive::Include)) {
        return below;
    }
    const Ref<SceneObject> parent = view->Parent();
    return parent ? parent->GetComponentInChildren<Engine::ScrollHandle>(Inactive::Include) : nullptr;
}

Ref<Engine::ScrollView> ViewOf(const Ref<Engine::ScrollHandle>& handle) {
    return handle ? handle->GetScrollView() : nullptr;
}

}  // namespace

// The row moves left as the pages go on: page n rests at x = -n * kPageWidth, so -x is the
// distance travelled. Adding 480 brings the change of page forward, so that page 1 begins at x =
// 480 - kPageWidth and not only at its resting place. The division is cut to a whole number, and
// the result is not held to the number of pages.
int UIGachaMain::PageAt(float x) {
    return static_cast<int>((static_cast<int>(-x) + 480) / kPageWidth);
}

void UIGachaMain::SetCamera(const Ref<Engine::Camera>& camera) {
    m_anchorCamera = camera;
}

// Ties the two scroll views together and sets the first look of the buttons. The outer touch area
// has to be found before the page area gets its listener, which takes the outer one as its target.
void UIGachaMain::OnStarted() {
    if (m_uiGachaMainInfoRoot) {
        const Ref<Engine::CenterOnChild> center = m_uiGachaMainInfoRoot->GetOrAddComponent<Engine::CenterOnChild>();
        center->SetSpringStrength(kSpringStrength);
        center->SetNextPageThreshold(kNextPageThreshold);
        center->Centered.Add(this, [this](Ref<SceneObject> centered) {
            OnCenter(centered);
            // The outer view rests while the pages move; they have snapped now.
            if (m_reenableOuterOnCenter) {
                m_reenableOuterOnCenter = false;
                if (const Ref<Engine::ScrollView> outer = ViewOf(m_parentDragScrollView)) outer->SetEnabled(true);
            }
        });
    }
    if (m_attentionText) m_attentionText->SetText(Text(MessageId::GACHA_TEXT_ATTENTION_MESSAGE));
    if (m_uiScrollView) {
        m_parentDragScrollView = DragAreaOf(m_uiScrollView);
        if (m_parentDragScrollView) {
            m_parentCollider = m_parentDragScrollView->Object().GetComponent<Engine::BoxCollider2D>();
            // The offset at rest is kept because OnLateFrame works out each new offset from it,
            // not from the last one, so the shifts do not add up.
            if (m_parentCollider) m_parentColliderOffsetY = m_parentCollider->Offset().y;
            if (const Ref<Engine::ScrollView> outer = ViewOf(m_parentDragScrollView)) {
                outer->StoppedMoving.Add(this, [this] {
                    // Only a page view that a drag start has put to rest is switched on again
                    // here; other stops of the outer view change nothing.
                    if (!m_reenableInnerOnStop) return;
                    m_reenableInnerOnStop = false;
                    if (const Ref<Engine::ScrollView> inner = ViewOf(m_childDragScrollView)) inner->SetEnabled(true);
                });
            }
        }
    }
    if (m_uiInfoScroll) {
        m_childDragScrollView = DragAreaOf(m_uiInfoScroll);
        if (m_childDragScrollView)
            m_childCollider = m_childDragScrollView->Object().GetComponent<Engine::BoxCollider2D>();
    }
    if (m_childDragScrollView) {
        const Ref<GachaPageTouchListener> listener =
            m_childDragScrollView->Object().GetOrAddComponent<GachaPageTouchListener>();
        listener->SetTargets(this,
                             m_parentDragScrollView ? Ref<SceneObject>(&m_parentDragScrollView->Object()) : nullptr);
    }
    const bool ended = TutorialEnded();
    SetButtonLook(m_diaButton, ended, false);
    SetButtonLook(m_setButton, ended, true);
    if (MessageManager::IsValid() && m_onceDiaNum) {
        m_onceDiaNum->SetText(MessageManager::I()->GetMessage(ended ? "GACHA_TEXT_ONCE_DIA_NUM_NORMAL"
                                                                    : "GACHA_TEXT_ONCE_DIA_NUM_TUTORIAL"));
    }
    ShowDisablePanel(false);
}

void UIGachaMain::SetButtonLook(const Ref<Engine::Button>& button, bool enabled, bool withLabel) {
    SetGachaButtonLook(button, enabled, withLabel);
}

// Places the pages side by side, so three stand at 0, kPageWidth and twice kPageWidth. The old
// ones go first, which lets a second call replace the row; without resources or a root the row
// ends up empty.
void UIGachaMain::CreateInfoDummys(int num) {
    for (const Ref<SceneObject>& dummy : m_uiGachaMainInfoDummys) {
        if (dummy) Destroy(dummy);
    }
    m_uiGachaMainInfoDummys.clear();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !m_uiGachaMainInfoRoot) return;
    for (int i = 0; i < num; ++i) {
        const Ref<SceneObject> dummy =
            resources->InstantiateSceneObject("Prefabs/UI/UIGachaMainInfoDummy", m_uiGachaMainInfoRoot);
        if (!dummy) continue;
        dummy->SetName(Format("Page{0}", i));
        Place(dummy, {kPageWidth * static_cast<float>(i), 0, 0});
        m_uiGachaMainInfoDummys.push_back(dummy);
    }
}

void UIGachaMain::OnButtonConfirmOnce() {
    GachaDirector::Force(GachaState::ConfirmOnce);
}

void UIGachaMain::OnButtonConfirmSet() {
    GachaDirector::Force(GachaState::ConfirmSet);
}

void UIGachaMain::OnButtonDetail() {
    // The page comes from the row's position and is handed over before the state changes, so it is
    // already set when the detail state is forced. Without a page view x is 0.
    const float x = m_uiInfoScroll ? m_uiInfoScroll->LocalPosition().x : 0;
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->SetDetail(PageAt(x));
    GachaDirector::Force(GachaState::Detail);
}

void UIGachaMain::OnButtonAttention() {
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->OpenWebView(ATTENTION_URL);
}

void UIGachaMain::OnButtonBanner() {
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->OpenWebView(BANNER_URL);
}

void UIGachaMain::OnButtonOpenShop() {
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->OnButtonOpenShop();
}

// The row moves against the arrow: it goes right by one page to bring the page before into view.
void UIGachaMain::OnPushLArrow() {
    if (const Ref<Engine::ScrollView> view = ViewOf(m_childDragScrollView)) view->MoveRelative({kPageWidth, 0});
}

void UIGachaMain::OnPushRArrow() {
    if (const Ref<Engine::ScrollView> view = ViewOf(m_childDragScrollView)) view->MoveRelative({-kPageWidth, 0});
}

// Each arrow hides within kArrowMargin of its own end of the row. With three pages the left one
// shows below x = -100 and the right one above x = -2 * kPageWidth + 100. A single page at x = 0
// shows neither, as 0 is not below -100 and not above 100.
void UIGachaMain::ShowArrow(Vector3 pos) {
    if (m_leftArrow) m_leftArrow->SetActive(pos.x < -kArrowMargin);
    if (m_rightArrow) {
        m_rightArrow->SetActive(pos.x > static_cast<float>(PageCount() - 1) * -kPageWidth + kArrowMargin);
    }
}

// Chooses, as a drag starts, which view keeps it, by the larger part of the movement so far. While
// either view is switched off nothing is decided, so an earlier choice stands.
void UIGachaMain::OnDragStartCharaPanel(const Ref<SceneObject>& go) {
    const Ref<Engine::ScrollView> outer = ViewOf(m_parentDragScrollView);
    const Ref<Engine::ScrollHandle> handle = go ? go->GetComponent<Engine::ScrollHandle>() : nullptr;
    const Ref<Engine::ScrollView> inner = ViewOf(handle);
    if (!outer || !inner || !outer->IsEnabled() || !inner->IsEnabled()) return;
    const Engine::Touch* touch = Engine::Pointer::CurrentTouch();
    const Vector2 moved = touch ? touch->position - touch->start : Vector2{};
    // A move of (30, -12) is sideways, since 30 >= 12, and the outer view rests until the pages
    // have centred. Equal parts count as sideways too, as does a missing touch, which gives (0,
    // 0). The resting view is told that the press is over before it is switched off.
    if (std::abs(moved.x) >= std::abs(moved.y)) {
        outer->OnPress(false);
        outer->SetEnabled(false);
        m_reenableOuterOnCenter = true;
    } else if (!outer->ContentFits()) {
        // A move of (5, 40) comes here, and the page view rests until the outer one stops. When
        // the outer content fits there is nothing to scroll, and both views stay on.
        inner->OnPress(false);
        inner->SetEnabled(false);
        m_reenableInnerOnStop = true;
    }
}

void UIGachaMain::ShowDisablePanel(bool isShow) {
    if (m_disablePanel) m_disablePanel->Object().SetActive(isShow);
}

// Stops the touch only and leaves the colours alone, unlike SetButtonLook.
void UIGachaMain::SetDisableMain() {
    for (const Ref<Engine::Button>& button : {m_onceButton, m_setButton}) {
        if (button) button->SetInteractable(false);
    }
}

void UIGachaMain::ResetDisableMain() {
    if (m_onceButton) m_onceButton->SetInteractable(true);
    // The set stays closed until the tutorial has ended.
    if (m_setButton) m_setButton->SetInteractable(TutorialEnded());
}

// Greys both buttons while the tutorial runs; once it has ended, the same call gives them back
// their colours and touch.
void UIGachaMain::DisableGachaButton() {
    const bool ended = TutorialEnded();
    SetButtonLook(m_onceButton, ended, true);
    SetButtonLook(m_detailButton, ended, false);
}

void UIGachaMain::OnLateFrame() {
    if (!m_uiScrollView || !m_uiInfoScroll) return;
    const Vector3 outer = m_uiScrollView->LocalPosition();
    const Vector3 page = m_uiInfoScroll->LocalPosition();
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->Update3DCameraPos(outer, page);
    // A touch area below the view is carried along by the scroll, so its collider shifts the
    // opposite way to stay in place. With 20 at rest and a scroll of 150, the y offset becomes 20
    // - 150 = -130. The page area's x offset below is simply the row's position negated.
    if (m_parentCollider)
        m_parentCollider->SetOffset({m_parentCollider->Offset().x, m_parentColliderOffsetY - outer.y});
    if (m_childCollider) m_childCollider->SetOffset({-page.x, m_childCollider->Offset().y});
}

void UIGachaMain::OnDestroyed() {
    for (const Ref<SceneObject>& dummy : m_uiGachaMainInfoDummys) {
        if (dummy) Destroy(dummy);
    }
    m_uiGachaMainInfoDummys.clear();
}

// The 3D half

void UIGachaMain3D::CreateInfos(int num) {
    // Rebuilds the panels and the photo cards, which are kept in two lists. Both old sets are
    // destroyed before new ones are made, and a place in a list is what the setters below take as
    // the page number.
    for (const Ref<UIGachaMainInfo>& info : m_uiGachaMainInfos) {
        if (info) Destroy(Ref<SceneObject>(&info->Object()));
    }
    m_uiGachaMainInfos.clear();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (resources && m_uiGachaMainInfoRoot) {
        for (int i = 0; i < num; ++i) {
            const Ref<SceneObject> panel =
                resources->InstantiateSceneObject("Prefabs/UI/UIGachaMainInfo", m_uiGachaMainInfoRoot);
            if (!panel) continue;
            Place(panel, {UIGachaMain::kPageWidth * static_cast<float>(i), 0, 0});
            m_uiGachaMainInfos.push_back(panel->GetComponent<UIGachaMainInfo>());
        }
    }
    for (const Ref<UICharaCard>& card : m_uiGachaMainInfoPhotos) {
        if (card) Destroy(Ref<SceneObject>(&card->Object()));
    }
    m_uiGachaMainInfoPhotos.clear();
    if (!m_uiGachaMainInfoPhotoRoot) return;
    for (int j = 0; j < num; ++j) {
        const Ref<UICharaCard> card = UICharaCard::Instantiate(m_uiGachaMainInfoPhotoRoot);
        if (!card) continue;
        Place(Ref<SceneObject>(&card->Object()), {UIGachaMain::kPageWidth * static_cast<float>(j), 0, 0}, kCardScale);
        // Each object has a layer of its own, so the whole card is walked, inactive parts
        // included, and not just its root.
        for (const Ref<SceneObject>& object : card->Object().Subtree(Inactive::Include)) {
            object->SetLayer(kInterface3DLayer);
        }
        m_uiGachaMainInfoPhotos.push_back(card);
    }
}

// Gives null for a number outside the list, which turns the page setters below into no-ops for a
// page that does not exist.
Ref<UIGachaMainInfo> UIGachaMain3D::InfoAt(int no) const {
    return no >= 0 && no < InfoCount() ? m_uiGachaMainInfos[static_cast<size_t>(no)] : nullptr;
}

void UIGachaMain3D::SetInfoLogo(int no, std::shared_ptr<Engine::Texture> texture) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetInfoLogo(std::move(texture));
}

void UIGachaMain3D::SetName(int no, const std::string& name) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetName(name);
}

void UIGachaMain3D::SetPlayerInfo(int no, std::shared_ptr<PlayerInfo> pi) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetPlayerInfo(no, std::move(pi));
}

void UIGachaMain3D::SetRare(int no, int rare) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetRare(rare);
}

void UIGachaMain3D::SetFielderOrPitcher(int no, bool field) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetFielderOrPitcher(field);
}

void UIGachaMain3D::SetSoul(int no, int soul) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetSoul(soul);
}

// No skill writes an empty text, so that the name of a skill shown before does not remain.
void UIGachaMain3D::SetSkillName(int no, const UserCharaSkillModel* skill) {
    if (const Ref<UIGachaMainInfo> info = InfoAt(no)) info->SetSkillName(skill ? skill->name : std::string());
}

void UIGachaMain3D::SetPhoto(int no, const std::shared_ptr<UserCharaDataModel>& data) {
    if (no < 0 || no >= static_cast<int>(m_uiGachaMainInfoPhotos.size())) return;
    if (const Ref<UICharaCard> card = m_uiGachaMainInfoPhotos[static_cast<size_t>(no)]; card && data) {
        card->Setup(data);
        card->Show();
    }
}

Ref<SceneObject> UIGachaMain3D::GetUniformNumberObject(int no) const {
    const Ref<UIGachaMainInfo> info = InfoAt(no);
    return info ? info->GetUniformNumberObject() : nullptr;
}

// Unlike InfoAt this pulls the number into range: with three pages, 5 gives page 2 and -1 gives
// page 0. The empty list is answered first because std::clamp needs a lower bound that is not
// above the upper, and the bounds would be 0 and -1.
Ref<UIGachaMainInfo> UIGachaMain3D::GetInfo(int no) const {
    if (m_uiGachaMainInfos.empty()) return nullptr;
    return m_uiGachaMainInfos[static_cast<size_t>(std::clamp(no, 0, InfoCount() - 1))];
}

// The first three roots follow both scrolls. The back root takes the vertical one only, so it
// stands still while the pages turn.
void UIGachaMain3D::Update3DCameraPos(Vector3 scrollPos, Vector3 infoPos) {
    for (const Ref<SceneObject>& root : {m_uiGachaMainInfoRoot, m_uiGachaMainInfoPhotoRoot, m_uiGachaMainInfoBgRoot}) {
        if (root) root->SetLocalPosition({infoPos.x, scrollPos.y, 0});
    }
    if (m_uiGachaMainInfoBackRoot) m_uiGachaMainInfoBackRoot->SetLocalPosition({0, scrollPos.y, 0});
}

void UIGachaMain3D::OnDestroyed() {
    for (const Ref<UIGachaMainInfo>& info : m_uiGachaMainInfos) {
        if (info) Destroy(Ref<SceneObject>(&info->Object()));
    }
    m_uiGachaMainInfos.clear();
    for (const Ref<UICharaCard>& card : m_uiGachaMainInfoPhotos) {
        if (card) Destroy(Ref<SceneObject>(&card->Object()));
    }
    m_uiGachaMainInfoPhotos.clear();
}

// One page's panel

void UIGachaMainInfo::SetInfoLogo(std::shared_ptr<Engine::Texture> texture) {
    if (m_infoLogo) m_infoLogo->SetMainTexture(std::move(texture));
}

void UIGachaMainInfo::SetName(const std::string& name) {
    if (m_name) m_name->SetText(name);
}

void UIGachaMainInfo::SetSkillName(const std::string& name) {
    if (m_skillName) m_skillName->SetText(name);
}

void UIGachaMainInfo::SetPlayerInfo(int no, std::shared_ptr<PlayerInfo> pi) {
    m_no = no;
    m_pi = std::move(pi);
}

// Lays the icons out anew: a rare of 3 puts them at 0, kRareSpacing and twice kRareSpacing. The
// old icons go first, since a panel can be given another rarity, and 0 or less leaves the row
// empty.
void UIGachaMainInfo::SetRare(int rare) {
    for (const Ref<SceneObject>& icon : m_rareObjects) {
        if (icon) Destroy(icon);
    }
    m_rareObjects.clear();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !m_rareRoot) return;
    for (int i = 0; i < rare; ++i) {
        const Ref<SceneObject> icon = resources->InstantiateSceneObject("Prefabs/UI/UIGachaOnceRareIcon", m_rareRoot);
        if (!icon) continue;
        Place(icon, {kRareSpacing * static_cast<float>(i), 0, 0});
        m_rareObjects.push_back(icon);
    }
}

void UIGachaMainInfo::SetFielderOrPitcher(bool field) {
    if (m_position) m_position->SetText(Text(field ? MessageId::FIELDER : MessageId::PITCHER));
}

void UIGachaMainInfo::SetSoul(int soul) {
    if (m_soul) m_soul->SetText(std::to_string(soul) + Text(MessageId::PARAM_SOUL));
}

void UIGachaMainInfo::OnDestroyed() {
    for (const Ref<SceneObject>& icon : m_rareObjects) {
        if (icon) Destroy(icon);
    }
    m_rareObjects.clear();
}

void UIGachaMainInfoPhoto::SetPhoto(std::shared_ptr<Engine::Texture> texture) {
    // The photo is put on from the callback given to the base texture's load, so without a base
    // texture it is not set at all. The callback keeps its own reference to the texture, which
    // holds it alive until then.
    if (!m_baseTexture) return;
    m_baseTexture->SetAssetBundleAsync("Card/Sample", "card_sample",
                                       Bind(this,
                                            [this, texture] {
                                                if (m_photo) m_photo->SetMainTexture(texture);
                                            }),
                                       true);
}

}  // namespace Korvex
