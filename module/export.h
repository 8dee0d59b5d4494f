#pragma once

// Marks the catalogue's entry points. The real module names them in its .def file; the native
// library hides everything else from its symbol table.

#if defined(_WIN32)
#define ORVANT_EXPORT
#else
#define ORVANT_EXPORT __attribute__((visibility("default")))
#endif
