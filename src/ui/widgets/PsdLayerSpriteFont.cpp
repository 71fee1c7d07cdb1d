/*
 * Draws a text as a row of sprites, either at a fixed advance or by scaled widths. On start both
 * labels gather the sprites below them, pair them in name order with the characters of the letter
 * set, and hide them as sources. The frame step compares the text with the last one handled. On a
 * change to a text it can draw, it leaves out characters without a source, clones or destroys
 * shown letters until the counts match, and then gives each its picture and place.
 */
#include "src/ui/widgets/PsdLayerSpriteFont.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(PsdLayerSpriteFont, PsdLayerSpriteFontProportional)

namespace {

std::string NameOf(char16_t letter) {
    return Engine::Text::FromUtf16(std::u16string_view(&letter, 1));
}

/// The copy of a letter's sprite object beside it, hidden as its source is.
Ref<Engine::Sprite> CopySprite(const Ref<Engine::Sprite>& sprite) {
    SceneObject& original = sprite->Object();
    const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(&original), original.Parent());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalScale(original.LocalScale());
    // The copy stands upright even when its source is turned; only position and scale are carried
    // over.
    copy->SetLocalRotation(Quaternion::Identity);
    return copy->GetComponent<Engine::Sprite>();
}

/// The other sprite's picture, at its own size, on this sprite's object renamed for the character.
void TakePicture(Engine::Sprite& sprite, char16_t letter, const Engine::Sprite& source) {
    sprite.Object().SetName(NameOf(letter));
    sprite.SetAtlas(source.Atlas());
    sprite.SetSpriteName(source.SpriteName());
    // The size comes last, because it is taken from the picture that the atlas and sprite name
    // have just selected.
    sprite.FitContent();
}

}  // namespace

// Letters

PsdLayerSpriteFont::Letter::Letter(char16_t letter, Ref<Engine::Sprite> sprite) : letter(letter), sprite(sprite) {
    // Sources and clones both pass through here, so a clone stays invisible until Update gives it
    // a picture.
    sprite->Object().SetActive(false);
}

Ref<SceneObject> PsdLayerSpriteFont::Letter::GameObject() const {
    return Ref<SceneObject>(&sprite->Object());
}

Vector2 PsdLayerSpriteFont::Letter::Size() const {
    return sprite->Size();
}

PsdLayerSpriteFont::Letter PsdLayerSpriteFont::Letter::Clone() const {
    return Letter(letter, CopySprite(sprite));
}

// Takes over the character and picture but not the position, so a shown letter can be reused for
// another character and its place is left to the caller.
void PsdLayerSpriteFont::Letter::Update(const Letter& newLetter) {
    letter = newLetter.letter;
    TakePicture(*sprite, letter, *newLetter.sprite);
    sprite->Object().SetActive(true);
}

void PsdLayerSpriteFont::Letter::Destroy() {
    DestroyImmediate(GameObject());
}

PsdLayerSpriteFontProportional::ProportionalLetter::ProportionalLetter(char16_t letter, Ref<Engine::Sprite> sprite)
    : letter(letter), sprite(sprite) {
    sprite->Object().SetActive(false);
}

void PsdLayerSpriteFontProportional::ProportionalLetter::SetDepth(int depth) {
    sprite->SetDepth(depth);
}

float PsdLayerSpriteFontProportional::ProportionalLetter::Width() const {
    return static_cast<float>(sprite->Width());
}

float PsdLayerSpriteFontProportional::ProportionalLetter::Height() const {
    return static_cast<float>(sprite->Height());
}

Vector2 PsdLayerSpriteFontProportional::ProportionalLetter::Size() const {
    return sprite->Size();
}

Ref<SceneObject> PsdLayerSpriteFontProportional::ProportionalLetter::GameObject() const {
    return Ref<SceneObject>(&sprite->Object());
}

// The tint in `color` is not copied and starts out fully transparent, so the caller has to set it
// before Update.
PsdLayerSpriteFontProportional::ProportionalLetter PsdLayerSpriteFontProportional::ProportionalLetter::Clone() const {
    ProportionalLetter copy(letter, CopySprite(sprite));
    copy.sprite->SetColor(sprite->GetColor());
    return copy;
}

void PsdLayerSpriteFontProportional::ProportionalLetter::Update(const ProportionalLetter& newLetter, float fontSize) {
    letter = newLetter.letter;
    TakePicture(*sprite, letter, *newLetter.sprite);
    // TakePicture has just reset the sprite to its own size, so repeated updates never scale an
    // already scaled letter. A 20 by 40 picture at font size 30 becomes 15 by 30.
    const float height = Height();
    // A picture without height cannot be scaled to the font; it keeps its width rather than taking an undefined one.
    const float width = height > 0 ? std::trunc(Width() * (fontSize / height)) : Width();
    sprite->SetSize(static_cast<int>(width), static_cast<int>(std::trunc(fontSize)));
    // The tint multiplies the source's own colour, so a white tint leaves the picture as it was
    // drawn.
    sprite->SetColor(color * newLetter.sprite->GetColor());
    sprite->Object().SetActive(true);
}

void PsdLayerSpriteFontProportional::ProportionalLetter::Destroy() {
    DestroyImmediate(GameObject());
}

// Shared set-up

std::vector<Ref<Engine::Sprite>> PsdLayerSpriteFont::SortedSources() const {
    std::vector<Ref<Engine::Sprite>> sources = Object().GetComponentsInChildren<Engine::Sprite>(Inactive::Include);
    // Names compare as plain strings, so "n10" comes before "n2". The stable sort keeps sprites of
    // equal name in the order in which they were found.
    std::stable_sort(sources.begin(), sources.end(), [](const Ref<Engine::Sprite>& a, const Ref<Engine::Sprite>& b) {
        return a->Object().Name() < b->Object().Name();
    });
    return sources;
}

void PsdLayerSpriteFont::TakeLetterSetFrom(const std::vector<Ref<Engine::Sprite>>& sources) {
    // A letter set that is already filled wins over the names.
    if (!usingLetters.empty()) return;
    std::u16string set;
    for (const Ref<Engine::Sprite>& source : sources) {
        const std::u16string name = Engine::Text::ToUtf16(source->Object().Name());
        // The last character of a name is its letter: sources "n0", "n1" and "n2" give the set
        // "012". The set follows the order of the sources, which lets the start step pair the two
        // by index.
        if (!name.empty()) set.push_back(name.back());
    }
    usingLetters = Engine::Text::FromUtf16(set);
}

void PsdLayerSpriteFont::GrowLetterSize(Vector2 size) {
    // Each side grows by itself, so the cell can take its width from one letter and its height
    // from another.
    letterSize = {std::max(letterSize.x, size.x), std::max(letterSize.y, size.y)};
}

bool PsdLayerSpriteFont::AlignsCentre() const {
    return align == Align::Top || align == Align::Middle || align == Align::Bottom;
}

bool PsdLayerSpriteFont::AlignsRight() const {
    return align == Align::TopRight || align == Align::MiddleRight || align == Align::BottomRight;
}

bool PsdLayerSpriteFont::AlignsTop() const {
    return align == Align::TopLeft || align == Align::Top || align == Align::TopRight;
}

bool PsdLayerSpriteFont::AlignsBottom() const {
    return align == Align::BottomLeft || align == Align::Bottom || align == Align::BottomRight;
}

float PsdLayerSpriteFont::VerticalShift(float dy) const {
    if (AlignsBottom()) return -dy;
    if (AlignsTop()) return dy;
    return 0;
}

// Fixed advance

void PsdLayerSpriteFont::OnStarted() {
    // The shown letters are children of the same parent as the first source. They must be gone
    // before SortedSources runs, or they would be gathered as sources themselves.
    for (Letter& shown : letters) shown.Destroy();
    letters.clear();
    const std::vector<Ref<Engine::Sprite>> sources = SortedSources();
    letterSources.clear();
    letters.clear();
    TakeLetterSetFrom(sources);
    // Decided before the loop, because the first source makes the size non-zero and the later ones
    // could then no longer widen the cell. A size that was already set is kept.
    const bool sizeUnset = letterSize.x == 0 && letterSize.y == 0;
    const std::u16string set = Engine::Text::ToUtf16(usingLetters);
    size_t made = 0;
    for (const Ref<Engine::Sprite>& source : sources) {
        // With the set "01" and three sources, the third gets no letter and is only hidden. A
        // character beyond the last source gets no entry, and OnFrame leaves it out.
        if (made < set.size()) {
            letterSources[set[made]] = Letter(set[made], source);
            if (sizeUnset) GrowLetterSize({static_cast<float>(source->Width()), static_cast<float>(source->Height())});
            ++made;
        }
        source->Object().SetActive(false);
    }
}

void PsdLayerSpriteFont::OnFrame() {
    if (text == lastText) return;
    // Remembered before the checks below, so a text with missing characters is reported once and
    // not in every frame.
    lastText = text;
    if (text.empty()) return;
    const std::u16string set = Engine::Text::ToUtf16(usingLetters);
    // The first letter of the set is the model for new copies and gives the row its origin, so
    // nothing can be laid out without it.
    if (set.empty() || !letterSources.contains(set[0])) return;

    // A character without a letter would have nothing to draw it; it is left out, as the proportional label does.
    std::u16string shown;
    for (const char16_t character : Engine::Text::ToUtf16(text)) {
        if (letterSources.contains(character)) {
            shown.push_back(character);
        } else {
            Engine::Log::Error(Describe() + " has not '" + NameOf(character) + "'");
        }
    }
    if (shown.empty()) return;

    const Letter& model = letterSources.at(set[0]);
    const size_t count = shown.size();
    while (letters.size() < count) letters.push_back(model.Clone());
    // Surplus letters go from the end; the others keep their index and are reused with new
    // pictures.
    while (letters.size() > count) {
        letters.back().Destroy();
        letters.pop_back();
    }

    const Vector3 origin = model.sprite->Object().LocalPosition();
    // The distance from the first letter to the last, one advance less than the count. With cells
    // 20 wide, three letters and an origin of 0, the span is 40: centred letters stand at -20, 0
    // and 20, right-aligned ones at -40, -20 and 0.
    const float span = letterSize.x * static_cast<float>(count - 1);
    float x = origin.x;
    if (AlignsCentre()) x = origin.x - span * 0.5f;
    if (AlignsRight()) x = origin.x - span;
    for (size_t i = 0; i < count; ++i) {
        const Letter& source = letterSources.at(shown[i]);
        SceneObject& object = letters[i].sprite->Object();
        if (count >= 2) {
            object.SetLocalPosition({addtionalPosition.x + x, addtionalPosition.y + origin.y, origin.z});
        } else {
            // A single character stands where its own source was placed, without the horizontal
            // alignment or the additional position.
            object.SetLocalPosition(source.sprite->Object().LocalPosition());
        }
        letters[i].Update(source);
        // Half the height that the picture leaves free in the cell. A 30 high letter in a 40 high
        // cell moves 5 up for the top alignments, 5 down for the bottom ones, and stays put for
        // the middle ones.
        const float dy = (letterSize.y - source.Size().y) * 0.5f;
        Vector3 position = object.LocalPosition();
        position.y += VerticalShift(dy);
        object.SetLocalPosition(position);
        x += letterSize.x;
    }
}

// Proportional

void PsdLayerSpriteFontProportional::OnStarted() {
    for (ProportionalLetter& shown : m_Letters) shown.Destroy();
    m_Letters.clear();
    const std::vector<Ref<Engine::Sprite>> sources = SortedSources();
    m_LetterSources.clear();
    m_Letters.clear();
    TakeLetterSetFrom(sources);
    const std::u16string set = Engine::Text::ToUtf16(usingLetters);
    size_t made = 0;
    for (const Ref<Engine::Sprite>& source : sources) {
        if (made < set.size()) {
            m_LetterSources[set[made]] = ProportionalLetter(set[made], source);
            // Unlike the fixed-advance label, this one grows the cell even when a size was set, so
            // no source is larger than the cell.
            GrowLetterSize({static_cast<float>(source->Width()), static_cast<float>(source->Height())});
            ++made;
        }
        source->Object().SetActive(false);
    }
    // This has to follow the loop, since a font size of 0 takes the finished cell height.
    if (m_FontSize == 0) m_FontSize = std::trunc(letterSize.y);
}

void PsdLayerSpriteFontProportional::OnFrame() {
    // The flag lets a changed size, pitch or colour through while the text stays the same.
    if (!m_ForceUpdate && text == m_LastText) return;

    std::u16string kept;
    for (const char16_t character : Engine::Text::ToUtf16(text)) {
        if (m_LetterSources.contains(character)) {
            kept.push_back(character);
        } else {
            Engine::Log::Error(Describe() + " has not '" + NameOf(character) + "'");
        }
    }
    m_LastText = Engine::Text::FromUtf16(kept);
    // The reduced text is written back so that the next comparison matches. If "1x2" stayed in
    // `text` while "12" was remembered, every frame would lay out the row and log the missing
    // character again.
    text = m_LastText;

    if (kept.empty()) {
        for (ProportionalLetter& shown : m_Letters) shown.Destroy();
        m_Letters.clear();
        return;
    }

    const std::u16string set = Engine::Text::ToUtf16(usingLetters);
    // A kept character proves that at least one source was paired, and pairing starts with the
    // first character of the set, so this lookup finds an entry.
    const ProportionalLetter& model = m_LetterSources.at(set[0]);
    while (m_Letters.size() < kept.size()) {
        ProportionalLetter added = model.Clone();
        added.color = m_FontColor;
        added.SetDepth(m_Depth);
        m_Letters.push_back(added);
    }
    while (m_Letters.size() > kept.size()) {
        m_Letters.back().Destroy();
        m_Letters.pop_back();
    }

    // The first pass sizes the letters at the full font size to learn their summed width, without
    // the pitch. If that is 150 against a limit of 100, the second pass repeats the update at two
    // thirds of the size, so 30 becomes 20.
    float sum = 0;
    for (size_t i = 0; i < m_Letters.size(); ++i) {
        m_Letters[i].Update(m_LetterSources.at(kept[i]), m_FontSize);
        sum += m_Letters[i].Width();
    }
    const float limit = static_cast<float>(m_limitWidthSize);
    if (m_fitWidthSize && sum > limit) {
        for (size_t i = 0; i < m_Letters.size(); ++i) {
            m_Letters[i].Update(m_LetterSources.at(kept[i]), m_FontSize * limit / sum);
        }
    }

    // Every letter takes its width plus one pitch, the last one included. Widths 10 and 20 with
    // pitch 2 total 34; centred, the row starts at -17 and the letters stand at -11 and 6.
    float total = 0;
    for (const ProportionalLetter& shown : m_Letters) total += shown.Width() + m_XPitch;
    float t = 0;
    if (AlignsCentre()) t = -total * 0.5f;
    if (AlignsRight()) t = -total;
    // All letters are given the same font size, so one shift serves the whole row.
    const float dy = (letterSize.y - m_FontSize) * 0.5f;
    for (ProportionalLetter& shown : m_Letters) {
        const float w = shown.Width();
        shown.sprite->Object().SetLocalPosition(
            {addtionalPosition.x + t + (w + m_XPitch) * 0.5f, addtionalPosition.y + VerticalShift(dy), 0});
        t += w + m_XPitch;
    }
    m_ForceUpdate = false;
}

// An unchanged value returns early, so setting it repeatedly causes no new layout; a new one takes
// effect in the next OnFrame.
void PsdLayerSpriteFontProportional::SetFontSize(float size) {
    if (size == m_FontSize) return;
    m_FontSize = size;
    m_ForceUpdate = true;
}

void PsdLayerSpriteFontProportional::SetXPitch(float pitch) {
    if (pitch == m_XPitch) return;
    m_XPitch = pitch;
    m_ForceUpdate = true;
}

void PsdLayerSpriteFontProportional::SetFontColor(const Color& color) {
    if (color == m_FontColor) return;
    m_ForceUpdate = true;
    m_FontColor = color;
    // Update reads the tint from each letter, so those already shown need the new colour too;
    // later clones get it from m_FontColor.
    for (ProportionalLetter& shown : m_Letters) shown.SetColor(color);
}

void PsdLayerSpriteFontProportional::SetDepth(int depth) {
    if (depth == m_Depth) return;
    m_Depth = depth;
    m_ForceUpdate = true;
}

}  // namespace Korvex
