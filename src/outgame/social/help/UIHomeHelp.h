#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Korvex {

class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;

/// A page of the league help desk: it opens with its "Show" animation and its belt header sliding in, and its buttons
/// answer with a value of the page's own result and hide it.
template <class ResultT>
class UIHomeHelpPage : public UIHomePanel {
public:
    using Result = ResultT;
    using ResultCallback = Callback<void(Result)>;
    static constexpr float kBeltHeight = -150;

    void Open(ResultCallback onResult) {
        OpenPage();
        m_onResult = std::move(onResult);
    }
    virtual void Close() { Hide(); }

protected:
    /// Shows the page, plays its animation and slides its belt header in.
    void OpenPage();
    void Answer(Result result) {
        // The callback may open the next page: this one hides first only if the callback keeps it shown.
        const ResultCallback onResult = m_onResult;
        if (onResult) onResult(result);
        Close();
    }

    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    ResultCallback m_onResult;
};

/// The help desk's menu. Its two button layouts stand for the time without and the time with a running weekly
/// ranking; only the second leads to the weekly ranking page.
class UIHomeHelp final : public UIHomeHelpPage<int> {
public:
    NESTED_ENUM(Result, int, Back, Info, Ranking, Reward, History, Title, WeeklyRanking)
    using ResultCallback = Callback<void(Result)>;

    void Open(ResultCallback onResult);

    void OnPushBack() { Push(Result::Back); }
    void OnPushInfo() { Push(Result::Info); }
    void OnPushRanking() { Push(Result::Ranking); }
    void OnPushReward() { Push(Result::Reward); }
    void OnPushHistory() { Push(Result::History); }
    void OnPushTitle() { Push(Result::Title); }
    void OnPushWeeklyRankingInfo() { Push(Result::WeeklyRanking); }

private:
    void Push(Result result);

    Ref<SceneObject> m_normalRoot;
    Ref<SceneObject> m_weeklyRoot;
    ResultCallback m_onHelpResult;

    REFLECT(UIHomeHelp, UIHomePanel, m_animationPlayer, m_beltAnimationHelper, m_normalRoot, m_weeklyRoot, OnPushBack,
            OnPushInfo, OnPushRanking, OnPushReward, OnPushHistory, OnPushTitle, OnPushWeeklyRankingInfo)
};

NAMED_ENUM(HelpPageResult, int, Back)

/// The league's information page; its content is the template's own.
class UIHomeHelpInfo final : public UIHomeHelpPage<HelpPageResult> {
public:
    void OnPushBack() { Answer(Result::Back); }

    REFLECT(UIHomeHelpInfo, UIHomePanel, m_animationPlayer, m_beltAnimationHelper, OnPushBack)
};

/// The belt header and back button laid over the title list, from the help desk or from the trophy confirmation.
class UIHomeHelpTitle final : public UIHomeHelpPage<HelpPageResult> {
public:
    void OnPushBack() { Answer(Result::Back); }

    REFLECT(UIHomeHelpTitle, UIHomePanel, m_animationPlayer, m_beltAnimationHelper, OnPushBack)
};

}  // namespace Korvex
