#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/outgame/home/HomeStateBase.h"

namespace Korvex {

/// The league owner on his stage over the map. In the region league he comments on how many regions of the group
/// and of the country are still to be won at the next win-streak level, then hands back to the map; in the second
/// league's completion he plays its tutorial; in scripted tutorials he speaks the script's lines.
class HomeStateLeagueOwner final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    /// What the comment is worked out from.
    struct Progress {
        int countryNext = 0;
        int countryLeft = 0;
        int countryTotal = 0;
        int groupNext = 0;
        int groupLeft = 0;
        int groupTotal = 0;
        std::string groupName;
    };
    /// One comment: its text id's level and type, and the four values of its text.
    struct Comment {
        int level = 0;
        int type = 0;
        std::string name;
        int left = 0;
        int countryLeft = 0;
        int next = 0;

        /// "LEAGUE_OWNER_COMMENT_LL_TT_00".
        std::string Key() const;
        bool operator==(const Comment&) const = default;
    };

    static std::optional<Comment> GroupComment(const Progress& progress);
    static std::optional<Comment> CountryComment(const Progress& progress, bool groupCommentMade);
    /// The group comment when there is no country comment or the roll (0 to 99) is below 70; else the country one.
    static std::optional<Comment> Choose(const Progress& progress, int roll);
    /// The spoken text: the comment's text, filled in, after the owner's colour.
    static std::string TextOf(const Comment& comment);

    void OnEnter() override;
    void OnStay() override;
    void OnTutorialCallFunc(const std::string& param) override;
    void OnTutorialEnd() override;

    bool IsMessageFinished() const { return m_isLegionModeMessageFinished; }
    void SetMessageFinished() { m_isLegionModeMessageFinished = true; }

private:
    static Routine WaitPlayTalking(Ref<HomeDirector> director);
    static Progress GatherProgress();

    bool m_isLegionModeMessageFinished = false;
};

/// Waits for the league switch effect to end, then goes on to the map, or to the main menu before the tutorial has
/// ended.
class HomeStateLeaguePanorama final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnExit() override;
    void OnAnimationFinished();
};

}  // namespace Korvex
