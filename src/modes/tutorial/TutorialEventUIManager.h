#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/audio/SoundId.h"
#include "src/audio/voices/AudioObject.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/modes/IMatchTutorial.h"
#include "src/match/story/AdventureTypes.h"

namespace Engine {
class Camera;
class Label;
class RenderTexture;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class AvatarNpcLoader;
class UITutorialFocus;

/// The on-screen side of the tutorials: the talk window with the guide rendered into it, typed lines with a voice or
/// the text sound, the collider that blocks touches, the guide arrow, two focus frames, the Yes and No buttons and the
/// card-pack tip window. Scripts drive it, and game code uses it directly too.
///
/// A talk is started, typed, ended (`isTalkEnd`, by a tap or by code) and closed (`EndTalk`). Typing and the end of a
/// line wait in real time, so talks go on while game time is paused.
class TutorialEventUIManager final : public SingletonComponent<TutorialEventUIManager>, public IMatchTutorialTalk {
public:
    static constexpr int BG_ACTIVE = 0;
    static constexpr int BG_INVISIBLE = 1;
    static constexpr int BG_INVISIBLE_NON_CHARA = 2;
    static constexpr const char* kButtonYesName = "TutorialUI - Button - Yes";
    static constexpr const char* kButtonNoName = "TutorialUI - Button - No";

    using IMatchTutorialTalk::ButtonResult;

    // Talk

    /// Opens a line: placeholders replaced, typed out, with the guide unless `bgMode` is 2. `bgMode` 0 dims the
    /// screen, 1 and 2 leave it clear, any other keeps the previous talk's background.
    void StartTalk(const std::string& message, const Vector3& pos, int bgMode, int anim, bool colliderEnable,
                   SoundId::Announcer soundKey) override;
    /// Closes the talk; then runs the once-callback, if one is set.
    void EndTalk() override;
    /// `EndTalk`, and marks the talk ended.
    void ForceEndTalk();
    /// Closes the guide's mouth and stops the voice; the line stays.
    void EndOneTalk();
    /// Runs `onEnd` once, at the next `EndTalk`, whoever causes it. Setting it again replaces a pending one.
    void SetOnEndTalkOnce(Action onEnd) override { m_onEndTalkOnce = std::move(onEnd); }
    bool isTalkEnd() const { return m_isTalkEnd; }
    /// A line is being typed.
    bool IsTalking() const override;
    /// Hides the next-line marker.
    void HideArrow();
    /// The tap on the talk screen.
    void OnPushWait();
    void PlayAnimation(Adventure::CHARA_ANIM anim);
    /// Shows the Yes and No buttons and reports the press; the talk then closes.
    void EnableButton(Callback<void(ButtonResult)> onClickButton, bool isEnableYes, bool isEnableNo) override;
    void DisableButton();
    /// The press of either button: the sender is the pressed button, whose object names the answer.
    void OnClickButton(Ref<Component> button);
    bool IsActiveButton() const;

    // Collider and general

    /// Touches are blocked between these two.
    void StartWait();
    void EndWait();
    bool IsColliderActive() const;
    void SetColliderActive(bool active);
    /// Takes down everything that is shown: talk, focus frames, collider, arrow.
    void DisableUI();
    void Close();
    /// Calls back once the announcer's voices are loaded, or their load has failed.
    static void LoadAnnouncerVoice(Action onComplete);
    static void UnloadAnnouncerVoice();

    /// The names that the user is choosing during registration.
    struct RegistrationNames {
        std::string userName;
        std::string teamName;
        Baseball::Team team = Baseball::Team::NONE;
    };
    /// What the talk's placeholders ask of the registration, which sets it from a static initialiser: the names being
    /// chosen while the registration's manager lives, and none without it, when the user's own stand in.
    static std::function<std::optional<RegistrationNames>()>& Registration();

    // Arrow

    void Arrow(bool isShow, bool is3DPos, const std::string& objName, const Vector3& pos, float angle,
               bool isObjTraking, bool isSetParent);
    void ActiveArrow(bool active);
    bool IsArrowEnable() const;
    /// Hides a shown arrow while a dialog covers it, and says whether it did.
    static bool ForceArrowDisable();
    static void ForceArrowEnable(bool enable);
    /// Shows the arrow again if the last Arrow event showed it.
    static void ForceArrowEnable();

    // Focus and tips

    void StartFocus(const Vector3& pos, const Vector3& scl, bool worldPos);
    /// The frame around the widgets of the targets where they stand, `margin` units wider on each side.
    void FocusOn(const std::vector<Ref<SceneObject>>& targets, float margin);
    /// The Focus event's form: on the named object when there is one, else at the local position.
    void StartFocus(const Vector3& pos, const Vector3& scl, const std::string& objName, bool isSecond) override;
    void EndFocus() override;
    /// An inactive copy of the first focus frame under `parent`, or none.
    Ref<SceneObject> DuplicateFocus(Ref<SceneObject> parent);
    void StartPackTips(const std::string& message);
    void EndPackTips();

    void OnLateFrame() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnStarted() override;

private:
    Routine LoadRoutine(bool showChara, SoundId::Announcer soundKey);
    Routine TypeRoutine();
    Routine ReleaseTextureAtEndOfFrame(std::shared_ptr<Engine::RenderTexture> texture);
    void PlayLine(bool showChara, SoundId::Announcer soundKey);
    void RequestChara(Action onLoaded);
    void OnCharaLoaded();
    std::string ReplacePlaceholders(std::string message) const;
    /// The part of the line typed so far, with markup shown whole.
    std::string TypedPart();
    void ReleaseRenderTexture();
    void SetLayerRecursive(const Ref<SceneObject>& object, int layer);

    Ref<Engine::TextureWidget> m_bg;
    Ref<SceneObject> m_collider;
    Ref<SceneObject> m_talkWindow;
    Ref<Engine::TextureWidget> m_talkWindowCharaUITexture;
    Ref<Engine::Label> m_text;
    Ref<Engine::Sprite> m_textArrow;
    Ref<SceneObject> m_arrow;
    Ref<SceneObject> m_2dRoot;
    Ref<SceneObject> m_3dRoot;
    Ref<SceneObject> m_3dCharaRoot;
    Ref<Engine::Camera> m_3dCamera;
    Ref<AdventureCharaAvatar> m_Avatar;
    std::shared_ptr<Engine::RenderTexture> m_talkWindowCharaRenderTexture;
    Color COL_ACTIVE{0, 0, 0, 0.5F};
    Color COL_INVISIBLE{0, 0, 0, 0};
    AudioHandle m_AudioText;
    Adventure::CHARA_ANIM m_anim = Adventure::CHARA_ANIM::NONE;
    std::string m_message;
    std::string m_nowMessage;
    int m_length = 1;
    bool m_isTalkEnd = false;
    bool m_isArrowObjTraking = false;
    Ref<SceneObject> m_isArrowTrakingObj;
    Vector3 m_arrowOffset;
    bool m_isArrowEnable = false;
    Action m_onEndTalkOnce;
    Ref<UITutorialFocus> m_uiTutorialFocus;
    Ref<UITutorialFocus> m_uiTutorialFocus2;
    Ref<SceneObject> m_uiTutorialPackTips;
    bool m_isCharaLoadStart = false;
    Ref<SceneObject> m_ButtonsRoot;
    Callback<void(ButtonResult)> m_OnClickButton;
    Ref<SceneObject> m_buttonsYes;
    Ref<SceneObject> m_buttonsNo;

    RoutineHandle m_Loading;
    RoutineHandle m_Typing;

    REFLECT(TutorialEventUIManager, Component, m_bg, m_collider, m_talkWindow, m_talkWindowCharaUITexture, m_text,
            m_textArrow, m_arrow, m_2dRoot, m_3dRoot, m_3dCharaRoot, m_3dCamera, m_uiTutorialFocus, m_uiTutorialFocus2,
            m_ButtonsRoot, m_buttonsYes, m_buttonsNo, OnPushWait, OnClickButton)
};

}  // namespace Korvex
