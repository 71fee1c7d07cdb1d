#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/audio/voices/AudioObject.h"

namespace Engine {
class Label;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class PsdLayerSpriteFontProportional;
struct UserPvpStatusModel;

/// The league rating before and after a match, counted up from one to the other, with the current win streak from
/// six on, and the two buttons that choose where the user goes next: the top or the next match.
class UIPvpResultRating final : public Component {
public:
    using CloseCallback = Callback<void(bool)>;
    static constexpr const char* kTemplate = "UIPvpResultRating";
    static constexpr int kStreakShownFrom = 6;

    static Ref<UIPvpResultRating> InstantiateUIPvpResultRating(Ref<SceneObject> parent);

    /// Shows the dialog and counts the rating up once its opening has played; `onClose` hears whether the user chose
    /// the next match. After a promotion the rank-up effect stands behind it, so it brings neither its pictures nor
    /// its mask.
    void Open(bool isPromotion, std::shared_ptr<UserPvpStatusModel> prevUserLeague,
              std::shared_ptr<UserPvpStatusModel> currentUserLeague, CloseCallback onClose);
    void Setup();
    void SetWinCount();
    void OnClickOk();
    void OnClickNext();
    Routine Play(std::shared_ptr<UserPvpStatusModel> prev, std::shared_ptr<UserPvpStatusModel> current);
    Routine PlayRatingRoutine(std::shared_ptr<UserPvpStatusModel> prev, std::shared_ptr<UserPvpStatusModel> current);
    /// Each label's own text, as a pattern, with `value` in the place of {0}.
    static void SetLabelTextHelper(int value, const std::vector<Ref<Engine::Label>>& labels);

protected:
    void OnDestroyed() override;

private:
    void ShowRating(int64_t value);
    void Close(bool isToNext);

    Ref<Engine::Widget> m_Mask;
    Ref<Engine::Widget> m_RatingRoot;
    Ref<Engine::Label> m_RatingDiffLabel;
    Ref<PsdLayerSpriteFontProportional> m_RatingValue;
    Ref<Engine::TextureWidget> m_regionTexture;
    Ref<Engine::TextureWidget> m_leagueTexture;
    Ref<AppUITexture> m_backTexture;
    Ref<SceneObject> m_ToTopButton;
    Ref<SceneObject> m_ToNextButton;
    Color m_UpColor = Color::White;
    Color m_DownColor = Color::White;
    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    Ref<SceneObject> m_currentWinCount;
    Ref<Engine::Label> m_currentWinCountLabel;
    CloseCallback m_OnClose;
    AudioHandle m_loopAudioObject;
    bool m_closing = false;

    REFLECT(UIPvpResultRating, Component, m_Mask, m_RatingRoot, m_RatingDiffLabel, m_RatingValue, m_regionTexture,
            m_leagueTexture, m_backTexture, m_ToTopButton, m_ToNextButton, m_UpColor, m_DownColor,
            m_DialogAnimationHelper, m_currentWinCount, m_currentWinCountLabel, OnClickOk, OnClickNext)
};

}  // namespace Korvex
