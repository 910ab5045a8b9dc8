#pragma once

#include "data/rows/LevelRows.h"
#include "shell/Prelude.h"

namespace Velmora {

// Something in a level's timeline that calls enemies.
class ILevelTrigger : public Object {
public:
    // `elapsed` is the level's time in seconds.
    virtual void OnLevelTimeElaps(float elapsed) = 0;
    // Whether a boss is still to come from it in a level of `duration` milliseconds.
    virtual bool BringsBoss(float elapsed, int32_t duration) const = 0;
};

// Fires at every interval from its start until just before its end, and at most once a frame. Times are milliseconds.
class RepeatingLevelTrigger : public ILevelTrigger {
public:
    RepeatingLevelTrigger(int32_t start, int32_t end, int32_t interval)
        : Start(start), End(end), Interval(interval), Next(start)
    {
    }

    void OnLevelTimeElaps(float elapsed) final;
    // It does not look at the end: a firing that will never happen still counts.
    bool BringsBoss(float elapsed, int32_t duration) const final;

private:
    virtual void Fire() = 0;
    virtual bool IsBossTrigger() const = 0;

    int32_t Start;
    int32_t End;
    int32_t Interval;
    int32_t Next;
};

// Calls a formation by name.
class LevelTrigger final : public RepeatingLevelTrigger {
public:
    explicit LevelTrigger(const CsvLevel::LevelTimeLine& line)
        : RepeatingLevelTrigger(line.Start, line.End, line.Interval), Formation(line.Formation)
    {
    }

private:
    void Fire() override;
    bool IsBossTrigger() const override;

    std::string Formation;
};

// Calls its fixed actors, and some more that it draws from all of their rank.
class EndlessLevelTrigger final : public RepeatingLevelTrigger {
public:
    explicit EndlessLevelTrigger(const CsvLevel::EndlessLevelTimeLine& line)
        : RepeatingLevelTrigger(line.Start, line.End, line.Interval), TimeLine(line)
    {
    }

private:
    void Fire() override;
    bool IsBossTrigger() const override;

    CsvLevel::EndlessLevelTimeLine TimeLine;
};

// Calls one random elite, once, `t` milliseconds into the level.
class EndlessRandomElite final : public ILevelTrigger {
public:
    explicit EndlessRandomElite(int32_t t) : Start(t) {}

    void OnLevelTimeElaps(float elapsed) override;
    bool BringsBoss(float /*elapsed*/, int32_t /*duration*/) const override { return false; }

private:
    int32_t Start;
    bool Triggered = false;
};

} // namespace Velmora
