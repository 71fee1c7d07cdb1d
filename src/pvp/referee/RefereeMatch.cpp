#include "src/pvp/referee/RefereeMatch.h"

#include <set>
#include <utility>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerDataList.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/NormalGameSceneParam.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/NetGameState.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/referee/RefereeTape.h"

namespace Korvex::RefereeMatch {

namespace {

/// The match scene, set up as a member's client sets it up from the room's matching digest; `continued` as the client
/// of a member who takes the running match up again.
void JumpToMatch(const BattleMatchingDigestResponse& digest, int seed, int innings, bool continued) {
    auto param = std::make_shared<NormalGameSceneParam>();
    param->pvp = PvpMode::Pvp;
    // A match scene that is left clears the opponent as it goes: the set-up of one taken up again comes after.
    if (continued) AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal, param);
    FileManager::SetMainMode(MainGameMode::Pvp);
    FileManager::SetIngameMode(InGameMode::Normal);
    FileManager::SetStartMode(digest.isHome ? StartMode::Home : StartMode::Away);
    // The room's stadium and sky, as the lobby sets them for the match.
    if (digest.quickRoom) {
        FileManager::SetStageNo(static_cast<FieldType>(digest.quickRoom->stadiumId));
        FileManager::SetSkyType(static_cast<SkyType>(digest.quickRoom->skyType));
    }
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        global->SetMyDeck(digest.myDeck);
        global->SetTargetDeck(digest.targetDeck);
        global->SetMyApplyCharaComboList(digest.myCharaComboList);
        global->SetTargetApplyCharaComboList(digest.targetCharaComboList);
        global->SetTargetUser(digest.targetUser);
        global->SetTargetPvpStatusModel(digest.targetUserPvpStatus);
        // A room that has ended is no longer in the digest: the client keeps the one it played.
        if (digest.quickRoom) {
            global->SetQuickRoomData(*digest.quickRoom);
        } else if (innings > 0) {
            const auto count = static_cast<uint32_t>(innings);
            global->SetRoomInnings(QuickRoomInnings{count, count, 0});
        }
        global->SetupInGameData(FileManager::GetStartMode());
        // The match takes the shared seed once, and forgets it.
        global->SetPvpGameRandomSeed(seed);
        global->SetIsPvpContinuePlay(continued);
    }
    if (!continued) AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal, param);
}

}  // namespace

void Begin(std::unique_ptr<RefereeTape> tape, const BattleMatchingDigestResponse& digest, int seed, int innings) {
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->PlayTape(std::move(tape));
    if (NetworkManager::IsValid()) NetworkManager::I()->SetSilent(true);
    JumpToMatch(digest, seed, innings, false);
}

std::unique_ptr<RefereeTape> TakeUp(const BattleMatchingDigestResponse& digest, int seed, int innings,
                                    const RefereeTape::Return& back) {
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    std::unique_ptr<RefereeTape> tape = realtime ? realtime->TakeTape() : nullptr;
    // The referee plays the host's side, whichever member came back: the situation is the host's to load.
    auto situation = std::make_shared<BattleLoadDigestResponse>(*back.situation);
    situation->isHome = digest.isHome;
    if (NetworkManager::IsValid()) {
        NetworkManager::I()->SetSilentReply(BattleLoadDigestResponse::EntryPoint.partialUrl, std::move(situation));
    }
    JumpToMatch(digest, seed, innings, true);
    return tape;
}

void Resume(std::unique_ptr<RefereeTape> tape) {
    if (!tape) return;
    RefereeTape* resumed = tape.get();
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->PlayTape(std::move(tape));
    resumed->Resume();
}

void Stop() {
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->Close(Network::RealtimeCode::FORCE);
    if (NetworkManager::IsValid()) NetworkManager::I()->SetSilent(false);
}

std::string BookAfterPlay(int play) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return "{}";
    std::string last = "null";
    if (book->IsLastBatterRecordValid()) last = Engine::EncodeJson(Engine::ToValue(book->LastBatterRecord()));
    return Engine::Format(
        "{{\"play\":{0},\"top\":{1},\"inning\":{2},\"away\":{3},\"home\":{4},\"outs\":{5},\"balls\":{6},"
        "\"strikes\":{7},\"bases\":[{8},{9},{10}],\"last\":{11}}}",
        play, book->IsCurrentTop() ? "true" : "false", book->CurrentInning() + 1, book->AwayScore(), book->HomeScore(),
        book->Out(), book->Ball(), book->Strike(), NetGameState::GetRunnerPlayerId(BaseType::First),
        NetGameState::GetRunnerPlayerId(BaseType::Second), NetGameState::GetRunnerPlayerId(BaseType::Third), last);
}

int PitchesThrown() {
    // Each pitcher counts his pitches as he releases them; of two cards with one id the match plays the first.
    int pitches = 0;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (const std::shared_ptr<PlayerDataList> players = global ? global->PlayerData() : nullptr) {
        std::set<uint64_t> counted;
        for (const CardList* deck : {&global->MyDeck(), &global->TargetDeck()}) {
            for (const CardPtr& card : *deck) {
                if (!card || !counted.insert(card->id).second) continue;
                if (const std::shared_ptr<PlayerInfo> player = players->GetPlayerData(card->id)) {
                    pitches += player->PitchingCount();
                }
            }
        }
    }
    return pitches;
}

std::string PlayReport(int play, int pitchShift) {
    std::string line = BookAfterPlay(play);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book || line.size() < 2) return line;
    const size_t atBats = book->Records(HomeAway::AWAY).size() + book->Records(HomeAway::HOME).size();
    line.pop_back();
    return line + Engine::Format(",\"pitches\":{0},\"atBats\":{1}}}", PitchesThrown() + pitchShift, atBats);
}

std::string PitchReport(int pitch, const BattleSaveDigestRequest& report) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return "{}";
    // The report names the at-bat that the pitch ended; one still under way gets the id of the side's next record.
    const int batting = report.stepInBattingData ? report.stepInBattingData->BattingId
                                                 : static_cast<int>(book->Records(book->BattingSide()).size()) + 1;
    const size_t atBats = book->Records(HomeAway::AWAY).size() + book->Records(HomeAway::HOME).size();
    return Engine::Format(
        "{{\"pitch\":{0},\"atBats\":{1},\"top\":{2},\"inning\":{3},\"away\":{4},\"home\":{5},\"outs\":{6},"
        "\"balls\":{7},\"strikes\":{8},\"bases\":[{9},{10},{11}],\"batting\":{12},\"atBatPitches\":{13},"
        "\"ended\":{14}}}",
        pitch, atBats, book->IsCurrentTop() ? "true" : "false", book->CurrentInning() + 1, book->AwayScore(),
        book->HomeScore(), book->Out(), book->Ball(), book->Strike(), NetGameState::GetRunnerPlayerId(BaseType::First),
        NetGameState::GetRunnerPlayerId(BaseType::Second), NetGameState::GetRunnerPlayerId(BaseType::Third), batting,
        book->TotalPitchingCountAtBat(), report.stepInBattingData ? "true" : "false");
}

}  // namespace Korvex::RefereeMatch
