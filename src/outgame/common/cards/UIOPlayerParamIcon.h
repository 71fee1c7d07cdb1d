#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/outgame/common/cards/UIOPlayerParamIconLocator.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Engine {
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class AssetBundleTemplate;

/// The player icon of the dugout's lists and of the screens that show a player's figures: pages of ranks and records
/// drawn over the face, a tint by list state, the NEW, evolve and leader marks, the lower soul of a player used off
/// his best position, and a look of its own for evolution material.
///
/// Each setter redraws only what it changes. The page is worked out again at every refresh of the figures, so another
/// card may change its kind without a new page number.
class UIOPlayerParamIcon : public UIOPlayerIconBase {
public:
    NESTED_ENUM(MainMode, int, Default, Material, OtherOrder)
    NESTED_ENUM(ColorMode, int, None, Normal, Dark, MoreDark, VeryDark, Checked, Restricted, Gray)
    NESTED_ENUM(Page, int, None, Normal, BattingParam, FielderPosition, PitcherParam, PitcherBreaking, FielderRecode,
                PitcherRecode)

    static constexpr Color DefaultColor{1, 1, 1, 1};
    static constexpr Color GrayColor{0.6f, 0.6f, 0.6f, 1};
    static constexpr Color DarkColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color MoreDarkColor{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color VeryDarkColor{0.1f, 0.1f, 0.1f, 1};

    static Color GetModeColor(ColorMode mode);
    /// The page that the number `page` gives for a card that can or cannot field and pitch.
    static Page ResolvePage(int page, bool enableFielder, bool enablePitcher);
    /// "common_icon_capability_" and the rank's name.
    static std::string RankSpriteName(Baseball::Rank rank);

    void SetMode(ColorMode mode);
    void SetMainMode(MainMode mode);
    void SetPage(int page);
    void SetPosition(Baseball::Position position);
    void ShowNew(bool active);
    void ShowEvolveParamEffect(bool active);
    void SetLeagueIcon(bool isShow);

    int PageIdx() const { return m_Page; }
    Baseball::Position Position() const { return m_Position; }
    ColorMode CurrentColorMode() const { return m_ColorMode; }
    MainMode CurrentMainMode() const { return m_MainMode; }
    Page ResolvedPage() const { return m_PageEnum; }

protected:
    void Initialize() override;
    void OnUpdateUserChara(bool textureLoadImmediately) override;
    void OnUpdateParam() override;
    void UpdateSoul() override;

private:
    void UpdateMainMode();
    void DrawParamRank(const Ref<Engine::Sprite>& sprite, const Vector3& position, Baseball::Rank rank, bool hideG);
    void DrawRank(const Ref<Engine::Sprite>& sprite, const Vector3& position,
                  const std::array<Baseball::Rank, 10>& rankMap, int index, bool hideG);
    void DrawParamValue(const Ref<Engine::Label>& label, const UIOPlayerParamIconLocator::LabelSetting& setting,
                        const std::string& value);
    void DrawBattingParam();
    void DrawFielderPosition();
    void DrawPitcherParam();
    void DrawPitcherBreaking();
    void DrawFielderRecode();
    void DrawPitcherRecode();
    void HideRanksFrom(size_t index);
    void HideLabelsFrom(size_t index);

    Ref<Engine::Widget> m_topRootWidget;
    Ref<SceneObject> m_SoulDownArrowObject;
    Ref<AssetBundleTemplate> m_SoulDownArrowEffect;
    Ref<Engine::Sprite> m_LeaderSprite;
    Ref<SceneObject> m_NewObject;
    Ref<UIAssetBundleTemplate> m_NewEffect;
    Ref<SceneObject> m_EvolveObject;
    Ref<UIAssetBundleTemplate> m_EvolveEffect;
    Ref<Engine::Sprite> m_RestrictSprite;
    Ref<Engine::Label> m_levelWidget;
    Ref<AppUITexture> m_MaterialTexture;
    Ref<SceneObject> m_MaterialRootObj;
    Ref<Engine::Sprite> m_ParamFrameSprite;
    std::vector<Ref<Engine::Sprite>> m_ParamRankPool;
    std::vector<Ref<Engine::Label>> m_ParamLabelPool;
    std::shared_ptr<UIOPlayerParamIconLocator> m_ParamWidgetLocator;
    std::vector<Ref<Engine::Widget>> widgetsCache;
    bool m_WidgetsCached = false;
    Baseball::Position m_Position = Baseball::Position::NONE;
    ColorMode m_ColorMode = ColorMode::None;
    int m_Page = 0;
    MainMode m_MainMode = MainMode::Default;
    Page m_PageEnum = Page::None;
    bool m_isInitialize = false;

    REFLECT(UIOPlayerParamIcon, UIOPlayerIconBase, m_topRootWidget, m_SoulDownArrowObject, m_SoulDownArrowEffect,
            m_LeaderSprite, m_NewObject, m_NewEffect, m_EvolveObject, m_EvolveEffect, m_RestrictSprite, m_levelWidget,
            m_MaterialTexture, m_MaterialRootObj, m_ParamFrameSprite, m_ParamRankPool, m_ParamLabelPool,
            m_ParamWidgetLocator)
};

}  // namespace Korvex
