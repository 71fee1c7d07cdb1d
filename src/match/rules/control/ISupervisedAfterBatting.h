#pragma once

namespace Korvex {

/// An object that the fixed-step supervisor steps during a play. While supervised it does its per-step work only in
/// `UpdateMe`, never in its own fixed-step hook, so that the supervisor's order is the order of play.
class ISupervisedAfterBatting {
public:
    virtual bool IsSupervised() const = 0;
    virtual void SetIsSupervised(bool value) = 0;
    virtual void OnStartSupervised() = 0;
    virtual void UpdateMe() = 0;
    virtual void OnEndSupervised() = 0;

protected:
    ~ISupervisedAfterBatting() = default;
};

}  // namespace Korvex
