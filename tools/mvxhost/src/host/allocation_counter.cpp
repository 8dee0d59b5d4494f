/*
 * Counts the heap calls a loaded 32-bit module makes by replacing entries in its import address
 * table. install walks the module's imports, saves the address found in each matching slot and
 * writes a counting function there; that function adds to a counter and passes the call on to the
 * saved address. uninstall walks the same imports and puts the saved addresses back, so the module
 * must still be loaded then. Counters and saved addresses are shared by the whole process, while
 * the object remembers only which module it changed and what it hooked.
 */
#include "host/allocation_counter.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace host {
namespace {

// Neither install nor uninstall resets these two, so the count for one stretch of work is the
// difference between two readings.
volatile long allocationCount = 0;
volatile long releaseCount = 0;

using MallocFn = void*(__cdecl*)(std::size_t);
using CallocFn = void*(__cdecl*)(std::size_t, std::size_t);
using ReallocFn = void*(__cdecl*)(void*, std::size_t);
using FreeFn = void(__cdecl*)(void*);
using HeapAllocFn = void*(WINAPI*)(HANDLE, DWORD, SIZE_T);
using HeapReAllocFn = void*(WINAPI*)(HANDLE, DWORD, void*, SIZE_T);
using HeapFreeFn = BOOL(WINAPI*)(HANDLE, DWORD, void*);
using LocalAllocFn = HLOCAL(WINAPI*)(UINT, SIZE_T);
using LocalFreeFn = HLOCAL(WINAPI*)(HLOCAL);

// Filled by install from the module's own slots, so a counted function forwards to the routine the
// module was really bound to. They keep their values after uninstall.
MallocFn originalMalloc, originalNew, originalNewArray;
CallocFn originalCalloc;
ReallocFn originalRealloc;
FreeFn originalFree, originalDelete, originalDeleteArray;
HeapAllocFn originalHeapAlloc;
HeapReAllocFn originalHeapReAlloc;
HeapFreeFn originalHeapFree;
LocalAllocFn originalLocalAlloc, originalGlobalAlloc;
LocalFreeFn originalLocalFree, originalGlobalFree;

// The count goes up before the call, so a request that fails is counted too. This holds for all
// the allocating functions below.
void* __cdecl countedMalloc(std::size_t size) {
    ++allocationCount;
    return originalMalloc(size);
}
void* __cdecl countedNew(std::size_t size) {
    ++allocationCount;
    return originalNew(size);
}
void* __cdecl countedNewArray(std::size_t size) {
    ++allocationCount;
    return originalNewArray(size);
}
void* __cdecl countedCalloc(std::size_t count, std::size_t size) {
    ++allocationCount;
    return originalCalloc(count, size);
}
// A resize counts as one allocation and never as a release, even when the block moves. A balance
// of allocations against releases must allow for that; countedHeapReAlloc does the same.
void* __cdecl countedRealloc(void* block, std::size_t size) {
    ++allocationCount;
    return originalRealloc(block, size);
}
// Freeing null releases nothing, so it is not counted, but the call is still passed on. The other
// releasing functions follow the same rule.
void __cdecl countedFree(void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    originalFree(block);
}
void __cdecl countedDelete(void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    originalDelete(block);
}
void __cdecl countedDeleteArray(void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    originalDeleteArray(block);
}
void* WINAPI countedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    ++allocationCount;
    return originalHeapAlloc(heap, flags, size);
}
void* WINAPI countedHeapReAlloc(HANDLE heap, DWORD flags, void* block, SIZE_T size) {
    ++allocationCount;
    return originalHeapReAlloc(heap, flags, block, size);
}
BOOL WINAPI countedHeapFree(HANDLE heap, DWORD flags, void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    return originalHeapFree(heap, flags, block);
}
HLOCAL WINAPI countedLocalAlloc(UINT flags, SIZE_T size) {
    ++allocationCount;
    return originalLocalAlloc(flags, size);
}
HLOCAL WINAPI countedLocalFree(HLOCAL block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    return originalLocalFree(block);
}
HGLOBAL WINAPI countedGlobalAlloc(UINT flags, SIZE_T size) {
    ++allocationCount;
    return originalGlobalAlloc(flags, size);
}
HGLOBAL WINAPI countedGlobalFree(HGLOBAL block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    return originalGlobalFree(block);
}

// Ties an import name to its counting function and to the variable that holds the real address.
// original points to that variable, so install can fill it through the table.
struct Hook {
    const char* name;
    void* replacement;
    void** original;
};

// Names are compared whole and with case, so each must be spelled as it stands in the import
// table. A new entry needs a replacement with exactly the signature and calling convention of the
// routine it stands for.
const Hook hooks[] = {
    {"malloc", reinterpret_cast<void*>(&countedMalloc), reinterpret_cast<void**>(&originalMalloc)},
    {"calloc", reinterpret_cast<void*>(&countedCalloc), reinterpret_cast<void**>(&originalCalloc)},
    {"realloc", reinterpret_cast<void*>(&countedRealloc),
     reinterpret_cast<void**>(&originalRealloc)},
    {"free", reinterpret_cast<void*>(&countedFree), reinterpret_cast<void**>(&originalFree)},
    {"??2@YAPAXI@Z", reinterpret_cast<void*>(&countedNew), reinterpret_cast<void**>(&originalNew)},
    {"??_U@YAPAXI@Z", reinterpret_cast<void*>(&countedNewArray),
     reinterpret_cast<void**>(&originalNewArray)},
    {"??3@YAXPAX@Z", reinterpret_cast<void*>(&countedDelete),
     reinterpret_cast<void**>(&originalDelete)},
    {"??_V@YAXPAX@Z", reinterpret_cast<void*>(&countedDeleteArray),
     reinterpret_cast<void**>(&originalDeleteArray)},
    {"HeapAlloc", reinterpret_cast<void*>(&countedHeapAlloc),
     reinterpret_cast<void**>(&originalHeapAlloc)},
    {"HeapReAlloc", reinterpret_cast<void*>(&countedHeapReAlloc),
     reinterpret_cast<void**>(&originalHeapReAlloc)},
    {"HeapFree", reinterpret_cast<void*>(&countedHeapFree),
     reinterpret_cast<void**>(&originalHeapFree)},
    {"LocalAlloc", reinterpret_cast<void*>(&countedLocalAlloc),
     reinterpret_cast<void**>(&originalLocalAlloc)},
    {"LocalFree", reinterpret_cast<void*>(&countedLocalFree),
     reinterpret_cast<void**>(&originalLocalFree)},
    {"GlobalAlloc", reinterpret_cast<void*>(&countedGlobalAlloc),
     reinterpret_cast<void**>(&originalGlobalAlloc)},
    {"GlobalFree", reinterpret_cast<void*>(&countedGlobalFree),
     reinterpret_cast<void**>(&originalGlobalFree)},
};

// Turns an offset from the module's load address into a pointer; the headers and import tables of
// a loaded image are all addressed this way.
template <typename T>
T* at(HMODULE module, DWORD rva) {
    return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(module) + rva);
}

// Import slots can lie on a read-only page, so the page is opened for the write and then given
// back its former protection. Returns false, with the slot untouched, if it cannot be opened.
bool writeSlot(void** slot, void* value) {
    DWORD previous;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous)) {
        return false;
    }
    *slot = value;
    // VirtualProtect fails when it has nowhere to store the old protection, so a variable is
    // needed even though its value is not used.
    DWORD ignored;
    VirtualProtect(slot, sizeof *slot, previous, &ignored);
    return true;
}

// Visits every by-name import entry of the module: (name, IAT slot).
template <typename Visit>
void forEachImport(HMODULE module, Visit visit) {
    auto* dos = at<IMAGE_DOS_HEADER>(module, 0);
    auto* nt = at<IMAGE_NT_HEADERS32>(module, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) {
        return;
    }
    for (auto* descriptor = at<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        // Once the module is loaded, the FirstThunk array holds addresses instead of names, so the
        // names come from OriginalFirstThunk. Both arrays run in step: entry 3 of one names the
        // routine in slot 3 of the other.
        const DWORD namesRva = descriptor->OriginalFirstThunk != 0 ? descriptor->OriginalFirstThunk
                                                                   : descriptor->FirstThunk;
        auto* names = at<IMAGE_THUNK_DATA32>(module, namesRva);
        auto* slots = at<IMAGE_THUNK_DATA32>(module, descriptor->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal has no name, and its value must not be followed as an offset to
            // one.
            if ((names->u1.Ordinal & IMAGE_ORDINAL_FLAG32) != 0) {
                continue;
            }
            auto* byName = at<IMAGE_IMPORT_BY_NAME>(module, names->u1.AddressOfData);
            visit(reinterpret_cast<const char*>(byName->Name),
                  reinterpret_cast<void**>(&slots->u1.Function));
        }
    }
}

} // namespace

AllocationCounter::~AllocationCounter() {
    uninstall();
}

int AllocationCounter::install(HMODULE module) {
    // Puts an earlier module's slots back first, since module_ can remember only one.
    uninstall();
    module_ = module;
    forEachImport(module, [this](const char* name, void** slot) {
        for (const Hook& hook : hooks) {
            // The second test skips a slot that already holds the replacement. Saving that as the
            // original would make the counting function call itself without end.
            if (std::strcmp(name, hook.name) == 0 && *slot != hook.replacement) {
                *hook.original = *slot;
                // The original is saved before the slot changes, so a call arriving right after
                // the write already finds a valid address to forward to. A slot that could not be
                // written is left out of the count and the names.
                if (writeSlot(slot, hook.replacement)) {
                    ++hooked_;
                    names_ += (names_.empty() ? "" : ", ");
                    names_ += name;
                }
            }
        }
    });
    return hooked_;
}

void AllocationCounter::uninstall() {
    if (module_ == nullptr) {
        return;
    }
    forEachImport(module_, [](const char* name, void** slot) {
        for (const Hook& hook : hooks) {
            // Only slots that still hold the replacement are restored; one that was changed since
            // is left alone.
            if (std::strcmp(name, hook.name) == 0 && *slot == hook.replacement) {
                writeSlot(slot, *hook.original);
            }
        }
    });
    // A second uninstall, such as the one in the destructor, then does nothing.
    module_ = nullptr;
    hooked_ = 0;
    names_.clear();
}

long AllocationCounter::allocations() {
    return allocationCount;
}

long AllocationCounter::releases() {
    return releaseCount;
}

} // namespace host
