#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/layout/Grid.h"
#include "src/data/AppClock.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIcon.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/WidgetBoxes.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

/// A leader who can field every position and pitch, with a recent record, so that every page of the card shows all
/// that it can: each rank mark, each figure and each position's aptitude.
CardPtr TwoWayLeader() {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = 1;
    card->level = 99;
    card->leader = true;
    card->c = std::make_shared<CharaModel>();
    card->c->id = 10001;
    card->c->rarity = 4;
    card->c->teamId = Baseball::Team::FOXES;
    card->c->category = CharaModel::CharaCategory::PLAYER;
    card->c->mainPosition = Baseball::Position::STARTER;
    card->p = std::make_shared<UserCharaParamModel>();
    card->p->soul = 9999;
    card->p->meet = card->p->power = card->p->running = card->p->defense = card->p->throwing = 80;
    card->p->speed = 158;
    card->p->control = card->p->stamina = 80;
    for (const Baseball::Position position :
         {Baseball::Position::CATCHER, Baseball::Position::FIRST, Baseball::Position::SECOND, Baseball::Position::THIRD,
          Baseball::Position::SHORT, Baseball::Position::LEFT, Baseball::Position::CENTER, Baseball::Position::RIGHT}) {
        card->p->fielders.push_back({.position = position, .rank = Baseball::Rank::A});
    }
    card->p->pitchers = {{.pitcher = Baseball::Pitcher::STARTER, .rank = Baseball::Rank::A},
                         {.pitcher = Baseball::Pitcher::RELIEVER, .rank = Baseball::Rank::B}};
    for (uint8_t kind = 2; kind <= 6; ++kind) card->p->breakings.push_back({.breaking = kind, .level = 80});
    card->rr = std::make_shared<UserCharaRecentRecordModel>();
    card->rr->atBats = 3;
    card->rr->hits = 3;  // 1.000, the widest average
    card->rr->homeRuns = 100;
    card->rr->rbi = 100;
    card->rr->steal = 100;
    card->rr->outCount = 0;
    card->rr->earnedRun = 5;  // 99.99, the widest earned-run average
    card->rr->win = card->rr->hold = card->rr->strikeout = card->rr->save = 100;
    return card;
}

bool Shown(const Ref<SceneObject>& object) {
    const Ref<Engine::Widget> widget = object ? object->GetComponent<Engine::Widget>() : nullptr;
    return widget && widget->IsActiveAndEnabled() && widget->FinalAlpha() > 0;
}

/// The object of `path` under the tile, or of the sprite of that name in the card under the tile's button.
Ref<SceneObject> TilePart(const Ref<SceneObject>& tile, const std::string& path) {
    if (Ref<SceneObject> object = tile->Find(path)) return object;
    for (const Ref<Engine::Sprite>& sprite : tile->GetComponentsInChildren<Engine::Sprite>(Engine::Inactive::Include)) {
        if (sprite->Object().Name() == path) return Ref<SceneObject>(sprite->Object());
    }
    return nullptr;
}

Engine::Rect BoxOf(const Ref<SceneObject>& object) {
    return ::Testing::WidgetBox(Ref<SceneObject>(object->Parent()), object->Name());
}

/// Where each letter of the captions that a sprite's picture carries is drawn, in the scene's coordinates.
std::vector<Engine::Rect> CaptionLetters(const Ref<Engine::Sprite>& sprite, int& fontSize) {
    std::vector<Engine::Rect> boxes;
    const std::shared_ptr<Engine::SpriteAtlas> atlas = sprite->Atlas();
    const Engine::SpriteArt* art = atlas ? atlas->Find(sprite->SpriteName()) : nullptr;
    if (!art) return boxes;
    const Engine::SpriteArt::Lettering lettering = art->Letters();
    fontSize = lettering.fontSize;
    const Engine::Rect local = sprite->LocalRect();
    const float sx = local.width / art->size.x;
    const float sy = local.height / art->size.y;
    for (const Engine::Rect& letter : lettering.letters) {
        const Engine::Vector3 low =
            sprite->Object().TransformPoint({local.XMin() + letter.XMin() * sx, local.YMin() + letter.YMin() * sy, 0});
        const Engine::Vector3 high =
            sprite->Object().TransformPoint({local.XMin() + letter.XMax() * sx, local.YMin() + letter.YMax() * sy, 0});
        boxes.push_back(Engine::Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                                             std::max(low.y, high.y)));
    }
    return boxes;
}

/// The dugout's tiles carry marks over the player's card: the detail button and the leader's mark (the card's own
/// and the tile's). Each must leave every figure, rank mark and label of every page of the card readable: the detail
/// mark covered the right end of the records' figures and the leader's mark a rank of the positions page and a figure
/// of the records page.
class DugoutTileMarksTest : public Testing::UiTest {
protected:
    DugoutTileMarksTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Dugout");
        managers->AddComponent<LocalDataManager>();
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        // A pitch of each way of breaking, kinds 1 to 6, so that the page of breaking balls has a mark on each line.
        std::vector<BreakingModel> rows(6);
        for (int kind = 0; kind < 6; ++kind) {
            rows[kind].id = kind + 1;
            rows[kind].category = static_cast<PitchCategory>(kind + 1);
        }
        data->SetPitchData(std::make_shared<PitchInfo>(rows, std::vector<BreakingPathModel>{}));
        managers->AddComponent<DugoutIconManager>();
        m_Ui = managers->AddComponent<DugoutUI>();
        m_Ui->SetCurrentOrderMode(DugoutUI::OrderMode::Sell);
        const Ref<Engine::Panel> screen = Engine::AddChild<Engine::Panel>(m_Root, "Screen");
        m_Collection = m_Ui->InstantiateCollection(Ref<SceneObject>(screen->Object()), DugoutUI::OrderMode::Sell);
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<DugoutUI> m_Ui;
    Ref<DugoutCollection> m_Collection;
};

TEST_F(DugoutTileMarksTest, TheDetailAndLeaderMarksLeaveEveryFigureOfEveryPageClear) {
    ASSERT_TRUE(m_Collection);
    const Ref<DugoutPlayerIconContainer> slot = m_Ui->InstantiateLazyIcon(m_Collection->GridTransform());
    ASSERT_TRUE(slot);
    slot->SetupIcon(TwoWayLeader(), Baseball::Position::NONE, false, false, DugoutPlayerIcon::Mode::Default);
    slot->ShowIconDetailButton(true);
    slot->ShowIconLeader(true);
    m_Collection->SetMaxCount(16);
    m_Collection->SetInitialized();
    m_Collection->SetActive(true);
    RunFrames(3);
    ASSERT_TRUE(slot->Icon());
    const Ref<SceneObject> tile(slot->Icon()->Object());

    const char* const marks[] = {"Player/Detail", "Player/Captain", "Leader"};
    const auto shown = [](const Ref<SceneObject>& object) {
        const Ref<Engine::Widget> widget = object ? object->GetComponent<Engine::Widget>() : nullptr;
        return widget && widget->IsActiveAndEnabled() && widget->FinalAlpha() > 0;
    };
    for (int page = 0; page < 8; ++page) {
        slot->SetIconPage(page);
        RunFrames(1);
        std::vector<Ref<SceneObject>> markObjects;
        for (const char* mark : marks) {
            Ref<SceneObject> object = tile->Find(mark);
            if (!object) {
                // The card's own leader mark lies in the card under the tile's button.
                for (const Ref<Engine::Sprite>& sprite :
                     tile->GetComponentsInChildren<Engine::Sprite>(Engine::Inactive::Include)) {
                    if (sprite->Object().Name() == mark) object = Ref<SceneObject>(sprite->Object());
                }
            }
            ASSERT_TRUE(object) << mark;
            EXPECT_TRUE(shown(object)) << mark << " on page " << page;
            markObjects.push_back(object);
        }
        // Everything the player reads on this page: each figure, rank mark and label that is shown.
        int read = 0;
        for (const Ref<Engine::Widget>& widget : tile->GetComponentsInChildren<Engine::Widget>()) {
            const Ref<SceneObject> object(widget->Object());
            const std::string& name = object->Name();
            const bool figure = name.rfind("Label", 0) == 0 || name.rfind("Rank", 0) == 0;
            const bool face = name == "Name" || name == "Soul" || name == "Level" || name == "Rarity";
            if (!(figure || face) || !shown(object)) continue;
            ++read;
            const Engine::Rect box = ::Testing::WidgetBox(Ref<SceneObject>(object->Parent()), name);
            for (size_t i = 0; i < markObjects.size(); ++i) {
                const Engine::Rect mark =
                    ::Testing::WidgetBox(Ref<SceneObject>(markObjects[i]->Parent()), markObjects[i]->Name());
                EXPECT_TRUE(::Testing::AreApart(mark, box))
                    << "page " << page << ": " << marks[i] << " " << ::Testing::Describe(mark) << " covers "
                    << object->Parent()->Name() << "/" << name << " " << ::Testing::Describe(box);
            }
        }
        EXPECT_GT(read, 2) << "page " << page << " shows its figures";
    }
}

/// The lists of sale and of power-up materials also mark a locked player, a picked one and a resting pitcher's time
/// left. The plates of the pages of figures carry the captions of their lines at the theme's smallest type or larger,
/// and no mark, figure or rank stands over a caption: the lock mark covered the second line's caption, the picked
/// mark the first baseman's rank and the (i) the end of the resting pitcher's time, and the captions were squeezed to
/// 17 px to fit their plate. The marks that hang on the card's edge stay inside the list's clip.
TEST_F(DugoutTileMarksTest, TheLockPickedAndRestMarksLeaveEveryCaptionAndFigureClear) {
    constexpr int kSmallestType = 22;  // the theme's smallest type
    ASSERT_TRUE(m_Collection);
    const Ref<DugoutPlayerIconContainer> slot = m_Ui->InstantiateLazyIcon(m_Collection->GridTransform());
    ASSERT_TRUE(slot);
    const CardPtr card = TwoWayLeader();
    card->lock = true;
    card->gameInterval = AppClock::ServerNow().AddHours(5.9);
    slot->SetupIcon(card, Baseball::Position::NONE, false, false, DugoutPlayerIcon::Mode::Default);
    slot->ShowIconDetailButton(true);
    slot->ShowIconLeader(true);
    slot->ShowIconLock(true);
    slot->ShowRest(true);
    slot->SetIconUseSelect(true);
    m_Collection->SetMaxCount(16);
    m_Collection->SetInitialized();
    m_Collection->SetActive(true);
    RunFrames(3);
    ASSERT_TRUE(slot->Icon());
    const Ref<SceneObject> tile(slot->Icon()->Object());
    const Ref<SceneObject> frame = TilePart(tile, "Frame");
    ASSERT_TRUE(frame);
    const Ref<Engine::Sprite> plate = frame->GetComponent<Engine::Sprite>();
    ASSERT_TRUE(plate);

    // The tile stands in the list's first column, by the edge of the list's clip.
    const Ref<Engine::Grid> grid = m_Collection->GridTransform()->GetComponent<Engine::Grid>();
    ASSERT_TRUE(grid);
    Ref<Engine::Panel> list = tile->GetComponentInParent<Engine::Panel>();
    while (list && !list->Clips()) list = list->ParentPanel();
    ASSERT_TRUE(list);
    const Engine::Rect clipLocal = list->LocalRect();
    const Engine::Vector3 clipLow = list->Object().TransformPoint({clipLocal.XMin(), clipLocal.YMin(), 0});
    const Engine::Vector3 clipHigh = list->Object().TransformPoint({clipLocal.XMax(), clipLocal.YMax(), 0});
    const Engine::Rect clip = Engine::Rect::MinMax(clipLow.x, clipLow.y, clipHigh.x, clipHigh.y);

    const char* const marks[] = {"Player/Lock", "Player/Pick", "Player/Detail", "Player/Captain", "Leader"};
    for (int page = 0; page < 8; ++page) {
        slot->SetIconPage(page);
        RunFrames(1);
        Engine::Vector3 first = slot->Object().LocalPosition();
        first.x = -(grid->PerLine() - 1) * grid->CellSize().x / 2;
        slot->Object().SetLocalPosition(first);
        std::vector<std::pair<std::string, Engine::Rect>> covers;
        for (const char* mark : marks) {
            const Ref<SceneObject> object = TilePart(tile, mark);
            ASSERT_TRUE(object) << mark;
            if (std::string(mark) == "Player/Lock" || std::string(mark) == "Player/Pick") {
                EXPECT_TRUE(Shown(object)) << mark << " on page " << page;
            }
            if (!Shown(object)) continue;
            covers.emplace_back(mark, BoxOf(object));
            const Engine::Rect box = covers.back().second;
            EXPECT_TRUE(box.XMin() >= clip.XMin() && box.XMax() <= clip.XMax())
                << mark << " " << ::Testing::Describe(box) << " is cut by the list's clip "
                << ::Testing::Describe(clip);
        }
        // What the player reads on this page: the figures and rank marks, and the captions of the plate.
        std::vector<std::pair<std::string, Engine::Rect>> read;
        for (const Ref<Engine::Widget>& widget : tile->GetComponentsInChildren<Engine::Widget>()) {
            const Ref<SceneObject> object(widget->Object());
            const std::string& name = object->Name();
            if ((name.rfind("Label", 0) == 0 || name.rfind("Rank", 0) == 0) && Shown(object)) {
                read.emplace_back(name, BoxOf(object));
            }
        }
        int fontSize = 0;
        const std::vector<Engine::Rect> captions = CaptionLetters(plate, fontSize);
        if (page % 4 != 0) {
            EXPECT_GE(captions.size(), 5u) << "page " << page << " has a caption a line";
            EXPECT_GE(fontSize, kSmallestType) << "the captions of " << plate->SpriteName();
            for (const auto& [name, box] : read) {
                for (const Engine::Rect& caption : captions) {
                    EXPECT_TRUE(::Testing::AreApart(caption, box))
                        << "page " << page << ": " << name << " " << ::Testing::Describe(box) << " covers a caption "
                        << ::Testing::Describe(caption);
                }
            }
            for (const Engine::Rect& caption : captions) read.emplace_back("a caption", caption);
        } else {
            // The plain page of a resting pitcher shows his time left, whole, at the smallest type or larger, also the
            // widest that the content's longest rest (six hours) gives.
            const Ref<SceneObject> count = tile->Find("Player/Rest/Count");
            ASSERT_TRUE(count);
            EXPECT_TRUE(Shown(count)) << "page " << page;
            const Ref<Engine::Label> label = count->GetComponent<Engine::Label>();
            label->SetText(UserCharaDataModel::GetTimeString(Engine::TimeSpan::FromHours(5.99)));
            EXPECT_GE(label->PrintedFontSize(), kSmallestType) << label->Text();
            read.emplace_back("Rest/Count", BoxOf(count));
        }
        for (const auto& [name, box] : read) {
            for (const auto& [mark, cover] : covers) {
                EXPECT_TRUE(::Testing::AreApart(cover, box))
                    << "page " << page << ": " << mark << " " << ::Testing::Describe(cover) << " covers " << name << " "
                    << ::Testing::Describe(box);
            }
        }
    }
}

}  // namespace
}  // namespace Korvex
