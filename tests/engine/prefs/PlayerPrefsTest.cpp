/*
 * Tests the static PlayerPrefs interface over its two stores, one in memory and one in an SQLite
 * file. The parameterized tests run the same type, key and byte rules on both. The file tests add
 * crashes, locks, missing permissions and a full disk, often in a forked child, so that a kill or
 * a process-wide limit stays out of the test process. The last group damages a store and expects
 * it to be moved aside and replaced. PlayerPrefs holds one current store for the process, so each
 * fixture selects a store in SetUp and closes it in TearDown.
 */
#include "engine/prefs/PlayerPrefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/Random.hpp"
#include "engine/prefs/SqlitePrefsStore.hpp"
#include "tests/support/LogCapture.hpp"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

using namespace std::string_literals;

// Owns a fresh folder and deletes it with its contents on destruction. Stores inside it should be
// closed by then, which the fixtures do in TearDown.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "figgan-prefs-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in the string's own buffer, so path
        // may be taken from it only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// A file that cannot be opened reads as an empty string, so tests check for existence separately
// where the difference matters.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream closes on return, so the bytes are written before the next
// open of the store.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(uint32_t seed, size_t count) {
    engine::Random random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random.NextU32() & 0xff);
    return bytes;
}

// Names in dir that start with "<file>.corrupt-".
std::vector<std::string> MovedAside(const fs::path& dir, const std::string& file = "prefs.db") {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The prefix also matches the companions of a moved store, such as names ending in -wal or
        // -shm. Callers that count stores have to filter those out.
        if (name.starts_with(file + ".corrupt-")) names.push_back(name);
    }
    return names;
}

// The game's scrambled strings: text with every byte XORed.
std::string Scrambled(const std::string& text, char mask) {
    std::string out = text;
    // Applying the same mask twice restores the text. The result may hold bytes that are not valid
    // text: 'T' (0x54) with mask 0x17 gives 0x43, while a character equal to the mask gives NUL.
    for (char& c : out) c = static_cast<char>(c ^ mask);
    return out;
}

// Starts with NUL and includes the values above 127, which are not valid UTF-8 on their own.
std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Type rules, on both stores.

using Value = std::variant<int32_t, float, std::string>;

// The name serves as the key, and the alternative held by value decides which setter and getter
// apply.
struct Sample {
    std::string name;
    Value value;
};

// Edge values for the three types: limits, signed zero, a denormal, infinity, NaN, and strings
// with NUL bytes inside. The s suffix on the literals matters, because a string built from a plain
// "a\0b\0" would end at the first NUL.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"int_zero", int32_t{0}},
        {"int_min", std::numeric_limits<int32_t>::min()},
        {"int_max", std::numeric_limits<int32_t>::max()},
        {"float_zero", 0.0f},
        {"float_negative_zero", -0.0f},
        {"float_third", 1.0f / 3.0f},
        {"float_denormal", std::numeric_limits<float>::denorm_min()},
        {"float_max", std::numeric_limits<float>::max()},
        {"float_negative_infinity", -std::numeric_limits<float>::infinity()},
        {"float_nan", std::numeric_limits<float>::quiet_NaN()},
        {"string_empty", ""s},
        {"string_text", "Highest score"s},
        {"string_nul_inside", "a\0b\0"s},
        {"string_scrambled", Scrambled("TXT_HighestScore=120", 0x17)},
    };
    return samples;
}

// None of these defaults occurs in Samples, so a getter that returns one has clearly not returned
// a stored value.
constexpr int32_t kIntDefault = -424242;
constexpr float kFloatDefault = 2.75f;
const std::string kStringDefault = "fallback";

// A variant holds one alternative, so exactly one of the three setters runs.
void Store(const std::string& key, const Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) PlayerPrefs::SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}

// The getter of the stored type gives the value; the other two give their defaults.
void ExpectReads(const std::string& key, const Value& expected) {
    SCOPED_TRACE("key " + key);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    // All three getters are read whatever the stored type is, because a value must not be
    // converted: an int read through GetFloat gives the float default.
    const int32_t i = PlayerPrefs::GetInt(key, kIntDefault);
    const float f = PlayerPrefs::GetFloat(key, kFloatDefault);
    const std::string s = PlayerPrefs::GetString(key, kStringDefault);

    if (const auto* e = std::get_if<int32_t>(&expected))
        EXPECT_EQ(i, *e);
    else
        EXPECT_EQ(i, kIntDefault);

    // Floats are compared by bits, since == would accept 0.0 for a stored -0.0. NaN is the
    // exception: it compares unequal to itself, so being NaN is enough and its payload is left
    // open.
    if (const auto* e = std::get_if<float>(&expected)) {
        if (std::isnan(*e))
            EXPECT_TRUE(std::isnan(f));
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(*e)) << f << " vs " << *e;
    } else {
        EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(kFloatDefault));
    }

    if (const auto* e = std::get_if<std::string>(&expected))
        EXPECT_EQ(s, *e);
    else
        EXPECT_EQ(s, kStringDefault);
}

// HasKey is asked as well, because a getter cannot tell a missing key from a stored value equal to
// the default.
void ExpectMissing(const std::string& key) {
    SCOPED_TRACE("key " + key);
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetInt(key, kIntDefault), kIntDefault);
    EXPECT_EQ(PlayerPrefs::GetFloat(key, kFloatDefault), kFloatDefault);
    EXPECT_EQ(PlayerPrefs::GetString(key, kStringDefault), kStringDefault);
}

enum class StoreKind { Memory, File };

// Every check runs on the live store and again after Reopen, which for the file store
// closes it and reads everything back from disk.
class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::File)
            ASSERT_TRUE(PlayerPrefs::OpenFile(dir.File("prefs.db")));
        else
            PlayerPrefs::UseMemoryStore();
    }
    void TearDown() override {
        // The store has to be closed before the folder is examined, so that problems found while
        // closing are covered too.
        PlayerPrefs::Close();
        // A healthy store is never taken for a damaged one.
        EXPECT_TRUE(MovedAside(dir.path).empty());
    }
    // Does nothing for the memory store, which has no file to read back.
    void Reopen() {
        if (GetParam() != StoreKind::File) return;
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::OpenFile(dir.File("prefs.db")));
    }
    TempDir dir;
};

// All samples are stored before the first is read, so a set that overwrote another key would show
// up.
TEST_P(PrefsStoreTest, EachTypeReadsBackOnlyThroughItsOwnGetter) {
    for (const Sample& sample : Samples()) Store(sample.name, sample.value);
    for (const Sample& sample : Samples()) ExpectReads(sample.name, sample.value);
    Reopen();
    for (const Sample& sample : Samples()) ExpectReads(sample.name, sample.value);
}

// Covers every ordered pair of samples, including a value followed by itself: 14 samples give 196
// keys, with "pair.3.10" holding sample 3 and then sample 10. A store keeping types in separate
// places could leave the old type's value behind, and ExpectReads would find it.
TEST_P(PrefsStoreTest, SettingAnyValueReplacesWhateverTheKeyHeld) {
    const auto& samples = Samples();
    auto key = [](size_t a, size_t b) { return "pair." + std::to_string(a) + "." + std::to_string(b); };
    for (size_t a = 0; a < samples.size(); ++a) {
        for (size_t b = 0; b < samples.size(); ++b) {
            Store(key(a, b), samples[a].value);
            Store(key(a, b), samples[b].value);
        }
    }
    // The first pass reads the live store and the second reads it after Reopen.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t a = 0; a < samples.size(); ++a) {
            for (size_t b = 0; b < samples.size(); ++b) ExpectReads(key(a, b), samples[b].value);
        }
        Reopen();
    }
}

TEST_P(PrefsStoreTest, MissingKeysGiveTheDefaults) {
    PlayerPrefs::SetInt("present", 5);
    ExpectMissing("absent");
    // A prefix of the existing key, which must not match it.
    ExpectMissing("presen");
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
}

TEST_P(PrefsStoreTest, DeletesRemoveOnlyWhatTheyNameAndLast) {
    PlayerPrefs::SetInt("coins", 30);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Quen");
    PlayerPrefs::DeleteKey("volume");
    // Deleting a key that was never set has no effect on the others.
    PlayerPrefs::DeleteKey("never-set");
    // Reopening before the checks means the deletion itself must have reached the disk, not just
    // the values held in memory.
    Reopen();
    ExpectMissing("volume");
    ExpectReads("coins", int32_t{30});
    ExpectReads("name", "Quen"s);

    PlayerPrefs::DeleteAll();
    Reopen();
    ExpectMissing("coins");
    ExpectMissing("name");

    // The store keeps working after being emptied.
    PlayerPrefs::SetInt("coins", 31);
    PlayerPrefs::SetFloat("volume", 0.25f);
    Reopen();
    ExpectReads("coins", int32_t{31});
    ExpectReads("volume", 0.25f);
}

TEST_P(PrefsStoreTest, KeysAreExactBytes) {
    // Each key must stay distinct from the others: no truncation at NUL, no case folding,
    // no trimming, no SQL built from the key.
    const std::vector<std::string> keys = {
        "a",
        "A",
        "a\0b"s,
        "a\0c"s,
        "\0"s,
        "",
        "a ",
        " a",
        "x'); DROP TABLE prefs; --",
        "\"quoted\"",
        "\xff\xfe",
        "\xc3\xa9",
        Scrambled("CO_PlayerAI", 0x55),
    };
    // The value is the key's index plus 100, so two keys that collide show up as a wrong number.
    // If "a\0c" were cut at the NUL, it would overwrite the 100 stored under "a" with 103.
    for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int32_t>(i) + 100);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < keys.size(); ++i) ExpectReads(keys[i], static_cast<int32_t>(i) + 100);
        Reopen();
    }
    // Deletion must respect the full key as well: "a", which is its prefix, and "a\0c", which
    // differs in the last byte, both stay.
    PlayerPrefs::DeleteKey("a\0b"s);
    Reopen();
    ExpectMissing("a\0b"s);
    ExpectReads("a", int32_t{100});
    ExpectReads("a\0c"s, int32_t{103});
}

// Includes strings with NUL at the start, in the middle and at the end, terminal control bytes,
// and a random one of 1 << 20 bytes (1 MiB) for large values.
TEST_P(PrefsStoreTest, StringsKeepEveryByte) {
    const std::vector<std::string> values = {
        AllByteValues(),         "\0"s,
        "\0\0\0trailing"s,       "leading\0"s,
        "\r\n\t\x1b[31m\x7f",    Scrambled("{\"best\":98765,\"stage\":\"boss\"}", 0x2a),
        RandomBytes(7, 1 << 20),
    };
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetString("s" + std::to_string(i), values[i]);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < values.size(); ++i) {
            const std::string read = PlayerPrefs::GetString("s" + std::to_string(i), "x");
            // The size is compared first to give a readable number. The contents are compared
            // inside EXPECT_TRUE, because EXPECT_EQ would print up to a megabyte of binary data on
            // failure.
            EXPECT_EQ(read.size(), values[i].size()) << "value " << i;
            EXPECT_TRUE(read == values[i]) << "value " << i;
        }
        Reopen();
    }
}

// Each TEST_P above runs twice, under names ending in File and Memory.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreTest, ::testing::Values(StoreKind::Memory, StoreKind::File),
                         [](const auto& info) { return info.param == StoreKind::File ? "File" : "Memory"; });

// The file store alone.

class PrefsFileTest : public ::testing::Test {
protected:
    // Starts on the memory store, so no file is open until the test opens one itself. The tests
    // that fork rely on this, as an SQLite connection must not be carried into a child process.
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
    void TearDown() override { PlayerPrefs::Close(); }
    TempDir dir;
    // Initialized from dir, so it has to stay declared after it.
    std::string path = dir.File("prefs.db");
};

TEST_F(PrefsFileTest, SetsSurviveTheProcessBeingKilled) {
    // Ends in a NUL and a 0xff byte, so recovery from the log is also checked for binary data.
    const std::string secret = Scrambled("gold=9001", 0x3c) + "\0\xff"s;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No Close and no exit handlers: the store is left exactly as a crash leaves it.
        if (!PlayerPrefs::OpenFile(path)) _exit(2);
        // The sequence covers the changes whose order matters: a key set twice, a key set and then
        // deleted, and a key whose type changes. Recovery must end with the last state of each.
        PlayerPrefs::SetInt("coins", 1);
        PlayerPrefs::SetInt("coins", 1234);
        PlayerPrefs::SetFloat("volume", 0.625f);
        PlayerPrefs::SetString("secret", secret);
        PlayerPrefs::SetInt("doomed", 5);
        PlayerPrefs::DeleteKey("doomed");
        PlayerPrefs::SetString("retyped", "text");
        PlayerPrefs::SetInt("retyped", 8);
        // SIGKILL cannot be caught, so no destructor or SQLite shutdown runs. The exit below is
        // reached only if raising the signal failed, and it then makes the parent's check fail.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A normal exit means the child never got as far as the kill: status 2 says the store did not
    // open.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The sets are still only in the log the killed process left behind.
    EXPECT_TRUE(fs::exists(path + "-wal"));

    // Installed before the open, so an error logged during recovery is captured.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("coins", int32_t{1234});
    ExpectReads("volume", 0.625f);
    ExpectReads("secret", secret);
    ExpectReads("retyped", int32_t{8});
    ExpectMissing("doomed");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(MovedAside(dir.path).empty());
}

// WAL mode is recorded in the database file itself, so a separate read-only connection can ask for
// it after the store is closed.
TEST_F(PrefsFileTest, FileIsInWalMode) {
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the statement is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PrefsFileTest, SwitchingStoresNeverMixesTheirContents) {
    const std::string other = dir.File("other.db");
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("first", 1);
    // Opening a second file replaces the current store without an explicit Close. The final part
    // shows that the first file still has its own value and gained nothing from the others.
    ASSERT_TRUE(PlayerPrefs::OpenFile(other));
    ExpectMissing("first");
    PlayerPrefs::SetInt("second", 2);
    PlayerPrefs::UseMemoryStore();
    ExpectMissing("first");
    ExpectMissing("second");
    PlayerPrefs::SetInt("memory", 3);
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("first", int32_t{1});
    ExpectMissing("second");
    ExpectMissing("memory");
    PlayerPrefs::Close();
    // After Close the getters still work and give their defaults.
    ExpectMissing("first");
}

TEST_F(PrefsFileTest, OpenDefaultUsesTheDataFolder) {
    const char* old = std::getenv("FIGGAN_DATA_DIR");
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("FIGGAN_DATA_DIR", dir.path.c_str(), 1);
    const bool opened = PlayerPrefs::OpenDefault();
    PlayerPrefs::SetInt("where", 7);
    PlayerPrefs::Close();
    // The variable is restored before the assertions, since a fatal failure returns from the test
    // at once and would leave the changed value for later tests.
    if (saved)
        setenv("FIGGAN_DATA_DIR", saved->c_str(), 1);
    else
        unsetenv("FIGGAN_DATA_DIR");

    ASSERT_TRUE(opened);
    // Opening the explicit path and finding the value proves that OpenDefault used prefs.db in the
    // data folder.
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("where", int32_t{7});
}

TEST_F(PrefsFileTest, UnwritableLocationFallsBackToAnEmptyMemoryStore) {
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("earlier", 1);
    // A regular file where a folder should be: no file store can exist there, even as root.
    WriteBytes(dir.path / "blocker", "not a folder");
    const std::string inside = dir.File("blocker") + "/prefs.db";
    {
        LogCapture log;
        // False means that no file store is in use, yet PlayerPrefs stays usable: the checks below
        // set and read a value in the memory store that took its place.
        EXPECT_FALSE(PlayerPrefs::OpenFile(inside));
        ASSERT_FALSE(log.errors.empty());
        EXPECT_NE(log.errors.back().find(inside), std::string::npos) << log.errors.back();
    }
    EXPECT_EQ(ReadBytes(dir.path / "blocker"), "not a folder");

    // Neither the earlier store's values nor new sets leak between the two.
    ExpectMissing("earlier");
    PlayerPrefs::SetString("still", "works");
    ExpectReads("still", "works"s);
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("earlier", int32_t{1});
    ExpectMissing("still");
}

// Holds an exclusive lock on a store through a connection of its own.
class LockHolder {
public:
    // Exclusive keeps out readers too, which only works while no other connection is open;
    // otherwise the write lock alone is taken.
    explicit LockHolder(const std::string& path, bool exclusive = false) {
        // Nonfatal checks, because gtest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // A plain BEGIN would take no lock until the first statement needs one. IMMEDIATE takes
        // the write lock at once, so the lock is in force when the constructor returns.
        const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE;";
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Release() {
        // Clearing db makes a second call harmless, which the destructor needs after an explicit
        // Release.
        if (!db) return;
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    ~LockHolder() { Release(); }

private:
    sqlite3* db = nullptr;
};

// A short wait keeps the tests of a lock held for good quick.
class ShortLockWait {
public:
    // The timeout is a static setting in milliseconds, so it would outlast the test if the
    // destructor did not set it to 3000 again. The tests create this object before they open the
    // store.
    ShortLockWait() { engine::SqlitePrefsStore::SetBusyTimeout(100); }
    ~ShortLockWait() { engine::SqlitePrefsStore::SetBusyTimeout(3000); }
};

TEST_F(PrefsFileTest, TwoWritersAtOnceLoseNothing) {
    // Creates the database up front, so the two children compete over sets and not over making the
    // file. It is closed again before the forks, leaving no connection for them to inherit.
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::Close();
    constexpr int kSets = 400;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_NE(writers[w], -1);
        if (writers[w] == 0) {
            engine::Log::SetStderr(false);
            int errors = 0;
            // A set returns nothing to its caller, so a failed write is noticed by counting logged
            // errors. The child reports the outcome as exit status 0 or 3.
            engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view) {
                if (level == engine::LogLevel::Error) ++errors;
            });
            if (!PlayerPrefs::OpenFile(path)) _exit(2);
            // The writer's number is part of the key, so the two never overwrite each other and
            // all 800 sets must be found at the end.
            for (int i = 0; i < kSets; ++i) PlayerPrefs::SetInt("w" + std::to_string(w) + "-" + std::to_string(i), i);
            _exit(errors == 0 ? 0 : 3);
        }
    }
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a writer could not store a set";
    }
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kSets; ++i) ExpectReads("w" + std::to_string(w) + "-" + std::to_string(i), int32_t{i});
}

TEST_F(PrefsFileTest, LockHeldBrieflyAtOpenIsWaitedFor) {
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("kept", 11);
    PlayerPrefs::Close();
    // An exclusive lock blocks readers too, so the open itself has to wait. This is possible
    // because the store was closed first.
    LockHolder holder(path, true);
    std::thread release([&holder] {
        // Long enough for OpenFile to meet the lock, yet well below the 3000 ms timeout that
        // ShortLockWait restores.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.Release();
    });
    LogCapture log;
    const bool opened = PlayerPrefs::OpenFile(path);
    // Joined before the checks, so the thread has finished with holder and cannot still be
    // joinable when the test returns, which would terminate the process.
    release.join();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(log.errors.empty());
    ExpectReads("kept", int32_t{11});
}

TEST_F(PrefsFileTest, SetsRefusedByALockAreSaidOnceAndStoredOnceItGoes) {
    ShortLockWait shortWait;
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("before", 1);
    LogCapture log;
    {
        LockHolder holder(path);
        // None of these four changes can be written while the lock is held. They are kept for
        // later, and only the first failure is logged, so a long lock does not flood the log.
        PlayerPrefs::SetInt("during", 2);
        PlayerPrefs::SetInt("during", 3);
        PlayerPrefs::SetString("text", "t");
        PlayerPrefs::DeleteKey("before");
        EXPECT_EQ(log.errors.size(), 1u);
    }
    // The lock is gone by now. Reopening then shows this set together with the four refused
    // changes, applied in order: "during" ends as 3, not 2, and "before" is deleted.
    PlayerPrefs::SetInt("after", 4);
    PlayerPrefs::Close();
    EXPECT_EQ(log.errors.size(), 1u);
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("during", int32_t{3});
    ExpectReads("text", "t"s);
    ExpectReads("after", int32_t{4});
    ExpectMissing("before");
}

// No set follows the release of the lock, so Close is the last chance to write the waiting value.
TEST_F(PrefsFileTest, SetsStillRefusedAtCloseAreRetriedThen) {
    ShortLockWait shortWait;
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    LogCapture log;
    {
        LockHolder holder(path);
        PlayerPrefs::SetInt("late", 5);
    }
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("late", int32_t{5});
}

// Whatever cannot be written, the stored progress is read and shown, and the log says that it
// will not be saved; nothing is moved aside.
TEST_F(PrefsFileTest, StoreThatCannotBeWrittenIsReadAndSaidAtOpen) {
    struct Case {
        const char* name;
        bool folderWritable;
        bool fileWritable;
    };
    for (const Case c : {Case{"read-only file", true, false}, Case{"read-only file and folder", false, false},
                         Case{"read-only folder", false, true}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new folder, because the previous one changed modes and perhaps
        // ownership.
        fs::remove_all(dir.path / "ro");
        fs::create_directory(dir.path / "ro");
        const std::string store = dir.File("ro/prefs.db");
        ASSERT_TRUE(PlayerPrefs::OpenFile(store));
        PlayerPrefs::SetInt("playerGem", 1234);
        PlayerPrefs::Close();
        // A clean close removes the log, so the reader meets a store without companion files, and
        // may be unable to create them.
        ASSERT_FALSE(fs::exists(store + "-wal"));
        const bool root = geteuid() == 0;
        // Root writes anything, so the reader is another user when the test runs as root.
        constexpr uid_t kNobody = 65534;
        // mkdtemp makes the folder accessible to its owner alone. The other user has to be able to
        // pass through it to reach the store.
        chmod(dir.path.c_str(), 0755);
        // When running as root, the reader is not the folder's owner, so a writable folder needs
        // mode 0777. Mode 0555 allows entering and listing but no new files.
        chmod((dir.path / "ro").c_str(), c.folderWritable ? (root ? 0777 : 0755) : 0555);
        // Mode 0600 gives access to the owner alone, so under root the file is first handed to the
        // reading user. In the other branch the reader may read but not write: as a non-owner
        // under 0644, or as the owner under 0444.
        if (c.fileWritable) {
            if (root) {
                ASSERT_EQ(chown(store.c_str(), kNobody, kNobody), 0);
            }
            chmod(store.c_str(), 0600);
        } else {
            chmod(store.c_str(), root ? 0644 : 0444);
        }
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The group has to change first: once the user ID is dropped, the process no longer
            // has the right to change its group.
            if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(10);
            engine::Log::SetStderr(false);
            std::string said;
            engine::Log::AddSink([&said](engine::LogLevel level, std::string_view text) {
                if (level == engine::LogLevel::Error) said += std::string(text);
            });
            // Opening returns false although the values are there to read. The distinct exit codes
            // tell the parent which expectation failed.
            if (PlayerPrefs::OpenFile(store)) _exit(4);
            if (said.find("will NOT be saved") == std::string::npos) _exit(5);
            if (PlayerPrefs::GetInt("playerGem") != 1234) _exit(6);
            // The session goes on in memory.
            PlayerPrefs::SetInt("playerGem", 1300);
            if (PlayerPrefs::GetInt("playerGem") != 1300) _exit(7);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Write permission comes back before the fatal checks, so the folder can still be removed
        // if one of them ends the test.
        chmod((dir.path / "ro").c_str(), 0700);
        chmod(dir.path.c_str(), 0700);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(MovedAside(dir.path / "ro").empty());
        // A reader may create the shared-memory file where the folder permits it; in a read-only
        // folder none may appear.
        EXPECT_TRUE(c.folderWritable || !fs::exists(store + "-shm"));
        if (root) {
            ASSERT_EQ(chown(store.c_str(), 0, 0), 0);
        }
        ASSERT_TRUE(PlayerPrefs::OpenFile(store));
        EXPECT_EQ(PlayerPrefs::GetInt("playerGem"), 1234) << "the file is as it was";
        PlayerPrefs::Close();
    }
}

TEST_F(PrefsFileTest, FullDiskWithNoStoreYetMovesNothingAside) {
    // The second start meets whatever the first failed attempt left behind, such as an empty file,
    // and must not take it for a damaged store.
    for (int start = 0; start < 2; ++start) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::Log::SetStderr(false);
            // Exceeding the size limit normally kills the process with this signal. Ignoring it
            // makes the write fail with an error instead, which the store then has to handle.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            // A limit of zero bytes makes writes that would extend a file fail, much like a full
            // disk. It applies to the child alone, so the parent can create the store afterwards.
            setrlimit(RLIMIT_FSIZE, &none);
            _exit(PlayerPrefs::OpenFile(path) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_TRUE(MovedAside(dir.path).empty());
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("works", 1);
    ExpectReads("works", int32_t{1});
}

TEST_F(PrefsFileTest, DataFolderAndStoreAreTheOwnersAlone) {
    const char* old = std::getenv("FIGGAN_DATA_DIR");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    const fs::path folder = dir.path / "new-data";
    setenv("FIGGAN_DATA_DIR", folder.c_str(), 1);
    // The folder does not exist yet, so this call has to create it, and the permissions checked
    // below are the ones it chose.
    const std::string made = engine::Paths::DataDir();
    if (saved)
        setenv("FIGGAN_DATA_DIR", saved->c_str(), 1);
    else
        unsetenv("FIGGAN_DATA_DIR");
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);

    const std::string store = made + "/prefs.db";
    ASSERT_TRUE(PlayerPrefs::OpenFile(store));
    PlayerPrefs::SetInt("x", 1);
    // The store is still open after a set, so its -wal file exists. The log holds the same values
    // as the database and needs the same 0600 mode.
    for (const std::string& file : {store, store + "-wal"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A store that cannot be read because of a lock must not be mistaken for a damaged one. Moving it
// aside would take away a good file that another connection is using.
TEST_F(PrefsFileTest, FileLockedByAnotherConnectionIsLeftInPlace) {
    ShortLockWait shortWait;
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("kept", 11);
    PlayerPrefs::Close();

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::OpenFile(path));
        EXPECT_FALSE(log.errors.empty());
    }
    EXPECT_TRUE(MovedAside(dir.path).empty());
    // The fallback store starts empty and does not pretend to have the locked values. They are
    // found again once the lock is released and the file reopened.
    ExpectMissing("kept");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("kept", int32_t{11});
}

// Damaged files.

struct Damage {
    // Also used for the test's name, after the characters gtest does not accept are removed.
    const char* name;
    // Leaves a damaged store at path.
    void (*make)(const std::string& path);
};

// gtest finds this through the argument's namespace, so it must stay in the same one as Damage.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

// A real store with enough keys to span several pages.
void MakeHealthyStore(const std::string& path) {
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    // 2000 values of 40 bytes make 80,000 bytes, roughly 20 pages of 4096 even without keys. That
    // leaves enough pages for the damage below to hit one in the middle.
    for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString("key" + std::to_string(i), RandomBytes(i, 40));
    PlayerPrefs::Close();
}

const Damage kDamages[] = {
    {"Garbage",
     [](const std::string& path) {
         // The companion files are garbage too, so neither the database nor its log offers
         // anything to recover.
         WriteBytes(path, RandomBytes(1, 8192));
         WriteBytes(path + "-wal", RandomBytes(2, 4096));
         WriteBytes(path + "-shm", RandomBytes(3, 32768));
     }},
    {"Empty header, no pages",
     [](const std::string& path) {
         MakeHealthyStore(path);
         // An SQLite file begins with a 100-byte header. This keeps it intact and drops everything
         // after it, so a check of the header alone would still accept the file.
         WriteBytes(path, ReadBytes(path).substr(0, 100));
     }},
    {"Damaged page",
     [](const std::string& path) {
         MakeHealthyStore(path);
         std::string bytes = ReadBytes(path);
         ASSERT_GT(bytes.size(), 5u * 4096u);
         // Starts at byte 12298, which is 10 bytes into the fourth page. The file header and the
         // first page stay intact, so the damage shows only when that page is read.
         bytes.replace(3 * 4096 + 10, 200, std::string(200, '\xab'));
         WriteBytes(path, bytes);
     }},
    {"Damaged free list",
     [](const std::string& path) {
         // Damage that reading the live rows never meets: only the file check finds it.
         MakeHealthyStore(path);
         ASSERT_TRUE(PlayerPrefs::OpenFile(path));
         // Removing 1500 of the 2000 keys empties whole pages, which SQLite puts on its free list.
         for (int i = 0; i < 1500; ++i) PlayerPrefs::DeleteKey("key" + std::to_string(i));
         PlayerPrefs::Close();
         std::string bytes = ReadBytes(path);
         // The header holds the page size at offset 16 and the first free-list page at 32.
         auto be = [&bytes](size_t at, int n) {
             // SQLite stores header numbers with the high byte first: the bytes 0x10 0x00 give
             // (0x10 << 8) | 0 = 4096. The cast to unsigned char keeps bytes above 127 from being
             // sign-extended.
             uint32_t v = 0;
             for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
             return v;
         };
         const uint32_t pageSize = be(16, 2);
         const uint32_t trunk = be(32, 4);
         // Zero would mean an empty free list, and page 1 holds the file header, so a usable
         // free-list page is numbered 2 or higher.
         ASSERT_GT(trunk, 1u);
         // Pages are numbered from 1, so page 5 of 4096 bytes starts at byte 16384. The first 8
         // bytes of a free-list page hold the number of the next such page and its entry count,
         // and both become impossible values.
         bytes.replace((trunk - 1) * pageSize, 8, std::string(8, '\xff'));
         WriteBytes(path, bytes);
     }},
    {"Another program's database",
     [](const std::string& path) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         // A valid database without the store's own table. It counts as damaged too, so the other
         // program's data is kept aside rather than written into.
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE scores(who TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
     }},
    {"Foreign table",
     [](const std::string& path) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         // Here a table called prefs exists, but its single column does not fit the store, so
         // finding the name is not enough to accept the file.
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');", nullptr, nullptr,
                                nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
     }},
};

// Takes the parameter through WithParamInterface because PrefsFileTest already derives from
// testing::Test, and TestWithParam would bring in a second Test base.
class PrefsDamagedFileTest : public PrefsFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamagedFileTest, IsMovedAsideLoggedAndReplacedByAnEmptyStore) {
    GetParam().make(path);
    ASSERT_TRUE(fs::exists(path));
    // The -shm is an index SQLite rebuilds from the -wal, so only its presence is kept.
    const bool hadShm = fs::exists(path + "-shm");
    // Read before OpenFile touches the files, to give the reference for the byte-for-byte
    // comparison. The suffix is kept because a companion must follow the store under its new name.
    std::vector<std::pair<std::string, std::string>> before;  // suffix, bytes
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(path + suffix)) before.emplace_back(suffix, ReadBytes(path + suffix));
    }

    // Started after the damage is made, so just the messages of this open are counted.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));

    // Exactly one damaged store was kept, byte for byte, with its companions.
    std::vector<std::string> moved = MovedAside(dir.path);
    // Drops the companion files from the list, leaving one name per moved store.
    std::erase_if(moved, [](const std::string& name) {
        return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    });
    ASSERT_EQ(moved.size(), 1u);
    const std::string movedPath = dir.File(moved[0]);
    for (const auto& [suffix, bytes] : before) {
        SCOPED_TRACE("file " + movedPath + suffix);
        ASSERT_TRUE(fs::exists(movedPath + suffix));
        EXPECT_TRUE(ReadBytes(movedPath + suffix) == bytes);
    }
    EXPECT_TRUE(!hadShm || fs::exists(movedPath + "-shm"));

    // The message says what was moved where.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(movedPath), std::string::npos) << log.errors[0];

    // A working, empty store now sits at the original path.
    ExpectMissing("key1");
    // "key1" comes from MakeHealthyStore and "x" is the value in the foreign table; neither may
    // show through in the new store.
    ExpectMissing("x");
    PlayerPrefs::SetInt("fresh", 42);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    ExpectReads("fresh", int32_t{42});
    // The second open logged nothing more, so the replacement is itself accepted as a healthy
    // store.
    EXPECT_EQ(log.errors.size(), 1u);
}

// Both files are damaged at the same path within moments of each other, so the names they are
// moved to must differ even then, or the second would overwrite the first.
TEST_F(PrefsFileTest, RepeatedDamageKeepsEveryDamagedFile) {
    LogCapture log;
    WriteBytes(path, "first garbage, long enough to not be a header.........................................");
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    // Closes the replacement store, so that the new garbage is not written under an open
    // connection.
    PlayerPrefs::Close();
    WriteBytes(path, "second garbage, also long enough to not be a header...................................");
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));

    std::vector<std::string> contents;
    for (const std::string& name : MovedAside(dir.path)) {
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) contents.push_back(ReadBytes(dir.path / name));
    }
    // Directory iteration has no fixed order, so the contents are sorted to bring "first" before
    // "second".
    std::sort(contents.begin(), contents.end());
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_TRUE(contents[0].starts_with("first garbage"));
    EXPECT_TRUE(contents[1].starts_with("second garbage"));
}

INSTANTIATE_TEST_SUITE_P(Damages, PrefsDamagedFileTest, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "Empty header, no pages"
    // becomes "Emptyheadernopages". Names in kDamages must still differ after this. The cast is
    // needed because isalnum is undefined for negative values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
