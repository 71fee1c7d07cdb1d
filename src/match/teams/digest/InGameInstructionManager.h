#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex {

class AdventureCharaAvatar;
class PlayerInfo;
struct BattleResultModel;
struct CareerInstructionModel;

namespace Career {

/// One line of a match's evaluation: points with a caption.
struct MatchEvalRecord {
    MatchEvalRecord(int score, std::string caption, bool isHighLight, bool isInstruction)
        : Score(score), Caption(std::move(caption)), IsHighLight(isHighLight), IsInstruction(isInstruction) {}

    int Score = 0;
    std::string Caption;
    bool IsHighLight = false;
    bool IsInstruction = false;
};

}  // namespace Career

/// The instruction of one step-in and, once the server has judged it, its grade.
struct InstructionData {
    explicit InstructionData(std::shared_ptr<CareerInstructionModel> data);

    /// Never null: a step-in without an instruction from the server gets an empty one.
    std::shared_ptr<CareerInstructionModel> Data;
    Career::InstructionResult Result = Career::InstructionResult::None;
};

/// The career manager's instruction for each step-in of a digest game and the log of its at-bats. It acts only in
/// the career mode; every other match leaves it idle.
class InGameInstructionManager final : public SingletonComponent<InGameInstructionManager> {
public:
    /// The bases occupied.
    struct BaseInfo {
        bool First = false;
        bool Second = false;
        bool Third = false;

        /// 3 for a runner on third, 2 on second, 1 on first, 0 for none: the lead runner's base.
        int LeadBase() const { return Third ? 3 : Second ? 2 : First ? 1 : 0; }
    };

    /// One at-bat of a step-in, from the career player's side.
    struct BattingInfo {
        int BeforeMyScore = 0;
        int BeforeOpponentScore = 0;
        int AfterMyScore = 0;
        int AfterOpponentScore = 0;
        BaseInfo BeforeRunner;
        BaseInfo AfterRunner;
        BattingRecord Record;
        int Inning = 0;
        bool IsInningTop = false;
        bool IsLeave = false;

        /// The lead runner stands on a higher base after the at-bat than before.
        bool IsProgressingBase() const { return AfterRunner.LeadBase() > BeforeRunner.LeadBase(); }
    };

    /// The match is a career match.
    static bool IsEnable();

    /// Builds the manager's figure for a digest game of the career player at `position`.
    void Setup(Baseball::Position position);
    /// Starts a step-in's instruction from the server's current one, and empties the at-bat log.
    void SelectInstruction();
    /// Gives the playing instruction the server's grade and appends the step-in's evaluation lines.
    void JudgeInstruction();
    /// Notes the bases and both sides' runs as a batter comes up.
    void CheckBattingBefore();
    /// Completes the log's last at-bat with the bases, the runs and the score book's record now.
    void CheckBattingAfter();
    /// Appends the evaluation lines of the end of the match for the career player, from his side's `result`.
    void JudgeMatchResultEvaluation(std::shared_ptr<PlayerInfo> pi, Korvex::BattleResult result,
                                    const BattleResultModel& battleResult);

    bool IsPlayingInstruction() const { return m_playingInstruction.has_value(); }
    const std::optional<InstructionData>& PlayingInstruction() const { return m_playingInstruction; }
    Ref<AdventureCharaAvatar> ManagerAvatar() const { return m_managerAvatar; }
    const std::vector<Career::InstructionResult>& ResultList() const { return m_resultList; }
    const std::vector<Career::MatchEvalRecord>& EvalRecord() const { return m_evalRecord; }
    const std::vector<Career::MatchEvalRecord>& ResultEvalRecord() const { return m_resultEvalRecord; }
    const std::vector<BattingInfo>& BattingLog() const { return m_battingLog; }

    /// The server's instruction for the coming step-in.
    std::shared_ptr<CareerInstructionModel> CurrentInstruction;
    /// The server's grade of the instruction just played.
    Career::InstructionResult CurrentInstructionResult = Career::InstructionResult::None;

private:
    void CreateManagerModel();
    void AppendBatterEvaluation(const BattingInfo& info);
    void AppendPitcherEvaluation();

    std::optional<InstructionData> m_playingInstruction;
    Ref<AdventureCharaAvatar> m_managerAvatar;
    Baseball::Position m_position{};
    bool m_isBatter = false;
    std::vector<BattingInfo> m_battingLog;
    std::vector<Career::InstructionResult> m_resultList;
    std::vector<Career::MatchEvalRecord> m_evalRecord;
    std::vector<Career::MatchEvalRecord> m_resultEvalRecord;

    REFLECT(InGameInstructionManager, Component)
};

}  // namespace Korvex
