// The real-name form against the stand-in: typed through the engine's input, sent with its
// button, closed only by an accepted check. What is typed reaches the server and nothing
// else: no log line of the client or the stand-in, no preference file, no other window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BusRecorder.h"
#include "ScreenFixture.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "screens/PromptView.h"
#include "screens/SlotUserIDCheckinView.h"

using W = WinEnum;

namespace {

// An ID number the stand-in accepts (17 digits and a check character) and one it refuses.
const std::string kName = "欧阳明月";
const std::string kIdNumber = "11010519491231002X";
const std::string kBadIdNumber = "110105194912";

class RealNameFormTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::Preferences::instance().open(dir.path() / "data");
        ASSERT_TRUE(login());
        // No heartbeat: one sent in a wait (the toast's fade) could reach the stand-in during
        // a later case and count as a request of the form's. Its countdown is stopped rather
        // than paused, since an error alert's OK lifts a pause.
        GameSysModel::getInstance().closeRunServerUpdate();
        form = open<SlotUserIDCheckinView>(W::GAME_USER_ID_CHECKIN);
        ASSERT_TRUE(form);
    }

    // Clicks the field, then types into it as a keyboard or an input method would.
    void type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(click(W::GAME_USER_ID_CHECKIN, field));
        engine::input::typeText(text);
        advance(0.02);
    }
    void submit() { ASSERT_TRUE(click(W::GAME_USER_ID_CHECKIN, "bg/btn_submit")); }
    // The same without a frame after it: the request is only on its way.
    void submitNow() { ASSERT_TRUE(WindowInput::click(W::GAME_USER_ID_CHECKIN, "bg/btn_submit")); }
    bool formLoaded() {
        return engine::WindowManager::instance().get(int(W::GAME_USER_ID_CHECKIN)) != nullptr;
    }
    std::string toastText() {
        auto toast = window<PromptView>(W::Game_Public_Prompt_View);
        return toast && shown(W::Game_Public_Prompt_View) ? toast->sys_msg->text() : "";
    }

    // Every text drawn outside the form, in every window and scene root.
    std::vector<std::string> textsOutsideTheForm() {
        std::vector<std::string> out;
        const engine::GameObject* formRoot = formLoaded() ? form->root() : nullptr;
        for (const auto& root : eng().roots())
            for (const auto& t : root->getComponentsInChildren<engine::ui::Text>(true)) {
                bool inForm = false;
                for (auto* o = t->gameObject(); o; o = o->parent()) inForm |= o == formRoot;
                if (!inForm) out.push_back(t->text());
            }
        return out;
    }
    // Neither typed text in any log line of the client or the stand-in, in any file of the
    // data folder, or on another window.
    void expectTypedTextsNowhereElse(const std::vector<std::string>& typed) {
        std::string files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path());
                files += std::string(std::istreambuf_iterator<char>(in), {});
            }
        const std::string clientLog = log.all();
        const std::string standinLog = standinLogText();
        ASSERT_FALSE(clientLog.empty());
        ASSERT_NE(standinLog.find("POST /api"), std::string::npos);
        for (const std::string& t : typed) {
            SCOPED_TRACE(t);
            EXPECT_EQ(clientLog.find(t), std::string::npos) << clientLog;
            EXPECT_EQ(standinLog.find(t), std::string::npos) << standinLog;
            EXPECT_EQ(files.find(t), std::string::npos);
            for (const std::string& shownText : textsOutsideTheForm())
                EXPECT_EQ(shownText.find(t), std::string::npos) << shownText;
        }
    }

    std::shared_ptr<SlotUserIDCheckinView> form;
};

}  // namespace

TEST_F(RealNameFormTest, AnEmptyFieldGivesTheToastAndSendsNothing) {
    struct Case {
        const char* name;
        std::string nameText;
        std::string idText;
    };
    const std::vector<Case> cases = {
        {"both empty", "", ""},
        {"ID number empty", kName, ""},
        {"name empty", "", kIdNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->name->setText("");
        form->id_number->setText("");
        if (!c.nameText.empty()) type("bg/name_input", c.nameText);
        if (!c.idText.empty()) type("bg/id_input", c.idText);
        ASSERT_TRUE(finish());  // a heartbeat sent as the last case's toast faded
        const size_t requests = apiRequestsSeen();
        submit();
        EXPECT_EQ(toastText(), "输入有误");
        EXPECT_TRUE(finish());
        EXPECT_EQ(apiRequestsSeen(), requests) << "nothing sent";
        EXPECT_TRUE(shown(W::GAME_USER_ID_CHECKIN));
        EXPECT_EQ(form->name->text(), c.nameText) << "the form keeps what was typed";
        EXPECT_EQ(form->id_number->text(), c.idText);
        advance(3);  // the toast fades
    }
}

TEST_F(RealNameFormTest, AnAcceptedCheckClosesTheFormAndRaisesTheEventOnce) {
    BusRecorder heard({"CLOSE_USER_ID_CHECKIN_VIEW"});
    type("bg/name_input", kName);
    type("bg/id_input", kIdNumber);
    EXPECT_EQ(form->name->text(), kName);
    EXPECT_EQ(form->id_number->text(), kIdNumber);
    const size_t requests = apiRequestsSeen();
    submit();
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests + 1);
    EXPECT_EQ(heard.events(), std::vector<std::string>{"CLOSE_USER_ID_CHECKIN_VIEW"});
    EXPECT_FALSE(alert()) << "no error";
    advance(0.3);
    EXPECT_FALSE(formLoaded());
    // The account has its real name now; the stand-in keeps the number masked only.
    EXPECT_EQ(UserModel::getInstance().data.id_name.value_or(""), kName);
    EXPECT_EQ(UserModel::getInstance().data.id_number.value_or(""), "1101**********002X");
    EXPECT_FALSE(UserModel::getInstance().isIdCheck());
    advance(2);
    EXPECT_EQ(heard.events().size(), 1u);

    expectTypedTextsNowhereElse({kName, kIdNumber});
}

TEST_F(RealNameFormTest, ARejectedCheckShowsTheServersTextAndLeavesTheFormAsTyped) {
    struct Case {
        const char* name;
        std::string nameText;
        std::string idText;
    };
    const std::vector<Case> cases = {
        {"ID number too short", kName, kBadIdNumber},
        {"a name of blanks passes the client, not the server", "   ", kIdNumber},
    };
    BusRecorder heard({"CLOSE_USER_ID_CHECKIN_VIEW"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->name->setText("");
        form->id_number->setText("");
        type("bg/name_input", c.nameText);
        type("bg/id_input", c.idText);
        const size_t requests = apiRequestsSeen();
        submit();
        ASSERT_TRUE(finish());
        EXPECT_EQ(apiRequestsSeen(), requests + 1) << "sent unchanged";
        EXPECT_EQ(confirmAlert(), "身份信息有误，请重新填写");
        EXPECT_TRUE(shown(W::GAME_USER_ID_CHECKIN));
        EXPECT_EQ(form->name->text(), c.nameText);
        EXPECT_EQ(form->id_number->text(), c.idText);
    }
    EXPECT_TRUE(heard.events().empty());
    EXPECT_TRUE(UserModel::getInstance().isIdCheck());
    expectTypedTextsNowhereElse({kName, kBadIdNumber});

    // Corrected, the same opening of the form goes through.
    form->name->setText("");
    form->id_number->setText("");
    type("bg/name_input", kName);
    type("bg/id_input", kIdNumber);
    submit();
    ASSERT_TRUE(finish());
    EXPECT_EQ(heard.events().size(), 1u);
    advance(0.3);
    EXPECT_FALSE(formLoaded());
    expectTypedTextsNowhereElse({kName, kIdNumber});
}

TEST_F(RealNameFormTest, TwoClicksSendTwoChecksAndEveryAcceptedReplyRaisesTheEvent) {
    BusRecorder heard({"CLOSE_USER_ID_CHECKIN_VIEW"});
    type("bg/name_input", kName);
    type("bg/id_input", kIdNumber);
    const size_t requests = apiRequestsSeen();
    submitNow();
    submitNow();
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests + 2);
    // Both replies came while the form was closing: each closes it (the second finds it
    // closing already) and raises the event.
    EXPECT_EQ(heard.events().size(), 2u);
    advance(0.3);
    EXPECT_FALSE(formLoaded());

    // A check whose reply comes once the form is gone still tells the main window; closing
    // the closed form does nothing.
    heard.clear();
    form = open<SlotUserIDCheckinView>(W::GAME_USER_ID_CHECKIN);
    ASSERT_TRUE(form);
    type("bg/name_input", kName);
    type("bg/id_input", kIdNumber);
    submitNow();
    // Closed at once, as opening a window that closes every other one would.
    ModuleManager::GetController(W::GAME_USER_ID_CHECKIN)->close();
    ASSERT_FALSE(formLoaded());
    ASSERT_TRUE(finish());
    EXPECT_EQ(heard.events(), std::vector<std::string>{"CLOSE_USER_ID_CHECKIN_VIEW"});
    advance(0.3);
    EXPECT_FALSE(formLoaded());
    EXPECT_FALSE(alert());
}
