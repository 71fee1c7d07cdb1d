/*
 * Checks how a grid assigns cells to its children and how it moves them there. The fixture makes
 * four children whose sibling order, c a d b, differs from their order by name, so a position
 * tells which order was used. Tests set a comparer, call Reposition and read local positions by
 * name through At.
 */
#include <gtest/gtest.h>

#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/Spring.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

class GridTest : public UiFixture {
protected:
    GridTest() {
        m_Grid = AddChild<Grid>(Ref<SceneObject>(m_Panel->Object()), "Grid");
        m_Grid->SetCellSize({100, 50});
        // With two cells of 100 x 50 to a line, the child at index 3 goes to column 1, row 1,
        // which is (100, -50).
        m_Grid->SetPerLine(2);
        for (const char* name : {"c", "a", "d", "b"}) AddChild<Widget>(Ref<SceneObject>(m_Grid->Object()), name);
    }

    Vector3 At(std::string_view name) const { return m_Grid->Object().Find(name)->LocalPosition(); }

    Ref<Grid> m_Grid;
};

TEST_F(GridTest, AComparerChoosesTheCellsButKeepsTheSiblingOrder) {
    m_Grid->SetComparer([](const Ref<SceneObject>& x, const Ref<SceneObject>& y) {
        return x->Name() < y->Name() ? -1 : (x->Name() > y->Name() ? 1 : 0);
    });
    m_Grid->Reposition();
    EXPECT_EQ(At("a"), Vector3(0, 0, 0));
    EXPECT_EQ(At("b"), Vector3(100, 0, 0));
    EXPECT_EQ(At("c"), Vector3(0, -50, 0));
    EXPECT_EQ(At("d"), Vector3(100, -50, 0));
    EXPECT_EQ(m_Grid->Object().Child(0)->Name(), "c") << "the children are not reordered";
    EXPECT_EQ(m_Grid->Object().Child(3)->Name(), "b");
}

TEST_F(GridTest, EqualChildrenKeepTheirSiblingOrder) {
    // With all children equal only the sibling order is left to decide: c keeps the first cell and
    // b the fourth.
    m_Grid->SetComparer([](const Ref<SceneObject>&, const Ref<SceneObject>&) { return 0; });
    m_Grid->Reposition();
    EXPECT_EQ(At("c"), Vector3(0, 0, 0));
    EXPECT_EQ(At("b"), Vector3(100, -50, 0));
}

TEST_F(GridTest, ASmoothRepositionGlidesAndArrives) {
    RunFrames(1);
    m_Grid->SetComparer([](const Ref<SceneObject>& x, const Ref<SceneObject>& y) {
        return x->Name() < y->Name() ? -1 : (x->Name() > y->Name() ? 1 : 0);
    });
    m_Grid->SetAnimateSmoothly(true);
    m_Grid->Reposition();
    EXPECT_EQ(At("c"), Vector3(0, 0, 0)) << "nothing jumps";
    RunFrames(1);
    EXPECT_NE(At("c"), Vector3(0, 0, 0));
    EXPECT_NE(At("c"), Vector3(0, -50, 0));
    RunSeconds(2);
    EXPECT_EQ(At("c"), Vector3(0, -50, 0));
    m_Grid->SetAnimateSmoothly(false);
    // Without a comparer the sibling order rules again, and c, the first child, returns from the
    // third cell to the first.
    m_Grid->SetComparer({});
    m_Grid->Reposition();
    EXPECT_EQ(At("c"), Vector3(0, 0, 0)) << "an immediate reposition stops a glide";
}

}  // namespace
}  // namespace Engine
