#pragma once

#include <filesystem>
#include <memory>

namespace Testing::Drive {

/// Makes the two clients of a real-time match differ after some plays, as a fault of the play would, so that the
/// umpires' discussion, its verdict and the limit of differences can be seen. Observed once a frame.
///
/// On the room's guest, each of the next `pitches` pitches that come to their result gets one run more for the visitors
/// in this client's score book before the two clients compare their views: both see the difference and hold the
/// discussion, whose verdict keeps the host's view and takes the run away again. On the host it changes nothing, so
/// that both drivers of a pair can be given the same command. Made on the host instead (`Liar::Host`), the run is one
/// more for the host's own side, as a cheat who hosts would tell it, and the verdict decides whose view stands. On
/// either client, once each discussion's notice stands
/// on the screen, its four umpires must stand apart in the picture above the notice, each turned to the middle of
/// their ring. With a folder, each discussion is photographed once its notice and once its verdict stand on the screen
/// (discussion-N.png, verdict-N.png).
///
/// With `earlyGo`, the liar also lets both pass the barrier that follows each play that he lies of (the result's) as
/// soon as both views of the play are on the relay, his false one sent and the other member's come, and so before his
/// ask of the discussion's verdict: the other member's client, which may not have asked its own yet, keeps that Go for
/// when its own discussion ends.
class ForcedMismatch {
public:
    /// The member of the room whose views are false.
    enum class Liar { Guest, Host };

    ForcedMismatch(int pitches, std::filesystem::path shots, Liar liar = Liar::Guest, bool earlyGo = false)
        : m_Left(pitches), m_Shots(std::move(shots)), m_Liar(liar), m_EarlyGo(earlyGo) {}

    void Observe();

private:
    int m_Left;
    std::filesystem::path m_Shots;
    Liar m_Liar;
    bool m_EarlyGo;
    /// The liar has lied of this play and not yet let both pass its barrier.
    std::shared_ptr<bool> m_GoOwed = std::make_shared<bool>(false);
    /// And his view of it has gone.
    std::shared_ptr<bool> m_ViewSent = std::make_shared<bool>(false);
    bool m_InResult = false;
    int m_Discussions = 0;
    int m_NoticeFrames = 0;
    int m_VerdictFrames = 0;
};

}  // namespace Testing::Drive
