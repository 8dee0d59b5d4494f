#pragma once
// The picture written from a run's gathered facts while the run is played a second time, on
// whichever host plays it (picture/play_run.h): nothing of the path is kept.

#include "picture/picture_facts.h"
#include "picture/play_run.h"
#include "picture/svg_picture.h"

#include <cstdint>
#include <vector>

namespace picture {

// Writes the picture of the run that `gathered` heard whole, playing it again on movements from
// `makeMovement` for the path.
template <typename MakeMovement, typename AfterDelete>
PictureFrame WritePlayedPicture(TextSink& out, const MakeMovement& makeMovement,
                                const AfterDelete& afterDelete,
                                const std::vector<scenario::Event>& scheduled, std::uint32_t steps,
                                std::int32_t onCompletion, PictureGatherer& gathered,
                                const PictureLegend& legend) {
    return WriteSvgPicture(out, gathered.Facts(), gathered.Repeats(), legend, [&](RunSink& path) {
        PlayRun(makeMovement, afterDelete, scheduled, steps, onCompletion, path,
                PathReadbacks(onCompletion, scheduled));
    });
}

} // namespace picture
