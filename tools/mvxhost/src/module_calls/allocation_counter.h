#pragma once
// Counting the module's own heap allocations and releases.

#include "platform/loaded_module.h"

#include <string>

namespace orvant::mvxhost::module_calls {

// Counts the module's heap allocations and releases by replacing the entries
// of its import table that name an allocator (the way plug-in validators hook
// a plug-in's allocator). Only calls made by the module itself are counted.
class AllocationCounter {
public:
    AllocationCounter() = default;
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    // Hooks the module's imports; returns the number of entries replaced.
    int Install(platform::ModuleHandle module);
    void Uninstall();

    int Hooked() const { return hooked_; }
    // The imported names that were hooked, comma separated.
    const std::string& HookedNames() const { return names_; }

    static long Allocations();
    static long Releases();

private:
    platform::ModuleHandle module_ = nullptr;
    int hooked_ = 0;
    std::string names_;
};

} // namespace orvant::mvxhost::module_calls
