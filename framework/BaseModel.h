#pragma once
// Base of every data model: a per-class singleton that subscribes to its data key on the
// model data bus and applies each reply row of that key in its own update style.
//
//   class UserModel : public BaseModel<UserModel> {
//   public:
//       static constexpr const char* DATA_KEY = "DATA_USER";
//       UserVo data;
//       void updateCommandData(const engine::Json& obj) override { UpdateStyle::merge(data, obj); }
//   };
//
// getInstance() makes the model on first use, under the class's re-entrant lock: it
// constructs T, stores it, then runs init(), initDataListener() and initDataVo() in that
// order. Because the instance is stored first, a getInstance() of the same class from
// inside a hook returns the model being built; another thread waits until the hooks are
// done. An exception from the constructor leaves no instance (the next call tries again);
// one from a hook reaches the caller with the instance kept and its hooks never rerun.
// Models live until the process ends, at one address. Engine::reset() (between tests)
// empties the buses and starts every model over: the next getInstance() makes it afresh,
// in the same place, as if the process had just begun.
#include <cstdint>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <utility>

#include "core/HttpFields.h"
#include "core/Listener.h"
#include "engine/Json.h"
#include "engine/Owner.h"
#include "framework/IBaseModel.h"
#include "framework/ModelEventManager.h"
#include "framework/RequestBuilder.h"

namespace model_detail {
// Counts the engine's resets: a model made before the last one is made again.
uint64_t generation();
}  // namespace model_detail

template <class T>
class BaseModel : public IBaseModel {
  public:
    static T& getInstance() {
        std::lock_guard lock(syslock());
        const uint64_t now = model_detail::generation();
        if (!_instance || _generation != now) {
            if (_instance) std::exchange(_instance, nullptr)->~T();
            _instance = new (storage()) T();
            _generation = now;
            IBaseModel& model = *_instance;
            model.init();
            model.initDataListener();
            model.initDataVo();
        }
        return *_instance;
    }

    void init() override {}
    void initDataVo() override {}
    // Subscribes to the model's data key, T::DATA_KEY (a model without one overrides this).
    void initDataListener() override {
        if constexpr (requires { T::DATA_KEY; }) setDataListen(T::DATA_KEY, false, false);
    }

    // Subscribes updateCommandData (the model's own) under `listenKey`, and the no-value
    // hooks under the "_before" / "_after" keys when asked. Models live for the process.
    void setDataListen(const std::string& listenKey, bool isBothOnBeforeListen,
                       bool isBothOnAfterListen) override {
        IBaseModel* self = this;
        ModelEventManager::AddEventListener(
            listenKey, Listener::of(engine::Owner::none(), self, &IBaseModel::updateCommandData));
        if (isBothOnBeforeListen)
            ModelEventManager::AddEventListenerOnBefore(
                listenKey, Listener::of(engine::Owner::none(), this, &BaseModel::updateCommandDataOnBefore));
        if (isBothOnAfterListen)
            ModelEventManager::AddEventListenerOnAfter(
                listenKey, Listener::of(engine::Owner::none(), this, &BaseModel::updateCommandDataOnAfter));
    }

    virtual void updateCommandDataOnAfter() {}
    virtual void updateCommandDataOnBefore() {}
    void updateCommandData(const engine::Json&) override {}
    // Kept: nothing calls it; models may override the name.
    void updateData(const std::string& /*common_key*/, const engine::Json& /*data*/) {}

    // Sends the request `key` ("Module/action") with the fields of `datas`, to which the
    // builder adds its own (framework/RequestBuilder.h); `cb` runs once the reply's rows have
    // reached the models, while `owner` lives (engine/Owner.h).
    void request(const std::string& key, HttpFields& datas, engine::Owner owner, std::function<void()> cb,
                 std::function<void()> beforeAction = {}, bool isShowModalRun = true) {
        RequestBuilder::request(key, datas, std::move(owner), std::move(cb), std::move(beforeAction),
                                isShowModalRun);
    }
    // The same with a table of the call's own: request("Slot/result", {{"spin_level", 3}}, owner, cb).
    void request(const std::string& key, HttpFields&& datas, engine::Owner owner, std::function<void()> cb,
                 std::function<void()> beforeAction = {}, bool isShowModalRun = true) {
        request(key, datas, std::move(owner), std::move(cb), std::move(beforeAction), isShowModalRun);
    }
    void _request(const std::string& key, HttpFields& datas, engine::Owner owner, std::function<void()> cb,
                  std::function<void()> beforeAction, bool isShowModalRun, bool isResendData) {
        RequestBuilder::_request(key, datas, std::move(owner), std::move(cb), std::move(beforeAction),
                                 isShowModalRun, isResendData);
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
    // Where the one instance lives, made again in place after a reset.
    static void* storage() {
        alignas(T) static unsigned char place[sizeof(T)];
        return place;
    }
    static inline T* _instance = nullptr;
    static inline uint64_t _generation = 0;
};
