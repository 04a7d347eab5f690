/*
 * Drives coroutines across frames, each started one as a fiber with an owner. A resumed routine
 * runs until it parks, which records the innermost handle and a condition in the running fiber;
 * resume_due() later tests the condition and continues from that handle. The global running_fiber
 * is the only link between park() and its fiber, so it must be set around every resume. Ended
 * fibers are only marked, and sweep() frees them.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

/// A started routine together with the routines that it awaits.
struct Fiber {
    Routine routine;
    Ref<Component> owner;
    std::coroutine_handle<> innermost;
    std::function<bool()> ready;
    long parked_in_frame = 0;
    bool ended = false;

    bool over() const { return ended || !owner; }
};

namespace {

Fiber* running_fiber = nullptr;

} // namespace

std::shared_ptr<Component> detail::hold(Component& component) {
    return component.weak_from_this().lock();
}

void detail::park(std::coroutine_handle<> routine, std::function<bool()> ready) {
    // This may be a routine nested several awaits deep; resuming it directly leaves the outer ones
    // suspended until it returns to them.
    running_fiber->innermost = routine;
    running_fiber->ready = std::move(ready);
    running_fiber->parked_in_frame = world().time.frame;
}

Routine detail::tween(float seconds, std::function<void(float)> step) {
    for (float progress = 0; progress < 1;) {
        // With 1 second and frames of 0.4 the steps get 0.4, 0.8 and 1, as the clamp makes the
        // last one exact. A duration of 0 or less takes a single step with 1.
        progress = seconds > 0 ? std::min(progress + world().time.delta / seconds, 1.f) : 1;
        step(progress);
        co_await next_frame();
    }
}

Wait next_frame() {
    // The condition always holds, but it may not be skipped, so the routine parks and resume_due()
    // passes it over until the frame number has changed.
    return Wait([] { return true; }, false);
}

Wait wait_seconds(float seconds) {
    // Without the allowance, rounding would cost a whole frame now and then.
    const double due = world().time.game + seconds - 1e-4;
    return Wait([due] { return world().time.game >= due; }, false);
}

bool Running::done() const {
    const auto fiber = fiber_.lock();
    return !fiber || fiber->over();
}

void Running::stop() const {
    if (const auto fiber = fiber_.lock()) {
        // Only a mark: a routine that stops itself runs on to its next wait.
        fiber->ended = true;
    }
}

Wait Running::operator co_await() const {
    return Wait([running = *this] { return running.done(); }, true);
}

Running Scheduler::start(Routine routine, Component& owner) {
    // Read before the move, which leaves the routine's own handle empty.
    const std::coroutine_handle<> outermost = routine.handle_;
    const auto fiber = std::make_shared<Fiber>(std::move(routine), owner, outermost);
    if (!fiber->over()) {
        fibers_.push_back(fiber);
        resume(*fiber);
    }
    return Running(fiber);
}

void Scheduler::resume_due() {
    // Goes by index because a resumed routine may start others and so grow the list.
    for (size_t i = 0; i < fibers_.size(); ++i) {
        Fiber& fiber = *fibers_[i];
        if (fiber.over() || fiber.parked_in_frame == world().time.frame) {
            continue;
        }
        bool ready = false;
        fiber.ended = !fiber.owner->guarded([&] { ready = fiber.ready(); });
        if (ready) {
            resume(fiber);
        }
    }
}

void Scheduler::resume(Fiber& fiber) {
    const Component& owner = *fiber.owner;
    // A routine can start another while it runs. Without restoring the interrupted fiber, its next
    // wait would be recorded in the wrong one.
    Fiber* const interrupted = std::exchange(running_fiber, &fiber);
    fiber.innermost.resume();
    running_fiber = interrupted;
    if (fiber.routine.handle_.done()) {
        fiber.ended = true;
        // Rethrows what the outermost routine failed with, so that the owner's guard deals with
        // it.
        owner.guarded([&] { fiber.routine.await_resume(); });
    }
}

void Scheduler::sweep() {
    // Freed only after the list is whole again: the destructors of their locals may start routines.
    std::vector<std::shared_ptr<Fiber>> over;
    std::erase_if(fibers_, [&](const auto& fiber) {
        if (fiber->over()) {
            over.push_back(fiber);
        }
        return fiber->over();
    });
}

} // namespace engine
