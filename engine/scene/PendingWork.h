#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

/// Work on other threads whose result the main thread takes at the start of a frame.
///
/// On the real clock a result is delivered once it is there. On the virtual clock the frame first waits for all of
/// them and delivers them in the order in which they began, so that a run repeats exactly. A reset drops everything.
///
/// Some work is not ours to finish: a connection that a server must accept, an answer that a peer must send. The game
/// bounds such waits by limits of game time, which the virtual clock would run through in a fraction of a second of
/// wall time however soon the answer comes. That work is begun with the longest wall time it may hold the clock:
/// the frame waits for it as for other work until then, and then no more, so that what never comes still runs out
/// the game's own limit and no run waits for ever.
class PendingWork {
public:
    struct Entry;

    /// The most worker threads that run the work at once.
    static constexpr int kMostWorkers = 3;

    /// One piece of outstanding work. Copies share it; when the last is dropped the work counts as done with no result.
    class Ticket {
    public:
        Ticket() = default;
        explicit Ticket(std::shared_ptr<Entry> entry);

        /// From any thread; only the first call counts. `result` then runs on the main thread.
        void Complete(Action result = nullptr) const;

    private:
        struct Guard;
        std::shared_ptr<Guard> m_Guard;
    };

    /// Main thread only. `label` (a path or an address) names the work in stall reports and for `HoldBack`.
    static Ticket Begin(std::string label);
    /// Main thread only. Work of others that the game bounds by game time: on the virtual clock the frames wait for it
    /// for at most `longest` of wall time from now, and not at all while they are kept to wall time.
    static Ticket Begin(std::string label, std::chrono::milliseconds longest);
    /// Runs `work` on a worker thread and then `done` on the main thread, also when `work` threw (which is logged).
    /// `work` must not touch scene objects, make a `Referable`, or test a `Ref`.
    static void Run(std::string label, std::function<void()> work, Action done);
    /// Runs `work` on a worker thread when no other work waits, with no result: nothing waits for it but `Abandon`. For
    /// work that only makes later work cheaper, whose outcome the game cannot see. The same rules hold for `work`.
    static void RunInBackground(std::function<void()> work);

    /// For tests: until `ReleaseHeld`, work whose label contains this text is neither waited for nor delivered.
    static void HoldBack(std::string labelPart);
    static void ReleaseHeld();
    /// Whether work of this label would be held back: work that could be done at once goes through `Run` then.
    static bool IsHeldBack(std::string_view label);

    /// Starts all the worker threads now, each with a heap of its own (see `LimitHeaps`), and returns once each has
    /// taken it; otherwise they start as work comes. Calling it again changes nothing.
    static void StartWorkers();
    /// Waits for all the work that has begun, whose results are then delivered as before, and ends the worker threads;
    /// they start again as work comes or at `StartWorkers`. Main thread only: for a process that is to fork, which must
    /// run no other thread when it does.
    static void StopWorkers();

    /// Whether the workers, once they run out of work, hand the pages that lie free inside the heaps back to the
    /// system (see `ReturnFreedPages`), at most every quarter of a second: on unless a display is open. A display's
    /// graphics driver frees and takes again megabytes of the main heap in every drawn frame, which would take back
    /// such pages with page faults in the frames that draw, and its own memory dwarfs what they save.
    static void SetReturnsFreedPages(bool returns);

    /// Whether the virtual clock's frames are kept to wall time, as when a window shows them or another program plays
    /// in step with them: game time then cannot run ahead of work of others, which is not waited for. Off by default;
    /// a reset keeps it.
    static void SetKeptToWallTime(bool kept);

    static std::vector<std::string> OutstandingLabels();
    /// Called by the frame loop.
    static void Deliver();
    /// Waits for what `Run` started, and forgets all results.
    static void Abandon();
};

}  // namespace Engine
