/*
 * Runs the pack opening as a state machine: Create starts it in DownLoad, and OnFrame runs the
 * step of the current state, which moves on when its loads or m_timer allow. SetUpUI builds faces
 * and icons when the font arrives, and SetupProduction builds the stage once the effects are
 * loaded. The reveal then loops from StartOpen to EndTurnOver, with m_turnOverCount as the current
 * card, until RevealCount is reached and the result list takes over. WaitIn, EndTurnOver and
 * EndResult have no step and wait for a press. The per-card vectors share the index of the drawn
 * cards.
 */
#include "src/outgame/gacha/CardPackOpenManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/pointer/Pointer.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "engine/widgets/text/Font.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/CardRecords.h"
#include "src/match/story/ScenarioManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/gacha/packs/CardPackOpenStage.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/CardPackEffectMaterialHelper.h"
#include "src/ui/widgets/cards/UICharaCard.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(CardPackOpenManager)

namespace {

using ExtensionMethod::SetActive;

// The camera rig, the pack, the turn-overs and the fake go on the stage layer, and the rarity
// effects of the result list on the other, so the two groups can be drawn apart.
constexpr int kStageLayer = 8;
constexpr int kResultLayer = 9;
constexpr const char* kAudioBundle = "Audio/Gacha";
constexpr const char* kFontBundle = "Font/HOT-Ohige113Std-H";
constexpr const char* kFontAsset = "HOT-Ohige113Std-H";
/// Where the result list waits, out of sight, until it is shown.
constexpr Vector3 kOutOfSight{-5000, -5000, 0};
/// The result list's card faces, against their size on the stage.
constexpr float kResultCardScale = 0.45f;
/// Where the result list's cards slide in from.
constexpr float kListSlideFrom = -1000;
/// The next button comes up this long after the first card's opening.
constexpr float kFirstNextDelay = 0.2f;

// Turns an enum into an int for slot arithmetic such as Index(InstanceType::TurnOver1) + i. That
// use needs the numbered enumerators of one group to stay consecutive.
template <class Enum>
constexpr int Index(Enum value) {
    return static_cast<int>(value);
}

void PlaySe(SoundId::Gacha id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id);
}

bool IsTutorialEnd() {
    // With no tutorial manager the tutorial counts as finished. A false result therefore also
    // means that the manager exists, which EndResultAnim relies on when it calls Resume without a
    // test.
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(TutorialId::TutorialEnd);
}

void ResetTransform(const Ref<SceneObject>& object) {
    if (object) object->ResetLocalTransform();
}

}  // namespace

// Returns null when the template cannot be made or lacks the component; in the second case the
// object already made is destroyed so that it does not stay in the scene.
Ref<CardPackOpenManager> CardPackOpenManager::Create(const CardPackModel& cardPackModel,
                                                     const DrawCharaGachaModel& drawCharaGachaModel,
                                                     bool /*isDebugData*/, bool isWaitStartIn, bool /*forceFake*/) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created = resources ? resources->InstantiateSceneObject(kTemplate) : nullptr;
    const Ref<CardPackOpenManager> sequence = created ? created->GetComponent<CardPackOpenManager>() : nullptr;
    if (!sequence) {
        Engine::Log::Error(Format("the template {0} holds no pack-opening sequence", kTemplate));
        if (created) Engine::Destroy(*created);
        return nullptr;
    }
    // The models have to be in place before the first frame step, because the loads it starts end
    // in SetUpUI, which builds one icon and one face per drawn card.
    sequence->m_cardPackModel = cardPackModel;
    sequence->m_drawCharaGachaModel = drawCharaGachaModel;
    sequence->StartState(isWaitStartIn);
    ResetTransform(created);
    return sequence;
}

// The id indexes m_resourceIds and must be in range; the same id is the slot in m_resources that
// LoadResource fills.
std::string CardPackOpenManager::GetResourceFileName(int id) {
    return Format("ef-{0}", m_resourceIds[static_cast<size_t>(id)]);
}

Vector3 CardPackOpenManager::GetResultCardPos(int idx, int cardNum, int verticalNum) {
    constexpr int H = RESULT_CARD_HORIZONTAL_NUM;
    constexpr float W = RESULT_CARD_WIDTH;
    constexpr float R = RESULT_CARD_HEIGHT;
    const int column = idx % H;
    const int row = idx / H;
    // Column 0 gets the largest x and each further column lies one card width lower, so the full
    // row is centred on 0.
    float x = static_cast<float>(H - 1) * W / 2 - W * static_cast<float>(column);
    const int m = cardNum % H;
    // A last row that is not full is shifted towards lower x. With a single card in it m is 1, the
    // shift is (H - 1) * W / 2, and the card lands at x = 0.
    if (row == verticalNum - 1 && m != 0) {
        x -= (W * H - static_cast<float>(m) * W) / (2.0f * static_cast<float>(m));
    }
    // The rows are centred on 0 as well: with two rows, row 0 is at -R / 2 and row 1 at +R / 2.
    const float y = static_cast<float>(row) * R - static_cast<float>(verticalNum - 1) * R / 2;
    return {x, y, 0};
}

// Picks the card that first poses as a common one, or -1 for none. At most two cards of rarity 3
// or more may be in the draw, and the last card must be one. With ten cards, rare ones at 8 and 9
// and FakeLastBefore give 8; rare ones at 3 and 9 and FakeLast give 9. The result -1 matches no
// card index, so later comparisons with m_fakeIdx simply fail.
int CardPackOpenManager::GetFakeIndex(const DrawCharaGachaModel& result) {
    const int count = static_cast<int>(result.ucdms.size());
    int rare = 0;
    bool lastRare = false;
    bool beforeLastRare = false;
    for (int i = count - 1; i >= 0; --i) {
        const CardPtr& card = result.ucdms[static_cast<size_t>(i)];
        // A missing card or one without master data counts as not rare.
        if (!card || !card->c || card->c->rarity < 3) continue;
        ++rare;
        if (i == count - 1) lastRare = true;
        if (i == count - 2) beforeLastRare = true;
    }
    if (rare > 2) return -1;
    // When both of the last two are rare, FakeLast is not honoured: this branch returns either the
    // card before the last or -1.
    if (lastRare && beforeLastRare)
        return result.promotionEffectId == static_cast<int>(EffectType::FakeLastBefore) ? count - 2 : -1;
    if (lastRare && result.promotionEffectId == static_cast<int>(EffectType::FakeLast)) return count - 1;
    return -1;
}

void CardPackOpenManager::StartState(bool isWaitStartIn) {
    m_isWaitStartIn = isWaitStartIn;
    ChangeState(State::DownLoad);
}

// Changes the state alone; m_timer is not reset here, so a caller entering a timed state has to
// zero it. A change made within a step takes effect at the next OnFrame, as the switch has already
// chosen its case.
void CardPackOpenManager::ChangeState(State state) {
    m_state = state;
}

// Answers 0 for an index out of range, a missing card or one without master data. Rarity 0 gets no
// sound and no result effect, and the lowest turn-over.
int CardPackOpenManager::Rarity(int index) const {
    if (index < 0 || index >= static_cast<int>(m_drawCharaGachaModel.ucdms.size())) return 0;
    const CardPtr& card = m_drawCharaGachaModel.ucdms[static_cast<size_t>(index)];
    return card && card->c ? card->c->rarity : 0;
}

// Only the first CARD_MAX cards have a turn-over on the stage; further ones appear in the result
// list without being revealed one by one.
int CardPackOpenManager::RevealCount(const DrawCharaGachaModel& result) {
    return std::min(static_cast<int>(result.ucdms.size()), CARD_MAX);
}

void CardPackOpenManager::OnFrame() {
    switch (m_state) {
        case State::DownLoad: StepDownLoad(); break;
        case State::Load: StepLoad(); break;
        case State::WaitLoad: StepWaitLoad(); break;
        case State::WaitSetup: StepWaitSetup(); break;
        case State::StartIn: StepStartIn(); break;
        case State::StartOpen: StepStartOpen(); break;
        case State::WaitOpen: StepWaitOpen(); break;
        case State::StartFake: StepStartFake(); break;
        case State::StartTurnOver: StepStartTurnOver(); break;
        case State::StartOut: StepStartOut(); break;
        case State::StartResult: StartResult(); break;
        case State::WaitResult: StepWaitResult(); break;
        case State::Close: StepClose(); break;
        default: break;
    }
}

void CardPackOpenManager::OnDestroyed() {
    // These objects hang under other roots, such as m_effectRoot, the icons and the render root,
    // so they are destroyed one by one. The tests skip slots that were never filled and objects
    // that have already gone with their parent.
    for (const Ref<SceneObject>& instance : m_templateInstances) {
        if (instance) Engine::Destroy(*instance);
    }
    for (const Ref<UICharaCard>& card : m_charaCards) {
        if (card) Engine::Destroy(card->Object());
    }
    for (const Ref<UICardPackIconButton>& icon : m_resultCardButtons) {
        if (icon) Engine::Destroy(icon->Object());
    }
    if (m_dialog) Engine::Destroy(m_dialog->Object());
    // Stops a delayed call that is still waiting to show the next button.
    TweenUtils::Kill(*this, "next", false);
}

// Loading ------------------------------------------------------------------------------------------------------------

void CardPackOpenManager::StepDownLoad() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // The state stays at DownLoad, so the step is tried again on the next frame.
    if (!resources) return;
    // Each flag is cleared before its request goes out; cleared afterwards, it would wipe the
    // result of a load that finished at once, and StepLoad would wait for good.
    m_loadAudio = false;
    resources->LoadAllAsync(kAudioBundle, Bind(this, [this] { m_loadAudio = true; }));
    m_loadBundle = false;
    resources->CacheLoadAsync(kEffectBundle, Bind(this, [this] { m_loadBundle = true; }));
    m_cardModelCreator = Object().AddComponent<CardModelCreator>();
    m_isCardModelLoaded = false;
    StartRoutine(WaitLoadCardModel());
    m_loadFont = false;
    resources->LoadAsync(kFontBundle, kFontAsset, Engine::AssetType::Of<Engine::Font>(),
                         Bind(this, [this](Engine::AssetPtr) {
                             m_loadFont = true;
                             // The interface is built only when the font is there. StepLoad also
                             // waits for m_loadFont, so the faces exist before SetupProduction
                             // hangs the result effects on them.
                             SetUpUI();
                         }));
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    ChangeState(State::Load);
}

Routine CardPackOpenManager::WaitLoadCardModel() {
    co_await m_cardModelCreator->LoadAssetBundle([] {});
    // Completion is noted after the awaited load, not in the callback, which is left empty.
    m_isCardModelLoaded = true;
}

void CardPackOpenManager::StepLoad() {
    if (!m_loadAudio || !m_loadFont || !m_loadBundle || !m_isCardModelLoaded) return;
    // The slots must exist before the first request, since the callbacks write into them by index,
    // and they start as null because StepWaitLoad takes a null slot to mean that the asset is
    // still on its way.
    m_resources.assign(kResourceCount, nullptr);
    for (int id = 0; id < kResourceCount; ++id) LoadResource(id);
    if (UIManager::IsValid()) {
        UIManager::I()->HideConnectingScreen();
        UIManager::I()->ShowLoadingScreen(false);
    }
    ChangeState(State::WaitLoad);
}

void CardPackOpenManager::LoadResource(int id) {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->LoadAsync(kEffectBundle, GetResourceFileName(id), Bind(this, [this, id](Engine::AssetPtr asset) {
                                 m_resources[static_cast<size_t>(id)] = std::move(asset);
                             }));
    }
}

void CardPackOpenManager::StepWaitLoad() {
    if (std::ranges::any_of(m_resources, [](const auto& resource) { return !resource; })) return;
    SetupProduction();
    ChangeState(State::WaitSetup);
}

void CardPackOpenManager::StepWaitSetup() {
    // The loading screen stays up until the materials are applied and the faces are set up, so
    // that neither is seen half done. A slot whose face could not be made is not waited for.
    if (m_materialHelper && !m_materialHelper->isEnd()) return;
    if (std::ranges::any_of(m_charaCards, [](const Ref<UICharaCard>& card) { return card && !card->IsSetup; })) return;
    if (UIManager::IsValid()) UIManager::I()->HideLoadScreen();
    m_timer = 0;
    ChangeState(State::StartIn);
}

// Puts a loaded effect under the root, inactive, and records it in the slot given by id. Recording
// it is what lets StartResult switch it off and OnDestroyed destroy it. An index out of range or a
// failed creation gives null and leaves the slot as it was.
Ref<SceneObject> CardPackOpenManager::CreateTemplateInstantiate(int id, int resourceId, int layer,
                                                                Ref<SceneObject> root) {
    if (id < 0 || id >= static_cast<int>(m_templateInstances.size()) || resourceId < 0 ||
        resourceId >= static_cast<int>(m_resources.size())) {
        return nullptr;
    }
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> instance =
        resources ? resources->Instantiate(m_resources[static_cast<size_t>(resourceId)]) : nullptr;
    if (!instance) return nullptr;
    instance->SetParent(root, Engine::Keep::LocalValues);
    instance->ResetLocalTransform();
    instance->SetLayerRecursively(layer);
    instance->SetActive(false);
    m_templateInstances[static_cast<size_t>(id)] = instance;
    return instance;
}

void CardPackOpenManager::SetUpUI() {
    // The mask receives the drag, so a swipe on the darkened background can open the pack as the
    // button does.
    if (m_blackMask) {
        const Ref<Engine::PointerEvents> events = Engine::PointerEvents::Of(Ref<SceneObject>(&m_blackMask->Object()));
        events->DragStarted.Add(this, &CardPackOpenManager::OnDragStart);
        events->DragEnded.Add(this, &CardPackOpenManager::OnDragEnd);
    }
    SetActive(m_nextButton, false);
    SetActive(m_skipButton, false);
    const int count = static_cast<int>(m_drawCharaGachaModel.ucdms.size());
    if (count >= 1) {
        // The lists are filled with null up front and written by index, so a face or icon that
        // cannot be made leaves a gap instead of shifting the ones after it.
        m_charaCards.assign(static_cast<size_t>(count), nullptr);
        m_resultCardButtons.assign(static_cast<size_t>(count), nullptr);
        const int rows = (count + 1) / RESULT_CARD_HORIZONTAL_NUM;
        const Ref<ResourceManager> resources = ResourceManager::I();
        for (int i = 0; i < count; ++i) {
            const CardPtr& player = m_drawCharaGachaModel.ucdms[static_cast<size_t>(i)];
            m_detailList.push_back(player);
            // The icon is given the first equal entry of the detail list. For entries A, B and
            // again A the indexes are 0, 1 and 0, so both icons of A open the same detail page.
            const int index = static_cast<int>(std::ranges::find(m_detailList, player) - m_detailList.begin());
            const Ref<SceneObject> icon =
                resources ? resources->InstantiateSceneObject(kIconTemplate, m_cardRoot) : nullptr;
            if (icon) {
                icon->SetLocalPosition(GetResultCardPos(i, count, rows));
                icon->SetLocalRotation(Quaternion::Identity);
                icon->SetLocalScale(Vector3::One);
                if (const Ref<UICardPackIconButton> button = icon->GetComponent<UICardPackIconButton>()) {
                    button->Setup(index, Bind(this, &CardPackOpenManager::GoToDetail));
                    m_resultCardButtons[static_cast<size_t>(i)] = button;
                }
            }
            const Ref<UICharaCard> face = UICharaCard::Instantiate(m_rtRoot);
            if (face) {
                // Only the render camera looks at the faces until the result list takes them.
                if (m_rtRoot) face->Object().SetLayerRecursively(m_rtRoot->Layer());
                face->Object().ResetLocalTransform();
                face->Setup(player, UICharaCard::Setting{.showProgress = true});
                face->Show();
                m_charaCards[static_cast<size_t>(i)] = face;
            }
        }
        m_listAnimHelper = std::make_shared<UIListAnimationHelper>(20);
        for (const Ref<UICharaCard>& face : m_charaCards) {
            if (face) m_listAnimHelper->Add(Ref<SceneObject>(&face->Object()));
        }
    }
    if (m_cardRoot) m_cardRoot->SetLocalPosition(kOutOfSight);
    if (m_okButton) m_okButton->Object().SetActive(false);
}

void CardPackOpenManager::SetupProduction() {
    // CreateTemplateInstantiate refuses ids beyond this list, so it has to be sized before the
    // first call.
    m_templateInstances.assign(kInstanceCount, nullptr);
    if (const Ref<SceneObject> rig = CreateTemplateInstantiate(Index(InstanceType::Camera), Index(ResourceType::Camera),
                                                               kStageLayer, m_effectRoot)) {
        m_camera = rig->AddComponent<CardPackOpenCamera>();
    }
    if (const Ref<SceneObject> stage = CreateTemplateInstantiate(
            Index(InstanceType::Production), Index(ResourceType::Production), kStageLayer, m_effectRoot)) {
        m_cardPackOpenMain = stage->AddComponent<UICardPackOpen>();
        m_cardPackOpenMain->Setup(&m_drawCharaGachaModel);
    }
    const int count = static_cast<int>(m_drawCharaGachaModel.ucdms.size());
    // These are as long as the draw although only the first CARD_MAX places are filled; readers
    // therefore test both the index and the entry.
    m_uiTurnOvers.assign(static_cast<size_t>(count), nullptr);
    m_cardModels.assign(static_cast<size_t>(count), nullptr);
    m_fakeIdx = GetFakeIndex(m_drawCharaGachaModel);
    for (int i = 0; i < count && i < CARD_MAX; ++i) {
        const int rarity = Rarity(i);
        const Ref<SceneObject> turnOver = CreateTemplateInstantiate(
            Index(InstanceType::TurnOver1) + i, std::clamp(rarity, 1, 4) + 1, kStageLayer, m_effectRoot);
        if (turnOver) {
            const Ref<UICardPackOpenTurnOver> driver = turnOver->AddComponent<UICardPackOpenTurnOver>();
            driver->Setup();
            turnOver->SetActive(false);
            m_uiTurnOvers[static_cast<size_t>(i)] = driver;
            if (i == m_fakeIdx && driver->cardModelRoot()) {
                // The fake is first made under the turn-over's card root to take its pose, then
                // moved to m_effectRoot with the world pose kept. It has to leave the turn-over
                // because it plays while that is still inactive.
                if (const Ref<SceneObject> fake = CreateTemplateInstantiate(
                        Index(InstanceType::Fake), Index(ResourceType::Fake), kStageLayer, driver->cardModelRoot())) {
                    m_uiFake = fake->AddComponent<UICardPackOpenFake>();
                    m_uiFake->Setup();
                    fake->SetActive(false);
                    fake->SetParent(m_effectRoot, Engine::Keep::WorldPose);
                }
            }
        }
        const std::vector<Ref<SceneObject>> roots =
            m_cardPackOpenMain ? m_cardPackOpenMain->cardModelRoots() : std::vector<Ref<SceneObject>>{};
        // The stage may offer fewer places than there are cards; a card without a place gets no
        // model, and the reveal goes on without it.
        const Ref<SceneObject> place = static_cast<size_t>(i) < roots.size() ? roots[static_cast<size_t>(i)] : nullptr;
        if (place && m_cardModelCreator) {
            const Ref<CardModelCreator::CardModelHelper> model = m_cardModelCreator->InstantiateCard(place);
            if (model) {
                // The fake card shows the back of rarity 1 until it is turned over. A card of
                // rarity 4 gets 1 here and 4 in SetupTurnOver.
                model->SetBackTexture(i == m_fakeIdx ? 1 : rarity);
                model->Object().SetActive(true);
                // The models given this texture share the single picture taken by m_rtCamera,
                // which is why SetupTurnOver keeps just the current card's face active.
                if (m_rtCamera && m_rtCamera->TargetTexture()) model->SetRenderTexture(m_rtCamera->TargetTexture());
                m_cardModels[static_cast<size_t>(i)] = model;
            }
        }
    }
    m_materialHelper = Object().GetOrAddComponent<CardPackEffectMaterialHelper>();
    m_materialHelper->SetMaterial(Ref<SceneObject>(&Object()), m_cardPackModel);
    // Comes after the slots are assigned and relies on the faces from SetUpUI, which become the
    // parents of these effects and carry them along into the result list.
    CreateResultCharaCardEffects();
}

void CardPackOpenManager::CreateResultCharaCardEffects() {
    for (int i = 0; i < static_cast<int>(m_charaCards.size()) && i < CARD_MAX; ++i) {
        const int rarity = Rarity(i);
        const int resource = rarity == 4   ? Index(ResourceType::ResultS)
                             : rarity == 3 ? Index(ResourceType::ResultA)
                             : rarity == 2 ? Index(ResourceType::ResultB)
                                           : -1;
        const Ref<UICharaCard>& face = m_charaCards[static_cast<size_t>(i)];
        // Rarity 1 and an unknown rarity have no effect of their own, and without a face there is
        // nothing to attach one to.
        if (resource < 0 || !face) continue;
        const Ref<SceneObject> effect = CreateTemplateInstantiate(Index(InstanceType::Result1) + i, resource,
                                                                  kResultLayer, Ref<SceneObject>(&face->Object()));
        if (!effect) continue;
        effect->GetOrAddComponent<SyncWidgetDepthHelper>()->SetTargetWidget(m_blackMask, 1, false);
    }
}

// Fade-in and the reveal ---------------------------------------------------------------------------------------------

void CardPackOpenManager::SetMaskAlpha(float alpha) {
    if (m_blackMask) m_blackMask->SetColor(Color(0, 0, 0, alpha));
}

void CardPackOpenManager::StepStartIn() {
    // While the start is held back the timer does not run, so the fade begins from 0 once
    // m_isWaitStartIn is cleared.
    if (m_isWaitStartIn) return;
    m_timer += Engine::Time::Delta();
    if (m_timer < BACK_ANIM_TIME) {
        // The alpha rises in proportion to time: halfway through BACK_ANIM_TIME it is half of
        // BACK_ALPHA.
        SetMaskAlpha(m_timer / BACK_ANIM_TIME * BACK_ALPHA);
        return;
    }
    SetMaskAlpha(BACK_ALPHA);
    // The scene's light stays off for the whole opening; StartClose turns it on again.
    if (ScenarioManager::IsValid()) ScenarioManager::I()->SetLightEnable(false);
    // The result list leaves its parking place but is switched off together with its parent, so it
    // stays hidden until StartResult activates both.
    if (m_cardRoot) {
        m_cardRoot->SetLocalPosition(Vector3::Zero);
        m_cardRoot->SetActive(false);
        SetActive(m_cardRoot->Parent(), false);
    }
    SetActive(m_templateInstances[static_cast<size_t>(Index(InstanceType::Camera))], true);
    SetActive(m_templateInstances[static_cast<size_t>(Index(InstanceType::Production))], true);
    SetActive(m_skipButton, true);
    PlaySe(SoundId::Gacha::GachaResult2);
    ChangeState(State::WaitIn);
}

void CardPackOpenManager::OnPushOpen() {
    StartOpen();
}

void CardPackOpenManager::OnDragStart(Ref<SceneObject> /*obj*/) {
    if (const Engine::Touch* touch = Engine::Pointer::CurrentTouch()) m_scrollStart = touch->position;
}

void CardPackOpenManager::OnDragEnd(Ref<SceneObject> /*obj*/) {
    // The length and direction of the drag are not looked at: the end of a drag opens the pack
    // just as the button does, and StartOpen decides whether it is time.
    StartOpen();
}

void CardPackOpenManager::StartOpen() {
    // Only the first press or swipe counts; after it the state is no longer WaitIn, so a second
    // one cannot restart the reveal.
    if (m_state != State::WaitIn) return;
    // The work is stored here and run by the next StepStartOpen. StartNext uses the same member
    // for the later cards, so one step serves both the first opening and the move to the next
    // card.
    m_onStartOpen = Bind(this, [this] {
        m_turnOverCount = 0;
        if (m_camera) m_camera->Next();
        PlaySe(SoundId::Gacha::CardPackOpen);
        DelayPlaySe(0.3f, SoundId::Gacha::CardGet_Start);
    });
    SetActive(m_skipButton, false);
    ChangeState(State::StartOpen);
}

void CardPackOpenManager::StepStartOpen() {
    // This runs first because it sets or raises m_turnOverCount, which the rest of the step reads.
    // The exchange empties the member before the call, so the action runs once.
    if (m_onStartOpen) std::exchange(m_onStartOpen, nullptr)();
    if (m_turnOverCount > 0) {
        SetActive(m_nextButton, true);
    } else {
        // For the first card the button comes up after a delay. The tween carries the name "next"
        // so that it can be killed if the sequence moves on sooner.
        TweenUtils::OwnedBy(
            Engine::Tweens::DelayedCall(kFirstNextDelay, Bind(this, [this] { SetActive(m_nextButton, true); }), false),
            Ref<Referable>(this), "next");
    }
    // With two cards to reveal, the counts 0 and 1 open a card and 2 leaves for the result. An
    // empty draw leaves at count 0, and killing the tween made just above keeps the next button
    // from appearing later.
    if (m_turnOverCount >= RevealCount(m_drawCharaGachaModel)) {
        ChangeState(State::StartOut);
        m_timer = 0;
        TweenUtils::Kill(*this, "next", false);
        SetActive(m_nextButton, false);
        return;
    }
    if (m_cardPackOpenMain) m_cardPackOpenMain->Open(m_turnOverCount);
    ChangeState(State::WaitOpen);
    m_timer = 0;
}

void CardPackOpenManager::StepWaitOpen() {
    m_timer += Engine::Time::Delta();
    // The first card has its own waiting time, since the pack itself is opened before it.
    if (m_timer < (m_turnOverCount == 0 ? WAIT_OPEN_TIME_FIRST : WAIT_OPEN_TIME_NORMAL)) return;
    // The fake plays before the real turn-over. If it could not be made, StartFake still runs its
    // time and then goes on to the turn-over, so the sequence does not stop.
    if (m_turnOverCount == m_fakeIdx) {
        const std::vector<Ref<SceneObject>> roots =
            m_cardPackOpenMain ? m_cardPackOpenMain->cardModelRoots() : std::vector<Ref<SceneObject>>{};
        if (m_fakeIdx > 0 && m_fakeIdx < static_cast<int>(roots.size())) {
            SetActive(roots[static_cast<size_t>(m_fakeIdx)], false);
            DelayPlaySe(0.2f, SoundId::Gacha::CardGradeUp);
        }
        if (m_uiFake) {
            m_uiFake->Object().SetActive(true);
            m_uiFake->Play();
        }
        ChangeState(State::StartFake);
    } else {
        SetupTurnOver();
        ChangeState(State::StartTurnOver);
    }
    m_timer = 0;
}

void CardPackOpenManager::StepStartFake() {
    m_timer += Engine::Time::Delta();
    if (m_timer < START_FAKE_TIME) return;
    // The fake gives way to the real turn-over, which SetupTurnOver starts in the same frame so
    // that no gap shows between them.
    if (m_uiFake) m_uiFake->Object().SetActive(false);
    SetupTurnOver();
    ChangeState(State::StartTurnOver);
    m_timer = 0;
}

void CardPackOpenManager::SetupTurnOver() {
    // Exactly the face of the current card, if there is one, is left active, so the render camera
    // has no other card in its picture.
    for (int i = 0; i < static_cast<int>(m_charaCards.size()); ++i) {
        if (m_charaCards[static_cast<size_t>(i)])
            m_charaCards[static_cast<size_t>(i)]->Object().SetActive(i == m_turnOverCount);
    }
    const size_t at = static_cast<size_t>(m_turnOverCount);
    const Ref<UICardPackOpenTurnOver> turnOver = at < m_uiTurnOvers.size() ? m_uiTurnOvers[at] : nullptr;
    if (turnOver) {
        turnOver->Object().SetActive(true);
        turnOver->Play();
    }
    const Ref<CardModelCreator::CardModelHelper> model = at < m_cardModels.size() ? m_cardModels[at] : nullptr;
    if (model && turnOver && turnOver->cardModelRoot()) {
        // The model leaves its place in the pack for the turn-over, so that it moves with that
        // animation. This also brings back the fake card, whose place was hidden in StepWaitOpen,
        // and the true rarity now replaces the back it was given.
        model->Object().SetParent(turnOver->cardModelRoot(), Engine::Keep::LocalValues);
        model->Object().ResetLocalTransform();
        model->SetBackTexture(Rarity(m_turnOverCount));
    }
    PlaySeCard(Rarity(m_turnOverCount));
}

// The times are seconds from the start of the turn-over. Rarities 3 and 4 queue two sounds, so
// rarity 4 has one at 0.1 and a second at 1.33; a rarity outside 1 to 4 is silent.
void CardPackOpenManager::PlaySeCard(int rarity) {
    switch (rarity) {
        case 1: DelayPlaySe(0.15f, SoundId::Gacha::CardGet_C); break;
        case 2: DelayPlaySe(0.15f, SoundId::Gacha::CardGet_B); break;
        case 3:
            DelayPlaySe(0.1f, SoundId::Gacha::GoldCardOpen);
            DelayPlaySe(1.0f, SoundId::Gacha::CardGet_A);
            break;
        case 4:
            DelayPlaySe(0.1f, SoundId::Gacha::GoldCardOpen);
            DelayPlaySe(1.33f, SoundId::Gacha::CardGet_S);
            break;
        default: break;
    }
}

void CardPackOpenManager::StepStartTurnOver() {
    m_timer += Engine::Time::Delta();
    // Cards of rarity 3 and 4 have a waiting time of their own. StartNext gets past this test by
    // raising m_timer.
    if (m_timer < (Rarity(m_turnOverCount) > 2 ? START_TURNOVER_SRARE_TIME : START_TURNOVER_TIME)) return;
    if (OnCardShow) OnCardShow();
    ChangeState(State::EndTurnOver);
    m_timer = 0;
}

void CardPackOpenManager::OnPushNext() {
    StartNext();
}

// Means something different in each state: in WaitOpen and StartTurnOver a press cuts the running
// animation short, in EndTurnOver it moves to the next card. In the other states, StartFake among
// them, it does nothing.
void CardPackOpenManager::StartNext() {
    switch (m_state) {
        case State::WaitOpen:
            // The larger of the two times passes the test in StepWaitOpen whichever card is being
            // opened, so the call below moves on at once.
            m_timer = std::max(WAIT_OPEN_TIME_FIRST, WAIT_OPEN_TIME_NORMAL);
            if (m_cardPackOpenMain) m_cardPackOpenMain->SkipAnim(m_turnOverCount);
            if (m_camera) m_camera->Skip();
            // Cleared before StepWaitOpen, which can queue the sounds of the turn-over; with the
            // flag still set, the first of them would play without its delay.
            m_delaySeSkip = false;
            StepWaitOpen();
            break;
        case State::StartTurnOver: {
            m_timer = std::max(START_TURNOVER_SRARE_TIME, START_TURNOVER_TIME);
            const size_t at = static_cast<size_t>(m_turnOverCount);
            if (at < m_uiTurnOvers.size() && m_uiTurnOvers[at]) m_uiTurnOvers[at]->SkipAnim();
            StepStartTurnOver();
            // A sound still waiting is played now instead of after its delay. The first routine to
            // see the flag clears it, so one press brings forward one sound.
            m_delaySeSkip = true;
            break;
        }
        case State::EndTurnOver:
            // The turned card is sent off before the count is raised, because the index must still
            // point at it. The work waits for StepStartOpen, which then opens the card of the new
            // count or ends the reveal.
            m_onStartOpen = Bind(this, [this] {
                const size_t at = static_cast<size_t>(m_turnOverCount);
                if (at < m_uiTurnOvers.size() && m_uiTurnOvers[at]) m_uiTurnOvers[at]->Next();
                ++m_turnOverCount;
            });
            ChangeState(State::StartOpen);
            // A flag that no waiting sound has used up must not reach the next card's sounds.
            m_delaySeSkip = false;
            TweenUtils::Kill(*this, "next", false);
            SetActive(m_nextButton, false);
            break;
        default: break;
    }
}

void CardPackOpenManager::StepStartOut() {
    m_timer += Engine::Time::Delta();
    if (m_timer < WAIT_OUT_TIME) return;
    ChangeState(State::StartResult);
}

void CardPackOpenManager::DelayPlaySe(float delay, SoundId::Gacha id) {
    StartRoutine(DelayPlaySeRoutine(delay, id));
}

Routine CardPackOpenManager::DelayPlaySeRoutine(float delay, SoundId::Gacha id) {
    // The end is measured in scaled time, so the wait follows the game's time scale together with
    // scaled animations.
    const double end = Engine::Time::Scaled() + delay;
    while (Engine::Time::Scaled() < end) {
        if (m_delaySeSkip) {
            m_delaySeSkip = false;
            // Leaves the wait but not the routine: a skipped delay still ends in the sound being
            // played.
            break;
        }
        co_await Engine::NextFrame();
    }
    PlaySe(id);
}

// The result list, the detail and the close --------------------------------------------------------------------------

void CardPackOpenManager::OnPushSkip() {
    // The button is shown by StepStartIn and hidden again by StartOpen, so the skip jumps from the
    // unopened pack straight to the list.
    StartResult();
}

// Reached from the skip button or, after the last card, from the StartResult state. It must not
// rely on a reveal having taken place, so it sets up the faces, buttons and effects itself.
void CardPackOpenManager::StartResult() {
    const int depth = m_uiPanel ? m_uiPanel->Depth() : 0;
    for (size_t i = 0; i < m_charaCards.size(); ++i) {
        const Ref<UICharaCard>& face = m_charaCards[i];
        const Ref<UICardPackIconButton> icon = i < m_resultCardButtons.size() ? m_resultCardButtons[i] : nullptr;
        if (!face) continue;
        if (icon) {
            // The face moves from the render root to its icon and takes the icon's layer, so that
            // it is drawn with the list and no longer only for the render camera. A face without
            // an icon stays under its old parent.
            face->Object().SetParent(Ref<SceneObject>(&icon->Object()), Engine::Keep::LocalValues);
            face->Object().SetLayerRecursively(icon->Object().Layer());
        }
        face->Object().ResetLocalTransform();
        if (face->Object().ChildCount() > 0) face->Object().Child(0)->SetLocalScale(Vector3::One * kResultCardScale);
        face->SetDepth(depth + 1);
        // The reveal left at most one face active, so each is switched on again for the list.
        face->Object().SetActive(true);
    }
    // Everything made for the stage goes off first, and the result effects are switched on further
    // down; the other way round they would be turned off again.
    for (const Ref<SceneObject>& instance : m_templateInstances) SetActive(instance, false);
    SetActive(m_nextButton, false);
    TweenUtils::Kill(*this, "next", false);
    if (m_cardRoot) {
        m_cardRoot->SetLocalPosition(Vector3::Zero);
        m_cardRoot->SetActive(true);
        SetActive(m_cardRoot->Parent(), true);
    }
    SetActive(m_skipButton, false);
    if (OnCardShow) OnCardShow();
    for (int place = Index(InstanceType::Result1); place <= Index(InstanceType::Result3); ++place) {
        if (static_cast<size_t>(place) < m_templateInstances.size()) {
            SetActive(m_templateInstances[static_cast<size_t>(place)], true);
        }
    }
    // Without drawn cards there is no list helper; the time then stays 0 and StepWaitResult
    // finishes on its first run.
    m_resultListAnimTime = 0;
    if (m_listAnimHelper) {
        m_listAnimHelper->SetSe(SoundId::Gacha::CardAllDisplay);
        m_resultListAnimTime = m_listAnimHelper->Play(kListSlideFrom, UIListAnimationHelper::SpeedType::Normal);
    }
    m_timer = 0;
    ChangeState(State::WaitResult);
}

void CardPackOpenManager::StepWaitResult() {
    m_timer += Engine::Time::Delta();
    if (m_timer < m_resultListAnimTime) return;
    EndResultAnim();
    ChangeState(State::EndResult);
}

// Starts the clips, then sets their speed and place and samples them at once, so the new pose
// shows in this frame. Speed 1 from 0 plays them from the start, and speed 0 at 1 holds the last
// pose, as GoToDetail does.
void CardPackOpenManager::PlayIconAnimation(float speed, float normalizedTime) {
    if (!m_iconAnimation) return;
    m_iconAnimation->SetEnabled(true);
    m_iconAnimation->Play();
    for (const Ref<Engine::ClipState>& clip : m_iconAnimation->States()) {
        clip->SetSpeed(speed);
        clip->SetNormalizedTime(normalizedTime);
    }
    m_iconAnimation->Sample();
}

void CardPackOpenManager::EndResultAnim() {
    for (size_t i = 0; i < m_detailList.size() && i < m_resultCardButtons.size(); ++i) {
        const CardPtr& player = m_detailList[i];
        // The effect hangs on the rarity sprite of the face, so a new card needs both its icon and
        // its face.
        if (player && player->isNew && m_resultCardButtons[i] && i < m_charaCards.size() && m_charaCards[i]) {
            m_resultCardButtons[i]->ShowNewEffect(m_charaCards[i]->RaritySprite());
        }
    }
    if (IsTutorialEnd()) {
        if (m_okButton) m_okButton->Object().SetActive(true);
        PlayIconAnimation(1, 0);
        return;
    }
    // During the tutorial the list cannot be left until the talk is over: the button stays hidden,
    // and GoToDetail refuses to open a page as well.
    if (m_okButton) m_okButton->Object().SetActive(false);
    if (m_blackMask) m_blackMask->Object().SetActive(true);
    TutorialEventManager::I()->Resume();
    const Action showOk = Bind(this, [this] {
        if (m_okButton) m_okButton->Object().SetActive(true);
        if (m_blackMask) m_blackMask->Object().SetActive(true);
        PlayIconAnimation(1, 0);
    });
    if (const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I()) {
        // The button appears when the talk ends. With no talk manager nothing would ever call
        // back, so it is shown at once.
        talk->SetOnEndTalkOnce(showOk);
    } else {
        showOk();
    }
}

void CardPackOpenManager::GoToDetail(int index) {
    // The visible OK button serves as the sign that the list has finished sliding in. The last two
    // tests keep a page from opening during the close or on top of another one.
    if (!IsTutorialEnd() || !m_okButton || !m_okButton->Object().ActiveSelf() || m_state == State::Close || m_detail) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_detailList.size())) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1);
    SetActive(m_uiWidgetRoot, false);
    if (m_blackMask) m_blackMask->Object().SetActive(false);
    PlayIconAnimation(0, 1);
    m_detail =
        UICharaDetail::Instantiate(m_uiPanel ? Ref<SceneObject>(&m_uiPanel->Object()) : Ref<SceneObject>(&Object()));
    if (!m_detail) return;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->isHideUserCharaParam = false;
    setting->depth = (m_uiPanel ? m_uiPanel->Depth() : 0) + 10;
    // The pages run through the list backwards: of three cards, index 0 is the last page. That
    // matches the places from GetResultCardPos, going from the highest y to the lowest and from
    // the smallest x to the largest within a row.
    auto paging = std::make_shared<CardList>(m_detailList.rbegin(), m_detailList.rend());
    m_detail->Setup(m_detailList[static_cast<size_t>(index)], setting, Bind(this, &CardPackOpenManager::ReturnList),
                    paging, {});
}

void CardPackOpenManager::ReturnList() {
    // Emptying the Ref lets GoToDetail open a page again and OnPushEnd close the list; both refuse
    // while it is set.
    m_detail = nullptr;
    SetActive(m_uiWidgetRoot, true);
    if (m_blackMask) m_blackMask->Object().SetActive(true);
}

void CardPackOpenManager::OnPushEnd() {
    // The list must have finished its slide and no detail may be open. A second press finds the
    // state Close, so StartClose and its update of the dugout run once.
    if (m_detail || m_state != State::EndResult) return;
    StartClose();
}

void CardPackOpenManager::StartClose() {
    if (DugoutManager::IsValid()) DugoutManager::I()->ApplyUserCharaFromPresentToDugout(m_detailList);
    PlayIconAnimation(-1, 0);
    if (ScenarioManager::IsValid()) ScenarioManager::I()->SetLightEnable(true);
    ChangeState(State::Close);
    m_timer = 0;
}

void CardPackOpenManager::StepClose() {
    m_timer += Engine::Time::Delta();
    if (m_timer < BACK_ANIM_TIME) {
        // The fade-in run backwards: the alpha starts at BACK_ALPHA and is half of it midway
        // through BACK_ANIM_TIME.
        SetMaskAlpha(BACK_ALPHA - m_timer / BACK_ANIM_TIME * BACK_ALPHA);
        return;
    }
    SetMaskAlpha(0);
    // With no entries in uprs there is nothing to announce, and the sequence is over as soon as
    // the fade has finished.
    if (m_drawCharaGachaModel.uprs.empty()) {
        m_isEnd = true;
        return;
    }
    // The state stays at Close while the message is open, so this step comes by on each frame; the
    // test keeps it from making another dialog.
    if (m_dialog) return;
    m_dialog = UIDialog::Instantiate(m_uiPanel ? Ref<SceneObject>(&m_uiPanel->Object()) : Ref<SceneObject>(&Object()));
    // If the dialog cannot be made, the sequence ends without the message, since nobody could
    // press OK to set m_isEnd.
    if (!m_dialog) {
        m_isEnd = true;
        return;
    }
    m_dialog->SetDepth((m_uiPanel ? m_uiPanel->Depth() : 0) + 2);
    // The message is given the number of entries in uprs; without a message manager the dialog
    // opens with an empty text and can still be closed.
    const std::string message =
        MessageManager::IsValid()
            ? MessageManager::I()->GetMessage(MessageId::CARDPACK_OPEN_GOTO_PRESENT, m_drawCharaGachaModel.uprs.size())
            : std::string{};
    m_dialog->Open("", message, UIDialog::Type::Ok, Bind(this, [this](UIDialog::Result) { m_isEnd = true; }));
}

}  // namespace Korvex
