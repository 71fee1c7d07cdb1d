/*
 * Builds sprite-font labels from small sets of source sprites and checks where their letters end
 * up, for the fixed-advance label and the proportional one. MakeLabel creates a label with its
 * sources and lets the test author its fields before set-up runs. Show then sets a text and runs
 * the label's frame hook by hand, so the layout can be read back at once from the letters'
 * sprites. Texts build on one another within a test: what an earlier Show left behind decides what
 * the next one reuses, removes or keeps.
 */
#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using Testing::SetField;

// A picture to draw letters from. In these tests the character it draws is the one that ends its
// name, so "num_3" draws '3'.
struct Source {
    std::string name;
    Vector2 size;
    // Local to the label's object. It matters for a text of a single letter, which takes its
    // source's place.
    Vector3 position;
};

class SpriteFontTest : public ::Testing::EngineTest {
protected:
    /// A label object with one source sprite per entry, its pictures in an atlas of their own names.
    template <class Label>
    Ref<Label> MakeLabel(const std::vector<Source>& sources, const std::function<void(Label&)>& author = {}) {
        const Ref<SceneObject> object = SceneObject::Create("Score");
        auto atlas = std::make_shared<Engine::SpriteAtlas>();
        // The atlas knows a picture by the same name as the child sprite that shows it, so the
        // lookup by sprite name below succeeds.
        for (const Source& source : sources) atlas->Add(source.name, Engine::SpriteArt{.size = source.size});
        // Out of name order, as a designer may leave them.
        for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
            const Ref<SceneObject> child = SceneObject::Create(it->name, object);
            child->SetLocalPosition(it->position);
            const Ref<Engine::Sprite> sprite = child->AddComponent<Engine::Sprite>();
            sprite->SetAtlas(atlas);
            sprite->SetSpriteName(it->name);
        }
        // The label is added while its object is inactive, so that its set-up waits until the
        // author callback has written the serialized fields. Added to an active object, it could
        // set itself up with the defaults first.
        object->SetActive(false);
        const Ref<Label> label = object->AddComponent<Label>();
        if (author) author(*label);
        object->SetActive(true);
        RunFrames(1);
        return label;
    }

    // Calls the frame hook directly instead of running an engine frame, so the letters are laid
    // out when this returns.
    static void Show(PsdLayerSpriteFont& label, const std::string& text) {
        label.text = text;
        label.OnFrame();
    }
};

// Positions are relative to the letter's parent and come in the order of the letters. The tests
// compare them exactly, which works because the expected values are whole numbers.
std::vector<float> Xs(const std::vector<PsdLayerSpriteFont::Letter>& letters) {
    std::vector<float> xs;
    for (const auto& letter : letters) xs.push_back(letter.sprite->Object().LocalPosition().x);
    return xs;
}

std::vector<float> Ys(const std::vector<PsdLayerSpriteFont::Letter>& letters) {
    std::vector<float> ys;
    for (const auto& letter : letters) ys.push_back(letter.sprite->Object().LocalPosition().y);
    return ys;
}

// The last digit differs on purpose: it is 10 units shorter, which makes vertical alignment
// visible, and it stands away from the origin, which shows when a source's own position is used.
const std::vector<Source> kDigits = {
    {"num_0", {20, 40}, {0, 0, 0}},
    {"num_1", {20, 40}, {0, 0, 0}},
    {"num_2", {20, 40}, {0, 0, 0}},
    {"num_3", {20, 30}, {7, 8, 0}},
};

TEST_F(SpriteFontTest, FixedAdvanceLettersStandByAlignmentFromTheFirstSource) {
    struct Case {
        PsdLayerSpriteFont::Align align;
        std::string text;
        std::vector<float> xs;
        std::vector<float> ys;
    };
    // Letters advance by 20, the cell width. Three centred letters therefore stand at -20, 0 and
    // 20, and right alignment puts the last letter at 0. The 30 high '3' leaves 10 spare in the 40
    // high cell, so it moves by half of that: up 5 when aligned to the top, down 5 when aligned to
    // the bottom.
    const std::vector<Case> cases = {
        {SpriteFontAlign::Middle, "012", {-20, 0, 20}, {0, 0, 0}},
        {SpriteFontAlign::MiddleRight, "01", {-20, 0}, {0, 0}},
        {SpriteFontAlign::TopLeft, "03", {0, 20}, {0, 5}},
        {SpriteFontAlign::BottomLeft, "30", {0, 20}, {-5, 0}},
        // A single letter stands where its source stands.
        {SpriteFontAlign::Middle, "3", {7}, {8}},
    };
    for (const Case& c : cases) {
        // A new label per case, because the alignment has to be in place before set-up.
        const Ref<PsdLayerSpriteFont> label =
            MakeLabel<PsdLayerSpriteFont>(kDigits, [&](PsdLayerSpriteFont& l) { SetField(l, "align", c.align); });
        Show(*label, c.text);
        EXPECT_EQ(Xs(label->Letters()), c.xs) << c.text;
        EXPECT_EQ(Ys(label->Letters()), c.ys) << c.text;
        for (const auto& letter : label->Letters()) EXPECT_TRUE(letter.sprite->Object().ActiveSelf());
        // Earlier labels stay in the scene, so they are switched off before the next MakeLabel
        // runs a frame.
        label->Object().SetActive(false);
    }
}

TEST_F(SpriteFontTest, FixedAdvanceSetUpHidesSourcesAndReusesLetters) {
    const Ref<PsdLayerSpriteFont> label = MakeLabel<PsdLayerSpriteFont>(kDigits);
    // The sources were created in reverse, so this order comes from the label's set-up and not
    // from the order of the children.
    EXPECT_EQ(*label->Reflect().FindField("usingLetters").As<std::string>(), "0123");
    EXPECT_EQ(*label->Reflect().FindField("letterSize").As<Vector2>(), Vector2(20, 40));
    // Checked before any text is shown, while the children are still just the sources.
    for (const Ref<SceneObject>& child : label->Object().Children()) EXPECT_FALSE(child->ActiveSelf());

    Show(*label, "2103");
    ASSERT_EQ(label->Letters().size(), 4U);
    EXPECT_EQ(label->Letters()[3].sprite->SpriteName(), "num_3");
    EXPECT_EQ(label->Letters()[3].sprite->Size(), Vector2(20, 30));
    // A letter's object is named after its character, not after its picture.
    EXPECT_EQ(label->Letters()[0].sprite->Object().Name(), "2");
    // Held across the next text to prove that the first letter's sprite is reused for another
    // character and not made anew.
    const Ref<Engine::Sprite> kept = label->Letters()[0].sprite;
    Show(*label, "1");
    ASSERT_EQ(label->Letters().size(), 1U);
    EXPECT_EQ(label->Letters()[0].sprite, kept);
    // Four hidden sources and the one letter left. The three surplus letters of "2103" are no
    // longer children, so they were removed and not merely hidden.
    EXPECT_EQ(label->Object().ChildCount(), 5);
    // An empty text leaves the last one shown.
    Show(*label, "");
    EXPECT_EQ(label->Letters().size(), 1U);
    EXPECT_TRUE(kept->Object().ActiveSelf());
}

TEST_F(SpriteFontTest, ProportionalLettersSitSideBySideAndUnknownCharactersAreDropped) {
    const Ref<PsdLayerSpriteFontProportional> label = MakeLabel<PsdLayerSpriteFontProportional>(
        {{"p_0", {30, 40}, {}}, {"p_1", {20, 40}, {}}}, [](PsdLayerSpriteFontProportional& l) {
            SetField(l, "align", SpriteFontAlign::Middle);
            SetField(l, "m_XPitch", 2.0F);
            SetField(l, "m_Depth", 7);
        });
    // Announced before the text is shown, since the error is logged during that very call.
    ExpectError("has not 'a'");
    Show(*label, "0a1");
    // The label writes the cleaned text back to its public field. That is why the next frame finds
    // nothing unknown and logs no second error.
    EXPECT_EQ(label->text, "01");
    const size_t errors = LogLines().size();
    label->OnFrame();
    EXPECT_EQ(LogLines().size(), errors);

    Show(*label, "010");
    std::vector<float> centres;
    for (const auto& letter : label->ShownLetters()) {
        centres.push_back(letter.sprite->Object().LocalPosition().x);
        EXPECT_EQ(letter.sprite->Depth(), 7);
    }
    // The widths 30, 20 and 30 with two gaps of 2 make 84, so the text starts at -42. The centres
    // follow at -42 + 15 = -27, then -10 + 10 = 0, then 12 + 15 = 27.
    EXPECT_EQ(centres, (std::vector<float>{-27, 0, 27}));

    ExpectError("has not 'x'");
    Show(*label, "x");
    // Dropping 'x' leaves nothing to show, and here the old letters do go away, unlike in the
    // fixed-advance label, which keeps its last text. The two children left are the sources.
    EXPECT_TRUE(label->ShownLetters().empty());
    EXPECT_EQ(label->Object().ChildCount(), 2);
}

TEST_F(SpriteFontTest, ProportionalSetUpTakesTheTallestSourceAsFontSizeAndScalesLetters) {
    const Ref<PsdLayerSpriteFontProportional> label =
        MakeLabel<PsdLayerSpriteFontProportional>({{"s_0", {40, 48}, {}}, {"s_1", {30, 50}, {}}});
    // Width and height are maxima taken separately: 40 comes from the first source and 50 from the
    // second.
    EXPECT_EQ(*label->Reflect().FindField("letterSize").As<Vector2>(), Vector2(40, 50));
    EXPECT_EQ(label->FontSize(), 50);
    label->SetFontSize(24);
    Show(*label, "0");
    // The 40 x 48 picture comes out at half its size and fills the font size of 24. No spare
    // height is left, and half the width of 20 gives the x of -10 below.
    EXPECT_EQ(label->ShownLetters()[0].sprite->Size(), Vector2(20, 24));
    // Bottom-right by default: the letter's right edge at the origin, lowered by half the spare height.
    EXPECT_EQ(label->ShownLetters()[0].sprite->Object().LocalPosition(), Vector3(-10, 0, 0));
}

TEST_F(SpriteFontTest, ProportionalTextShrinksToItsWidthLimit) {
    const Ref<PsdLayerSpriteFontProportional> label = MakeLabel<PsdLayerSpriteFontProportional>(
        {{"w_0", {50, 40}, {}}, {"w_1", {25, 40}, {}}}, [](PsdLayerSpriteFontProportional& l) {
            SetField(l, "m_fitWidthSize", true);
            SetField(l, "m_FontSize", 40.0F);
        });
    Show(*label, "001");
    std::vector<Vector2> sizes;
    for (const auto& letter : label->ShownLetters()) sizes.push_back(letter.sprite->Size());
    // At full size the widths add up to 50 + 50 + 25 = 125. The letters are scaled by 0.8 to 40 +
    // 40 + 20 = 100, and the height shrinks with them from 40 to 32, so the proportions stay.
    EXPECT_EQ(sizes, (std::vector<Vector2>{{40, 32}, {40, 32}, {20, 32}}));
}

TEST_F(SpriteFontTest, ProportionalColourForcesALayoutOnlyWhenItChanges) {
    const Ref<PsdLayerSpriteFontProportional> label =
        MakeLabel<PsdLayerSpriteFontProportional>({{"c_0", {20, 40}, {}}});
    Show(*label, "00");
    EXPECT_EQ(label->ShownLetters()[0].sprite->GetColor(), Color::White);
    // Points at the label's own field, so later reads see its current value without another
    // lookup. It must not outlive the label.
    const bool* force = label->Reflect().FindField("m_ForceUpdate").As<bool>();
    label->SetFontColor(Color::White);
    EXPECT_FALSE(*force);
    label->SetFontColor(Color::Red);
    EXPECT_TRUE(*force);
    // Setting the colour just raises the flag. The letters take the new colour in the next frame
    // hook, which also lowers the flag again.
    EXPECT_EQ(label->ShownLetters()[1].sprite->GetColor(), Color::White);
    label->OnFrame();
    EXPECT_FALSE(*force);
    EXPECT_EQ(label->ShownLetters()[1].sprite->GetColor(), Color::Red);
}

}  // namespace
}  // namespace Korvex
