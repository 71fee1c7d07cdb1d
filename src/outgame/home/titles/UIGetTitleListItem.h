#pragma once

#include "src/data/records/AccountRecords.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

/// One row of the achieved titles list: the area's title label, and the badge and frame of an achieved title.
class UIGetTitleListItem final : public KuiObject {
public:
    static constexpr int Height = 130;
    static constexpr const char* FORMAT_SYMBOL = "outgame_leagueTitle_titleIcon_v{0}";

    /// `progress` may be missing: the row then shows no level.
    void SetData(const TitleMasterModel& model, const TitleProgressModel* progress, bool isAchived);
    void Visible();
    void Hidden();
    void SetOnPushTitle(Action onPush);
    /// The area whose label the row shows.
    int AreaId() const { return m_areaId; }

protected:
    void Initialize() override {}

private:
    Ref<Engine::Widget> m_rootWidget;
    Ref<Engine::TextureWidget> m_texLabel;
    /// The title's name over the label picture.
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Sprite> m_symbolSprite;
    Ref<Engine::Button> m_titleButton;
    Ref<Engine::Sprite> m_frameSprite;
    int m_areaId = 0;
    Action m_onPush;

    REFLECT(UIGetTitleListItem, KuiObject, m_rootWidget, m_texLabel, m_nameLabel, m_symbolSprite, m_titleButton,
            m_frameSprite)
};

}  // namespace Korvex
