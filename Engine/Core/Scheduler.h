#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

/// Tells one timer of an object from its others: the member function that it calls, or a name.
class TimerKey {
public:
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) {
        static_assert(sizeof(method) <= sizeof(words_));
        std::memcpy(words_.data(), &method, sizeof(method));
    }
    TimerKey(const char* name) : words_{std::hash<std::string_view>()(name), ~std::size_t(0)} {}

    bool operator==(const TimerKey&) const = default;

private:
    std::array<std::size_t, 2> words_{};
};

/// The clock of a frame. Each step runs the per-frame updates (lower priority first, then in the order they were
/// scheduled), then the timers, then the actions. What is scheduled during one of these passes waits for its next.
/// Any callback may schedule and unschedule freely. Nodes use it through their own `schedule` functions.
class Scheduler {
public:
    /// Receives the seconds since its last call.
    using Callback = std::function<void(float)>;
    static constexpr int kForever = -1;

    static Scheduler& shared();

    /// One step of `dt` seconds, times the time scale. May be called by hand, though not from inside a step.
    void update(float dt);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Calls back every `interval` seconds (0: every frame), `repeat` + 1 times in all, the first time after `delay`
    /// when that is positive. Scheduling a key again only changes its interval. `paused` counts only for a target
    /// that has nothing scheduled yet.
    void schedule(Object& target, TimerKey key, Callback callback, float interval, int repeat = kForever,
                  float delay = 0, bool paused = false);
    /// Does nothing when the target already has its update.
    void scheduleUpdate(Object& target, Callback callback, int priority = 0, bool paused = false);

    void unschedule(const Object& target, TimerKey key);
    void unscheduleUpdate(const Object& target);
    void unscheduleAll(const Object& target);
    bool isScheduled(const Object& target, TimerKey key) const;

    void pauseTarget(const Object& target) { setPaused(target, true); }
    void resumeTarget(const Object& target) { setPaused(target, false); }
    bool isTargetPaused(const Object& target) const;

private:
    struct Job;
    using Jobs = std::vector<std::shared_ptr<Job>>;

    Job& addJob(Object& target, TimerKey key, Callback callback, bool paused, Jobs& queue);
    void finish(Job& job);
    Job* find(const Object& target, TimerKey key) const;
    void setPaused(const Object& target, bool paused);
    void admitNewUpdates();
    void advance(Job& timer, float dt);
    void run(Jobs& jobs, float dt);

    std::unordered_map<const Object*, std::vector<Job*>> jobsByTarget_;
    Jobs updates_;  // by priority
    Jobs newUpdates_;
    Jobs timers_;
    float timeScale_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
