#include <string>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "src/net/api/social/FriendMessages.h"
#include "src/outgame/social/friends/UIFriendMessageList.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

class FriendMessageListTest : public ::Testing::EngineTest {};

// A thread's row previews its last message: the longest that a player can send, thirty Japanese letters, shows whole
// and in the theme's smallest type.
TEST_F(FriendMessageListTest, ARowShowsTheLongestMessageWholeInTheSmallestType) {
    const Ref<SceneObject> row =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIFriendMessageListItem"));
    const Ref<UIFriendMessageListItem> item = row->GetComponent<UIFriendMessageListItem>();
    ASSERT_TRUE(item);
    const std::string thirty = "今度の週末、リーグ戦で腕試ししませんか？よろしくお願いします";
    MessageListModel thread;
    thread.manageFlag = true;
    thread.m = thirty;
    item->SetData(&thread, 0);
    const Ref<Engine::Label> text = row->Find("Message/Text")->GetComponent<Engine::Label>();
    EXPECT_EQ(text->Text(), thirty);
    EXPECT_EQ(text->PrintedFontSize(), 22);
    EXPECT_GT(text->CharacterRect(29).width, 0) << "the last letter is cut";
}

}  // namespace
}  // namespace Korvex
