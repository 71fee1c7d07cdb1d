#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/Prelude.h"

namespace Korvex {

/// A label whose text comes from the text table, by the key given in the template.
class AppUILabel final : public Engine::Label {
public:
    void OnStarted() override;

private:
    std::string mMessageKey;

    REFLECT(AppUILabel, Engine::Label, mMessageKey)
};

/// A label that takes its font from a bundle that is already loaded, and tells when it has done so.
class AppUILabelAttachBundleFont final : public Engine::Label {
public:
    /// Screens wait for this before they copy the label's look.
    bool IsSetup() const { return m_IsSetup; }

    void OnStarted() override;

private:
    std::string mAssetBundleName = "Font";
    std::string mAssetName;
    bool m_IsSetup = false;

    REFLECT(AppUILabelAttachBundleFont, Engine::Label, mAssetBundleName, mAssetName)
};

/// A label that types a message out, a character at a time on the real clock; a markup tag arrives whole.
class AppUITalkLabel final : public Engine::Label {
public:
    /// Starts typing; the first step shows the first two characters, or the whole of a one-character message.
    void Play(const std::string& message);
    /// Shows the whole message at once.
    void Skip();
    bool IsFinished() const { return m_isFinished; }
    bool IsSkiped() const { return m_IsSkiped; }

    void OnStarted() override;

private:
    static constexpr float kStepSeconds = 0.025f;

    void SetNowText();
    Routine Co_AutoTalk();

    int m_length = 0;
    std::u16string m_message;
    std::u16string m_nowMessage;
    bool m_isFinished = false;
    bool m_IsSkiped = false;

    REFLECT(AppUITalkLabel, Engine::Label)
};

/// A sprite whose shader can change at run time; the panel draws it again with the new one.
class AppUISpriteShader final : public Engine::Sprite {
public:
    /// The standard transparent shader until another is set.
    const Engine::Shader* GetShader() override;
    void SetShader(const Engine::Shader* shader) override;

private:
    const Engine::Shader* mShader = nullptr;

    REFLECT(AppUISpriteShader, Engine::Sprite)
};

}  // namespace Korvex
