/*
 * Signs the player in to the platform's games service and exchanges scores and ranks with its
 * leaderboard. The Connecting flag marks a sign-in, score report or rank query under way, and a
 * new rank request waits on it for a limited time. Such a request passes through two coroutines,
 * one for the connection and one for the sign-in, before the scores are loaded and handled in a
 * callback. A stored mark left by a failed sign-in keeps later launches from trying by themselves.
 */
#include "services/GPGS.hpp"

#include <charconv>

#include "core/Consts.hpp"
#include "core/DebugManager.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/routine/Waits.hpp"

namespace {

constexpr const char* kNoGPGS = "NoGPGS";
constexpr const char* kLocalId = "localgpgsID";
constexpr const char* kLastRank = "lastRank";
constexpr int kMaxWaits = 10;

engine::GamesServices* Kit() {
    engine::Platform* p = engine::Platform::Current();
    return p ? &p->games() : nullptr;
}

// A formatted score of plain decimal digits.
std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "1234" gives 1234, but "1,234" stops at the comma and gives
    // nothing, as does a number too large for an int.
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

void GPGS::Awake() {
    ClaimCurrent();
    if (engine::Platform* p = engine::Platform::Current()) leaderBoardID = p->settings().leaderboardId;
    RealTimeData::isGPGSLoaded = true;
}

void GPGS::FirstStart() {
    // The mark is set by a failed sign-in and cleared by a successful one. ShowLeaderboard calls
    // Init and LoginGPGS directly, so the player can still sign in while it is set.
    if (FileManager::GetInt(kNoGPGS) == 1) return;
    Init();
    LoginGPGS();
}

bool GPGS::IsLoggedIn() const {
    const engine::GamesServices* kit = Kit();
    return kit && kit->IsAuthenticated();
}

std::optional<std::string> GPGS::GetGPGSID() const {
    if (!IsLoggedIn()) return std::nullopt;
    // IsLoggedIn is true only with a kit present, so the pointer needs no test of its own here.
    return Kit()->userId();
}

std::optional<std::string> GPGS::GetNameGPGS() const {
    if (!IsLoggedIn()) return std::nullopt;
    return Kit()->userName();
}

std::string GPGS::DayOfStarted() {
    if (!IsLoggedIn()) return "No Login GPGS";
    Kit()->LoadPlayerStats([this](engine::PlayerStats stats) {
        if (stats.status <= 0 && stats.daysSinceLastPlayed)
            statsText = "It has been " + std::to_string(*stats.daysSinceLastPlayed) + " days";
    });
    return statsText;
}

void GPGS::Init() { GPGSLogin = false; }

void GPGS::LoginGPGS() {
    // Not held in co: StopCo must not end a sign-in under way.
    if (!IsLoggedIn()) StartCoroutine(StartLogin());
}

engine::Routine GPGS::StartLogin() {
    // Raised before the first wait, so a rank request made in the same frame already sees a
    // connection under way.
    Connecting = true;
    DebugManager::Show("Try to GPGS Login");
    co_await YieldInstructionCache::WaitForSeconds(0.0f);
    if (engine::GamesServices* kit = Kit()) kit->Authenticate([this](bool ok) { LoginCallBackGPGS(ok); });
}

void GPGS::LoginCallBackGPGS(bool result) {
    DebugManager::Show(std::string("LoginCallBack : ") + (result ? "True" : "False"));
    ++session_;
    recordRead = false;
    GPGSLogin = result;
    Connecting = false;
    if (!result) {
        FileManager::SetInt(kNoGPGS, 1);
        return;
    }
    FileManager::SetInt(kNoGPGS, 0);
    const std::string id = GetGPGSID().value_or("");
    const std::string stored = FileManager::GetString(kLocalId);
    // With "A" stored, signing in as "B" is a switch, while signing in as "A" is not. An empty
    // stored id means a first sign-in, which adopts the account and keeps the local data.
    allowOverwriteSavedata = !stored.empty() && stored != id;
    if (allowOverwriteSavedata) {
        // An account switch: the device starts over from that account's record. The store is
        // emptied only once the record has arrived and passed its check, so that a failed read
        // never leaves the device with nothing.
        Enqueue({.write = false, .switchTo = id});
        return;
    }
    FileManager::SetString(kLocalId, id);
    SaveCloud(false);
}

void GPGS::AddScoreToLeaderBoard(int score) {
    // Held until the report is answered, so a rank request made meanwhile waits for it and can
    // read a rank that includes the new score.
    Connecting = true;
    engine::GamesServices* kit = Kit();
    if (!kit || !IsLoggedIn()) {
        Connecting = false;
        return;
    }
    kit->ReportScore(score, leaderBoardID, [this](bool ok) {
        Connecting = false;
        if (ok) AddScoreToLeaderBoardSuccessedSwitch = true;
    });
}

// The three choices are kept in members because the score callback reads them much later. A second
// call replaces them and restarts the wait, so the latest caller's choices apply.
void GPGS::GetHighScoreNRank(bool allow_get_score, bool allow_get_rank, bool allow_localSaveRank) {
    allowGetHighscore = allow_get_score;
    allowGetRank = allow_get_rank;
    allowLocalSaveRank = allow_localSaveRank;
    StopCoroutine(co[0]);
    co[0] = StartCoroutine(IE_WaitConnection());
}

engine::Routine GPGS::IE_WaitConnection() {
    // Checks once a second, ten times at most, and then goes on even if the flag is still up, so a
    // lost answer cannot hold the request for good.
    for (int wait = 0; wait < kMaxWaits; ++wait) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        if (!Connecting) break;
    }
    co[0] = {};
    GetMyHighScoreAndRankProgress();
}

void GPGS::GetMyHighScoreAndRankProgress() {
    if (FileManager::GetInt(kNoGPGS) == 1) return;
    Connecting = true;
    DebugManager::Show("Start GetMyHighScoreAndRank");
    // FirstStart only begins a sign-in; the coroutine started below polls for its result.
    if (!IsLoggedIn()) FirstStart();
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_WaitSignIn());
}

engine::Routine GPGS::IE_WaitSignIn() {
    for (int wait = 0; wait < kMaxWaits; ++wait) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        if (IsLoggedIn()) {
            co[1] = {};
            Kit()->LoadPlayerCenteredScores(
                leaderBoardID, 1, [this](engine::LeaderboardScores data) { GetHighScoreAndRankCallback(data); });
            co_return;
        }
    }
    co[1] = {};
}

// Leaves early at the first thing that is unusable: no valid rows clears the rank display, while a
// missing player score or one that is not a whole number leaves the display and stored values
// alone.
void GPGS::GetHighScoreAndRankCallback(const engine::LeaderboardScores& data) {
    Connecting = false;
    if (!data.valid || data.rows.empty()) {
        ShowRankText(false, 0);
        return;
    }
    if (!data.playerScore) return;
    const std::optional<int> score = WholeNumber(data.playerScore->formattedScore);
    if (!score) return;
    highestScoreOnCloud = *score;
    // A rank of -1 means the player's entry carries none, so the rank of the first row loaded is
    // used instead.
    rankOnCloud = data.playerScore->rank != -1 ? data.playerScore->rank : data.rows.front().rank;
    if (allowGetHighscore) {
        // Normally the stored best only rises: 500 on the device and 300 in the cloud keeps 500.
        // After an account switch the cloud value is written even if lower, because the local one
        // belongs to the other account.
        if (FileManager::GetInt(Consts::File::HighestScore) < highestScoreOnCloud || allowOverwriteSavedata)
            FileManager::SetInt(Consts::File::HighestScore, highestScoreOnCloud);
        ShowBestScore(highestScoreOnCloud);
    }
    if (!allowGetRank || rankOnCloud <= 0) return;
    if (highestScoreOnCloud > 0) ShowRankText(true, rankOnCloud);
    if (allowLocalSaveRank) {
        // The previous rank has to be read before the next line overwrites it, or the arrow would
        // compare the new rank with itself.
        ShowRankUpDownArrow(engine::PlayerPrefs::GetInt(kLastRank), rankOnCloud);
        engine::PlayerPrefs::SetInt(kLastRank, rankOnCloud);
    }
}

void GPGS::ShowLeaderboard() {
    engine::GamesServices* kit = Kit();
    if (kit && IsLoggedIn()) {
        kit->ShowLeaderboard(leaderBoardID);
        // Refreshes the rank display and the stored last rank alongside the board; the best score
        // is left out.
        GetHighScoreNRank(false, true, true);
        return;
    }
    Init();
    LoginGPGS();
}

// Ends the two rank waits and empties their handles. A sign-in coroutine is not among them and
// runs on.
void GPGS::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

void GPGS::ClearLocalSaveData() {
    // Pending waits are stopped first, so a rank request from before the deletion does not carry
    // on over the emptied store.
    StopCo();
    engine::PlayerPrefs::DeleteAll();
    DebugManager::Show("Cleared local data");
}
