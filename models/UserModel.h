#pragma once
// The player's account: every "DATA_USER" row is merged into `data`. Besides the account
// requests it derives the rules that read the account: whether the daily sign-in is due,
// the state of the seven check-in days, whether the real-name form is due, and whether
// the player can afford a price.
//
// Sign-in keys are "yyyyMMdd" days of the server clock (GameSysModel). A key is older than
// another when its digits, read as a 32-bit integer, are smaller. A stored key that does
// not read as such a number counts as older than every day, so a garbled key behaves like
// a streak that was broken long ago.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserVo.h"

class UserModel : public BaseModel<UserModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_USER";

    // Day states of the check-in: signed, claimable now, not yet reachable.
    static constexpr int32_t DAY_SIGNED = -1;
    static constexpr int32_t DAY_CLAIMABLE = 0;
    static constexpr int32_t DAY_LOCKED = 1;

    UserVo data;

    void updateCommandData(const engine::Json& obj) override;

    // Requests. Each completion runs once the reply's rows have reached the models, while its
    // owner lives (engine/Owner.h), and never after a failed request or a reply stopped by an
    // error row; it must be given.

    // "User/login". Its completion first makes "user_id" (this account's id) and "pass_key"
    // (the session's key) extra fields of every later request, then runs `cb`.
    void API_Login(const std::string& platform_uid, const std::string& device_type,
                   const std::string& device_id, const std::string& channel_id,
                   const std::string& package_name, bool is_visual, engine::Owner owner,
                   std::function<void()> cb);
    // "User/daily_sign": the server decides which day is signed.
    void API_DAILY(engine::Owner owner, std::function<void()> cb);
    // "User/id_valide" with the real-name form's name and ID number.
    void API_IdCheck(const std::string& name, const std::string& id_number, engine::Owner owner,
                     std::function<void()> cb);
    // "User/ad_data": the ad placement and configuration tables, before login.
    void API_ADData(engine::Owner owner, std::function<void()> cb);
    // "User/quick_make"; nothing in the game sends it.
    void API_quickmake(engine::Owner owner, std::function<void()> cb);

    // True when no sign-in is stored or the last one is older than today.
    bool isDailyTaskInToDay();
    // The states of days 1 to 7. A non-empty `time_key` is first stored with `daily_mark`;
    // a streak whose last sign-in is neither yesterday nor today is reset (daily_mark 0),
    // and an absent key is stored as the empty text.
    std::map<int32_t, int32_t> getDailyInfos(const std::optional<std::string>& time_key, int32_t daily_mark);
    // For a day other than the last signed one: whether it lies after it; for the last
    // signed day: whether that sign-in was not today.
    bool isAllowLight(int32_t indexday);
    // True when the name or the number of the real-name form was sent as the empty text.
    bool isIdCheck();
    // True when the gold held is strictly more than `gold`: an equal balance is not enough.
    bool isEnoughGold(double gold);
    // The gold held as a short text (CommonsFunc::userShortGoldNum).
    std::string userShortGold();
    void clearUserData();
};
