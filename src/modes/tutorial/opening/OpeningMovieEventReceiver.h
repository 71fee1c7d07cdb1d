#pragma once

#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "src/Prelude.h"
#include "src/audio/SoundId.h"
#include "src/audio/voices/AudioObject.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

/// Receives the timed events of a movie's event track, which call its handlers by name: swings, hits, the home run,
/// the score board, flashes, sounds, commentary music and cheering. Effects it shows are kept, hidden between cuts.
class OpeningMovieEventReceiver final : public Component {
public:
    static constexpr int PARAM_ADD_SCORE_LENGTH = 4;
    static constexpr int PARAM_ADD_SCORE_INDEX_INNING = 0;
    static constexpr int PARAM_ADD_SCORE_INDEX_TURN = 1;
    static constexpr int PARAM_ADD_SCORE_INDEX_AWAY_SCORE = 2;
    static constexpr int PARAM_ADD_SCORE_INDEX_HOME_SCORE = 3;

    /// Readies the effects that the movies show.
    void Initialize(FieldType fieldType);
    /// The effect of that bundle and asset, made hidden on first use; none while its template is not loaded.
    Ref<SceneObject> CacheEffect(const std::string& assetBundleName, const std::string& assetName);
    Ref<SceneObject> GetCacheEffect(const std::string& assetBundleName, const std::string& assetName);
    /// Shows the effect; with `autoDestroy` it is hidden again after `duration` real seconds, or its clip's length.
    Ref<SceneObject> ShowSimpleEffect(const std::string& assetBundleName, const std::string& assetName,
                                      bool autoDestroy, float duration);
    /// At the end of every cut: its sounds stop, the effects hide and the crowd cheers normally again.
    void FinishCutScene();

    // The handlers of the event track.
    void OnSwing();
    void OnImpact(int type);
    void OnBatDetach();
    void OnDestroyBall();
    void OnFootTouch(std::string targetName);
    void OnHomerun();
    /// "inning,turn,away,home".
    void OnAddScore(std::string param);
    void OnClear();
    void OnWhiteOut();
    /// A stadium sound by name, with a play time when the event also carries a float.
    void PlayStadiumSe(const Engine::Argument& argument);
    void PlayStadiumSound(const std::string& name, float time);
    void PlayOpeningLive(std::string name);
    void StopOpeningLive();
    void PlayOpeningSE(std::string name);
    void OnCameraFlashWeak(float duration);
    void OnCameraFlashStrong(float duration);
    void OnAudienceCheerPositive(int homeAway);
    void ActiveBgCamera(int active);

    /// The board's message for an inning and a turn: "3裏" for the bottom of the third.
    static std::string ScoreMessage(int inning, int turn);
    size_t CachedEffectCount() const { return m_EffectCache.size(); }
    const std::vector<AudioHandle>& AudioList() const { return m_AudioList; }

protected:
    void OnDestroyed() override;

private:
    static std::string Key(const std::string& assetBundleName, const std::string& assetName);

    OrderedMap<std::string, Ref<SceneObject>> m_EffectCache;
    std::vector<AudioHandle> m_AudioList;
    OrderedMap<std::string, SoundId::Stadium> m_StadiumKeyCache;
    AudioHandle m_AudioOpeningLive;
    int m_AudioOpeningLiveId = 0;
    HomeAway m_PositiveTeam = HomeAway::Neither;

    REFLECT(OpeningMovieEventReceiver, Component, OnSwing, OnImpact, OnBatDetach, OnDestroyBall, OnFootTouch, OnHomerun,
            OnAddScore, OnClear, OnWhiteOut, PlayStadiumSe, PlayOpeningLive, StopOpeningLive, PlayOpeningSE,
            OnCameraFlashWeak, OnCameraFlashStrong, OnAudienceCheerPositive, ActiveBgCamera)
};

}  // namespace Korvex
