#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Label;
}

namespace Korvex {

/// One row of the medal dialog: what was achieved, how often, and its coins.
class UIInGamePvpResultMedalItem final : public Component {
public:
    static constexpr const char* kTemplate = "UIInGamePvpResultMedalItem";

    void Setup(const std::string& name, int count, int coin);

private:
    Ref<Engine::Label> m_detail;
    Ref<Engine::Label> m_num;
    Ref<Engine::Label> m_coinNum;

    REFLECT(UIInGamePvpResultMedalItem, Component, m_detail, m_num, m_coinNum)
};

/// The coins of a real-time match's result by what earned them, for the screens whose coin detail entries hold three
/// values each (how often, the coins, the condition); the league result itself does not open it.
class UIInGamePvpResultMedalDialog final : public Component {
public:
    static constexpr float kRowPitch = 50;
    /// Rows that fit without scrolling.
    static constexpr int kRowsInView = 7;

    /// Fills the dialog from the stored result's coin detail and opens it; `onClose` runs once it has closed.
    void Setup(Action onClose);
    void OnPushClose();

    const std::vector<Ref<UIInGamePvpResultMedalItem>>& items() const { return m_medalItems; }

protected:
    void OnDestroyed() override;

private:
    void DestroyItems();

    Ref<SceneObject> m_medalItemRoot;
    Ref<Engine::Label> m_totalNum;
    std::vector<Ref<UIInGamePvpResultMedalItem>> m_medalItems;
    Action m_onClose;

    REFLECT(UIInGamePvpResultMedalDialog, Component, m_medalItemRoot, m_totalNum, OnPushClose)
};

}  // namespace Korvex
