#pragma once
// The picture's path: the band it runs in, its pieces, its jumps and its arrowheads.

#include "picture/picture_facts.h"
#include "picture/picture_view.h"
#include "picture/text_sink.h"

#include <cstdint>
#include <set>
#include <string>

namespace picture {

// The band's two circles about the initial centre, when the spiral runs.
void DrawBand(std::string& svg, const PictureFacts& facts, const View& view);

// The path, drawn as the run is played again: in pieces of bounded length, broken where the
// movement reset and jumped back to its start or wrapped at the 16-bit limit, and drawn once
// where it goes over the same segment again; then its arrowheads. Written to `out` in whole
// buffers.
class PathWriter : public RunSink {
public:
    // `colour`: the path's and its arrowheads', one object's among several.
    PathWriter(TextSink& out, const PictureFacts& facts, SegmentRepeats& repeats, const View& view,
               const char* colour = PathColour);

    void Step(const StepResult& step, scenario::StepEvent kind) override;
    void Finish() override;

private:
    void Segment(const PlacedPairs::Pair& pair);
    void AddPoint(const Placed& placed);
    void EndPiece();
    void Hand(bool whole);

    TextSink& out_;
    SegmentRepeats& repeats_;
    const View& view_;
    PlacedPairs pairs_;
    std::string svg_;
    std::string points_;
    std::size_t pointCount_ = 0;
    std::set<std::uint64_t> jumps_; // drawn once each
    std::string arrows_;
    std::size_t arrowEvery_ = 1;
    const char* colour_;
};

} // namespace picture
