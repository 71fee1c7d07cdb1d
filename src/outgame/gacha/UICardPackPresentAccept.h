#pragma once

#include <vector>

#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The presentations of card packs received as presents: a pack opened, packs added, a scoutman placed and scout
/// points gathered. Not built yet: `Instantiate` makes none.
class UICardPackPresentAccept final : public KuiPanel {
public:
    static Ref<UICardPackPresentAccept> Instantiate(Ref<SceneObject> parent, int panelDepth);

    void OpenPresentPack(const std::vector<CardPackModel>& cardPacks, const std::vector<DrawCharaGachaModel>& results,
                         Action onComplete);
    void PackGet(const std::vector<UserCardPackModel>& addCardPacks, const std::vector<UserPackOpenerModel>& newOpeners,
                 Action onComplete);
    void PlayGetAtachScout(const std::vector<UserPackOpenerModel>& newOpeners, Action onComplete);
    void PlaySpGet(const std::vector<UserCardPackModel>& newCardPacks, int spPoint, Action onComplete);
    void Close();

protected:
    void Initialize() override {}

    REFLECT(UICardPackPresentAccept, KuiPanel)
};

}  // namespace Korvex
