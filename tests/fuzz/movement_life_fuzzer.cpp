// A movement's life from arbitrary bytes: the host edits a definition through the property
// sheet's operations and the stored record, then runs one object with it through Initialize,
// Move, the control operations and the action codes, with arbitrary arguments. Each operation
// is checked against what the rules give from the state read just before it: every result,
// position and field, the host's calls, the object's fields that are the host's alone, and that
// nothing is allocated once the runtime movement exists.
#include "definition/circular_mvt.h"
#include "definition/prop_data.h"
#include "definition/prop_dword.h"
#include "definition/property_ids.h"
#include "definition/property_table.h"
#include "definition/property_texts.h"
#include "host_interface/host_object.h"
#include "host_interface/host_routines.h"
#include "host_interface/property_sheet.h"
#include "module/catalogue.h"
#include "runtime/circular_run_mvt.h"
#include "tests/fuzz/expected_runtime.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/test_memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace orvant::fuzz {
namespace {

// Bounds on one input's work, so that every input runs in a few milliseconds.
constexpr int MaxEdits = 256;
constexpr int MaxRuntimeOperations = 1024;
// Only the loops of repeated moves stop at this count. Single moves add to it but are bounded by
// MaxRuntimeOperations alone.
constexpr int MaxSteps = 4096;

// ---- The host's side: its routines, its object record and its property sheet.

struct HostCall {
    bool completesStep; // false: ReportMotion
    const HostObject* object;
    // Recorded as 0 for CompleteStep, which is given no such value.
    std::int32_t moving;
};

constexpr std::size_t MaxHostCalls = 4;
// Kept outside Host because the routines are plain functions that receive only the object.
// Run::Before clears the count ahead of each operation.
HostCall hostCalls[MaxHostCalls];
std::size_t hostCallCount = 0;

void RecordHostCall(HostCall call) {
    if (hostCallCount < MaxHostCalls) {
        hostCalls[hostCallCount] = call;
    }
    // Counts on past the end of the array, so surplus calls still fail the comparison in
    // Run::Check although they are not stored.
    ++hostCallCount;
}

std::int32_t HOST_CALL RecordReportMotion(HostObject* object, std::int32_t moving) {
    RecordHostCall(HostCall{false, object, moving});
    // Neither 0 nor 1, so a Move that passed this answer on as its own would fail its check. The
    // -1 below serves in the same way.
    return 0x5EED;
}

std::int32_t HOST_CALL RecordCompleteStep(HostObject* object) {
    RecordHostCall(HostCall{true, object, 0});
    return -1;
}

// What fills the host's own parts of its object record; the movement must leave it there.
constexpr std::uint8_t HostByte = 0x3C;

// The object points at the routines member beside it, so a copied Host would hold a pointer into
// the original; copying is therefore deleted.
struct Host {
    HostRoutines routines{};
    HostObject object{};

    Host() {
        routines.ReportMotion = RecordReportMotion;
        routines.CompleteStep = RecordCompleteStep;
        // The whole record is filled before any field is set. Done the other way round, the fill
        // would wipe the routines pointer and the starting values.
        std::memset(&object, HostByte, sizeof object);
        object.routines = &routines;
        // Starting values that Initialize must leave in place for x and y, and replace for speed.
        object.x = 7;
        object.y = -7;
        object.speed = 12345;
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // x, y and speed are left out because the movement may write them; they are compared as part
    // of RunState instead.
    bool HostFieldsIntact() const {
        return object.routines == &routines && Filled(object.hostFieldsBeforeRoutines) &&
               Filled(object.hostFieldsBeforeX) && Filled(object.hostFieldsBeforeY) &&
               Filled(object.hostFieldsBeforeSpeed);
    }

private:
    // N is deduced from the array, so each field is checked over its full length whatever its
    // size.
    template <std::size_t N>
    static bool Filled(const std::uint8_t (&bytes)[N]) {
        for (std::uint8_t byte : bytes) {
            if (byte != HostByte) {
                return false;
            }
        }
        return true;
    }
};

// Keeps the last table passed each way and counts the calls, so that ShowProperties can tell one
// call from several. Calls to any other operation go into otherCalls, which must stay 0.
class RecordingSheet final : public PropertySheet {
public:
    void HostOperation1() override { ++otherCalls; }
    void InsertProps(const PropEntry* table) override {
        inserted = table;
        ++insertCalls;
    }
    void HostOperation3() override { ++otherCalls; }
    void HostOperation4() override { ++otherCalls; }
    void RemoveProps(const PropEntry* table) override {
        removed = table;
        ++removeCalls;
    }

    const PropEntry* inserted = nullptr;
    const PropEntry* removed = nullptr;
    int insertCalls = 0;
    int removeCalls = 0;
    int otherCalls = 0;
};

// ---- Editing the definition.

// Mostly the sheet's own identifiers and their neighbours, sometimes any word.
std::uint32_t ChoosePropId(FuzzInput& input) {
    const std::uint8_t choice = input.Byte();
    if (choice < 240) {
        // The remainder runs from 0 to 17, giving identifiers from one below PropGeneralFolder to
        // sixteen above it. The 16 remaining choices take an arbitrary word.
        return PropGeneralFolder - 1 + choice % 18u;
    }
    return input.Word();
}

// The setting a numeric or list property carries, as a pointer to its 32 bits; null for the
// headings, the check box, the texts and every unknown identifier.
void* MappedSetting(Settings& settings, std::uint32_t propId) {
    // The settings differ in signedness, so callers copy the 32 bits through the untyped pointer
    // with memcpy. PropMoveAtStart has no entry because it stands for one bit of the flags, not a
    // whole setting.
    switch (propId) {
    case PropCentreX:
        return &settings.centreX;
    case PropCentreY:
        return &settings.centreY;
    case PropRadius:
        return &settings.radius;
    case PropAngularVelocity:
        return &settings.angularVelocity;
    case PropStartAngle:
        return &settings.startAngle;
    case PropSpiralVelocity:
        return &settings.spiralVelocity;
    case PropMinSpiralRadius:
        return &settings.minSpiralRadius;
    case PropMaxSpiralRadius:
        return &settings.maxSpiralRadius;
    case PropOnCompletion:
        return &settings.onCompletion;
    default:
        return nullptr;
    }
}

// How the next allocation or two behave while a value or copy is made.
enum class Memory { Plenty, NoneAtAll, OnlyOneBlock };

// One choice in eight refuses all memory and one in eight allows a single block. An input that has
// run out reads 0 and so gets NoneAtAll.
Memory ChooseMemory(FuzzInput& input) {
    switch (input.Byte() % 8) {
    case 0:
        return Memory::NoneAtAll;
    case 1:
        return Memory::OnlyOneBlock;
    default:
        return Memory::Plenty;
    }
}

// The failure is built inside the caller's optional, so it lasts until the caller's block closes,
// and with Plenty none is built. The argument is how many allocations still succeed.
void ApplyMemory(std::optional<test::AllocationFailure>& failure, Memory memory) {
    if (memory == Memory::NoneAtAll) {
        failure.emplace(0);
    } else if (memory == Memory::OnlyOneBlock) {
        failure.emplace(1);
    }
}

// The host destroys a value or definition either way: through Delete or through position 1.
template <typename Object>
void Destroy(FuzzInput& input, Object* object) {
    if (input.Byte() % 2 == 0) {
        object->Delete();
    } else {
        // Callers pass pointers to base types, so this path relies on a virtual destructor.
        delete object;
    }
}

void LoadRecord(FuzzInput& input, CircularMvt& definition, Settings& expected) {
    // One version byte and ten words of four bytes: 1 + 4 * 10 = 41.
    std::uint8_t record[41];
    input.Fill(record, sizeof record);
    // Mostly a record of version 0, so that most loads are taken.
    if (input.Byte() % 4 != 0) {
        record[0] = 0;
    }
    // Read from the byte itself and not from the choice above, since an arbitrary first byte can
    // also be 0.
    const bool accepted = record[0] == 0;
    Require(definition.Load(record, sizeof record, input.Word()) == (accepted ? 1 : 0),
            "Load takes a 41-byte record exactly when its version is 0");
    // A refused record must change nothing: expected keeps its old settings, and EditDefinition
    // compares them with the definition.
    if (!accepted) {
        return;
    }
    std::uint32_t words[10];
    for (std::size_t i = 0; i < 10; ++i) {
        // Word i starts after the version byte: word 2, the radius, takes bytes 9 to 12. Putting
        // it together byte by byte, lowest first, gives the same value on any machine; 78 56 34 12
        // in hexadecimal reads as 0x12345678.
        const std::uint8_t* bytes = record + 1 + 4 * i;
        words[i] = static_cast<std::uint32_t>(bytes[0]) |
                   (static_cast<std::uint32_t>(bytes[1]) << 8) |
                   (static_cast<std::uint32_t>(bytes[2]) << 16) |
                   (static_cast<std::uint32_t>(bytes[3]) << 24);
    }
    // Record order: radius before startAngle, angularVelocity before spiralVelocity.
    void* inRecordOrder[10] = {&expected.centreX,         &expected.centreY,
                               &expected.radius,          &expected.startAngle,
                               &expected.minSpiralRadius, &expected.maxSpiralRadius,
                               &expected.flags,           &expected.onCompletion,
                               &expected.angularVelocity, &expected.spiralVelocity};
    for (std::size_t i = 0; i < 10; ++i) {
        // memcpy carries the bits unchanged into signed and unsigned settings alike.
        std::memcpy(inRecordOrder[i], &words[i], sizeof words[i]);
    }
}

void SetDwordValue(FuzzInput& input, CircularMvt& definition, Settings& expected) {
    const std::uint32_t propId = ChoosePropId(input);
    const std::int32_t bits = input.Argument();
    PropDword value(bits);
    // The first argument is an arbitrary word that the expected settings take no account of, so
    // the outcome must not depend on it. The other property calls are made in the same way.
    definition.SetPropertyValue(input.Word(), propId, &value);
    Require(value.value == bits, "SetPropertyValue leaves the caller's value alone");
    // For identifiers without a mapped setting expected stays as it was, so the comparison in
    // EditDefinition shows any write they cause.
    if (void* setting = MappedSetting(expected, propId)) {
        std::memcpy(setting, &bits, sizeof bits);
    }
}

// A text value or no value at all sets nothing.
void SetOtherValue(FuzzInput& input, CircularMvt& definition) {
    // No expected settings are passed in, since nothing may change; EditDefinition still compares
    // the definition afterwards.
    const std::uint32_t propId = ChoosePropId(input);
    if (input.Byte() % 2 == 0) {
        definition.SetPropertyValue(input.Word(), propId, nullptr);
        return;
    }
    std::uint8_t bytes[8];
    input.Fill(bytes, sizeof bytes);
    // The size runs from 0 to 8 and so never exceeds the buffer it describes.
    PropData text(input.Byte() % 9u, bytes);
    definition.SetPropertyValue(input.Word(), propId, &text);
}

void CheckText(const PropValue& value, const char* text, Memory memory) {
    // The class is confirmed first because the static_cast after it does no check of its own.
    Require(value.GetClassId() == PropDataClassId, "a text property reads as a PropData");
    const auto& data = static_cast<const PropData&>(value);
    // The single block went to the value object, leaving none for its buffer. The value must then
    // be empty, not missing.
    if (memory == Memory::OnlyOneBlock) {
        Require(data.size == 0 && data.data == nullptr, "a text without a buffer is empty");
        return;
    }
    // The terminator belongs to the size, so a text of five characters must report 6.
    const std::size_t withTerminator = std::strlen(text) + 1;
    Require(data.size == withTerminator && data.data != nullptr &&
                std::memcmp(data.data, text, withTerminator) == 0,
            "a text property reads as its text with the terminator");
}

void GetValue(FuzzInput& input, CircularMvt& definition, const Settings& expected) {
    const std::uint32_t propId = ChoosePropId(input);
    const Memory memory = ChooseMemory(input);
    PropValue* value = nullptr;
    {
        // The failure ends with this block, so the copy made further down has memory again.
        std::optional<test::AllocationFailure> failure;
        ApplyMemory(failure, memory);
        value = definition.GetPropertyValue(input.Word(), propId);
    }
    // Even an unknown identifier is answered with a newly allocated value, so null is the right
    // answer here for every identifier.
    if (memory == Memory::NoneAtAll) {
        Require(value == nullptr, "GetPropertyValue without memory gives null");
        return;
    }
    Require(value != nullptr, "GetPropertyValue gives a value");
    if (propId == PropAuthor) {
        CheckText(*value, AuthorName, memory);
    } else if (propId == PropVersion) {
        CheckText(*value, VersionText, memory);
    } else {
        // Reached with OnlyOneBlock too: a PropDword needs one block and must then be complete.
        Require(value->GetClassId() == PropDwordClassId, "other properties read as a PropDword");
        std::int32_t bits = 0;
        // A copy, because MappedSetting takes a reference it could write through and expected is
        // const here.
        Settings settings = expected;
        if (const void* setting = MappedSetting(settings, propId)) {
            std::memcpy(&bits, setting, sizeof bits);
        }
        Require(static_cast<const PropDword*>(value)->value == bits,
                "a PropDword carries its setting's 32 bits, 0 without one");
    }

    PropValue* copy = value->CreateCopy();
    // Equality is asked in both directions, as each side runs its own comparison.
    Require(copy != nullptr && copy->IsEqual(value) == 1 && value->IsEqual(copy) == 1,
            "a value's copy is equal to it");
    Require(value->IsEqual(nullptr) == 0, "no value equals null");
    // Copy and original are destroyed separately, so a buffer shared by the two would be released
    // twice.
    Destroy(input, copy);
    Destroy(input, value);
}

void SetCheck(FuzzInput& input, CircularMvt& definition, Settings& expected) {
    const std::uint32_t propId = ChoosePropId(input);
    const std::int32_t state = input.Argument();
    definition.SetPropertyCheck(input.Word(), propId, state);
    if (propId == PropMoveAtStart) {
        // Only bit 0 changes, and any state other than 0 sets it: flags 6 with state -1 become 7,
        // and with state 0 stay 6. With flags 7 the box reads as checked, yet ExpectedInitialize
        // starts the movement only for exactly 1.
        expected.flags = (expected.flags & ~1u) | (state != 0 ? 1u : 0u);
    }
}

void GetCheck(FuzzInput& input, CircularMvt& definition, const Settings& expected) {
    const std::uint32_t propId = ChoosePropId(input);
    const std::int32_t check = definition.GetPropertyCheck(input.Word(), propId);
    const std::int32_t wanted =
        propId == PropMoveAtStart ? static_cast<std::int32_t>(expected.flags & 1u) : 0;
    Require(check == wanted, "GetPropertyCheck gives bit 0 of the flags for the start flag only");
}

void CloneDefinition(FuzzInput& input, const CircularMvt& definition) {
    const Memory memory = ChooseMemory(input);
    MvtBase* copy = nullptr;
    {
        std::optional<test::AllocationFailure> failure;
        ApplyMemory(failure, memory);
        copy = definition.Clone();
    }
    // Only a total lack of memory may fail here; a clone has to manage with a single block.
    if (memory == Memory::NoneAtAll) {
        Require(copy == nullptr, "Clone without memory gives null");
        return;
    }
    Require(copy != nullptr, "Clone gives a copy");
    Require(copy->IsEqual(&definition) == 1 && definition.IsEqual(copy) == 1,
            "a clone is equal to its source");
    // Compares the settings directly, so the verdict does not rest on the definition's own
    // IsEqual.
    Require(SameSettings(SettingsOf(*static_cast<CircularMvt*>(copy)), SettingsOf(definition)),
            "a clone holds every setting of its source");
    Destroy(input, copy);
}

void ShowProperties(FuzzInput& input, CircularMvt& definition) {
    RecordingSheet sheet;
    definition.InsertProperties(&sheet, input.Word());
    definition.RemoveProperties(&sheet);
    // The pointers themselves are compared: the sheet must get PropertyTable, not a copy of it.
    Require(sheet.insertCalls == 1 && sheet.inserted == PropertyTable && sheet.removeCalls == 1 &&
                sheet.removed == PropertyTable && sheet.otherCalls == 0,
            "the sheet is handed the property table once and takes it back once");
}

// Edits until the input asks to run the movement or runs out.
void EditDefinition(FuzzInput& input, CircularMvt& definition) {
    for (int edit = 0; edit < MaxEdits && !input.Empty(); ++edit) {
        // Each round starts from the definition's present settings, and an editing step alters
        // expected only where its operation should. The comparison at the end therefore also
        // catches writes by operations that merely read.
        Settings expected = SettingsOf(definition);
        switch (input.Byte() % 10) {
        case 0:
            LoadRecord(input, definition, expected);
            break;
        case 1:
        case 2:
            SetDwordValue(input, definition, expected);
            break;
        case 3:
            SetOtherValue(input, definition);
            break;
        case 4:
            GetValue(input, definition, expected);
            break;
        case 5:
            SetCheck(input, definition, expected);
            break;
        case 6:
            GetCheck(input, definition, expected);
            break;
        case 7:
            CloneDefinition(input, definition);
            break;
        case 8:
            ShowProperties(input, definition);
            break;
        default:
            // Leaves the remaining bytes for the run. Otherwise the loop ends when the input is
            // empty or MaxEdits is reached.
            return;
        }
        Require(SameSettings(SettingsOf(definition), expected),
                "every edit changes exactly the settings it names");
    }
}

// ---- Running the movement.

// Mostly the seventeen codes and their two neighbours, sometimes any word.
std::int32_t ChooseActionCode(FuzzInput& input) {
    const std::uint8_t choice = input.Byte();
    if (choice < 228) {
        // 228 is 12 times 19, so the codes 2344 to 2362 come up equally often.
        return 2344 + choice % 19;
    }
    return input.Argument();
}

// Drives one movement and checks every operation in the same order: Before takes the state and
// clears the recorded calls, Expect stores the result worked out from it, the operation runs, and
// Check compares. Before must come ahead of the operation, or the expectation would be built on
// the changed state. Initialize has to be the first operation.
class Run {
public:
    Run(CircularRunMvt& movement, const CircularMvt& definition)
        : movement_(movement), definition_(definition), settings_(SettingsOf(definition)) {}

    void Initialize() {
        // The expected result overwrites everything taken from the movement and keeps only the
        // object's x and y, so the contents of a newly created movement do not matter.
        Expect(ExpectedInitialize(Before(), settings_));
        movement_.Initialize(&definition_, &host_.object);
        Require(movement_.definition == &definition_, "Initialize keeps the definition");
        Check(0, "Initialize");
    }

    void Move() {
        // Needs the settings as well, because a spiral that ends with onCompletion 1 reloads them.
        const Outcome outcome = ExpectedMove(Before(), settings_);
        Expect(outcome.state);
        const std::int32_t moved = movement_.Move(&host_.object);
        Require(moved == outcome.result, "Move answers 1 when it placed the object, 0 stopped");
        // A stopped movement still makes both calls, with ReportMotion given 0. The count is
        // tested first, so the two entries are read only when this operation wrote them.
        Require(hostCallCount == 2 && !hostCalls[0].completesStep &&
                    hostCalls[0].object == &host_.object && hostCalls[0].moving == moved &&
                    hostCalls[1].completesStep && hostCalls[1].object == &host_.object,
                "Move calls ReportMotion with its result, then CompleteStep");
        Check(2, "Move");
    }

    void SetPosition(std::int32_t x, std::int32_t y) {
        // The x step changes only centreX and the y step only centreY, so the order of the two
        // does not affect the result.
        Expect(ExpectedSetYPosition(ExpectedSetXPosition(Before(), x), y));
        movement_.SetPosition(&host_.object, x, y);
        Check(0, "SetPosition");
    }

    void SetXPosition(std::int32_t x) {
        Expect(ExpectedSetXPosition(Before(), x));
        movement_.SetXPosition(&host_.object, x);
        Check(0, "SetXPosition");
    }

    void SetYPosition(std::int32_t y) {
        Expect(ExpectedSetYPosition(Before(), y));
        movement_.SetYPosition(&host_.object, y);
        Check(0, "SetYPosition");
    }

    void Stop(HostWord word) {
        RunState expected = Before();
        // Nothing but the flag changes: angle, radius and both steps are kept, so Start carries on
        // from the same point.
        expected.stopped = 1;
        Expect(expected);
        movement_.Stop(&host_.object, word);
        Check(0, "Stop");
    }

    void Start() {
        RunState expected = Before();
        expected.stopped = 0;
        Expect(expected);
        movement_.Start(&host_.object);
        Check(0, "Start");
    }

    void Reverse() {
        RunState expected = Before();
        // Multiplied just as in ExpectedMove: a zero step becomes -0.0, which the bitwise
        // comparison tells from 0.0. The object's speed is not negated with it.
        expected.angularStep = expected.angularStep * -1.0;
        Expect(expected);
        movement_.Reverse(&host_.object);
        Check(0, "Reverse");
    }

    void SetSpeed(std::int32_t speed) {
        Expect(ExpectedSetSpeed(Before(), speed));
        movement_.SetSpeed(&host_.object, speed);
        Check(0, "SetSpeed");
    }

    void GetSpeed() {
        const RunState before = Before();
        Expect(before);
        Require(movement_.GetSpeed(&host_.object) == before.objectSpeed,
                "GetSpeed gives the object's speed");
        Check(0, "GetSpeed");
    }

    // The host writes its object's speed itself.
    void HostSetsSpeed(std::int32_t speed) {
        // Written before the state is taken, so the new speed is part of what is expected. A later
        // GetSpeed must give this value, while angularStep keeps its own.
        host_.object.speed = speed;
        Expect(Before());
        Check(0, "the host's own speed");
    }

    void Action(std::int32_t code, std::int32_t parameter) {
        const Outcome outcome = ExpectedAction(Before(), code, parameter);
        Expect(outcome.state);
        Require(movement_.Action(&host_.object, code, parameter) == outcome.result,
                "Action answers as its code says");
        Check(0, "Action");
    }

    // The positions the movement leaves to RunMvtBase: no effect, a constant answer.
    void HostOperation(FuzzInput& input) {
        Expect(Before());
        // Read in separate statements because C++ leaves the order of evaluating arguments open,
        // and the same input must always lead to the same calls.
        const HostWord a = input.Word();
        const HostWord b = input.Word();
        RunMvtBase& base = movement_;
        switch (input.Byte() % 12) {
        case 0:
            Require(base.HostOperation4() == 1, "position 4 answers 1");
            break;
        case 1:
            base.HostOperation10(a, b);
            break;
        case 2:
            base.HostOperation14(a, b);
            break;
        case 3:
            base.HostOperation15(a, b);
            break;
        case 4:
            base.HostOperation16(a, b);
            break;
        case 5:
            base.HostOperation17(a, b);
            break;
        case 6:
            base.HostOperation18(a, b);
            break;
        case 7:
            base.HostOperation19(a, b);
            break;
        case 8:
            base.HostOperation20(a, b);
            break;
        case 9:
            Require(base.HostOperation21(a, b, input.Word()) == 0, "position 21 answers 0");
            break;
        case 10:
            Require(base.HostOperation24(a) == 0 && base.HostOperation25(b) == 0,
                    "positions 24 and 25 answer 0");
            break;
        default:
            Require(base.HostOperation26(a) == 0, "position 26 answers 0");
            break;
        }
        Check(0, "a host operation");
    }

private:
    RunState Before() {
        // Clearing here makes the count cover just the operation that follows.
        hostCallCount = 0;
        return RunStateOf(movement_, host_.object);
    }

    void Expect(const RunState& state) { expected_ = state; }

    // Shared by all operations: `wantedHostCalls` is 2 for Move and 0 for the others, and
    // `operation` is printed with whichever check fails.
    void Check(std::size_t wantedHostCalls, const char* operation) {
        Require(SameRunState(RunStateOf(movement_, host_.object), expected_),
                "every field and position is what the rules give", operation);
        Require(hostCallCount == wantedHostCalls, "only Move calls the host", operation);
        Require(host_.HostFieldsIntact(), "the host's own fields of its object are untouched",
                operation);
        Require(SameSettings(SettingsOf(definition_), settings_),
                "a runtime movement never writes its definition", operation);
    }

    CircularRunMvt& movement_;
    const CircularMvt& definition_;
    // Taken once when the run is set up, so the definition must not be edited while a Run exists.
    const Settings settings_;
    Host host_;
    RunState expected_{};
};

void RunMovement(FuzzInput& input, const CircularMvt& definition) {
    // One first byte in 256 tries creation without memory. An exhausted input reads 0 and takes
    // the ordinary path, so even an empty input creates and initializes a movement.
    if (input.Byte() == 0xFF) {
        const test::AllocationFailure noMemory;
        Require(definition.CreateRunMvt() == nullptr, "CreateRunMvt without memory gives null");
        return;
    }
    RunMvtBase* created = definition.CreateRunMvt();
    Require(created != nullptr, "CreateRunMvt gives a runtime movement");
    // The static type is only the base; the fields read by RunStateOf belong to CircularRunMvt.
    auto& movement = *static_cast<CircularRunMvt*>(created);

    // Begins after CreateRunMvt, so the block of the movement itself is not counted.
    const test::MemoryWatch afterCreation;
    {
        Run run(movement, definition);
        run.Initialize();
        int steps = 0;
        for (int operation = 0; operation < MaxRuntimeOperations && !input.Empty(); ++operation) {
            switch (input.Byte() % 16) {
            case 0:
            case 1:
            case 2:
                run.Move();
                ++steps;
                break;
            case 3:
            case 4: {
                // Between 1 and 128 moves for two bytes of input, which lets short inputs bring
                // the radius to a bound and the angle past a full turn.
                const int count = 1 + input.Byte() % 128;
                for (int i = 0; i < count && steps < MaxSteps; ++i, ++steps) {
                    run.Move();
                }
                break;
            }
            case 5: {
                // x gets its own statement so that it is read before y whatever order the compiler
                // evaluates arguments in.
                const std::int32_t x = input.Argument();
                run.SetPosition(x, input.Argument());
                break;
            }
            case 6:
                run.SetXPosition(input.Argument());
                break;
            case 7:
                run.SetYPosition(input.Argument());
                break;
            case 8:
                switch (input.Byte() % 3) {
                case 0:
                    run.Stop(input.Word());
                    break;
                case 1:
                    run.Start();
                    break;
                default:
                    run.Reverse();
                    break;
                }
                break;
            case 9:
                run.SetSpeed(input.Argument());
                break;
            case 10:
                run.GetSpeed();
                break;
            case 11:
            case 12:
            case 13: {
                // The code is likewise read before its parameter.
                const std::int32_t code = ChooseActionCode(input);
                run.Action(code, input.Argument());
                break;
            }
            case 14:
                if (input.Byte() % 2 == 0) {
                    run.HostSetsSpeed(input.Argument());
                } else {
                    run.HostOperation(input);
                }
                break;
            default:
                // A second Initialize in mid-run must undo every earlier action and control
                // operation, leaving only the object's position.
                run.Initialize();
                break;
            }
        }
    }
    // Tested before Destroy, whose release would otherwise be counted.
    Require(afterCreation.Allocations() == 0 && afterCreation.Releases() == 0,
            "a runtime movement allocates and releases nothing after its creation");
    Destroy(input, created);
}

} // namespace
} // namespace orvant::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvant;
    using namespace orvant::fuzz;
    // Starts before the definition is created and is read after it is destroyed, so it spans the
    // values, clones and runtime movement in between.
    const test::MemoryWatch wholeLife;
    {
        FuzzInput input(data, size);
        MvtBase* created = CreateMvt(CircularMvtId);
        Require(created != nullptr, "CreateMvt gives a definition");
        auto& definition = *static_cast<CircularMvt*>(created);
        EditDefinition(input, definition);
        // Runs once editing is over, and destroys the runtime movement before returning. The
        // movement keeps a pointer to the definition, so the definition has to be destroyed after
        // it.
        RunMovement(input, definition);
        Destroy(input, created);
    }
    Require(wholeLife.Allocations() == wholeLife.Releases(),
            "every block the module obtained went back");
    // Reached only when all checks held, since a broken one has already aborted in Require.
    return 0;
}
