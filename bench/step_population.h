#pragma once

// The native benchmark's population: the native build's movements and the host's objects.
// One heap runtime movement per object, reached through the host's interface, and the host's
// records side by side.

#include "definition/circular_mvt.h"
#include "host_interface/host_object.h"
#include "host_interface/host_routines.h"
#include "runtime/circular_run_mvt.h"

#include <cstddef>
#include <vector>

namespace orvant::bench {

class StepPopulation {
public:
    explicit StepPopulation(std::size_t count);
    ~StepPopulation();
    StepPopulation(const StepPopulation&) = delete;
    StepPopulation& operator=(const StepPopulation&) = delete;

    std::size_t Size() const { return objects.size(); }

    CircularMvt definition;
    HostRoutines routines{};
    std::vector<HostObject> objects;
    std::vector<RunMvtBase*> movements;
};

} // namespace orvant::bench
