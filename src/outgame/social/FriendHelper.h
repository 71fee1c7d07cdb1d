#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "src/Prelude.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class UIOPlayerIconBase;
struct UserAbstract;

/// The checks and texts of the friend and message screens.
struct FriendHelper {
    enum class MessageError { None, Empty, MaxChar, MaxLine };

    /// A message is at most this many UTF-16 units long, and has fewer lines than the second.
    static constexpr int MAX_CHARA_LIMIT = 30;
    static constexpr int MAX_LINE_LIMIT = 10;

    /// "3日前", "5時間前", "12分前" or "40秒前" since the last login, by the largest whole part of the span.
    static std::string GetLastLoginTimeStr(Engine::DateTime loginAt);
    /// The same for a message, with "最近" under a minute.
    static std::string GetLastMessageTimeStr(Engine::DateTime ts);
    /// The icon of a relation: both ways, followed by the player, following the player, or none.
    static std::string GetRelationSpriteName(bool follow, bool follower);
    /// Judges a text as typed; the text is sent unchanged whatever its trailing blanks.
    static MessageError CheckMessageValidation(const std::string& message);
    /// Opens another user's order view under `parent`, its panels `depth` above the template's; `onClose`, if any,
    /// runs when it closes.
    static void ShowOtherOrder(Ref<SceneObject> parent, const UserAbstract& user, int depth, Action onClose);
    /// Shows what a player wrote as it stands, never as markup.
    static void SetPlainText(const Ref<Engine::Label>& label, const std::string& text);
    /// Makes the small icon of `card` under `root`, or shows `card` on the icon made before.
    static void SetPlayerIcon(Ref<UIOPlayerIconBase>& icon, const Ref<SceneObject>& root, const CardPtr& card);
};

}  // namespace Korvex
