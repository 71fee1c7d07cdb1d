/*
 * Draws debug controls of a shared unit size, measures the frame rate, and fills a scene with
 * character bodies. The labelled fields and tabs wrap their plain overloads in a horizontal row,
 * and the controls take their size from DebugGUI's static units at the time of each call. The two
 * components with code work from their start and frame callbacks and show their results in labels.
 */
#include "src/tools/DebugGUI.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/builders/CharacterLoader.h"

namespace Delin {
namespace {

namespace Gui = Engine::Gui;

// Reads the static units on each call, so a change to them applies from the next control drawn.
// Only the width is multiplied: with unitW at 80, a text field asks for at least 160.
Gui::Size Unit(float widthUnits = 1) {
    return {.minWidth = DebugGUI::unitW * widthUnits, .height = DebugGUI::unitH, .expandWidth = false};
}

}  // namespace

void DebugGUI::End() {
    // Font size and colours are state of the interface that outlasts a single control, so whatever
    // is drawn next would inherit them without this reset.
    Gui::SetFontSize(Gui::kDefaultFontSize);
    Gui::SetBackgroundColor(Engine::Color::White);
    Gui::SetContentColor(Engine::Color::White);
}

bool DebugGUI::Button(std::string_view text) {
    return Gui::Button(text, Unit());
}

void DebugGUI::Label(std::string_view text) {
    Gui::Label(text, Unit());
}

std::string DebugGUI::TextField(std::string_view text) {
    return Gui::TextField(text, Unit(2));
}

std::string DebugGUI::TextField(std::string_view label, std::string_view text) {
    Gui::BeginHorizontal();
    Label(label);
    Gui::FlexibleSpace();
    std::string edited = TextField(text);
    Gui::EndHorizontal();
    return edited;
}

int DebugGUI::TextField(std::string_view label, int number, std::optional<std::string_view> format) {
    // The shown text is also what gets parsed back below, so a format has to produce something
    // ParseInt can read; otherwise the number stays as it was.
    const std::string shown = format ? Engine::ToText(number, *format) : std::to_string(number);
    const std::string edited = TextField(label, shown);
    return Engine::Text::ParseInt(edited).value_or(number);
}

int DebugGUI::Tabs(std::string_view label, const std::vector<std::string>& tabs, int selected) {
    Gui::BeginHorizontal();
    Label(label);
    Gui::FlexibleSpace();
    const int result = Tabs(tabs, selected);
    Gui::EndHorizontal();
    return result;
}

int DebugGUI::Tabs(const std::vector<std::string>& tabs, int selected) {
    return Gui::Tabs(selected, tabs, Unit());
}

void FpsDisplay::OnStarted() {
    m_Label = GetComponent<Engine::Label>();
    if (!m_Label) {
        Engine::Log::Info("FramesPerSecond needs a GUIText component!");
        SetEnabled(false);
        return;
    }
    // Starts a full interval; left at zero, the first frame would already end it and show a rate
    // taken from one frame.
    timeleft = updateInterval;
}

void FpsDisplay::OnFrame() {
    // Real frame time, so that a stopped game reads 0 rather than dividing by nothing.
    const float frameTime = Engine::Time::UnscaledDelta();
    if (frameTime <= 0) return;
    timeleft -= frameTime;
    // Adds this frame's own rate, so the result is the mean of the rates and not frames divided by
    // time: frames of 0.01 s and 0.03 s at scale 1 give (100 + 33.33) / 2 = 66.67, where two
    // frames in 0.04 s would be 50.
    accum += Engine::Time::Scale() / frameTime;
    frames += 1;
    if (timeleft <= 0) {
        if (m_Label) m_Label->SetText("FrameRate = " + Engine::ToText(accum / frames, "F2"));
        // Begins a new interval from zero; the time by which the last frame overran is not carried
        // over.
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
}

void TestCharacterLoadManager::OnStarted() {
    InstantiateCharacters();
}

void TestCharacterLoadManager::InstantiateCharacters() {
    if (m_StateLabel) m_StateLabel->SetText("begin instantiate");
    // One player made from an empty data model serves all the copies, so each loader is given the
    // same object.
    const auto player = std::make_shared<Korvex::PlayerInfo>(std::make_shared<Korvex::UserCharaDataModel>());
    for (int i = 0; i < kCount; ++i) {
        if (m_StateLabel) m_StateLabel->SetText("instantiate i = " + std::to_string(i));
        if (!m_CharacterPrefab) continue;
        // The copies stand in a row along x, five units apart, from 0 to 495 for the hundredth.
        const Ref<Engine::SceneObject> body = Engine::Instantiate(
            m_CharacterPrefab, Engine::Vector3(kSpacing * static_cast<float>(i), 0, 0), Engine::Quaternion::Identity);
        // The template rests inactive in the scene; its copies load.
        body->SetActive(true);
        if (const Ref<Korvex::CharacterLoader> loader = body->GetComponent<Korvex::CharacterLoader>()) {
            loader->SetVisualData(player, nullptr, Korvex::AvatarCategory::Defense, Korvex::RoleType::First, 1, 1,
                                  Korvex::HomeAway::HOME);
        }
    }
    if (m_StateLabel) m_StateLabel->SetText("end instantiate");
}

void TestCharacterLoadManager::OnFrame() {
    // Shows the count before raising it, so the first frame reads 0; the number moving on shows
    // that frames still run.
    if (m_CountLabel) m_CountLabel->SetText(std::to_string(m_Count));
    ++m_Count;
}

REGISTER(FpsDisplay, TestCharacterLoadManager, NetworkModelViewer)

}  // namespace Delin
