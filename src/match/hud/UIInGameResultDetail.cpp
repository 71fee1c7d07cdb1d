#include "src/match/hud/UIInGameResultDetail.h"

namespace Korvex {

REGISTER(UIInGameResultDetail)

void UIInGameResultDetail::Play(Action onBack) {
    if (!m_IsMainSetup) SetupMainPage();
    m_OnBack = std::move(onBack);
}

void UIInGameResultDetail::SetupMainPage() {
    // The decisive pitchers and the home runs of the score book, one row each, sorted by badge.
    Engine::Unimplemented();
    m_IsMainSetup = true;
}

void UIInGameResultDetail::OnClickBackMain() {
    Hide();
    if (m_OnBack) m_OnBack();
}

}  // namespace Korvex
