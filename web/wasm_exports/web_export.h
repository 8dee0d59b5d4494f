#pragma once

// Marks a function of the web host's C interface: exported from the WebAssembly module under its
// own name, for the page's script to call.

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))
