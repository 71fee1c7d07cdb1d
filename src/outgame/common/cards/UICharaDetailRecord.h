#pragma once

#include <vector>

#include "src/avatar/cards/CardModelCreator.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The player's profile beside his 3D card: birthday, birthplace, height, weight, the year he turned professional and
/// his draft. Hidden from its creation until the detail view shows it.
class UICharaDetailRecord final : public KuiPanel {
public:
    struct Record {
        Ref<Engine::Label> Title;
        Ref<Engine::Label> Value;

        REFLECT_RECORD(Record, void, Title, Value)
    };

    static constexpr int kRecordCount = 6;

    /// A 3D card of `creator` under the panel's card root, showing what `renderCamera` draws.
    void SetupCardModel(Ref<CardModelCreator> creator, Ref<Engine::Camera> renderCamera);
    void SetData(const CardPtr& data, Action onBack);
    void Show() override;
    void OnPushBack();

    const std::vector<Record>& Records() const { return m_Records; }

protected:
    void Initialize() override;

private:
    Ref<SceneObject> m_CardRoot;
    std::vector<Record> m_Records;
    Ref<Engine::Sprite> m_CardRenderTarget;
    Ref<Engine::Button> m_BackButton;
    Ref<CardModelCreator::CardModelHelper> m_CardModelHelper;
    Action m_OnBack;

    REFLECT(UICharaDetailRecord, KuiPanel, m_CardRoot, m_Records, m_CardRenderTarget, m_BackButton, OnPushBack)
};

}  // namespace Korvex
