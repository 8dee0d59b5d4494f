// Hooking the module's allocator imports, and the counts they keep.
#include "module_calls/allocation_counter.h"

#include "platform/calling_convention.h"
#include "platform/pages.h"
#include "platform/pe_format.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace orvant::mvxhost::module_calls {
namespace {

// Both totals belong to the process, not to a counter object, and neither Install nor Uninstall
// clears them. A measurement is therefore the difference between two readings, one before the work
// and one after it.
volatile long allocationCount = 0;
volatile long releaseCount = 0;

// The allocators a module may import, with the system's own types spelled as plain words.
using Handle = void*;
using Word = std::uint32_t;
using MallocFn = void*(MVX_CDECL*)(std::size_t);
using CallocFn = void*(MVX_CDECL*)(std::size_t, std::size_t);
using ReallocFn = void*(MVX_CDECL*)(void*, std::size_t);
using FreeFn = void(MVX_CDECL*)(void*);
using HeapAllocFn = void*(MVX_STDCALL*)(Handle, Word, std::size_t);
using HeapReAllocFn = void*(MVX_STDCALL*)(Handle, Word, void*, std::size_t);
using HeapFreeFn = std::int32_t(MVX_STDCALL*)(Handle, Word, void*);
using LocalAllocFn = Handle(MVX_STDCALL*)(std::uint32_t, std::size_t);
using LocalFreeFn = Handle(MVX_STDCALL*)(Handle);

// Each pointer is null until Install finds an import of that name. A wrapper becomes reachable
// only through a slot that Install has changed, and by then its pointer is filled. There is one
// pointer per function name, shared by all counters.
MallocFn originalMalloc, originalNew, originalNewArray;
CallocFn originalCalloc;
ReallocFn originalRealloc;
FreeFn originalFree, originalDelete, originalDeleteArray;
HeapAllocFn originalHeapAlloc;
HeapReAllocFn originalHeapReAlloc;
HeapFreeFn originalHeapFree;
LocalAllocFn originalLocalAlloc, originalGlobalAlloc;
LocalFreeFn originalLocalFree, originalGlobalFree;

void* MVX_CDECL CountedMalloc(std::size_t size) {
    // Counted before the call is forwarded, so a request that fails and returns null counts as
    // well. The other allocating wrappers do the same.
    ++allocationCount;
    return originalMalloc(size);
}
void* MVX_CDECL CountedNew(std::size_t size) {
    ++allocationCount;
    return originalNew(size);
}
void* MVX_CDECL CountedNewArray(std::size_t size) {
    ++allocationCount;
    return originalNewArray(size);
}
void* MVX_CDECL CountedCalloc(std::size_t count, std::size_t size) {
    ++allocationCount;
    return originalCalloc(count, size);
}
void* MVX_CDECL CountedRealloc(void* block, std::size_t size) {
    // A resize adds one allocation and no release, even if the block moves, so allocations minus
    // releases is not the number of live blocks once the module reallocates.
    ++allocationCount;
    return originalRealloc(block, size);
}
void MVX_CDECL CountedFree(void* block) {
    // Freeing null is legal and gives nothing back, so it is forwarded but not counted. Otherwise
    // harmless calls would make the releases outnumber the allocations.
    if (block != nullptr) {
        ++releaseCount;
    }
    originalFree(block);
}
void MVX_CDECL CountedDelete(void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    originalDelete(block);
}
void MVX_CDECL CountedDeleteArray(void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    originalDeleteArray(block);
}
// The system's heap functions are stdcall and the C runtime's are cdecl. A wrapper must have the
// convention of the function it replaces, because the module's call sites were compiled for it and
// a mismatch would unbalance their stack.
void* MVX_STDCALL CountedHeapAlloc(Handle heap, Word flags, std::size_t size) {
    ++allocationCount;
    return originalHeapAlloc(heap, flags, size);
}
void* MVX_STDCALL CountedHeapReAlloc(Handle heap, Word flags, void* block, std::size_t size) {
    ++allocationCount;
    return originalHeapReAlloc(heap, flags, block, size);
}
std::int32_t MVX_STDCALL CountedHeapFree(Handle heap, Word flags, void* block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    return originalHeapFree(heap, flags, block);
}
Handle MVX_STDCALL CountedLocalAlloc(std::uint32_t flags, std::size_t size) {
    ++allocationCount;
    return originalLocalAlloc(flags, size);
}
Handle MVX_STDCALL CountedLocalFree(Handle block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    return originalLocalFree(block);
}
Handle MVX_STDCALL CountedGlobalAlloc(std::uint32_t flags, std::size_t size) {
    ++allocationCount;
    return originalGlobalAlloc(flags, size);
}
Handle MVX_STDCALL CountedGlobalFree(Handle block) {
    if (block != nullptr) {
        ++releaseCount;
    }
    return originalGlobalFree(block);
}

// Ties an import name to its wrapper and to the place where the wrapper looks for the real
// function. Uninstall reads the same place to put the slot back.
struct Hook {
    const char* name;
    void* replacement;
    void** original;
};

// Names are compared exactly, and the DLL they come from is not looked at. The decorated entries
// are the 32-bit Microsoft spellings of operator new, new[], delete and delete[]. A new allocator
// needs a wrapper, an original pointer and a row here.
const Hook hooks[] = {
    {"malloc", reinterpret_cast<void*>(&CountedMalloc), reinterpret_cast<void**>(&originalMalloc)},
    {"calloc", reinterpret_cast<void*>(&CountedCalloc), reinterpret_cast<void**>(&originalCalloc)},
    {"realloc", reinterpret_cast<void*>(&CountedRealloc),
     reinterpret_cast<void**>(&originalRealloc)},
    {"free", reinterpret_cast<void*>(&CountedFree), reinterpret_cast<void**>(&originalFree)},
    {"??2@YAPAXI@Z", reinterpret_cast<void*>(&CountedNew), reinterpret_cast<void**>(&originalNew)},
    {"??_U@YAPAXI@Z", reinterpret_cast<void*>(&CountedNewArray),
     reinterpret_cast<void**>(&originalNewArray)},
    {"??3@YAXPAX@Z", reinterpret_cast<void*>(&CountedDelete),
     reinterpret_cast<void**>(&originalDelete)},
    {"??_V@YAXPAX@Z", reinterpret_cast<void*>(&CountedDeleteArray),
     reinterpret_cast<void**>(&originalDeleteArray)},
    {"HeapAlloc", reinterpret_cast<void*>(&CountedHeapAlloc),
     reinterpret_cast<void**>(&originalHeapAlloc)},
    {"HeapReAlloc", reinterpret_cast<void*>(&CountedHeapReAlloc),
     reinterpret_cast<void**>(&originalHeapReAlloc)},
    {"HeapFree", reinterpret_cast<void*>(&CountedHeapFree),
     reinterpret_cast<void**>(&originalHeapFree)},
    {"LocalAlloc", reinterpret_cast<void*>(&CountedLocalAlloc),
     reinterpret_cast<void**>(&originalLocalAlloc)},
    {"LocalFree", reinterpret_cast<void*>(&CountedLocalFree),
     reinterpret_cast<void**>(&originalLocalFree)},
    {"GlobalAlloc", reinterpret_cast<void*>(&CountedGlobalAlloc),
     reinterpret_cast<void**>(&originalGlobalAlloc)},
    {"GlobalFree", reinterpret_cast<void*>(&CountedGlobalFree),
     reinterpret_cast<void**>(&originalGlobalFree)},
};

// Visits every by-name import entry of the module: (name, import slot).
template <typename Visit>
void ForEachImport(platform::ModuleHandle module, Visit visit) {
    namespace pe = platform::pe;
    // Without readable headers or an import directory there is nothing to visit, so Install then
    // returns 0 instead of failing.
    const pe::NtHeaders32* nt = pe::NtHeaders(module);
    if (nt == nullptr) {
        return;
    }
    const pe::DataDirectory& directory = nt->optional.directories[pe::DirectoryImport];
    if (directory.rva == 0) {
        return;
    }
    // The descriptors have no count: the array ends at the entry whose DLL name is zero.
    for (auto* descriptor = pe::AtRva<pe::ImportDescriptor>(module, directory.rva);
         descriptor->dllNameRva != 0; ++descriptor) {
        const std::uint32_t namesRva =
            descriptor->namesRva != 0 ? descriptor->namesRva : descriptor->slotsRva;
        // Two parallel arrays: entry i of names tells which function the loader has bound into
        // entry i of slots. A zero name entry ends both.
        const auto* names = pe::AtRva<std::uint32_t>(module, namesRva);
        auto* slots = pe::AtRva<void*>(module, descriptor->slotsRva);
        for (; *names != 0; ++names, ++slots) {
            // An import by ordinal has no name to compare. The loop header still moves both
            // pointers on, so names and slots stay paired after the skip.
            if ((*names & pe::ImportByOrdinal) != 0) {
                continue;
            }
            // A name entry: a 16-bit hint, then the name.
            visit(pe::AtRva<const char>(module, *names + 2), slots);
        }
    }
}

} // namespace

// The walk reads the module's headers again, so a module that is still hooked must stay loaded
// until the counter is destroyed or Uninstall has run.
AllocationCounter::~AllocationCounter() {
    Uninstall();
}

int AllocationCounter::Install(platform::ModuleHandle module) {
    // Restores whatever this counter hooked before and sets the count and names back to empty, so
    // the result covers the new module alone.
    Uninstall();
    module_ = module;
    // A slot that already holds the wrapper is passed over. Saving it as the original would make
    // the wrapper call itself without end.
    ForEachImport(module, [this](const char* name, void** slot) {
        for (const Hook& hook : hooks) {
            if (std::strcmp(name, hook.name) == 0 && *slot != hook.replacement) {
                *hook.original = *slot;
                // The original is saved before the slot changes, since the wrapper may be entered
                // from then on. An entry that cannot be written is left out of both the count and
                // the names.
                if (platform::WriteImageWord(slot, hook.replacement)) {
                    ++hooked_;
                    names_ += (names_.empty() ? "" : ", ");
                    names_ += name;
                }
            }
        }
    });
    return hooked_;
}

void AllocationCounter::Uninstall() {
    if (module_ == nullptr) {
        return;
    }
    // The imports are walked again rather than remembered. Only a slot that still holds the
    // wrapper is restored, so one that something else has changed since is left alone.
    ForEachImport(module_, [](const char* name, void** slot) {
        for (const Hook& hook : hooks) {
            if (std::strcmp(name, hook.name) == 0 && *slot == hook.replacement) {
                platform::WriteImageWord(slot, *hook.original);
            }
        }
    });
    // A null module marks the counter as not installed, which makes a second Uninstall, or the
    // destructor after it, do nothing.
    module_ = nullptr;
    hooked_ = 0;
    names_.clear();
}

long AllocationCounter::Allocations() {
    return allocationCount;
}

long AllocationCounter::Releases() {
    return releaseCount;
}

} // namespace orvant::mvxhost::module_calls
