/*
 * Checks how panels run their frame hooks, add layer depth, show and hide with their parts and
 * release atlas textures, and how an animation player starts, ends and reports its animations.
 * Probe classes append a word to a list from their hooks, so a test can compare a whole sequence
 * of calls, order included. A panel or player is first assembled on an inert object and then
 * instantiated under the interface's root, and the tests work on that copy. The player tests count
 * completions through callbacks and let time pass by running frames.
 */
#include "engine/render/Texture.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/draw/SharedSheet.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiTools.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using testing::ElementsAre;

// Records its hooks in a list lent by the test. When that list is the panel's own, calls to the
// panel and to its part fall into one sequence and their relative order can be checked.
class ProbePart final : public KuiObject {
public:
    // Not owned. While it is null the hooks record nothing, so a part that no test has wired stays
    // silent. The list must live as long as the part's hooks can run.
    std::vector<std::string>* heard = nullptr;

    void Setup() override { Note("part setup"); }
    void OnOwnerHide() override { Note("part hide"); }

protected:
    void Initialize() override {}
    void Draw() override { Note("part draw"); }

private:
    void Note(const std::string& what) {
        if (heard) heard->push_back(what);
    }

    REFLECT(ProbePart, KuiObject)
};

REGISTER(ProbePart)

/// Panels that each override one of the hooks that a panel's frame and late hooks call, the second where the panel
/// cannot name it.
class UpdatingPanel final : public ProbePanel {
protected:
    void OnUpdate() override { heard.push_back("update"); }

    REFLECT(UpdatingPanel, ProbePanel)
};
REGISTER(UpdatingPanel)

class PlayingPanel final : public ProbePanel {
    // Private here, yet the virtual call still reaches it, since access is checked against the
    // class through which the call is made and not against the override.
    void OnPlayingUpdate() override { heard.push_back("playing"); }

    REFLECT(PlayingPanel, ProbePanel)
};
REGISTER(PlayingPanel)

class LatePanel final : public ProbePanel {
protected:
    void OnLateUpdate() override { heard.push_back("late"); }

    REFLECT(LatePanel, ProbePanel)
};
REGISTER(LatePanel)

class UpdatingPart final : public KuiObject {
public:
    // Goes up by one for each frame in which the hook runs, so it can be compared directly with
    // the number of frames run.
    int updates = 0;

protected:
    void Initialize() override {}
    void OnUpdate() override { ++updates; }

    REFLECT(UpdatingPart, KuiObject)
};
REGISTER(UpdatingPart)

class PanelTest : public UiTest {
protected:
    /// A panel whose toolkit panel, of that authored depth, lies on a child; with a root unless told otherwise.
    template <class T = ProbePanel>
    Ref<T> MakePanel(int depth, bool withRoot = true) {
        const Ref<SceneObject> top = SceneObject::CreateInert("Screen");
        const Ref<SceneObject> root = SceneObject::Create("Root", top);
        root->AddComponent<Engine::Panel>()->SetDepth(depth);
        const Ref<SceneObject> button = SceneObject::Create("Close", root);
        button->AddComponent<Engine::Widget>();
        button->AddComponent<Engine::Button>();
        SceneObject::Create("Part", root)->AddComponent<ProbePart>();
        const Ref<T> panel = top->AddComponent<T>();
        // The root has to be set before the copy is made: a copy without one has already switched
        // itself off by the time it is returned, as the test without a root shows.
        if (withRoot) panel->SetManualRoot(root);
        // The result belongs to the copy under the interface's root, not to the prototype
        // assembled above.
        return Instantiate(top, m_Root)->GetComponent<T>();
    }
};

TEST_F(PanelTest, APanelOrPartHearsEachFrameHookThatItOverridesAndSitsOutThePassesWhereItOverridesNone) {
    // The frame trait is false as soon as either the update or the playing hook is overridden; the
    // late trait depends on the late hook alone. These checks happen while compiling, and the
    // frames below confirm that the overridden hooks are really called.
    static_assert(KuiPanel::kIdleFrameHook<ProbePanel> && KuiPanel::kIdleLateHook<ProbePanel>);
    static_assert(!KuiPanel::kIdleFrameHook<UpdatingPanel> && KuiPanel::kIdleLateHook<UpdatingPanel>);
    static_assert(!KuiPanel::kIdleFrameHook<PlayingPanel> && KuiPanel::kIdleLateHook<PlayingPanel>);
    static_assert(KuiPanel::kIdleFrameHook<LatePanel> && !KuiPanel::kIdleLateHook<LatePanel>);
    static_assert(KuiObject::kIdleFrameHook<ProbePart> && !KuiObject::kIdleFrameHook<UpdatingPart>);

    const Ref<UpdatingPanel> updating = MakePanel<UpdatingPanel>(0);
    const Ref<PlayingPanel> playing = MakePanel<PlayingPanel>(0);
    const Ref<LatePanel> late = MakePanel<LatePanel>(0);
    const Ref<UpdatingPart> part = SceneObject::Create("Part", m_Root)->AddComponent<UpdatingPart>();
    for (const Ref<ProbePanel>& panel : {Ref<ProbePanel>(updating), Ref<ProbePanel>(playing), Ref<ProbePanel>(late)}) {
        panel->Setup();
        // Drops what the set-up recorded, so that the lists compared below hold frame calls only.
        panel->heard.clear();
    }
    // Three frames pass in all. The updating and late panels hear each of them although nobody
    // shows them; the playing panel is shown after two, so it hears its draw from Show and then
    // one playing call.
    RunFrames(2);
    playing->Show();
    RunFrames();
    EXPECT_THAT(updating->heard, ElementsAre("update", "update", "update"));
    EXPECT_THAT(playing->heard, ElementsAre("draw", "playing"));  // only while shown
    EXPECT_THAT(late->heard, ElementsAre("late", "late", "late"));
    EXPECT_EQ(part->updates, 3);
}

TEST_F(PanelTest, APanelWithoutItsRootSwitchesItselfOffAndStaysInert) {
    const Ref<ProbePanel> panel = MakePanel(5, false);
    EXPECT_FALSE(panel->Valid());
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_TRUE(panel->heard.empty());  // no Initialize
    EXPECT_FALSE(panel->GetButton("Close"));

    // Neither call may bring the panel back: Show leaves it not shown, and no draw is recorded
    // after the set-up.
    panel->Setup();
    panel->Show();
    EXPECT_FALSE(panel->IsShow());
    EXPECT_THAT(panel->heard, ElementsAre("start"));  // the set-up runs, with no parts to reach
}

TEST_F(PanelTest, TheLayerTypeAddsToTheAuthoredDepthWithoutAccumulating) {
    const Ref<ProbePanel> panel = MakePanel(5);
    EXPECT_TRUE(panel->Valid());
    EXPECT_TRUE(panel->GetButton("Close"));

    // Setting the layer only stores it. The depth changes in Setup, here from 5 to 5 + 100 = 105.
    panel->SetUILayer(UI::LayerType::Game);
    EXPECT_EQ(panel->Depth(), 5);  // until the rule is applied
    panel->Setup();
    EXPECT_EQ(panel->Depth(), 105);

    // Each result is the authored 5 plus the layer's own amount: 1000 for Dialog, 2000 for
    // SystemTop, 100 for Game and nothing for SystemBack, Custom or the cast value 7. Game comes
    // last again to show that nothing piles up: after all the other changes it still gives 105.
    const std::pair<UI::LayerType, int> cases[] = {{UI::LayerType::Dialog, 1005},      {UI::LayerType::SystemTop, 2005},
                                                   {UI::LayerType::SystemBack, 5},     {UI::LayerType::Custom, 5},
                                                   {static_cast<UI::LayerType>(7), 5}, {UI::LayerType::Game, 105}};
    for (const auto& [layer, depth] : cases) {
        panel->ChangeLayer(layer);
        EXPECT_EQ(panel->Depth(), depth) << EnumName(layer);
    }
}

TEST_F(PanelTest, ShowDrawsBeforeItsPartsAndBeforeItCountsAsShown) {
    const Ref<ProbePanel> panel = MakePanel(0);
    // Inactive objects are searched too, so the part is found whether or not its object is
    // switched on before the first Show.
    const Ref<ProbePart> part = panel->Object().GetComponentInChildren<ProbePart>(Inactive::Include);
    part->heard = &panel->heard;
    panel->heard.clear();

    panel->Setup();
    panel->Show();
    // Has to be read before the second Show, when the panel already counts as shown while it
    // draws.
    EXPECT_FALSE(panel->wasShownWhenDrawn);
    // Showing a shown panel draws it and its part again but does not repeat the set-up, hence two
    // draw pairs and a single start below.
    panel->Show();
    panel->Hide();
    EXPECT_THAT(panel->heard,
                ElementsAre("start", "part setup", "draw", "part draw", "draw", "part draw", "part hide"));
    EXPECT_FALSE(panel->IsShow());
    // Hiding switches off both the root object and the toolkit panel, not just the flag behind
    // IsShow.
    EXPECT_FALSE(panel->ManualRoot()->ActiveSelf());
    EXPECT_FALSE(panel->GetPanel()->IsEnabled());
}

TEST_F(PanelTest, WithoutAPlayerACameraRequestShowsThePanelAndCallsBackAtOnce) {
    const Ref<ProbePanel> panel = MakePanel(0);
    bool done = false;
    // MakePanel adds no animation player, so there is nothing to wait for. No frame runs before
    // the checks, which means that the callback and the showing both happen inside this call.
    panel->RequestPlayAnimationFromCamera("In", [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(panel->IsShow());
}

TEST_F(PanelTest, UnloadingAtlasesSparesTheSystemOnesAndKeepsToTheNamedOne) {
    const auto atlas = [](const std::string& name) {
        auto made = std::make_shared<Engine::SpriteAtlas>();
        made->SetName(name);
        made->Add("poster", Engine::SpriteArt{.size = {800, 600}});
        Engine::SpriteAtlas::MakeKnown(made);
        return made;
    };
    const std::vector<std::shared_ptr<Engine::SpriteAtlas>> atlases = {atlas("CommonAtlas"), atlas("InGameVS"),
                                                                       atlas("UIHudAtlas")};
    Engine::SharedSheet& sheet = Engine::SharedSheet::Get();
    std::vector<std::weak_ptr<Engine::Texture>> textures;
    // Only weak references are kept, so the test itself keeps no texture alive and an expired one
    // means that the sheet has let go of it.
    const auto draw = [&] {
        textures.clear();
        for (const auto& each : atlases) textures.push_back(sheet.Picture(each, *each->Find("poster")).texture);
    };
    const auto kept = [&] {
        std::vector<bool> out;
        for (const auto& texture : textures) out.push_back(!texture.expired());
        return out;
    };
    draw();
    const std::string named = "InGameVS";
    // A name limits the unloading to that atlas: the second texture goes and the other two stay.
    KuiTools::UnloadAtlas(&named);
    EXPECT_EQ(kept(), (std::vector<bool>{true, false, true}));
    const std::string system = "CommonAtlas";
    // A system atlas is spared even when it is asked for by name, so the result is the same as
    // before.
    KuiTools::UnloadAtlas(&system);
    EXPECT_EQ(kept(), (std::vector<bool>{true, false, true}));
    // Drawing again brings back the texture released above, so the unnamed case starts with all
    // three alive.
    draw();
    // A null name means every atlas except the system ones, so only the first texture survives.
    KuiTools::UnloadAtlas(nullptr);
    EXPECT_EQ(kept(), (std::vector<bool>{true, false, false}));
}

class AnimationPlayerTest : public UiTest {
protected:
    AnimationPlayerTest() {
        const Ref<SceneObject> top = SceneObject::CreateInert("Badge");
        AddAnimation(top, "In", 0.2f);
        // Far longer than any test here runs, so this one ends only through a time limit, a stop
        // or deactivation.
        AddAnimation(top, "Endless", 1000);
        top->AddComponent<KuiAnimationPlayer>();
        m_Player = Instantiate(top, m_Root)->GetComponent<KuiAnimationPlayer>();
    }

    // The returned action refers to the caller's counter, which must therefore outlive any call of
    // it.
    Action Count(int& count) {
        return [&count] { ++count; };
    }

    Ref<KuiAnimationPlayer> m_Player;
};

TEST_F(AnimationPlayerTest, TheCallbackComesTheFrameAfterTheEndAndOnlyOnce) {
    int done = 0;
    m_Player->Play("In", KuiTools::Hash("oncomplete", Count(done)));
    EXPECT_TRUE(m_Player->IsPlaying("In"));
    // Half of the animation's 0.2 seconds, so the callback must not have come yet.
    RunSeconds(0.1f);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 1));
    EXPECT_FALSE(m_Player->IsPlaying("In"));
    // Leaves ample time for a second, mistaken call; the count must remain at one.
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(AnimationPlayerTest, ATimeLimitEndsAnAnimationEvenWhileTimeStandsStill) {
    int done = 0;
    // With time standing still the animation cannot advance, so only a limit that counts unscaled
    // time can end it: not yet after 1.4 seconds, but by 1.6, past the limit of 1.5.
    Time::SetScale(0);
    m_Player->Play("Endless", KuiTools::Hash("oncomplete", Count(done), "timeout", 1.5f));
    RunSeconds(1.4f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(AnimationPlayerTest, StopAllAndDeactivationCompleteEverythingAndIgnoreNewRequests) {
    int first = 0;
    int second = 0;
    m_Player->Play("In", KuiTools::Hash("oncomplete", Count(first)));
    m_Player->Play("Endless", KuiTools::Hash("oncomplete", Action([&] {
                                                 ++second;
                                                 // Runs in the middle of StopAll. A request made from
                                                 // a completion callback is refused there, otherwise
                                                 // stopping could leave something playing.
                                                 EXPECT_FALSE(m_Player->Play("In"));
                                             })));
    m_Player->StopAll();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(m_Player->IsPlaying());

    // Once StopAll has returned, requests are taken again. Deactivating the object then completes
    // this one at once, without a frame, and raises the count from 1 to 2.
    m_Player->Play("Endless", KuiTools::Hash("oncomplete", Count(second)));
    m_Player->Object().SetActive(false);
    EXPECT_EQ(second, 2);
}

TEST_F(AnimationPlayerTest, ARestartWithANewCallbackDropsTheFirstAndKeepsItsTimeLimit) {
    int first = 0;
    int second = 0;
    m_Player->Play("Endless", KuiTools::Hash("oncomplete", Count(first), "timeout", 1.0f));
    RunSeconds(0.6f);
    // This restart gives no limit of its own. After 0.6 + 0.6 = 1.2 seconds the first limit of 1.0
    // has passed, so the new callback has run. Had the restart cleared the limit or counted it
    // afresh, the second count would still be 0.
    m_Player->Play("Endless", KuiTools::Hash("oncomplete", Count(second)));
    EXPECT_EQ(m_Player->GetFSM("Endless")->ActiveStateName(), "Run");
    RunSeconds(0.6f);  // one second after the first start
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AnimationPlayerTest, AnUnknownNameIsLoggedAndPlaysNothing) {
    // The expected error must be announced before the call that logs it.
    ExpectError("NotFoundAnim[Out] in:Badge");
    int done = 0;
    // The request is refused and its callback is dropped, not called as if the animation had
    // ended.
    EXPECT_FALSE(m_Player->Play("Out", KuiTools::Hash("oncomplete", Count(done))));
    RunSeconds(0.5f);
    EXPECT_EQ(done, 0);
}

TEST_F(AnimationPlayerTest, ArgumentsReachTheMachinesVariablesBeforeItStarts) {
    const Ref<Engine::Graph> in = m_Player->GetFSM("In");
    // Gives the variable a known value first, so the 3 read below can only come from the arguments
    // of Play.
    in->Variables().Set<int>("Count", 0);
    m_Player->Play("In", KuiTools::Hash("Count", 3));
    EXPECT_EQ(*in->Variables().Find<int>("Count"), 3);
}

}  // namespace
}  // namespace Korvex::Testing
