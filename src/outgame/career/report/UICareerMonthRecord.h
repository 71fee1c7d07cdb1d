#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/records/CareerEnums.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct CharaResultModel;
struct ResultRankModel;

/// The end report's record table: seven rows of the finished career's record slide in one after another, then each
/// gets the stamp of the rank that the server gave it.
class UICareerMonthRecord final : public KuiPanel {
public:
    static constexpr float InitPos = 1000;
    static constexpr int kRows = 7;
    static constexpr float kSlideSeconds = 0.2F;
    /// Between the starts of two rows' slides, and between two stamps.
    static constexpr float kRowStagger = 0.12F;
    static constexpr float kStampInterval = 0.42F;

    struct ParamInfo {
        Ref<Engine::Sprite> TextSprite;
        Ref<Engine::Label> ValueLabel;
        Ref<SceneObject> SlideRoot;
        Ref<SceneObject> EffectRoot;

        REFLECT_RECORD(ParamInfo, void, TextSprite, ValueLabel, SlideRoot, EffectRoot)
    };

    void Play(const CharaResultModel& data, const std::vector<ResultRankModel>& rank, Action onComplete);
    /// Completes the table at once: every row, stamp and sound still to come, and the end action.
    void Skip();
    bool IsPlaying() const { return m_IsPlaying; }
    void Show() override;
    void ResetPosition();

    /// The career role that the report is about: the stored career's, else that of the card after the career.
    static Career::CareerPosition ReportCareerPosition();
    static bool IsPitcherRole(Career::CareerPosition position);
    /// The rank keys of the rows for a role.
    static std::array<std::string, kRows> RankKeys(Career::CareerPosition position);
    /// The rank of the first entry with the key; 0 when there is none.
    static int FindRank(const std::vector<ResultRankModel>& rank, const std::string& key);
    static std::string GenerateRecordString(const CharaResultModel& data);

    const std::array<std::string, kRows>& ParamKeys() const { return m_paramKey; }

protected:
    void Initialize() override;

private:
    void SetupRankStamps(const std::vector<ResultRankModel>& rank);
    void Fill(const CharaResultModel& data);
    void OnComplete();

    std::vector<ParamInfo> m_param;
    std::array<std::string, kRows> m_paramKey;
    Engine::Sequence m_animationSequesnce;
    Action m_onComplete;
    bool m_IsPlaying = false;

    REFLECT(UICareerMonthRecord, KuiPanel, m_param)
};

}  // namespace Korvex
