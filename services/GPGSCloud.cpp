// The cloud record of GPGS: the fixed part of the store copied to the account's saved game and
// merged back after every sign-in.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string_view>

#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "services/GPGS.hpp"

namespace {

constexpr const char* kLocalId = "localgpgsID";
constexpr int kIdField = 12;

// Looked up at each use instead of being kept, so code that runs in a later answer sees the
// platform of that moment. Null without a platform, and callers test for it.
engine::GamesServices* Kit() {
    engine::Platform* p = engine::Platform::Current();
    return p ? &p->games() : nullptr;
}

// The whole text must be one number that fits an int. from_chars skips no blanks and takes no plus
// sign, so " 7" and "+7" fail, "12x" fails because ptr stops before the end, and "2147483648"
// fails through ec.
std::optional<int> Int32(std::string_view text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// What a field may hold. The record comes from outside (another device, a damaged save), and
// its values become unlock indexes, counts and scores: anything else rejects the whole record.
struct FieldRange {
    int min;
    int max;
};

// The cases are positions in saveNameList, so they must move with it when that list changes. No
// range goes below 0, so a negative number rejects the record wherever it stands.
FieldRange RangeOf(int field) {
    constexpr int kBig = std::numeric_limits<int>::max();
    switch (field) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 13:
        case 63:  // unlock numbers
            return {0, 10000};
        case 6:  // tutorial progress
            return {0, 100};
        case 7:  // gem count toward the gem boss
            return {0, 1000};
        case 11:
        case 14:  // switches
            return {0, 1};
        default:  // gems, counts, scores, stored power balls
            return {0, kBig};
    }
}

// Empty pieces are kept so that positions still match saveNameList: "5,,1" gives three fields and
// "5,1," ends with an empty one. An empty text gives one empty field, not none.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// Printable ASCII without the space, up to kMaxIdLength characters. An empty text passes, so a
// record written while no id was stored is still accepted.
bool IsIdText(const std::string& text) {
    if (text.size() > GPGS::kMaxIdLength) return false;
    for (char c : text) {
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

}  // namespace

// The order is the record's format: a value is known only by its position. Inserting or moving a
// name would make existing records load into the wrong keys, and would also shift kIdField and the
// cases of RangeOf. New names belong at the end, with kFieldCount raised.
const std::array<const char*, GPGS::kFieldCount> GPGS::saveNameList = {
    "playerGem",
    "currentUnlockedWeaponNumber",
    "currentUnlockedCloakNumber",
    "currentUnlockedHelmNumber",
    "currentUnlockedBracersNumber",
    "currentUnlockedBootsNumber",
    "firstPlay",
    "currentGemCountForGemBoss",
    "questsCleared",
    "enemiesKilled",
    "deaths",
    "requestRatingShowed",
    "localgpgsID",
    "currentUnlockedAreaNumber",
    "slowMotionOff",
    "area0_highestScore",
    "area1_highestScore",
    "area2_highestScore",
    "area3_highestScore",
    "area4_highestScore",
    "area5_highestScore",
    "area6_highestScore",
    "area7_highestScore",
    "area8_highestScore",
    "area9_highestScore",
    "area10_highestScore",
    "area11_highestScore",
    "area12_highestScore",
    "area13_highestScore",
    "area14_highestScore",
    "area15_highestScore",
    "area16_highestScore",
    "area17_highestScore",
    "area18_highestScore",
    "area19_highestScore",
    "bead00",
    "bead01",
    "bead02",
    "bead03",
    "advBead00",
    "advBead01",
    "advBead02",
    "advBead03",
    "area0_highestScore",
    "area1_highestScore",
    "area2_highestScore",
    "area3_highestScore",
    "area4_highestScore",
    "area5_highestScore",
    "area6_highestScore",
    "area7_highestScore",
    "area8_highestScore",
    "area9_highestScore",
    "area10_highestScore",
    "area11_highestScore",
    "area12_highestScore",
    "area13_highestScore",
    "area14_highestScore",
    "area15_highestScore",
    "area16_highestScore",
    "area17_highestScore",
    "area18_highestScore",
    "area19_highestScore",
    "currentUnlockedHardAreaNumber",
    "hardArea0_highestScore",
    "hardArea1_highestScore",
    "hardArea2_highestScore",
    "hardArea3_highestScore",
    "hardArea4_highestScore",
    "hardArea5_highestScore",
    "hardArea6_highestScore",
    "hardArea7_highestScore",
    "hardArea8_highestScore",
    "hardArea9_highestScore",
    "hardArea10_highestScore",
    "hardArea11_highestScore",
    "hardArea12_highestScore",
    "hardArea13_highestScore",
    "hardArea14_highestScore",
    "hardArea15_highestScore",
    "hardArea16_highestScore",
    "hardArea17_highestScore",
    "hardArea18_highestScore",
    "hardArea19_highestScore",
};

// Keys whose values are held through Crt. They are copied into FileManager before a write and
// handed back to Crt after a merge. A name has to stand in saveNameList too, or no field is found
// for it.
const std::array<const char*, 29> GPGS::encList = {
    "bead00",
    "bead01",
    "bead02",
    "bead03",
    "advBead00",
    "advBead01",
    "advBead02",
    "advBead03",
    "currentUnlockedHardAreaNumber",
    "hardArea0_highestScore",
    "hardArea1_highestScore",
    "hardArea2_highestScore",
    "hardArea3_highestScore",
    "hardArea4_highestScore",
    "hardArea5_highestScore",
    "hardArea6_highestScore",
    "hardArea7_highestScore",
    "hardArea8_highestScore",
    "hardArea9_highestScore",
    "hardArea10_highestScore",
    "hardArea11_highestScore",
    "hardArea12_highestScore",
    "hardArea13_highestScore",
    "hardArea14_highestScore",
    "hardArea15_highestScore",
    "hardArea16_highestScore",
    "hardArea17_highestScore",
    "hardArea18_highestScore",
    "hardArea19_highestScore",
};

void GPGS::SaveCloud(bool saveSwitch) {
    Connecting = true;
    if (!IsLoggedIn()) {
        // Signed out, nothing is queued, and Connecting goes back to whether a request is still
        // being served.
        Connecting = serving_;
        return;
    }
    Enqueue({.write = saveSwitch, .switchTo = std::nullopt});
}

void GPGS::Enqueue(CloudRequest request) {
    // A write sends the store as it is when it runs, so one waiting write serves them all.
    const size_t firstWaiting = serving_ ? 1 : 0;
    // The request being served stays at the front until it finishes, and its text may already be
    // built, so a new write can't join it. With one write in service, a second is queued and a
    // third is dropped in favour of the second. Only the last entry is compared, so a write that
    // follows a waiting read keeps its place after it.
    const bool writeWaits = request.write && requests_.size() > firstWaiting && requests_.back().write;
    if (!writeWaits) requests_.push_back(std::move(request));
    Connecting = true;
    if (!serving_) ServeNext();
}

// Starts the first request that may run and returns at once; serving_ then stays true until
// FinishRequest. Writes that aren't allowed yet are skipped in the loop, so they don't hold up a
// read behind them. Both flags are lowered only when the queue has run empty.
void GPGS::ServeNext() {
    engine::GamesServices* kit = Kit();
    while (!requests_.empty()) {
        const CloudRequest& next = requests_.front();
        // Without a kit or a sign-in no request can be answered, so all of them are dropped and
        // the flags below are reset.
        if (!kit || !IsLoggedIn()) {
            requests_.clear();
            break;
        }
        if (next.write && !recordRead) {
            // Writing before the account's record was read would replace it with a store that
            // never saw it (after a failed read on an account switch: the other account's store).
            engine::Log::Warning("cloud record: not written, the account's record has not been read since sign-in");
            requests_.pop_front();
            continue;
        }
        serving_ = true;
        IsSaving = next.write;
        const uint64_t session = session_;
        // Most recently saved: the played time is never kept, so "longest played" would choose
        // between versions at random.
        kit->OpenSavedGame(kSaveName, engine::DataSource::ReadCacheOrNetwork,
                           engine::ConflictStrategy::UseMostRecentlySaved,
                           [this, session](engine::SavedGameStatus status, engine::SavedGameMetadata game) {
                               // An answer from before the latest sign-in is not used, but the
                               // request must still be finished: otherwise serving_ would stay
                               // true and Enqueue would never start another one.
                               if (session != session_) return FinishRequest();
                               SavedGameOpened(status, game);
                           });
        return;
    }
    serving_ = false;
    Connecting = false;
}

// Each path of a served request ends here once. The entry has to go before ServeNext runs, or the
// same request would be served again.
void GPGS::FinishRequest() {
    if (!requests_.empty()) requests_.pop_front();
    serving_ = false;
    ServeNext();
}

// Second step of a request: the direction is taken from the front of the queue, then the opened
// game is either written or read. A failed open ends the request with store and record unchanged.
void GPGS::SavedGameOpened(engine::SavedGameStatus status, const engine::SavedGameMetadata& game) {
    engine::GamesServices* kit = Kit();
    if (status != engine::SavedGameStatus::Success || !kit || requests_.empty()) return FinishRequest();
    if (requests_.front().write) {
        // MakeDataForCloudSaving reads FileManager only, so the values held by Crt must be copied
        // there first, or the record would carry old ones.
        CreateOrgValuesFromEncriptedValues();
        engine::SavedGameUpdate update;
        const std::time_t now = std::time(nullptr);
        char when[64] = "";
        std::strftime(when, sizeof when, "%c", std::localtime(&now));
        update.description = std::string("Saved Game at ") + when;
        kit->CommitSavedGame(game, update, ToBytes(MakeDataForCloudSaving()),
                             [this](engine::SavedGameStatus, engine::SavedGameMetadata) { SavedGameWritten(); });
        return;
    }
    // Checked a second time because a new sign-in may come between the opening and the end of the
    // read, and the data of one account must not be merged into the store of another.
    const uint64_t session = session_;
    kit->ReadSavedGame(game, [this, session](engine::SavedGameStatus readStatus, std::vector<uint8_t> data) {
        if (session != session_) return FinishRequest();
        SavedGameLoaded(readStatus, data);
    });
}

void GPGS::SavedGameWritten() { FinishRequest(); }

// Last step of a read. A request with switchTo replaces the store, any other merges into it.
// recordRead is set only after a record was accepted, so a failed or damaged read never opens the
// way for a write.
void GPGS::SavedGameLoaded(engine::SavedGameStatus status, const std::vector<uint8_t>& data) {
    if (status != engine::SavedGameStatus::Success || requests_.empty()) {
        if (!requests_.empty() && requests_.front().switchTo)
            engine::Log::Warning(
                "cloud record: the new account's record could not be read; the device keeps its progress");
        return FinishRequest();
    }
    const std::string record = FromBytes(data);
    if (requests_.front().switchTo) {
        // Copied, so the id stays valid even if the queue changes while the switch runs.
        const std::string id = *requests_.front().switchTo;
        CompleteSwitch(id, record);
    } else if (LoadFromString(record)) {
        recordRead = true;
    }
    FinishRequest();
}

// The record is checked before anything is cleared, so a damaged one leaves the device's progress
// and its account id as they were.
void GPGS::CompleteSwitch(const std::string& id, const std::string& record) {
    // An empty record is a valid answer, an account with no progress yet: it gives an empty list,
    // not nullopt, and the switch goes on with a cleared store.
    const std::optional<std::vector<std::string>> fields =
        record.empty() ? std::vector<std::string>() : CheckRecord(record);
    if (!fields) {
        engine::Log::Warning(
            "cloud record: the new account's record is damaged and was not used; the device keeps its progress");
        return;
    }
    // The order matters: the store is emptied and GM set up again before the new id is stored, so
    // the clearing can't take the id away, and the merge comes last so that it meets no values of
    // the former account.
    ClearLocalSaveData();
    GM::Get().Init();
    RealTimeData::SendAnalyticsData("SendEvent", "changed_gpgsID", 0, {}, {}, {});
    FileManager::SetString(kLocalId, id);
    if (!fields->empty()) MergeFields(*fields);
    recordRead = true;
}

// Joins the 84 values with 83 commas and none at the end, since Split would turn a last comma into
// an extra field and CheckRecord would refuse the record.
std::string GPGS::MakeDataForCloudSaving() const {
    std::string out;
    for (int i = 0; i < kFieldCount; ++i) {
        const char* key = saveNameList[static_cast<size_t>(i)];
        out +=
            std::string_view(key) == kLocalId ? FileManager::GetString(key) : std::to_string(FileManager::GetInt(key));
        if (i + 1 < kFieldCount) out += ',';
    }
    return out;
}

std::optional<std::vector<std::string>> GPGS::CheckRecord(const std::string& cloudData) {
    std::vector<std::string> fields = Split(cloudData);
    // More fields than names would make MergeFields read past the end of saveNameList. Fewer are
    // accepted: a record of 64 fields fills keys 0 to 63 and leaves the others alone.
    if (fields.size() > static_cast<size_t>(kFieldCount)) return std::nullopt;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (static_cast<int>(i) == kIdField) {
            if (!IsIdText(fields[i])) return std::nullopt;
            continue;
        }
        const std::optional<int> v = Int32(fields[i]);
        const FieldRange range = RangeOf(static_cast<int>(i));
        if (!v || *v < range.min || *v > range.max) return std::nullopt;
    }
    return fields;
}

// True means that the record counts as read, even when it was empty, so SavedGameLoaded then
// permits the first write of a new account. All fields are checked before the first is stored, so
// there is no half-merged record.
bool GPGS::LoadFromString(const std::string& cloudData) {
    if (cloudData.empty()) return true;  // a saved game that holds nothing yet
    const std::optional<std::vector<std::string>> fields = CheckRecord(cloudData);
    if (!fields) {
        // Never its contents: the record carries the account id.
        engine::Log::Warning("cloud record: a field is malformed or out of range; the record was not merged");
        return false;
    }
    MergeFields(*fields);
    return true;
}

// Expects fields that passed CheckRecord, as it indexes saveNameList without a test of its own.
void GPGS::MergeFields(const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) LocalSave(saveNameList[i], fields[i]);
    CreateEncriptValuesFromOrgValues(fields);
}

// For numbers the larger value wins: with 120 in the store, a record's 90 is ignored and 150 is
// taken. Progress therefore never goes down in a merge unless allowOverwriteSavedata is set. Text
// that is no number is stored as it is.
void GPGS::LocalSave(const std::string& saveName, const std::string& cloudStringData) {
    if (const std::optional<int> v = Int32(cloudStringData)) {
        if (FileManager::GetInt(saveName) < *v || allowOverwriteSavedata) FileManager::SetInt(saveName, *v);
        return;
    }
    FileManager::SetString(saveName, cloudStringData);
}

void GPGS::CreateOrgValuesFromEncriptedValues() {
    for (const char* key : encList) FileManager::SetInt(key, Crt::Get(key));
}

// Reads the values from the record's fields, not back from FileManager. A key that lies beyond the
// end of a short record is not found and is left alone.
void GPGS::CreateEncriptValuesFromOrgValues(const std::vector<std::string>& fields) {
    // The first text of each name counts (fields 43 to 62 repeat 15 to 34).
    for (const char* key : encList) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (std::string_view(saveNameList[i]) != key) continue;
            if (const std::optional<int> v = Int32(fields[i])) Crt::Put(key, *v, false, true);
            break;
        }
    }
}

// One byte for each character, without length or terminator, so FromBytes gives back exactly the
// same text.
std::vector<uint8_t> GPGS::ToBytes(const std::string& str) { return {str.begin(), str.end()}; }

std::string GPGS::FromBytes(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
