/*
 * Shows the tutorial's talk window with its guide, answer buttons and touch collider, and also the
 * arrow, the focus frames and the tips window. StartTalk prepares a line, LoadRoutine waits for
 * the guide and the voice bundle, PlayLine shows the window and TypeRoutine types the text. A tap
 * reaches OnPushWait, which first completes the text and then sets m_isTalkEnd, the sign that the
 * line is over. m_Loading and m_Typing hold the running routines, so that a new line or EndTalk
 * can stop them. EndTalk takes the window down but does not set m_isTalkEnd itself.
 */
#include "src/modes/tutorial/TutorialEventUIManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/modes/tutorial/UITutorialFocus.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(TutorialEventUIManager)

namespace {

using ExtensionMethod::SetActive;

constexpr const char* kAnnouncerBundle = "Audio/Announcer";
constexpr const char* kFocusTemplate = "ExternalTextures/UITutorialFocus";
constexpr const char* kPackTipsTemplate = "UITutorialPackTips";
constexpr const char* kPackTipsLabel = "Root/window/Text";
constexpr int kCharaTextureSize = 512;
constexpr int kCharaTextureDepth = 16;
/// The layer of the guide's model, which only the character camera sees.
constexpr int kCharaLayer = 23;
/// The layer of the interface's 3D pieces.
constexpr int k3DUILayer = 8;
constexpr float kArrowParentedScale = 0.8F;
// Real seconds between two typing steps; a plain line of 40 characters takes about one second.
constexpr float kTypingStep = 0.025F;
constexpr float kTextVolume = 0.65F;
// With the guide shown, the text sits 65.2 units further right than without.
constexpr float kTextXWithChara = -164.8F;
constexpr float kTextXAlone = -230;
constexpr int kReporter = 1;

}  // namespace

void TutorialEventUIManager::Initialize() {}

void TutorialEventUIManager::OnStarted() {
    SetActive(m_bg, false);
    SetActive(m_collider, false);
    SetActive(m_talkWindow, false);
    SetActive(m_textArrow, false);
    SetActive(m_arrow, false);
    m_isArrowEnable = false;
    SetActive(m_3dRoot, false);
    SetActive(m_ButtonsRoot, false);
    // Frames that are already set are kept. Otherwise the second is copied from the first, and
    // each stays null if its template or component is missing, which the focus methods check for.
    if (!m_uiTutorialFocus && !m_uiTutorialFocus2 && m_2dRoot && ResourceManager::IsValid()) {
        const Ref<SceneObject> first = ResourceManager::I()->Instantiate(IO::Category::UI, kFocusTemplate);
        if (first) {
            first->SetParent(m_2dRoot, Keep::LocalValues);
            // On the layer of the interface it stands in, whose camera draws it.
            first->SetLayerRecursively(m_2dRoot->Layer());
            m_uiTutorialFocus = first->GetComponent<UITutorialFocus>();
            if (m_uiTutorialFocus) m_uiTutorialFocus->Initialize();
            const Ref<SceneObject> second = Instantiate(first, m_2dRoot);
            second->SetParent(m_2dRoot, Keep::LocalValues);
            m_uiTutorialFocus2 = second->GetComponent<UITutorialFocus>();
            if (m_uiTutorialFocus2) m_uiTutorialFocus2->Initialize();
        }
    }
}

// Talk

void TutorialEventUIManager::StartTalk(const std::string& message, const Vector3& pos, int bgMode, int anim,
                                       bool colliderEnable, SoundId::Announcer soundKey) {
    // The previous line's texture is detached and handed over for release before a new one takes
    // its place.
    ReleaseRenderTexture();
    // ARGB1555 takes 2 bytes a pixel, so the 512 by 512 colour buffer needs 512 KiB, against 1 MiB
    // for ARGB32. Its single alpha bit makes a pixel either opaque or transparent.
    const auto format = Engine::RenderTexture::SupportsFormat(Engine::RenderTextureFormat::ARGB1555)
                            ? Engine::RenderTextureFormat::ARGB1555
                            : Engine::RenderTextureFormat::ARGB32;
    m_talkWindowCharaRenderTexture =
        std::make_shared<Engine::RenderTexture>(kCharaTextureSize, kCharaTextureSize, kCharaTextureDepth, format);
    if (m_talkWindowCharaUITexture) m_talkWindowCharaUITexture->SetMainTexture(m_talkWindowCharaRenderTexture);
    if (m_3dCamera) m_3dCamera->SetTargetTexture(m_talkWindowCharaRenderTexture);

    m_anim = static_cast<Adventure::CHARA_ANIM>(anim);
    // Names go in before typing starts, so that lengths are counted on the final text.
    m_message = ReplacePlaceholders(message);
    m_length = 1;
    m_nowMessage = TypedPart();
    if (m_text) m_text->SetText(m_nowMessage);
    // Reset before LoadRoutine starts, which would otherwise see the previous line's end and skip
    // this one.
    m_isTalkEnd = false;
    if (m_talkWindow) m_talkWindow->SetLocalPosition(pos);
    if (m_bg) {
        // Both invisible modes clear the background colour; BG_INVISIBLE_NON_CHARA also hides the
        // guide further down. A mode not handled here keeps the colour of the line before.
        if (bgMode == BG_INVISIBLE || bgMode == BG_INVISIBLE_NON_CHARA) {
            m_bg->SetColor(COL_INVISIBLE);
        } else if (bgMode == BG_ACTIVE) {
            m_bg->SetColor(COL_ACTIVE);
        }
    }
    SetActive(m_collider, colliderEnable);
    // A routine left from the previous line would go on typing into this one's text, or show it a
    // second time.
    m_Typing.Stop();
    m_Loading.Stop();
    m_Loading = StartRoutine(LoadRoutine(bgMode != BG_INVISIBLE_NON_CHARA, soundKey));
}

Routine TutorialEventUIManager::LoadRoutine(bool showChara, SoundId::Announcer soundKey) {
    // The guide is asked for once a run: a line that starts while it is still coming waits for its voice only.
    const auto pending = std::make_shared<int>(0);
    // The counter is shared with the callbacks, so a load that finishes after m_Loading was
    // stopped still has a live counter to lower.
    const Action loaded = [pending] { --*pending; };
    if (!m_isCharaLoadStart) {
        m_isCharaLoadStart = true;
        ++*pending;
        RequestChara(loaded);
    }
    // Counted before the call because LoadAnnouncerVoice may answer at once. On the first line the
    // count is then 2, drops to 1 if the voice is already loaded, and the loop waits for the
    // guide.
    ++*pending;
    LoadAnnouncerVoice(loaded);
    while (*pending > 0 && !m_isTalkEnd) co_await NextFrame();
    // Taps can end a line while it is still loading; such a line is not shown late.
    if (!m_isTalkEnd) PlayLine(showChara, soundKey);
}

void TutorialEventUIManager::RequestChara(Action onLoaded) {
    const Ref<AvatarNpcLoader> loader = Object().AddComponent<AvatarNpcLoader>();
    loader->RequestAnimatorBundle(std::vector<std::string>{"AdvGirl01", "AdvGirlFacial"});
    loader->RequestReporterBundle(kReporter);
    loader->LoadAssetBundle(Bind(this,
                                 [this, onLoaded] {
                                     // The guide is set up before the counter drops, so PlayLine
                                     // finds m_Avatar ready.
                                     OnCharaLoaded();
                                     onLoaded();
                                 }),
                            false);
}

void TutorialEventUIManager::OnCharaLoaded() {
    const Ref<SceneObject> body = AvatarBuilder::InstantiateReporter(kReporter, false);
    // Without a body m_Avatar stays empty, and lines play without the guide; the request is not
    // repeated.
    if (!body) return;
    const Ref<AdventureCharaAvatar> avatar = body->AddComponent<AdventureCharaAvatar>();
    const Ref<Engine::Animator> bodyAnim = ScenarioCharaManager::GetBodyAnim(body);
    const Ref<Engine::Animator> headAnim =
        ScenarioCharaManager::GetHeadAnim(body, Adventure::CHARA_MODEL_TYPE::REPORTER, 0, 0);
    if (m_3dCharaRoot) body->SetParent(m_3dCharaRoot, Keep::LocalValues);
    body->SetLayerRecursively(kCharaLayer);
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        if (bodyAnim) {
            bodyAnim->SetController(resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController,
                                                                                "AdvGirl01.controller"));
            // Unscaled time keeps the guide moving while game time is slowed or stopped.
            bodyAnim->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
        }
        if (headAnim) {
            headAnim->SetController(resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController,
                                                                                "AdvGirlFacial.controller"));
            headAnim->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
        }
    }
    avatar->Setup(bodyAnim, headAnim);
    // Hidden until PlayLine decides, line by line, whether the guide is shown.
    body->SetActive(false);
    m_Avatar = avatar;
}

// The provider is returned by reference, so assigning to it changes what ReplacePlaceholders asks.
// An empty function, or one that returns no value, means that the user's stored names are used.
std::function<std::optional<TutorialEventUIManager::RegistrationNames>()>& TutorialEventUIManager::Registration() {
    static std::function<std::optional<RegistrationNames>()> names;
    return names;
}

std::string TutorialEventUIManager::ReplacePlaceholders(std::string message) const {
    std::string name;
    std::string teamName;
    Baseball::Team team = Baseball::Team::NONE;
    // During registration the names are the ones being chosen; afterwards the user's.
    const std::function<std::optional<RegistrationNames>()>& registration = Registration();
    if (const std::optional<RegistrationNames> chosen = registration ? registration() : std::nullopt) {
        name = chosen->userName;
        teamName = chosen->teamName;
        team = chosen->team;
    } else if (const Ref<GlobalDataManager> global = GlobalDataManager::I(); global && global->User()) {
        name = global->User()->name;
        teamName = global->User()->teamName;
        team = global->User()->teamId;
    }
    message = Engine::Text::Replace(message, "[Name]", name);
    message = Engine::Text::Replace(message, "[TeamName]", teamName);
    // Without a named team the [Team] mark stays in the text. The other two marks are replaced
    // even when no names are known, and then vanish.
    if (team != Baseball::Team::NONE && Engine::IsNamed(team)) {
        message = Engine::Text::Replace(message, "[Team]", Baseball::GetName(team));
    }
    return message;
}

// Returns the first m_length characters and may move m_length on. In "Go [b]up" a length of 4 ends
// at the bracket, so it grows to 6 and "Go [b]" appears in one step. A code that is never closed
// brings the whole rest.
std::string TutorialEventUIManager::TypedPart() {
    const int length = Engine::Text::Length(m_message);
    m_length = std::min(m_length, length);
    std::string typed = Engine::Text::Substring(m_message, 0, m_length);
    if (!typed.ends_with('[')) return typed;
    // A markup code shows whole.
    while (m_length < length) {
        ++m_length;
        typed = Engine::Text::Substring(m_message, 0, m_length);
        if (typed.ends_with(']')) break;
    }
    return typed;
}

void TutorialEventUIManager::PlayLine(bool showChara, SoundId::Announcer soundKey) {
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        // A line without a voice gets a one-shot text sound and keeps no handle. A voiced line
        // stores its handle in m_AudioText, which TypeRoutine waits for and EndOneTalk stops.
        if (soundKey == SoundId::Announcer::None) {
            sound->PlaySe(SoundId::UISE::Text_OneShot, kTextVolume, false);
        } else {
            m_AudioText = sound->PlaySe(soundKey, 1, false);
        }
    }
    SetActive(m_bg, true);
    SetActive(m_talkWindow, true);
    SetActive(m_3dRoot, true);
    // The guide may be wanted but missing after a failed setup; the text then takes the position
    // it has without a guide.
    const bool withChara = showChara && m_Avatar;
    if (m_Avatar) m_Avatar->Object().SetActive(withChara);
    if (m_text) {
        Vector3 local = m_text->Object().LocalPosition();
        local.x = withChara ? kTextXWithChara : kTextXAlone;
        m_text->Object().SetLocalPosition(local);
    }
    if (withChara) PlayAnimation(m_anim);
    m_Typing = StartRoutine(TypeRoutine());
}

Routine TutorialEventUIManager::TypeRoutine() {
    while (true) {
        m_nowMessage = TypedPart();
        if (m_text) m_text->SetText(m_nowMessage);
        // The length is tested after the text is shown. For "Hi" the passes see 1 and then 2, and
        // the second one breaks. OnPushWait sets m_length to the full length, so the next pass
        // breaks as well.
        const int before = m_length++;
        if (before >= Engine::Text::Length(m_message)) break;
        // Real time lets the text type on even while game time is stopped.
        co_await RealSeconds(kTypingStep);
    }
    // The marker invites a tap, so it stays hidden when no collider takes taps or when the buttons
    // wait for an answer.
    if (!IsActiveButton()) SetActive(m_textArrow, IsColliderActive());
    while (!m_isTalkEnd && m_AudioText.IsPlayingSound()) co_await NextFrame();
    // Stops the mouth once the voice is over. The window stays up and m_isTalkEnd is left alone,
    // since the line still waits for its tap or answer.
    EndOneTalk();
    co_await RealSeconds(kTypingStep);
}

void TutorialEventUIManager::EndTalk() {
    EndOneTalk();
    // A line that is still loading must be stopped too, or its PlayLine would bring the window
    // back.
    m_Loading.Stop();
    m_Typing.Stop();
    SetActive(m_bg, false);
    SetActive(m_collider, false);
    SetActive(m_talkWindow, false);
    SetActive(m_3dRoot, false);
    SetActive(m_textArrow, false);
    ReleaseRenderTexture();
    DisableButton();
    // Taken out before the call, so the callback runs once and may register another. It comes
    // last, so a talk started from it is not hidden by the steps above.
    if (Action once = std::exchange(m_onEndTalkOnce, nullptr)) once();
}

void TutorialEventUIManager::ForceEndTalk() {
    EndTalk();
    // EndTalk leaves this flag alone, so it is set here for those who wait for the line to end.
    m_isTalkEnd = true;
}

void TutorialEventUIManager::EndOneTalk() {
    if (m_Avatar) m_Avatar->ChangeMouth(false);
    m_AudioText.Stop();
    m_AudioText = nullptr;
}

bool TutorialEventUIManager::IsTalking() const {
    // Compares the shown text with the full one, so it turns false once the line is complete, even
    // while the voice still plays. A visible marker also counts as done.
    return !(m_textArrow && m_textArrow->Object().ActiveSelf()) && !m_message.empty() && m_nowMessage != m_message;
}

void TutorialEventUIManager::HideArrow() {
    SetActive(m_textArrow, false);
}

void TutorialEventUIManager::OnPushWait() {
    if (IsTalking()) {
        // TypeRoutine reads this length on its next pass and stops typing there.
        m_length = Engine::Text::Length(m_message);
        m_nowMessage = m_message;
        if (m_text) m_text->SetText(m_nowMessage);
        return;
    }
    // A second tap ends the line, but not while buttons are up: then the answer has to close the
    // talk.
    if (!m_isTalkEnd && !IsActiveButton()) {
        if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(SoundId::UISE::TextBoxClose, 1, false);
        m_isTalkEnd = true;
    }
}

void TutorialEventUIManager::PlayAnimation(Adventure::CHARA_ANIM anim) {
    if (!m_Avatar) return;
    m_Avatar->PlayAnimation(anim);
    // The mouth moves until EndOneTalk stops it, at the end of the voice or of the talk.
    m_Avatar->ChangeMouth(true);
}

void TutorialEventUIManager::EnableButton(Callback<void(ButtonResult)> onClickButton, bool isEnableYes,
                                          bool isEnableNo) {
    SetActive(m_ButtonsRoot, true);
    // A refused button stays in place and only its Button component is disabled, so the player
    // still sees both choices.
    for (const auto& [object, enable] : {std::pair{m_buttonsYes, isEnableYes}, std::pair{m_buttonsNo, isEnableNo}}) {
        if (!object) continue;
        if (const Ref<Engine::Button> button = object->GetComponent<Engine::Button>()) button->SetEnabled(enable);
    }
    m_OnClickButton = std::move(onClickButton);
    // The buttons answer the talk, so the next-line marker has nothing to say.
    SetActive(m_textArrow, false);
}

void TutorialEventUIManager::DisableButton() {
    SetActive(m_ButtonsRoot, false);
    m_OnClickButton = nullptr;
}

void TutorialEventUIManager::OnClickButton(Ref<Component> button) {
    // The object's name decides: a null reference or any other name counts as No.
    const ButtonResult result =
        button && button->Object().Name() == kButtonYesName ? ButtonResult::Yes : ButtonResult::No;
    // The callback may start the next talk with buttons of its own.
    if (Callback<void(ButtonResult)> answer = std::exchange(m_OnClickButton, nullptr)) answer(result);
    EndTalk();
}

bool TutorialEventUIManager::IsActiveButton() const {
    return m_ButtonsRoot && m_ButtonsRoot->ActiveSelf();
}

// Collider and general

void TutorialEventUIManager::StartWait() {
    // This is the same collider that StartTalk uses, so EndWait also takes away the taps of a line
    // on screen.
    SetActive(m_collider, true);
}

void TutorialEventUIManager::EndWait() {
    SetActive(m_collider, false);
}

bool TutorialEventUIManager::IsColliderActive() const {
    return m_collider && m_collider->ActiveSelf();
}

void TutorialEventUIManager::SetColliderActive(bool active) {
    SetActive(m_collider, active);
}

void TutorialEventUIManager::DisableUI() {
    EndTalk();
    EndFocus();
    EndWait();
    ActiveArrow(false);
    // ActiveArrow leaves this flag alone; clearing it keeps a later ForceArrowEnable() from
    // bringing the arrow back.
    m_isArrowEnable = false;
}

void TutorialEventUIManager::Close() {
    // The voice is stopped before its bundle is released.
    EndTalk();
    UnloadAnnouncerVoice();
}

void TutorialEventUIManager::LoadAnnouncerVoice(Action onComplete) {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    // Each path calls onComplete, here even before the method returns. LoadRoutine relies on that,
    // as its counter would otherwise hold the line back.
    if (!bundles || bundles->IsLoaded(kAnnouncerBundle)) {
        if (onComplete) onComplete();
        return;
    }
    // A failed load still lets the line show.
    bundles->LoadAsync(
        kAnnouncerBundle, "",
        [onComplete](Engine::AssetPtr) {
            if (onComplete) onComplete();
        },
        [onComplete](Network::ErrorCode) {
            if (onComplete) onComplete();
        },
        {}, PosType::TAIL);
}

void TutorialEventUIManager::UnloadAnnouncerVoice() {
    if (AssetBundleManager::IsValid()) AssetBundleManager::I()->Release(kAnnouncerBundle, false);
}

// Arrow

void TutorialEventUIManager::Arrow(bool isShow, bool is3DPos, const std::string& objName, const Vector3& pos,
                                   float angle, bool isObjTraking, bool isSetParent) {
    if (!m_arrow || !m_2dRoot) return;
    // An earlier call may have left the arrow under a target, at 0.8 scale and on the 3D layer, so
    // parent, scale and layer are reset first.
    m_arrow->SetParent(m_2dRoot, Keep::WorldPose);
    m_arrow->SetLocalScale(Vector3::One);
    m_arrow->SetActive(isShow);
    m_arrow->SetLayerRecursively(m_2dRoot->Layer());
    m_isArrowEnable = isShow;
    m_isArrowObjTraking = false;
    m_isArrowTrakingObj = nullptr;
    if (!is3DPos) {
        const Ref<SceneObject> target = objName.empty() ? nullptr : SceneObject::FindInScenes(objName);
        if (!target) {
            m_arrow->SetLocalPosition(pos);
        } else if (isSetParent) {
            // As a child the arrow follows its target by itself, so pos is relative to the target
            // and no tracking is needed.
            m_arrow->SetParent(target, Keep::WorldPose);
            m_arrow->SetLocalPosition(pos);
            m_arrow->SetLocalScale(Vector3::One * kArrowParentedScale);
            m_arrow->SetLayerRecursively(k3DUILayer);
        } else {
            // The world position is set first and pos is then added in the 2D root's units. A
            // target that lands at local (100, 50) with pos (0, 30) puts the arrow at (100, 80).
            m_arrow->SetPosition(target->Position());
            m_arrow->SetLocalPosition(m_arrow->LocalPosition() + pos);
            m_isArrowTrakingObj = target;
            m_arrowOffset = pos;
        }
    }
    m_arrow->SetLocalEulerAngles({0, 0, angle});
    m_isArrowObjTraking = isObjTraking && !isSetParent;
}

void TutorialEventUIManager::ActiveArrow(bool active) {
    if (!m_arrow) return;
    // Hiding takes the arrow back from a target it was parented to, so it no longer depends on
    // that object.
    if (!active && m_2dRoot) m_arrow->SetParent(m_2dRoot, Keep::WorldPose);
    if (m_arrow->ActiveSelf() != active) m_arrow->SetActive(active);
}

bool TutorialEventUIManager::IsArrowEnable() const {
    return m_arrow && m_arrow->ActiveSelf();
}

bool TutorialEventUIManager::ForceArrowDisable() {
    const Ref<TutorialEventUIManager> ui = I();
    // The result tells whether an arrow was really hidden; passed to ForceArrowEnable(bool), it
    // restores just what was there.
    if (!ui || !ui->IsArrowEnable()) return false;
    ui->ActiveArrow(false);
    return true;
}

void TutorialEventUIManager::ForceArrowEnable(bool enable) {
    const Ref<TutorialEventUIManager> ui = I();
    if (ui && enable) ui->ActiveArrow(true);
}

void TutorialEventUIManager::ForceArrowEnable() {
    // Uses what Arrow last asked for, so an arrow that was hidden by force returns and one that
    // was switched off does not.
    if (const Ref<TutorialEventUIManager> ui = I()) ForceArrowEnable(ui->m_isArrowEnable);
}

void TutorialEventUIManager::OnLateFrame() {
    if (!m_isArrowObjTraking || !m_arrow) return;
    // Tracking switches itself off when the target is gone, or when Arrow was asked to track but
    // found none.
    if (!m_isArrowTrakingObj) {
        m_isArrowObjTraking = false;
        return;
    }
    // Repeats the placement made in Arrow with the stored offset, so the arrow keeps its distance
    // as the target moves.
    m_arrow->SetPosition(m_isArrowTrakingObj->Position());
    m_arrow->SetLocalPosition(m_arrow->LocalPosition() + m_arrowOffset);
}

// Focus and tips

void TutorialEventUIManager::StartFocus(const Vector3& pos, const Vector3& scl, bool worldPos) {
    if (m_uiTutorialFocus) m_uiTutorialFocus->StartFocus(pos, scl, worldPos);
}

void TutorialEventUIManager::FocusOn(const std::vector<Ref<SceneObject>>& targets, float margin) {
    if (m_uiTutorialFocus) m_uiTutorialFocus->FocusOn(targets, margin);
}

void TutorialEventUIManager::StartFocus(const Vector3& pos, const Vector3& scl, const std::string& objName,
                                        bool isSecond) {
    const Ref<UITutorialFocus>& frame = isSecond ? m_uiTutorialFocus2 : m_uiTutorialFocus;
    if (!frame) return;
    const Ref<SceneObject> target = objName.empty() ? nullptr : SceneObject::FindInScenes(objName);
    if (target) {
        // With a target, pos is an offset added once the frame stands at the target's world
        // position. Without one, pos is itself the local position.
        frame->StartFocus(target->Position(), scl, true);
        frame->Object().SetLocalPosition(frame->Object().LocalPosition() + pos);
    } else {
        frame->StartFocus(pos, scl, false);
    }
}

void TutorialEventUIManager::EndFocus() {
    if (m_uiTutorialFocus) m_uiTutorialFocus->EndFocus();
    if (m_uiTutorialFocus2) m_uiTutorialFocus2->EndFocus();
}

// The copy starts inactive and is not kept here, so EndFocus does not reach it; the caller has to
// show it and remove it.
Ref<SceneObject> TutorialEventUIManager::DuplicateFocus(Ref<SceneObject> parent) {
    if (!m_uiTutorialFocus) return nullptr;
    const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(m_uiTutorialFocus->Object()), parent);
    copy->SetName("TutorialDuplicateFocus");
    copy->SetLocalPosition(Vector3::Zero);
    copy->SetActive(false);
    return copy;
}

void TutorialEventUIManager::StartPackTips(const std::string& message) {
    // One tips window at a time: while it is up, a further call is ignored and the first message
    // stays.
    if (m_uiTutorialPackTips || !ResourceManager::IsValid()) return;
    m_uiTutorialPackTips = ResourceManager::I()->Instantiate(IO::Category::UI, kPackTipsTemplate, m_2dRoot);
    if (!m_uiTutorialPackTips) return;
    if (const Ref<SceneObject> text = m_uiTutorialPackTips->Find(kPackTipsLabel)) {
        if (const Ref<Engine::Label> label = text->GetComponent<Engine::Label>()) label->SetText(message);
    }
    m_uiTutorialPackTips->SetActive(true);
}

void TutorialEventUIManager::EndPackTips() {
    if (!m_uiTutorialPackTips) return;
    // Hides the window at once, whenever the destruction itself takes effect. Clearing the
    // reference afterwards lets StartPackTips build a new one.
    m_uiTutorialPackTips->SetActive(false);
    Destroy(*m_uiTutorialPackTips);
    m_uiTutorialPackTips = nullptr;
}

void TutorialEventUIManager::ReleaseRenderTexture() {
    if (!m_talkWindowCharaRenderTexture) return;
    // Camera and widget let go of the texture before it is released, so neither is left pointing
    // at a dead one.
    if (m_3dCamera) m_3dCamera->SetTargetTexture(nullptr);
    if (m_talkWindowCharaUITexture) m_talkWindowCharaUITexture->SetMainTexture(nullptr);
    // The member is emptied at once, so StartTalk can store a new texture and a repeated call
    // returns early. The routine holds the old one until the frame has been drawn.
    StartRoutine(ReleaseTextureAtEndOfFrame(std::exchange(m_talkWindowCharaRenderTexture, nullptr)));
}

Routine TutorialEventUIManager::ReleaseTextureAtEndOfFrame(std::shared_ptr<Engine::RenderTexture> texture) {
    co_await EndOfFrame();
    texture->Release();
}

void TutorialEventUIManager::OnDestroyed() {
    // The voice plays through SoundManager, so it is stopped here rather than left to outlast this
    // object.
    m_AudioText.Stop();
    SingletonComponent::OnDestroyed();
}

}  // namespace Korvex
