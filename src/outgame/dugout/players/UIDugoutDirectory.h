#pragma once

#include <vector>

#include "src/outgame/dugout/ui/DugoutSwipePanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Engine {
class Label;
class Sprite;
class WrapContent;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DugoutCollectionCount;
class DugoutPlayerList;
class UIDugoutDirectorySwipeParts;

/// The player book: one club a page, endlessly round the twelve clubs, each page every card of that club and season
/// with the cards not yet got as numbered card backs. Three page holders are recycled as the pages are swiped; a holder
/// is refilled only when it stands for another page than before or the whole book is redrawn, and its slots are reused,
/// with only the difference made or destroyed.
class UIDugoutDirectory final : public DugoutSwipePanel, public IDugoutPlayerPanel {
public:
    struct CollectionIndexData {
        Ref<SceneObject> obj;
        Ref<DugoutCollection> collection;
        std::vector<Ref<DugoutPlayerIconContainer>> icons;
        int page = 0;
        int lastShowPage = -1;
        int collectionCount = 0;
    };

    bool IsShow() const override { return KuiPanel::IsShow(); }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return m_playerIcons; }
    Ref<DugoutCollection> Collection() const override;
    void BuildList() override {}
    void RebuildList() override {}
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) override;
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer>) override { return false; }

    Ref<DugoutSwipePartsPanel> SwipePartsPanel() const override { return nullptr; }
    void OnCenter(Ref<SceneObject> centered) override;
    void ChangePage(int page) override { ExecuteChangePage(page); }
    void ExecuteChangePage(int page) override;
    void OnChangePage(int) override {}

    /// Redraws, then the current holder's list goes back to its top.
    void Filter();
    void SetSort();
    /// Every holder hidden and marked as showing nothing.
    void Reset();
    void ApplyCollectionPage(CollectionIndexData& data, bool force);
    const std::vector<CollectionIndexData>& CollectionList() const { return m_CollectionList; }

protected:
    void OnStart() override;
    void OnLateUpdate() override {}
    void Draw() override;

private:
    void OnInitializeItem(Ref<SceneObject> object, int wrapIndex, int realIndex);
    CollectionIndexData* HolderOf(const Ref<SceneObject>& object);
    Ref<UIDugoutDirectorySwipeParts> Header();
    void HandSortList(const Ref<DugoutCollection>& collection);

    Ref<UIDugoutDirectorySwipeParts> m_directorySwipeParts;
    Ref<DugoutPlayerList> m_PlayerList;
    size_t m_CollectionData = 0;
    std::vector<CollectionIndexData> m_CollectionList;
    Ref<Engine::WrapContent> m_CollectionWrapContent;
    std::vector<Ref<DugoutPlayerIconContainer>> m_playerIcons;

    REFLECT(UIDugoutDirectory, DugoutSwipePanel, m_PlayerList, m_CollectionWrapContent)
};

/// The header over the book's pages: season, club logo, sort label and direction, the count of cards got, arrows.
class UIDugoutDirectorySwipeParts final : public DugoutPanel {
public:
    static constexpr const char* FORMAT_LOGO_PATH = "Common/Logos/{0:D2}/world";
    static constexpr const char* FORMAT_LOGO_ASSET = "world_logo_256_{0:D2}";

    const Ref<UIDugoutDirectory>& DugoutDirectory() const { return m_DugoutDirectory; }
    const Ref<DugoutCollectionCount>& Count() const { return m_Count; }
    void UpdateData();
    void DrawSortButton();
    void UpdateTeamLogo();
    /// An arrow: the page before or after, by the button's index.
    void OnPushMoveButton(Ref<DugoutButton> button);

protected:
    void OnStart() override;
    void Draw() override;

private:
    Ref<Engine::Label> m_SeasonLabel;
    Ref<AppUITexture> m_TeamLogoTexture;
    Ref<Engine::Label> m_SortLabel;
    Ref<Engine::Sprite> m_SortDirectionSprite;
    Ref<DugoutCollectionCount> m_Count;
    Ref<UIDugoutDirectory> m_DugoutDirectory;

    REFLECT(UIDugoutDirectorySwipeParts, DugoutPanel, m_SeasonLabel, m_TeamLogoTexture, m_SortLabel,
            m_SortDirectionSprite, m_Count, OnPushMoveButton)
};

}  // namespace Korvex
