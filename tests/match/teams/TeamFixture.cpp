/*
 * Builds the cards, decks, match state and batter bodies that the team tests share. Cards are
 * collected into decks, the decks go into the data manager together with the two users, and the
 * data manager then sets up the match from them. Batter bodies are added separately, to a
 * character manager whose builder must already exist.
 */
#include "tests/match/teams/TeamFixture.h"

#include <string>
#include <vector>

#include "src/data/records/UserRecords.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"

namespace Korvex::Testing {

using Baseball::Position;

// Makes a fresh card on each call, so a test may change its parameters, such as running or
// throwing, without affecting other cards. The profile id is the card id narrowed to 32 bits, so
// ids must fit in that range to keep profiles distinct.
CardPtr MakeCard(uint64_t id, Position position, std::optional<int> lineup, bool starter) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->starter = starter;
    card->c = std::make_shared<CharaModel>();
    card->c->profileId = static_cast<uint32_t>(id);
    card->c->name = "Player " + std::to_string(id);
    card->c->teamId = Baseball::Team::FOXES;
    card->c->bundle = 1;
    card->p = std::make_shared<UserCharaParamModel>();
    card->p->soul = 100;
    card->p->meet = 50;
    card->p->power = 50;
    card->p->running = 50;
    card->p->defense = 50;
    card->p->throwing = 50;
    card->p->speed = 145;
    card->p->control = 50;
    card->p->stamina = 50;
    card->d.push_back({.deck = Baseball::Deck::Default1, .position = position, .lineup = lineup});
    return card;
}

CardList MakeDeck(uint64_t firstId) {
    CardList deck;
    uint64_t id = firstId;
    const Position order[] = {Position::CENTER, Position::SECOND, Position::RIGHT,   Position::DH,   Position::FIRST,
                              Position::THIRD,  Position::LEFT,   Position::CATCHER, Position::SHORT};
    // Ids and lineup numbers rise together, with the lineup counted from 1: for a first id of 100,
    // index 7 is the catcher with id 107 and lineup 8.
    for (int i = 0; i < 9; ++i) deck.push_back(MakeCard(id++, order[i], i + 1));
    for (int bench = 0; bench < 6; ++bench) {
        // Adding the index to the first position relies on the enum listing the bench positions
        // consecutively; the starters and relievers below depend on the same.
        deck.push_back(MakeCard(id++, static_cast<Position>(static_cast<int>(Position::BENCH_FIELDER_1) + bench)));
    }
    for (int starter = 0; starter < 5; ++starter) {
        deck.push_back(MakeCard(id++, static_cast<Position>(static_cast<int>(Position::STARTER_1) + starter),
                                std::nullopt, starter == 1));
    }
    for (int reliever = 0; reliever < 5; ++reliever) {
        deck.push_back(MakeCard(id++, static_cast<Position>(static_cast<int>(Position::RELIEVER_1) + reliever)));
    }
    deck.push_back(MakeCard(id++, Position::CLOSER));
    return deck;
}

void SetupMatchData(GlobalDataManager& data, const CardList& away, const CardList& home) {
    auto user = std::make_shared<UserModel>();
    user->id = 7;
    user->teamId = Baseball::Team::FOXES;
    auto target = std::make_shared<TargetUserModel>();
    target->id = 8;
    target->teamId = Baseball::Team::OWLS;
    data.SetUser(user);
    data.SetTargetUser(target);
    data.SetMyDeck(away);
    data.SetTargetDeck(home);
    // Comes last because the users and decks have to be in place before the match is set up. The
    // away start mode puts the user's own deck on the away side.
    data.SetupInGameData(StartMode::Away);
}

TeamTest::TeamTest() : m_Data(SceneObject::Create("Data")->AddComponent<GlobalDataManager>()) {}

void TeamTest::SetupMatch(const CardList& away, const CardList& home) {
    SetupMatchData(*m_Data, away, home);
}

// Appends to the current batters without clearing them, so a second call on the same manager would
// leave eighteen entries.
void TeamTest::AddNineBatters(InGameCharacterManager& characters, const std::shared_ptr<TeamInfo>& team) {
    std::vector<Ref<BatterControllerSkelton>> batters;
    for (int i = 0; i < 9; ++i) {
        const Ref<BatterControllerSkelton> batter =
            SceneObject::Create("Batter" + std::to_string(i))->AddComponent<BatterControllerSkelton>();
        batters.push_back(batter);
        // With a team, role and player are assigned only after the frame below has run, so the
        // body is just collected here.
        if (team) continue;
        batter->SetMyRole(RoleType::Batter);
        characters.Builder()->CurrentBatters().push_back(batter);
    }
    RunFrames(1);
    if (!team) return;
    for (int i = 0; i < 9; ++i) {
        // Slots count from 0 here, unlike the cards' lineup numbers: slot 0 takes the team's first
        // batter.
        batters[static_cast<size_t>(i)]->Setup(team->GetBatter(i), RoleType::Batter, HomeAway::AWAY);
        characters.Builder()->CurrentBatters().push_back(batters[static_cast<size_t>(i)]);
    }
}

}  // namespace Korvex::Testing
