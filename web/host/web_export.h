// Marks a function of the web host's C interface: exported from the WebAssembly module under its
// own name, for the page's script to call.
#ifndef ORVANT_WEB_HOST_WEB_EXPORT_H
#define ORVANT_WEB_HOST_WEB_EXPORT_H

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

#endif
