#pragma once

#include <array>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
struct LeagueIncentiveDataModel;

/// The detail of a league title: its five levels with their progress, counts, cleared marks and rewards.
///
/// The dialog is reused: every fill sets each part it shows, so nothing of the previous title stays behind.
class UIGetTitleDetail final : public KuiPanel {
public:
    static constexpr size_t kLevels = 5;
    static constexpr const char* kMapBundle = "Home/Title/Textures/Label/outgame_leaguemap_detail_bg_map";
    static constexpr const char* kMapAsset = "outgame_leaguemap_detail_bg_map";

    struct ProgressParts {
        Ref<Engine::Label> Label;
        Ref<Engine::ProgressBar> Bar;
        Ref<Engine::Sprite> Clear;
        Ref<Engine::Label> IncentiveCount;
        Ref<SceneObject> ProgressRoot;

        REFLECT_RECORD(ProgressParts, void, Label, Bar, Clear, IncentiveCount, ProgressRoot)
    };

    static Ref<UIGetTitleDetail> Instantiate(Ref<SceneObject> parent);

    /// `prg` may be missing (no progress at all); `groupMstList` holds the area's titles by level, and may be short.
    void Open(const TitleMasterModel& mst, const TitleProgressModel* prg, const std::vector<TitleMasterModel>& group);
    void Close();
    void OnPushClose() { Close(); }
    bool IsDialogOpen() const { return m_IsDialogOpen; }

    /// Fills the dialog; the rewards are those of the help desk's league rewards.
    void SetupDisp(const TitleMasterModel& mst, const TitleProgressModel* prg,
                   const std::vector<TitleMasterModel>& group);

    /// A bar's fill: none of a level that no count can reach.
    static float Fraction(int count, int maxCount);

protected:
    void Initialize() override;

private:
    Ref<Engine::TextureWidget> m_labelTexture;
    /// The title's name over the label picture.
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Sprite> m_labelFreamSprite;
    Ref<Engine::Sprite> m_winCountSprite;
    Ref<Engine::Sprite> m_labelFreamIconSprite;
    Ref<Engine::Label> m_descriptionLabel;
    std::vector<ProgressParts> m_progressParts;
    Ref<AppUITexture> m_mapTexture;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    std::vector<int> m_countCacheTbl;
    bool m_IsDialogOpen = false;
    int m_areaId = 0;

    REFLECT(UIGetTitleDetail, KuiPanel, m_labelTexture, m_nameLabel, m_labelFreamSprite, m_winCountSprite,
            m_labelFreamIconSprite, m_descriptionLabel, m_progressParts, m_mapTexture, m_dialogAnimationHelper,
            OnPushClose)
};

}  // namespace Korvex
