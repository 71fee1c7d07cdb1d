#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class PsdLayerSpriteFont;
class UIAddScoreEffect;

/// The match's production panel: the 3D add-score board whenever a run scores, with the inning as its caption; the
/// result production at game set, with both names, scores and 3D logos; and the versus production of the two logos.
class UIProduction final : public KuiPanel {
public:
    /// Where the board's 3D digits sit, per score: the tens digit, then the ones digit.
    struct UIAddScoreEffectPointAdjust {
        struct SubData {
            int n = 0;
            Vector3 p;
            Vector3 s{1, 1, 1};
            Vector3 r;

            REFLECT_RECORD(SubData, void, n, p, s, r)
        };
        struct Data {
            int n = 0;
            std::vector<SubData> subData;

            REFLECT_RECORD(Data, void, n, subData)
        };

        std::vector<Data> m_data;   ///< the left (home) digits
        std::vector<Data> m_dataR;  ///< the right (away) digits

        bool IsContain(int number) const;
        /// The ones digit's entry of a score; none for 0 or a score without an entry.
        const SubData* GetDataX(int number, bool r) const;
        /// The tens digit's entry of a score.
        const SubData* GetDataXX(int number, bool r) const;

        REFLECT_RECORD(UIAddScoreEffectPointAdjust, void, m_data, m_dataR)
    };

    static constexpr float DEFAULT_BAR_LOGO_Y = 0;
    static constexpr float DEFAULT_SCORE_Y = -3;
    static constexpr float DETAIL_BAR_LOGO_Y = 347;
    static constexpr float DETAIl_SCORE_Y = 344;
    static constexpr size_t BAR_OBJECT_IDX = 7;
    static constexpr size_t LOGO_OBJECT_IDX = 8;
    static constexpr size_t SCORE_OBJECT_IDX = 9;
    static constexpr const char* EffectBundle = "Effects/ef-InGame";
    static constexpr const char* EffectAsset = "ef-11024";

    void Show() override;
    /// Stops every animation and the board first.
    void Hide() override;

    void SetOnStartAddScoreEffect(Action func) { m_onStartOfAddScoreEffect = std::move(func); }
    void SetOnCompAddScoreEffect(Action func) { m_onCompOfAddScoreEffect = std::move(func); }
    void SetScore(int own, int opp);
    /// The add-score production for the current score and inning.
    void PlayScoreAdd();
    void PlayScoreAddImpl(bool isHomePoint, int homeScore, int awayScore, Baseball::Team homeLeagueTeamType,
                          Baseball::Team awayLeagueTeamType, const std::string& homeTeamName,
                          const std::string& awayTeamName, const std::string& msg, Action onComp);
    void StopScoreAdd();
    void EnableScoreAddEffect3DObj();
    void DisableScoreAddEffect3DObj();
    void ShowScoreAddEffectPoint();
    void HideScoreAddEffectPoint();
    void PlayResult(BattleResult result);
    /// Makes the result logos that are still missing; a logo that exists is kept, whatever the teams.
    void CreateScoreLogo(Baseball::Team homeLeagueTeamType, Baseball::Team awayLeagueTeamType);
    bool IsPlaying() const;
    void SetDetailLayout(bool isDetail);
    void PlayVSIn();
    void PlayVSOut();
    bool IsVSInPlayEnd() const { return m_IsVSInPlayEnd; }
    bool IsVSOutPlayEnd() const { return m_IsVSOutPlayEnd; }
    const UIAddScoreEffectPointAdjust& AddScoreEffectAdjust() const { return m_adjust; }
    Ref<UIAddScoreEffect> ScoreEffect() const { return m_scoreEffect; }
    int CurrentDisplayScoreOwn() const { return m_CurrentDisplayScoreOwn; }
    int CurrentDisplayScoreOpp() const { return m_CurrentDisplayScoreOpp; }

    /// The caption of an inning: its number from 1 and "表" for a top half, "裏" for a bottom one.
    static std::string InningCaption(int inning, bool isTop);

protected:
    void Initialize() override;

private:
    void OnLoadedEffect(Ref<SceneObject> asset);
    static Ref<SceneObject> MakeLogo(Baseball::Team team, const Ref<SceneObject>& anchor);

    Ref<KuiAnimationPlayer> m_Player;
    int m_CurrentDisplayScoreOwn = 0;
    int m_CurrentDisplayScoreOpp = 0;
    Ref<UIAddScoreEffect> m_scoreEffect;
    std::vector<Ref<SceneObject>> m_objects;
    UIAddScoreEffectPointAdjust m_adjust;
    Ref<Engine::Label> m_homeNameLabel;
    Ref<Engine::Label> m_awayNameLabel;
    bool m_IsVSInPlayEnd = false;
    bool m_IsVSOutPlayEnd = false;
    Ref<SceneObject> m_rootAddScore;
    Ref<PsdLayerSpriteFont> m_OldNumFontOwn;
    Ref<PsdLayerSpriteFont> m_OldNumFontOpponent;
    Ref<SceneObject> m_HomeLogoNull;
    Ref<SceneObject> m_AwayLogoNull;
    Ref<SceneObject> m_HomeLogoInstance;
    Ref<SceneObject> m_AwayLogoInstance;
    Ref<SceneObject> m_HomeResultLogoNull;
    Ref<SceneObject> m_AwayResultLogoNull;
    Ref<SceneObject> m_HomeResultLogoInstance;
    Ref<SceneObject> m_AwayResultLogoInstance;
    Action m_onCompOfAddScoreEffect;
    Action m_onStartOfAddScoreEffect;

    REFLECT(UIProduction, KuiPanel, m_objects, m_adjust, m_homeNameLabel, m_awayNameLabel, m_rootAddScore,
            m_OldNumFontOwn, m_OldNumFontOpponent, m_HomeLogoNull, m_AwayLogoNull, m_HomeResultLogoNull,
            m_AwayResultLogoNull)
};

}  // namespace Korvex
