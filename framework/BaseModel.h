#pragma once
// Base of every data model: a per-class singleton that subscribes to its data key on the
// model data bus and applies each reply row of that key in its own update style.
//
//   class UserModel : public BaseModel<UserModel> {
//   public:
//       UserVo data;
//       void initDataListener() override { setDataListen("DATA_USER", false, false); }
//       void updateCommandData(const engine::Json& obj) override { UpdateStyle::merge(data, obj); }
//   };
//
// getInstance() makes the model on first use, under the class's re-entrant lock: it
// constructs T, stores it, then runs init(), initDataListener() and initDataVo() in that
// order. Because the instance is stored first, a getInstance() of the same class from
// inside a hook returns the model being built; another thread waits until the hooks are
// done. An exception from the constructor leaves no instance (the next call tries again);
// one from a hook reaches the caller with the instance kept and its hooks never rerun.
// Models live until the process ends.
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "core/HttpFields.h"
#include "core/Listener.h"
#include "engine/Json.h"
#include "framework/IBaseModel.h"
#include "framework/ModelEventManager.h"
#include "framework/RequestBuilder.h"

template <class T>
class BaseModel : public IBaseModel {
  public:
    static T& getInstance() {
        std::lock_guard lock(syslock());
        if (!_instance) {
            _instance = new T();  // kept until the process ends
            IBaseModel& model = *_instance;
            model.init();
            model.initDataListener();
            model.initDataVo();
        }
        return *_instance;
    }

    void init() override {}
    void initDataVo() override {}
    void initDataListener() override {}

    // Subscribes updateCommandData (the model's own) under `listenKey`, and the no-value
    // hooks under the "_before" / "_after" keys when asked.
    void setDataListen(const std::string& listenKey, bool isBothOnBeforeListen,
                       bool isBothOnAfterListen) override {
        IBaseModel* self = this;
        ModelEventManager::AddEventListener(listenKey,
                                            Listener::unowned(self, &IBaseModel::updateCommandData));
        if (isBothOnBeforeListen)
            ModelEventManager::AddEventListenerOnBefore(
                listenKey, Listener::unowned(this, &BaseModel::updateCommandDataOnBefore));
        if (isBothOnAfterListen)
            ModelEventManager::AddEventListenerOnAfter(
                listenKey, Listener::unowned(this, &BaseModel::updateCommandDataOnAfter));
    }

    virtual void updateCommandDataOnAfter() {}
    virtual void updateCommandDataOnBefore() {}
    void updateCommandData(const engine::Json&) override {}
    // Kept for models that want it; nothing calls it.
    void updateData(const std::string& /*common_key*/, const engine::Json& /*data*/) {}

    // Sends the request `key` ("Module/action") with the fields of `datas`, to which the
    // builder adds its own (framework/RequestBuilder.h); `cb` runs once the reply's rows have
    // reached the models. A completion that touches a window must check that it still exists.
    void request(const std::string& key, HttpFields& datas, std::function<void()> cb,
                 std::function<void()> beforeAction = {}, bool isShowModalRun = true) {
        RequestBuilder::request(key, datas, std::move(cb), std::move(beforeAction), isShowModalRun);
    }
    // The same with a table of the call's own: request("Slot/result", {{"spin_level", 3}}, cb).
    void request(const std::string& key, HttpFields&& datas, std::function<void()> cb,
                 std::function<void()> beforeAction = {}, bool isShowModalRun = true) {
        request(key, datas, std::move(cb), std::move(beforeAction), isShowModalRun);
    }
    void _request(const std::string& key, HttpFields& datas, std::function<void()> cb,
                  std::function<void()> beforeAction, bool isShowModalRun, bool isResendData) {
        RequestBuilder::_request(key, datas, std::move(cb), std::move(beforeAction), isShowModalRun,
                                 isResendData);
    }
    HttpFields& addExtServerData(HttpFields& datas) { return RequestBuilder::addExtServerData(datas); }

  protected:
    BaseModel() = default;
    ~BaseModel() override = default;

  private:
    static std::recursive_mutex& syslock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline T* _instance = nullptr;
};
