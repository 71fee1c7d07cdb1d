/*
 * Checks a registry that keeps screens by enum key and by name, creates declared ones on request
 * and tracks which are shown. The test registry overrides the creation step to assemble small
 * probe panels in code and to count them by name, which reveals when a screen is really made. Most
 * tests call Build first; the one that does not covers the registry before its collections exist.
 */
#include "src/ui/registry/GameUI.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

// Num is not a screen but the number of them, and it sizes the collections.
enum class TestScreen { Top, Header, Footer, Shop, Num };

/// Builds its screens here instead of from templates; counts them by name.
class TestRegistry final : public GameUI<TestRegistry, TestScreen> {
public:
    Ref<SceneObject> InstantiateUI(const std::string& name, int layer, bool) override {
        ++created[name];
        const Ref<SceneObject> top = SceneObject::CreateInert(name);
        const Ref<SceneObject> root = SceneObject::Create("Root", top);
        // The authored depth. A screen created on request keeps it and adds its layer's amount,
        // while AddUI replaces it with a running count.
        top->AddComponent<Engine::Panel>()->SetDepth(3);
        top->AddComponent<ProbePanel>()->SetManualRoot(root);
        const Ref<SceneObject> copy = Instantiate(top, m_GameUIRoot);
        // Set explicitly, so that the copy bears the requested name whatever Instantiate called
        // it.
        copy->SetName(name);
        copy->SetLayerRecursively(layer);
        return copy;
    }

    void Build() {
        // Must come before any screen is added or declared, because they are entered in these
        // collections.
        CreateCollections(static_cast<size_t>(TestScreen::Num));
        // AddUI creates its screen at once, whereas AddInfo only declares one to be made on the
        // first request. Footer is left out of both on purpose, so that tests can ask for an
        // unknown screen.
        AddUI<ProbePanel>(TestScreen::Top, "UITop");
        AddUI<ProbePanel>(TestScreen::Header, "UIHeader");
        AddInfo(TestScreen::Shop, "UIShopOld");
        AddInfo(TestScreen::Shop, "UIShop");
        SetSetupEnd();
    }

    using GameUI::AddUI;

    std::map<std::string, int> created;

    REFLECT(TestRegistry, SceneUI)
};

REGISTER(TestRegistry)

class RegistryTest : public UiTest {
protected:
    RegistryTest() { m_Registry = SceneObject::Create("SceneUI")->AddComponent<TestRegistry>(); }

    Ref<ProbePanel> Probe(TestScreen screen) {
        // Gives null for a missing screen or one of another type. Asking for a declared screen
        // that does not exist yet creates it, so this call can change the registry.
        return Ref<ProbePanel>(dynamic_cast<ProbePanel*>(m_Registry->GetUI(screen).Get()));
    }

    Ref<TestRegistry> m_Registry;
};

TEST_F(RegistryTest, WithoutItsCollectionsTheRegistryFindsNothingAndDoesNothing) {
    EXPECT_FALSE(m_Registry->IsLoaded());
    EXPECT_FALSE(m_Registry->GetUI(TestScreen::Top));
    EXPECT_FALSE(m_Registry->GetUI("UITop"));
    // None of these calls may touch the absent collections or create a screen.
    m_Registry->HideAll();
    m_Registry->Shutdown();
    m_Registry->RemoveUI(TestScreen::Top);
    EXPECT_TRUE(m_Registry->created.empty());
    EXPECT_EQ(TestRegistry::I(), m_Registry);
}

TEST_F(RegistryTest, ScreensAreCountedHiddenAndSetUpOnceWhenDeclared) {
    m_Registry->Build();
    EXPECT_TRUE(m_Registry->IsLoaded());
    const Ref<ProbePanel> top = Probe(TestScreen::Top);
    ASSERT_TRUE(top);
    // Screens added directly get the running count as their depth, 1 and then 2, in place of the
    // authored 3. Their layer is already Game, but its 100 is not in the depth yet.
    EXPECT_EQ(top->Depth(), 1);
    EXPECT_EQ(Probe(TestScreen::Header)->Depth(), 2);
    EXPECT_FALSE(top->IsShow());
    EXPECT_EQ(top->UILayer(), UI::LayerType::Game);
    EXPECT_EQ(m_Registry->AddUI<ProbePanel>(TestScreen::Top, "UITop"), nullptr);  // the key is taken

    // The later declaration wins; two requests make one screen, set up once, at its layer depth.
    const Ref<ProbePanel> shop = Probe(TestScreen::Shop);
    ASSERT_TRUE(shop);
    EXPECT_EQ(Probe(TestScreen::Shop), shop);
    EXPECT_EQ(m_Registry->created["UIShop"], 1);
    EXPECT_EQ(m_Registry->created.count("UIShopOld"), 0U);
    EXPECT_EQ(std::ranges::count(shop->heard, "start"), 1);
    // The authored 3 plus 100 for the Game layer.
    EXPECT_EQ(shop->Depth(), 103);
    EXPECT_EQ(m_Registry->GetUI("UIShop"), shop);
    // Names are matched with regard to case.
    EXPECT_FALSE(m_Registry->GetUI("uishop"));
}

TEST_F(RegistryTest, TheShowListHoldsEachShownScreenOnceUntilItIsHidden) {
    m_Registry->Build();
    m_Registry->ShowUI(TestScreen::Top);
    m_Registry->ShowUI(TestScreen::Top);
    // Shop has not been created yet, so this call makes it as well as showing it. Top was shown
    // twice but is listed once, which gives two entries.
    m_Registry->ShowUI(TestScreen::Shop);
    EXPECT_EQ(m_Registry->ShowList().size(), 2U);
    EXPECT_FALSE(m_Registry->ShowUI(TestScreen::Footer));  // neither added nor declared

    m_Registry->HideUI(TestScreen::Top);
    EXPECT_EQ(m_Registry->ShowList().size(), 1U);
    EXPECT_FALSE(Probe(TestScreen::Top)->IsShow());
    m_Registry->HideAll();
    EXPECT_TRUE(m_Registry->ShowList().empty());
    EXPECT_FALSE(Probe(TestScreen::Shop)->IsShow());
}

TEST_F(RegistryTest, ARemovedScreenComesBackOnlyWhenDeclaredAndTheCountDepthCanRepeat) {
    m_Registry->Build();
    const Ref<ProbePanel> shop = Probe(TestScreen::Shop);
    m_Registry->RemoveUI(TestScreen::Shop);
    m_Registry->RemoveUI(TestScreen::Top);
    // The removed object is gone after a frame, and the old reference then tests as false.
    RunFrames(1);
    EXPECT_FALSE(shop);
    // Top was added directly and never declared, so nothing tells the registry how to make it
    // again. Shop was declared, so the next request builds a second one.
    EXPECT_FALSE(m_Registry->GetUI(TestScreen::Top));
    const Ref<ProbePanel> again = Probe(TestScreen::Shop);
    ASSERT_TRUE(again);
    EXPECT_EQ(m_Registry->created["UIShop"], 2);

    // The depth follows the number of screens registered now, not the highest number handed out.
    // With Top gone, a newly added screen can therefore get a number that another one already has.
    const Ref<ProbePanel> footer = m_Registry->AddUI<ProbePanel>(TestScreen::Footer, "UIFooter");
    EXPECT_EQ(footer->Depth(), 3);  // three screens stand registered again
}

}  // namespace
}  // namespace Korvex::Testing
