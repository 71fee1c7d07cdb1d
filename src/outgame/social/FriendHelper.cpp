/*
 * Helpers for the social screens: they open another user's order view, word elapsed times, pick
 * relation icons, check messages and fill labels and icons. They share no state; an icon that is
 * to be reused is held by the caller.
 */
#include "src/outgame/social/FriendHelper.h"

#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "src/data/AppClock.h"
#include "src/data/records/UserRecords.h"
#include "src/outgame/dugout/ui/order/UIOtherOrder.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

void FriendHelper::ShowOtherOrder(Ref<SceneObject> parent, const UserAbstract& user, int depth, Action onClose) {
    const Ref<UIOtherOrder> view = UIOtherOrder::Instantiate(std::move(parent));
    if (!view) {
        // When no view can be made, onClose still runs, so a caller waiting for it can go on.
        if (onClose) onClose();
        return;
    }
    view->Setup(user, UIOtherOrder::Setting{.depth = depth}, std::move(onClose));
}

namespace {

/// The span from then to the server's now, by its largest part; under a minute, `recent` or the seconds.
std::string TimeAgo(Engine::DateTime then, const char* recent) {
    // The largest part is tested first, so 26 hours give one day and 90 minutes give one hour; the
    // remainder is dropped.
    const Engine::TimeSpan span = AppClock::ServerNow() - then;
    if (span.Days() >= 1) return Engine::Format("{0}日前", span.Days());
    if (span.Hours() >= 1) return Engine::Format("{0}時間前", span.Hours());
    if (span.Minutes() >= 1) return Engine::Format("{0}分前", span.Minutes());
    return recent ? std::string(recent) : Engine::Format("{0}秒前", span.Seconds());
}

/// Space, tab and line feed in one byte, or the ideographic space U+3000 in three.
size_t BlankAt(std::string_view text, size_t i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') return 1;
    // Near the end substr returns fewer than three bytes, which simply do not match.
    if (text.substr(i, 3) == "\xE3\x80\x80") return 3;
    return 0;
}

/// The text without every run of blanks that ends at a line feed (after an optional carriage return) or at the end,
/// as a greedy regular expression finds them from left to right.
std::string WithoutTrailingBlanks(std::string_view text) {
    std::string kept;
    size_t i = 0;
    while (i < text.size()) {
        std::vector<size_t> cuts;
        // Records every place where the run of blanks could end, stepping over whole characters so
        // that no cut splits the three-byte space.
        for (size_t end = i; end < text.size();) {
            const size_t blank = BlankAt(text, end);
            if (blank == 0) break;
            end += blank;
            cuts.push_back(end);
        }
        bool removed = false;
        // Tries the longest cut first, which makes the match greedy. In "a \n b" the run after "a"
        // can only be cut before the line feed, so the result is "a\n b".
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
            const std::string_view rest = text.substr(*cut);
            if (rest.empty() || rest.front() == '\n' || rest.starts_with("\r\n")) {
                i = *cut;
                removed = true;
                break;
            }
        }
        // Only one byte is kept before trying again, so a shorter run that starts at a later blank
        // can still be removed.
        if (!removed) kept += text[i++];
    }
    return kept;
}

}  // namespace

std::string FriendHelper::GetLastLoginTimeStr(Engine::DateTime loginAt) {
    return TimeAgo(loginAt, nullptr);
}

std::string FriendHelper::GetLastMessageTimeStr(Engine::DateTime ts) {
    return TimeAgo(ts, "最近");
}

std::string FriendHelper::GetRelationSpriteName(bool follow, bool follower) {
    if (follow && follower) return "friend_icon_relation_00";
    if (follow) return "friend_icon_relation_01";
    if (follower) return "friend_icon_relation_02";
    return "";
}

FriendHelper::MessageError FriendHelper::CheckMessageValidation(const std::string& message) {
    if (message.empty()) return MessageError::Empty;
    // Counts characters through Text::Length, not bytes; a message of exactly the limit passes.
    if (Engine::Text::Length(message) > MAX_CHARA_LIMIT) return MessageError::MaxChar;
    // Pieces are one more than the line feeds, so "a\nb" has two. A message must have fewer pieces
    // than MAX_LINE_LIMIT.
    int pieces = 1;
    for (const char c : message) pieces += c == '\n' ? 1 : 0;
    if (pieces >= MAX_LINE_LIMIT) return MessageError::MaxLine;
    // Text made only of blanks is reduced to nothing here and counts as empty, though it passed
    // the first test.
    return WithoutTrailingBlanks(message).empty() ? MessageError::Empty : MessageError::None;
}

void FriendHelper::SetPlainText(const Ref<Engine::Label>& label, const std::string& text) {
    if (!label) return;
    // Markup is turned off before the text is set, so that tags typed by a user appear as plain
    // characters.
    label->SetMarkup(false);
    label->SetText(text);
}

void FriendHelper::SetPlayerIcon(Ref<UIOPlayerIconBase>& icon, const Ref<SceneObject>& root, const CardPtr& card) {
    // Without a card or a root the existing icon is left as it is.
    if (!card || !root) return;
    if (!icon) {
        // The icon is a reference to the caller's variable, so the instance made here is kept
        // there and only updated on later calls.
        icon = SceneUI::InstantiatePlayerSmallIconSelf(card, root);
    } else {
        icon->UpdateIcon(card, true);
    }
}

}  // namespace Korvex
