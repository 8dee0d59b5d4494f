// The line movement: an object travels along a straight line between two points and bounces
// back (or stops) at each end. A second, small movement module written to the host's contract
// alone, so that `mvxhost validate` can show its contract suite holds for a module of another
// kind. Built as the real module is (clang for the MSVC ABI, lld-link, no C runtime start-up,
// msvcrt.dll and user32.dll its only imports); its exports are __stdcall, by plain name
// (line-movement.def). Built once more with LINE_PLANTED_FAULT, where a rare action parameter
// spoils the next position, for the check that a random failure replays alone, and where the
// speed set to its maximum writes past the host's property value.
#include "host_interface/host_object.h"
#include "host_interface/host_routines.h"
#include "host_interface/property_sheet.h"
#include "line_texts.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <windows.h>

namespace {

using Word = std::uint32_t;

constexpr Word LineMvtId = 0x31454E4C;    // "LNE1" read least significant byte first
constexpr Word DwordClassId = 0x44575244; // "DWRD"

// Property identifiers of the line's sheet.
enum : Word {
    PropLineFolder = 0x61000,
    PropMoveAtStart,
    PropStartX,
    PropStartY,
    PropEndX,
    PropEndY,
    PropSpeed,
    PropAtEnd,
};

// Speed and progress are in thousandths of the line.
constexpr std::int32_t LineLength = 1000;
enum : std::int32_t { AtEndBounce = 0, AtEndStop = 1 };

// Action codes: set and get the speed, set what happens at an end, read the progress.
enum : std::int32_t {
    ActionSetSpeed = 4100,
    ActionGetSpeed = 4101,
    ActionSetAtEnd = 4102,
    ActionGetProgress = 4103,
};

// The stored record: a version byte, four points' words, the speed, then one byte each for what
// happens at an end and the flags (bit 0: move at start). 23 bytes, little-endian.
constexpr Word RecordVersion = 1;
constexpr Word RecordSize = 23;

struct Settings {
    std::int32_t startX = 100;
    std::int32_t startY = 100;
    std::int32_t endX = 300;
    std::int32_t endY = 200;
    std::int32_t speed = 10;
    std::uint8_t atEnd = AtEndBounce;
    std::uint8_t flags = 1;
};

bool SameSettings(const Settings& a, const Settings& b) {
    return a.startX == b.startX && a.startY == b.startY && a.endX == b.endX && a.endY == b.endY &&
           a.speed == b.speed && a.atEnd == b.atEnd && a.flags == b.flags;
}

void* moduleHandle = nullptr;

// One row of the table the sheet shows, and its parameter blocks.
struct PropRow {
    Word propId;
    Word nameId;
    Word infoId;
    Word type;
    Word options;
    const void* param;
};
constexpr Word TypeList = 7;
constexpr Word TypeCheckBox = 10;
constexpr Word TypeNumber = 12;
constexpr Word TypeFolder = 14;
const std::int32_t pointRange[2] = {-16000, 16000};
const std::int32_t speedRange[2] = {0, LineLength};
const Word atEndItems[4] = {0, TEXT_BOUNCE, TEXT_STOP, 0};
const PropRow propTable[] = {
    {PropLineFolder, TEXT_LINE_FOLDER, TEXT_LINE_FOLDER_INFO, TypeFolder, 0, nullptr},
    {PropMoveAtStart, TEXT_MOVE_AT_START, TEXT_MOVE_AT_START_INFO, TypeCheckBox, 1, nullptr},
    {PropStartX, TEXT_START_X, TEXT_START_X_INFO, TypeNumber, 4, pointRange},
    {PropStartY, TEXT_START_Y, TEXT_START_Y_INFO, TypeNumber, 4, pointRange},
    {PropEndX, TEXT_END_X, TEXT_END_X_INFO, TypeNumber, 4, pointRange},
    {PropEndY, TEXT_END_Y, TEXT_END_Y_INFO, TypeNumber, 4, pointRange},
    {PropSpeed, TEXT_SPEED, TEXT_SPEED_INFO, TypeNumber, 4, speedRange},
    {PropAtEnd, TEXT_AT_END, TEXT_AT_END_INFO, TypeList, 0, atEndItems},
    {0, 0, 0, 0, 0, nullptr},
};

// The field a number or list property names, or null.
std::int32_t* FieldOf(Settings& settings, Word propId) {
    switch (propId) {
    case PropStartX:
        return &settings.startX;
    case PropStartY:
        return &settings.startY;
    case PropEndX:
        return &settings.endX;
    case PropEndY:
        return &settings.endY;
    case PropSpeed:
        return &settings.speed;
    default:
        return nullptr;
    }
}

template <typename T>
T* Allocate() {
    return static_cast<T*>(std::malloc(sizeof(T)));
}

// Operations that take `Words` argument words and return `Result`: the positions the host calls
// that this movement has nothing to do for.
template <Word Result>
Word __attribute__((thiscall)) Answer0(void* /*unused*/) {
    return Result;
}
template <Word Result>
Word __attribute__((thiscall)) Answer1(void* /*unused*/, Word /*unused*/) {
    return Result;
}
template <Word Result>
Word __attribute__((thiscall)) Answer2(void* /*unused*/, Word /*unused*/, Word /*unused*/) {
    return Result;
}
template <Word Result>
Word __attribute__((thiscall))
Answer3(void* /*unused*/, Word /*unused*/, Word /*unused*/, Word /*unused*/) {
    return Result;
}

void* __attribute__((thiscall)) Destroy(void* self, Word flags) {
    if ((flags & 1) != 0) {
        std::free(self);
    }
    return self;
}
void __attribute__((thiscall)) DeleteObject(void* self) {
    std::free(self);
}

// ---- Property values: a PropDword the module makes for GetPropertyValue.

struct DwordValue {
    const void* const* table = nullptr;
    std::int32_t value = 0;
};
extern const void* const dwordTable[5];

DwordValue* NewDword(std::int32_t value) {
    auto* made = Allocate<DwordValue>();
    if (made != nullptr) {
        made->table = dwordTable;
        made->value = value;
    }
    return made;
}
// The class of any value, as its own table answers.
Word ClassOf(const void* value) {
    using ClassFn = Word(__attribute__((thiscall))*)(const void*);
    const void* const* table = *static_cast<const void* const* const*>(value);
    return reinterpret_cast<ClassFn>(const_cast<void*>(table[4]))(value);
}
void* __attribute__((thiscall)) CopyDword(DwordValue* self) {
    return NewDword(self->value);
}
Word __attribute__((thiscall)) DwordEqual(DwordValue* self, const void* other) {
    return other != nullptr && ClassOf(other) == DwordClassId &&
                   static_cast<const DwordValue*>(other)->value == self->value
               ? 1
               : 0;
}
const void* const dwordTable[5] = {
    reinterpret_cast<const void*>(&Destroy),
    reinterpret_cast<const void*>(&DeleteObject),
    reinterpret_cast<const void*>(&CopyDword),
    reinterpret_cast<const void*>(&DwordEqual),
    reinterpret_cast<const void*>(&Answer0<DwordClassId>),
};

// ---- The definition.

struct LineMvt {
    const void* const* table = nullptr;
    Settings settings;
};
extern const void* const definitionTable[26];

LineMvt* NewDefinition(const Settings& settings) {
    auto* made = Allocate<LineMvt>();
    if (made != nullptr) {
        made->table = definitionTable;
        made->settings = settings;
    }
    return made;
}

void* __attribute__((thiscall)) ModuleInstance(LineMvt* /*unused*/) {
    return moduleHandle;
}
void* __attribute__((thiscall)) Clone(LineMvt* self) {
    return NewDefinition(self->settings);
}
Word __attribute__((thiscall)) IsEqual(LineMvt* self, const LineMvt* other) {
    return other != nullptr && SameSettings(self->settings, other->settings) ? 1 : 0;
}
void __attribute__((thiscall))
InsertProperties(LineMvt* /*unused*/, orvant::PropertySheet* sheet, Word /*unused*/) {
    sheet->InsertProps(reinterpret_cast<const orvant::PropEntry*>(propTable));
}
void __attribute__((thiscall)) RemoveProperties(LineMvt* /*unused*/, orvant::PropertySheet* sheet) {
    sheet->RemoveProps(reinterpret_cast<const orvant::PropEntry*>(propTable));
}
void* __attribute__((thiscall)) GetPropertyValue(LineMvt* self, Word /*unused*/, Word propId) {
    if (propId == PropAtEnd) {
        return NewDword(self->settings.atEnd);
    }
    const std::int32_t* field = FieldOf(self->settings, propId);
    return field == nullptr ? nullptr : NewDword(*field);
}
void __attribute__((thiscall))
SetPropertyValue(LineMvt* self, Word /*unused*/, Word propId, const void* value) {
    if (value == nullptr || ClassOf(value) != DwordClassId) {
        return;
    }
    const std::int32_t number = static_cast<const DwordValue*>(value)->value;
#if defined(LINE_PLANTED_FAULT)
    if (propId == PropSpeed && number == LineLength) {
        // Full speed marked in the host's value, one word past its end.
        static_cast<std::int32_t*>(const_cast<void*>(value))[2] = 1;
    }
#endif
    if (propId == PropAtEnd) {
        self->settings.atEnd = static_cast<std::uint8_t>(number);
    } else if (std::int32_t* field = FieldOf(self->settings, propId)) {
        *field = number;
    }
}
Word __attribute__((thiscall)) GetPropertyCheck(LineMvt* self, Word /*unused*/, Word propId) {
    return propId == PropMoveAtStart ? (self->settings.flags & 1u) : 0;
}
void __attribute__((thiscall))
SetPropertyCheck(LineMvt* self, Word /*unused*/, Word propId, Word state) {
    if (propId == PropMoveAtStart) {
        self->settings.flags =
            static_cast<std::uint8_t>((self->settings.flags & ~1u) | (state != 0 ? 1u : 0u));
    }
}
Word __attribute__((thiscall)) MovesAtStart(LineMvt* self) {
    return self->settings.flags & 1u;
}

void PutWord(std::uint8_t* bytes, std::int32_t value) {
    std::memcpy(bytes, &value, 4);
}
std::int32_t WordAt(const std::uint8_t* bytes) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}
Word __attribute__((thiscall))
Load(LineMvt* self, const std::uint8_t* bytes, Word size, Word /*unused*/) {
    if (size != RecordSize || bytes == nullptr || bytes[0] != RecordVersion) {
        return 0;
    }
    Settings& s = self->settings;
    s.startX = WordAt(bytes + 1);
    s.startY = WordAt(bytes + 5);
    s.endX = WordAt(bytes + 9);
    s.endY = WordAt(bytes + 13);
    s.speed = WordAt(bytes + 17);
    s.atEnd = bytes[21];
    s.flags = bytes[22];
    return 1;
}
Word __attribute__((thiscall))
Save(LineMvt* self, std::uint8_t* bytes, Word* size, Word /*unused*/) {
    *size = RecordSize;
    if (bytes != nullptr) {
        const Settings& s = self->settings;
        bytes[0] = RecordVersion;
        PutWord(bytes + 1, s.startX);
        PutWord(bytes + 5, s.startY);
        PutWord(bytes + 9, s.endX);
        PutWord(bytes + 13, s.endY);
        PutWord(bytes + 17, s.speed);
        bytes[21] = s.atEnd;
        bytes[22] = s.flags;
    }
    return 1;
}
void* __attribute__((thiscall)) CreateRunMvt(LineMvt* self);

const void* const definitionTable[26] = {
    reinterpret_cast<const void*>(&Destroy),          // 1
    reinterpret_cast<const void*>(&Answer0<0>),       // 2
    reinterpret_cast<const void*>(&DeleteObject),     // 3
    reinterpret_cast<const void*>(&ModuleInstance),   // 4
    reinterpret_cast<const void*>(&Answer2<0>),       // 5
    reinterpret_cast<const void*>(&Clone),            // 6
    reinterpret_cast<const void*>(&IsEqual),          // 7
    reinterpret_cast<const void*>(&Answer0<1>),       // 8
    reinterpret_cast<const void*>(&InsertProperties), // 9
    reinterpret_cast<const void*>(&RemoveProperties), // 10
    reinterpret_cast<const void*>(&GetPropertyValue), // 11
    reinterpret_cast<const void*>(&SetPropertyValue), // 12
    reinterpret_cast<const void*>(&GetPropertyCheck), // 13
    reinterpret_cast<const void*>(&SetPropertyCheck), // 14
    reinterpret_cast<const void*>(&Answer2<1>),       // 15
    reinterpret_cast<const void*>(&Answer2<0>),       // 16
    reinterpret_cast<const void*>(&Answer2<0>),       // 17
    reinterpret_cast<const void*>(&Answer3<0>),       // 18
    reinterpret_cast<const void*>(&Answer1<0>),       // 19 AcceptsCode: none
    reinterpret_cast<const void*>(&Answer0<0>),       // 20
    reinterpret_cast<const void*>(&Answer1<0>),       // 21
    reinterpret_cast<const void*>(&MovesAtStart),     // 22
    reinterpret_cast<const void*>(&Answer0<0>),       // 23
    reinterpret_cast<const void*>(&Load),             // 24
    reinterpret_cast<const void*>(&Save),             // 25
    reinterpret_cast<const void*>(&CreateRunMvt),     // 26
};

// ---- The runtime movement.

struct LineRunMvt {
    const void* const* table = nullptr;
    Settings settings;
    std::int32_t progress = 0;  // 0 at the start point, LineLength at the end point
    std::int32_t direction = 1; // +1 towards the end point, -1 back
    std::int32_t moving = 0;
    std::int32_t spoiled = 0; // the planted fault's mark
};
extern const void* const runTable[27];

void* __attribute__((thiscall)) CreateRunMvt(LineMvt* /*unused*/) {
    auto* made = Allocate<LineRunMvt>();
    if (made != nullptr) {
        made->table = runTable;
        made->settings = Settings();
        made->progress = 0;
        made->direction = 1;
        made->moving = 0;
        made->spoiled = 0;
    }
    return made;
}
void __attribute__((thiscall))
Initialize(LineRunMvt* self, const LineMvt* definition, orvant::HostObject* /*unused*/) {
    self->settings = definition->settings;
    self->progress = 0;
    self->direction = 1;
    self->moving = definition->settings.flags == 1 ? 1 : 0;
    self->spoiled = 0;
}
// A point on the line, in 32-bit pixels, wrapping as the host's fields do.
std::int32_t Along(std::int32_t from, std::int32_t to, std::int32_t progress) {
    // In 32 bits alone (the module has no C runtime's 64-bit division): the span's whole
    // thousandths, then its remainder's share.
    const auto span = static_cast<std::int32_t>(static_cast<std::uint32_t>(to) -
                                                static_cast<std::uint32_t>(from));
    const std::int32_t thousandths = span / LineLength;
    const std::int32_t rest = span % LineLength;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) +
                                     static_cast<std::uint32_t>(thousandths) *
                                         static_cast<std::uint32_t>(progress) +
                                     static_cast<std::uint32_t>(rest * progress / LineLength));
}
Word __attribute__((thiscall)) Move(LineRunMvt* self, orvant::HostObject* object) {
    if (self->moving != 0) {
        const std::int32_t speed =
            self->settings.speed < 0
                ? 0
                : (self->settings.speed > LineLength ? LineLength : self->settings.speed);
        std::int32_t next = self->progress + self->direction * speed;
        if (next > LineLength || next < 0) {
            const std::int32_t edge = next > LineLength ? LineLength : 0;
            if (self->settings.atEnd == AtEndStop) {
                next = edge;
                self->moving = 0;
            } else {
                next = 2 * edge - next;
                self->direction = -self->direction;
            }
        }
        self->progress = next;
        object->x = Along(self->settings.startX, self->settings.endX, next);
        object->y = Along(self->settings.startY, self->settings.endY, next);
#if defined(LINE_PLANTED_FAULT)
        if (self->spoiled != 0) {
            object->x = INT32_MIN; // what a NaN leaves
        }
#endif
    }
    object->routines->ReportMotion(object, self->moving);
    object->routines->CompleteStep(object);
    return static_cast<Word>(self->moving);
}
// Moves both points so that the object's place on the line is (x, y).
void __attribute__((thiscall))
SetPosition(LineRunMvt* self, orvant::HostObject* /*unused*/, std::int32_t x, std::int32_t y) {
    Settings& s = self->settings;
    const std::int32_t dx = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(x) -
        static_cast<std::uint32_t>(Along(s.startX, s.endX, self->progress)));
    const std::int32_t dy = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(y) -
        static_cast<std::uint32_t>(Along(s.startY, s.endY, self->progress)));
    s.startX = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.startX) +
                                         static_cast<std::uint32_t>(dx));
    s.endX = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.endX) +
                                       static_cast<std::uint32_t>(dx));
    s.startY = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.startY) +
                                         static_cast<std::uint32_t>(dy));
    s.endY = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.endY) +
                                       static_cast<std::uint32_t>(dy));
}
void __attribute__((thiscall))
SetXPosition(LineRunMvt* self, orvant::HostObject* object, std::int32_t x) {
    SetPosition(self, object, x, Along(self->settings.startY, self->settings.endY, self->progress));
}
void __attribute__((thiscall))
SetYPosition(LineRunMvt* self, orvant::HostObject* object, std::int32_t y) {
    SetPosition(self, object, Along(self->settings.startX, self->settings.endX, self->progress), y);
}
void __attribute__((thiscall))
Stop(LineRunMvt* self, orvant::HostObject* /*unused*/, Word /*unused*/) {
    self->moving = 0;
}
void __attribute__((thiscall)) Reverse(LineRunMvt* self, orvant::HostObject* /*unused*/) {
    self->direction = -self->direction;
}
void __attribute__((thiscall)) Start(LineRunMvt* self, orvant::HostObject* /*unused*/) {
    self->moving = 1;
}
std::int32_t Clamped(std::int32_t speed) {
    return speed < 0 ? 0 : (speed > LineLength ? LineLength : speed);
}
void __attribute__((thiscall))
SetSpeed(LineRunMvt* self, orvant::HostObject* /*unused*/, std::int32_t speed) {
    self->settings.speed = Clamped(speed);
}
Word __attribute__((thiscall)) GetSpeed(LineRunMvt* self, orvant::HostObject* /*unused*/) {
    return static_cast<Word>(self->settings.speed);
}
Word __attribute__((thiscall)) Action(LineRunMvt* self, orvant::HostObject* /*unused*/,
                                      std::int32_t code, std::int32_t parameter) {
#if defined(LINE_PLANTED_FAULT)
    if ((parameter & 0xFF) == 0x5A) {
        self->spoiled = 1;
    }
#endif
    switch (code) {
    case ActionSetSpeed:
        self->settings.speed = Clamped(parameter);
        return 0;
    case ActionGetSpeed:
        return static_cast<Word>(self->settings.speed);
    case ActionSetAtEnd:
        if (parameter == AtEndBounce || parameter == AtEndStop) {
            self->settings.atEnd = static_cast<std::uint8_t>(parameter);
        }
        return 0;
    case ActionGetProgress:
        return static_cast<Word>(self->progress);
    default:
        return 0;
    }
}
void __attribute__((thiscall)) Reset(LineRunMvt* self, orvant::HostObject* /*unused*/) {
    self->progress = 0;
    self->direction = 1;
}

const void* const runTable[27] = {
    reinterpret_cast<const void*>(&Destroy),      // 1
    reinterpret_cast<const void*>(&Initialize),   // 2
    reinterpret_cast<const void*>(&DeleteObject), // 3
    reinterpret_cast<const void*>(&Answer0<1>),   // 4
    reinterpret_cast<const void*>(&Move),         // 5
    reinterpret_cast<const void*>(&SetPosition),  // 6
    reinterpret_cast<const void*>(&SetXPosition), // 7
    reinterpret_cast<const void*>(&SetYPosition), // 8
    reinterpret_cast<const void*>(&Stop),         // 9
    reinterpret_cast<const void*>(&Answer2<0>),   // 10
    reinterpret_cast<const void*>(&Reverse),      // 11
    reinterpret_cast<const void*>(&Start),        // 12
    reinterpret_cast<const void*>(&SetSpeed),     // 13
    reinterpret_cast<const void*>(&Answer2<0>),   // 14
    reinterpret_cast<const void*>(&Answer2<0>),   // 15
    reinterpret_cast<const void*>(&Answer2<0>),   // 16
    reinterpret_cast<const void*>(&Answer2<0>),   // 17
    reinterpret_cast<const void*>(&Answer2<0>),   // 18
    reinterpret_cast<const void*>(&Answer2<0>),   // 19
    reinterpret_cast<const void*>(&Answer2<0>),   // 20
    reinterpret_cast<const void*>(&Answer3<0>),   // 21
    reinterpret_cast<const void*>(&Action),       // 22
    reinterpret_cast<const void*>(&GetSpeed),     // 23
    reinterpret_cast<const void*>(&Answer1<0>),   // 24
    reinterpret_cast<const void*>(&Answer1<0>),   // 25
    reinterpret_cast<const void*>(&Answer1<0>),   // 26
    reinterpret_cast<const void*>(&Reset),        // 27
};

} // namespace

extern "C" {

std::int32_t __stdcall DllMain(void* module, std::uint32_t /*unused*/, void* /*unused*/) {
    moduleHandle = module;
    return 1;
}

std::int32_t __stdcall GetNumberOfMvts() {
    return 1;
}

void __stdcall GetMvtName(std::int32_t index, char* buffer, std::int32_t size) {
    if (index == 0 && buffer != nullptr && size > 0) {
        LoadStringA(static_cast<HINSTANCE>(moduleHandle), TEXT_NAME, buffer, size);
    }
}

std::uint32_t __stdcall GetMvtID(std::int32_t index) {
    return index == 0 ? LineMvtId : 0u;
}

void* __stdcall GetMvtIcon(std::int32_t index) {
    return index == 0 ? LoadIconA(static_cast<HINSTANCE>(moduleHandle), MAKEINTRESOURCEA(TEXT_ICON))
                      : nullptr;
}

void* __stdcall CreateMvt(std::uint32_t identifier) {
    return identifier == LineMvtId ? NewDefinition(Settings()) : nullptr;
}
}
