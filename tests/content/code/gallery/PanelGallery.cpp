#include "tests/content/code/gallery/PanelGallery.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/input/BatCursor.h"
#include "src/match/input/batting/BattingBallCursor.h"
#include "src/match/input/batting/UIDefense.h"
#include "src/match/input/batting/UIInGameMenuControlSettingsDialog.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/pitching/UIOStrikezoneAreaAttribute.h"
#include "src/ui/panel/KuiPanel.h"

namespace Testing {

REGISTER(PanelGallery)

namespace {

constexpr const char* kCaptions[] = {"打席の画面", "守備の画面", "操作設定（試合中）", "操作設定（オプション）"};
constexpr int kPages = 4;

}  // namespace

void PanelGallery::OnStarted() {
    ShowPage();
}

void PanelGallery::OnNext() {
    m_PageIndex = (m_PageIndex + 1) % kPages;
    ShowPage();
}

Engine::Ref<Engine::SceneObject> PanelGallery::Make(const Engine::Ref<Engine::SceneObject>& original) {
    const Engine::Ref<Engine::SceneObject> copy = original ? Engine::Instantiate(original, m_Screen) : nullptr;
    if (copy) m_Made.push_back(copy);
    return copy;
}

void PanelGallery::ShowPage() {
    for (const Engine::Ref<Engine::SceneObject>& made : m_Made) Engine::DestroyImmediate(made);
    m_Made.clear();
    if (m_Caption) m_Caption->SetText(kCaptions[m_PageIndex]);
    if (m_PageIndex == 0) {
        for (const Engine::Ref<Engine::SceneObject>& original : m_Batting) {
            const Engine::Ref<Engine::SceneObject> copy = Make(original);
            const Engine::Ref<Korvex::KuiPanel> panel = copy ? copy->GetComponent<Korvex::KuiPanel>() : nullptr;
            if (!panel) continue;
            panel->Setup();
            panel->Show();
            const Engine::Ref<Korvex::UINormalBatting> batting = panel.As<Korvex::UINormalBatting>();
            if (!batting) continue;
            batting->SetBatPosition({-30, -40});
            const Engine::Ref<Korvex::BattingBallCursor> ball = batting->BatterMittCursor();
            ball->SetCursorPositionRate(batting->BattingStrikeArea(), {0.45F, 0.35F});
            ball->PlayPreAnimation(0.1F);
            ball->PlayBallIconAnimation(Korvex::PitchingTimingResult::Perfect, Korvex::StrikezoneAreaAttribute::None);
            if (const Engine::Ref<Korvex::UIOStrikezoneAreaAttribute> zone = batting->ZoneArea()) {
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
    } else {
        const Engine::Ref<Engine::SceneObject> copy = Make(m_OptionDialog);
        if (const auto dialog = copy ? copy->GetComponent<Korvex::UIOptionInGameControlSettingsDialog>() : nullptr) {
            dialog->Init();
            dialog->Show({});
        }
    }
}

}  // namespace Testing
