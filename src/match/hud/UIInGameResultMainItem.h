#pragma once

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/data/records/StatsRecords.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// One row of the box score's main page: a badge, the player's club logo and his name.
class UIInGameResultMainItem final : public UIItemBase {
public:
    NESTED_ENUM(Title, int, None = 0, Win = 1, Hold = 2, Save = 3, Lose = 4, Homerun = 10)

    void SetData(const CardPtr& card, Title title, Baseball::Team team, const HomerunStats* stats, HomeAway side);
    /// A placeholder row: the badge, the name "-" and no logo.
    void SetEmptyData(Title title);
    void SetInvisibleTitle();

    Title TitleElement() const { return m_Title; }
    int TitleIdx() const { return m_TitleHomerunIndex; }
    int Inning() const { return m_Inning; }
    HomeAway Side() const { return m_Side; }
    Ref<Engine::Panel> Panel() const { return m_Panel; }

    /// The badge's frame and text words of a title.
    static const char* FrameWord(Title title);
    static const char* TextWord(Title title);

    void OnCreated() override;

private:
    void SetTitleSprites(Title title);
    void Activate();

    Ref<Engine::Sprite> m_TitleSprite;
    Ref<Engine::Sprite> m_TitleTextSprite;
    Ref<Engine::Sprite> m_LogoSprite;
    Ref<Engine::Label> m_NameLabel;
    Title m_Title = Title::None;
    int m_TitleHomerunIndex = 0;
    int m_Inning = 0;
    HomeAway m_Side = HomeAway::AWAY;
    Ref<Engine::Panel> m_Panel;

    REFLECT(UIInGameResultMainItem, UIItemBase, m_TitleSprite, m_TitleTextSprite, m_LogoSprite, m_NameLabel)
};

}  // namespace Korvex
