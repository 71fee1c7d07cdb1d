/*
 * Shows the match's input panels and settings dialogs in five pages, without a running match.
 * Turning a page destroys what the last one made, and ShowPage then copies the templates for the
 * new index, sets them up, shows them and drives them by hand into a state worth a picture. Make
 * creates every copy and records it in m_Made, which is what allows the next turn to remove it.
 * Templates that are missing or lack the expected component are passed over.
 */
#include "tests/content/code/gallery/PanelGallery.h"

#include "engine/widgets/Label.h"
#include "src/match/input/BatCursor.h"
#include "src/match/input/batting/BattingBallCursor.h"
#include "src/match/input/batting/UIDefense.h"
#include "src/match/input/batting/UIInGameMenuControlSettingsDialog.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingButtons.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/input/pitching/UIOStrikezoneAreaAttribute.h"
#include "src/match/input/pitching/parts/UIOPitchingCountdown.h"
#include "src/match/input/pitching/parts/UIOPitchingPitcherAction.h"
#include "src/match/input/pitching/parts/UIOTrackpad.h"
#include "src/ui/panel/KuiPanel.h"

namespace Testing {

REGISTER(PanelGallery)

namespace {

// One caption per page in page order; ShowPage indexes this with the page index, so the array and
// kPages must grow together.
constexpr const char* kCaptions[] = {"打席の画面", "守備の画面", "操作設定（試合中）", "操作設定（オプション）",
                                     "投球の画面"};
constexpr int kPages = 5;

}  // namespace

void PanelGallery::OnStarted() {
    ShowPage();
}

void PanelGallery::OnNext() {
    // After the last page, (4 + 1) % 5 = 0 leads back to batting.
    m_PageIndex = (m_PageIndex + 1) % kPages;
    ShowPage();
}

Engine::Ref<Engine::SceneObject> PanelGallery::Make(const Engine::Ref<Engine::SceneObject>& original) {
    // An empty template slot gives a null result, which callers have to check before they use the
    // copy.
    const Engine::Ref<Engine::SceneObject> copy = original ? Engine::Instantiate(original, m_Screen) : nullptr;
    if (copy) m_Made.push_back(copy);
    return copy;
}

void PanelGallery::ShowPage() {
    // Children of the screen from the page before must go first, or the new panels would be laid
    // over them.
    for (const Engine::Ref<Engine::SceneObject>& made : m_Made) Engine::DestroyImmediate(made);
    m_Made.clear();
    if (m_Caption) m_Caption->SetText(kCaptions[m_PageIndex]);
    if (m_PageIndex == 0) {
        for (const Engine::Ref<Engine::SceneObject>& original : m_Batting) {
            const Engine::Ref<Engine::SceneObject> copy = Make(original);
            const Engine::Ref<Korvex::KuiPanel> panel = copy ? copy->GetComponent<Korvex::KuiPanel>() : nullptr;
            // The copy is already in m_Made at this point, so it is still removed on the next turn
            // even if it is no panel.
            if (!panel) continue;
            panel->Setup();
            panel->Show();
            const Engine::Ref<Korvex::UINormalBatting> batting = panel.As<Korvex::UINormalBatting>();
            // The list may hold other kinds of panel as well; those are only set up and shown.
            if (!batting) continue;
            batting->SetBatPosition({-30, -40});
            const Engine::Ref<Korvex::BattingBallCursor> ball = batting->BatterMittCursor();
            // The cursor is placed as a rate within the strike area of the batting panel, not in
            // the panel's own coordinates as the bat is.
            ball->SetCursorPositionRate(batting->BattingStrikeArea(), {0.45F, 0.35F});
            ball->PlayPreAnimation(0.1F);
            ball->PlayBallIconAnimation(Korvex::PitchingTimingResult::Perfect, Korvex::StrikezoneAreaAttribute::None);
            if (const Engine::Ref<Korvex::UIOStrikezoneAreaAttribute> zone = batting->ZoneArea()) {
                // The qualified call picks the Show of KuiObject itself, even if the derived class
                // declares one of its own.
                zone->KuiObject::Show();
                zone->SetupStrikeZone();
            }
        }
    } else if (m_PageIndex == 1) {
        for (const Engine::Ref<Engine::SceneObject>& original : m_Defense) {
            const Engine::Ref<Engine::SceneObject> copy = Make(original);
            const Engine::Ref<Korvex::KuiPanel> panel = copy ? copy->GetComponent<Korvex::KuiPanel>() : nullptr;
            if (!panel) continue;
            panel->Setup();
            panel->Show();
            if (const Engine::Ref<Korvex::UIDefense> defense = panel.As<Korvex::UIDefense>()) {
                // The request says which ramp is meant and therefore comes before the call that
                // carries it out.
                defense->RequestPlayRamp(Korvex::UIDefense::RampType::H);
                defense->ExecRamp();
            }
        }
    } else if (m_PageIndex == 2) {
        const Engine::Ref<Engine::SceneObject> copy = Make(m_Dialog);
        if (const auto dialog = copy ? copy->GetComponent<Korvex::UIInGameMenuControlSettingsDialog>() : nullptr) {
            dialog->Setup();
            dialog->Show();
        }
    } else if (m_PageIndex == 4) {
        ShowPitching();
    } else {
        const Engine::Ref<Engine::SceneObject> copy = Make(m_OptionDialog);
        if (const auto dialog = copy ? copy->GetComponent<Korvex::UIOptionInGameControlSettingsDialog>() : nullptr) {
            // This dialog is prepared with Init and its Show takes an argument, unlike the in-game
            // one above.
            dialog->Init();
            dialog->Show({});
        }
    }
}

/// The parts that a solo match seldom shows at once: the trackpad with its guide, the gauge in its run with the
/// cursor in the Perfect band, the real-time countdown and the missed-pitch flash.
void PanelGallery::ShowPitching() {
    for (const Engine::Ref<Engine::SceneObject>& original : m_Pitching) {
        const Engine::Ref<Engine::SceneObject> copy = Make(original);
        const Engine::Ref<Korvex::KuiPanel> panel = copy ? copy->GetComponent<Korvex::KuiPanel>() : nullptr;
        if (!panel) continue;
        panel->Setup();
        panel->Show();
        // Any panel of this type plays the flash; the rest of the loop body concerns the main
        // pitching panel alone.
        if (const auto action = panel.As<Korvex::UIOPitchingPitcherAction>()) action->PlaySurprise({});
        const auto pitching = panel.As<Korvex::UINormalPitching>();
        if (!pitching) continue;
        // Without a pitcher the buttons have nothing to show.
        if (const auto buttons = pitching->PitchButtons()) buttons->Hide();
        // Each part is fetched and checked on its own, so a panel that lacks one still shows the
        // others.
        if (const Engine::Ref<Korvex::UIOTrackpad> pad = pitching->TrackPad()) {
            pad->Show();
            pad->PlayTrackpad(Korvex::PitchType::Slider);
            pad->ShowGuid();
            pad->SetCursorPositionRate({-0.6F, 0.5F});
        }
        if (const Engine::Ref<Korvex::UIOPitchingTiming3D> gauge = pitching->TimingGauge()) {
            gauge->Show();
            gauge->SetCustomTiming({0.05F, 0.2F, 0.35F, 1});
            // Converts a point in the panel's local space to world space. The gauge gets the same
            // point for both of its positions.
            const Engine::Vector3 aim = copy->TransformPoint({40, 160, 0});
            gauge->SetupTimingGauge(aim, aim, Korvex::PitchType::Slider);
            // No match advances the gauge here, so this one call sets the progress at which it
            // appears in the picture.
            gauge->UpdateProgress(0.87F);
        }
        if (const Engine::Ref<Korvex::UIOPitchingCountdown> countdown = pitching->Countdown()) {
            countdown->Show();
            countdown->PlayCountDown(5, {});
        }
    }
}

}  // namespace Testing
