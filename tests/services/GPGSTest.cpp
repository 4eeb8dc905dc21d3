/*
 * Drives the games service through sign-in, cloud record merging and leaderboard queries, with the
 * platform's answers scripted by the tests. The base fixture starts the main scene with the
 * sign-in held, so a test can prepare the local store, the cloud record and further answers before
 * AnswerSignIn lets everything run. The checks then read the local store, the saved cloud record
 * and the title's texts. A record is a comma-separated list whose field positions are fixed, and
 * the rank tests build on the same fixture once signed in.
 */
#include "root/GameWorld.hpp"
#include "services/GPGS.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using engine::Outcome;
using engine::PlatformCall;

// Splits at every comma and keeps empty fields, so the count is the number of commas plus one:
// "a,,b" gives "a", "" and "b". An empty record gives one empty field, which keeps index 0 valid.
std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t comma = record.find(',', start);
        out.push_back(record.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// The inverse of Fields: a comma goes before each field but the first.
std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    return out;
}

// A record of the given fields, the rest "0".
std::string Record(std::initializer_list<std::pair<int, std::string>> set, int count = GPGS::kFieldCount) {
    // The count must exceed 12 and every index in the set, since both are written without a bounds
    // check. Setting {0, "30"} gives "30,0,0," and so on.
    std::vector<std::string> fields(static_cast<size_t>(count), "0");
    // Field 12 carries the account id, so its neutral value is empty text and not "0".
    fields[12] = "";
    for (const auto& [i, v] : set) fields[static_cast<size_t>(i)] = v;
    return Join(fields);
}

// The main scene with the games service's sign-in held, so that a test answers it itself.
class GPGSTest : public ::testing::Test {
protected:
    // The sign-in's answer is decided when it is asked for, and held until AnswerSignIn.
    void Start(const std::string& account = "account-new", Outcome signIn = Outcome::Succeed) {
        // The account and the held answer must be in place before the start-up runs, because the
        // start-up may ask for the sign-in itself.
        script().SetAccount(account, "Player");
        script().SetDefault(PlatformCall::SignIn, {.outcome = signIn, .held = true});
        ASSERT_TRUE(h.RunUntilStartupDone());
        gpgs = GPGS::instance;
        ASSERT_NE(gpgs, nullptr);
        // The title's start-up signs in; where it does not, sign in as it would.
        if (script().HeldCount(PlatformCall::SignIn) == 0) gpgs->FirstStart();
        h.StepFrames(3);
        // Exactly one request may be waiting, so a start-up that signs in twice fails here.
        ASSERT_EQ(script().HeldCount(PlatformCall::SignIn), 1);
        // The held request keeps the outcome it was given; this default applies to later sign-ins,
        // which are then answered without being held.
        script().SetDefault(PlatformCall::SignIn, {.outcome = Outcome::Succeed});
    }
    // Lets the held sign-in answer and every answer that follows arrive.
    void AnswerSignIn() {
        // Time must pass after the release because the answer sets off further calls, such as
        // reading the saved game, whose answers arrive in later frames.
        script().Release(PlatformCall::SignIn);
        h.StepSeconds(3.0);
    }
    engine::PlatformScript& script() { return h.world().platform().script(); }
    engine::LocalSavedGameStore& cloud() { return h.world().platform().games().store(); }
    void PutCloudRecord(const std::string& player, const std::string& record) {
        engine::StoredGame game;
        game.data.assign(record.begin(), record.end());
        game.modifiedUnix = 1;
        ASSERT_TRUE(cloud().Save(player, GPGS::kSaveName, game));
    }
    // A player without a saved game yields an empty string, the same as a saved game without data.
    std::string CloudRecord(const std::string& player) {
        auto game = cloud().Load(player, GPGS::kSaveName);
        return game ? std::string(game->data.begin(), game->data.end()) : std::string();
    }

    // Constructed with the fixture, so a test can write the local store before Start runs the
    // start-up.
    GameHarness h;
    GPGS* gpgs = nullptr;
};

// The stored keys expected after one outcome: noGpgs is 1 after a failure or a refusal, and
// storedId stays empty unless the sign-in succeeded.
struct SignInCase {
    const char* name;
    Outcome outcome;
    int noGpgs;
    const char* storedId;
};

class GPGSSignInTest : public GPGSTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(GPGSSignInTest, AnswerDecidesTheStoredKeys) {
    const SignInCase& c = GetParam();
    Start("account-new", c.outcome);
    AnswerSignIn();
    EXPECT_EQ(FileManager::GetInt("NoGPGS"), c.noGpgs);
    EXPECT_EQ(FileManager::GetString("localgpgsID"), c.storedId);
    // Connecting has to end on every outcome, while being logged in follows from success alone.
    EXPECT_EQ(gpgs->IsLoggedIn(), c.outcome == Outcome::Succeed);
    EXPECT_FALSE(gpgs->Connecting);
}

INSTANTIATE_TEST_SUITE_P(Answers, GPGSSignInTest,
                         ::testing::Values(SignInCase{"success", Outcome::Succeed, 0, "account-new"},
                                           SignInCase{"failure", Outcome::Fail, 1, ""},
                                           SignInCase{"declined", Outcome::Decline, 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sign-in is never released here, so the service must still be connecting after five seconds
// and must not have recorded a refusal.
TEST_F(GPGSTest, NoAnswerLeavesTheStoreAlone) {
    Start();
    h.StepSeconds(5.0);
    // The key may be present with another value; only a stored 1 would count as a refusal.
    EXPECT_FALSE(FileManager::HasKey("NoGPGS") && FileManager::GetInt("NoGPGS") == 1);
    EXPECT_FALSE(gpgs->IsLoggedIn());
    EXPECT_TRUE(gpgs->Connecting);
}

// No account id is stored beforehand, so this is a merge and not a switch. Gems stay at 50 against
// the record's 30, while deaths rise from 2 to the record's 7.
TEST_F(GPGSTest, FirstSignInMergesTheRecordLargerValuesWinning) {
    FileManager::SetInt("playerGem", 50);
    FileManager::SetInt("deaths", 2);
    PutCloudRecord("account-new", Record({{0, "30"}, {10, "7"}, {12, "account-new"}}));
    Start();
    AnswerSignIn();
    EXPECT_EQ(FileManager::GetInt("playerGem"), 50);
    EXPECT_EQ(FileManager::GetInt("deaths"), 7);
    EXPECT_EQ(FileManager::GetString("localgpgsID"), "account-new");
}

TEST_F(GPGSTest, AccountSwitchStartsOverFromThatAccountsRecord) {
    // A stored id that differs from the one signing in is what makes this an account switch.
    FileManager::SetString("localgpgsID", "account-old");
    FileManager::SetInt("playerGem", 50);
    FileManager::SetInt("enemiesKilled", 900);
    PutCloudRecord("account-new", Record({{0, "30"}, {12, "account-new"}}));
    Start("account-new");
    AnswerSignIn();
    EXPECT_TRUE(gpgs->allowOverwriteSavedata);
    EXPECT_EQ(FileManager::GetInt("playerGem"), 30) << "the account's record replaces the device's values";
    // The record holds 0 here. Merging by the larger value would have kept 900, so this shows that
    // the old account's progress is gone.
    EXPECT_EQ(FileManager::GetInt("enemiesKilled"), 0);
    EXPECT_EQ(FileManager::GetString("localgpgsID"), "account-new");
}

TEST_F(GPGSTest, AccountSwitchWhoseReadFailsLosesNothingAndWritesNothing) {
    FileManager::SetString("localgpgsID", "account-old");
    FileManager::SetInt("playerGem", 50);
    PutCloudRecord("account-new", Record({{0, "30"}, {12, "account-new"}}));
    Start("account-new");
    // Queued after Start and before the release, so the failure meets the read that follows the
    // sign-in.
    script().Queue(PlatformCall::ReadSavedGame, {.outcome = Outcome::Fail});
    AnswerSignIn();
    EXPECT_EQ(FileManager::GetInt("playerGem"), 50);
    // Keeping the old id matters: with the new one stored, the next sign-in would look like the
    // same account and would merge the old progress into it.
    EXPECT_EQ(FileManager::GetString("localgpgsID"), "account-old") << "the switch is tried again at the next sign-in";
    // The other account's progress must not go over the new account's record.
    gpgs->SaveCloud(true);
    h.StepSeconds(3.0);
    // A wrongly permitted save would have put the device's 50 gems here.
    EXPECT_EQ(Fields(CloudRecord("account-new"))[0], "30");
}

TEST_F(GPGSTest, AWriteAskedForDuringTheSignInReadWaitsForIt) {
    FileManager::SetInt("playerGem", 5);
    PutCloudRecord("account-new", Record({{0, "40"}, {12, "account-new"}}));
    Start();
    // Holding the read opens a gap between the sign-in and the merge, in which the save below is
    // requested.
    script().Queue(PlatformCall::ReadSavedGame, {.outcome = Outcome::Succeed, .held = true});
    AnswerSignIn();
    ASSERT_EQ(script().HeldCount(PlatformCall::ReadSavedGame), 1);
    // Written at once, this save would replace the cloud's 40 gems with the device's 5 before they
    // were ever read.
    gpgs->SaveCloud(true);
    h.StepSeconds(2.0);
    EXPECT_EQ(Fields(CloudRecord("account-new"))[0], "40") << "nothing is written before the read";
    script().Release(PlatformCall::ReadSavedGame);
    h.StepSeconds(3.0);
    EXPECT_EQ(FileManager::GetInt("playerGem"), 40);
    EXPECT_EQ(Fields(CloudRecord("account-new"))[0], "40") << "the write carries the merged store";
    EXPECT_FALSE(gpgs->Connecting);
}

TEST_F(GPGSTest, RecordIsBuiltFromTheStore) {
    Start();
    // Clears whatever the start-up stored, so that each field below shows its value for an absent
    // key.
    engine::PlayerPrefs::DeleteAll();
    FileManager::SetString("localgpgsID", "someone");
    std::vector<std::string> f = Fields(gpgs->MakeDataForCloudSaving());
    ASSERT_EQ(f.size(), 84u);
    // A missing value must be written as "0" and not left empty; only the id field holds text.
    for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i], i == 12 ? "someone" : "0") << "field " << i;

    FileManager::SetInt("area3_highestScore", 1234);
    Crt::Put("bead01", 9, false, false);
    FileManager::SetInt("bead01", 2);  // the plain value strayed from the protected one
    // Copies the protected value over the plain one, so bead01 goes from 2 back to 9 before the
    // record is built.
    gpgs->CreateOrgValuesFromEncriptedValues();
    f = Fields(gpgs->MakeDataForCloudSaving());
    // One stored score fills two fields, 18 and 46, both offset by the area number 3.
    EXPECT_EQ(f[15 + 3], "1234");
    EXPECT_EQ(f[43 + 3], "1234");
    EXPECT_EQ(f[36], "9");
    EXPECT_EQ(FileManager::GetInt("bead01"), 9);
}

// The sign-in stays held throughout, so the merges called here are the ones that change the store.
TEST_F(GPGSTest, MergeRules) {
    Start();
    FileManager::SetInt("playerGem", 50);
    EXPECT_TRUE(gpgs->LoadFromString(Record({{0, "30"}})));
    EXPECT_EQ(FileManager::GetInt("playerGem"), 50);
    // With this flag set the record's value wins even when smaller: 30 replaces 50. It is cleared
    // again so that the later steps test the normal merge.
    gpgs->allowOverwriteSavedata = true;
    EXPECT_TRUE(gpgs->LoadFromString(Record({{0, "30"}})));
    EXPECT_EQ(FileManager::GetInt("playerGem"), 30);
    gpgs->allowOverwriteSavedata = false;

    Crt::Put("bead02", 7, false, false);
    // Field 37 belongs to bead02. A larger record value must reach both the protected and the
    // plain copy, or the two would disagree.
    EXPECT_TRUE(gpgs->LoadFromString(Record({{37, "12"}})));
    EXPECT_EQ(Crt::Get("bead02"), 12);
    EXPECT_EQ(FileManager::GetInt("bead02"), 12);
    Crt::Put("bead02", 20, false, false);
    EXPECT_TRUE(gpgs->LoadFromString(Record({{37, "12"}})));
    EXPECT_EQ(Crt::Get("bead02"), 20);

    // A short record merges what it has; an empty one changes nothing.
    EXPECT_TRUE(gpgs->LoadFromString("70,3"));
    EXPECT_EQ(FileManager::GetInt("playerGem"), 70);
    EXPECT_EQ(FileManager::GetInt("currentUnlockedWeaponNumber"), 3);
    EXPECT_TRUE(gpgs->LoadFromString(""));
    EXPECT_EQ(FileManager::GetInt("playerGem"), 70);
}

TEST_F(GPGSTest, DamagedRecordsChangeNothing) {
    Start();
    FileManager::SetInt("playerGem", 50);
    FileManager::SetString("localgpgsID", "acct-7Q");
    // The whole store-built record serves as the snapshot, so a change to any field it covers is
    // noticed.
    const std::string before = gpgs->MakeDataForCloudSaving();
    // Several rows pair a valid 99 in field 0, above the stored 50, with one bad field. A merge
    // that wrote fields before checking the whole record would leave 99 gems behind. The value
    // 4294967296 is 2 to the power of 32, which a parser that wraps around would take for 0.
    struct Case {
        const char* name;
        std::string record;
    } cases[] = {
        {"negative gems", Record({{0, "-3"}, {1, "99"}})},
        {"unlock number out of range", Record({{0, "99"}, {3, "99999"}})},
        {"switch out of range", Record({{14, "7"}})},
        {"not a number", Record({{0, "99"}, {9, "12abc"}})},
        {"beyond 32 bits", Record({{0, "99"}, {9, "4294967296"}})},
        {"oversized id", Record({{0, "99"}, {12, std::string(500, 'x')}})},
        {"id with a control character", Record({{0, "99"}, {12, "a\nb"}})},
        {"too many fields", Record({{0, "99"}}, 90)},
    };
    std::vector<std::string> said;
    engine::Log::SetStderr(false);
    // The sink writes into the local vector by reference, so it is removed at the end of the test.
    const int sink =
        engine::Log::AddSink([&said](engine::LogLevel, std::string_view text) { said.emplace_back(text); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        said.clear();
        EXPECT_FALSE(gpgs->LoadFromString(c.record));
        EXPECT_EQ(gpgs->MakeDataForCloudSaving(), before);
        // A refusal has to be logged, but without the stored account id.
        ASSERT_FALSE(said.empty());
        for (const std::string& line : said)
            EXPECT_EQ(line.find("acct-7Q"), std::string::npos) << "no contents in the log";
    }
    engine::Log::RemoveSink(sink);
    engine::Log::SetStderr(true);
}

}  // namespace

namespace {

// Signed in, with the player's own best on the leaderboard below `above` better players.
class GPGSRankTest : public GPGSTest {
protected:
    // The other players score 1000 or more above the given score, so the player's rank is above +
    // 1. With a score of 500 and 4 others, they hold 1500 to 1503 and the player is fifth.
    void SignInWithScore(int score, int above) {
        Start();
        AnswerSignIn();
        ASSERT_TRUE(gpgs->IsLoggedIn());
        auto& kit = h.world().platform().games();
        for (int i = 0; i < above; ++i)
            kit.SeedScore(gpgs->leaderBoardID, "other-" + std::to_string(i), "Other", score + 1000 + i);
        kit.ReportScore(score, gpgs->leaderBoardID, [](bool) {});
        // The reported score needs time to reach the board before a query can find it.
        h.StepSeconds(1.0);
    }
    void Query(bool score, bool rank, bool saveRank) {
        gpgs->GetHighScoreNRank(score, rank, saveRank);
        h.StepSeconds(4.0);
    }
};

// The text shows the board's 8000 while the store keeps 9000. With nobody seeded above, the rank
// is 1.
TEST_F(GPGSRankTest, TheStartUpQueryShowsTheBoardsBestButKeepsAHigherStoredOne) {
    FileManager::SetInt("highestScore", 9000);
    SignInWithScore(8000, 0);
    Query(true, true, false);
    EXPECT_EQ(FileManager::GetInt("highestScore"), 9000);
    EXPECT_EQ(CanvasList::instance->TXT_HighestScore->text, "8000");
    EXPECT_EQ(CanvasList::instance->TXT_PlayerRank->text, "1");
    EXPECT_TRUE(CanvasList::instance->TXT_PlayerRank->gameObject()->activeSelf());
}

struct ArrowCase {
    const char* name;
    int lastRank;  // 0: none stored
    int above;     // players better than this one
    const char* arrow;
};

class GPGSArrowTest : public GPGSRankTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(GPGSArrowTest, ShowsTheRankChange) {
    const ArrowCase& c = GetParam();
    // For 0 the key is left absent, which is how a first rank is told from a changed one.
    if (c.lastRank > 0) engine::PlayerPrefs::SetInt("lastRank", c.lastRank);
    SignInWithScore(500, c.above);
    // A marker text: the unchanged row expects it to survive, which shows that the label was not
    // written.
    CanvasList::instance->TXT_RankUpDown->text = "before";
    Query(false, true, true);
    EXPECT_EQ(CanvasList::instance->TXT_RankUpDown->text, c.arrow);
    // The new rank is saved in every row and is what the next comparison starts from.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastRank"), c.above + 1);
}

// The number is the distance between the ranks. From 120 to 100 gives 20 with sprite 0; from 100
// to 120 gives 20 with sprite 1.
INSTANTIATE_TEST_SUITE_P(Ranks, GPGSArrowTest,
                         ::testing::Values(ArrowCase{"first_rank_ever", 0, 4, "<sprite=0>NEW"},
                                           ArrowCase{"climbed_from_120_to_100", 120, 99, "<sprite=0>20"},
                                           ArrowCase{"fell_from_100_to_120", 100, 119, "<sprite=1>20"},
                                           ArrowCase{"unchanged", 5, 4, "before"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GPGSRankTest, NoQueryAfterASignInWasDeclined) {
    Start("account-new", Outcome::Decline);
    AnswerSignIn();
    ASSERT_EQ(FileManager::GetInt("NoGPGS"), 1);
    CanvasList::instance->TXT_HighestScore->text = "untouched";
    // Asks for everything, so the untouched text shows that the stored refusal stops the query.
    Query(true, true, true);
    EXPECT_EQ(CanvasList::instance->TXT_HighestScore->text, "untouched");
    EXPECT_FALSE(gpgs->IsLoggedIn());
}

}  // namespace
