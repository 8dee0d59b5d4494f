// The module's entry routine: its answers to the loader and the module handle it keeps.
#include "module/entry.h"
#include "services/module_instance.h"

#include <gtest/gtest.h>

namespace orvant {
namespace {

// Restores the module's handle after a test has played the loader.
class EntryRoutine : public ::testing::Test {
protected:
    void TearDown() override { ModuleInstance = saved_; }

private:
    HINSTANCE saved_ = ModuleInstance;
};

TEST_F(EntryRoutine, AnswersOneForEveryNotificationAndKeepsTheHandleFromAttachAlone) {
    const HINSTANCE handle = NativeModuleHandle();
    ModuleInstance = nullptr;

    struct Case {
        DWORD reason;
        HINSTANCE expected;
    };
    const Case cases[] = {
        {DLL_PROCESS_DETACH, nullptr},
        {DLL_THREAD_ATTACH, nullptr},
        {DLL_THREAD_DETACH, nullptr},
        {DLL_PROCESS_ATTACH, handle},
        // Detach clears nothing.
        {DLL_PROCESS_DETACH, handle},
        {DLL_THREAD_ATTACH, handle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DllMain(handle, c.reason, nullptr), 1) << "reason " << c.reason;
        EXPECT_EQ(ModuleInstance, c.expected) << "reason " << c.reason;
    }
}

TEST_F(EntryRoutine, OnlyAttachReplacesTheHandle) {
    const HINSTANCE handle = NativeModuleHandle();
    DllMain(handle, DLL_PROCESS_ATTACH, nullptr);
    const auto* other = reinterpret_cast<HINSTANCE>(reinterpret_cast<std::uintptr_t>(handle) + 16);
    for (DWORD reason : {DWORD{0}, DWORD{2}, DWORD{3}, DWORD{4}}) {
        DllMain(other, reason, nullptr);
        EXPECT_EQ(ModuleInstance, handle) << "reason " << reason;
    }
}

} // namespace
} // namespace orvant
