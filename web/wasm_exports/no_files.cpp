// The web host has no files. The C library's formatting into strings (the picture's numbers and
// texts) brings in its standard streams, and with them the system calls that write, seek and
// close a file; here each fails, so that the module still needs no imports and opens with an
// empty import object. Nothing of the page writes to a stream.
#include <wasi/api.h>

extern "C" __wasi_errno_t __wasi_fd_write(__wasi_fd_t /*fd*/, const __wasi_ciovec_t* /*iovs*/,
                                          size_t /*iovsLength*/, __wasi_size_t* /*written*/) {
    return __WASI_ERRNO_BADF;
}

extern "C" __wasi_errno_t __wasi_fd_seek(__wasi_fd_t /*fd*/, __wasi_filedelta_t /*offset*/,
                                         __wasi_whence_t /*whence*/,
                                         __wasi_filesize_t* /*position*/) {
    return __WASI_ERRNO_BADF;
}

extern "C" __wasi_errno_t __wasi_fd_close(__wasi_fd_t /*fd*/) {
    return __WASI_ERRNO_BADF;
}
