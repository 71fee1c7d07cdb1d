/*
 * Turns the stored coin detail into a list of rows with a total, and closes through the dialog
 * animation. Setup clears old rows, parses the texts of each entry and lets each row fill its own
 * labels. The dialog keeps the rows it made in m_medalItems, so that the next Setup or its own
 * destruction can remove them.
 */
#include "src/match/hud/results/UIInGamePvpResultMedalDialog.h"

#include <charconv>

#include "engine/widgets/Label.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"

namespace Korvex {

REGISTER(UIInGamePvpResultMedalItem)
REGISTER(UIInGamePvpResultMedalDialog)

namespace {

/// A decimal, or 0 for a text that is not one.
int Parse(const std::string& text) {
    int value = 0;
    // The parse must consume the whole text: "12" gives 12, while "12a", an empty text and a
    // number too large for int all give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void UIInGamePvpResultMedalItem::Setup(const std::string& name, int count, int coin) {
    if (m_detail) m_detail->SetText(name);
    if (m_num) m_num->SetText(std::to_string(count));
    if (m_coinNum) m_coinNum->SetText("+" + std::to_string(coin));
}

void UIInGamePvpResultMedalDialog::DestroyItems() {
    for (const Ref<UIInGamePvpResultMedalItem>& item : m_medalItems) {
        if (item) Destroy(Ref<SceneObject>(item->Object()));
    }
    m_medalItems.clear();
}

void UIInGamePvpResultMedalDialog::Setup(Action onClose) {
    DestroyItems();
    int rows = 0;
    int total = 0;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (const auto* detail = InGamePvpResultManager::GetCoinDetail(); detail && resources) {
        for (const auto& [key, values] : *detail) {
            // An entry holds count, coins and name in that order. {"3", "150", name} becomes a row
            // with 3 and +150; one whose coins are 0, negative or unreadable gets no row and adds
            // nothing to the total.
            if (values.size() != 3) continue;
            const int coin = Parse(values[1]);
            if (coin <= 0) continue;
            const Ref<UIInGamePvpResultMedalItem> item = resources->Instantiate<UIInGamePvpResultMedalItem>(
                IO::Category::UI, UIInGamePvpResultMedalItem::kTemplate, m_medalItemRoot);
            if (!item) continue;
            SceneObject& row = item->Object();
            // The offset counts rows already placed, so skipped entries leave no gap: the third
            // row stands at y = -100.
            row.SetLocalPosition({0, -kRowPitch * static_cast<float>(rows), 0});
            row.SetLocalRotation(Quaternion::Identity);
            row.SetLocalScale({1, 1, 1});
            // A count that is not a decimal shows as 0.
            item->Setup(values[2], Parse(values[0]), coin);
            m_medalItems.push_back(item);
            total += coin;
            ++rows;
        }
    }
    if (m_totalNum) m_totalNum->SetText("+" + std::to_string(total));
    if (m_medalItemRoot && m_medalItemRoot->Parent()) {
        if (const Ref<Engine::ScrollView> scroll = m_medalItemRoot->Parent()->GetComponent<Engine::ScrollView>()) {
            // Seven rows fit, so scrolling starts with the eighth.
            scroll->SetEnabled(rows > kRowsInView);
        }
    }
    if (const Ref<DialogAnimationHelper> animation = GetComponent<DialogAnimationHelper>()) {
        animation->Play(false, {});
    }
    m_onClose = std::move(onClose);
}

void UIInGamePvpResultMedalDialog::OnPushClose() {
    // The dialog is already hidden when m_onClose runs.
    const Action closed = Bind(this, [this] {
        Object().SetActive(false);
        if (m_onClose) m_onClose();
    });
    const Ref<DialogAnimationHelper> animation = GetComponent<DialogAnimationHelper>();
    PlayBackOrCall(animation, closed);
}

void UIInGamePvpResultMedalDialog::OnDestroyed() {
    DestroyItems();
}

}  // namespace Korvex
