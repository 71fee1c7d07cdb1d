/*
 * Handlers for the gallery's controls, each of which reads its control or argument and writes the
 * result to a label, the light or the camera. Missing references are skipped.
 */
#include "tests/content/code/gallery/GalleryBoard.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"

namespace Testing {

void GalleryBoard::OnTap() {
    ++m_Taps;
    if (m_Count) m_Count->SetText(std::to_string(m_Taps) + "回");
}

void GalleryBoard::OnNight() {
    // Without a toggle it counts as day.
    const bool night = m_NightToggle && m_NightToggle->IsOn();
    if (m_Sun) {
        m_Sun->SetColor(night ? Engine::Color(0.75f, 0.8f, 1.0f) : Engine::Color(1.0f, 0.96f, 0.88f));
        m_Sun->SetIntensity(night ? 0.7f : 1.1f);
    }
    if (m_View) {
        m_View->SetBackgroundColor(night ? Engine::Color(0.04f, 0.06f, 0.16f) : Engine::Color(0.55f, 0.76f, 0.96f));
    }
}

void GalleryBoard::OnName() {
    if (!m_Greeting || !m_Name) return;
    const std::string& name = m_Name->GetValue();
    m_Greeting->SetText(name.empty() ? "名前を入れてください" : "ようこそ、" + name + "さん");
}

void GalleryBoard::OnRow(int row) {
    // Rows count from 0 and the batting order from 1, so row 0 is shown as 打順1.
    if (m_Picked) m_Picked->SetText("打順" + std::to_string(row + 1) + "を選択");
}

REGISTER(GalleryBoard)

}  // namespace Testing
