#pragma once

#include <vector>

#include "engine/core/routine.h"

namespace engine {

/// Resumes the waiting routines once a frame, in the order in which they were started.
class Scheduler {
public:
    /// Runs the routine to its first wait. It ends with `owner`.
    Running start(Routine routine, Component& owner);

    /// Resumes what is due; a routine that began to wait in this frame is left alone.
    void resume_due();

    /// Frees the routines that have ended or lost their owner.
    void sweep();

    void clear() { fibers_.clear(); }

private:
    void resume(Fiber& fiber);

    std::vector<std::shared_ptr<Fiber>> fibers_;
};

} // namespace engine
