#pragma once

#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/rules/OpenInning.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {

/// A real umpire, score book and event bus, the book in the top of the second inning with a fresh count, and nobody
/// on the field.
class RulesFixture : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Bus = object->AddComponent<InGameEventManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        ::Testing::OpenTopOfInning(*m_Book, 1);
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameEventManager> m_Bus;
    Ref<InGameUmpire> m_Umpire;
};

}  // namespace Korvex::Testing
