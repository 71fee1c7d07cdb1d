// What the card detail view shows of one card: its header, level and evolution, the face on the 3D card, the
// parameters, aptitudes and pitches, and its league and real-season records.
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/layout/Grid.h"
#include "generated/MessageId.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/common/cards/UICharaDetailParts.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

namespace {

// The key is its own fallback, so a missing text shows up as, for example, "POSITION_3" instead of
// a blank label.
std::string Message(std::string_view key) {
    return MessageOr(key, key);
}

// Pairs labels and texts by index and stops at the shorter of the two. Labels beyond the last text
// keep what they showed before.
template <class T>
void SetLabels(const std::vector<Ref<Engine::Label>>& labels, const T& texts) {
    for (size_t i = 0; i < labels.size() && i < texts.size(); ++i) KuiTools::SetLabelText(labels[i], texts[i]);
}

}  // namespace

// Fills the view for one card: the back texture and header first, then the face, and finally the
// rest through `SetData`, which also starts the card's turn. It runs again for another card on the
// same widgets, so what depends on the card is written anew. Without `data->c` nothing changes;
// without `data->p` the header is filled as for a fielder, but `SetData` returns early.
void UICharaDetail::SetupInternal(const CardPtr& data) {
    if (!data || !data->c) return;
    const CharaModel& c = *data->c;
    if (m_CardModelHelper) m_CardModelHelper->SetBackTexture(c);
    m_CurrentUserChara = data;
    const int team = static_cast<int>(c.teamId);
    if (m_TeamIcon) m_TeamIcon->SetAssetBundleAsync(Format("Common/Logos/{0:D2}/primary128", team), "Primary_Logo_128");
    KuiTools::SetLabelText(m_CharaName, c.name);
    // The season number holds the year in its upper digits and the part in the last two. 1502
    // gives "2015" and "SEASON.2"; 1500 has part 0, which is shown as "SEASON.1".
    const int year = c.season / 100;
    const int part = c.season % 100;
    KuiTools::SetLabelText(m_Season, "SEASON." + (part == 0 ? std::string("1") : Format("{0}", part)));
    KuiTools::SetLabelText(m_Year, Format("20{0}", year));
    const bool pitcher = data->p && data->p->EnablePitcher();
    KuiTools::SetLabelText(m_MainPosition,
                           Message(Format(pitcher ? "PITCHER_{0}" : "POSITION_{0}", static_cast<int>(c.mainPosition))));
    if (MessageManager::IsValid()) {
        const Ref<MessageManager> messages = MessageManager::I();
        KuiTools::SetLabelText(
            m_HandFromat,
            messages->GetMessage(MessageId::HAND_FORMAT, Message(Format("HAND_{0}", static_cast<int>(c.pitchingHand))),
                                 Message(Format("HAND_{0}", static_cast<int>(c.battingHand)))));
    }
    // Both groups are set every time, because the card shown before may have had the other role.
    for (const Ref<SceneObject>& object : m_FielderObjects) {
        if (object) object->SetActive(!pitcher);
    }
    for (const Ref<SceneObject>& object : m_PitcherObjects) {
        if (object) object->SetActive(pitcher);
    }
    KuiTools::SetLabelText(m_LevelMaxFont, Format("{0}", data->maxLevel));
    const bool maxEvolved = data->IsMaxEvolved();
    if (m_MaxEvolveExpSlider) m_MaxEvolveExpSlider->SetActive(maxEvolved);
    if (m_CurrentEvolveExpSlider) {
        // A fully evolved card has no next step to measure, so the ordinary bar is emptied while
        // `m_MaxEvolveExpSlider` is switched on.
        m_CurrentEvolveExpSlider->SetValue(maxEvolved ? 0.0f : PowerUpHelper::GetCurrentEvolveRate(*data));
    }
    KuiTools::SetLabelText(m_EvolveProgressText, Format("{0}/{1}", data->evolveLevel, c.maxEvolveLevel));
    KuiTools::SetLabelText(m_CurrentEvoloveExpText, Format("{0}", data->evolveExp));
    int target = 0;
    // With the user's own values shown from the dugout, the target belongs to the card's current
    // level. A fully evolved card uses its own experience as the target, so 350 reads as "350" and
    // "/350". In the other case the target is that of the last step, whatever the card's level:
    // with a maximum of 5, level 4 is looked up.
    if (m_Setting && m_Setting->isFromDugout && !m_Setting->isHideUserCharaParam) {
        target = maxEvolved ? data->evolveExp : PowerUpHelper::GetMaxEvolveExp(c.rarity, data->evolveLevel);
    } else {
        target = PowerUpHelper::GetMaxEvolveExp(c.rarity, c.maxEvolveLevel - 1);
    }
    KuiTools::SetLabelText(m_UniqueEvoloveExpText, Format("/{0}", target));
    // The face is created once and then reused, so later cards only pass through `Setup` and
    // `Show`.
    if (!m_Card && m_CardRenderRoot) {
        m_Card = UICharaCard::Instantiate(m_CardRenderRoot);
        // Only the render camera looks at the face.
        if (m_Card) m_Card->Object().SetLayerRecursively(m_CardRenderRoot->Layer());
    }
    if (m_Card) {
        m_Card->Setup(data);
        m_Card->Show();
    }
    // Must be set before the call below, since `SetData` refuses to run without it.
    m_IsSetup = true;
    SetData(data);
}

// Fills everything below the header and then starts the turn to the face. It needs the view
// initialised and `SetupInternal` to have reached its end; both are checked and logged. It also
// reads `m_CurrentUserChara`, directly and through `UpdateSellButton`, so that member must already
// hold the same card as `data`.
void UICharaDetail::SetData(const CardPtr& data) {
    if (!m_IsInitialized) {
        Engine::Log::Error("!!Detail is not initialized!!");
        return;
    }
    if (!m_IsSetup) {
        Engine::Log::Error("!!Detail is not setup!!");
        return;
    }
    if (!data || !data->c || !data->p) return;
    const CharaModel& c = *data->c;
    const UserCharaParamModel& p = *data->p;

    LoadUniformNumber(data, false);
    if (m_CaptainStatus) {
        KuiTools::SetSpriteName(m_CaptainStatus, data->leader ? "outgame_icon_captain_ON" : "outgame_icon_captain_OFF");
    }
    if (m_FavoriteStatus) {
        KuiTools::SetSpriteName(m_FavoriteStatus,
                                data->lock ? "outgame_icon_favorite_ON" : "outgame_icon_favorite_OFF");
    }
    // A power-up button that is switched off is left alone; a visible one is disabled once the
    // card has no evolution left.
    if (m_PowerUpButton && m_PowerUpButton->Object().ActiveSelf())
        m_PowerUpButton->SetInteractable(!data->IsMaxEvolved());
    if (m_SoulRoot) m_SoulRoot->SetActive(true);
    KuiTools::SetLabelText(m_Soul, Format("{0}", p.soul));
    KuiTools::SetLabelText(m_LevelFont, Format("{0}", data->level));
    for (const Ref<Engine::Widget>& widget : m_LevelWidgets) {
        if (widget) widget->UpdateAnchor();
    }
    KuiTools::SetLabelText(m_EvolveUpLabel, std::string());

    for (size_t k = 0; k < m_EvolveSprites.size(); ++k) {
        const Ref<Engine::Sprite>& star = m_EvolveSprites[k];
        if (!star) continue;
        const int index = static_cast<int>(k);
        // The slot shows that a level can be reached, the star that it has been. With a maximum of
        // 5 and a level of 3, slots 0 to 4 appear and stars 0 to 2 are lit.
        if (const Ref<SceneObject> slot = star->Object().Parent()) slot->SetActive(index < c.maxEvolveLevel);
        star->Object().SetActive(index < data->evolveLevel);
        // The blink loops without end and this method runs for every card shown, so the old tween
        // has to go first or several would drive the same sprite. The alpha is then put back to 1,
        // because a tween stopped midway leaves the star half faded. Restarting all the stars in
        // one pass also keeps them blinking in step.
        TweenUtils::Kill(Ref<Referable>(star), false);
        star->SetAlpha(1);
        TweenUtils::DOAlphaFrom(star, 1, 0.2f, 1.5f)
            .SetEase(Engine::Ease::InQuint)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    // The grid sits two levels above a star, beyond its slot. The loop above may have changed how
    // many slots are active, so the row has to be laid out again.
    if (!m_EvolveSprites.empty() && m_EvolveSprites[0]) {
        Ref<SceneObject> holder = m_EvolveSprites[0]->Object().Parent();
        if (holder) holder = holder->Parent();
        if (const Ref<Engine::Grid> grid = holder ? holder->GetComponent<Engine::Grid>() : nullptr) {
            grid->Reposition();
            grid->RequestReposition();
        }
    }

    // May be null when the card has no recent league record; the labels then show dashes rather
    // than zeros.
    const UserCharaRecentRecordModel* rr = data->rr.get();
    const bool pitcher = p.EnablePitcher();
    if (pitcher) {
        // Widget `i` shows `types[i]`, so this order has to match the order of the widgets in the
        // template. The same holds for the fielder's list below.
        const ParamType types[] = {ParamType::MaxSpeed, ParamType::Control, ParamType::Stamina, ParamType::Throwing,
                                   ParamType::Defense};
        for (size_t i = 0; i < m_PitcherParameter.size() && i < std::size(types); ++i) {
            if (m_PitcherParameter[i]) m_PitcherParameter[i]->SetData(data, types[i]);
        }
        for (size_t i = 0; i < m_PitcherSuitable.size() && i < 3; ++i) {
            if (m_PitcherSuitable[i]) m_PitcherSuitable[i]->SetData(data);
        }
        const PlayerInfo player(m_CurrentUserChara);
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<PitchInfo> pitches = global ? global->PitchData() : nullptr;
        // `d` is both the direction's value and the index of its widget, so the template's list
        // must follow the order of `PitchUIDirection`. Directions without a widget are skipped.
        for (int d = 0; d < static_cast<int>(PitchUIDirection::Num); ++d) {
            if (d >= static_cast<int>(m_PitcherPitchesParameter.size()) || !m_PitcherPitchesParameter[d]) continue;
            const auto direction = static_cast<PitchUIDirection>(d);
            const PlayerInfo::Breaking* b = player.GetBreaking(direction);
            // Three cases: a learned pitch, with the pitch table at hand, shows its id and name;
            // an entry at level 0, or one whose table is not available, keeps its level and rank
            // but has no name; a direction without an entry is shown as disabled.
            if (b && b->level >= 1 && pitches) {
                const PitchParameter& pitch = pitches->GetPitchParameter(static_cast<PitchType>(b->breaking));
                m_PitcherPitchesParameter[d]->UpdateParam(direction, pitch.Id, pitch.Name, b->level, b->Rank(),
                                                          data->evolveLevel);
            } else if (b) {
                m_PitcherPitchesParameter[d]->UpdateParam(direction, 0, std::string(), b->level, b->Rank(), 0);
            } else {
                m_PitcherPitchesParameter[d]->UpdateParam(direction, 0, std::string(), 0, Baseball::Rank::DISABLE, 0);
            }
        }
        if (m_PitcherBreakingParts) m_PitcherBreakingParts->SetData(data);
        std::string era = "-";
        if (rr) {
            // An earned run average divides by the outs, so no outs needs its own answer. Two
            // earned runs without an out show "99.99"; no runs and no outs show "-", as if the
            // pitcher had not played.
            if (rr->outCount == 0) {
                era = rr->earnedRun != 0 ? "99.99" : "-";
            } else {
                era = Baseball::Logic::Format::ToEraString(rr->Era());
            }
        }
        // Wins, earned run average, strikeouts, holds and saves, in the order of the labels in the
        // template.
        const std::array<std::string, 5> values{rr ? Format("{0}", rr->win) : "-", era,
                                                rr ? Format("{0}", rr->strikeout) : "-",
                                                rr ? Format("{0}", rr->hold) : "-", rr ? Format("{0}", rr->save) : "-"};
        SetLabels(m_PitcherLeagueRecordLabels, values);
    } else {
        const ParamType types[] = {ParamType::Meet, ParamType::Power, ParamType::Running, ParamType::Throwing,
                                   ParamType::Defense};
        for (size_t i = 0; i < m_FielderParameter.size() && i < std::size(types); ++i) {
            if (m_FielderParameter[i]) m_FielderParameter[i]->SetData(data, types[i]);
        }
        for (const Ref<UICharaSuitableItem>& item : m_FielderSuitable) {
            if (item) item->SetData(data);
        }
        // Batting average, hits, home runs, runs batted in and steals, again matched to the labels
        // by position.
        const std::array<std::string, 5> values{rr ? Baseball::Logic::Format::ToRateString(rr->BattingAverage()) : "-",
                                                rr ? Format("{0}", rr->hits) : "-",
                                                rr ? Format("{0}", rr->homeRuns) : "-",
                                                rr ? Format("{0}", rr->rbi) : "-", rr ? Format("{0}", rr->steal) : "-"};
        SetLabels(m_FielderLeagueRecordLabels, values);
    }
    DisplayRealRecord(data);
    UpdateSellButton();
    // If the number creator was switched off, it is turned on again together with the block that
    // shows the number. With the creator already active, the block is left as it is.
    if (const Ref<UniformNumberCreator> creator = UniformNumberCreator::I();
        creator && !creator->Object().ActiveSelf()) {
        creator->Object().SetActive(true);
        if (m_NumberTexture) m_NumberTexture->Object().SetActive(true);
    }
    // Another card can be set while the last turn is still running. Stopping that routine first
    // keeps two of them from turning the same card. The new one starts last, when the contents are
    // in place.
    m_Reversing.Stop();
    m_Reversing = StartRoutine(Co_ReverseCard());
}

// Fills the real-season block from the season attached to the card's `c` record. Which label list
// is written follows the card's role, and a card without `p` counts as a fielder.
void UICharaDetail::DisplayRealRecord(const CardPtr& data) {
    // Switched on first because an earlier card without a season may have hidden the block below.
    if (m_RealRecordRoot) m_RealRecordRoot->SetActive(true);
    if (!data || !data->c) return;
    const std::shared_ptr<RecordModel>& r = data->c->r;
    if (!r) {
        // A card without a real season has nothing to show in the place that the recent league record, when it is
        // shown, takes: the two would print over each other. Alone, it shows dashes under the titles and no season.
        if (m_RealRecordRoot && m_Setting && m_Setting->isShowLeagueRecord) {
            m_RealRecordRoot->SetActive(false);
            return;
        }
        KuiTools::SetLabelText(m_RealRecordSeasonLabel, "");
        const std::array<std::string, 5> dashes{"-", "-", "-", "-", "-"};
        // Both lists get the dashes, so the card's role need not be known here.
        SetLabels(m_FielderRealRecordLabels, dashes);
        SetLabels(m_PitcherRealRecordLabels, dashes);
        return;
    }
    KuiTools::SetLabelText(m_RealRecordSeasonLabel, Format("{0}年 シーズン成績", r->year));
    if (data->p && data->p->EnablePitcher()) {
        const std::array<std::string, 5> values{r->WinAsString(), r->EraAsString(), r->SoAsString(), r->HoldAsString(),
                                                r->SaveAsString()};
        SetLabels(m_PitcherRealRecordLabels, values);
    } else {
        const std::array<std::string, 5> values{r->AvgAsString(), r->HitAsString(), r->HrAsString(), r->RbiAsString(),
                                                r->SbAsString()};
        SetLabels(m_FielderRealRecordLabels, values);
    }
}

}  // namespace Korvex
