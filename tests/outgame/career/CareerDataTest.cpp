/*
 * Checks how a career's scene data and its save slot behave when a GlobalDataManager and a
 * CareerDataManager sit on one scene object. The fixture's static builders make a card and a
 * career of numbered days; the tests hand these to one of the managers or to the slot and read the
 * outcome back. The last test needs no engine and resets a plain selection record.
 */
#include <memory>

#include "engine/scene/SceneObject.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/career/CareerDataManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class CareerDataTest : public Testing::EngineTest {
protected:
    CareerDataTest() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Career");
        m_Global = object->AddComponent<GlobalDataManager>();
        m_Manager = object->AddComponent<CareerDataManager>();
        auto user = std::make_shared<UserModel>();
        user->teamId = Baseball::Team::OWLS;
        m_Global->SetUser(user);
    }

    // Gives c and p empty models instead of null pointers, so a player can be built from the card
    // by its id alone.
    static CardPtr Card(uint64_t id) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->id = id;
        card->level = 10;
        card->c = std::make_shared<CharaModel>();
        card->p = std::make_shared<UserCharaParamModel>();
        return card;
    }

    static std::shared_ptr<UserCareerModel> Career(int days) {
        auto career = std::make_shared<UserCareerModel>();
        career->userChara = Card(7);
        career->condition = Career::Condition::Good;
        career->teamId = Baseball::Team::OWLS;
        career->result = std::make_shared<CharaResultModel>();
        // Days are numbered from 1, so a day's id is its list index plus one.
        for (int day = 1; day <= days; ++day) career->scheduleList.push_back({.id = day, .match = {}, .type = {}});
        return career;
    }

    Engine::Ref<GlobalDataManager> m_Global;
    Engine::Ref<CareerDataManager> m_Manager;
};

TEST_F(CareerDataTest, TheDaysOfTheCalendarAreClampedAndNextDayMovesOn) {
    m_Global->SetCareerData(std::make_shared<CareerSceneData>(7, Career::Difficulty::Easy));
    const auto& scene = m_Manager->SceneData();
    EXPECT_EQ(scene->Mode, Career::CareerMode::Idle);
    EXPECT_EQ(scene->Condition, Career::Condition::Normal);
    m_Manager->Setup(*Career(6));
    EXPECT_EQ(scene->Condition, Career::Condition::Good);
    EXPECT_EQ(scene->CharaResult, scene->PreCharaResult) << "one object right after the setup";

    // Each row holds the stored day, the day then read as current and the one read as previous.
    // Both reads are clamped to 1..6: a stored 4 gives 4 and 3, a stored 0 gives 1 twice, and a
    // stored 9 gives 6 twice, because 9 - 1 = 8 is still past the end.
    for (const auto& [current, today, before] : {std::tuple{0, 1, 1}, {1, 1, 1}, {4, 4, 3}, {6, 6, 5}, {9, 6, 6}}) {
        scene->SetRealScheduleId(current);
        EXPECT_EQ(m_Manager->CurrentScheduleModel().id, today) << current;
        EXPECT_EQ(m_Manager->PreScheduleModel().id, before) << current;
    }
    scene->SetRealScheduleId(4);
    // NextDay returns the day it leaves, 4, and stores the one after it, 5.
    EXPECT_EQ(scene->NextDay(), 4);
    EXPECT_EQ(scene->RealScheduleId(), 5);
    // The factory starts the career in Playing, whereas the plain constructor used above leaves it
    // Idle.
    EXPECT_EQ(CareerSceneData::CreateCareerSceneData(7, Career::Difficulty::Hard, Career::CareerPosition::Batter)->Mode,
              Career::CareerMode::Playing);
}

TEST_F(CareerDataTest, TheSlotBuildsItsPlayerOnceAndKeepsItThroughAnEmptySave) {
    m_Global->CreateCareerSlotSaveDataList(std::make_shared<UserCareerModel>());
    const auto slot = m_Global->CareerSlotSaveData();
    EXPECT_FALSE(slot->Player()) << "an empty slot has no player";
    slot->SetSaveData(Career(6));
    const auto player = slot->Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Data()->id, 7U);
    // This save has no card, and it must not clear the player built from the save before it.
    slot->SetSaveData(std::make_shared<UserCareerModel>());
    EXPECT_EQ(slot->Player(), player);
    // Card 8 instead of 7 does not replace the player either; comparing the pointers shows that it
    // is still the same object.
    auto other = Career(6);
    other->userChara = Card(8);
    slot->SetSaveData(other);
    EXPECT_EQ(slot->Player(), player) << "never rebuilt";
}

TEST(CareerHighParameterTest, ResetRestoresTheDefaults) {
    Career::CareerHighParameter selection;
    // The three fields set here get values other than their defaults, so a Reset that skipped one
    // of them would be noticed.
    selection.SelectedPlayerId = 5;
    selection.SelectedDifficulty = Career::Difficulty::Hard;
    selection.SelectedPositionType = Career::CareerPositionType::Pitcher;
    selection.Reset();
    EXPECT_EQ(selection.SelectedPlayerId, 0U);
    EXPECT_EQ(selection.SelectedDifficulty, Career::Difficulty::Easy);
    EXPECT_EQ(selection.SelectedPositionType, Career::CareerPositionType::Batter);
    EXPECT_EQ(selection.SelectedPosition, Career::CareerPosition::Batter);
}

}  // namespace
}  // namespace Korvex
