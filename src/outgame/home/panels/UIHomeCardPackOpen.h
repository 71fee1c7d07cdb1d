#pragma once

#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"

namespace Engine {
class Widget;
}

namespace Korvex {

class UICardPackGet;

/// The two card-pack sequences of the hub's boot, each behind a full-screen mask: the dialogs of the packs the user
/// last got, and the opening of every pack whose opener is ready.
///
/// A refused or incomplete answer to an opening ends the sequence with the pack kept, so that booting goes on.
class UIHomeCardPackOpen final : public Component {
public:
    static constexpr float kMaskFadeSeconds = 0.3f;
    static constexpr const char* kPackGetTemplate = "Prefabs/UI/UICardPackGet";

    using OpenCallback = Callback<void(const CardPackModel&, const DrawCharaGachaModel&)>;

    /// Fades the mask in, then opens the ready packs one after another; `onFinish` once none is left.
    void SetupCardOpen(Action onFinish);
    void OpenCardPack();
    /// Asks the server to open the pack of an opener. On success the pack is gone from the user's packs, the openers
    /// are the server's, and `onComplete` gets the pack's master row and the draw; otherwise `onError` runs and the
    /// user's packs stay as they were.
    static void RequestPackOpenPack(int number, OpenCallback onComplete, Action onError);

    /// The dialogs of the packs last got, one after another; `onFinish` after the last.
    void SetupPackGet(Action onFinish);
    void PackGet();
    void Reset();
    /// The pack at `index` becomes the one given in its place; an unknown one leaves it as it was.
    void ReplaceWithExchangePack(size_t index, int exchangeId);

    const std::vector<CardPackModel>& PackList() const { return m_PackList; }
    int PackIndex() const { return m_PackIdx; }
    Ref<UICardPackGet> CurrentPackGet() const { return m_UIPackGet; }

private:
    void FadeMask(float from, float to, Action onEnd);
    void EndOpening();
    void OnPackGetClosed();
    void FinishPackGet();
    Routine OpeningSequence(CardPackModel pack, DrawCharaGachaModel result);

    Ref<Engine::Widget> m_mask;
    Action m_onOpenFinish;
    Action m_onGetFinish;
    Ref<UICardPackGet> m_UIPackGet;
    std::vector<CardPackModel> m_PackList;
    int m_PackIdx = 0;

    REFLECT(UIHomeCardPackOpen, Component, m_mask)
};

}  // namespace Korvex
