/*
 * Follows one account from the quest master to a world's stadium list and on to the stages of one
 * stadium, and checks that the three answers agree. The stadium asked for at the end is taken from
 * the list's answer, so the test names no stadium id of its own.
 */
#include <algorithm>
#include <filesystem>

#include "engine/assets/PackedContent.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

/// The server over the master data with the prepared accounts.
class QuestWorldHandlersTest : public Testing::ServerTest {
protected:
    QuestWorldHandlersTest() {
        // Without an overwrite option copy_file throws when the target exists or the source is
        // missing, so such a setup fails here and not in a request.
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }
};

TEST_F(QuestWorldHandlersTest, TheQuestWorldListsItsStadiumsByAreaAndAStadiumItsPointsWithTheirStages) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const QuestMasterResponse master = Send(QuestMasterRequest{}, login);
    ASSERT_EQ(master.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(master.master);
    ASSERT_FALSE(master.master->stadium.empty());
    const QuestMasterStadiumModel& first = master.master->stadium.front();
    EXPECT_FALSE(first.name.empty());

    // Every stadium that the list names is one of the master's.
    const QuestStadiumListResponse areas = Send(QuestStadiumListRequest{.worldId = 0}, login);
    ASSERT_EQ(areas.Error, Network::ErrorCode::NO_ERROR);
    // These emptiness checks are fatal because the stage request below takes front() of the areas
    // and of the first area's stadiums.
    ASSERT_FALSE(areas.area.empty());
    for (const QuestAreaModel& area : areas.area) {
        ASSERT_FALSE(area.stadium.empty());
        for (const QuestStadiumModel& stadium : area.stadium) {
            EXPECT_TRUE(std::ranges::any_of(master.master->stadium, [&stadium](const QuestMasterStadiumModel& row) {
                return row.id == stadium.stadiumId;
            })) << stadium.stadiumId;
        }
    }

    QuestStageListRequest request;
    request.stadiumId = areas.area.front().stadium.front().stadiumId;
    const QuestStageListResponse stages = Send(request, login);
    ASSERT_EQ(stages.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_FALSE(stages.position.empty());
    const std::vector<QuestStageModel>& rows = stages.position.front().stage;
    // A stage may come without a mission, so the pointer is tested before its mode is read.
    const auto pinball = std::ranges::find_if(rows, [](const QuestStageModel& stage) {
        return stage.mission && stage.mission->modeType == QuestModeType::Pinball;
    });
    // Fatal, since the next line dereferences the iterator.
    ASSERT_NE(pinball, rows.end());
    EXPECT_FALSE(pinball->pinball.empty());
    EXPECT_EQ(stages.position.front().stadiumId, static_cast<int>(request.stadiumId));
}

}  // namespace
}  // namespace Korvex::Server
