/*
 * Runs the full-screen view of a card from opening to removal. Setup covers the screen, loads the
 * bundles and ends in OnBundlesLoaded, which fills the view, uncovers the screen and slides the
 * parts in. Arrows and swipes meet in PageTo, which turns the card and exchanges its content once
 * the turn has ended. The record panel and the way back swap what is visible while the screen is
 * covered. m_IsDisableTransition blocks paging, the record panel and the back button while another
 * change runs, and m_OpeningFade marks an opening whose cover still has to be lifted.
 */
#include "src/outgame/common/cards/UICharaDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Gestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/cards/UICharaDetailParts.h"
#include "src/outgame/common/cards/UICharaDetailRecord.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UICharaDetail)

namespace {

constexpr const char* kTemplate = "UICharaDetail";
constexpr const char* kRecordTemplate = "UICharaDetailRecord";
constexpr int kDialogDepthStep = 5;
constexpr int kRecordDepthStep = 1;
constexpr float kCircleSeconds = 60;
// Has to stay below 1: CreateCardModel takes an alpha of 1 as the sign that the covering fade has
// finished.
constexpr float kFaintRootAlpha = 0.1f;
constexpr int kCardLayer = 9;

void PlayUiSe(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

/// Turns an object's local rotation to the given angles.
Engine::Tween LocalRotateTo(Ref<SceneObject> object, Vector3 end, float duration) {
    // Each axis is interpolated as a plain number, so the way round follows from the angles read
    // back and from `end`, not from the shortest arc.
    return Engine::Tweens::To<Vector3>(
               Bind(object, [object] { return object->LocalRotation().EulerAngles(); }),
               Bind(object, [object](Vector3 angles) { object->SetLocalRotation(Quaternion::Euler(angles)); }), end,
               duration)
        .SetTarget(object);
}

}  // namespace

Ref<UICharaDetail> UICharaDetail::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    const Ref<UICharaDetail> detail = resources->Instantiate<UICharaDetail>(IO::Category::UI, kTemplate);
    if (detail) detail->Object().SetParent(parent, Keep::LocalValues);
    return detail;
}

void UICharaDetail::SetDepth(int depth) {
    // `depth` is a base to which kRootDepth is added. A dialog that already exists keeps its
    // depth, since dialog() sets it at creation alone.
    if (m_RootPanel) m_RootPanel->SetDepth(depth + kRootDepth);
}

void UICharaDetail::Open() {
    for (const Ref<UISlideAnimationHelper>& helper : m_AnimationHelpers) {
        if (helper) helper->Open();
    }
}

void UICharaDetail::DestroyDetail() {
    Destroy(Object());
}

Ref<UIDialog> UICharaDetail::dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
        if (m_dialog && m_RootPanel) m_dialog->SetDepth(m_RootPanel->Depth() + kDialogDepthStep);
    }
    return m_dialog;
}

// Set-up

void UICharaDetail::InitializeOnce() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const GameParameterConfigData* records =
        global ? global->GetGameParameterConfigData(ConfigInfo::ConfigParameter::LeagueTeamRecordCount) : nullptr;
    if (records && m_LeagueRecordNearLabel && MessageManager::IsValid()) {
        KuiTools::SetLabelText(m_LeagueRecordNearLabel,
                               MessageManager::I()->GetMessage(MessageId::LEAGUE_TEAM_NEAR_RECORD_01, records->param1));
    }
    // The record blocks are the third ancestors of their first labels.
    auto thirdAncestor = [](const std::vector<Ref<Engine::Label>>& labels) -> Ref<SceneObject> {
        Ref<SceneObject> object =
            labels.empty() || !labels[0] ? Ref<SceneObject>() : Ref<SceneObject>(labels[0]->Object());
        for (int i = 0; i < 3 && object; ++i) object = object->Parent();
        return object;
    };
    m_LeagueRecordRoot = thirdAncestor(m_FielderLeagueRecordLabels);
    m_RealRecordRoot = thirdAncestor(m_FielderRealRecordLabels);

    if (m_BackCircle) {
        const Ref<SceneObject> circle(m_BackCircle->Object());
        circle->SetLocalRotation(Quaternion::Identity);
        Engine::Tweens::FromTo<Vector3>(
            Bind(circle, [circle](Vector3 angles) { circle->SetLocalRotation(Quaternion::Euler(angles)); }),
            Vector3::Zero, CIRCLE_END_ANGLE, kCircleSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart)
            .SetTarget(circle);
    }
    // Matches the VIEWER_CARD_ROTATE1 angle that CreateCardModel gives the card, so the first
    // ReverseCard turns it to VIEWER_CARD_ROTATE2.
    m_IsCardReverse = true;
    for (const Ref<UISlideAnimationHelper>& helper : m_AnimationHelpers) {
        if (helper) helper->Close(true);
    }
    if (m_RootPanel) m_RootPanel->SetAlpha(kFaintRootAlpha);
    if (m_CardObj) m_CardObj->SetActive(false);
    if (const Ref<UIManager> manager = UIManager::I()) {
        // Runs once the screen is covered. The card may not be loaded yet, and then
        // CreateCardModel shows it itself when it sees the alpha of 1.
        manager->FadeOut(Bind(this, [this] {
            if (m_CardObj) m_CardObj->SetActive(true);
            if (m_RootPanel) m_RootPanel->SetAlpha(1);
        }));
        // Read after FadeOut, so that the number includes this view's own fade. AbandonOpening
        // compares it later to find out whether another fade has begun.
        m_OpeningFade = manager->FadesBegun();
    }
    m_OnHideDialog = Bind(this, [this] { m_IsDisableTransition = false; });
    m_IsInitialized = true;
    if (m_RootPanel) m_RootPanel->SetDepth(kRootDepth);
}

void UICharaDetail::Setup(const CardPtr& data, const std::shared_ptr<Setting>& setting, Action onClickBack,
                          std::shared_ptr<CardList> userCharaList, Callback<void(uint64_t)> onChange) {
    // The first call alone builds the view and covers the screen; later calls exchange the
    // handlers, settings and content.
    if (!m_IsInitialized) InitializeOnce();
    m_OnClickBack = std::move(onClickBack);
    m_OnChangeCard = std::move(onChange);
    m_Setting = setting ? setting : std::make_shared<Setting>();
    // INT_MAX stands for no wish and leaves the depth as it is.
    if (m_Setting->depth != INT_MAX) SetDepth(m_Setting->depth);
    if (m_LeagueRecordRoot) m_LeagueRecordRoot->SetActive(m_Setting->isShowLeagueRecord);
    // The dugout and power-up buttons are left alone only when isFromDugout is set and
    // isHideUserCharaParam is not; the other three combinations switch them off.
    if (!(m_Setting->isFromDugout && !m_Setting->isHideUserCharaParam)) {
        if (m_DugoutButtonsObject) m_DugoutButtonsObject->SetActive(false);
        if (m_PowerUpButton) m_PowerUpButton->Object().SetActive(false);
    }
    if (m_MaxParameterLabel) {
        m_MaxParameterLabel->Object().SetActive(m_Setting->isHideUserCharaParam && !m_IsOtherOrder);
    }
    if (userCharaList && !userCharaList->empty()) {
        m_UserCharaList = std::move(userCharaList);
        const auto found = std::find(m_UserCharaList->begin(), m_UserCharaList->end(), data);
        // A card that is not in the list gives -1. SetCardArrowActive then shows just the right
        // arrow, and a step either way is clamped by PageTo to the first card.
        m_CurrentIndex =
            found == m_UserCharaList->end() ? -1 : static_cast<int>(std::distance(m_UserCharaList->begin(), found));
    } else {
        m_CurrentIndex = 0;
    }
    if (!m_cardModelCreator) {
        OnBundlesLoaded(data);
        return;
    }
    StartRoutine(m_cardModelCreator->LoadAssetBundle(Bind(this, [this, data] { OnBundlesLoaded(data); })));
}

void UICharaDetail::CreateCardModel() {
    // The card's template comes with the bundles of the first set-up.
    if (m_CardObj || !m_cardModelCreator || !m_CardRoot) return;
    m_CardModelHelper = m_cardModelCreator->InstantiateCard(m_CardRoot);
    if (!m_CardModelHelper) return;
    m_CardModelHelper->SetTargetWidget(m_hearFrame, -1);
    if (m_RenderCamera) m_CardModelHelper->SetRenderTexture(m_RenderCamera->TargetTexture());
    m_CardObj = Ref<SceneObject>(m_CardModelHelper->Object());
    m_CardObj->SetLayerRecursively(kCardLayer);
    m_CardObj->GetOrAddComponent<Engine::BoxCollider2D>();
    m_CardObj->SetLocalRotation(Quaternion::Euler(VIEWER_CARD_ROTATE1));
    // If the covering fade has already finished, its callback found no card to show, so the card
    // comes on here. Otherwise it stays off until the panel is made opaque.
    m_CardObj->SetActive(m_RootPanel && m_RootPanel->Alpha() >= 1);
}

void UICharaDetail::OnBundlesLoaded(CardPtr data) {
    CreateCardModel();
    SetCardArrowActive();
    SetupInternal(data);
    Action shown = Bind(this, [this] {
        if (m_RootPanel) m_RootPanel->SetAlpha(1);
        if (m_CardObj) m_CardObj->SetActive(true);
        const Ref<UIManager> manager = UIManager::I();
        // From here the view lifts the cover itself, so OnDisabled must no longer treat the
        // opening as unfinished.
        m_OpeningFade.reset();
        Action opened = Bind(this, [this] {
            if (m_BackButton) m_BackButton->SetInteractable(true);
            Open();
        });
        if (manager) {
            manager->FadeIn(opened);
        } else {
            opened();
        }
    });
    if (!m_BackGround || !m_BackCircle) {
        shown();
        return;
    }
    // The pictures load one after the other and `shown` runs after the second, so the screen stays
    // covered until both requests are through.
    m_BackGround->SetAssetBundleAsync(
        PATH_BACKGROUNDS, ASSET_BACKGROUND,
        Bind(this,
             [this, shown] { m_BackCircle->SetAssetBundleAsync(PATH_BACKGROUNDS, ASSET_BACK_CIRCLE, shown, true); }),
        true);
}

void UICharaDetail::SetCardArrowActive() {
    const bool list = static_cast<bool>(m_UserCharaList);
    const int count = list ? static_cast<int>(m_UserCharaList->size()) : 0;
    // In a list of 3, index 0 shows just the right arrow, 1 shows both and 2 just the left one.
    // Without a list both are hidden.
    if (m_ArrowLeft) m_ArrowLeft->Object().SetActive(list && m_CurrentIndex > 0);
    if (m_ArrowRight) m_ArrowRight->Object().SetActive(list && m_CurrentIndex < count - 1);
}

// Flipping and paging

void UICharaDetail::ReverseCard(Action onComplete) {
    // Marks the turn as running until `done`, so Co_ReverseCard cannot start the next one over it.
    m_IsCardReverseAnimation = true;
    const float duration = VIEWER_CARD_DURATION * 0.5f;
    Vector3 target;
    // The flag changes at the start of the turn and so names the side the card is heading for. The
    // record button is released on the way to VIEWER_CARD_ROTATE2 and blocked on the way back.
    if (m_IsCardReverse) {
        target = VIEWER_CARD_ROTATE2;
        m_IsCardReverse = false;
        if (m_CardRecordButton && !m_CardRecordButton->Interactable()) m_CardRecordButton->SetInteractable(true);
    } else {
        target = VIEWER_CARD_ROTATE1;
        m_IsCardReverse = true;
        if (m_CardRecordButton && m_CardRecordButton->Interactable()) m_CardRecordButton->SetInteractable(false);
    }
    Action done = Bind(this, [this, onComplete] {
        // Runs before the flag is cleared, so the content is exchanged before a waiting
        // Co_ReverseCard turns the card again.
        if (onComplete) onComplete();
        m_IsCardReverseAnimation = false;
    });
    // Without a model the turn counts as done at once, so paging still exchanges the content.
    if (!m_CardObj) {
        done();
        return;
    }
    LocalRotateTo(m_CardObj, target, duration).OnComplete(done);
}

// Looks once per frame until the card is set up and the turn under way has ended, then turns it
// the other way. Turning earlier would bring the card round before its content is there.
Routine UICharaDetail::Co_ReverseCard() {
    while (!m_Card || !m_Card->IsSetup || m_IsCardReverseAnimation) co_await NextFrame{};
    ReverseCard({});
}

// First half of a page change: the content is exchanged in `onReverse`, after the turn has ended,
// and not while the card is still moving.
void UICharaDetail::Reset(Action onReverse) {
    if (m_Card) m_Card->Reset();
    ReverseCard(Bind(this, [this, onReverse] {
        m_IsSetup = false;
        // The old face's pictures go with the last reference to them.
        if (onReverse) onReverse();
    }));
}

void UICharaDetail::PageTo(int index) {
    if (!m_Card || !m_Card->IsSetup || !m_UserCharaList || m_IsDisableTransition) return;
    const int count = static_cast<int>(m_UserCharaList->size());
    // At index 2 of 3 a step right asks for 3, is held at 2 and ends at the next line without a
    // turn or a sound. The clamp needs an upper bound of at least 0, which is why it matters that
    // Setup takes no empty list.
    const int next = std::clamp(index, 0, count - 1);
    if (next == m_CurrentIndex) return;
    m_CurrentIndex = next;
    SetCardArrowActive();
    const CardPtr card = (*m_UserCharaList)[next];
    Reset(Bind(this, [this, card] {
        if (m_OnChangeCard && card) m_OnChangeCard(card->id);
        SetupInternal(card);
    }));
    PlayUiSe(SoundId::UISE::Change);
}

void UICharaDetail::OnClickCardRight() {
    PageTo(m_CurrentIndex + 1);
}

void UICharaDetail::OnClickCardLeft() {
    PageTo(m_CurrentIndex - 1);
}

// Swipes

void UICharaDetail::OnEnabled() {
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchDown.Add(this, &UICharaDetail::OnTouchDown);
    gestures.TouchUp.Add(this, &UICharaDetail::OnTouchUp);
}

void UICharaDetail::OnDisabled() {
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchDown.Remove(this, &UICharaDetail::OnTouchDown);
    gestures.TouchUp.Remove(this, &UICharaDetail::OnTouchUp);
    // The view was switched off before its cover was lifted; without this the screen would stay
    // covered.
    if (m_OpeningFade) AbandonOpening();
}

void UICharaDetail::AbandonOpening() {
    const Ref<UIManager> manager = UIManager::I();
    // A fade begun since, such as a scene change's, is its owner's to end.
    if (manager && manager->FadesBegun() == *m_OpeningFade) manager->FadeIn({});
    m_OpeningFade.reset();
    // OnDestroyed comes here too, through OnDisabled; the object is then already on its way out,
    // so the owner is not called and nothing is destroyed again.
    if (IsBeingDestroyed()) return;
    const Action back = m_OnClickBack;
    if (back) back();
    Destroy(Object());
}

void UICharaDetail::OnTouchDown(Vector2 position) {
    if (m_IsTouch) return;
    m_StartTouchPos = position;
    m_IsTouch = true;
}

void UICharaDetail::OnTouchUp(Vector2 position) {
    if (m_IsTouch && !m_IsCardView && (position - m_StartTouchPos).Length() > THRESHOLD_SWIPE_DIST) {
        const float dx = position.x - m_StartTouchPos.x;
        // Angles between -90 and 90 mean a positive dx: a stroke of (200, 50) gives about 14 and
        // pages left, one of (-200, 50) gives about 166 and pages right. The separate test on dx
        // drops strokes that are long but steep.
        const float angle = std::atan2(position.y - m_StartTouchPos.y, dx) * Math::Rad2Deg;
        if (angle > -90 && angle < 90 && std::abs(dx) > THRESHOLD_SWIPE_DIST) {
            OnClickCardLeft();  // the finger moved right: the card before
        } else if (std::abs(dx) > THRESHOLD_SWIPE_DIST) {
            OnClickCardRight();
        }
    }
    // Cleared for ignored strokes too, otherwise OnTouchDown would refuse the next one.
    m_IsTouch = false;
}

// The profile panel

void UICharaDetail::OnClickShowCard() {
    if (!m_Card || !m_Card->IsSetup || m_IsDisableTransition) return;
    if (m_CardRecordButton) m_CardRecordButton->SetInteractable(false);
    m_IsCardView = true;
    // Held beyond the end of this method; OnRecordBack releases it after its last fade.
    m_IsDisableTransition = true;
    if (!m_UiRecord) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        m_UiRecord = resources ? resources->Instantiate<UICharaDetailRecord>(IO::Category::UI, kRecordTemplate)
                               : Ref<UICharaDetailRecord>();
        if (m_UiRecord) {
            // Hung beside the view, under the same parent, so switching off this view's body does
            // not depend on where the record sits.
            m_UiRecord->Object().SetParent(Object().Parent(), Keep::LocalValues);
            m_UiRecord->SetupCardModel(m_cardModelCreator, m_RenderCamera);
        }
    }
    if (m_UiRecord) {
        // Given anew at each opening, because the card may have been paged since the panel was
        // made.
        m_UiRecord->SetData(m_CurrentUserChara, Bind(this, &UICharaDetail::OnRecordBack));
        if (m_RootPanel) m_UiRecord->SetDepth(m_RootPanel->Depth() + kRecordDepthStep);
    }
    Action swap = Bind(this, [this] {
        if (m_CardRecordButton) m_CardRecordButton->SetInteractable(true);
        if (m_BodyObj) m_BodyObj->SetActive(false);
        if (m_UiRecord) m_UiRecord->Show();
        if (const Ref<UIManager> manager = UIManager::I()) manager->FadeIn({});
    });
    if (const Ref<UIManager> manager = UIManager::I()) {
        manager->FadeOut(swap);
    } else {
        swap();
    }
}

void UICharaDetail::OnRecordBack() {
    Action swap = Bind(this, [this] {
        if (m_BodyObj) m_BodyObj->SetActive(true);
        if (m_UiRecord) m_UiRecord->Hide();
        if (m_CardObj && m_CardRoot) m_CardObj->SetParent(m_CardRoot, Keep::LocalValues);
        m_IsCardView = false;
        // The lock outlasts the fade, so no page change starts while the screen is still being
        // uncovered.
        Action done = Bind(this, [this] { m_IsDisableTransition = false; });
        if (const Ref<UIManager> manager = UIManager::I()) {
            manager->FadeIn(done);
        } else {
            done();
        }
    });
    if (const Ref<UIManager> manager = UIManager::I()) {
        manager->FadeOut(swap);
    } else {
        swap();
    }
}

void UICharaDetail::OnClickHideCard() {
    if (!m_Card || !m_Card->IsSetup || !m_IsCardView || !m_CardObj) return;
    PlayUiSe(SoundId::UISE::CardScaleDown);
    Engine::Tweens::LocalMove(m_CardObj, DEFAULT_CARD_POSITION, VIEWER_CARD_DURATION);
    Engine::Tweens::Scale(m_CardObj, DEFAULT_CARD_SCALE, VIEWER_CARD_DURATION);
    const Ref<SceneObject> card = m_CardObj;
    // The move and the scale take the full duration and the two turns take half of it each, so
    // they end together. The second turn starts from the completion of the first, since both drive
    // the same rotation.
    LocalRotateTo(card, VIEWER_CARD_ROTATE1, VIEWER_CARD_DURATION * 0.5f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(Bind(card, [card] {
            LocalRotateTo(card, VIEWER_CARD_ROTATE2, VIEWER_CARD_DURATION * 0.5f).SetEase(Engine::Ease::Linear);
        }));
    if (m_ForeMask) {
        const Ref<Engine::Widget> mask(m_ForeMask.Get());
        Engine::Tweens::To<float>(Bind(mask, [mask] { return mask->Alpha(); }),
                                  Bind(mask, [mask](float alpha) { mask->SetAlpha(alpha); }), 0, VIEWER_CARD_DURATION)
            .SetTarget(mask);
    }
    m_IsCardView = false;
}

// Closing

void UICharaDetail::OnClickBack() {
    if (m_IsDisableTransition) return;
    // Not released on this path, because the view is destroyed at its end; a second tap is
    // ignored.
    m_IsDisableTransition = true;
    if (m_BackButton) m_BackButton->SetInteractable(false);
    if (m_Card) m_Card->Reset();
    Action released = Bind(this, [this] {
        if (m_RootPanel) m_RootPanel->SetAlpha(0);
        if (m_BackGround) m_BackGround->SetTexture(nullptr);
        if (m_BackCircle) m_BackCircle->SetTexture(nullptr);
        // The owner is called while the screen is covered, so whatever it brings back comes into
        // sight with the next fade.
        if (m_OnClickBack) m_OnClickBack();
        if (m_CardObj) m_CardObj->SetActive(false);
        HideAndDestroy();
    });
    if (const Ref<UIManager> manager = UIManager::I()) {
        manager->FadeOut(released);
    } else {
        released();
    }
}

void UICharaDetail::HideAndDestroy() {
    // The object goes after the fade in has ended; until then it stays unseen at the alpha of 0
    // set in OnClickBack.
    Action destroy = Bind(this, [this] { Destroy(Object()); });
    if (const Ref<UIManager> manager = UIManager::I()) {
        manager->FadeIn(destroy);
    } else {
        destroy();
    }
}

// Pausing

void UICharaDetail::OnAppPause(bool isPaused) {
    if (isPaused) {
        // The block goes off before the textures are cleared; on return LoadUniformNumber draws
        // the number again and switches the block back on.
        if (m_NumberTexture && m_NumberTexture->Object().Parent()) m_NumberTexture->Object().Parent()->SetActive(false);
        UniformNumberCreator::ClearTexture();
        return;
    }
    if (!m_CurrentUserChara || !m_CurrentUserChara->c) return;
    LoadUniformNumber(m_CurrentUserChara, true);
}

void UICharaDetail::LoadUniformNumber(const CardPtr& data, bool showBlock) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !data || !data->c) return;
    // Team and number are taken out as values, so the callback no longer needs the card when the
    // load ends. Team 7 loads chr_num_07.
    const int team = static_cast<int>(data->c->teamId);
    const std::string number = data->c->uniformNumber;
    const std::string name = Format("chr_num_{0:D2}", team);
    resources->LoadAsync("Avatar/Textures/number/" + name, name,
                         Bind(this,
                              [this, team, number, showBlock](Engine::AssetPtr) {
                                  const Ref<UniformNumberCreator> creator = UniformNumberCreator::I();
                                  if (!m_NumberTexture || !creator) return;
                                  const std::shared_ptr<UniformNumberQueueData> request = creator->CreateQueueData();
                                  request->TeamId = team;
                                  request->Number = number;
                                  request->SetName(std::string());
                                  request->Side = HomeAway::HOME;
                                  request->BackNumber = Ref<SceneObject>(m_NumberTexture->Object());
                                  creator->AddUniformNumberData(request);
                                  creator->SetData(team, number, std::string(), HomeAway::HOME);
                                  if (!showBlock) return;
                                  if (const Ref<SceneObject> block = m_NumberTexture->Object().Parent())
                                      block->SetActive(true);
                              }),
                         {}, PosType::TAIL, Bind(this, [](Network::ErrorCode) {}));
}

void UICharaDetail::OnDestroyed() {
    // Repeats the clean-up even if OnDisabled has already run: by then m_OpeningFade is empty, so
    // a fade is not ended twice.
    OnDisabled();
}

}  // namespace Korvex
