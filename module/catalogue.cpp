// The catalogue's five exports: the one movement's count, name, identifier, icon and definition.
#include "module/catalogue.h"

#include "definition/circular_mvt.h"
#include "resources/product.h"
#include "services/module_instance.h"

extern "C" {

std::int32_t WINAPI GetNumberOfMvts() {
    return 1;
}

void WINAPI GetMvtName(std::int32_t index, char* buffer, std::int32_t size) {
    if (index == 0) {
        // DllMain must have stored the handle by now: with a null one the system would search the
        // host executable's strings instead.
        LoadStringA(orvant::ModuleInstance, RESOURCE_STRING_MOVEMENT_NAME, buffer, size);
    }
}

std::uint32_t WINAPI GetMvtID(std::int32_t index) {
    return index == 0 ? orvant::CircularMvtId : 0;
}

HICON WINAPI GetMvtIcon(std::int32_t index) {
    if (index != 0) {
        return nullptr;
    }
    // The macro passes the number 101 in the form of a name pointer.
    return LoadIconA(orvant::ModuleInstance, MAKEINTRESOURCEA(RESOURCE_ICON_MOVEMENT));
}

orvant::MvtBase* WINAPI CreateMvt(std::uint32_t identifier) {
    if (identifier != orvant::CircularMvtId) {
        return nullptr;
    }
    // The caller receives the definition through its MvtBase interface and takes ownership.
    return new orvant::CircularMvt();
}
}
