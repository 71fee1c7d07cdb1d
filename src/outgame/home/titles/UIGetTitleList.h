#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class RenderTexture;
class ScrollView;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class UIGetTitleDetail;
class UIGetTitleListItem;
class UIListAnimationHelper;
struct GetAchievedTitleResponse;

/// The league titles that the user may see, in the order of the title table, each with its area's label and the
/// badge of the highest level reached, beside a rendered trophy; a row opens the title's detail.
///
/// Rows are pooled: those beyond a shorter list are switched off. A title without a progress record reads as no
/// progress.
class UIGetTitleList final : public KuiPanel {
public:
    static constexpr int kTrophyTextureSize = 512;
    static constexpr int kTrophyDepthBits = 24;
    static constexpr Vector3 kTrophyPlace{1000, 3000, 1000};
    static constexpr Vector3 kOpenFrom{800, 0, 0};
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kSlideInDelay = 0.1f;
    static constexpr float kRowStartX = 800;

    struct DataSet {
        TitleMasterModel master;
        std::optional<TitleProgressModel> progress;
    };

    /// Asks the server for the titles; on success the list opens, fills and `onOpen` runs.
    void Open(Action onOpen, Action onClose);
    void Close();
    void OnPushBack() { Close(); }
    void OnPushTitle(int index);

    /// Fills the list from an answer: its `visibleInList` against the title table, its progress by area.
    void ApplyResponse(const GetAchievedTitleResponse& response);
    void UpdateUserList();

    const std::vector<DataSet>& VisibleTitles() const { return m_visibleTitles; }
    const std::vector<Ref<UIGetTitleListItem>>& ItemPool() const { return m_itemPool; }
    Ref<UIGetTitleDetail> GetUIGetTitleDetail() const { return m_uiGetTitleDetail; }

    /// The titles listed: those whose flag is set, in table order, with the first progress of their area. Flags
    /// beyond the table, and titles beyond the flags, are not listed.
    static std::vector<DataSet> SelectVisible(const std::vector<TitleMasterModel>& masters,
                                              const std::vector<bool>& visible,
                                              const std::vector<TitleProgressModel>& progress);
    /// The titles of an area, by the win count that each asks for.
    static std::vector<TitleMasterModel> GroupOf(const std::vector<TitleMasterModel>& masters, int areaId);

protected:
    void Initialize() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnTrophyLoaded(Ref<SceneObject> source);
    Ref<UIGetTitleListItem> PooledItem(size_t index);

    Ref<Engine::ScrollView> m_userScroll;
    Ref<Engine::TextureWidget> m_trophyTexture;
    std::vector<Ref<UIGetTitleListItem>> m_itemPool;
    std::shared_ptr<UIListAnimationHelper> m_uiListAnimationHelper;
    Ref<UIGetTitleDetail> m_uiGetTitleDetail;
    Action m_onClose;
    std::vector<bool> m_titleVisibleList;
    std::vector<TitleProgressModel> m_progressModels;
    std::vector<DataSet> m_visibleTitles;
    Ref<SceneObject> m_trophyObject;
    std::shared_ptr<Engine::RenderTexture> m_trophyRenderTexture;
    bool m_requesting = false;

    REFLECT(UIGetTitleList, KuiPanel, m_userScroll, m_trophyTexture, OnPushBack)
};

}  // namespace Korvex
