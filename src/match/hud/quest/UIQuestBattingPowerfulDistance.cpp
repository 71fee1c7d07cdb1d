/*
 * Flies the letters of a distance in, holds them and flies them out, and also keeps a small combo
 * counter. SetScore has to come before PlayIn, since the routine measures the text to know how
 * many letter objects to wait for. From there the sequences chain through their kill callbacks:
 * the end of the fly-in starts PlayOut, and the end of that runs OnFlyOutEnd, which resets the
 * text and hides the panel. m_AnimationSequence holds the sequence in progress, so that Hide can
 * cut it short.
 */
#include "src/match/hud/quest/UIQuestBattingPowerfulDistance.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UIQuestBattingPowerfulDistance)
REGISTER(UIQuestBattingCombo)

using namespace Engine::Tweens;

void UIQuestBattingPowerfulDistance::Initialize() {
    if (!m_SpriteFontMeter) return;
    Vector3 position = m_SpriteFontMeter->Object().LocalPosition();
    // Parks the meter one screen offset to the left; PlayInRoutine then moves the letters, not the
    // meter, by the same 960 to bring them into view.
    position.x = -OffScreenX;
    m_SpriteFontMeter->Object().SetLocalPosition(position);
}

void UIQuestBattingPowerfulDistance::SetScore(int dispValue) {
    if (m_SpriteFontMeter) m_SpriteFontMeter->text = Format("{0}m", dispValue);
}

void UIQuestBattingPowerfulDistance::PlayIn() {
    // A call during a run is ignored until OnFlyOutEnd or Hide lowers the flag.
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    StartRoutine(PlayInRoutine());
}

Routine UIQuestBattingPowerfulDistance::PlayInRoutine() {
    if (!m_SpriteFontMeter) co_return;
    const Ref<PsdLayerSpriteFont> font = m_SpriteFontMeter;
    // The font builds its letter objects some time after its text is set, so the routine waits
    // until there is one per UTF-16 unit: "123m" needs 4 + 11 = 15 children.
    const int needed = static_cast<int>(Engine::Text::ToUtf16(font->text).size()) + AnimationTransformChildIndexOffset;
    while (font && font->Object().ChildCount() < needed) co_await NextFrame();
    // The font may have gone during the wait, so it is tested again before use.
    if (!font) co_return;

    Engine::Sequence sequence = NewSequence().SetTarget(Ref<Referable>(this));
    if (m_SpriteEffectLine) {
        const Ref<SceneObject> line(&m_SpriteEffectLine->Object());
        const float half = (static_cast<float>(m_SpriteEffectLine->Width()) + OffScreenX) / 2.0f;
        Vector3 position = line->LocalPosition();
        position.x = -half;
        line->SetLocalPosition(position);
        sequence = sequence.Append(LocalMoveX(line, half, 0.5f));
    }
    // Appended after the sweep, so the sound comes at 0.5 s, or at once when there is no line.
    sequence = sequence.AppendCallback([] {
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Quest::DistancePoint, 1.0f, false);
    });
    SceneObject& root = font->Object();
    int a = 0;
    // Runs from the last child to the first letter, with a counting the delay: for "123m" the m
    // starts at 0 s, the 3 at 0.075 s and the 1 at 0.225 s. Insert takes absolute times, so the
    // letters fly during the sweep rather than after it.
    for (int i = root.ChildCount() - 1; i >= AnimationTransformChildIndexOffset; --i, ++a) {
        const Ref<SceneObject> letter = root.Child(i);
        // Flattened to zero height, so that the letter unfolds as it moves.
        letter->SetLocalScale(Vector3(1, 0, 1));
        const float at = static_cast<float>(a) * AnimationInterval;
        sequence =
            sequence.Insert(at, ScaleY(letter, 1.0f, ScalingAndMoveAnimationTime))
                .Insert(at, LocalMoveX(letter, letter->LocalPosition().x + OffScreenX, ScalingAndMoveAnimationTime))
                .Insert(
                    at + ScalingAndMoveAnimationTime,
                    ScaleY(letter, ScalingAnimationValue, ScalingAnimationTime).SetLoops(2, Engine::LoopType::Yoyo));
    }
    // The hold counts from the end of the longest part. With four letters the last one settles at
    // 0.225 + 0.2 + 0.1 = 0.525 s, and the fly-out starts at 1.625 s.
    sequence = sequence.AppendInterval(1.1f).OnKill(Bind(this, [this] { PlayOut(); }));
    m_AnimationSequence = sequence;
}

void UIQuestBattingPowerfulDistance::PlayOut() {
    Engine::Sequence sequence = NewSequence().SetTarget(Ref<Referable>(this));
    if (m_SpriteFontMeter) {
        SceneObject& root = m_SpriteFontMeter->Object();
        int a = 0;
        for (int i = root.ChildCount() - 1; i >= AnimationTransformChildIndexOffset; --i, ++a) {
            // Each letter stretches and springs back within 0.1 s (two loops of 0.05 s), then
            // flattens while moving another 960 to the right from where it stands now.
            const Ref<SceneObject> letter = root.Child(i);
            const float at = static_cast<float>(a) * AnimationInterval;
            sequence =
                sequence
                    .Insert(
                        at,
                        ScaleY(letter, ScalingAnimationValue, ScalingAnimationTime).SetLoops(2, Engine::LoopType::Yoyo))
                    .Insert(at + 0.1f, ScaleY(letter, 0.0f, ScalingAndMoveAnimationTime))
                    .Insert(at + 0.1f,
                            LocalMoveX(letter, letter->LocalPosition().x + OffScreenX, ScalingAndMoveAnimationTime));
        }
    }
    sequence = sequence.OnKill(Bind(this, [this] { OnFlyOutEnd(); }));
    m_AnimationSequence = sequence;
}

void UIQuestBattingPowerfulDistance::OnFlyOutEnd() {
    m_IsPlaying = false;
    // Emptied before Hide() below, which would otherwise kill the sequence that is just ending.
    m_AnimationSequence = {};
    if (m_SpriteFontMeter) {
        // The old letters end flat and far from their layout, so the text is cut to one letter and
        // rebuilt before another run counts the children.
        m_SpriteFontMeter->text = "m";
        m_SpriteFontMeter->OnFrame();  // the letters are rebuilt at once
    }
    Hide();
}

void UIQuestBattingPowerfulDistance::Hide() {
    // Killing the fly-in starts the fly-out unseen; it ends as usual, with another hide.
    const Engine::Sequence running = m_AnimationSequence;
    // Must be emptied before the kill: the kill callback may run PlayOut, which stores its new
    // sequence in this same member.
    m_AnimationSequence = {};
    m_IsPlaying = false;
    if (running) running.Kill();
    KuiPanel::Hide();
}

void UIQuestBattingCombo::SetCount(int count) {
    if (m_numFont) m_numFont->text = std::to_string(count);
    // The number is written for any count, but the counter appears from 2 on; Show passes 0 and so
    // starts with it hidden.
    if (m_countRoot) m_countRoot->SetActive(count > 1);
}

void UIQuestBattingCombo::Show() {
    KuiPanel::Show();
    SetCount(0);
}

}  // namespace Korvex
