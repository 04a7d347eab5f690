#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

namespace detail {

std::shared_ptr<Component> hold(Component& component);

/// Parks the innermost routine of the running chain until `ready` holds; asked once a frame.
void park(std::coroutine_handle<> routine, std::function<bool()> ready);

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
    /// A component's routine may be awaited by another that outlives it; `this` stays valid till then.
    std::shared_ptr<Component> self;
};

template <class T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() const {}
    void take() const {}
};

} // namespace detail

/// A function that takes several frames. Nothing runs until it is awaited or given to `Component::run`.
/// Take parameters by value, and never make a capturing lambda one.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        promise_type() = default;

        template <class Self, class... Args>
        explicit promise_type(Self& first, Args&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, Component*>) {
                self = detail::hold(first);
            }
        }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

    ~Task() {
        if (handle_) {
            handle_.destroy();
        }
    }

    bool await_ready() const {
        handle_.resume();
        return handle_.done();
    }

    void await_suspend(std::coroutine_handle<> caller) const { handle_.promise().caller = caller; }

    T await_resume() const {
        if (handle_.promise().failure) {
            std::rethrow_exception(handle_.promise().failure);
        }
        return handle_.promise().take();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

using Routine = Task<>;

/// What a routine awaits to let time pass.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> ready, bool may_skip) : ready_(std::move(ready)), may_skip_(may_skip) {}

    bool await_ready() const { return may_skip_ && ready_(); }
    void await_suspend(std::coroutine_handle<> routine) { detail::park(routine, std::move(ready_)); }
    void await_resume() const {}

private:
    std::function<bool()> ready_;
    bool may_skip_;
};

Wait next_frame();

/// Game seconds; at least one frame.
Wait wait_seconds(float seconds);

/// Goes on at once when the condition already holds.
template <class Condition>
Wait wait_until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: g++ 12 destroys a lambda's copies twice inside co_await");
    return Wait(condition, true);
}

namespace detail {
Routine tween(float seconds, std::function<void(float)> step);
}

/// Calls `step` with a progress that rises to exactly 1, first inside the call and then once a frame.
template <class Step>
Routine tween(float seconds, Step step) {
    static_assert(std::is_trivially_destructible_v<Step>,
                  "capture by reference: g++ 12 destroys a lambda's copies twice inside co_await");
    return detail::tween(seconds, step);
}

struct Fiber;

/// A routine that has been started on its own. It can be awaited or stopped, or just dropped.
class Running {
public:
    Running() = default;
    explicit Running(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool done() const;
    void stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<Fiber> fiber_;
};

} // namespace engine
