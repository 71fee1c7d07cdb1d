/*
 * Checks which number requests the review methods of the uniform number tool put into the camera's
 * queue. The fixture builds a rig of camera and creator and hands the creator to the manager. The
 * tests then call a review method or let a frame run, and read the requests back from NumberQueue,
 * the state that all of these objects work towards.
 */
#include "engine/render/Camera.h"
#include "src/avatar/UniformNumberCreateCamera.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/tools/viewers/UniformNumberTools.h"
#include "tests/support/EngineTest.h"

namespace KorvexTool {
namespace {

using Korvex::UniformNumberCreateCamera;
using Korvex::UniformNumberCreator;
using Korvex::UniformNumberQueueData;

class UniformNumberToolsTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Ref<Engine::SceneObject> root = Engine::SceneObject::Create("UniformNumberCreator");
        m_Camera = Engine::SceneObject::Create("Cameras", root)->AddComponent<UniformNumberCreateCamera>();
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Creator", root);
        // The object stays inactive until SetRig has run, so whatever the component does on
        // activation finds its camera and parts in place.
        object->SetActive(false);
        m_Creator = object->AddComponent<UniformNumberCreator>();
        const auto part = [&](const char* name) { return Engine::SceneObject::Create(name, root); };
        m_Creator->SetRig(m_Camera, std::make_shared<Korvex::UniformData>(), part("back"), part("front"), part("name"),
                          part("letters"), part("digits"), part("chest"));
        object->SetActive(true);
        m_Manager = Engine::SceneObject::Create("Tool")->AddComponent<UniformNumberCreateManager>();
        // Must be set before the first frame, because the manager starts a review by itself then
        // and needs the creator for it.
        m_Manager->m_UniformNumberCreator = m_Creator;
    }

    /// The queued requests as "atlas/unique id/number/name" rows.
    std::vector<std::string> Queued() const {
        std::vector<std::string> rows;
        for (const std::shared_ptr<UniformNumberQueueData>& data : m_Camera->NumberQueue) {
            // The atlas column is read from TeamId: "5/25/6/korvex" is TeamId 5, UniqueId 25 and
            // number 6.
            rows.push_back(std::to_string(data->TeamId) + "/" + std::to_string(data->UniqueId) + "/" + data->Number +
                           "/" + data->Name());
        }
        return rows;
    }

    Ref<UniformNumberCreateCamera> m_Camera;
    Ref<UniformNumberCreator> m_Creator;
    Ref<UniformNumberCreateManager> m_Manager;
};

TEST_F(UniformNumberToolsTest, EachReviewQueuesItsNumberOnTheThreeAtlases) {
    // Pointers to member functions let one loop call all four methods. The reviews queue atlases
    // 2, 5 and 9 in that order, the plain test only atlas 5.
    const struct {
        void (UniformNumberCreateManager::*review)();
        std::vector<std::string> rows;
    } cases[] = {
        {&UniformNumberCreateManager::CreateReviewUniformNumber_20151002,
         {"2/0/19/korvex", "5/0/19/korvex", "9/0/19/korvex"}},
        {&UniformNumberCreateManager::CreateReviewUniformNumber_20151106,
         {"2/51/51/korvex", "5/51/51/korvex", "9/51/51/korvex"}},
        {&UniformNumberCreateManager::CreateReviewUniformNumber_20151209,
         {"2/25/6/korvex", "5/25/6/korvex", "9/25/6/korvex"}},
        {&UniformNumberCreateManager::CreateUniformNumberTest, {"5/0/30/korvex"}},
    };
    for (const auto& each : cases) {
        // Without this, the rows of the case before would stand in front of the new ones. No frame
        // runs between the call and the comparison, so the rig has not yet taken a request away.
        m_Camera->NumberQueue.clear();
        (*m_Manager.*each.review)();
        EXPECT_EQ(Queued(), each.rows);
    }
}

TEST_F(UniformNumberToolsTest, TheSceneStartsWithTheLastReview) {
    m_Camera->NumberQueue.clear();
    const Ref<UniformNumberCreateManager> manager =
        Engine::SceneObject::Create("Started")->AddComponent<UniformNumberCreateManager>();
    manager->m_UniformNumberCreator = m_Creator;
    RunFrames(1);
    // The rig draws one request a frame; the rest wait, all of the last review.
    ASSERT_FALSE(m_Camera->NumberQueue.empty());
    // Number 6 with unique id 25 is the third case of the table above.
    for (const std::shared_ptr<UniformNumberQueueData>& data : m_Camera->NumberQueue) {
        EXPECT_EQ(data->Number, "6");
        EXPECT_EQ(data->UniqueId, 25);
    }
}

}  // namespace
}  // namespace KorvexTool
