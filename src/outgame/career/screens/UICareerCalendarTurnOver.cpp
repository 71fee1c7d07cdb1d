/*
 * Shows one career day as a board: a track of squares for the schedule, three statistics, and
 * either a training picture or two team plates that collide. SetupSugoroku builds the track; Play
 * then fills the board for a day, starts its timed steps and returns the seconds it has added up
 * for them. TurnOver ends the day by turning the page and, through InitOnePlay, clears the delay
 * and the logos so that the next Play starts fresh. Schedule ids count from 1, so a day's square
 * is at index id - 1.
 */
#include "src/outgame/career/screens/UICareerCalendarTurnOver.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/screens/CareerScreenDepth.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UICareerCalendarTurnOver, UICareerCalendarTurnOver::Record, UICareerSugorokuItem)

namespace {

using Effect = CareerEffect::EffectType;

constexpr const char* kSquareTemplate = "UICareerSugorokuItem";
constexpr const char* kTrainingBundle = "Career/Textures";
constexpr const char* kLogoBundle = "Common/Logos/{0:D2}/primary256";
constexpr const char* kLogoAsset = "Primary_Logo_256";
constexpr const char* kFrontMaterial = "omote";
constexpr int kNoOpponent = 99;
constexpr int kSquareDepthStep = 20;
constexpr int kTurnOverOffset = -1;
constexpr int kVersusOffset = 1;
constexpr int kLogoLayer = 8;
// Play uses this both as the wait before the track centres and as a second share added to the
// returned time.
constexpr float kArrowDelay = 0.2f;
constexpr float kArrowHide = 0.3f;
constexpr float kArrowBobY = 175;
constexpr float kArrowBobSeconds = 0.25f;
constexpr int kArrowBobLoops = 4;
// The three plate distances are x positions right of the centre; the home plate takes them
// negated, so it comes from the left and the visitor from the right.
constexpr float kPlatesStart = 700;
constexpr float kPlatesMeet = 100;
constexpr float kPlatesReset = 650;
constexpr float kCollideSeconds = 0.4f;
constexpr float kBounceSeconds = 0.05f;
constexpr float kLogoTurnSeconds = 0.4f;
constexpr float kShowAgain = 0.15f;
constexpr float kPageSoundDelay = 0.15f;
constexpr float kPageTurnSeconds = 0.5f;
constexpr float kFadeInDelay = 0.5f;

template <class Id>
void PlaySe(Id key, float volume = 1) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(key, volume);
}

Ref<CareerDataManager> Manager() {
    return CareerDataManager::I();
}

// Whole names are compared, so only "omote" and "omote (Instance)" match, the latter being the
// name of a material's own copy.
bool IsFrontMaterial(const std::string& name) {
    return name == kFrontMaterial || name == std::string(kFrontMaterial) + " (Instance)";
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A square

Ref<Engine::Panel> UICareerSugorokuItem::Panel() {
    if (!m_Panel) m_Panel = Object().GetComponent<Engine::Panel>();
    return m_Panel;
}

// Dresses a fresh square: result, condition and arrow start hidden, and Play turns them on later
// through the setters below. A training day gets the "training" title and picture and ignores the
// team; another day gets its number as title and the team's logo, where team value 3 gives the
// bundle "Common/Logos/03/primary256".
void UICareerSugorokuItem::SetData(Career::ScheduleType type, Baseball::Team team, bool isFinal, int num) {
    KuiTools::SetActive(m_ResultSprite, false);
    if (m_ConditionSprite) KuiTools::SetActive(m_ConditionSprite->Object().Parent(), false);
    KuiTools::SetActive(m_ArrowSprite, false);
    const bool isTraining = type == Career::ScheduleType::Training;
    if (isTraining) {
        KuiTools::SetSpriteName(m_TitleSprite, Format(TITLE_FORMAT, "training"));
    } else {
        if (m_LogoTexture) m_LogoTexture->SetAssetBundle(Format(kLogoBundle, static_cast<int>(team)), kLogoAsset);
        KuiTools::SetSpriteName(m_TitleSprite, Format(TITLE_FORMAT, num));
    }
    // The fit follows the new sprite name, since the number and the training caption share this
    // one sprite.
    if (m_TitleSprite) m_TitleSprite->FitContent();
    KuiTools::SetActive(m_TrainingSprite, isTraining);
    KuiTools::SetActive(m_LogoTexture, !isTraining);
    KuiTools::SetActive(m_DigestSprite, type == Career::ScheduleType::DigestGame);
    KuiTools::SetActive(m_LineSprite, !isFinal);
    Object().SetActive(true);
}

// The result takes the place of the day's title. Whatever is neither a win nor a loss is shown as
// a draw.
void UICareerSugorokuItem::SetResult(BattleResult result) {
    KuiTools::SetActive(m_TitleSprite, false);
    const char* name = result == BattleResult::Win ? "Win" : result == BattleResult::Lose ? "Lose" : "Draw";
    KuiTools::SetActive(m_ResultSprite, true);
    KuiTools::SetSpriteName(m_ResultSprite, Format(RESULT_FORMAT, name), true);
}

void UICareerSugorokuItem::SetCondition(Career::Condition cond) {
    // The icon's parent is what goes on and off, here and in SetData, so whatever else stands
    // under it goes along.
    if (m_ConditionSprite) KuiTools::SetActive(m_ConditionSprite->Object().Parent(), true);
    KuiTools::SetSpriteName(m_ConditionSprite, CareerHelper::ConditionIconString(cond));
}

void UICareerSugorokuItem::SetOn(bool isOn) {
    KuiTools::SetSpriteName(m_BaseSprite, Format(SUGOROKU_FORMAT, isOn ? "y" : "b"));
}

void UICareerSugorokuItem::SetArrow(bool isActive) {
    KuiTools::SetActive(m_ArrowSprite, isActive);
}

// ---------------------------------------------------------------------------------------------------------------
// The board

void UICareerCalendarTurnOver::Initialize() {
    // Taken before a play moves the plates. Later code replaces only x in these positions, and
    // PlayCollision brings the plates back to the x kept here.
    if (m_HomeTexture) m_HomeIconTransform = m_HomeTexture->Object().LocalPosition();
    if (m_VisitorTexture) m_VisitorIconTransform = m_VisitorTexture->Object().LocalPosition();
    if (m_SugorokuGrid) {
        m_SugorokuScroll = m_SugorokuGrid->GetComponentInParent<Engine::ScrollView>(Inactive::Include);
        m_CenterOn = m_SugorokuGrid->GetComponent<Engine::CenterOnChild>();
    }
    if (m_ArrowSprite) m_ArrowRoot = m_ArrowSprite->Object().Parent();
}

void UICareerCalendarTurnOver::OnClickDrag() {
    // The track's drag area stands over the calendar's full-screen button, so it hands its taps on.
    if (!CareerManager::IsValid()) return;
    if (const Ref<Engine::Button> button = CareerManager::I()->ScreenButton()) button->OnClick();
}

// Makes one square per schedule day, in order, and puts the track at the current day without
// animation.
void UICareerCalendarTurnOver::SetupSugoroku(const std::vector<CareerScheduleModel>& models) {
    m_SugorokuItems.clear();
    // The first square gets Depth() + 20 and each further one a depth lower, so a square lies
    // above its right-hand neighbour where they overlap.
    int depth = Depth() + kSquareDepthStep;
    const Baseball::Team myTeam = Manager() ? Manager()->TeamId() : Baseball::Team::NONE;
    for (size_t i = 0; i < models.size(); ++i) {
        const CareerScheduleModel& day = models[i];
        const Ref<UICareerSugorokuItem> square =
            m_SugorokuGrid ? UIItemBase::InstantiateItem<UICareerSugorokuItem>(m_SugorokuGrid, kSquareTemplate)
                           : nullptr;
        // A square that could not be made is stored as null all the same, because Play finds days
        // by index and a gap would shift every later day.
        m_SugorokuItems.push_back(square);
        if (!square) continue;
        // Stays as it is for a day without a match; on a training day SetData doesn't read it.
        Baseball::Team team = static_cast<Baseball::Team>(kNoOpponent);
        if (!day.match.empty()) {
            const CareerMatchModel& match = day.match.front();
            // The logo is the opponent's, whichever side the player's team is on.
            team = match.home == myTeam ? match.visitor : match.home;
        }
        square->SetData(day.type, team, i + 1 == models.size(), static_cast<int>(i));
        if (const Ref<Engine::Panel> panel = square->Panel()) panel->SetDepth(depth);
        --depth;
    }
    const int current = Manager() ? Manager()->CurrentScheduleModel().id : 1;
    // The offset leaves one square before the current day: id 5 has index 4 and gives three
    // widths, so index 3 comes first. Id 1 gives minus one width, an empty place before the first
    // square.
    MoveSugoroku(static_cast<float>(current - 2) * SUGOROKU_WIDTH, true);
    m_IsSetupSugoroku = true;
}

// The two modes read the distance differently: an immediate move sets the track's absolute offset,
// while the other shifts it by that much from where it stands now.
void UICareerCalendarTurnOver::MoveSugoroku(float move, bool immediate) {
    if (!m_SugorokuScroll) return;
    if (immediate) {
        // Movement left over from a drag would otherwise carry the track away from the offset set
        // next.
        m_SugorokuScroll->StopMoving();
        // The clip offset and the position change by opposite amounts, so the visible window stays
        // put on the screen while the squares slide beneath it. Changing one without the other
        // would move the window itself.
        if (const Ref<Engine::Panel> panel = m_SugorokuScroll->GetPanel()) panel->SetClipOffset({move, 0});
        m_SugorokuScroll->Object().SetLocalPosition({-move, 0, 0});
        m_SugorokuScroll->NotifyMoved();
    } else {
        m_SugorokuScroll->MoveRelative({-move, 0});
    }
}

void UICareerCalendarTurnOver::ResetSugoroku() {
    if (m_SugorokuScroll) m_SugorokuScroll->NotifyMoved();
}

// Adds its steps to m_DelayTime and returns the sum; from zero that is 0.2 + 0.2 = 0.4 seconds for
// a training day and 0.4 + 0.4 + 0.05 = 0.85 for a pennant day. InitOnePlay has to run between two
// plays, or the second would begin with the first one's sum.
float UICareerCalendarTurnOver::Play(const Data& data) {
    m_Schedule = data.Schedule;
    const int id = data.Schedule.id;
    const Ref<CareerDataManager> manager = Manager();
    const std::shared_ptr<CareerSceneData> scene = manager ? manager->SceneData() : nullptr;

    // The condition, from the second day on.
    if (id > 1) {
        MoveSugoroku(static_cast<float>(id - 2) * SUGOROKU_WIDTH, true);
        const Career::Condition condition = manager ? manager->Condition() : Career::Condition::Normal;
        KuiTools::SetSpriteName(m_ConditionTextSprite, CareerHelper::ConditionTextSpriteString(condition), true);
        KuiTools::SetSpriteName(m_ConditionIconSprite, CareerHelper::ConditionIconString(condition));
    } else {
        KuiTools::SetSpriteName(m_ConditionTextSprite, "");
        KuiTools::SetSpriteName(m_ConditionIconSprite, "");
    }
    // The row's caption stands beside the icon and its text only once there is a condition to show.
    if (m_ConditionIconSprite) KuiTools::SetActive(m_ConditionIconSprite->Object().Parent(), id > 1);

    // Three statistics: after the latest day for a game the player controls, else before it.
    const std::shared_ptr<CharaResultModel> result =
        scene ? (data.Schedule.IsControlMatch() ? scene->CharaResult : scene->PreCharaResult) : nullptr;
    const bool isPitcher = manager && manager->IsPitcher();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr;
    const Career::CareerPosition position = career ? career->CareerPosition() : Career::CareerPosition::Batter;
    // The batter list's length bounds the loop for pitchers too, so the pitcher list must be at
    // least as long.
    for (size_t i = 0; i < m_Records.size() && i < DISPLAY_STATS_BATTER.size(); ++i) {
        const Record& record = m_Records[i];
        if (isPitcher) {
            const Career::PitcherStatsType stat = DISPLAY_STATS_PITCHER[i];
            KuiTools::SetSpriteName(record.TextSprite,
                                    CareerHelper::GetRecordSpriteString(static_cast<int>(stat), true), true);
            // Without a result the caption still changes, but the value label keeps the text it
            // had.
            if (result) KuiTools::SetLabelText(record.ValueLavel, result->GetPitcherStatstypeString(stat, position));
        } else {
            const Career::BatterStatsType stat = DISPLAY_STATS_BATTER[i];
            KuiTools::SetSpriteName(record.TextSprite,
                                    CareerHelper::GetRecordSpriteString(static_cast<int>(stat), false), true);
            if (result) KuiTools::SetLabelText(record.ValueLavel, result->GetBatterStatstypeString(stat));
        }
    }

    // The squares: the current one lit, the past ones with their condition or result.
    const Career::Condition condition = manager ? manager->Condition() : Career::Condition::Normal;
    for (size_t i = 0; i < m_SugorokuItems.size(); ++i) {
        const Ref<UICareerSugorokuItem>& square = m_SugorokuItems[i];
        if (!square) continue;
        const int index = static_cast<int>(i);
        square->SetOn(index == id - 1);
        square->SetArrow(false);
        // Today's and the coming squares keep the look that SetData gave them, and so do the past
        // ones while there are no results to read.
        if (!scene || !scene->CharaResult || index >= id - 1) continue;
        if (index == 0) {
            square->SetCondition(condition);
        } else if (static_cast<size_t>(index) <= scene->CharaResult->teamResult.size()) {
            square->SetResult(scene->CharaResult->teamResult[i - 1]);
        }
    }

    // The arrow bobs over the current day, which the track centres.
    m_DelayTime += kArrowDelay;
    KuiTools::SetActive(m_ArrowRoot, true);
    // A bob still running from an earlier play would pull the same arrow along with the new one.
    m_ArrowTween.Kill();
    if (m_ArrowRoot) {
        m_ArrowTween = Engine::Tweens::LocalMoveY(m_ArrowRoot, kArrowBobY, kArrowBobSeconds)
                           .SetEase(Engine::Ease::OutCubic)
                           .SetLoops(kArrowBobLoops, Engine::LoopType::Yoyo)
                           .SetUnscaled();
    }
    // Clamped before the cast, so that an id of 0 picks the first square instead of wrapping round
    // to a huge index.
    const size_t current = static_cast<size_t>(std::max(id - 1, 0));
    // After 0.2 seconds the track centres on today's square; 0.3 seconds later the bobbing arrow
    // goes and the square's own arrow takes over. That is 0.5 seconds in all against the 0.4 added
    // to m_DelayTime, so on a pennant day the plates set off just before the change of arrows.
    Engine::Tweens::DelayedCall(kArrowDelay, Bind(this, [this, current] {
                                    const Ref<UICareerSugorokuItem> square =
                                        current < m_SugorokuItems.size() ? m_SugorokuItems[current] : nullptr;
                                    if (m_CenterOn && square) m_CenterOn->CenterOn(Ref<SceneObject>(square->Object()));
                                    Engine::Tweens::DelayedCall(kArrowHide, Bind(this, [this, square] {
                                                                    KuiTools::SetActive(m_ArrowRoot, false);
                                                                    ArrowMove(square);
                                                                }));
                                }));
    m_DelayTime += kArrowDelay;

    // The day's content: a training day's picture stands where a game day's plates collide, so each hides the other.
    KuiTools::SetActive(m_TrainingTexture, data.UIType == Type::Training);
    KuiTools::SetActive(m_HomeTexture, data.UIType == Type::Pennant);
    KuiTools::SetActive(m_VisitorTexture, data.UIType == Type::Pennant);
    if (data.UIType == Type::Training) {
        const bool pitcherPicture = manager && manager->Player() && manager->Player()->IsPitcher();
        const Ref<ResourceManager> resources = ResourceManager::I();
        if (resources && m_TrainingTexture) {
            m_TrainingTexture->SetMainTexture(resources->GetResource<Engine::Texture>(
                kTrainingBundle, Format(TRAINING_FORMAT, pitcherPicture ? "pitcher" : "batter")));
        }
        KuiTools::SetAlpha(m_Content, 1);
        KuiTools::SetActive(m_TrainingTitleObj, true);
        KuiTools::SetActive(m_BattleNumTitleObj, false);
    } else if (data.UIType == Type::Pennant) {
        if (!data.Schedule.match.empty()) {
            const CareerMatchModel& match = data.Schedule.match.front();
            // The references are overwritten without destroying what they held, so InitOnePlay
            // must have removed the previous day's logos by now.
            m_HomeSwishObj = SceneUI::Instantiate3DLogo(match.home, false);
            m_AwaySwishObj = SceneUI::Instantiate3DLogo(match.visitor, false);
            for (const auto& [logo, root] :
                 {std::pair{m_HomeSwishObj, m_HomeSwishRoot}, {m_AwaySwishObj, m_AwaySwishRoot}}) {
                if (!logo) continue;
                KuiTools::SetParentAndReset(logo, root);
                logo->SetLayerRecursively(kLogoLayer);
            }
        }
        // The plates wait far out at either side until PlayCollision brings them in; only x
        // changes, so each keeps its own height.
        if (m_HomeTexture) m_HomeTexture->Object().SetLocalPosition(m_HomeIconTransform.WithX(-kPlatesStart));
        if (m_VisitorTexture) m_VisitorTexture->Object().SetLocalPosition(m_VisitorIconTransform.WithX(kPlatesStart));
        // The delay is read before the collision's own length is added. The other way round, the
        // plates would start 0.45 seconds late.
        Engine::Tweens::DelayedCall(m_DelayTime, Bind(this, [this] { PlayCollision(); }));
        m_DelayTime += kCollideSeconds + kBounceSeconds;
        KuiTools::SetActive(m_TrainingTitleObj, false);
        KuiTools::SetActive(m_BattleNumTitleObj, true);
        // The same number as on the day's square, whose title is its index: id 5 shows 4 in both
        // places.
        if (m_NumFont) m_NumFont->text = std::to_string(id - 1);
        KuiTools::SetAlpha(m_Content, 1);
    }

    // The page-turn effect shows the board on its front face.
    if (CareerEffect::IsValid()) {
        m_EffectObj =
            CareerEffect::I()->CreateEffect(m_Panel, m_EffectRoot, Effect::TurnOver, kTurnOverOffset, nullptr);
    }
    m_TurnOverAnimator =
        m_EffectObj ? m_EffectObj->GetComponentInChildren<Engine::Animator>(Inactive::Include) : nullptr;
    // Done once, while m_Texrure is empty. The front face's own picture moves to the board's
    // background and the render texture takes its place on the page. On a second run the face
    // would already hold the render texture, and the board would get that as its background.
    if (m_EffectObj && !m_Texrure) {
        for (const Ref<Engine::Renderer>& renderer :
             m_EffectObj->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
            for (const std::shared_ptr<Engine::Material>& material : renderer->OwnMaterials()) {
                if (!material || !IsFrontMaterial(material->Name())) continue;
                m_Texrure = material->MainTexture();
                if (m_BGTexture) m_BGTexture->SetMainTexture(m_Texrure);
                material->SetMainTexture(m_RendereTexture);
            }
        }
    }

    // Show also asks for the page effect and looks up its animator again, so TurnOver works with
    // what Show found, not with the values set above.
    Engine::Tweens::DelayedCall(kShowAgain, Bind(this, [this] { Show(); }));
    return m_DelayTime;
}

// Everything hangs on one time axis: the plates rush from 700 to 100 in 0.4 seconds and settle at
// their home x in another 0.05, while the effect, the sound and the logos' turn start on impact at
// 0.4. The turn lasts until 0.8, so it runs on past the 0.45 seconds that Play counts for the
// collision.
void UICareerCalendarTurnOver::PlayCollision() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetUnscaled();
    if (m_HomeTexture) {
        sequence.Insert(
            0, Engine::Tweens::LocalMoveX(Ref<SceneObject>(m_HomeTexture->Object()), -kPlatesMeet, kCollideSeconds)
                   .SetEase(Engine::Ease::InCubic));
        sequence.Insert(kCollideSeconds, Engine::Tweens::LocalMoveX(Ref<SceneObject>(m_HomeTexture->Object()),
                                                                    m_HomeIconTransform.x, kBounceSeconds));
    }
    if (m_VisitorTexture) {
        sequence.Insert(
            0, Engine::Tweens::LocalMoveX(Ref<SceneObject>(m_VisitorTexture->Object()), kPlatesMeet, kCollideSeconds)
                   .SetEase(Engine::Ease::InCubic));
        sequence.Insert(kCollideSeconds, Engine::Tweens::LocalMoveX(Ref<SceneObject>(m_VisitorTexture->Object()),
                                                                    m_VisitorIconTransform.x, kBounceSeconds));
    }
    sequence.InsertCallback(kCollideSeconds, Bind(this, [this] {
                                if (CareerEffect::IsValid()) {
                                    CareerEffect::I()->CreateEffect(m_Panel, m_VSEffectRoot, Effect::MatchVS,
                                                                    kVersusOffset, nullptr);
                                }
                                PlaySe(SoundId::Career::CareerAuto_VS, 1);
                            }));
    for (const Ref<SceneObject>& logo : {m_HomeSwishObj, m_AwaySwishObj}) {
        if (!logo) continue;
        // A full turn about y, so each logo ends facing the way it began.
        sequence.Insert(
            kCollideSeconds,
            Engine::Tweens::LocalRotateBy(logo, {0, 360, 0}, kLogoTurnSeconds).SetEase(Engine::Ease::OutCubic));
    }
}

void UICareerCalendarTurnOver::ArrowMove(const Ref<UICareerSugorokuItem>& item) {
    // The square is null when the track has none for the current day.
    if (item) item->SetArrow(true);
}

// Puts back what Play builds on: the delay sum at zero, the plates out at the sides and no logos.
void UICareerCalendarTurnOver::InitOnePlay() {
    m_DelayTime = 0;
    if (m_HomeTexture) m_HomeTexture->Object().SetLocalPosition(m_HomeIconTransform.WithX(-kPlatesReset));
    if (m_VisitorTexture) m_VisitorTexture->Object().SetLocalPosition(m_VisitorIconTransform.WithX(kPlatesReset));
    // The loop goes over pointers to the members so that the members themselves become null; over
    // copies, they would keep pointing at destroyed logos.
    for (Ref<SceneObject>* logo : {&m_HomeSwishObj, &m_AwaySwishObj}) {
        if (*logo) Destroy(*logo);
        *logo = nullptr;
    }
}

// Turns the page and tidies up half a second later. The timed part doesn't depend on the animator,
// so onComplete is still called when the page has none.
void UICareerCalendarTurnOver::TurnOver(Action onComplete) {
    if (m_TurnOverAnimator) {
        m_TurnOverAnimator->SetBool("reverse", true);
    } else {
        Engine::Log::Error("anim is null.");
    }
    Engine::Tweens::DelayedCall(kPageSoundDelay, [] { PlaySe(SoundId::Career::CareerTurnPage, 0.7f); });
    Engine::Tweens::DelayedCall(kPageTurnSeconds, Bind(this, [this, onComplete] {
                                    InitOnePlay();
                                    if (CareerEffect::IsValid() && CareerEffect::I()->EffectMapping()) {
                                        CareerEffect::I()->EffectMapping()->Hide(Effect::TurnOver);
                                        CareerEffect::I()->EffectMapping()->Hide(Effect::MatchVS);
                                    }
                                    KuiTools::SetActive(m_DragScroll, false);
                                    // The board stands on the screen itself, not on the turning page: once the
                                    // page has turned away it goes too, and the day's next show brings it back.
                                    Hide();
                                    // Called last, so a caller that starts the next day from here
                                    // finds the delay at zero, the old logos gone and the board
                                    // hidden.
                                    if (onComplete) onComplete();
                                }));
}

void UICareerCalendarTurnOver::Show() {
    KuiTools::SetActive(m_DragScroll, true);
    if (CareerEffect::IsValid()) {
        m_EffectObj =
            CareerEffect::I()->CreateEffect(m_Panel, m_EffectRoot, Effect::TurnOver, kTurnOverOffset, nullptr);
    }
    // Looked up afresh along with the effect, since TurnOver sets its flag on this animator.
    m_TurnOverAnimator =
        m_EffectObj ? m_EffectObj->GetComponentInChildren<Engine::Animator>(Inactive::Include) : nullptr;
    // If the screen is still faded out, it is faded in half a second after the board is asked for.
    // The manager is checked again inside the call because it may be gone by then.
    if (UIManager::IsValid() && UIManager::I()->IsFadeOut()) {
        Engine::Tweens::DelayedCall(kFadeInDelay, [] {
            if (UIManager::IsValid()) UIManager::I()->FadeIn({});
        });
    }
    KuiPanel::Show();
}

void UICareerCalendarTurnOver::SetDepth(int depth) {
    // Worked out before the base class takes the new depth, as afterwards the difference would be
    // zero. The nested panels shift by the same amount and keep their order: going from 10 to 30
    // moves a square at 25 to 45.
    const int delta = depth - Depth();
    KuiPanel::SetDepth(depth);
    if (m_Panel) ShiftNestedPanels(Object(), m_Panel, delta);
}

}  // namespace Korvex
