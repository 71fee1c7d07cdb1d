#pragma once

#include <vector>

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Engine {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DugoutCollection;
class DugoutPlayerList;
class UICharaCard;
class UIDialog;

/// The choice of up to 10 materials for the player being powered up (the target): his card, data and evolve level
/// icons, the progress gauges and his evolve experience, and on every choice a preview of the level reached, the new
/// progress and the experience gained. Pitchers take pitchers, fielders fielders, two-way players two-way players.
class UIDugoutPowerUpSelectList final : public DugoutPanel, public IDugoutPlayerPanel {
public:
    static constexpr int kSelectLimit = DugoutPanel::MaxUseCharaLimitEvolve;
    static constexpr int kCollectionMaxCount = 10;
    static constexpr int kExtraSlots = 25;
    static constexpr const char* kTweenId = "ExpAnimation";
    static constexpr float kGaugeSeconds = 0.2f;
    static constexpr Color32 kGainColor{253, 0, 89, 255};
    static constexpr Color32 kStoredColor{0, 31, 121, 255};

    struct EvolveIcon {
        Ref<Engine::Sprite> onIcon;
        Ref<Engine::Sprite> upIcon;

        REFLECT_RECORD(EvolveIcon, void, onIcon, upIcon)
    };

    /// The reasons, in order, why a player is left out of the materials of `target`; those of decks and the target
    /// himself always, the others unless he is already chosen.
    static bool IsLeftOut(const UserCharaDataModel& player, const UserCharaDataModel& target, bool chosen);
    /// Pitchers with pitchers, fielders with fielders.
    static bool IsMaterialFiltered(const UserCharaDataModel& player, const UserCharaDataModel& target);
    /// "SEASON.3" and "2016" for the season 1603.
    static std::string SeasonText(int season);
    static std::string YearText(int season);

    bool IsShow() const override { return KuiPanel::IsShow(); }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return m_Icons; }
    Ref<DugoutCollection> Collection() const override { return m_Collection; }
    void BuildList() override;
    void RebuildList() override;
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> slot) override;
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> /*slot*/) override { return false; }

    /// The chosen materials, in the order chosen.
    CardList GetSelectCharaList() const;
    void ClearSelectCharaList() { m_IconList.clear(); }
    /// Ends the gauge animation at once, at its last value.
    void SkipExpAnimation();
    const CardPtr& CurrentUserCharaDataCache() const { return m_currentUserCharaDataCache; }
    Ref<UICharaCard> CharaCard() const { return m_CharaCard; }
    const std::vector<Ref<DugoutPlayerIconContainer>>& ChosenSlots() const { return m_IconList; }
    float SliderValueCache() const { return m_sliderValueCache; }

    /// Disables further choices at the limit or the top level; with no arguments, from the target and the choice.
    void SetDisabledIcon(bool isMaxLevel, bool isEnablePitcher);
    void SetDisabledIcon();

protected:
    void OnStart() override;
    void Draw() override;

private:
    void UpdeteEvolveExpParam();
    void DrawCounts();
    /// The marker over an empty list: shown while no slot holds a player.
    void ShowNoMaterials();
    Ref<UIDialog> Dialog();
    static CardPtr Target();

    Ref<DugoutPlayerList> m_PlayerList;
    Ref<SceneObject> m_CollectionParent;
    Ref<Engine::Label> m_Year;
    Ref<Engine::Label> m_Season;
    Ref<Engine::Label> m_NameLabel;
    Ref<AppUITexture> m_TeamIcon;
    Ref<Engine::Label> m_LevelLabel;
    Ref<Engine::Label> m_MaxLevelLabel;
    Ref<Engine::Label> m_EvolveProgressText;
    std::vector<EvolveIcon> m_EvolveIcons;
    Ref<Engine::ProgressBar> m_BeforeEvolveExpSlider;
    Ref<Engine::ProgressBar> m_AfterEvolveExpSlider;
    Ref<SceneObject> m_CardRoot;
    Ref<SceneObject> m_noHasRoot;
    Ref<Engine::Button> m_Button;
    Ref<Engine::Button> m_BackButton;
    Ref<Engine::Label> m_CurrentExp;
    Ref<Engine::Label> m_MaxExp;

    Ref<DugoutCollection> m_Collection;
    std::vector<Ref<DugoutPlayerIconContainer>> m_Icons;
    Ref<UICharaCard> m_CharaCard;
    std::vector<Ref<DugoutPlayerIconContainer>> m_IconList;
    CardPtr m_currentUserCharaDataCache;
    float m_sliderValueCache = 0;
    bool m_IsShowDialog = false;
    Ref<UIDialog> m_dialog;

    REFLECT(UIDugoutPowerUpSelectList, DugoutPanel, m_PlayerList, m_CollectionParent, m_Year, m_Season, m_NameLabel,
            m_TeamIcon, m_LevelLabel, m_MaxLevelLabel, m_EvolveProgressText, m_EvolveIcons, m_BeforeEvolveExpSlider,
            m_AfterEvolveExpSlider, m_CardRoot, m_noHasRoot, m_Button, m_BackButton, m_CurrentExp, m_MaxExp)
};

}  // namespace Korvex
