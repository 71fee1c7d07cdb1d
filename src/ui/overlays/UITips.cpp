/*
 * Draws one of the tips whose time window is open and shows it as a looping carousel of six pages,
 * or of six cards for the pack news. StartTips clears the last opening's content; SetTips or
 * SetPackNews then makes the copies and starts a routine that reveals them some frames later. When
 * the scroll view reports a centred item, a handler lays the others out around it, so that the row
 * has no end. Both carousels share m_pageIdx and m_oneLoopIdx as their position.
 */
#include "src/ui/overlays/UITips.h"

#include <limits>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIHomeLeagueCard.h"
#include "src/ui/overlays/UIHomeLeaguePageDot.h"
#include "src/ui/widgets/helpers/UIScrollViewSwipeSound.h"

namespace Korvex {

REGISTER(UITipsParts)
REGISTER(UITips)

namespace {

constexpr const char* kPackNews = "PackNews";
constexpr int kDepth = 10013;
constexpr int kLayer = 29;
// Half of TIPS_NUM, because the six cards are three picks shown twice. The dot is the page index
// modulo this, so pages 1 and 4 both light dot 1.
constexpr int kCardDots = 3;

/// The master texts write line breaks as a backslash and an n.
std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

/// Every panel inside the copy draws at the tips' depth, and every object is on the overlay layer.
void JoinOverlay(Ref<SceneObject> object) {
    for (const Ref<Engine::Panel>& panel : object->GetComponentsInChildren<Engine::Panel>(Inactive::Include)) {
        panel->SetDepth(kDepth);
    }
    ExtensionMethod::SetLayer(object, kLayer, true);
}

// Returns null when there is no resource manager or the copy fails. Callers store the resulting
// null in their vectors all the same, because an item's place there is its page number.
Ref<SceneObject> Copy(const std::string& path, Ref<SceneObject> parent, Vector3 position) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> copy = resources ? resources->InstantiateSceneObject(path, parent) : nullptr;
    if (!copy) return nullptr;
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(Quaternion::Identity);
    copy->SetLocalScale(Vector3::One);
    JoinOverlay(copy);
    return copy;
}

// Before and After give the neighbours on a ring of six: page 0 lies between 5 and 1. The 5 in
// both is TIPS_NUM - 1 written out and has to change with it.
int Before(int index) {
    return index == 0 ? 5 : index - 1;
}

int After(int index) {
    return index == 5 ? 0 : index + 1;
}

void RepositionGrid(Ref<SceneObject> root) {
    if (!root) return;
    if (const Ref<Engine::Grid> grid = root->GetComponent<Engine::Grid>()) grid->RequestReposition();
}

}  // namespace

// Pages

void UITipsParts::Set(int idx, std::shared_ptr<Engine::Texture> texture, const std::string& text) {
    m_idx = idx;
    if (m_tipsTexture) {
        m_tipsTexture->SetMainTexture(std::move(texture));
        // Stays off until TipsRoutine calls Show on the pages together, so that no page appears
        // ahead of the others.
        m_tipsTexture->Object().SetActive(false);
    }
    if (m_tipsText) {
        m_tipsText->SetText(text);
        m_tipsText->Object().SetActive(false);
    }
}

void UITipsParts::Show() {
    if (m_tipsTexture) m_tipsTexture->Object().SetActive(true);
    if (m_tipsText) m_tipsText->Object().SetActive(true);
}

// Starting and ending

size_t UITips::PickByWeight(const std::vector<const TipsModel*>& tips, uint32_t u) {
    // Walks the running sum and stops at the first tip whose share reaches past u. With weights
    // 10, 30 and 60, u = 9 gives 0, u = 10 and u = 39 give 1, and u = 40 gives 2.
    uint64_t sum = 0;
    for (size_t position = 0; position < tips.size(); ++position) {
        if (u < sum + tips[position]->weight) return position;
        sum += tips[position]->weight;
    }
    return 0;
}

// The panel is shown even when no tip is eligible; its content then stays hidden, because no
// routine is started to reveal it.
void UITips::StartTips() {
    if (m_ManualRoot && m_ManualRoot->ActiveSelf()) return;

    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const bool showCabinets = global && global->showCabinets();
    std::vector<const TipsModel*> models;
    uint64_t total = 0;
    if (global) {
        const Ref<TimeManager> time = TimeManager::I();
        for (const TipsModel& tip : global->TipsList()) {
            const Engine::DateTime now = time ? time->now() : Time::Now();
            // Both ends count as inside: a tip is still eligible at exactly startAt and exactly
            // endAt.
            if (now < tip.startAt || now > tip.endAt) continue;
            if (tip.fileName == kPackNews && !showCabinets) continue;
            // These pointers lead into the list from TipsList, which must stay unchanged until
            // SetTips has copied its pages. Leaving out weight 0 does not alter the total, so it
            // still matches the sum that PickByWeight walks.
            if (tip.weight != 0) models.push_back(&tip);
            total += tip.weight;
        }
    }
    // The draw is an integer below the total, so that each tip gets exactly its weight's share.
    const TipsModel* drawn = nullptr;
    size_t position = 0;
    if (!models.empty() && total > 0) {
        // The draw works on ints, so a larger total is cut to the int maximum before the cast.
        const int clamped = static_cast<int>(std::min<uint64_t>(total, std::numeric_limits<int>::max()));
        position = PickByWeight(models, static_cast<uint32_t>(Engine::Random::Range(0, clamped)));
        drawn = models[position];
    }

    // The routine stops first because it uses the arrays and pages removed below; left running, it
    // would resume among the next opening's content.
    StopRoutine();
    ReleaseBundles();
    DestroyPageDot();
    DestroyCard();
    DestroyParts();
    m_tipsTextures.reset();
    m_tipsTexts.reset();
    if (m_contentThips) m_contentThips->SetActive(false);

    if (drawn) {
        const TipsModel chosen = *drawn;
        if (chosen.fileName == kPackNews && showCabinets) {
            SetPackNews(chosen);
        } else {
            const auto packNews = std::find_if(models.begin(), models.end(),
                                               [](const TipsModel* tip) { return tip->fileName == kPackNews; });
            if (packNews != models.end()) models.erase(packNews);
            SetTips(chosen, models, position);
        }
    }
    // The request for cabinets lasts for one opening, whether or not the pack news was drawn.
    if (global) global->SetShowCabinets(false);
    Show();
}

// Hiding comes first because it also stops the routine, which would otherwise wait on or fill
// pages that are being destroyed. The helpers reset their optionals, so a repeated call finds
// nothing to remove.
void UITips::EndTips() {
    Hide();
    ReleaseBundles();
    DestroyPageDot();
    DestroyCard();
    DestroyParts();
    m_tipsTextures.reset();
}

void UITips::Hide() {
    StopRoutine();
    KuiSystemPanel::Hide();
}

void UITips::StopRoutine() {
    m_waitEnumrator.Stop();
    m_waitEnumrator = {};
}

void UITips::OnDestroyed() {
    DestroyPageDot();
    DestroyCard();
    DestroyParts();
}

// Tips

std::vector<Ref<UIHomeLeaguePageDot>> UITips::MakePageDots(int count, Ref<SceneObject> root) {
    std::vector<Ref<UIHomeLeaguePageDot>> dots;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> copy = Copy("Prefabs/UI/UIHomeLeaguePageDot", root, Vector3::Zero);
        const Ref<UIHomeLeaguePageDot> dot = copy ? copy->GetComponent<UIHomeLeaguePageDot>() : nullptr;
        // Reads m_pageIdx, so callers set it to 0 before making the dots; otherwise the last
        // opening's page would be lit.
        if (dot) dot->SetOnOff(i == m_pageIdx);
        dots.push_back(dot);
    }
    return dots;
}

void UITips::SetTips(const TipsModel& model, const std::vector<const TipsModel*>& models, size_t modelIdx) {
    (void)model;  // the drawn tip is the one at `modelIdx`, counted before the pack news left the list
    m_pageIdx = 0;
    m_oneLoopIdx = 0;
    std::vector<TipsModel> pageTips;
    // Takes six tips in a row from modelIdx, wrapping at the end: four tips with modelIdx 2 give
    // 2, 3, 0, 1, 2, 3. The test for an empty list also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < TIPS_NUM && !models.empty(); ++i)
        pageTips.push_back(*models[(modelIdx + i) % models.size()]);

    m_pageDots = MakePageDots(TIPS_NUM, m_tipsPageRoot);
    m_tipsParts.emplace();
    for (int i = 0; i < TIPS_NUM; ++i) {
        const Ref<SceneObject> copy =
            Copy("Prefabs/UI/UITipsParts", m_partsRoot, Vector3(static_cast<float>(i) * SCROLL_WIDTH_PARTS, 0, 0));
        m_tipsParts->push_back(copy ? copy->GetComponent<UITipsParts>() : nullptr);
    }
    RepositionGrid(m_tipsPageRoot);
    // The root outlives the pages, so its components are attached once and kept for later
    // openings. Adding the handler at each opening would run OnCenterParts several times for one
    // centring.
    if (!m_ucocParts && m_partsRoot) {
        m_ucocParts = ExtensionMethod::GetOrAddComponent<Engine::CenterOnChild>(m_partsRoot);
        m_ucocParts->Centered.Add(Bind(this, &UITips::OnCenterParts));
        m_swipeSoundParts = ExtensionMethod::GetOrAddComponent<UIScrollViewSwipeSound>(m_partsRoot);
    }
    m_waitEnumrator = StartRoutine(TipsRoutine(std::move(pageTips)));
}

Routine UITips::TipsRoutine(std::vector<TipsModel> pageTips) {
    co_await NextFrame();
    m_bundleName.emplace(TIPS_NUM);
    m_tipsTextures.emplace(TIPS_NUM);
    m_tipsTexts.emplace(TIPS_NUM);
    for (int i = 0; i < TIPS_NUM && i < static_cast<int>(pageTips.size()); ++i) LoadTips(pageTips[i], i);
    // LoadTips writes a slot's name after its texture and text, so once all six names are there
    // the pages can be filled.
    co_await Until(Bind(this, [this] {
        if (!m_bundleName) return false;
        return std::all_of(m_bundleName->begin(), m_bundleName->end(),
                           [](const auto& name) { return name.has_value(); });
    }));
    if (m_tipsParts && m_tipsTextures && m_tipsTexts) {
        for (int i = 0; i < TIPS_NUM && i < static_cast<int>(m_tipsParts->size()); ++i) {
            if ((*m_tipsParts)[i]) (*m_tipsParts)[i]->Set(i, (*m_tipsTextures)[i], (*m_tipsTexts)[i]);
        }
    }
    if (m_contentThips) m_contentThips->SetActive(true);
    if (m_tips) m_tips->SetActive(true);
    if (m_packNews) m_packNews->SetActive(false);
    // The pages are filled and their root is active, but picture and text stay off for three more
    // frames. Show has to come after Set, which switches both off.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    co_await Until(Bind(this, [this] { return m_tips && m_tips->ActiveSelf(); }));
    if (m_tipsParts) {
        for (const Ref<UITipsParts>& page : *m_tipsParts) {
            if (page) page->Show();
        }
    }
}

void UITips::LoadTips(const TipsModel& model, int i) {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return;
    const std::string bundleName = "Tips/" + model.fileName + "/" + model.fileName;
    const std::string text = model.text;
    bundles->LoadAsync(bundleName, model.fileName + ".png",
                       Bind(this,
                            [this, i, bundleName, text](Engine::AssetPtr asset) {
                                // A load can end after EndTips has reset these arrays; the
                                // callback then leaves without writing, as an empty optional must
                                // not be dereferenced.
                                if (!m_tipsTextures || !m_tipsTexts || !m_bundleName) return;
                                (*m_tipsTextures)[i] = Engine::AssetCast<Engine::Texture>(asset);
                                (*m_tipsTexts)[i] = WithLineBreaks(text);
                                (*m_bundleName)[i] = bundleName;
                            }),
                       Bind(this, [](Network::ErrorCode) {}), {}, PosType::TAIL);
}

void UITips::ReleaseBundles() {
    if (m_bundleName) {
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        for (const std::optional<std::string>& name : *m_bundleName) {
            if (name && bundles) bundles->Release(*name, false);
        }
    }
    m_bundleName.reset();
}

void UITips::DestroyPageDot() {
    if (!m_pageDots) return;
    for (const Ref<UIHomeLeaguePageDot>& dot : *m_pageDots) {
        if (dot) Destroy(dot->Object());
    }
    m_pageDots.reset();
}

void UITips::DestroyCard() {
    if (!m_cards) return;
    for (const Ref<UIHomeLeagueCard>& card : *m_cards) {
        if (card) Destroy(card->Object());
    }
    m_cards.reset();
}

void UITips::DestroyParts() {
    if (!m_tipsParts) return;
    for (const Ref<UITipsParts>& page : *m_tipsParts) {
        if (page) Destroy(page->Object());
    }
    m_tipsParts.reset();
}

// Pack news

void UITips::SetPackNews(const TipsModel& model) {
    m_pageIdx = 0;
    m_oneLoopIdx = 0;
    // Not tested for null here, because StartTips takes this path only when showCabinets is true,
    // which needs an existing manager.
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const CardList& cabinets = global->GachaCabinets();
    const int n = static_cast<int>(cabinets.size());
    std::array<int, TIPS_NUM> picks{};
    if (n > 0) {
        const std::shared_ptr<UserModel>& user = global->User();
        for (int j = 0; j < n; ++j) {
            if (user && cabinets[j] && cabinets[j]->c && cabinets[j]->c->teamId == user->teamId) {
                picks[0] = picks[3] = j;
                break;
            }
        }
        // Searches from a random offset of 1 to 5 without wrapping. It finds nothing only if a is
        // both the last index and the first pick; picks[1] then keeps its initial 0, which still
        // differs from the first pick when n > 1. With n = 5, first pick 2 and offset 3, a is 0
        // and so is the second pick.
        const int a = (picks[0] + Engine::Random::Range(1, 6)) % n;
        for (int j = a; j < n; ++j) {
            if (j != picks[0]) {
                picks[1] = picks[4] = j;
                break;
            }
        }
        const int b = (picks[1] + Engine::Random::Range(1, 6)) % n;
        const auto fits = [&](int j) { return j != picks[0] && j != picks[1]; };
        bool found = false;
        // The third pick wraps by hand, since index 0 may be taken. With n = 5, picks 4 and 0 and
        // offset 4, b is 4, which is taken; the second loop then skips 0 and settles on 1. With
        // fewer than three cabinets nothing fits and index 0 is repeated.
        for (int j = b; j < n && !found; ++j) {
            if (fits(j)) picks[2] = picks[5] = j, found = true;
        }
        for (int j = 0; j < b && !found; ++j) {
            if (fits(j)) picks[2] = picks[5] = j, found = true;
        }
    }

    m_pageDots = MakePageDots(kCardDots, m_packPageRoot);
    m_cards.emplace();
    for (int i = 0; i < TIPS_NUM; ++i) {
        const Ref<SceneObject> copy =
            Copy("Prefabs/UI/UIHomeLeagueCard", m_cardRoot, Vector3(static_cast<float>(i) * SCROLL_WIDTH_PACK, 0, 0));
        const Ref<UIHomeLeagueCard> card = copy ? copy->GetComponent<UIHomeLeagueCard>() : nullptr;
        if (card) {
            card->Setup(i, n > 0 ? cabinets[picks[i]] : nullptr);
            // False for the two neighbours of the centred card, true for the rest: at page 0,
            // cards 5 and 1 get false. OnCenterPackNews sets it anew after each centring.
            card->SetTips(i != Before(m_pageIdx) && i != After(m_pageIdx));
        }
        m_cards->push_back(card);
    }
    RepositionGrid(m_packPageRoot);
    if (!m_ucocPack && m_cardRoot) {
        m_ucocPack = ExtensionMethod::GetOrAddComponent<Engine::CenterOnChild>(m_cardRoot);
        m_ucocPack->Centered.Add(Bind(this, &UITips::OnCenterPackNews));
        m_swipeSoundPack = ExtensionMethod::GetOrAddComponent<UIScrollViewSwipeSound>(m_cardRoot);
    }
    if (m_packNewsText) m_packNewsText->SetText(WithLineBreaks(model.text));
    m_waitEnumrator = StartRoutine(PackNewsRoutine());
}

Routine UITips::PackNewsRoutine() {
    co_await NextFrame();
    if (m_contentThips) m_contentThips->SetActive(true);
    if (m_packNews) m_packNews->SetActive(true);
    if (m_tips) m_tips->SetActive(false);
    co_await NextFrame();
    co_await Until(Bind(this, [this] { return m_packNews && m_packNews->ActiveSelf(); }));
    if (m_cards) {
        for (const Ref<UIHomeLeagueCard>& card : *m_cards) {
            if (card) card->ShowCard();
        }
    }
}

// Centring

template <class Item>
void UITips::Place(std::vector<Ref<Item>>& items, Ref<SceneObject> root, float width) {
    // Items too far to one side of the centred page move by a whole round. With six items and page
    // 5, start is 2, so items 0 and 1 take slots 6 and 7 and the row reads 2, 3, 4, 5, 0, 1. At
    // page 0, start is -3, and items 3, 4 and 5 take slots -3, -2 and -1.
    const int count = static_cast<int>(items.size());
    const int start = m_pageIdx - count / 2;
    // Full rounds are added so that nothing jumps at the seam. Six pages of 720 make a round of
    // 4320: while page 5 is centred, page 0 waits in slot 6 at 4320, and once centred it has slot
    // 0 plus one round, again 4320.
    const float base = static_cast<float>(m_oneLoopIdx) * width * static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        if (!items[k]) continue;
        int u = k;
        if (start > 0 && k < start) u = k + count;
        if (start < 0 && k >= count + start) u = k - count;
        items[k]->Object().SetLocalPosition(Vector3(base + static_cast<float>(u) * width, 0, 0));
    }
    // The root's children run from left to right, so that the scroll view sees them in order.
    size_t first = 0;
    float smallest = std::numeric_limits<float>::max();
    for (size_t k = 0; k < items.size(); ++k) {
        if (!items[k]) continue;
        // The local x has to be read before the item loses its parent, which changes what it is
        // measured from. The slots are consecutive, so going round by index from the leftmost item
        // gives the order from left to right.
        const float x = items[k]->Object().LocalPosition().x;
        if (x < smallest) smallest = x, first = k;
        items[k]->Object().SetParent(nullptr, Keep::WorldPose);
    }
    for (size_t step = 0; step < items.size(); ++step) {
        const Ref<Item>& item = items[(first + step) % items.size()];
        if (item && root) item->Object().SetParent(root, Keep::WorldPose);
    }
}

void UITips::OnCenterParts(Ref<SceneObject> centeredObject) {
    if (!m_tipsParts) return;
    const Ref<UITipsParts> item = centeredObject ? centeredObject->GetComponent<UITipsParts>() : nullptr;
    if (item) m_pageIdx = item->idx();
    if (m_pageDots) {
        for (int d = 0; d < static_cast<int>(m_pageDots->size()); ++d) {
            if ((*m_pageDots)[d]) (*m_pageDots)[d]->SetOnOff(d == m_pageIdx % TIPS_NUM);
        }
    }
    const int last = static_cast<int>(m_tipsParts->size()) - 1;
    // Last page to first counts one round forward, first to last one back. This must precede
    // Place, which builds its offset from m_oneLoopIdx, and the line that overwrites the old
    // centre.
    if (m_oldCenterParts && item) {
        if (m_oldCenterParts->idx() == last && item->idx() == 0)
            ++m_oneLoopIdx;
        else if (m_oldCenterParts->idx() == 0 && item->idx() == last)
            --m_oneLoopIdx;
    }
    Place(*m_tipsParts, m_partsRoot, SCROLL_WIDTH_PARTS);
    m_oldCenterParts = item;
}

void UITips::OnCenterPackNews(Ref<SceneObject> centeredObject) {
    if (!m_cards) return;
    const Ref<UIHomeLeagueCard> item = centeredObject ? centeredObject->GetComponent<UIHomeLeagueCard>() : nullptr;
    if (item) m_pageIdx = item->idx();
    if (m_pageDots) {
        for (int d = 0; d < static_cast<int>(m_pageDots->size()); ++d) {
            if ((*m_pageDots)[d]) (*m_pageDots)[d]->SetOnOff(d == m_pageIdx % kCardDots);
        }
    }
    const int last = static_cast<int>(m_cards->size()) - 1;
    if (m_oldCenterCard && item) {
        if (m_oldCenterCard->idx() == last && item->idx() == 0)
            ++m_oneLoopIdx;
        else if (m_oldCenterCard->idx() == 0 && item->idx() == last)
            --m_oneLoopIdx;
    }
    Place(*m_cards, m_cardRoot, SCROLL_WIDTH_PACK);
    for (int l = 0; l < static_cast<int>(m_cards->size()); ++l) {
        if ((*m_cards)[l]) (*m_cards)[l]->SetTips(l != Before(m_pageIdx) && l != After(m_pageIdx));
    }
    m_oldCenterCard = item;
}

// Arrows

void UITips::CenterOn(bool cards, int step) {
    // Serves all four arrows. The index wraps, so left from page 0 gives 5; the round itself is
    // counted in the centring handler, which compares the old centre with the new one.
    const int count = cards ? (m_cards ? static_cast<int>(m_cards->size()) : 0)
                            : (m_tipsParts ? static_cast<int>(m_tipsParts->size()) : 0);
    if (count == 0) return;
    if (step < 0) {
        m_pageIdx -= 1;
        if (m_pageIdx < 0) m_pageIdx = count - 1;
    } else {
        m_pageIdx += 1;
        if (m_pageIdx >= count) m_pageIdx = 0;
    }
    const Ref<UIScrollViewSwipeSound> sound = cards ? m_swipeSoundPack : m_swipeSoundParts;
    if (sound) sound->SkipSe();
    const Ref<Engine::CenterOnChild> center = cards ? m_ucocPack : m_ucocParts;
    if (!center) return;
    if (cards && (*m_cards)[m_pageIdx]) center->CenterOn((*m_cards)[m_pageIdx]->Object());
    if (!cards && (*m_tipsParts)[m_pageIdx]) center->CenterOn((*m_tipsParts)[m_pageIdx]->Object());
}

void UITips::OnPushLArrowParts() {
    CenterOn(false, -1);
}

void UITips::OnPushRArrowParts() {
    CenterOn(false, 1);
}

void UITips::OnPushLArrowPackNews() {
    CenterOn(true, -1);
}

void UITips::OnPushRArrowPackNews() {
    CenterOn(true, 1);
}

void UITips::OnFrame() {
    // The cards exist only while the pack news is up, so ordinary tips pass through here without
    // work. The cards get the root's x each frame because it changes as the row scrolls.
    if (!m_ManualRoot || !m_ManualRoot->ActiveSelf() || !m_cards || !m_cardRoot) return;
    const float scrollX = m_cardRoot->LocalPosition().x;
    for (const Ref<UIHomeLeagueCard>& card : *m_cards) {
        if (card) card->SetTipsPos(scrollX, SCROLL_WIDTH_PACK);
    }
}

}  // namespace Korvex
