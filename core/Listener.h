#pragma once
// Listeners of the event buses.
//
// A listener is a callable with a fixed signature (no value, or one to four values of
// fixed types), an owner (engine/Owner.h) and an identity: its receiver and its operation.
// Two listeners built from the same receiver and the same member function are equal, and
// so are two built from the same free function; so code removes a listener by building it
// again. A listener built from a lambda or another function object is equal only to its own
// copies: keep a copy to remove it.
//
//   GameEventManager::AddEventListener("CLICK_TO_X", Listener::of(this, &MyView::onX));
//   GameEventManager::RemoveEventListner("CLICK_TO_X", Listener::of(this, &MyView::onX));
//   GameEventManager::AddEventListener("SOME_EVENT", {this, [this](const EventValue& v) { ... }});
//   ModelEventManager::AddEventListener(DATA_KEY, Listener::of(engine::Owner::none(), this, &M::onRow));
//
// A listener never keeps anything alive: the bus calls it only while its owner lives (and
// holds the owner for the length of the call), and skips it once the owner is gone. The
// owner of Listener::of(receiver, op) is the receiver; a lambda names its owner; a
// process-long receiver says Owner::none(). A component that listens keeps a Subscription
// (core/Subscription.h), which takes the listener off the bus when it goes.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Owner.h"

template <class... Args>
class EventListener;

// The untyped part of every listener; what a bus stores.
class Listener {
  public:
    // void(Args...) of the values' plain types; entries hold listeners of one signature.
    std::type_index signature() const { return signature_; }
    // Same signature, same receiver and same operation.
    friend bool operator==(const Listener& a, const Listener& b);
    const engine::Owner& owner() const { return owner_; }
    // The receiver's address (its most derived object), null for a function or a lambda.
    const void* receiver() const { return receiverAddress_; }

    // From a receiver and one of its member functions; the signature is that of the member
    // function, with each parameter taken by value or const&. The receiver is the owner: an
    // engine Component or GameObject, an object owned by a shared_ptr through
    // enable_shared_from_this, or the object the shared_ptr given holds.
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static auto of(R* receiver, Op op);
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static auto of(const std::shared_ptr<R>& receiver, Op op);
    // The same with an owner of its own: Owner::none() for an object that lives until the
    // process ends (a singleton, a model).
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static auto of(engine::Owner owner, R* receiver, Op op);
    // From a free function (it has no state, so no owner).
    template <class... P>
    static auto of(void (*fn)(P...));

  protected:
    struct Operation {
        virtual ~Operation() = default;
        virtual bool same(const Operation& other) const = 0;
    };
    template <class Op>
    struct OperationOf final : Operation {
        explicit OperationOf(Op o) : op(o) {}
        bool same(const Operation& other) const override {
            auto o = dynamic_cast<const OperationOf*>(&other);
            return o && o->op == op;
        }
        Op op;
    };
    // A function object has no identity of its own beyond the listener it was built into.
    struct UniqueOperation final : Operation {
        bool same(const Operation& other) const override { return &other == this; }
    };

    Listener(std::type_index signature, engine::Owner owner)
        : signature_(signature), owner_(std::move(owner)) {}

    template <class... Args>
    void invoke(const Args&... values) const {
        (*static_cast<const std::function<void(const Args&...)>*>(call_.get()))(values...);
    }

    template <class R, class Op>
    static auto bind(engine::Owner owner, R* receiver, Op op);
    template <class R>
    static engine::Owner ownerOf(R* receiver);

    std::type_index signature_;
    engine::Owner owner_;
    std::shared_ptr<const void> call_;  // a std::function<void(const Args&...)>
    std::shared_ptr<const Operation> operation_;
    const void* receiverAddress_ = nullptr;

  private:
    friend class EventBus;
};

// A listener of values Args..., called with const Args&.... Built from an owner and any
// function object callable that way, or from a free function.
template <class... Args>
class EventListener : public Listener {
    static_assert(sizeof...(Args) <= 4, "a listener takes at most four values");
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "listener values are plain types");

  public:
    using Function = std::function<void(const Args&...)>;

    static std::type_index signatureType() { return typeid(void(Args...)); }

    // A lambda or other function object, called only while `owner` lives.
    template <class F>
    requires(!std::is_base_of_v<Listener, std::remove_cvref_t<F>> &&
             std::is_invocable_v<std::decay_t<F>&, const Args&...>) EventListener(engine::Owner owner, F&& f)
        : Listener(signatureType(), std::move(owner)) {
        operation_ = std::make_shared<const UniqueOperation>();
        call_ = std::make_shared<const Function>(std::forward<F>(f));
    }
    // A free function: equal to every listener built from the same function.
    template <class... P>
    requires std::is_invocable_v<void (*)(P...), const Args&...> EventListener(void (*fn)(P...))
        : Listener(signatureType(), engine::Owner::none()) {
        if (!fn) throw std::invalid_argument("listener built from a null function");
        operation_ = std::make_shared<const OperationOf<void (*)(P...)>>(fn);
        call_ = std::make_shared<const Function>(fn);
    }

    void operator()(const Args&... values) const { invoke<Args...>(values...); }

  private:
    friend class Listener;
    explicit EventListener(Listener base) : Listener(std::move(base)) {}
};

namespace listener_detail {

template <class Op>
struct MemberOperation;

template <class C, class... P>
struct MemberOperationBase {
    using Class = C;
    using ListenerType = EventListener<std::remove_cvref_t<P>...>;
    static constexpr bool takesValuesOrConstRefs =
        ((!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>)&&...);
};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...)> : MemberOperationBase<C, P...> {};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...) const> : MemberOperationBase<const C, P...> {};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...) noexcept> : MemberOperationBase<C, P...> {};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...) const noexcept> : MemberOperationBase<const C, P...> {};

template <class T>
const void* identityAddress(T* p) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(p);
    else
        return static_cast<const void*>(p);
}

}  // namespace listener_detail

template <class R, class Op>
auto Listener::bind(engine::Owner owner, R* receiver, Op op) {
    using Traits = listener_detail::MemberOperation<Op>;
    using L = typename Traits::ListenerType;
    using C = typename Traits::Class;
    static_assert(Traits::takesValuesOrConstRefs, "listener operations take their values by value or const&");
    static_assert(std::is_convertible_v<R*, C*>, "the receiver has no such operation");
    if (!receiver) throw std::invalid_argument("listener built without a receiver");
    C* target = receiver;
    Listener base(L::signatureType(), std::move(owner));
    base.call_ = std::make_shared<const typename L::Function>(
        [target, op](const auto&... values) { (target->*op)(values...); });
    base.operation_ = std::make_shared<const OperationOf<Op>>(op);
    base.receiverAddress_ = listener_detail::identityAddress(receiver);
    return L(std::move(base));
}

template <class R>
engine::Owner Listener::ownerOf(R* receiver) {
    if constexpr (std::is_base_of_v<engine::Component, R>) {
        return engine::Owner(static_cast<const engine::Component*>(receiver));
    } else if constexpr (std::is_base_of_v<engine::GameObject, R>) {
        return engine::Owner(static_cast<const engine::GameObject*>(receiver));
    } else {
        static_assert(
            requires(R * r) { r->weak_from_this(); },
            "Listener::of(receiver, op) needs a receiver that is an engine Component or GameObject or is "
            "owned "
            "by a shared_ptr through enable_shared_from_this; otherwise name the owner: "
            "Listener::of(owner, receiver, op), with engine::Owner::none() for a process-long object");
        return engine::Owner::token(receiver->weak_from_this());
    }
}

template <class R, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener::of(R* receiver, Op op) {
    if (!receiver) throw std::invalid_argument("listener built without a receiver");
    return bind(ownerOf(receiver), receiver, op);
}

template <class R, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener::of(const std::shared_ptr<R>& receiver, Op op) {
    if (!receiver) throw std::invalid_argument("listener built without a receiver");
    if constexpr (std::is_base_of_v<engine::Component, R> || std::is_base_of_v<engine::GameObject, R>)
        return bind(ownerOf(receiver.get()), receiver.get(), op);
    else
        return bind(engine::Owner::token(receiver), receiver.get(), op);
}

template <class R, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener::of(engine::Owner owner, R* receiver, Op op) {
    return bind(std::move(owner), receiver, op);
}

template <class... P>
auto Listener::of(void (*fn)(P...)) {
    return EventListener<std::remove_cvref_t<P>...>(fn);
}
