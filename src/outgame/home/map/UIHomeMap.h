#pragma once

#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class KuiAnimationPlayer;

/// The map screen over the world map: in the region league, a header with how many regions of the country and of the
/// group remain at the next win-streak level, which changes its look as the camera rises past 32 or falls below 28;
/// and the back, trophy and owner buttons, whose choice the map state hears.
class UIHomeMap final : public KuiPanel {
public:
    NESTED_ENUM(Result, int, Back = 0, Tropy = 1, Owner = 2)
    using ResultCallback = Callback<void(Result)>;

    void Open(ResultCallback onResult);
    void SetData();
    void ChangeHeader(bool isShowZoom, bool immediate);
    void SetActiveFooterButton(bool active);
    void Close();

    void OnPushBack();
    void OnPushTropy();
    void OnPushOwner();

    bool IsShowZoom() const { return m_isShowZoom; }
    /// The group's next level as the header shows it: 1 below 2, 3 above 9, else 2.
    static int GroupTitleLook(int nextLevel);

protected:
    void Initialize() override {}
    void OnPlayingUpdate() override;

private:
    static float CameraHeight();
    static void PlaceRows(const Ref<SceneObject>& countRow, const Ref<SceneObject>& nextRow, bool withNext);

    Ref<SceneObject> m_uiSummaryRoot;
    Ref<SceneObject> m_headerRoot;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<SceneObject> m_zoomTrans;
    Ref<SceneObject> m_colorTrans;
    Ref<Engine::Label> m_groupCountLabel;
    Ref<Engine::Label> m_groupTargetCountNormalLabel;
    Ref<Engine::Label> m_groupTargetCountNormal2Label;
    Ref<Engine::Label> m_groupTargetCountSmallLabel;
    Ref<AppUITexture> m_groupNameTexture;
    Ref<Engine::Label> m_allCountLabel;
    Ref<Engine::Label> m_allBestWinCountLabel;
    Ref<AppUITexture> m_allNameTexture;
    Ref<Engine::Button> m_backButton;
    Ref<Engine::Button> m_titleButton;
    std::vector<Ref<SceneObject>> m_buttons;
    Ref<SceneObject> m_groupFrame;
    Ref<AppUITexture> m_titleAfterTexture;
    // The rows beside each title picture: how many regions remain, and the win streak to reach. The streak's row
    // stands only when it has a figure; the count's row then moves to the middle of the plate.
    Ref<SceneObject> m_allCountRow;
    Ref<SceneObject> m_allNextRow;
    Ref<SceneObject> m_groupCountRow;
    Ref<SceneObject> m_groupNextRow;
    ResultCallback m_onResult;
    bool m_isShowZoom = false;

    REFLECT(UIHomeMap, KuiPanel, m_uiSummaryRoot, m_headerRoot, m_animationPlayer, m_zoomTrans, m_colorTrans,
            m_groupCountLabel, m_groupTargetCountNormalLabel, m_groupTargetCountNormal2Label,
            m_groupTargetCountSmallLabel, m_groupNameTexture, m_allCountLabel, m_allBestWinCountLabel, m_allNameTexture,
            m_backButton, m_titleButton, m_buttons, m_groupFrame, m_titleAfterTexture, m_allCountRow, m_allNextRow,
            m_groupCountRow, m_groupNextRow, OnPushBack, OnPushTropy, OnPushOwner)
};

}  // namespace Korvex
