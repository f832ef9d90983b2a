/*
 * Steps per-frame updates, timers and actions once per frame with the scaled time. The job lists
 * own the jobs, while a map from target address to raw job pointers serves lookups, pausing and
 * cancelling. Cancelling marks a job finished and takes it out of the map at once, but the job
 * stays in its list until a pass ends, so callbacks can cancel anything, themselves included. New
 * updates wait in a separate queue until the next step, which keeps the priority-ordered list
 * still while it is being run.
 */
#include "Engine/Core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

const TimerKey kUpdateKey = "the per-frame update";

}  // namespace

/// A per-frame update is a timer without an interval.
struct Scheduler::Job {
    Job(Object& target, TimerKey key, Callback callback)
        : target(&target), address(&target), key(key), callback(std::move(callback)) {}

    // Weak, so a scheduled job does not keep its target alive.
    Weak<Object> target;
    const Object* address;  // the key in `jobsByTarget_`, which is still needed when the target is gone
    TimerKey key;
    Callback callback;
    int priority = 0;
    // Calls still due after the next one; a repeat of 2 counts 2, 1, 0 and so gives three calls.
    int repeatsLeft = kForever;
    float interval = 0;
    float delay = 0;
    double elapsed = 0;  // towards the next call, including the remainder from the last
    float sinceLastCall = 0;
    bool paused = false;
    bool finished = false;
};

Scheduler& Scheduler::shared() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::update(float dt) {
    if (!verify(!stepping_, "The scheduler cannot be stepped from inside a step")) return;
    stepping_ = true;
    dt *= timeScale_;
    admitNewUpdates();
    run(updates_, dt);
    run(timers_, dt);
    ActionManager::shared().update(dt);
    stepping_ = false;
}

void Scheduler::admitNewUpdates() {
    for (auto& job : newUpdates_) {
        // The upper bound places a job after those of equal priority, which keeps them in the
        // order they were scheduled.
        const auto place = std::ranges::upper_bound(updates_, job->priority, {}, &Job::priority);
        updates_.insert(place, std::move(job));
    }
    newUpdates_.clear();
}

void Scheduler::run(Jobs& jobs, float dt) {
    // The count is taken once, so timers that callbacks append wait for the next pass. Appending
    // may move the list's storage, but the reference below stays good because each job is its own
    // heap object.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (!job.target) finish(job);
        if (!job.finished && !job.paused) advance(job, dt);
    }
    // Erased only now, since erasing during the loop would shift the indexes and could destroy a
    // job whose callback is still running.
    std::erase_if(jobs, [](const auto& job) { return job->finished; });
}

void Scheduler::advance(Job& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    // A positive delay replaces the interval for the first call only; it is zeroed once that call
    // is due.
    const float wait = timer.delay > 0 ? timer.delay : timer.interval;
    if (timer.elapsed < wait) return;

    // At most one call a frame: whole intervals that a long frame skipped are dropped.
    timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - wait, timer.interval) : 0;
    timer.delay = 0;
    // Finished before its last call, so that the callback can arm the same key again.
    if (timer.repeatsLeft != kForever && timer.repeatsLeft-- == 0) finish(timer);
    // Passes the real time since the last call, not the interval. With an interval of 0.5 and 1.3
    // seconds elapsed, the callback runs once with 1.3, and 0.3 is carried towards the next call.
    timer.callback(std::exchange(timer.sinceLastCall, 0));
}

void Scheduler::schedule(Object& target, TimerKey key, Callback callback, float interval, int repeat, float delay,
                         bool paused) {
    if (Job* existing = find(target, key)) {
        existing->interval = interval;
        return;
    }
    Job& timer = addJob(target, key, std::move(callback), paused, timers_);
    timer.interval = interval;
    // Any negative repeat becomes kForever, the one value that advance treats as endless.
    timer.repeatsLeft = std::max(repeat, kForever);
    timer.delay = delay;
}

void Scheduler::scheduleUpdate(Object& target, Callback callback, int priority, bool paused) {
    if (find(target, kUpdateKey)) return;
    addJob(target, kUpdateKey, std::move(callback), paused, newUpdates_).priority = priority;
}

Scheduler::Job& Scheduler::addJob(Object& target, TimerKey key, Callback callback, bool paused, Jobs& queue) {
    // An earlier object at the same address may have left jobs that no step has cleared yet.
    const auto known = jobsByTarget_.find(&target);
    // Must come before the lookup below, because unscheduleAll removes the whole map entry and
    // would leave that reference dangling.
    if (known != jobsByTarget_.end() && !known->second.front()->target) unscheduleAll(target);

    auto& siblings = jobsByTarget_[&target];
    Job& job = *queue.emplace_back(std::make_shared<Job>(target, key, std::move(callback)));
    // All jobs of a target share one paused state, so a later job copies its siblings and ignores
    // the argument. isTargetPaused relies on this when it reads only the first job.
    job.paused = siblings.empty() ? paused : siblings.front()->paused;
    siblings.push_back(&job);
    return job;
}

void Scheduler::finish(Job& job) {
    if (std::exchange(job.finished, true)) return;
    const auto siblings = jobsByTarget_.find(job.address);
    std::erase(siblings->second, &job);
    // Empty entries are never left behind, which is why other methods may call front() on an entry
    // they find.
    if (siblings->second.empty()) jobsByTarget_.erase(siblings);
}

Scheduler::Job* Scheduler::find(const Object& target, TimerKey key) const {
    const auto jobs = jobsByTarget_.find(&target);
    if (jobs == jobsByTarget_.end()) return nullptr;
    const auto job = std::ranges::find(jobs->second, key, &Job::key);
    // A job whose target is gone counts as absent, even if a new object now has the same address.
    return job != jobs->second.end() && (*job)->target ? *job : nullptr;
}

void Scheduler::unschedule(const Object& target, TimerKey key) {
    if (Job* job = find(target, key)) finish(*job);
}

void Scheduler::unscheduleUpdate(const Object& target) {
    unschedule(target, kUpdateKey);
}

void Scheduler::unscheduleAll(const Object& target) {
    const auto jobs = jobsByTarget_.extract(&target);
    if (!jobs) return;
    // The map entry is already extracted, so setting the flag is enough; a later finish on such a
    // job returns at once.
    for (Job* job : jobs.mapped()) job->finished = true;
}

bool Scheduler::isScheduled(const Object& target, TimerKey key) const {
    return find(target, key) != nullptr;
}

void Scheduler::setPaused(const Object& target, bool paused) {
    const auto jobs = jobsByTarget_.find(&target);
    if (jobs == jobsByTarget_.end()) return;
    for (Job* job : jobs->second) job->paused = paused;
}

bool Scheduler::isTargetPaused(const Object& target) const {
    const auto jobs = jobsByTarget_.find(&target);
    return jobs != jobsByTarget_.end() && jobs->second.front()->paused;
}

}  // namespace engine
