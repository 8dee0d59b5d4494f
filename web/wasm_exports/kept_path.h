#pragma once
// The steps of one object's run as the picture's path reads them, kept in memory as the run is
// played, so that the path is drawn from them instead of from a second playing of the run.

#include "picture/step_code.h"
#include "picture/trajectory.h"

#include <cstddef>

namespace web {

// Keeps each step's code (picture/step_code.h), a few bytes a step: some 5 MB for a million
// steps that all move. Once memory for more runs out, nothing is kept and the run must be played
// again.
class KeptPath : public picture::RunSink {
public:
    KeptPath() = default;
    ~KeptPath() override;
    KeptPath(const KeptPath&) = delete;
    KeptPath& operator=(const KeptPath&) = delete;

    void Step(const picture::StepResult& step, scenario::StepEvent kind) override;
    void Finish() override { finished_ = !dropped_; }

    // Whether the whole run is kept: Replay can stand for a second playing.
    bool Kept() const { return finished_; }
    // Hands the kept steps to `path` in order, then Finish; only once Kept().
    void Replay(picture::RunSink& path) const;

private:
    void Drop();

    unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
    bool dropped_ = false;
    bool finished_ = false;
    picture::LastStep last_;
};

} // namespace web
