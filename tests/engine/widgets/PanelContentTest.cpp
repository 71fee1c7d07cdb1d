/*
 * Checks the list of panels and widgets to draw, which PanelContent keeps between calls and must
 * renew when something it shows changes. Screen builds a tree with the cases that matter, and
 * Describe turns a list into text that can be compared. Kept reads the list as it stands, and
 * Fresh forces it to be worked out again, so a difference between the two means a change was
 * missed. For that reason Kept has to be read before Fresh after a change.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipDefinition.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/draw/PanelContent.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

/// Panels of every kind: one with widgets in a group, a clipping list with a clipping panel inside it, one under a
/// widget, and one on another layer.
struct Screen {
    static constexpr int kOtherLayer = 10;

    explicit Screen(Ref<SceneObject> ui) {
        main = AddChild<Panel>(ui, "Main");
        a = AddChild<Widget>(main->Object(), "A");
        group = SceneObject::Create("Group", main->Object());
        group->SetLayer(ui->Layer());
        b = AddChild<Widget>(group, "B");
        c = AddChild<Widget>(group, "C");

        list = AddChild<Panel>(main->Object(), "List");
        // Centre and size: the clip becomes the rectangle from (-150, -150), 300 on each side, in
        // the list's own space.
        list->SetClipRegion({0, 0}, {300, 300});
        list->Object().SetLocalPosition({0, 100, 0});
        AddChild<Widget>(list->Object(), "D");
        rows = SceneObject::Create("Rows", list->Object());
        rows->SetLayer(ui->Layer());
        inner = AddChild<Panel>(rows, "Inner");
        // Taller than the list's clip on purpose. Alone it would span y -200 to 200, but inside
        // the list only -150 to 150 remains, so its clip shows whether the two were intersected.
        inner->SetClipRegion({0, 0}, {200, 400});
        AddChild<Widget>(inner->Object(), "E");

        holder = AddChild<Widget>(ui, "Holder");
        top = AddChild<Panel>(holder->Object(), "Top");
        // The one panel here with a depth set by hand; it comes last in the expected lists.
        top->SetDepth(5);
        AddChild<Widget>(top->Object(), "F");

        otherRoot = SceneObject::Create("OtherRoot");
        otherRoot->SetLayer(kOtherLayer);
        other = AddChild<Panel>(otherRoot, "Other");
        AddChild<Widget>(other->Object(), "G");
    }

    ~Screen() {
        // A test may build one screen after another under the same root, so each must take its
        // objects with it, or the next list would still show them. The list and inner panels go
        // with the main one, and the top panel with its holder.
        DestroyImmediate(main->Object());
        DestroyImmediate(holder->Object());
        DestroyImmediate(otherRoot);
    }

    Ref<Panel> main, list, inner, top, other;
    Ref<Widget> a, b, c, holder;
    Ref<SceneObject> group, rows, otherRoot;
};

/// Each panel on a line: its name, layer and clip, then its widgets with their alphas.
std::string Describe(const std::vector<PanelContent>& contents) {
    std::string text;
    for (const PanelContent& content : contents) {
        text += fmt::format("{} on {}", content.panel->Object().Name(), content.layer);
        // A panel that does not clip has no rectangle, and its line then goes straight on to the
        // widgets.
        if (content.clip) {
            text += fmt::format(" clip {} {} {} {}", content.clip->x, content.clip->y, content.clip->width,
                                content.clip->height);
        }
        for (const PanelContent::Entry& entry : content.widgets) {
            text += fmt::format(" {}:{}", entry.widget->Object().Name(), entry.alpha);
        }
        text += "\n";
    }
    return text;
}

std::string Kept() {
    return Describe(PanelContent::Collect());
}

/// What the list is when worked out afresh.
std::string Fresh() {
    DestroyImmediate(SceneObject::Create("Nudge"));  // any change to the trees makes it start over
    return Kept();
}

using PanelContentTest = UiFixture;

TEST_F(PanelContentTest, TheListIsKeptWhileNothingThatItShowsChanges) {
    const Screen screen(m_Root);
    EXPECT_EQ(Kept(),
              "Panel on 9\n"
              "Main on 9 A:1 B:1 C:1\n"
              "Other on 10 G:1\n"
              "List on 9 clip -150 -150 300 300 D:1\n"
              "Inner on 9 clip -100 -150 200 300 E:1\n"
              "Top on 9 F:1\n");
    // One bit for each layer in use: 9 and 10 give 512 + 1024 = 1536.
    EXPECT_EQ(PanelContent::Layers(), (1 << kLayer) | (1 << Screen::kOtherLayer));

    // Counts how often the list was worked out from the start. The setters below either repeat the
    // value already held or change a position or size that the list does not show, so none may
    // raise it.
    const uint64_t collections = PanelContent::Collections();
    screen.a->Object().SetLocalPosition({10, 20, 0});
    screen.main->Object().SetLocalPosition({5, 0, 0});
    screen.a->SetSize(30, 30);
    screen.a->SetAlpha(1);
    screen.b->SetDepth(0);
    screen.a->Object().SetActive(true);
    screen.c->SetEnabled(true);
    screen.list->SetClipOffset({0, 0});
    RunFrames(2);
    // The text is not needed, but the list has to be asked for once more, since that is when a
    // needless new collection would be counted.
    Kept();
    EXPECT_EQ(PanelContent::Collections(), collections);
}

TEST_F(PanelContentTest, AScrolledListMovesOnlyTheClipsOfWhatItShows) {
    const Screen screen(m_Root);
    Kept();
    const uint64_t collections = PanelContent::Collections();
    // A scroll moves the list one way and its clip area the other.
    screen.list->Object().SetLocalPosition({0, 160, 0});
    // The clip now spans y -210 to 90 in the list's space. The inner panel's -200 to 200 is cut by
    // it to -200 to 90, hence the height of 290 instead of 300.
    screen.list->SetClipOffset({0, -60});
    const std::string kept = Kept();
    // Has to be checked before Fresh below, which starts a collection itself.
    EXPECT_EQ(PanelContent::Collections(), collections);
    EXPECT_EQ(kept,
              "Panel on 9\n"
              "Main on 9 A:1 B:1 C:1\n"
              "Other on 10 G:1\n"
              "List on 9 clip -150 -210 300 300 D:1\n"
              "Inner on 9 clip -100 -200 200 290 E:1\n"
              "Top on 9 F:1\n");
    EXPECT_EQ(kept, Fresh());
}

TEST_F(PanelContentTest, TheListFollowsEveryChangeThatItShows) {
    struct Change {
        const char* name;
        std::function<void(Screen&)> make;
        /// What the screen is first brought to, if not as it is made.
        std::function<void(Screen&)> prepare = [](Screen&) {};
    };
    // Each entry must alter the described text, not just the scene, since the loop below rejects a
    // change that does not show. Entries do not affect one another, as each gets a screen of its
    // own.
    const std::vector<Change> changes = {
        {"a widget hidden", [](Screen& s) { s.b->Object().SetActive(false); }},
        {"a group hidden", [](Screen& s) { s.group->SetActive(false); }},
        {"a hidden widget shown", [](Screen& s) { s.b->Object().SetActive(true); },
         [](Screen& s) { s.b->Object().SetActive(false); }},
        {"a widget disabled", [](Screen& s) { s.c->SetEnabled(false); }},
        {"a widget faded", [](Screen& s) { s.a->SetAlpha(0.5f); }},
        {"a widget faded out", [](Screen& s) { s.a->SetAlpha(0); }},
        {"a colour's alpha", [](Screen& s) { s.b->SetColor({1, 0, 0, 0.25f}); }},
        {"a panel faded", [](Screen& s) { s.main->SetAlpha(0.5f); }},
        {"a panel faded out", [](Screen& s) { s.list->SetAlpha(0); }},
        {"a widget above a panel faded", [](Screen& s) { s.holder->SetAlpha(0.5f); }},
        {"a widget's depth", [](Screen& s) { s.c->SetDepth(-1); }},
        {"a panel's depth", [](Screen& s) { s.top->SetDepth(-10); }},
        {"siblings reordered", [](Screen& s) { s.c->Object().SetSiblingIndex(0); }},
        {"a widget moved to another panel", [](Screen& s) { s.b->Object().SetParent(s.top->Object()); }},
        {"a widget added", [](Screen& s) { AddChild<Widget>(s.group, "H"); }},
        {"a widget removed", [](Screen& s) { DestroyImmediate(s.b); }},
        {"a group destroyed", [](Screen& s) { DestroyImmediate(s.group); }},
        {"a group destroyed at the end of the frame",
         [](Screen& s) {
             // This kind of destruction waits for the end of the frame, so one must run before the
             // lists are compared.
             Destroy(s.group);
             RunFrames(1);
         }},
        {"a panel disabled", [](Screen& s) { s.top->SetEnabled(false); }},
        {"a panel added on a group", [](Screen& s) { s.group->AddComponent<Panel>(); }},
        {"a layer changed", [](Screen& s) { s.other->Object().SetLayer(3); }},
        {"layers changed below", [](Screen& s) { s.otherRoot->SetLayerRecursively(4); }},
        {"a clip region set", [](Screen& s) { s.main->SetClipRegion({10, 0}, {500, 500}); }},
        {"a clip offset", [](Screen& s) { s.list->SetClipOffset({0, 20}); }},
        {"a panel moved inside a clipping one", [](Screen& s) { s.inner->Object().SetLocalPosition({80, 0, 0}); }},
        {"an object between clipping panels moved", [](Screen& s) { s.rows->SetLocalPosition({0, -60, 0}); }},
        {"a copy made", [](Screen& s) { Instantiate(s.group, s.main->Object()); }},
        {"an animation keys a colour",
         [](Screen& s) {
             s.main->GetComponent<ClipPlayer>()->Play();
             RunFrames(1);
         },
         [](Screen& s) {
             // The player and its clip are set up before the first description is taken, so that
             // only playing counts as the change: A goes from an alpha of 1 to 0.75.
             ClipDefinition fade{.length = 1};
             fade.Track("A", "Widget.color").keys = {{0, 1, 1, 1, 0.75f}};
             s.main->Object().AddComponent<ClipPlayer>()->SetClip(std::make_shared<AnimationClip>(fade));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Screen screen(m_Root);
        change.prepare(screen);
        // Forced afresh, so that what the previous screen left in the kept list plays no part.
        const std::string before = Fresh();
        change.make(screen);
        // Read before Fresh, which would renew a stale list and hide the very mistake looked for.
        const std::string kept = Kept();
        const std::string fresh = Fresh();
        // Without this a change that has no effect on the text would pass the comparison below and
        // prove nothing.
        EXPECT_NE(fresh, before) << "the change does not show";
        EXPECT_EQ(kept, fresh);
    }
}

}  // namespace
}  // namespace Engine
