#pragma once

// One entry of a host-facing operation table: the 1-based position in the
// table (MSVC layout: the destructor takes one slot), and how many 32-bit
// argument words the callee pops besides `this`.
namespace orvant::mvxhost::contract {

struct Operation {
    const char* table;
    int position;
    int argumentWords;
    const char* name;
};

} // namespace orvant::mvxhost::contract
