// The help page of the players that the scout screen's 選手一覧 opens: every player of the twelve clubs, club by club
// in the order of the clubs' table, with his uniform number, his name, his position and his rarity, from the clubs'
// card tables.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/Cards.h"

namespace {

// Both keys for pitchers lead to the same word. The array's size is part of its type, so it must
// grow with each added row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kPositions{{
    {"PITCHER", "投手"},
    {"STARTER", "投手"},
    {"CATCHER", "捕手"},
    {"FIRST", "一塁手"},
    {"SECOND", "二塁手"},
    {"THIRD", "三塁手"},
    {"SHORT", "遊撃手"},
    {"LEFT", "左翼手"},
    {"CENTER", "中堅手"},
    {"RIGHT", "右翼手"},
    {"DH", "指名打者"},
}};

// A linear search that compares whole names, so the case must match too. A name outside the table,
// such as the empty one of a card without a main position, gives "-".
std::string PositionName(std::string_view position) {
    for (const auto& [name, words] : kPositions) {
        if (name == position) return std::string(words);
    }
    return "-";
}

/// The text as HTML shows it: the table's names are plain text.
std::string Escaped(std::string_view text) {
    std::string out;
    // Each character is read once from the input and never from the output, so the ampersand of an
    // inserted entity is not escaped again. The bytes of Japanese text in UTF-8 match none of the
    // cases and pass through unchanged.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A rarity of 3 gives three stars; zero or less gives an empty string.
std::string Stars(int rarity) {
    std::string stars;
    for (int i = 0; i < rarity; ++i) stars += "★";
    return stars;
}

// Goes through all the cards once per club, so players keep the order of the card tables under
// their club's heading. A club without players still gets its heading and an empty list.
std::string PageHtml(const std::vector<std::string>& clubs, const std::vector<Pack::CardLook>& cards) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ja\">\n<head><meta charset=\"utf-8\"><title>選手の一覧</title></head>\n<body>\n"
        "<h1>選手の一覧</h1>\n<p>スカウトで獲得できる十二球団の選手です。能力はチーム編成の画面で確認できます。</p>\n";
    for (size_t club = 0; club < clubs.size(); ++club) {
        html += "<h2>" + Escaped(clubs[club]) + "</h2>\n<ul>\n";
        for (const Pack::CardLook& card : cards) {
            // Clubs are indexed from 0 here but numbered from 1 by ReadCards, so index 0 takes the
            // cards of club 1. The staff's cards have club 0 and match no index.
            if (!card.isPlayer || card.club != static_cast<int>(club) + 1) continue;
            html += Engine::Format("<li>{0} {1} {2} {3}</li>\n", Escaped(card.number), Escaped(card.name),
                                   PositionName(card.position), Stars(card.rarity));
        }
        html += "</ul>\n";
    }
    html += "<p><a href=\"/help/top\">ヘルプのトップへ戻る</a></p>\n</body>\n</html>\n";
    return html;
}

}  // namespace

static Pack::Generator s_PlayerListPage{"PlayerListPage", [](Pack::Output& out) {
                                            // Without the clubs' table no page is written at all.
                                            if (!out.HasTable("master/clubs.yaml")) return;
                                            std::vector<std::string> clubs;
                                            const Engine::Value table = out.Table("master/clubs.yaml");
                                            if (const Engine::Value* teams = table.Find("teams")) {
                                                for (const Engine::Value& team : teams->Items()) {
                                                    const Engine::Value* name = team.Find("name");
                                                    // A team without a name still takes a place, since
                                                    // the position in this list is what ties a heading
                                                    // to its cards.
                                                    clubs.push_back(name ? name->Text() : "");
                                                }
                                            }
                                            const std::string html = PageHtml(clubs, Pack::ReadCards(out));
                                            out.AddFile("web/help/chara-list.html", Engine::ToBytes(html));
                                        }};
