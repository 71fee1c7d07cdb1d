#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

/// Where a sprite-letter text stands against its first source letter. Left, centre and right repeat in each row.
NAMED_ENUM(SpriteFontAlign, int32_t, TopLeft, Top, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, Bottom,
           BottomRight)

/// Draws a short text, mostly digits, with one sprite per character. The sprites placed under the label's object are
/// the hidden sources, one per character of the letter set in name order; the shown letters are copies of them, set a
/// fixed advance apart.
///
/// The text is laid out in the frame step after it is assigned; callers that need the result at once run `OnFrame`.
class PsdLayerSpriteFont : public Component {
public:
    using Align = SpriteFontAlign;

    /// One letter: a character and the sprite that draws it. Making one hides its sprite.
    class Letter {
    public:
        Letter() = default;
        Letter(char16_t letter, Ref<Engine::Sprite> sprite);

        Ref<SceneObject> GameObject() const;
        Ref<SceneObject> Transform() const { return GameObject(); }
        Vector2 Size() const;

        /// A hidden copy beside this one, with its place and scale.
        Letter Clone() const;
        /// Shows the other letter's character and picture at the picture's own size.
        void Update(const Letter& newLetter);
        void Destroy();

        char16_t letter = 0;
        Ref<Engine::Sprite> sprite;
    };

    std::string text;

    void OnStarted() override;
    void OnFrame() override;

    const std::vector<Letter>& Letters() const { return letters; }
    /// The size of one letter cell.
    const Vector2& LetterSize() const { return letterSize; }

protected:
    /// Every sprite on and under the object, hidden ones too, by object name.
    std::vector<Ref<Engine::Sprite>> SortedSources() const;
    /// Fills the letter set from the sources' names when it has none.
    void TakeLetterSetFrom(const std::vector<Ref<Engine::Sprite>>& sources);
    void GrowLetterSize(Vector2 size);
    bool AlignsCentre() const;
    bool AlignsRight() const;
    bool AlignsTop() const;
    bool AlignsBottom() const;
    /// Up for the top alignments, down for the bottom ones.
    float VerticalShift(float dy) const;

    Align align = Align::MiddleRight;
    Vector2 addtionalPosition;
    Vector2 letterSize;
    std::string usingLetters;
    std::string lastText;
    std::unordered_map<char16_t, Letter> letterSources;
    std::vector<Letter> letters;

    REFLECT(PsdLayerSpriteFont, Component, align, addtionalPosition, letterSize, usingLetters, text)
};

/// A sprite-letter label whose letters are scaled to one font size and set side by side by their own widths. It can
/// shrink the text to a width, and drops the characters it has no letter for.
class PsdLayerSpriteFontProportional : public PsdLayerSpriteFont {
public:
    class ProportionalLetter {
    public:
        ProportionalLetter() = default;
        ProportionalLetter(char16_t letter, Ref<Engine::Sprite> sprite);

        void SetColor(const Color& newColor) { color = newColor; }
        void SetDepth(int depth);
        float Width() const;
        float Height() const;
        Vector2 Size() const;
        Ref<SceneObject> GameObject() const;
        Ref<SceneObject> Transform() const { return GameObject(); }

        /// A hidden copy beside this one, with its place, scale and sprite colour.
        ProportionalLetter Clone() const;
        /// Shows the other letter's picture at this font size, tinted by `color`.
        void Update(const ProportionalLetter& newLetter, float fontSize);
        void Destroy();

        char16_t letter = 0;
        Ref<Engine::Sprite> sprite;
        Color color{0, 0, 0, 0};
    };

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    float XPitch() const { return m_XPitch; }
    void SetXPitch(float pitch);
    const Color& FontColor() const { return m_FontColor; }
    /// Reaches the shown letters at the next layout.
    void SetFontColor(const Color& color);
    int Depth() const { return m_Depth; }
    /// Only letters made afterwards take it.
    void SetDepth(int depth);

    void OnStarted() override;
    void OnFrame() override;

    const std::vector<ProportionalLetter>& ShownLetters() const { return m_Letters; }

private:
    float m_FontSize = 0;
    float m_XPitch = 0;
    Color m_FontColor{1, 1, 1, 1};
    std::string m_LastText;
    std::unordered_map<char16_t, ProportionalLetter> m_LetterSources;
    std::vector<ProportionalLetter> m_Letters;
    bool m_fitWidthSize = false;
    int32_t m_limitWidthSize = 100;
    int32_t m_Depth = 0;
    bool m_ForceUpdate = false;

    REFLECT(PsdLayerSpriteFontProportional, PsdLayerSpriteFont, m_FontSize, m_XPitch, m_FontColor, m_fitWidthSize,
            m_limitWidthSize, m_Depth, m_ForceUpdate)
};

}  // namespace Korvex
