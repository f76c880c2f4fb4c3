#pragma once
// Listeners of the event buses.
//
// A listener is a callable with a fixed signature (no value, or one to four values of
// fixed types) and an identity: its receiver and its operation. Two listeners built from
// the same receiver and the same member function are equal, and so are two built from the
// same free function; so code removes a listener by building it again. A listener built
// from a lambda or another function object is equal only to its own copies: keep a copy to
// remove it.
//
//   GameEventManager::AddEventListener("CLICK_TO_X", Listener::of(this, &MyView::onX));
//   GameEventManager::RemoveEventListner("CLICK_TO_X", Listener::of(this, &MyView::onX));
//
// A listener holds its receiver strongly: a registered listener keeps its receiver alive.
// A receiver that is an engine Component or GameObject is also checked at each call: once
// it is destroyed() the bus skips the listener.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/GameObject.h"

template <class... Args>
class EventListener;

// The untyped part of every listener; what a bus stores.
class Listener {
  public:
    // void(Args...) of the values' plain types; entries hold listeners of one signature.
    std::type_index signature() const { return signature_; }
    // Same signature, same receiver and same operation.
    friend bool operator==(const Listener& a, const Listener& b);
    // True once the receiver is an engine object that has been destroyed.
    bool receiverGone() const;

    // From a receiver held by shared_ptr and one of its member functions; the signature
    // is that of the member function, with each parameter taken by value or const&.
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static auto of(std::shared_ptr<R> receiver, Op op);
    // From `this`: the receiver must be owned by a shared_ptr and derive from
    // enable_shared_from_this (every engine Component does).
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static auto of(R* receiver, Op op);
    // For an object that lives until the process ends (a singleton): not kept alive.
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static auto unowned(R* receiver, Op op);
    // From a free function.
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

    explicit Listener(std::type_index signature) : signature_(signature) {}

    template <class... Args>
    void invoke(const Args&... values) const {
        (*static_cast<const std::function<void(const Args&...)>*>(call_.get()))(values...);
    }

    template <class R, class Op>
    static auto bind(R* receiver, Op op, std::shared_ptr<const void> keep);

    std::type_index signature_;
    std::shared_ptr<const void> call_;  // a std::function<void(const Args&...)>
    std::shared_ptr<const Operation> operation_;
    std::shared_ptr<const void> receiver_;  // keeps the receiver alive
    const void* receiverAddress_ = nullptr;
    const engine::Component* component_ = nullptr;
    const engine::GameObject* gameObject_ = nullptr;

  private:
    friend class EventBus;
};

// A listener of values Args..., called with const Args&.... Any function object or free
// function callable that way converts to it.
template <class... Args>
class EventListener : public Listener {
    static_assert(sizeof...(Args) <= 4, "a listener takes at most four values");
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "listener values are plain types");

  public:
    using Function = std::function<void(const Args&...)>;

    static std::type_index signatureType() { return typeid(void(Args...)); }

    template <class F>
    requires(!std::is_base_of_v<Listener, std::remove_cvref_t<F>> &&
             std::is_invocable_v<std::decay_t<F>&, const Args&...>) EventListener(F&& f)
        : Listener(signatureType()) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            if (!f) throw std::invalid_argument("listener built from a null function");
            operation_ = std::make_shared<const OperationOf<D>>(f);
        } else {
            operation_ = std::make_shared<const UniqueOperation>();
        }
        call_ = std::make_shared<const Function>(std::forward<F>(f));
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
auto Listener::bind(R* receiver, Op op, std::shared_ptr<const void> keep) {
    using Traits = listener_detail::MemberOperation<Op>;
    using L = typename Traits::ListenerType;
    using C = typename Traits::Class;
    static_assert(Traits::takesValuesOrConstRefs, "listener operations take their values by value or const&");
    static_assert(std::is_convertible_v<R*, C*>, "the receiver has no such operation");
    if (!receiver) throw std::invalid_argument("listener built without a receiver");
    C* target = receiver;
    Listener base(L::signatureType());
    base.call_ = std::make_shared<const typename L::Function>(
        [target, op](const auto&... values) { (target->*op)(values...); });
    base.operation_ = std::make_shared<const OperationOf<Op>>(op);
    base.receiver_ = std::move(keep);
    base.receiverAddress_ = listener_detail::identityAddress(receiver);
    if constexpr (std::is_base_of_v<engine::Component, R>) base.component_ = receiver;
    if constexpr (std::is_base_of_v<engine::GameObject, R>) base.gameObject_ = receiver;
    return L(std::move(base));
}

template <class R, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener::of(std::shared_ptr<R> receiver, Op op) {
    R* raw = receiver.get();
    return bind(raw, op, std::move(receiver));
}

template <class R, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener::of(R* receiver, Op op) {
    static_assert(
        requires(R * r) { r->shared_from_this(); },
        "Listener::of(this, ...) needs a receiver owned by a shared_ptr through enable_shared_from_this; "
        "pass the shared_ptr, or use Listener::unowned for an object that lives for the whole process");
    if (!receiver) throw std::invalid_argument("listener built without a receiver");
    return bind(receiver, op, receiver->shared_from_this());
}

template <class R, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener::unowned(R* receiver, Op op) {
    static_assert(!std::is_base_of_v<engine::Component, R> && !std::is_base_of_v<engine::GameObject, R>,
                  "engine objects are destroyed with their scene: use Listener::of");
    return bind(receiver, op, nullptr);
}

template <class... P>
auto Listener::of(void (*fn)(P...)) {
    return EventListener<std::remove_cvref_t<P>...>(fn);
}
