#pragma once

#include <string>
#include <string_view>

#include "src/Prelude.h"
#include "src/audio/SoundId.h"
#include "src/data/records/TutorialId.h"

namespace Korvex {

struct BattlePvpResultTutorialResponse;

/// What the match asks of the tutorial's events: how far the user has come, and the scripts that its states start and
/// resume. The tutorial's event manager implements it; the match reaches it through `MatchTutorial`.
class IMatchTutorial {
public:
    using CallFuncCallback = Callback<void(const std::string&)>;

    virtual ~IMatchTutorial() = default;

    /// The tutorial has been played or skipped; while there is no list, every tutorial counts as passed.
    virtual bool IsTutorialEnd(TutorialId id) const = 0;
    /// The tutorial has been played through.
    virtual bool IsTutorialClear(TutorialId id) const = 0;
    /// Records the tutorial as cleared on this device only.
    virtual void ClearTutorialLocal(TutorialId id) = 0;
    /// A tutorial script is running.
    virtual bool IsTutorial() const = 0;
    /// The running script waits for the game to resume it.
    virtual bool IsHalt() const = 0;
    virtual void Resume() = 0;
    /// Opens the tutorial that the script names `identifier`, if it is still ahead of the user.
    virtual void StartTriggerCustom(std::string_view identifier, Action onFinish = {},
                                    CallFuncCallback callFunc = {}) = 0;
    /// A second finish callback, run after the first when the running script ends.
    virtual void SetOnFinish2(Action onFinish) = 0;
    /// Kept for the match's pitcher-change tutorial.
    virtual bool IsChangePitcher() const = 0;
    virtual void SetIsChangePitcher(bool change) = 0;
    /// Records the tutorials that the server cleared with the result of the tutorial league match.
    virtual void ClearTutorialForTutorialPvp(const BattlePvpResultTutorialResponse& response) = 0;
};

/// What the match and the real-time play ask of the tutorial's talk and focus frame.
class IMatchTutorialTalk {
public:
    NESTED_ENUM(ButtonResult, int, Yes = 0, No = 1)

    virtual ~IMatchTutorialTalk() = default;

    /// Opens a line: placeholders replaced, typed out, with the guide unless `bgMode` is 2. `bgMode` 0 dims the
    /// screen, 1 and 2 leave it clear, any other keeps the previous talk's background.
    virtual void StartTalk(const std::string& message, const Vector3& pos, int bgMode, int anim, bool colliderEnable,
                           SoundId::Announcer soundKey) = 0;
    /// Shows the Yes and No buttons and reports the press; the talk then closes.
    virtual void EnableButton(Callback<void(ButtonResult)> onClickButton, bool isEnableYes, bool isEnableNo) = 0;

    /// Frames `pos`, scaled by `scl`, or the object named `objName` when one is given; `isSecond` uses the second
    /// frame.
    virtual void StartFocus(const Vector3& pos, const Vector3& scl, const std::string& objName, bool isSecond) = 0;
    virtual void EndFocus() = 0;
    /// Closes the talk.
    virtual void EndTalk() = 0;
    /// Runs `onEnd` once, at the next `EndTalk`, whoever causes it. Setting it again replaces a pending one.
    virtual void SetOnEndTalkOnce(Action onEnd) = 0;
    /// A line is being typed.
    virtual bool IsTalking() const = 0;
};

/// The order panel of the pitching lesson, as the match's calls and sounds ask of it.
class IMatchTutorialOrder {
public:
    /// The count at which the banner lacks its last ball.
    static constexpr int kLastBeforeFull = 2;

    virtual ~IMatchTutorialOrder() = default;

    virtual int SuccessCount() const = 0;
};

}  // namespace Korvex
