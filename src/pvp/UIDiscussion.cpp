/*
 * Runs the discussion panel as one timed routine: notice, screenshot, result, end. Play starts it,
 * and its two callbacks let the match act between the steps.
 */
#include "src/pvp/UIDiscussion.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDiscussion)

namespace {

constexpr const char* kNoticeText = "通信環境の悪化により\n同期ずれが発生しました。";

}  // namespace

void UIDiscussion::Initialize() {
    KuiTools::SetActive(m_spriteTitleResult, false);
}

void UIDiscussion::Show() {
    KuiPanel::Show();
    if (m_labelText) m_labelText->SetText("");
}

void UIDiscussion::Play(std::string resultText, Action onResult, Action onComplete) {
    KuiTools::SetActive(m_spriteTitleProgress, true);
    KuiTools::SetActive(m_spriteTitleResult, false);
    if (m_labelText) m_labelText->SetText(kNoticeText);
    // A second Play replaces a routine still under way, whose remaining callbacks then do not run.
    m_Playing.Stop();
    m_Playing = StartRoutine(PlayRoutine(std::move(resultText), std::move(onResult), std::move(onComplete)));
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine UIDiscussion::PlayRoutine(std::string resultText, Action onResult, Action onComplete) {
    co_await Seconds(kNoticeSeconds);
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
    // The frame in which the capture was requested ends before onResult may change the scene.
    co_await EndOfFrame();
    if (onResult) onResult();
    KuiTools::SetActive(m_spriteTitleProgress, false);
    KuiTools::SetActive(m_spriteTitleResult, true);
    if (m_labelText) m_labelText->SetText(resultText);
    co_await Seconds(kResultSeconds);
    if (onComplete) onComplete();
}

}  // namespace Korvex
