/*
 * Turns a career player's at-bats into captioned evaluation points, in a career match and in no
 * other mode. SelectInstruction opens a step-in and empties the at-bat log, CheckBattingBefore and
 * CheckBattingAfter then bracket each at-bat with snapshots of the score book, and
 * JudgeInstruction converts the log into lines. Setup must come first, because the batter or
 * pitcher role it derives from the position decides which set of rules applies. Step-in lines
 * gather in one list and the lines for the end of the match in another, and neither list is
 * emptied here.
 */
#include "src/match/teams/digest/InGameInstructionManager.h"

#include <algorithm>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/StatsRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/match/story/ScenarioHelper.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/teams/digest/CareerRules.h"

namespace Korvex {

REGISTER(InGameInstructionManager)

InstructionData::InstructionData(std::shared_ptr<CareerInstructionModel> data)
    : Data(data ? std::move(data) : std::make_shared<CareerInstructionModel>()) {}

namespace {

using Career::MatchEvalRecord;

/// The layer of the manager's figure, which only the story camera of the match draws.
constexpr int kManagerLayer = 23;

int Code(BattingResultType result) {
    return static_cast<int>(result);
}

// Codes 27 to 30 are the home runs. They get one line priced by runs batted in, in place of the
// separate result and RBI lines of other hits.
bool IsHomeRunResult(BattingResultType result) {
    return Code(result) >= 27 && Code(result) <= 30;
}

/// A squeeze's result kinds: the sacrifice bunts, with a fielder's choice or an error, and those to a fielder.
bool IsSqueezeResult(BattingResultType result) {
    const int code = Code(result);
    return code == 33 || code == 34 || code == 36 || (code >= 104 && code <= 109);
}

// Reads the book's live bases, so the moment of the call decides whether the result is a before or
// an after picture.
InGameInstructionManager::BaseInfo BasesNow(const InGameScoreManager& book) {
    const DiamondCountData& diamond = book.DiamondCount();
    return {diamond.first, diamond.second, diamond.third};
}

/// The scoring line: a lead, a go-ahead, an equaliser or a turnaround, from the runs before (b for the side whose
/// runs scored, p for the other) and after (n and o).
std::optional<MatchEvalRecord> ScoringLine(int b, int p, int n, int o, const std::array<int, 4>& scores) {
    // The order of the tests matters. A first run at 0-0 also meets the tie test below, so it has
    // to be caught here first. The middle tests compare the other side's later runs with the
    // scoring side's earlier ones, which works because the other side does not score during the
    // at-bat. From 2-3 to 4-3, b=2, p=3, n=4 and o=3: neither tie test matches, and the last one
    // gives the turnaround. Adding to a lead, or cutting a deficit without levelling, gives no
    // line.
    if (n <= b) return std::nullopt;
    if (o == 0 && b == 0) return MatchEvalRecord(scores[0], "先制打", false, false);
    if (o == b) return MatchEvalRecord(scores[1], "勝ち越し打", false, false);
    if (n == o) return MatchEvalRecord(scores[2], "同点打", false, false);
    if (o < n && b < p) return MatchEvalRecord(scores[3], "逆転打", false, false);
    return std::nullopt;
}

/// A home run's line by its runs batted in; none for another count.
std::optional<MatchEvalRecord> HomeRunLine(int rbi, const std::array<int, 4>& scores) {
    static const char* const kCaptions[] = {"ホームラン", "2ランホームラン", "3ランホームラン", "グランドスラム"};
    // Keeps the index within the four captions and scores; a grand slam, with rbi 4, reads entry
    // 3.
    if (rbi < 1 || rbi > 4) return std::nullopt;
    return MatchEvalRecord(scores[static_cast<size_t>(rbi - 1)], kCaptions[rbi - 1], false, false);
}

// Anyone not found in the home team counts as AWAY, and so does everyone while the global data or
// the home team is absent.
HomeAway SideOf(uint64_t playerId) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> home = global ? global->GetHomeTeamInfo() : nullptr;
    return home && home->IsMember(playerId) ? HomeAway::HOME : HomeAway::AWAY;
}

}  // namespace

bool InGameInstructionManager::IsEnable() {
    return InGameManager::IsValid() && InGameManager::GameSettings() &&
           InGameManager::GameSettings()->MainGameMode == MainGameMode::Career;
}

void InGameInstructionManager::Setup(Baseball::Position position) {
    if (!IsEnable()) return;
    m_position = position;
    const int code = static_cast<int>(position);
    // Both tests are numeric ranges over the enum, so they depend on the order of its enumerators.
    // Any position outside them is judged by the pitcher's rules.
    m_isBatter = (code >= static_cast<int>(Baseball::Position::CATCHER) &&
                  code <= static_cast<int>(Baseball::Position::RIGHT)) ||
                 (code >= static_cast<int>(Baseball::Position::BENCH_FIELDER_1) &&
                  code <= static_cast<int>(Baseball::Position::BENCH_FIELDER_6));
    CreateManagerModel();
}

void InGameInstructionManager::CreateManagerModel() {
    const Ref<ScenarioCharaManager> story = ScenarioCharaManager::I();
    // Without a story transform to stand on, no figure is built and the rest of the evaluation
    // still works.
    if (!story || story->CharaTransFormList().empty()) return;
    const Ref<SceneObject> root = story->CharaTransFormList().front();
    m_managerAvatar = story->LoadCharaModel(Adventure::CHARA_MODEL_TYPE::MANAGER, root);
    ScenarioCharaInfos infos{};
    auto info = std::make_shared<ScenarioCharaInfo>(Adventure::CHARA_MODEL_TYPE::MANAGER);
    info->Avatar = m_managerAvatar;
    info->Angle = Adventure::CHARA_ANGLE::CENTER;
    info->Animation = Adventure::CHARA_ANIM::IDOL;
    info->Gender = Adventure::GENDER::MALE;
    info->IsTalk = true;
    info->Position = Adventure::CHARA_POSITION::SUDDENLY_CENTER;
    infos[0] = info;
    ScenarioHelper::I()->ActionCharaModels(infos, {root});
    // Only the story camera draws him, and only while a panel shows him.
    if (m_managerAvatar) m_managerAvatar->Object().SetLayerRecursively(kManagerLayer);
    story->SetupInstructionCamera();
    // The camera is prepared but left off, so the figure stays undrawn until something enables it.
    story->SetCameraEnabled(false);
}

void InGameInstructionManager::SelectInstruction() {
    if (!IsEnable()) return;
    // The constructor swaps a null instruction for an empty one, which lets JudgeInstruction read
    // Data without a check. The playing instruction holds its own pointer, so assigning a new
    // CurrentInstruction later does not change it.
    m_playingInstruction.emplace(CurrentInstruction);
    m_battingLog.clear();
}

// Call this once per step-in, after the server's grade has been stored in
// CurrentInstructionResult: each call appends to the result and evaluation lists again. The
// playing instruction stays set afterwards, so its grade can still be read.
void InGameInstructionManager::JudgeInstruction() {
    if (!IsEnable()) return;
    if (m_playingInstruction) {
        m_playingInstruction->Result = CurrentInstructionResult;
        m_resultList.push_back(CurrentInstructionResult);
    }
    // A batter is judged on the first at-bat of the log alone, a pitcher on the whole log.
    if (m_isBatter) {
        if (!m_battingLog.empty()) AppendBatterEvaluation(m_battingLog.front());
    } else {
        AppendPitcherEvaluation();
    }
    // The instruction's own line goes last, after the lines for the play, and is marked as both
    // highlighted and an instruction.
    if (m_playingInstruction) {
        m_evalRecord.emplace_back(CareerRules::GetInstructionEval(m_playingInstruction->Result),
                                  m_playingInstruction->Data->shortDescription, true, true);
    }
}

void InGameInstructionManager::AppendBatterEvaluation(const BattingInfo& info) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const BattingResultType result = info.Record.Result;
    const int rbi = info.Record.Rbi;
    const bool homeRun = IsHomeRunResult(result);
    // Takes an optional so that helpers which find nothing to report can be passed straight in and
    // add no line.
    const auto add = [this](std::optional<MatchEvalRecord> line) {
        if (line) m_evalRecord.push_back(std::move(*line));
    };
    // Home runs lie outside this range, as they leave no batter on base. With the bases empty
    // before, the progress test below simply means that somebody stands on base afterwards.
    const bool onBase = (Code(result) >= 0 && Code(result) <= 26) || result == BattingResultType::FourBall;
    if (book && book->IsInningFirst() && info.IsProgressingBase() && onBase)
        add(MatchEvalRecord(6, "先頭打者出塁", false, false));
    if (!homeRun) {
        add(MatchEvalRecord(CareerRules::GetBatterRecordEval(result), CareerRules::GetRecordEvalString(result), false,
                            false));
    } else {
        add(HomeRunLine(rbi, {40, 45, 50, 60}));
    }
    // A home run has already been priced by its runs, so it is kept out here to avoid paying for
    // the same runs twice.
    if (!homeRun && rbi > 0)
        add(MatchEvalRecord(CareerRules::GetBatterRbiEval(rbi), CareerRules::GetBatterRbiEvalString(rbi), false,
                            false));
    if (book && book->IsWalkOffGame() && rbi > 0) add(MatchEvalRecord(10, "サヨナラ", false, false));
    if (IsSqueezeResult(result) && info.BeforeRunner.Third && rbi > 0)
        add(MatchEvalRecord(10, "スクイズ", false, false));
    if ((info.BeforeRunner.Second || info.BeforeRunner.Third) && InGameExtension::IsEasyOut(result))
        add(MatchEvalRecord(-5, "チャンス凡退", false, false));
    // Progress compares lead runners only: first to second counts (1 to 2), while a lone runner
    // scoring from third does not (3 to 0).
    if (info.BeforeRunner.LeadBase() > 0 && InGameExtension::IsEasyOutHit(result) && info.IsProgressingBase())
        add(MatchEvalRecord(5, "進塁打", false, false));
    // The score is read from the book at the time of judging; the snapshot taken after the at-bat
    // serves only when there is no book.
    const int now = book ? book->MyTeamScore() : info.AfterMyScore;
    const int other = book ? book->OpponentScore() : info.AfterOpponentScore;
    add(ScoringLine(info.BeforeMyScore, info.BeforeOpponentScore, now, other, {6, 7, 7, 8}));
}

// Goes over the log once for each kind of line, so the list is grouped by kind and not by at-bat.
// Merging the loops would change the order of the lines.
void InGameInstructionManager::AppendPitcherEvaluation() {
    const auto add = [this](std::optional<MatchEvalRecord> line) {
        if (line) m_evalRecord.push_back(std::move(*line));
    };
    for (const BattingInfo& info : m_battingLog) {
        const BattingResultType result = info.Record.Result;
        if (!IsHomeRunResult(result)) {
            add(MatchEvalRecord(CareerRules::GetPitcherRecordEval(result), CareerRules::GetRecordEvalString(result),
                                false, false));
        } else {
            add(HomeRunLine(info.Record.Rbi, {-30, -35, -40, -50}));
        }
    }
    for (const BattingInfo& info : m_battingLog) {
        const int rbi = info.Record.Rbi;
        if (!IsHomeRunResult(info.Record.Result) && rbi > 0)
            add(MatchEvalRecord(CareerRules::GetPitcherRbiEval(rbi), CareerRules::GetPitcherRbiEvalString(rbi), false,
                                false));
    }
    for (const BattingInfo& info : m_battingLog) {
        // Only the side batting in the bottom half can win by a walk-off, so the half is tested
        // together with the opponent's lead after the at-bat.
        if (info.Inning == 8 && !info.IsInningTop && info.AfterOpponentScore > info.AfterMyScore)
            add(MatchEvalRecord(-10, "サヨナラ", false, false));
    }
    for (const BattingInfo& info : m_battingLog) {
        if (IsSqueezeResult(info.Record.Result) && info.BeforeRunner.Third && info.Record.Rbi > 0)
            add(MatchEvalRecord(-5, "スクイズ", false, false));
    }
    for (const BattingInfo& info : m_battingLog) {
        if ((info.BeforeRunner.Second || info.BeforeRunner.Third) && InGameExtension::IsEasyOut(info.Record.Result))
            add(MatchEvalRecord(10, "ピンチ無失点", false, false));
    }
    for (const BattingInfo& info : m_battingLog) {
        if (info.BeforeRunner.LeadBase() > 0 && InGameExtension::IsEasyOutHit(info.Record.Result) &&
            info.IsProgressingBase())
            add(MatchEvalRecord(-1, "進塁打", false, false));
    }
    for (const BattingInfo& info : m_battingLog) {
        // The opponent is passed as the scoring side, hence the swapped arguments and negative
        // points. If he trailed 2-3 and leads 5-3 afterwards, the pitcher loses 7. Each at-bat
        // uses its own logged score, since the book knows only the latest one.
        add(ScoringLine(info.BeforeOpponentScore, info.BeforeMyScore, info.AfterOpponentScore, info.AfterMyScore,
                        {-5, -5, -5, -7}));
    }
}

// Must run before the play changes the book. The entry is pushed half filled, and its after values
// stay at their defaults until CheckBattingAfter completes it.
void InGameInstructionManager::CheckBattingBefore() {
    if (!IsEnable()) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    BattingInfo info;
    info.BeforeRunner = BasesNow(*book);
    info.BeforeMyScore = book->MyTeamScore();
    info.BeforeOpponentScore = book->OpponentScore();
    info.Inning = book->CurrentInning();
    info.IsInningTop = book->IsCurrentTop();
    m_battingLog.push_back(info);
}

void InGameInstructionManager::CheckBattingAfter() {
    if (!IsEnable()) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // An empty log means no at-bat was opened since the step-in began, so there is nothing to
    // complete.
    if (!book || m_battingLog.empty()) return;
    BattingInfo& info = m_battingLog.back();
    info.AfterRunner = BasesNow(*book);
    info.AfterMyScore = book->MyTeamScore();
    info.AfterOpponentScore = book->OpponentScore();
    // The book must already have recorded this at-bat, or the entry would take the previous
    // batter's record.
    info.Record = book->LastBatterRecord();
}

void InGameInstructionManager::JudgeMatchResultEvaluation(std::shared_ptr<PlayerInfo> pi, Korvex::BattleResult result,
                                                          const BattleResultModel& battleResult) {
    if (!IsEnable() || !pi) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    const HomeAway side = SideOf(pi->Id());
    const MatchEvalRecord resultLine(CareerRules::GetBattleResultEval(result), CareerRules::GetBattleResultText(result),
                                     false, false);
    // The batter's branch returns at its end, so the pitching rules below never see a fielder.
    if (m_isBatter) {
        m_resultEvalRecord.push_back(resultLine);
        const FielderStats stats =
            book->PickUpTargetFielderStats(pi->Id(), side, pi->Position().value_or(Baseball::Position::NONE), nullptr);
        const std::vector<BattingRecord> records = book->PickUpTargetBatterRecords(pi->Id(), side);
        if (stats.Hits > 2) {
            m_resultEvalRecord.emplace_back(15, "猛打賞", true, false);
        } else if (stats.Hits == 2) {
            m_resultEvalRecord.emplace_back(10, "マルチヒット", true, false);
        }
        const auto has = [&records](int low, int high) {
            return std::ranges::any_of(records, [low, high](const BattingRecord& record) {
                return Code(record.Result) >= low && Code(record.Result) <= high;
            });
        };
        // A cycle needs at least one hit from each of the four code ranges, the last being the
        // home runs.
        if (has(0, 8) && has(9, 17) && has(18, 26) && has(27, 30))
            m_resultEvalRecord.emplace_back(30, "サイクルヒット", true, false);
        std::array<bool, 4> homeRunsBy{};
        for (const BattingRecord& record : records) {
            // The clamp keeps the index within 0 to 3 whatever the record holds. All four flags
            // are needed: a home run of one, two, three and four runs.
            if (IsHomeRunResult(record.Result))
                homeRunsBy[static_cast<size_t>(std::clamp(record.Rbi, 1, 4) - 1)] = true;
        }
        if (std::ranges::all_of(homeRunsBy, [](bool hit) { return hit; }))
            m_resultEvalRecord.emplace_back(50, "サイクルホームラン", true, false);
        // Adding 2 before dividing rounds a third of the side's runs up: 7 runs require 3 batted
        // in, 6 require 2. The separate minimum of one matters at 0 runs, where the quotient is 0.
        // A walk-off win meets the condition without any count of runs.
        const int sideRuns = book->ScoreOf(side);
        if (result == BattleResult::Win &&
            (book->IsWalkOffGame() || (stats.Rbi >= 1 && stats.Rbi >= (sideRuns + 2) / 3)))
            m_resultEvalRecord.emplace_back(10, "ヒーロー賞", true, false);
        return;
    }
    const std::optional<PitcherStats> stats = book->PickUpTargetPitcherStats(pi->Id(), side, -1);
    // A pitcher without stats gets no lines at all, not even the one for the match result, which
    // is why that line is added after this check.
    if (!stats) return;
    m_resultEvalRecord.push_back(resultLine);
    if (stats->HitsAllowed < 4) {
        m_resultEvalRecord.emplace_back(10, "被安打3以内", false, false);
    } else if (stats->HitsAllowed <= 5) {
        m_resultEvalRecord.emplace_back(5, "被安打5以内", false, false);
    }
    bool shutout = false;
    // Outs stand for innings: 27 are nine innings, 21 seven and 9 three. The chain runs from
    // longest to shortest, so only the best line is given.
    if (stats->OutCount > 26 && stats->Er == 0) {
        m_resultEvalRecord.emplace_back(30, "完封", false, false);
        shutout = true;
    } else if (stats->OutCount > 26) {
        m_resultEvalRecord.emplace_back(20, "完投", false, false);
    } else if (stats->OutCount > 20) {
        m_resultEvalRecord.emplace_back(12, "7イニング以上投球", false, false);
    } else if (stats->OutCount > 8) {
        m_resultEvalRecord.emplace_back(5, "3イニング以上投球", false, false);
    }
    // A shutout already rewards zero earned runs, so the earned-run lines are skipped. A complete
    // game with 2 earned runs collects both 20 and 5.
    if (!shutout) {
        if (stats->Er == 0) {
            m_resultEvalRecord.emplace_back(15, "自責点0", false, false);
        } else if (stats->Er <= 3) {
            m_resultEvalRecord.emplace_back(5, "自責点3以下", false, false);
        }
    }
    // Either id may be absent, so it is tested before it is read; a pitcher named in neither gets
    // no decision line.
    if (battleResult.winPitcherId && *battleResult.winPitcherId == pi->Id())
        m_resultEvalRecord.emplace_back(20, "勝利投手", false, false);
    if (battleResult.losePitcherId && *battleResult.losePitcherId == pi->Id())
        m_resultEvalRecord.emplace_back(-10, "敗戦投手", false, false);
}

}  // namespace Korvex
