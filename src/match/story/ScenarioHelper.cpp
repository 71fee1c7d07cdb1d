/*
 * Applies one story line to the stage and prepares its text. LoadScenarioCharaData first merges
 * the line's codes into the slots' lasting state, and ActionCharaModels then moves and animates
 * the slot roots from that state, so the two run in that order. LoadMessageTag works apart from
 * them: it strips the effect tags, fills the placeholders from the user and career data and keeps
 * each tag's timing true to the final text. ScenarioUtil holds the lookups that both paths share,
 * from code strings to enums and from enums to coordinates.
 */
#include "src/match/story/ScenarioHelper.h"

#include <unordered_map>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/teams/digest/CareerRules.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

namespace {

using Adventure::CHARA_ANGLE;
using Adventure::CHARA_POSITION;
using Adventure::ScenarioTag;

/// A tag is "<", four characters and ">".
constexpr size_t kTagLength = 6;

// An unknown code gives NONE rather than an error, so E must have a NONE member. The match is
// exact, including case.
template <class E>
E FromTable(const std::unordered_map<std::string, E>& table, const std::string& code) {
    const auto found = table.find(code);
    return found == table.end() ? E::NONE : found->second;
}

// A leading "!" marks the sudden form of a place and "low_" the low one. "n" does not mean NONE
// here: it is a second code for the left side place, as "!n" is for its sudden form.
const std::unordered_map<std::string, CHARA_POSITION>& PositionCodes() {
    using enum CHARA_POSITION;
    static const std::unordered_map<std::string, CHARA_POSITION> table = {
        {"l3", LEFT_3},
        {"l2", LEFT_2},
        {"l1", LEFT_1},
        {"c", CENTER},
        {"r1", RIGHT_1},
        {"r2", RIGHT_2},
        {"r3", RIGHT_3},
        {"side_l", SIDE_LEFT},
        {"n", SIDE_LEFT},
        {"side_r", SIDE_RIGHT},
        {"!l3", SUDDENLY_LEFT_3},
        {"!l2", SUDDENLY_LEFT_2},
        {"!l1", SUDDENLY_LEFT_1},
        {"!c", SUDDENLY_CENTER},
        {"!r1", SUDDENLY_RIGHT_1},
        {"!r2", SUDDENLY_RIGHT_2},
        {"!r3", SUDDENLY_RIGHT_3},
        {"!side_l", SUDDENLY_SIDE_LEFT},
        {"!n", SUDDENLY_SIDE_LEFT},
        {"!side_r", SUDDENLY_SIDE_RIGHT},
        {"low_l3", LOW_LEFT_3},
        {"low_l2", LOW_LEFT_2},
        {"low_l1", LOW_LEFT_1},
        {"low_c", LOW_CENTER},
        {"low_r1", LOW_RIGHT_1},
        {"low_r2", LOW_RIGHT_2},
        {"low_r3", LOW_RIGHT_3},
    };
    return table;
}

// As with the places, "n" has a meaning of its own: the character faces the centre, just as with
// "c".
const std::unordered_map<std::string, CHARA_ANGLE>& AngleCodes() {
    using enum CHARA_ANGLE;
    static const std::unordered_map<std::string, CHARA_ANGLE> table = {
        {"r6", RIGHT_6}, {"r5", RIGHT_5}, {"r4", RIGHT_4}, {"r3", RIGHT_3}, {"r2", RIGHT_2},
        {"r1", RIGHT_1}, {"c", CENTER},   {"n", CENTER},   {"l1", LEFT_1},  {"l2", LEFT_2},
        {"l3", LEFT_3},  {"l4", LEFT_4},  {"l5", LEFT_5},  {"l6", LEFT_6},
    };
    return table;
}

/// The x of the seven columns, LEFT_3 to RIGHT_3.
constexpr std::array<float, 7> kColumnX{-0.8F, -0.5F, -0.3F, 0, 0.3F, 0.5F, 0.8F};
// Indexed by ColumnOf like kColumnX, so both arrays must keep the same order of columns. These are
// positions of the speech balloon's tail, not of a character.
constexpr std::array<float, 7> kTailX{-293, -200, -100, 0, 100, 200, 293};
constexpr float kOffStageX = 3;
constexpr float kOffStageY = -10;
constexpr float kLowY = -3;
// Reached only by a number that is no named place, such as 110.
constexpr Vector3 kOutsideTable{5, 0, 0};

/// The column, 0 to 6, of a place in the seven columns (plain, sudden or low), or -1.
int ColumnOf(CHARA_POSITION position) {
    const int value = static_cast<int>(position);
    for (const int base : {0, 100, 200}) {
        if (value >= base + 1 && value <= base + 7) return value - base - 1;
    }
    return -1;
}

/// Text in UTF-16 units, the unit that the typing and the tags count in.
using Units = std::u16string;

/// Puts `value` in place of every `placeholder`, and moves the tags that stand after each by the difference in length.
void ReplaceShifting(Units& text, std::vector<ScenarioTag>& tags, size_t firstTag, const std::string& placeholder,
                     const std::string& value) {
    const Units from = Engine::Text::ToUtf16(placeholder);
    const Units to = Engine::Text::ToUtf16(value);
    // Taken as signed numbers, because a value shorter than its placeholder moves the tags back.
    // With "Bob" for "<pname>" the difference is 3 - 7 = -4.
    const int delta = static_cast<int>(to.size()) - static_cast<int>(from.size());
    // The search resumes after the inserted value, so a value that contains its own placeholder is
    // not expanded again and the loop ends.
    for (size_t at = text.find(from); at != Units::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        // Tags before firstTag were in the caller's list already and belong to other text, so they
        // stay as they are.
        for (size_t i = firstTag; i < tags.size(); ++i) {
            // A tag fires once `timing` - 1 units are shown.
            const int shown = tags[i].timing - 1;
            // In "Hi <pname>!" a tag just before "!" has timing 11, so 10 units are shown. The
            // placeholder ends at 3 + 7 = 10, and with "Bob" the timing becomes 7, which fires
            // after "Hi Bob".
            if (shown >= static_cast<int>(at + from.size())) {
                tags[i].timing += delta;
            } else if (shown > static_cast<int>(at)) {
                // The tag stood inside the placeholder, which is possible once tags have been cut
                // out of the middle of one. It now fires when the whole value is shown. A tag
                // right before the placeholder matches neither case and keeps its timing.
                tags[i].timing = static_cast<int>(at + to.size()) + 1;
            }
        }
    }
}

std::string LeagueName(int league) {
    return MessageManager::I()->GetMessage("BASEBALL_LEAGUE_NAME_" + std::to_string(league));
}

}  // namespace

// Slots keep their state from line to line, and a line changes only what it names. The arrays
// follow the slot order a to f, so infos[0] reads the a columns of the row.
void ScenarioHelper::LoadScenarioCharaData(const ScenarioDataModel& scenario, ScenarioCharaInfo& talkCharaInfo,
                                           const ScenarioCharaInfos& infos) {
    // The name must be stored before GetGender, which reads it from the same info. Once set,
    // neither changes on later lines, even when the row carries another name.
    if (talkCharaInfo.Name.empty()) {
        talkCharaInfo.Name = scenario.name;
        talkCharaInfo.Gender = ScenarioUtil::GetGender(talkCharaInfo);
    }
    const std::array<const std::string*, 6> positions{&scenario.aPos, &scenario.bPos, &scenario.cPos,
                                                      &scenario.dPos, &scenario.ePos, &scenario.fPos};
    const std::array<const std::string*, 6> angles{&scenario.aAng, &scenario.bAng, &scenario.cAng,
                                                   &scenario.dAng, &scenario.eAng, &scenario.fAng};
    const std::array<int, 6> animations{scenario.aAnm, scenario.bAnm, scenario.cAnm,
                                        scenario.dAnm, scenario.eAnm, scenario.fAnm};
    for (size_t i = 0; i < infos.size(); ++i) {
        if (infos[i]) LoadPosAngAnimData(*infos[i], *positions[i], *angles[i], animations[i]);
    }
}

void ScenarioHelper::LoadPosAngAnimData(ScenarioCharaInfo& info, const std::string& pos, const std::string& ang,
                                        int anim) {
    // An empty string, or -1 for the animation, means that the line says nothing and the old value
    // stays. A code that is present but unknown is different: it sets NONE, which for a place is
    // off the stage.
    if (!pos.empty()) info.Position = ScenarioUtil::GetPositionByString(pos);
    if (!ang.empty()) info.Angle = ScenarioUtil::GetAngleByString(ang);
    if (anim != -1) info.Animation = static_cast<Adventure::CHARA_ANIM>(anim);
}

// An empty slot is skipped. A slot with too few roots given still plays its animation, since
// MoveCharacter ignores a null root. A slot without a model is moved but not animated.
void ScenarioHelper::ActionCharaModels(const ScenarioCharaInfos& infos,
                                       const std::vector<Ref<SceneObject>>& charaRoots) {
    for (size_t i = 0; i < infos.size(); ++i) {
        const auto& info = infos[i];
        if (!info) continue;
        const Ref<SceneObject> root = i < charaRoots.size() ? charaRoots[i] : nullptr;
        MoveCharacter(root, info->Position, info->Angle, info->IsTalk, ScenarioUtil::IsSuddenly(info->Position));
        if (info->ModelType != Adventure::CHARA_MODEL_TYPE::NONE && info->Avatar) {
            info->Avatar->PlayAnimation(info->Animation);
        }
    }
}

void ScenarioHelper::MoveCharacter(Ref<SceneObject> chara, CHARA_POSITION pos, CHARA_ANGLE ang, bool isTalk,
                                   bool isSuddenly) {
    if (!chara) return;
    // The speaker stands at depth -1 and the others at 0, so a character also shifts in depth when
    // it starts or stops talking.
    const Vector3 position = ScenarioUtil::GetCharaVector3ByCharaPosition(pos, isTalk ? TALK_CHARA_DEPTH : 0);
    const Vector3 angles = ScenarioUtil::GetCharaAngleVector3ByCharaAngle(ang);
    // A move still running from the previous line is stopped first. Otherwise it would go on
    // pulling the character away from the place set here.
    Engine::Tweens::Kill(chara);
    if (isSuddenly) {
        chara->SetLocalPosition(position);
        chara->SetLocalEulerAngles(angles);
        return;
    }
    TweenUtils::DOLocalMoveFrom(chara, chara->LocalPosition(), position, kMoveSeconds);
    // Each angle as a plain number: from 180 to 360 the character turns the long way round.
    TweenUtils::DORotateFrom(chara, chara->LocalEulerAngles(), angles, kMoveSeconds);
}

// Works in three passes: line breaks, then tags, then placeholders. Each placeholder pass shifts
// the tags found here, so the timings hold for the returned text.
std::string ScenarioHelper::LoadMessageTag(const std::string& rawMessage, std::vector<ScenarioTag>& effectTags) {
    // Breaks are replaced before anything is counted, so that each "<br>" takes up one unit of the
    // timing and not four.
    Units text = Engine::Text::ToUtf16(Engine::Text::Replace(rawMessage, "<br>", "\n"));

    // The tags are taken out first: a name put in later is text, even when it looks like a tag.
    const size_t firstTag = effectTags.size();
    Units plain;
    for (size_t at = 0; at < text.size();) {
        // Every placeholder filled in below is at least 7 units long, so none can pass for a
        // 6-unit tag. Anything else of that shape is taken for a tag, unless a line break lies
        // inside it.
        const bool isTag = text[at] == u'<' && at + kTagLength <= text.size() && text[at + kTagLength - 1] == u'>' &&
                           text.substr(at + 1, kTagLength - 2).find(u'\n') == Units::npos;
        if (!isTag) {
            plain.push_back(text[at++]);
            continue;
        }
        const std::string tag = Engine::Text::FromUtf16(text.substr(at, kTagLength));
        // In "ab<se01>c" the tag splits into "se" and "01". Two units stand before it, so it is
        // stored as SE with number 1 and timing 3, and the text becomes "abc". An unknown type is
        // stored as NONE and an unreadable number as 0; the tag leaves the text all the same.
        const auto type = ScenarioUtil::GetTagTypeByString(tag.substr(1, 2));
        const int num = Engine::Text::ParseInt(tag.substr(3, 2)).value_or(0);
        effectTags.emplace_back(static_cast<int>(plain.size()) + 1, type, num);
        at += kTagLength;
    }

    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserModel> user = global ? global->User() : nullptr;
    // Without a user both placeholders are replaced by nothing, so they do not show up in the
    // text.
    ReplaceShifting(plain, effectTags, firstTag, "<pname>", user ? user->name : std::string());
    ReplaceShifting(plain, effectTags, firstTag, "<tname>", user ? user->teamName : std::string());

    const std::shared_ptr<CareerSceneData>& career = global ? global->CareerData() : nullptr;
    // Outside a career the career placeholders stay in the text as written.
    if (career) {
        const std::shared_ptr<PlayerInfo> player = global->GetPlayerData(career->PlayerId);
        if (player) {
            const Ref<OrderInfo> order = player->Order();
            const Ref<TeamInfo> team = player->Team();
            // League 0 stands for a player without a team.
            const int league = team ? static_cast<int>(Baseball::GetLeague(team->RealTeamType())) : 0;
            const UserCharaDeckModel* deck = player->Data() ? player->Data()->CurrentDeck() : nullptr;
            const std::string mission =
                deck && deck->lineup ? ScenarioUtil::GetBattingCharacteristic(*deck->lineup) : std::string();
            // The closing bracket is part of the search, so "<cname>" does not match the start of
            // "<cnameshort>" and the order of these calls does not matter.
            ReplaceShifting(plain, effectTags, firstTag, "<cname>", player->Name());
            ReplaceShifting(plain, effectTags, firstTag, "<cnameshort>", player->ShortName());
            // BattingOrder counts from 0, so the first batter is shown as 1. A shown 0 means that
            // the player has no order.
            ReplaceShifting(plain, effectTags, firstTag, "<corder>",
                            std::to_string(order ? order->BattingOrder() + 1 : 0));
            ReplaceShifting(plain, effectTags, firstTag, "<cposition>",
                            InGameExtension::PosToString(order ? order->Position : std::nullopt));
            ReplaceShifting(plain, effectTags, firstTag, "<cmission>", mission);
            ReplaceShifting(plain, effectTags, firstTag, "<cleague>", LeagueName(league));
            // The other league: 1 gives 2, and everything else, league 0 included, gives 1.
            ReplaceShifting(plain, effectTags, firstTag, "<cdifleague>", LeagueName(league == 1 ? 2 : 1));
        }
        // Depends on the career alone, so it is filled in even when the player was not found.
        ReplaceShifting(plain, effectTags, firstTag, "<cgamenum>",
                        std::to_string(CareerRules::GetManualGameNum(career->Difficulty)));
        // The hook may be unset, and when set it may have no name to give; in both cases
        // "<ctraining>" stays in the text.
        if (const CareerHooks& hooks = CareerAnswers(); hooks.lastTrainingName) {
            if (const std::optional<std::string> training = hooks.lastTrainingName()) {
                ReplaceShifting(plain, effectTags, firstTag, "<ctraining>", *training);
            }
        }
    }
    return Engine::Text::FromUtf16(plain);
}

ScenarioHelper::CareerHooks& ScenarioHelper::CareerAnswers() {
    // Built on the first call, so a static initialiser in another file can set a hook whatever
    // order the files are initialised in.
    static CareerHooks hooks;
    return hooks;
}

void ScenarioHelper::MoveTail(const ScenarioCharaInfo& info, Ref<SceneObject> tailSprite,
                              Adventure::FUKIDASHI_TYPE fukidashiType) {
    if (!tailSprite) return;
    const int column = ColumnOf(info.Position);
    // Only the plain and sudden columns show the tail. SUDDENLY_RIGHT_2 is column 5 and puts it at
    // x 200; LOW_CENTER has column 3 but is 204 and hides it, as do the side places.
    const bool shown = column >= 0 && static_cast<int>(info.Position) < 200;
    tailSprite->SetActive(shown);
    if (shown) tailSprite->SetLocalPosition({kTailX[static_cast<size_t>(column)], GetTailPosY(fukidashiType), 0});
}

float ScenarioHelper::GetTailPosY(Adventure::FUKIDASHI_TYPE fukidashiType) {
    return fukidashiType == Adventure::FUKIDASHI_TYPE::STRONG ? TAIL_STRONG_Y : TAIL_NORMAL_Y;
}

// Everything but MALE gets the red, NONE included.
Color32 ScenarioHelper::GetNameColor(Adventure::GENDER gender) {
    return gender == Adventure::GENDER::MALE ? NAME_BACK_MALE_BLUE : NAME_BACK_FEMALE_RED;
}

CHARA_POSITION ScenarioUtil::GetPositionByString(const std::string& position) {
    return FromTable(PositionCodes(), position);
}

CHARA_ANGLE ScenarioUtil::GetAngleByString(const std::string& ang) {
    return FromTable(AngleCodes(), ang);
}

// RIGHT_1 with depth -1 gives (0.3, -1.58, -1), and LOW_RIGHT_1 the same x and depth at y -3. A
// character with no place waits beyond the left edge, exactly where SIDE_LEFT puts it.
Vector3 ScenarioUtil::GetCharaVector3ByCharaPosition(CHARA_POSITION position, float depth) {
    using enum CHARA_POSITION;
    const int value = static_cast<int>(position);
    if (const int column = ColumnOf(position); column >= 0) {
        return {kColumnX[static_cast<size_t>(column)], value > 200 ? kLowY : DEFAULT_POSITION_Y, depth};
    }
    switch (position) {
        case NONE:
        case SIDE_LEFT:
        case SUDDENLY_SIDE_LEFT: return {-kOffStageX, kOffStageY, depth};
        case SIDE_RIGHT:
        case SUDDENLY_SIDE_RIGHT: return {kOffStageX, kOffStageY, depth};
        default: return kOutsideTable;
    }
}

Vector3 ScenarioUtil::GetCharaAngleVector3ByCharaAngle(CHARA_ANGLE angle) {
    // Indexed by the enum's own numbers, so the order of both must match: CENTER is 7 and gives
    // 180. RIGHT_6 is 360 and LEFT_6 is 0, the same direction, but from 180 the turn runs upwards
    // to one and downwards to the other. A number outside the table gives 0.
    static constexpr std::array<float, 14> kYaw{0, 360, 330, 300, 240, 215, 190, 180, 170, 145, 120, 60, 30, 0};
    const int value = static_cast<int>(angle);
    return {0, value >= 0 && value < std::ssize(kYaw) ? kYaw[static_cast<size_t>(value)] : 0, 0};
}

bool ScenarioUtil::IsSuddenly(CHARA_POSITION pos) {
    const int value = static_cast<int>(pos);
    return value >= 100 && value <= 199;
}

Adventure::GENDER ScenarioUtil::GetGender(const ScenarioCharaInfo& info) {
    // The words mean coach, player, umpire and manager, and one found anywhere in the name is
    // enough. All other names count as female, an empty one too, so NONE is never returned.
    for (const char* word : {"コーチ", "選手", "審判", "監督"}) {
        if (Engine::Text::Contains(info.Name, word)) return Adventure::GENDER::MALE;
    }
    return Adventure::GENDER::FEMALE;
}

std::shared_ptr<ScenarioCharaInfo> ScenarioUtil::GetModelByString(const ScenarioCharaInfos& infos,
                                                                  const std::string& alp) {
    // "a" is slot 0 and "f" slot 5; a capital letter does not match. A slot that is still empty
    // falls through to the fresh info below, so the result is never null, but changes to a fresh
    // one do not reach the stage.
    if (alp.size() == 1 && alp[0] >= 'a' && alp[0] <= 'f') {
        if (const auto& info = infos[static_cast<size_t>(alp[0] - 'a')]) return info;
    }
    return std::make_shared<ScenarioCharaInfo>(Adventure::CHARA_MODEL_TYPE::NONE);
}

Adventure::TAG_TYPE ScenarioUtil::GetTagTypeByString(const std::string& s) {
    using enum Adventure::TAG_TYPE;
    if (s == "bg") return BG;
    if (s == "se") return SE;
    if (s == "fc") return FACIAL;
    if (s == "im") return IMAGE;
    return NONE;
}

std::string ScenarioUtil::GetBattingCharacteristic(int lineup) {
    return MessageManager::I()->GetMessage("CAREER_POSITION_MISSION_" + std::to_string(lineup));
}

bool ScenarioUtil::IsOneShotAnim(Adventure::CHARA_ANIM anim) {
    using enum Adventure::CHARA_ANIM;
    return anim == YES || anim == NO || anim == GREEING || anim == GOOD;
}

// The reporter counts as a girl here, unlike in the local IsGirl of ScenarioCharaManager.cpp, so
// one cannot stand in for the other.
bool ScenarioUtil::IsGirl(Adventure::CHARA_MODEL_TYPE chara) {
    using enum Adventure::CHARA_MODEL_TYPE;
    return chara == GIRL01 || chara == GIRL02 || chara == GIRL03 || chara == REPORTER;
}

}  // namespace Korvex
