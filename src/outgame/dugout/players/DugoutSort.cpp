// The dugout's side of a sort choice: its labels and marks, and the figure that a parameter sort compares.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalRecords.h"
#include "src/outgame/dugout/DugoutUI.h"

namespace Korvex {

namespace {

// Pairs a parameter's name with the function that reads its figure. The lambdas in the table
// capture nothing, so the table can be built at compile time. Rank columns turn the rank into an
// int, which lets a sort compare each column in the same way.
struct ParamColumn {
    std::string_view name;
    DugoutSort::ParamGetterFn get;
};

/// The figures of a card's parameters that a sort may name.
constexpr std::array kParamColumns{
    ParamColumn{"Soul", [](const UserCharaParamModel& p) { return p.soul; }},
    ParamColumn{"Trajectory", [](const UserCharaParamModel& p) { return p.trajectory; }},
    ParamColumn{"Meet", [](const UserCharaParamModel& p) { return p.meet; }},
    ParamColumn{"Power", [](const UserCharaParamModel& p) { return p.power; }},
    ParamColumn{"Running", [](const UserCharaParamModel& p) { return p.running; }},
    ParamColumn{"Defense", [](const UserCharaParamModel& p) { return p.defense; }},
    ParamColumn{"Throwing", [](const UserCharaParamModel& p) { return p.throwing; }},
    ParamColumn{"Speed", [](const UserCharaParamModel& p) { return p.speed; }},
    ParamColumn{"Control", [](const UserCharaParamModel& p) { return p.control; }},
    ParamColumn{"Stamina", [](const UserCharaParamModel& p) { return p.stamina; }},
    ParamColumn{"MeetRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.MeetRank()); }},
    ParamColumn{"PowerRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.PowerRank()); }},
    ParamColumn{"RunningRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.RunningRank()); }},
    ParamColumn{"DefenseRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.DefenseRank()); }},
    ParamColumn{"ThrowingRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.ThrowingRank()); }},
    ParamColumn{"ControlRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.ControlRank()); }},
    ParamColumn{"StaminaRank", [](const UserCharaParamModel& p) { return static_cast<int>(p.StaminaRank()); }},
};

// Tells whether the default sort should speak of the book or of the user's own cards. Without a
// DugoutUI the answer is false, so the labels fall back to those of the own cards.
bool BookOnScreen() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    return ui && ui->CurrentOrderMode() == DugoutUI::OrderMode::Directory;
}

std::string Text(std::string_view key) {
    const Ref<MessageManager> messages = MessageManager::I();
    // Without a message manager the key itself is returned, so a label shows a readable key
    // instead of nothing.
    return messages ? messages->GetMessage(key) : std::string(key);
}

std::string Text(MessageId id) {
    return Text(MessageKey(id));
}

}  // namespace

// Looks the name up on first use and keeps the result in m_ParamGetter, so the comparisons of a
// long sort do not search the table again. A change of m_ParamName after a successful search has
// no effect while that result is kept. The answer is null for another sort mode, an empty name or
// a name not in the table, and callers must allow for it. An unknown name is not remembered and is
// searched for again on each call.
DugoutSort::ParamGetterFn DugoutSort::ParamGetter() const {
    if (m_Sort != SortMode::Param || m_ParamName.empty()) return nullptr;
    if (!m_ParamGetter) {
        // The properties go by their names in either case: "Soul" or the record's own "soul".
        const auto same = [this](std::string_view name) {
            // Lengths are compared first, so "meet" matches "Meet" but not "MeetRank", where 4
            // differs from 8.
            return name.size() == m_ParamName.size() && std::ranges::equal(name, m_ParamName, [](char a, char b) {
                       // The cast is needed because std::tolower is undefined for negative values,
                       // which a plain char can hold.
                       return std::tolower(static_cast<unsigned char>(a)) ==
                              std::tolower(static_cast<unsigned char>(b));
                   });
        };
        for (const ParamColumn& column : kParamColumns) {
            // The loop runs on after a match, which is harmless because no two names in the table
            // are equal when case is ignored.
            if (same(column.name)) m_ParamGetter = column.get;
        }
    }
    return m_ParamGetter;
}

// The default sort has no fixed label: it is named after the book while that is on screen and
// after the order of getting cards otherwise. Since the answer follows the screen, a text fetched
// earlier can be out of date once the order mode changes.
std::string DugoutSort::Message() const {
    if (m_Sort != SortMode::Default) return Text(m_MessageId);
    return Text(BookOnScreen() ? MessageId::ORDER_SORT_DIRECTORY : MessageId::ORDER_SORT_GET);
}

std::string DugoutSort::OrderAsc() const {
    // The sorts other than the default share one pair of direction texts, so Power and Speed read
    // the same here.
    if (m_Sort != SortMode::Default) return Text(MessageId::ORDER_SORT_PARAM_ASC);
    return Text(BookOnScreen() ? MessageId::ORDER_SORT_DIRECTORY_ASC : MessageId::ORDER_SORT_ID_ASC);
}

std::string DugoutSort::OrderDesc() const {
    if (m_Sort != SortMode::Default) return Text(MessageId::ORDER_SORT_PARAM_DESC);
    return Text(BookOnScreen() ? MessageId::ORDER_SORT_DIRECTORY_DESC : MessageId::ORDER_SORT_ID_DESC);
}

// Follows the same choice as OrderAsc, with a picture in place of a text. A Power sort gives
// "dugout_text_low" even over the book, because the mode is tested first. The default sort gives
// "dugout_text_down" in the book and "dugout_text_old" elsewhere.
std::string DugoutSort::OrderAscSpriteName() const {
    if (m_Sort != SortMode::Default) return "dugout_text_low";
    return BookOnScreen() ? "dugout_text_down" : "dugout_text_old";
}

// The counterpart of OrderAscSpriteName. The cases of the two must stay in step, or a popup would
// pair marks that do not belong together, such as "low" with "new".
std::string DugoutSort::OrderDescSpriteName() const {
    if (m_Sort != SortMode::Default) return "dugout_text_high";
    return BookOnScreen() ? "dugout_text_up" : "dugout_text_new";
}

}  // namespace Korvex
