#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/GamesAccount.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/GamesServices.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The games-services front (singleton: the first to wake): sign-in and the account check, the
/// score leaderboard with the title's best score and rank, and the cloud record
/// "FigganQuendrilSave" that copies part of the store to the account and merges it back.
/// Every answer of the kit arrives later, on the main thread.
class GPGS final : public engine::Behaviour, public engine::Current<GPGS, GamesAccount>, public GamesAccount {
public:
    static constexpr const char* kSaveName = "FigganQuendrilSave";
    static constexpr int kFieldCount = 84;
    /// Longest account id a cloud record may carry; ids are far shorter.
    static constexpr size_t kMaxIdLength = 128;
    void Awake() override;

    // Sign-in and leaderboard.
    /// Once, from the title start-up: signs in unless a sign-in failed or was declined before.
    void FirstStart();
    bool IsLoggedIn() const;
    std::optional<std::string> GetGPGSID() const override;
    std::optional<std::string> GetNameGPGS() const;
    /// The statistics text of the debug console; filled when the kit's answer has arrived.
    std::string DayOfStarted();
    void AddScoreToLeaderBoard(int score);
    void GetHighScoreNRank(bool allow_get_score, bool allow_get_rank, bool allow_localSaveRank);
    /// The title's leaderboard button; signed out, the only way back to sign-in.
    void ShowLeaderboard();
    void StopCo();
    void ClearLocalSaveData();

    // Cloud record.
    /// true: write the store to the record; false: read the record and merge it into the store.
    /// Requests are served one after another, each in its own direction.
    void SaveCloud(bool saveSwitch);
    /// The record text built from the store.
    std::string MakeDataForCloudSaving() const;
    /// Merges a record into the store. A record that fails the check changes nothing and is
    /// logged without its contents; false then.
    bool LoadFromString(const std::string& cloudData);
    void LocalSave(const std::string& saveName, const std::string& cloudStringData);
    void CreateOrgValuesFromEncriptedValues();
    static std::vector<uint8_t> ToBytes(const std::string& str);
    static std::string FromBytes(const std::vector<uint8_t>& bytes);
    /// The fields of a record, when every field holds what its key may hold (see the .cpp for the
    /// ranges); nullopt when any field is malformed or out of range, or there are too many.
    static std::optional<std::vector<std::string>> CheckRecord(const std::string& cloudData);

    static const std::array<const char*, kFieldCount> saveNameList;
    static const std::array<const char*, 29> encList;

    std::string leaderBoardID;
    std::array<engine::Coroutine, 3> co;
    bool GPGSLogin = false;
    bool Connecting = false;
    /// The direction of the cloud request being served: true write, false read.
    bool IsSaving = false;
    bool allowOverwriteSavedata = false;
    bool AddScoreToLeaderBoardSuccessedSwitch = false;
    bool allowGetHighscore = false, allowGetRank = false, allowLocalSaveRank = false;
    int highestScoreOnCloud = 0;
    int rankOnCloud = 0;
    std::string statsText;
    /// True once the account's record was read since the latest sign-in: only then may the store
    /// be written over it.
    bool recordRead = false;

private:
    struct CloudRequest {
        bool write = false;
        /// A read that completes an account switch: the store is emptied and the account id
        /// taken only when the record has arrived and passed its check.
        std::optional<std::string> switchTo;
    };

    void Init();
    void LoginGPGS();
    engine::Routine StartLogin();
    void LoginCallBackGPGS(bool result);
    engine::Routine IE_WaitConnection();
    void GetMyHighScoreAndRankProgress();
    engine::Routine IE_WaitSignIn();
    void GetHighScoreAndRankCallback(const engine::LeaderboardScores& data);
    void ShowRankUpDownArrow(int lastRank, int nowRank);
    // The title's texts.
    void ShowBestScore(int score);
    void ShowRankText(bool shown, int rank);

    void Enqueue(CloudRequest request);
    void ServeNext();
    void SavedGameOpened(engine::SavedGameStatus status, const engine::SavedGameMetadata& game);
    void SavedGameWritten();
    void SavedGameLoaded(engine::SavedGameStatus status, const std::vector<uint8_t>& data);
    void FinishRequest();
    void CompleteSwitch(const std::string& id, const std::string& record);
    void MergeFields(const std::vector<std::string>& fields);
    void CreateEncriptValuesFromOrgValues(const std::vector<std::string>& fields);

    std::deque<CloudRequest> requests_;
    bool serving_ = false;
    /// Bumped at every sign-in answer, so that an answer of an older session is dropped.
    uint64_t session_ = 0;
};
