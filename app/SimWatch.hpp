#pragma once
#include <string>

/// A developer's watch over a run of the headless runner, for runs that end in a stuck state:
/// the longest stretch in which the player lived on a field without a live enemy, and the
/// longest a live enemy stayed out of view (knocked off the screen, fallen through the floor).
class SimWatch final {
public:
    /// Called once after every frame.
    void AfterFrame();
    /// One line for the summary.
    std::string Report() const;

private:
    double emptySince_ = -1.0, longestEmpty_ = 0.0, longestEmptyAt_ = 0.0;
    double unseenSince_[50] = {};
    double longestUnseen_ = 0.0, longestUnseenAt_ = 0.0;
    std::string longestUnseenName_;
    // Where it was and what it did when last seen unseen.
    std::string longestUnseenWhere_;
};
