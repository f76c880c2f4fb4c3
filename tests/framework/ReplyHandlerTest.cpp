/*
 * Drives the reply handling end to end: a body is queued on the loopback fixture, a model sends a
 * request, and the test checks what the reply changed. A reply is a JSON array of rows, and a
 * row's "action_key" picks the model or listener that receives its "action_data". The test models
 * and the three extra listeners append to the shared `applied` trace, so the order of dispatch can
 * be compared as a list. The request's completion is expected after the rows, and not at all when
 * the reply ends early. The later tests look at the log: how much is written, what is masked, and
 * how extreme nesting is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "WindowInput.h"
#include "core/CoreComponents.h"
#include "core/GameConfig.h"
#include "core/GameEnv.h"
#include "framework/BaseModel.h"
#include "framework/BaseVo.h"
#include "framework/ModelEventManager.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "framework/UpdateStyle.h"
#include "models/GameSysModel.h"
#include "screens/AlertWindowView.h"

using engine::Json;

namespace {

// What reached the models, in order: "KEY" per applied row.
std::vector<std::string> applied;

// Target of a user row. The table ties JSON names to members, and UpdateStyle::merge fills the
// object from it. The optional fields start empty, so a text that never arrived differs from an
// empty one.
class ReplyUserVo : public BaseVo {
  public:
    int64_t user_id = 0;
    std::optional<std::string> pass_key;
    std::optional<std::string> id_name;
    std::optional<std::string> id_number;
    const Table& properties() const override {
        // Built on the first call and kept for the whole run, which is what makes returning a
        // reference to it valid.
        static const Table table = Table::of<ReplyUserVo>({{"user_id", &ReplyUserVo::user_id},
                                                           {"pass_key", &ReplyUserVo::pass_key},
                                                           {"id_name", &ReplyUserVo::id_name},
                                                           {"id_number", &ReplyUserVo::id_number}});
        return table;
    }
};

class ReplySlotVo : public BaseVo {
  public:
    int32_t spin = 0;
    const Table& properties() const override {
        static const Table table = Table::of<ReplySlotVo>({{"spin", &ReplySlotVo::spin}});
        return table;
    }
};

// Merges each row, as the game's models do; a row that is not an object throws.
class ReplyUserModel : public BaseModel<ReplyUserModel> {
  public:
    // The name given here is the "action_key" a row must carry to reach updateCommandData below.
    void initDataListener() override { setDataListen("DATA_REPLY_USER", false, false); }
    void updateCommandData(const Json& obj) override {
        // Merge first, record second: when merge throws, nothing is appended, so a missing entry
        // in `applied` means the row was not applied.
        UpdateStyle::merge(data, obj);
        applied.push_back("DATA_REPLY_USER");
    }
    ReplyUserVo data;
};

class ReplySlotModel : public BaseModel<ReplySlotModel> {
  public:
    void initDataListener() override { setDataListen("DATA_REPLY_SLOT", false, false); }
    void updateCommandData(const Json& obj) override {
        UpdateStyle::merge(data, obj);
        applied.push_back("DATA_REPLY_SLOT");
    }
    ReplySlotVo data;
};

// Builds one reply row. `data` is pasted in as raw JSON, so a text value must bring its own
// quotes, while the key gets quotes but no escaping. For example, row("command_key", "7") gives
// {"action_key":"command_key","action_data":7}.
std::string row(const std::string& key, const std::string& data) {
    return R"({"action_key":")" + key + R"(","action_data":)" + data + "}";
}

}  // namespace

class ReplyHandlerTest : public ProtocolFixture {
  protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        registerCoreComponents();
        engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
        ModuleHelper::getInstance().initModule();
        applied.clear();
        // The models are singletons and keep their data from one test to the next. Without this
        // reset, a check such as user_id == 0 would depend on which test ran before.
        ReplyUserModel::getInstance().data = ReplyUserVo{};
        ReplySlotModel::getInstance().data = ReplySlotVo{};
        ModelEventManager::AddEventListener("command_key", commandListener);
        // Listeners are found by text, so the number key 7 arrives under "7" and the boolean key
        // true under "True", with a capital T, unlike its JSON spelling.
        ModelEventManager::AddEventListener("7", numberKeyListener);
        ModelEventManager::AddEventListener("True", boolKeyListener);
    }
    void TearDown() override {
        // Registration goes through static functions rather than this fixture, so what SetUp added
        // is taken out again here, with the same key and the same member object, before the base
        // class is torn down.
        ModelEventManager::RemoveEventListner("command_key", commandListener);
        ModelEventManager::RemoveEventListner("7", numberKeyListener);
        ModelEventManager::RemoveEventListner("True", boolKeyListener);
        ProtocolFixture::TearDown();
    }

    // Sends one request answered with `body`; returns how often its completion ran.
    int exchange(const std::string& body, int status = 200) {
        // The answer has to be in place before the request goes out.
        answer(body, status);
        int completions = 0;
        // The user model sends every request made here, whatever rows come back: rows are routed
        // by their key, not by who asked. The completion holds a reference to the local counter,
        // so finish() must run before this function returns.
        ReplyUserModel::getInstance().request("User/info", {}, engine::Owner::none(), [&] { ++completions; });
        EXPECT_TRUE(finish());
        return completions;
    }

    // Null while no alert window is open, which is how the tests check that none was shown.
    static std::shared_ptr<AlertWindowView> alert() {
        return ModuleManager::GetWindow<AlertWindowView>(WinEnum::Game_Public_AlertView);
    }

    // Each of these listeners records the key together with the dumped value, so a null payload
    // shows up as "command_key=null" and can be told from a row that never arrived.
    ModelEventManager::RowListener commandListener{
        engine::Owner::none(), [](const Json& value) { applied.push_back("command_key=" + value.dump()); }};
    // Under the texts of a number key and a boolean key.
    ModelEventManager::RowListener numberKeyListener{
        engine::Owner::none(), [](const Json& value) { applied.push_back("7=" + value.dump()); }};
    ModelEventManager::RowListener boolKeyListener{
        engine::Owner::none(), [](const Json& value) { applied.push_back("True=" + value.dump()); }};
};

TEST_F(ReplyHandlerTest, RowsReachTheirModelsInOrderThenTheCompletionRunsOnce) {
    // `applied` in here is the expected trace; in the loop below the plain name means the shared
    // one, and c.applied this one. `completions` is 1 when the reply was worked through and 0 when
    // it ended early.
    struct Case {
        const char* what;
        std::string body;
        int status;
        std::vector<std::string> applied;
        int completions;
        std::vector<std::string> errorLines;  // fragments that must be logged at error level
    };
    const std::string user = row("DATA_REPLY_USER", R"({"user_id":7})");
    const std::string slot = row("DATA_REPLY_SLOT", R"({"spin":30})");
    // Two kinds of trouble are told apart. A well-formed row whose data cannot be merged costs
    // only itself: later rows and the completion still run. A malformed row, with a missing or
    // null key, no data, or no object at all, ends the reply: earlier rows stay applied, later
    // ones and the completion are dropped. In the long-body case "<" and 298 x make 299 bytes, and
    // the next character takes bytes 300 to 302, so it is left out whole instead of being cut in
    // the middle.
    const Case cases[] = {
        {"two models", "[" + user + "," + slot + "]", 200, {"DATA_REPLY_USER", "DATA_REPLY_SLOT"}, 1, {}},
        {"a key twice, each in turn",
         "[" + slot + "," + user + "," + slot + "]",
         200,
         {"DATA_REPLY_SLOT", "DATA_REPLY_USER", "DATA_REPLY_SLOT"},
         1,
         {}},
        {"empty array", "[]", 200, {}, 1, {}},
        {"a key nobody listens to",
         "[" + row("DATA_NOBODY", "{}") + "," + slot + "]",
         200,
         {"DATA_REPLY_SLOT"},
         1,
         {}},
        {"command_key is logged, then dispatched",
         "[" + row("command_key", "7") + "," + slot + "]",
         200,
         {"command_key=7", "DATA_REPLY_SLOT"},
         1,
         {R"({"action_key":"command_key","action_data":7})", "errorcode=7"}},
        {"command_key with null",
         "[" + row("command_key", "null") + "]",
         200,
         {"command_key=null"},
         1,
         {"errorcode="}},
        {"a model row with null data fails, the next row goes on",
         "[" + row("DATA_REPLY_USER", "null") + "," + slot + "]",
         200,
         {"DATA_REPLY_SLOT"},
         1,
         {"value object filled from a JSON null"}},
        {"a row without action_key ends the reply",
         "[" + slot + R"(,{"action_data":{"user_id":1}},)" + user + "]",
         200,
         {"DATA_REPLY_SLOT"},
         0,
         {"row 1 has no \"action_key\""}},
        {"a row without action_data ends the reply",
         R"([{"action_key":"DATA_REPLY_SLOT"},)" + slot + "]",
         200,
         {},
         0,
         {"row 0 has no \"action_data\""}},
        {"a null action_key ends the reply",
         "[" + slot + R"(,{"action_key":null,"action_data":{}},)" + user + "]",
         200,
         {"DATA_REPLY_SLOT"},
         0,
         {"row 1 has a null \"action_key\""}},
        {"keys that are no text go by their text, reach no model, and the reply goes on",
         R"([{"action_key":7,"action_data":{"spin":1}},{"action_key":true,"action_data":1},)"
         R"({"action_key":{"k":"DATA_REPLY_SLOT"},"action_data":{}},{"action_key":["DATA_REPLY_USER"],)"
         R"("action_data":{}},{"action_key":2.5,"action_data":null},)" +
             user + "]",
         200,
         {"7={\"spin\":1}", "True=1", "DATA_REPLY_USER"},
         1,
         {}},
        {"a row that is no object ends the reply",
         "[" + slot + ",3]",
         200,
         {"DATA_REPLY_SLOT"},
         0,
         {"row 1 is not an object"}},
        {"JSON that is not an array",
         "{" + std::string(R"("action_key":"DATA_REPLY_SLOT","action_data":{})") + "}",
         200,
         {},
         0,
         {"is not a JSON array"}},
        {"a body that is not JSON",
         "<html>busy</html>",
         200,
         {},
         0,
         {"is not JSON (syntax error at byte 1): <html>busy</html>"}},
        {"an empty 200 body", "", 200, {}, 0, {"is not JSON"}},
        {"a long body is quoted up to the character that crosses its 300th byte",
         "<" + std::string(298, 'x') + "玩家" + std::string(50, 'y'),
         200,
         {},
         0,
         {"is not JSON (syntax error at byte 1): <" + std::string(298, 'x') + "..."}},
        {"a failed request", "[" + slot + "]", 500, {}, 0, {"请求失败。。。。。返回"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        applied.clear();
        log.clear();
        // The counter keeps running across the cases, so only the difference belongs to this one:
        // 0 for status 200, 1 for the failed request.
        const int netErrorsBefore = netErrors;
        EXPECT_EQ(exchange(c.body, c.status), c.completions);
        EXPECT_EQ(applied, c.applied);
        // Each fragment must appear in some error line. Further lines are allowed, and a case with
        // an empty list makes no claim about the log.
        for (const std::string& line : c.errorLines)
            EXPECT_TRUE(log.containsError(line)) << line << "\n" << log.all();
        EXPECT_EQ(netErrors - netErrorsBefore, c.status == 200 ? 0 : 1)
            << "the network hook runs only on failure";
        // Broken replies and failed requests are only logged; the alert window is reserved for an
        // "error_msg" row.
        EXPECT_EQ(alert(), nullptr);
    }
}

TEST_F(ReplyHandlerTest, AFailingRowIsLoggedWithItsKeyAndData) {
    // An array cannot fill a value object, so the merge throws. Two things must then be in the
    // log: the cause, and the row's key with its data, from which the row can be identified.
    exchange("[" + row("DATA_REPLY_USER", "[1,2]") + "]");
    EXPECT_TRUE(log.containsError("value object filled from a JSON array, not an object"));
    EXPECT_TRUE(log.contains("DATA_REPLY_USER=============error:[1,2]"));
}

TEST_F(ReplyHandlerTest, AnErrorRowShowsTheAlertPausesTheHeartbeatAndDropsTheRest) {
    struct Case {
        const char* data;
        const char* text;
    };
    GameSysModel& sys = GameSysModel::getInstance();
    // The alert shows the row's text, and null data becomes an empty text instead of the word
    // "null".
    for (const Case& c : {Case{R"("金币不足")", "金币不足"}, Case{"null", ""}}) {
        SCOPED_TRACE(c.data);
        applied.clear();
        errorRowKeys.clear();
        // The error row sits between two good ones, so one reply shows both halves of the rule:
        // the slot row before it is applied, the user row after it is not.
        const std::string body = "[" + row("DATA_REPLY_SLOT", R"({"spin":1})") + "," +
                                 row("error_msg", c.data) + "," + row("DATA_REPLY_USER", R"({"user_id":9})") +
                                 "]";
        EXPECT_EQ(exchange(body), 0) << "no completion";
        EXPECT_EQ(applied, std::vector<std::string>{"DATA_REPLY_SLOT"}) << "the rows before stay applied";
        // Still the default from SetUp; 9 would mean that the row behind the error row was
        // applied.
        EXPECT_EQ(ReplyUserModel::getInstance().data.user_id, 0);
        EXPECT_EQ(errorRowKeys, std::vector<std::string>{"error_msg"});
        auto view = alert();
        // Has to stop the test on null, because the next line goes through the pointer.
        ASSERT_TRUE(view);
        EXPECT_EQ(view->desc->text(), c.text);
        EXPECT_TRUE(sys.isPauseServerUpdate) << "paused until the player confirms";

        advance(0.5);
        ASSERT_TRUE(WindowInput::click(WinEnum::Game_Public_AlertView, "bg/btn_ok"));
        // The pause ends with the click itself, before any more time is advanced; the window is
        // only expected to be gone half a second later.
        EXPECT_FALSE(sys.isPauseServerUpdate);
        advance(0.5);
        // The second pass relies on this too: a leftover window would be found by alert() in place
        // of the new one.
        EXPECT_EQ(alert(), nullptr);
    }
}

TEST_F(ReplyHandlerTest, TheCompletionSeesTheModelsAlreadyUpdated) {
    // Both numbers arrive as texts. "1500" becomes 1500, and "12.9" becomes 12, cut off and not
    // rounded to 13.
    answer("[" + row("DATA_REPLY_USER", R"({"user_id":"1500"})") + "," +
           row("DATA_REPLY_SLOT", R"({"spin":"12.9"})") + "]");
    // Neither row can produce -1, so a completion that never ran cannot pass for one that saw the
    // right values.
    int64_t seenUser = -1;
    int32_t seenSpin = -1;
    // The slot model asks, yet the user model's row must be applied as well by the time the
    // completion runs: it waits for the whole reply, not just the sender's part.
    ReplySlotModel::getInstance().request("Slot/result", {{"spin_level", 1}}, engine::Owner::none(), [&] {
        seenUser = ReplyUserModel::getInstance().data.user_id;
        seenSpin = ReplySlotModel::getInstance().data.spin;
    });
    ASSERT_TRUE(finish());
    EXPECT_EQ(seenUser, 1500);
    EXPECT_EQ(seenSpin, 12);
}

TEST_F(ReplyHandlerTest, DebugModeLogsTwoLinesPerReplyAndNothingOtherwise) {
    struct Case {
        bool debug;
        int status;
        size_t infoLines;
    };
    // All four combinations of debug flag and status. The two lines are the url and the result,
    // and a failed request logs them as well.
    for (const Case& c : {Case{true, 200, 2}, Case{false, 200, 0}, Case{true, 500, 2}, Case{false, 500, 0}}) {
        SCOPED_TRACE(testing::Message() << "debug " << c.debug << ", status " << c.status);
        GameConfig::isDebug = c.debug;
        log.clear();
        exchange("[" + row("DATA_REPLY_SLOT", R"({"spin":1})") + "]", c.status);
        // Only info lines count, so the error line of a failed request does not disturb the
        // totals.
        size_t info = 0;
        for (const auto& line : log.lines())
            if (line.level == engine::log::Level::Info) ++info;
        EXPECT_EQ(info, c.infoLines) << log.all();
        if (c.debug) {
            EXPECT_TRUE(log.contains("http url=>" + server.url("api")));
            EXPECT_TRUE(log.contains("http result=>"));
        }
    }
}

TEST_F(ReplyHandlerTest, LoggedRepliesShowNoPassKeyOrIdNumberInTheClear) {
    GameConfig::isDebug = true;
    // Three values must stay hidden: the pass key, the name and the id number. The user_id is not
    // among them.
    const std::string secretUser =
        R"({"user_id":7,"pass_key":"PK-8c1f2e","id_name":"王小明","id_number":"110101199003077777"})";
    // A good reply, a row that fails while applied, a malformed row and a failed request
    // each put the secrets in front of a log line.
    exchange("[" + row("DATA_REPLY_USER", secretUser) + "]");
    // Masking applies to the logged text alone; the parsed data must stay untouched, or the model
    // would store the mask.
    EXPECT_EQ(ReplyUserModel::getInstance().data.pass_key, "PK-8c1f2e")
        << "the model still gets the real value";
    // Wrapping the object in an array makes the merge throw, which sends the row's data to the
    // log.
    exchange("[" + row("DATA_REPLY_SLOT", "[" + secretUser + "]") + "]");
    // Two log paths in one reply: the command row is logged before its dispatch, then the row
    // without a key ends the reply with an error.
    exchange("[" + row("command_key", secretUser) + R"(,{"action_data":)" + secretUser + "}]");
    // Here the secrets stand in form style, name=value inside a text, so a mask that knew only
    // quoted JSON names would miss them.
    exchange(R"({"echo":"pass_key=PK-8c1f2e&id_number=110101199003077777"})", 500);
    // An object instead of an array, holding JSON inside a text, so the quotes around the name are
    // escaped.
    exchange(R"({"nested":")" + std::string(R"({\"pass_key\":\"PK-8c1f2e\"})") + R"("})");

    const std::string all = log.all();
    // The search below proves nothing on an empty log, so first make sure that replies were
    // written to it.
    EXPECT_TRUE(log.contains("http result=>")) << "the replies were logged";
    for (const char* secret : {"PK-8c1f2e", "110101199003077777", "王小明"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in the clear:\n" << all;
    EXPECT_TRUE(log.contains(R"("pass_key":"***")"));
}

TEST_F(ReplyHandlerTest, SecretsWhoseNamesAreWrittenWithEscapesStayMaskedInEveryLine) {
    GameConfig::isDebug = true;
    // The parser reads "pass\u005fkey" as pass_key: the mask must read the name the same way,
    // in the reply itself, in a body that is no array, and in a command row's text that
    // carries JSON of its own.
    const std::string secretUser =
        R"({"user_id":7,"pass\u005fkey":"PK-8c1f2e","\u0069d_name":"王小明","id_n\u0075mber":"110101199003077777"})";
    exchange("[" + row("DATA_REPLY_USER", secretUser) + "]");
    EXPECT_EQ(ReplyUserModel::getInstance().data.pass_key, "PK-8c1f2e") << "the model reads the decoded name";
    EXPECT_EQ(ReplyUserModel::getInstance().data.id_number, "110101199003077777");
    exchange(secretUser);
    engine::Json carried = engine::Json::parse(R"({"action_key":"command_key"})");
    carried["action_data"] = secretUser;  // the JSON as a text, its escapes escaped once more
    exchange("[" + carried.dump() + "]");

    const std::string all = log.all();
    EXPECT_TRUE(log.contains("http result=>")) << all;
    // This error and the next show that the bare object and the command row each reached their own
    // log line, so the search below covers them.
    EXPECT_TRUE(log.containsError("is not a JSON array")) << all;
    EXPECT_TRUE(log.containsError("errorcode=")) << all;
    for (const char* secret : {"PK-8c1f2e", "110101199003077777", "王小明"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in the clear:\n" << all;
}

TEST_F(ReplyHandlerTest, AReplyNestedBeyondTheLimitIsRefusedWholeWithOneLine) {
    // 40,000 arrays inside one another (80 KB) once overflowed the stack wherever a value was
    // turned back into text: filling a text field, logging a failing row, the error row's alert.
    const std::string deep = std::string(40000, '[') + std::string(40000, ']');
    const std::string slot = row("DATA_REPLY_SLOT", R"({"spin":30})");
    // The deep value is put in four places: a text field, a whole model row, the error row and the
    // command row. The harmless slot row comes first each time, to show whether anything is
    // applied before the refusal.
    const std::string cases[] = {
        "[" + slot + "," + row("DATA_REPLY_USER", R"({"user_id":1,"pass_key":)" + deep + "}") + "]",
        "[" + slot + "," + row("DATA_REPLY_USER", deep) + "]",
        "[" + slot + "," + row("error_msg", deep) + "]",
        "[" + slot + "," + row("command_key", deep) + "]",
    };
    for (const std::string& body : cases) {
        // The body is over 80,000 bytes long; its start is enough to tell the cases apart.
        SCOPED_TRACE(body.substr(0, 80));
        applied.clear();
        log.clear();
        // The slot row would set 30, so a 5 that survives proves the row was not merged.
        ReplySlotModel::getInstance().data.spin = 5;
        EXPECT_EQ(exchange(body), 0) << "no completion";
        EXPECT_EQ(applied, std::vector<std::string>{}) << "not even the rows before it";
        EXPECT_EQ(ReplySlotModel::getInstance().data.spin, 5);
        // Exactly one line, so no second message is written for a row inside the refused reply.
        EXPECT_EQ(log.count("nested deeper than 128 levels"), 1u) << log.all();
        EXPECT_EQ(alert(), nullptr);
    }
}
