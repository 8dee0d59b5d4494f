#pragma once
// The author's SVG picture of a run of several objects: every object's path in its own colour
// (picture/object_colours.h) with its number beside its start, over one view that holds them
// all, and a legend that says which object is which.

#include "picture/picture_facts.h"
#include "picture/svg_picture.h"
#include "picture/text_sink.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace picture {

// What the legend says about a formation's run. In `run`, the settings are the scenario's
// (object 1's), and the actions are every object's, each line naming its object, in object
// order: object 1's first, then object 2's, as their marks are numbered.
struct FormationLegend {
    PictureLegend run;
    std::vector<std::string> objects;    // each object's own settings, from object 1
    std::vector<std::string> neverMoved; // each object's reason, for one that never moved
};

// Plays object `object`'s run (from 1) once more, as it went, into the sink given.
using ObjectReplay = std::function<void(std::uint32_t object, RunSink&)>;

// The picture of the objects whose runs `objects` gathered, object 1 first; each path drawn
// while `replay` plays that object's run again, nothing of it kept.
PictureFrame WriteFormationPicture(TextSink& out, const std::vector<PictureGatherer*>& objects,
                                   const FormationLegend& legend, const ObjectReplay& replay);

} // namespace picture
