#pragma once
#include <optional>
#include <string>

#include "core/RealTimeData.hpp"
#include "engine/scene/Behaviour.hpp"

/// The games-services front (singleton: the first to wake).
class GPGS final : public engine::Behaviour {
public:
    static inline GPGS* instance = nullptr;

    ~GPGS() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
        RealTimeData::isGPGSLoaded = true;
    }

    /// Starts the sign-in of the launch; the answer arrives later.
    void FirstStart();
    /// A player is signed in.
    bool IsLoggedIn() const { return signedInId.has_value(); }
    /// The on-screen leaderboard of the best scores.
    void ShowLeaderboard();

    /// The signed-in player's id; empty when not signed in.
    std::optional<std::string> GetGPGSID() const { return signedInId; }

    std::optional<std::string> signedInId;

    /// The options of the last best-score and rank request; the leaderboard read comes with the
    /// games services.
    bool allowGetScore = false, allowGetRank = false, allowLocalSaveRank = false;
    int rankRequests = 0;
    void GetHighScoreNRank(bool allow_get_score, bool allow_get_rank, bool allow_localSaveRank) {
        allowGetScore = allow_get_score;
        allowGetRank = allow_get_rank;
        allowLocalSaveRank = allow_localSaveRank;
        ++rankRequests;
    }

    static void ResetStatics() { instance = nullptr; }
};
