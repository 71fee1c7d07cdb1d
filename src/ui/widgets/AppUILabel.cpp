/*
 * Gives labels their text or font at start-up, types a message out step by step, and lets a sprite
 * use a shader of its own. Typing is a chain: Play resets the state and starts a routine, and each
 * run shows a little more, then starts the next until the message is used up.
 */
#include "src/ui/widgets/AppUILabel.h"

#include "engine/base/Text.h"
#include "engine/widgets/text/Font.h"
#include "src/core/text/MessageManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/platform/resources/ShaderManager.h"

namespace Korvex {

REGISTER(AppUILabel)
REGISTER(AppUILabelAttachBundleFont)
REGISTER(AppUITalkLabel)
REGISTER(AppUISpriteShader)

void AppUILabel::OnStarted() {
    Label::OnStarted();
    if (mMessageKey.empty()) return;
    // The key is also passed as the fallback text.
    SetText(MessageOr(mMessageKey, mMessageKey));
}

void AppUILabelAttachBundleFont::OnStarted() {
    Label::OnStarted();
    if (!mAssetBundleName.empty() && !mAssetName.empty()) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        std::shared_ptr<Engine::Font> font =
            resources ? resources->GetResource<Engine::Font>(mAssetBundleName, mAssetName) : nullptr;
        if (font != GetFont()) SetFont(std::move(font));
    }
    m_IsSetup = true;
}

// Typing

void AppUITalkLabel::OnStarted() {
    Label::OnStarted();
    SetText("");
}

void AppUITalkLabel::Play(const std::string& message) {
    // Each step adds one before showing, so "Hi!" appears as "Hi", then "Hi!", and the third step
    // marks it finished.
    m_length = 1;
    m_message = Engine::Text::ToUtf16(message);
    m_isFinished = false;
    m_IsSkiped = false;
    StartRoutine(Co_AutoTalk());
}

void AppUITalkLabel::Skip() {
    // A step still waiting then counts past the end and stops the chain.
    m_length = static_cast<int>(m_message.size());
    SetText(Engine::Text::FromUtf16(m_message));
    m_isFinished = true;
    m_IsSkiped = true;
}

void AppUITalkLabel::SetNowText() {
    m_nowMessage = m_message.substr(0, static_cast<size_t>(m_length));
    if (m_nowMessage.empty() || m_nowMessage.back() != u'[') return;
    // A markup tag arrives whole, so that it never shows half typed.
    while (static_cast<size_t>(m_length) < m_message.size()) {
        // With "a[b]c" and a length of 2, this yields "a[b]" and a length of 4. An unclosed
        // bracket takes the rest.
        const char16_t next = m_message[static_cast<size_t>(m_length)];
        m_nowMessage += next;
        ++m_length;
        if (next == u']') break;
    }
}

Routine AppUITalkLabel::Co_AutoTalk() {
    co_await RealSeconds(kStepSeconds);
    ++m_length;
    if (m_length > static_cast<int>(m_message.size())) {
        // A one-character message is counted as shown by Play and would otherwise never appear.
        SetText(Engine::Text::FromUtf16(m_message));
        m_isFinished = true;
        co_return;
    }
    SetNowText();
    SetText(Engine::Text::FromUtf16(m_nowMessage));
    StartRoutine(Co_AutoTalk());
}

// Shader

const Engine::Shader* AppUISpriteShader::GetShader() {
    // Looked up on first use, then kept.
    if (!mShader) mShader = ShaderManager::Find("Unlit/Transparent Colored");
    return mShader;
}

void AppUISpriteShader::SetShader(const Engine::Shader* shader) {
    if (shader == mShader) return;
    // The panel batches by shader, so the widget is drawn again rather than its batch's shader changed.
    mShader = shader;
    Sprite::SetShader(shader);
    MarkChanged();
}

}  // namespace Korvex
