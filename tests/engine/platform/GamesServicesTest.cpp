/*
 * Runs the local games services from sign-in to disk: accounts, saved games, conflicts,
 * leaderboard, statistics and the SQLite store below them. Calls answer through callbacks on later
 * frames, so the fixture's helpers step frames until the answer is in. A saved game is opened
 * first, and the metadata from that open is what reads and commits work on; a commit closes it.
 * The last tests use the store directly to check the file itself: its journal mode, its
 * permissions and what happens on a full disk.
 */
#include "engine/input/Input.hpp"
#include "engine/platform/GamesServices.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <memory>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "tests/engine/platform/PlatformFixture.hpp"
#include "tests/support/LogCapture.hpp"

using namespace engine;

namespace {
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

class GamesServicesTest : public PlatformFixture {
public:
    GamesServices& games() { return platform->games(); }
    // The text belongs to the current platform, which Build replaces, so it is fetched anew at
    // each use.
    const std::string& board() { return platform->settings().leaderboardId; }

    // Runs frames until flag is set, at most limit frames; returns the frames it took.
    template <typename F>
    int FramesUntil(F done, int limit = 200) {
        // Reaching the limit is not an error here; the caller has to check its own flag. If done
        // is true at the start, no frame runs.
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    // An ASSERT leaves only the function it stands in, which must return void. After a failed
    // sign-in the failure is recorded, but the calling test goes on.
    void SignIn() {
        bool ok = false, answered = false;
        games().Authenticate([&](bool r) { ok = r, answered = true; });
        FramesUntil([&] { return answered; });
        ASSERT_TRUE(ok);
    }

    SavedGameMetadata Open(const std::string& name = "FigganQuendrilSave",
                           ConflictStrategy strategy = ConflictStrategy::UseLongestPlaytime) {
        // Stays as default-built if no answer comes within the limit; isOpen tells whether the
        // result can be used.
        SavedGameMetadata meta;
        bool answered = false;
        games().OpenSavedGame(name, DataSource::ReadCacheOrNetwork, strategy,
                              [&](SavedGameStatus s, SavedGameMetadata m) {
                                  EXPECT_EQ(s, SavedGameStatus::Success);
                                  meta = m;
                                  answered = true;
                              });
        FramesUntil([&] { return answered; });
        return meta;
    }

    std::vector<uint8_t> Read(const SavedGameMetadata& meta) {
        std::vector<uint8_t> data;
        bool answered = false;
        games().ReadSavedGame(meta, [&](SavedGameStatus s, std::vector<uint8_t> d) {
            EXPECT_EQ(s, SavedGameStatus::Success);
            data = std::move(d);
            answered = true;
        });
        FramesUntil([&] { return answered; });
        return data;
    }

    SavedGameStatus Commit(const SavedGameMetadata& meta, const std::string& text, std::string description = "saved") {
        // The zero value is only a placeholder, so the check on answered is what tells a real
        // status from no answer. The status is returned unchecked because some tests expect a
        // failure.
        SavedGameStatus status{};
        bool answered = false;
        games().CommitSavedGame(meta, SavedGameUpdate{description, std::nullopt}, Bytes(text),
                                [&](SavedGameStatus s, SavedGameMetadata) { status = s, answered = true; });
        FramesUntil([&] { return answered; });
        EXPECT_TRUE(answered);
        return status;
    }
};

TEST_F(GamesServicesTest, SignInAnswersOnlyAfterItsDelay) {
    // With a delay of 6, five frames pass in silence and the sixth brings the answer and the
    // signed-in state together.
    platform->script().SetDefault(PlatformCall::SignIn, Outcome::Succeed, Delay::Frames(6));
    bool answered = false;
    games().Authenticate([&](bool ok) {
        EXPECT_TRUE(ok);
        answered = true;
    });
    Frames(5);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(games().IsAuthenticated());
    Frames(1);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(games().IsAuthenticated());
    // With position 0, rfind can match only at the start, so this tests for a prefix. The line
    // after it makes sure the raw device identifier is not part of the user id.
    EXPECT_EQ(games().userId().rfind("local-", 0), 0u);
    EXPECT_EQ(games().userId().find(platform->device().uniqueIdentifier()), std::string::npos);
    EXPECT_FALSE(games().userName().empty());
}

TEST_F(GamesServicesTest, FailedAndDeclinedSignInsLeaveThePlayerSignedOut) {
    for (Outcome o : {Outcome::Fail, Outcome::Decline}) {
        // Scripts the next sign-in only: its outcome, its delay and whether the answer is held
        // back until released.
        platform->script().Queue(PlatformCall::SignIn, {o, Delay::Frames(1), false});
        // A count is used because a flag would not show a callback that ran twice.
        int answers = 0;
        games().Authenticate([&](bool ok) {
            EXPECT_FALSE(ok);
            ++answers;
        });
        Frames(3);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(games().IsAuthenticated());
        EXPECT_TRUE(games().userId().empty());
    }
}

TEST_F(GamesServicesTest, HeldSignInWaitsForTheTest) {
    // The last field holds the answer, so its delay of one frame passes without effect. Release
    // only marks it as ready; the callback runs in the frame after.
    platform->script().Queue(PlatformCall::SignIn, {Outcome::Succeed, Delay::Frames(1), true});
    bool answered = false;
    games().Authenticate([&](bool) { answered = true; });
    Frames(100);
    EXPECT_FALSE(answered);
    EXPECT_EQ(platform->script().HeldCount(PlatformCall::SignIn), 1);
    EXPECT_TRUE(platform->script().Release(PlatformCall::SignIn));
    EXPECT_FALSE(answered);
    Frames(1);
    EXPECT_TRUE(answered);
}

TEST_F(GamesServicesTest, SavedGameSurvivesATearDownOfTheWholePlatform) {
    SignIn();
    // Saved games are kept per user, so the restart can find this one only if signing in gives the
    // same id again.
    std::string id = games().userId();
    SavedGameMetadata meta = Open();
    ASSERT_TRUE(meta.isOpen());
    EXPECT_TRUE(Read(meta).empty()) << "a first open holds no bytes";
    EXPECT_EQ(Commit(meta, "12,0,3,,local-x", "Saved Game at noon"), SavedGameStatus::Success);

    Build();  // a restart: every object of the platform is new; the data folder stays
    SignIn();
    EXPECT_EQ(games().userId(), id);
    SavedGameMetadata again = Open();
    EXPECT_EQ(again.description, "Saved Game at noon");
    EXPECT_EQ(Read(again), Bytes("12,0,3,,local-x"));
}

TEST_F(GamesServicesTest, SavedGamesBelongToTheirAccount) {
    SignIn();
    ASSERT_EQ(Commit(Open(), "first account"), SavedGameStatus::Success);
    // Signing in again switches the account. The same game name then opens empty, because the
    // account is part of what a saved game is found by.
    platform->script().SetAccount("other-account", "Other");
    SignIn();
    EXPECT_TRUE(Read(Open()).empty());
}

TEST_F(GamesServicesTest, SavedGameCallsFailCleanly) {
    struct Case {
        const char* what;
        // Spoils one thing between the open and the commit. The fixture is passed in because the
        // lambdas in the table capture nothing.
        std::function<void(GamesServicesTest&, SavedGameMetadata&)> arrange;
        SavedGameStatus expected;
    };
    std::vector<Case> cases = {
        {"commit while signed out", [](GamesServicesTest& t, SavedGameMetadata&) { t.games().SignOut(); },
         SavedGameStatus::AuthenticationError},
        {"commit a game that was never opened", [](GamesServicesTest&, SavedGameMetadata& m) { m.handle = 999; },
         SavedGameStatus::BadInputError},
        {"scripted failure",
         [](GamesServicesTest& t, SavedGameMetadata&) {
             t.platform->script().Queue(PlatformCall::CommitSavedGame, {Outcome::Fail, Delay::Frames(1), false});
         },
         SavedGameStatus::InternalError},
    };
    for (Case& c : cases) {
        SignIn();
        SavedGameMetadata meta = Open();
        ASSERT_EQ(Commit(meta, "kept"), SavedGameStatus::Success);
        // The commit before closed the game, so it needs a new open before the case can try its
        // own commit.
        meta = Open();
        c.arrange(*this, meta);
        EXPECT_EQ(Commit(meta, "lost"), c.expected) << c.what;
        // The first case leaves the player signed out, and reading back what was kept needs an
        // account.
        SignIn();
        EXPECT_EQ(Read(Open()), Bytes("kept")) << c.what << ": a failed commit writes nothing";
    }
}

TEST_F(GamesServicesTest, CommitClosesTheGameAndBadNamesAreRefused) {
    SignIn();
    SavedGameMetadata meta = Open();
    ASSERT_EQ(Commit(meta, "one"), SavedGameStatus::Success);
    // The metadata is the same, but its handle was closed by the first commit, so a second commit
    // has to open the game again.
    EXPECT_EQ(Commit(meta, "two"), SavedGameStatus::BadInputError);
    for (const std::string& bad :
         std::vector<std::string>{"", "has space", "semi;colon", "quote'", std::string(101, 'a')}) {
        // Begins as Success so that a missing answer cannot pass for a refusal. A bad name is
        // reported through the callback like other results.
        SavedGameStatus status = SavedGameStatus::Success;
        bool answered = false;
        games().OpenSavedGame(bad, DataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
                              [&](SavedGameStatus s, SavedGameMetadata) { status = s, answered = true; });
        Frames(20);
        EXPECT_TRUE(answered);
        EXPECT_EQ(status, SavedGameStatus::BadInputError) << bad;
    }
}

TEST_F(GamesServicesTest, ConflictsResolveByTheStrategy) {
    struct Case {
        ConflictStrategy strategy;
        int64_t otherPlayedMs;
        int64_t otherModified;
        const char* winner;
    };
    // "mine" has 500 ms played and is saved at time 1000. 9000 beats 500, so the other wins; 10
    // does not, although it was saved later. By save time 9999999999 beats 1000 in spite of the
    // shorter play. UseOriginal keeps "mine" although the other is ahead on both counts.
    for (Case c : {Case{ConflictStrategy::UseLongestPlaytime, 9000, 10, "other"},
                   Case{ConflictStrategy::UseLongestPlaytime, 10, 9999999999, "mine"},
                   Case{ConflictStrategy::UseMostRecentlySaved, 10, 9999999999, "other"},
                   Case{ConflictStrategy::UseOriginal, 9000, 9999999999, "mine"}}) {
        SignIn();
        SavedGameMetadata meta = Open();
        platform->script().SetClock(1000);
        bool done = false;
        games().CommitSavedGame(meta, SavedGameUpdate{"mine", 500}, Bytes("mine"),
                                [&](SavedGameStatus s, SavedGameMetadata) { done = s == SavedGameStatus::Success; });
        FramesUntil([&] { return done; });
        // The second copy lies beside the stored one until the next open, and the strategy passed
        // to that open picks the winner.
        games().InjectConflict("FigganQuendrilSave",
                               StoredGame{Bytes("other"), "other", c.otherPlayedMs, c.otherModified});
        EXPECT_EQ(Read(Open("FigganQuendrilSave", c.strategy)), Bytes(c.winner));
    }
}

TEST_F(GamesServicesTest, LeaderboardKeepsTheBestScoreAndRanksThePlayer) {
    SignIn();
    games().SeedScore(board(), "rival-a", "A", 9000);
    games().SeedScore(board(), "rival-b", "B", 100);
    int reports = 0;
    // The best score comes in the middle, so keeping the last report (300) or the first (500)
    // would show. All three reports still succeed.
    for (int64_t s : {500, 8000, 300}) games().ReportScore(s, board(), [&](bool ok) { reports += ok; });
    Frames(30);
    EXPECT_EQ(reports, 3);

    LeaderboardScores got;
    bool answered = false;
    games().LoadPlayerCenteredScores(board(), 1, [&](LeaderboardScores s) { got = std::move(s), answered = true; });
    Frames(30);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(got.valid);
    ASSERT_TRUE(got.playerScore);
    EXPECT_EQ(got.playerScore->formattedScore, "8000");
    EXPECT_EQ(got.playerScore->rank, 2);
    // One row centred on the player is the player's own row, not the top of the board, which is
    // the rival with 9000.
    ASSERT_EQ(got.rows.size(), 1u);
    EXPECT_EQ(got.rows[0].playerId, games().userId());

    Build();  // the best score is kept in the file
    SignIn();
    // got still holds the single row from before, so three rows prove that a new answer came. The
    // rivals' scores are read from the file too, as they are not seeded again.
    games().LoadPlayerCenteredScores(board(), 3, [&](LeaderboardScores s) { got = std::move(s); });
    Frames(30);
    ASSERT_EQ(got.rows.size(), 3u);
    EXPECT_EQ(got.rows[0].score, 9000);
    EXPECT_EQ(got.rows[1].score, 8000);
    EXPECT_EQ(got.rows[2].rank, 3);
}

TEST_F(GamesServicesTest, LeaderboardCallsWithoutSignInOrWithAnUnknownBoardFail) {
    // Both values begin as true, so only real failing answers can turn them false.
    bool reported = true;
    LeaderboardScores got;
    got.valid = true;
    games().ReportScore(10, board(), [&](bool ok) { reported = ok; });
    games().LoadPlayerCenteredScores(board(), 1, [&](LeaderboardScores s) { got = s; });
    Frames(30);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(got.valid);
    EXPECT_FALSE(games().ShowLeaderboard(board()));

    SignIn();
    games().ReportScore(10, "another-board", [&](bool ok) { reported = ok; });
    Frames(30);
    EXPECT_FALSE(reported);
    games().LoadPlayerCenteredScores(board(), 1, [&](LeaderboardScores s) { got = s; });
    Frames(30);
    EXPECT_TRUE(got.valid) << "a player without a score still gets a valid, empty answer";
    EXPECT_TRUE(got.rows.empty());
    EXPECT_FALSE(got.playerScore);
}

TEST_F(GamesServicesTest, LeaderboardViewOpensCoversTheGameAndClosesByItsButton) {
    SignIn();
    games().ReportScore(4200, board(), nullptr);
    Frames(30);
    ASSERT_TRUE(games().ShowLeaderboard(board()));
    // A reference and not a copy: the checks on v.open below follow the view as frames change it.
    const LeaderboardView& v = games().leaderboardView();
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.playerRow, 0);
    EXPECT_TRUE(platform->overlayOpen());
    Input::Push({InputEvent::Kind::PointerDown, Vec2{10, 10}});
    Frames(1);
    EXPECT_TRUE(v.open) << "a press outside the close button is swallowed";
    // Ends the first press, so that the next PointerDown counts as a new one, this time on the
    // button.
    Input::Push({InputEvent::Kind::PointerUp, Vec2{10, 10}});
    Input::Push({InputEvent::Kind::PointerDown, v.closeButton.center()});
    Frames(1);
    EXPECT_FALSE(v.open);
    EXPECT_FALSE(platform->overlayOpen());
}

TEST_F(GamesServicesTest, StatisticsCountDaysSinceTheSessionBefore) {
    // This first sign-in is the session that the later one is measured against.
    platform->script().SetClock(1'000'000);
    SignIn();
    Build();
    // The gap is 259300 s, three days of 86400 s and 100 s more; the part of a day is dropped,
    // which gives 3. The clock is set again because Build also made a new script.
    platform->script().SetClock(1'000'000 + 3 * 86400 + 100);
    SignIn();
    PlayerStats stats;
    // A value the answer has to replace, so a callback that never ran would fail the check for 0.
    stats.status = 99;
    games().LoadPlayerStats([&](PlayerStats s) { stats = s; });
    Frames(30);
    EXPECT_EQ(stats.status, 0);
    ASSERT_TRUE(stats.daysSinceLastPlayed);
    EXPECT_EQ(*stats.daysSinceLastPlayed, 3);
    games().SignOut();
    games().LoadPlayerStats([&](PlayerStats s) { stats = s; });
    Frames(30);
    EXPECT_GT(stats.status, 0);
}

TEST_F(GamesServicesTest, ADamagedFileIsMovedAsideAndAFreshOneStarts) {
    std::string path = dataDir + "/saved-games.sqlite3";
    // These bytes lack the header of an SQLite database. Build then makes a platform that meets
    // the file at its start.
    std::ofstream(path) << std::string(4096, 'x');
    Build();
    SignIn();
    EXPECT_EQ(Commit(Open(), "fresh"), SavedGameStatus::Success);
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dataDir))
        aside += e.path().filename().string().find("saved-games.sqlite3.damaged-") == 0;
    // A count of one also shows that the fresh file is not moved aside in its turn.
    EXPECT_EQ(aside, 1);
}

TEST_F(GamesServicesTest, IdentifiersAndNamesNeverReachTheLog) {
    std::string logged;
    // Captures from Debug upwards, so detailed messages are searched as well. The failed sign-in
    // below brings the error path into the log too.
    auto log = std::make_unique<LogCapture>(engine::LogLevel::Debug);
    platform->script().SetAccount("acct-7781", "Secret Name");
    platform->script().Queue(PlatformCall::SignIn, {Outcome::Fail, Delay::Frames(1), false});
    games().Authenticate(nullptr);
    Frames(2);
    SignIn();
    games().ReportScore(5, board(), nullptr);
    games().ShowLeaderboard(board());
    platform->os().OpenUrl("https://example.com/;x");
    Commit(Open(), "x");
    Frames(30);
    logged = log->Text();
    log.reset();
    // With an empty log the searches below would pass without having tested anything.
    EXPECT_FALSE(logged.empty());
    for (const std::string& secret : {std::string("acct-7781"), std::string("Secret Name"), board(),
                                      platform->device().uniqueIdentifier(), std::string("example.com")})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

// A new file is set up without syncing (it holds nothing yet) but ends like any other: in WAL
// mode, with what was saved there when it is opened again, and an old file opens as before.
TEST(LocalSavedGameStore, ANewFileIsSetUpForDurableWrites) {
    // mkdtemp writes the folder's name over the X characters, so this has to be an array that can
    // be changed.
    char tmpl[] = "/tmp/figgan-store-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string path = std::string(tmpl) + "/" + LocalSavedGameStore::kFileName;
    {
        // The inner block closes the store before the file is opened by other means.
        LocalSavedGameStore store(path);
        ASSERT_TRUE(store.ok());
        EXPECT_TRUE(store.Save("p1", "slot", {Bytes("level 4"), "area 4", 1200, 1700000000}));
    }
    // A plain SQLite connection shows the mode recorded in the file; WAL stays set in a database
    // after the connection that chose it is gone.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // The statement has to go first, since sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(mode);
    sqlite3_close(db);
    for (int open = 0; open < 2; ++open) {
        LocalSavedGameStore again(path);
        std::optional<StoredGame> game = again.Load("p1", "slot");
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->data, Bytes("level 4"));
        EXPECT_TRUE(again.Save("p1", "slot", {Bytes("level 5"), "area 5", 1300, 1700000100}));
        EXPECT_EQ(again.Load("p1", "slot")->data, Bytes("level 5"));
        // Puts back what the next round expects to load, so the second open starts from the same
        // state as the first.
        again.Save("p1", "slot", {Bytes("level 4"), "area 4", 1200, 1700000000});
    }
    std::filesystem::remove_all(tmpl);
}

namespace {
// No file of this process may grow while it lives: the disk is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write fails with EFBIG instead of ending the process
        rlimit none = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the handler comes back; the other way round, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // The order in which a directory is listed is not fixed, so sorting makes the result
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

// At start-up the disk is full: the healthy file stays where it is, untouched, the log says so,
// and once there is room again the same store reads what it held.
TEST_F(GamesServicesTest, AFullDiskAtStartUpKeepsAHealthySavedGamesFile) {
    const std::string path = dataDir + "/" + LocalSavedGameStore::kFileName;
    {
        LocalSavedGameStore store(path);
        ASSERT_TRUE(store.Save("p1", "slot", {Bytes("level 9"), "area 9", 5000, 1700000000}));
        ASSERT_TRUE(store.ReportScore("board", "p1", "Player", 123456));
    }
    auto bytesOf = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string before = bytesOf();
    // Made before the limit applies and used again after it is lifted, so this same object has to
    // recover without being built anew.
    LocalSavedGameStore store(path);
    {
        LogCapture log;
        FullDisk full;
        // Tells a load that failed from one that simply found no game, as both return an empty
        // optional.
        bool error = false;
        EXPECT_FALSE(store.Load("p1", "slot", &error).has_value());
        EXPECT_TRUE(error);
        EXPECT_FALSE(store.Save("p1", "slot", {Bytes("lost"), "", 0, 0}));
        // Both the load and the save fail, yet the message appears once and not once per call.
        EXPECT_EQ(log.Count("kept as it is"), 1) << log.Text();
    }
    for (const std::string& name : FilesIn(dataDir)) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the whole binary file on a
    // difference.
    EXPECT_TRUE(bytesOf() == before) << "the file changed";
    std::optional<StoredGame> game = store.Load("p1", "slot");
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->data, Bytes("level 9"));
    ASSERT_EQ(store.Board("board").size(), 1u);
    EXPECT_EQ(store.Board("board")[0].score, 123456);
}

// The file and its companions are the owner's only, and the OS login name is not kept in it.
TEST_F(GamesServicesTest, TheSavedGamesFileIsPrivateAndHoldsNoLoginName) {
    const char* oldUser = std::getenv("USER");
    // Copied because setenv may invalidate the text that getenv returned; afterwards oldUser
    // serves only to tell whether the variable was set.
    const std::string restore = oldUser ? oldUser : "";
    setenv("USER", "login-name-8812", 1);
    setenv("LOGNAME", "login-name-8812", 1);
    // The names are in the environment before this, so a platform that took the player's name from
    // there would pick them up.
    Build();
    SignIn();
    EXPECT_EQ(Commit(Open(), "progress"), SavedGameStatus::Success);
    games().ReportScore(77, board(), nullptr);
    Frames(30);
    if (oldUser)
        setenv("USER", restore.c_str(), 1);
    else
        unsetenv("USER");
    unsetenv("LOGNAME");
    EXPECT_EQ(games().userName().find("login-name-8812"), std::string::npos);
    const std::string path = dataDir + "/" + LocalSavedGameStore::kFileName;
    // In WAL mode SQLite keeps two companion files, and recent writes may still be in the -wal
    // file and not in the main one. Either may be absent, so a missing file is passed over.
    for (const char* side : {"", "-wal", "-shm"}) {
        if (!std::filesystem::exists(path + side)) continue;
        SCOPED_TRACE(side);
        struct stat st {};
        ASSERT_EQ(::stat((path + side).c_str(), &st), 0);
        // The mask removes the file type bits; 0600 lets the owner read and write and gives nobody
        // else access.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        std::ifstream in(path + side, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("login-name-8812"), std::string::npos);
    }
}
