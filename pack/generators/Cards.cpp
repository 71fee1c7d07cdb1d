/*
 * Turns the YAML card tables under master/cards into flat CardLook records. The table paths are
 * first built from the order and ids of the teams in master/clubs.yaml, with the staff's table
 * added last, and are then read in that order. Absent tables and cards without a profile number
 * are passed over, and an optional key that is missing leaves the default of CardLook in place.
 */
#include "pack/generators/Cards.h"

#include <cctype>

#include "engine/base/Format.h"

namespace Pack {

namespace {

// Anything other than LEFT or BOTH, a missing key included, counts as right-handed, which matches
// the defaults of CardLook.
char HandLetter(const Engine::Value* hand) {
    if (!hand) return 'R';
    const std::string& text = hand->Text();
    return text == "LEFT" ? 'L' : text == "BOTH" ? 'B' : 'R';
}

}  // namespace

std::vector<CardLook> ReadCards(const Output& out) {
    // The clubs' card tables are named after their number and their id: "cards/01-foxes.yaml".
    std::vector<std::string> files;
    if (out.HasTable("master/clubs.yaml")) {
        const Engine::Value clubs = out.Table("master/clubs.yaml");
        if (const Engine::Value* teams = clubs.Find("teams")) {
            int number = 0;
            for (const Engine::Value& team : teams->Items()) {
                // Counts each team from 1, with or without an id, so a second team with the id
                // "BEARS" leads to master/cards/02-bears.yaml.
                ++number;
                std::string slug = team.Find("id") ? team.Find("id")->Text() : "";
                // The cast to unsigned char is needed because std::tolower is undefined for
                // negative values, which a plain char may hold.
                for (char& c : slug) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                files.push_back(Engine::Format("master/cards/{0:D2}-{1}.yaml", number, slug));
            }
        }
    }
    files.emplace_back("master/cards/staff.yaml");
    std::vector<CardLook> cards;
    int club = 0;
    for (const std::string& file : files) {
        // The staff's table comes last and belongs to no club.
        club = file.ends_with("staff.yaml") ? 0 : club + 1;
        // The club number has already advanced here, so an absent table leaves a gap and the later
        // clubs keep their numbers.
        if (!out.HasTable(file)) continue;
        const Engine::Value table = out.Table(file);
        const Engine::Value* list = table.Find("cards");
        if (!list) continue;
        for (const Engine::Value& card : list->Items()) {
            const Engine::Value* chara = card.Find("chara");
            const Engine::Value* profile = chara ? chara->Find("profileId") : nullptr;
            if (!profile) continue;
            CardLook look;
            if (const Engine::Value* id = chara->Find("id")) look.id = id->ToInt().value_or(0);
            look.club = club;
            if (const Engine::Value* hair = chara->Find("hairColor"))
                look.hairColor = static_cast<int>(hair->ToInt().value_or(0));
            // Padded with zeros: 10001 becomes "0010001", and a value that gives no integer
            // becomes "0000000".
            look.profile = Engine::Format("{0:D7}", profile->ToInt().value_or(0));
            if (const Engine::Value* bundle = chara->Find("bundle"))
                look.bundle = static_cast<int>(bundle->ToInt().value_or(1));
            const Engine::Value* category = chara->Find("category");
            look.isPlayer = category && category->Text() == "PLAYER";
            look.throws = HandLetter(chara->Find("pitchingHand"));
            look.bats = HandLetter(chara->Find("battingHand"));
            if (const Engine::Value* rarity = chara->Find("rarity"))
                look.rarity = static_cast<int>(rarity->ToInt().value_or(1));
            if (const Engine::Value* number = chara->Find("uniformNumber")) look.number = number->Text();
            if (const Engine::Value* name = chara->Find("name")) look.name = name->Text();
            if (const Engine::Value* position = chara->Find("mainPosition")) {
                const std::string& text = position->Text();
                look.position = text;
                // The match is exact, and a card without a main position keeps an empty name and
                // is no pitcher.
                look.isPitcher = text == "PITCHER" || text == "STARTER" || text == "RELIEVER" || text == "CLOSER" ||
                                 text == "PITCHER_CLOSER";
            }
            cards.push_back(look);
        }
    }
    return cards;
}

}  // namespace Pack
