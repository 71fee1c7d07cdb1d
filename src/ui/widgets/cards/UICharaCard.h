#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "src/Prelude.h"
#include "src/data/records/RecordsFwd.h"
#include "src/platform/assets/AssetBundleTypes.h"

namespace Engine {
class Font;
class Label;
class Panel;
class Sprite;
class Texture;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUILabelAttachBundleFont;
class AppUITexture;
class UIAssetLoading;

/// The face of one player card: the background by club and rarity, the club's frame strips and logo, the card picture,
/// the names in the club's colours, the uniform number, the season, the rarity emblem and the captain mark.
///
/// The face stays invisible, with a spinner turning, from `Setup` until the card picture has arrived; the routine that
/// `Show` starts then shows it in one step and sets `IsSetup`. `Reset` before setting a face up again makes the next
/// `Show` wait for the new picture; without it the face opens at once.
class UICharaCard final : public Component {
public:
    /// What a caller asks of one set-up.
    struct Setting {
        bool isNumLoad = false;  ///< load the club's number texture before setting up
        bool isCardMask = false;
        bool disableConnectionIcon = true;  ///< carried for callers
        bool showProgress = false;          ///< carried for callers
    };

    NESTED_ENUM(FRAME_TYPE, int, TOP = 1, BOTTOM = 2, LOGO = 3, NUM = 3)

    static constexpr const char* FORMAT_PATH_BACKGROUND = "Card/Textures/Background";
    static constexpr const char* FORMAT_ASSET_BACKGROUND = "card_bg_{0:D2}_{1}";
    static constexpr const char* FORMAT_ASSET_BACKGROUND_RARITY1 = "card_bg_1";
    static constexpr const char* FORMAT_PATH_FRAME = "Card/Textures/Frame";
    static constexpr const char* FORMAT_ASSET_FRAME = "card_frame_{0:D2}_{1}";
    static constexpr const char* FORMAT_RANK_SPRITE = "card_rank_{0}";
    static const Color32 ENG_COLOR_SHADOW;
    static const std::array<Color32, 12> ENG_COLORS_BODY;
    static const std::array<Color32, 12> JP_COLORS_TOP;
    static const std::array<Color32, 12> JP_COLORS_BOTTOM;
    /// The glyph that the name font lacks.
    static constexpr const char* kExtGlyph = "\xEF\xA8\x91";  // U+FA11

    /// The template "UICharaCard" under `parent`, at its origin and unscaled.
    static Ref<UICharaCard> Instantiate(Ref<SceneObject> parent);

    /// The row of the club colour tables for `team`; a value outside 1 to 12 takes club 1's.
    static int ColorIndex(int team);
    static std::string BackgroundAssetName(int team, int rarity);
    static std::string FrameAssetName(int team, FRAME_TYPE type);

    void SetDepth(int depth);
    const CardPtr& Data() const { return m_Data; }
    Ref<Engine::Panel> Panel() const { return m_Panel; }
    Ref<Engine::Sprite> RaritySprite() const { return m_Rarity; }
    const std::string& CardPath() const { return m_CardPath; }
    void SetCardPath(std::string path) { m_CardPath = std::move(path); }
    int DownloadCompleteCount() const { return m_DownloadCompleteCount; }
    Ref<Engine::Label> ExtLabel() const { return m_ExtLabel; }

    void Setup(const CardPtr& data, const Setting& setting);
    void Setup(const CardPtr& data) { Setup(data, Setting{}); }
    /// Starts the open routine.
    void Show();
    /// Hidden, not set up, nothing counted as loaded.
    void Reset();
    void Hide();
    void SetCaptainSymbol(bool active);
    /// Shows or hides the face's lettering (names, number, season). A face shown at a fraction of its size hides it
    /// where the screen beside it writes the same in readable type.
    void SetLetteringShown(bool shown);
    /// Changes nothing.
    void UpdateCard(const CardPtr&) {}
    /// Loads the card picture of `userChara` without touching the face.
    void RequestCharaTexture(const CardPtr& userChara, Callback<void(std::shared_ptr<Engine::Texture>)> onComplete,
                             Action onError);
    /// Puts `text` on `label`, drawing the glyph that the name font lacks with a label of its own.
    void SetLabelExt(Ref<Engine::Label> label, const std::string& text);

    /// True once the open routine has shown the face.
    bool IsSetup = false;

    void OnDestroyed() override;

private:
    void SetupInternal(const CardPtr& data);
    Routine Open();
    Routine Co_SetExtLabel(std::string match, int index, Ref<Engine::Label> label);

    Ref<AppUITexture> m_PlayerTexture;
    Ref<AppUITexture> m_Background;
    Ref<AppUITexture> m_FrameTop;
    Ref<AppUITexture> m_FrameBottom;
    Ref<AppUITexture> m_LogoTexture;
    Ref<Engine::Widget> m_ObjectRoot;
    Ref<SceneObject> m_CaptainObj;
    Ref<Engine::Label> m_EngName;
    Ref<AppUILabelAttachBundleFont> m_JpName;
    Ref<Engine::Label> m_NumLabel;
    Ref<Engine::Sprite> m_Rarity;
    Ref<Engine::Panel> m_Panel;
    Ref<Engine::Label> m_Season;
    Ref<SceneObject> m_MaskObject;
    std::shared_ptr<Engine::Font> m_OhigeExtFont;

    Setting m_Setting;
    int m_DownloadCompleteCount = 0;
    Ref<UIAssetLoading> m_Indicator;
    CardPtr m_Data;
    Ref<Engine::Label> m_ExtLabel;
    std::string m_CardPath;
    RoutineHandle m_Opening;

    REFLECT(UICharaCard, Component, m_PlayerTexture, m_Background, m_FrameTop, m_FrameBottom, m_LogoTexture,
            m_ObjectRoot, m_CaptainObj, m_EngName, m_JpName, m_NumLabel, m_Rarity, m_Panel, m_Season, m_MaskObject,
            m_OhigeExtFont)
};

}  // namespace Korvex
