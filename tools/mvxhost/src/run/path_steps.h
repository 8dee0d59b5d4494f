#pragma once
// The steps of a run as the picture's path reads them, kept as the run goes, so that the path is
// drawn from them instead of from a second playing of the run.

#include "picture/step_code.h"
#include "picture/trajectory.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace orvant::mvxhost::run {

// Keeps, in a scratch file and in a few bytes each, what the path reads of a step: its number,
// whether it moved the object and to where, the centre before and after its Move, and whether
// the completion action reset the movement in it. A step that moved nothing and left the centre
// as it was tells the path nothing and is not kept. Memory stays the same at any length of run.
// Without a scratch file, or once writing it failed, nothing is kept and the run must be played
// again.
class PathSteps : public picture::RunSink {
public:
    PathSteps();
    ~PathSteps() override;
    PathSteps(const PathSteps&) = delete;
    PathSteps& operator=(const PathSteps&) = delete;

    void Step(const picture::StepResult& step, scenario::StepEvent kind) override;
    void Finish() override;

    // Whether the whole run is kept: Replay can stand for a second playing.
    bool Kept() const { return file_ != nullptr && finished_; }
    // Hands the kept steps to `path` in order, then Finish. Only once Kept(); a failure to read
    // them back is a Failure.
    void Replay(picture::RunSink& path);

private:
    bool Hand(); // writes the buffer out; false, with the file dropped, when that failed
    void Drop();

    std::FILE* file_ = nullptr;
    std::vector<unsigned char> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0; // bytes handed to the file
    bool finished_ = false;
    picture::LastStep last_;
};

} // namespace orvant::mvxhost::run
