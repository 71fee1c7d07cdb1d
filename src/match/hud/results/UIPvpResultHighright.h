#pragma once

#include "src/Prelude.h"
#include "src/audio/voices/AudioObject.h"
#include "src/data/records/StatsRecords.h"

namespace Engine {
class Graph;
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// The highlight newspaper of a league match: a mock front page with today's date, the user's club logo, a headline
/// for the kind of highlight and the picture the match took of it, with its effect and jingle, then the bonus scout
/// points that the highlight earned counted up. Nothing can be skipped; its OK fades the page out and tells the opener.
class UIPvpResultHighright final : public Component {
public:
    static constexpr const char* kTemplate = "UIPvpResultHighright";
    static constexpr const char* kEffectBundle = "Effects/ef-PvpResult";
    static constexpr const char* kEffectAsset = "ef-51020";
    static constexpr float kAnimationSeconds = 2.0f;
    /// The object layer of the 2D interface, which the effect is moved to.
    static constexpr int kUILayer = 9;

    static Ref<UIPvpResultHighright> InstantiateUIPvpResultHighright(Ref<SceneObject> parent);

    /// Shows the page for `pvpHighlight` with `point` bonus points; `onClose` runs once the page has faded after OK.
    void Open(int point, PvpHighlight pvpHighlight, Action onClose);
    /// The date line, the headline's words for the kind of highlight and the match's picture.
    void Setup(const PvpHighlight& pvpHighlight);
    /// Places a loaded effect at the page's effect mark, hidden until the page plays.
    void SetupEffect(Ref<SceneObject> effect);
    void OnClickOk();

    Ref<SceneObject> effectObject() const { return m_EffectObject; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Routine PageRoutine(int point, PvpHighlight pvpHighlight);

    Ref<Engine::Widget> m_Mask;
    Ref<Engine::Widget> m_TopRoot;
    Ref<Engine::Widget> m_BottomRoot;
    Ref<AppUITexture> m_BgTexture;
    Ref<AppUITexture> m_LogoTexture;
    Ref<AppUITexture> m_TopicTexture;
    /// The headline's words, lettered over its picture.
    Ref<Engine::Label> m_TopicLabel;
    Ref<Engine::TextureWidget> m_PictureTexture;
    Ref<Engine::Label> m_PointLabel;
    Ref<Engine::Label> m_CommentLabel;
    Ref<Engine::Label> m_CommentLabel2;
    Ref<SceneObject> m_Window;
    Ref<SceneObject> m_Window2;
    Ref<SceneObject> m_scourtGroup;
    Ref<SceneObject> m_OkButton;
    Ref<Engine::Label> m_YearLabel;
    Ref<Engine::Label> m_MonthLabel;
    Ref<Engine::Label> m_DayLabel;
    Ref<Engine::Label> m_WeekLabel;
    Ref<Engine::Graph> m_Animator;
    Ref<SceneObject> m_EffectNavi;
    Ref<SceneObject> m_EffectObject;
    Action m_OnClose;
    AudioHandle m_loopAudioObject;
    bool m_closing = false;

    REFLECT(UIPvpResultHighright, Component, m_Mask, m_TopRoot, m_BottomRoot, m_BgTexture, m_LogoTexture,
            m_TopicTexture, m_TopicLabel, m_PictureTexture, m_PointLabel, m_CommentLabel, m_CommentLabel2, m_Window,
            m_Window2, m_scourtGroup, m_OkButton, m_YearLabel, m_MonthLabel, m_DayLabel, m_WeekLabel, OnClickOk)
};

}  // namespace Korvex
