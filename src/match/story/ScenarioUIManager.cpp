/*
 * Shows one story line at a time in the talk window and types its text out. ShowNextScenario
 * resets the window, has ScenarioHelper fill in the speaker and split the tags from the message,
 * sets the balloon and starts TypeStep, which adds text until EndText. m_MessageLengh is the
 * shared progress counter: typing, skipping and the face tags work on it. m_IsTalkEnd decides
 * whether a tap completes the text or asks ScenarioManager for the next line.
 */
#include "src/match/story/ScenarioUIManager.h"

#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioHelper.h"
#include "src/match/story/ScenarioManager.h"

namespace Korvex {

REGISTER(ScenarioUIManager)

namespace {

using Adventure::FUKIDASHI_TYPE;

// Both colour codes must stay eight characters long, since TypeStep cuts eight characters off the
// label's text before comparing it with the message.
constexpr const char* kTypingColor = "[001f79]";
constexpr const char* kSkippedColor = "[003399]";
constexpr float kArrowTop = -275;
constexpr float kArrowSeconds = 0.8F;
constexpr float kTextVolume = 0.65F;
constexpr Vector3 kStrongNamePosition{-230, -46, 0};
constexpr Vector3 kStrongestTextPosition{0, -90, 0};
constexpr Vector3 kNarrationTextPosition{0, -37, 0};

struct Fukidashi {
    const char* word;  ///< nullptr for the plain balloon
    // True for kinds whose message appears at once instead of being typed.
    bool wholeText;
};

Fukidashi FukidashiOf(FUKIDASHI_TYPE type) {
    switch (type) {
        case FUKIDASHI_TYPE::NORMAL: return {nullptr, false};
        case FUKIDASHI_TYPE::STRONG: return {"strong", false};
        case FUKIDASHI_TYPE::STRONGEST: return {"verystrong", true};
        case FUKIDASHI_TYPE::REPORTER: return {"announce", false};
        case FUKIDASHI_TYPE::NARRATION: return {"narration", true};
        default: return {"normal", false};
    }
}

}  // namespace

void ScenarioUIManager::Initialize() {
    if (m_2dpanel) {
        m_2dpanel->SetAlpha(0);
        m_Cameras.clear();
        // Gathers the cameras below the panel once; a UICamera without a Camera of its own is left
        // out.
        for (const Ref<Engine::UICamera>& camera : m_2dpanel->Object().GetComponentsInChildren<Engine::UICamera>()) {
            if (const Ref<Engine::Camera> own = camera->GetCamera()) m_Cameras.push_back(own);
        }
    }
}

void ScenarioUIManager::Setup() {
    if (m_2dpanel) m_2dpanel->SetAlpha(1);
    SetActiveArrow(false);
    if (m_Arrow) {
        // The running tween is killed first, so that calling Setup again does not leave two tweens
        // moving the arrow.
        Engine::Tweens::Kill(&m_Arrow->Object());
        Engine::Tweens::LocalMoveY(&m_Arrow->Object(), kArrowTop, kArrowSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void ScenarioUIManager::SetupForCareer() {
    if (m_CharaTexture) m_CharaTexture->Object().SetActive(false);
    if (m_Arrow) {
        Engine::Tweens::Kill(&m_Arrow->Object());
        Engine::Tweens::LocalMoveY(&m_Arrow->Object(), kArrowTop, kArrowSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void ScenarioUIManager::Hide() {
    // Only the alpha changes. The message, the talk flag and m_Line are kept, so typing that is
    // under way is not stopped here.
    if (m_2dpanel) m_2dpanel->SetAlpha(0);
}

// Undoes what SetFukidashi changed for the last line, namely the pivot and the hidden name
// background, and therefore has to run before it.
void ScenarioUIManager::InitText() {
    m_MessageLengh = 1;
    m_Message.clear();
    m_NowMessage.clear();
    if (m_BodyText) {
        m_BodyText->SetText("");
        m_BodyText->SetPivot(Engine::Pivot::TopLeft);
        m_BodyText->SetColor(Color::White);
    }
    m_Avatar = nullptr;
    m_IsTalkEnd = false;
    SetActiveArrow(false);
    if (m_NameBackground) m_NameBackground->Object().SetActive(true);
    m_EffectTags = {};
    m_EffectTags.reserve(10);
}

// A kind without a word uses the plain "fukidashi" sprite; STRONG, for example, gives
// "tour_meeting_hukidashi_strong". STRONGEST and NARRATION anchor the text at the top and hide the
// name background.
void ScenarioUIManager::SetFukidashi(FUKIDASHI_TYPE type) {
    const Fukidashi kind = FukidashiOf(type);
    if (m_BodyBackground)
        m_BodyBackground->SetSpriteName(kind.word ? Format(FORMAT_FUKIDASHI_BG, kind.word) : "fukidashi");
    switch (type) {
        case FUKIDASHI_TYPE::STRONG:
            if (m_NameBackground) m_NameBackground->Object().SetLocalPosition(kStrongNamePosition);
            break;
        case FUKIDASHI_TYPE::STRONGEST:
        case FUKIDASHI_TYPE::NARRATION:
            if (m_BodyText) {
                m_BodyText->SetPivot(Engine::Pivot::Top);
                m_BodyText->Object().SetLocalPosition(type == FUKIDASHI_TYPE::STRONGEST ? kStrongestTextPosition
                                                                                        : kNarrationTextPosition);
                m_BodyText->SetColor(Color::White);
            }
            if (m_NameBackground) m_NameBackground->Object().SetActive(false);
            break;
        default: break;
    }
}

void ScenarioUIManager::ShowNextScenario(const ScenarioDataModel& row) {
    m_FukidashiType = row.Type();
    InitText();
    // Raising the line number makes a TypeStep still waiting on the previous line end at its next
    // step.
    ++m_Line;
    // A row without a speaker keeps the previous one, so consecutive lines of one character need
    // the name only once.
    if (!row.talkChr.empty() && row.talkChr != m_CurrentTalkChara) m_CurrentTalkChara = row.talkChr;

    const Ref<ScenarioManager> manager = ScenarioManager::I();
    // Static, because infos is a reference and needs an object that outlives the expression when
    // there is no manager.
    static const ScenarioCharaInfos kNoSlots;
    const ScenarioCharaInfos& infos = manager ? manager->ScenarioInfos() : kNoSlots;
    const std::shared_ptr<ScenarioCharaInfo> speaker = ScenarioUtil::GetModelByString(infos, m_CurrentTalkChara);
    ScenarioHelper::I()->LoadScenarioCharaData(row, *speaker, infos);
    for (const auto& info : infos) {
        if (info) info->IsTalk = info == speaker;
    }
    const std::string message = ScenarioHelper::I()->LoadMessageTag(row.msg, m_EffectTags);
    m_Avatar = speaker->Avatar;
    SetFukidashi(m_FukidashiType);
    if (m_CharaName) m_CharaName->SetText(speaker->Name);
    m_Message = message;
    if (m_Avatar) m_Avatar->ChangeMouth(true);
    // This comes after InitText, which clears the talk flag, and after m_Message is set, since
    // skipping an empty message does nothing. The routine started below still runs one step to
    // close the mouth and show the arrow.
    if (FukidashiOf(m_FukidashiType).wholeText) SkipLoadText();
    if (const Ref<SoundManager> sound = SoundManager::I())
        sound->PlaySe(SoundId::UISE::Text_OneShot, kTextVolume, false);
    StartRoutine(TypeStep(m_Line));
}

Routine ScenarioUIManager::TypeStep(uint64_t line) {
    while (true) {
        co_await Seconds(kTypingStep);
        // A tap on the next line replaces this one, and its typing with it.
        if (line != m_Line) co_return;
        // Tags are played before the counter rises, so a tag with timing 1 fires on the first
        // step.
        PlayTagAction();
        ++m_MessageLengh;
        const int length = Engine::Text::Length(m_Message);
        // The label must really show the whole message before the line ends. For "A" the counter
        // is already 2 on the first step, past the length 1, but the label is still empty; that
        // step shows "A" and the next one ends the line.
        const bool whole = m_BodyText && Engine::Text::Substring(m_BodyText->Text(), 8) == m_Message;
        if (m_MessageLengh > length && (whole || !m_BodyText)) {
            EndText();
            co_return;
        }
        SetNowText();
        if (m_BodyText) m_BodyText->SetText(kTypingColor + m_NowMessage);
    }
}

void ScenarioUIManager::PlayTagAction() {
    if (!m_Avatar) return;
    for (const Adventure::ScenarioTag& tag : m_EffectTags) {
        if (tag.timing == m_MessageLengh && tag.type == Adventure::TAG_TYPE::FACIAL) m_Avatar->ChangeFace(tag.num);
    }
}

void ScenarioUIManager::SetNowText() {
    const int length = Engine::Text::Length(m_Message);
    // The counter may be past the end, so it is capped at the message length. The first step of
    // "Hello" raises the counter to 2 and shows "He".
    m_NowMessage = Engine::Text::Substring(m_Message, 0, std::min(m_MessageLengh, length));
    if (!m_NowMessage.ends_with('[')) return;
    // An inline code of the label shows whole in one step.
    while (m_MessageLengh < length) {
        ++m_MessageLengh;
        m_NowMessage = Engine::Text::Substring(m_Message, 0, m_MessageLengh);
        if (m_NowMessage.ends_with(']')) break;
    }
}

void ScenarioUIManager::OnClickWindow() {
    if (m_IsTalkEnd) {
        if (const Ref<ScenarioManager> manager = ScenarioManager::I()) manager->LoadNext();
    } else {
        SkipLoadText();
    }
}

void ScenarioUIManager::SkipLoadText() {
    if (m_Message.empty()) return;
    // One past the end, so the next typing step finds the text complete and calls EndText. Until
    // then the mouth still moves and the arrow stays hidden, but a tap already goes to the next
    // line.
    m_MessageLengh = Engine::Text::Length(m_Message) + 1;
    if (m_BodyText) m_BodyText->SetText(kSkippedColor + m_Message);
    m_IsTalkEnd = true;
}

void ScenarioUIManager::EndText() {
    SetActiveArrow(true);
    m_IsTalkEnd = true;
    if (m_Avatar) m_Avatar->ChangeMouth(false);
}

void ScenarioUIManager::SetActiveArrow(bool active) {
    if (m_Arrow) m_Arrow->Object().SetActive(active);
}

}  // namespace Korvex
