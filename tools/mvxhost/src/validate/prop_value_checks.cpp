// Checks of the property values the module makes.
#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "validate/areas.h"

#include <cstring>

namespace orvant::mvxhost::validate {
namespace {

namespace props = contract::props;
namespace value = contract::value;
namespace record = contract::record;

// A value the module made, deleted through its own Delete at the end.
struct ModuleValue {
    // Holds the raw pointer only; ownership lies in the wrapper, whose destructor deletes the
    // object. A null pointer makes the view convert to false, which is how a failed creation
    // shows.
    module_calls::PropValue view;
    explicit ModuleValue(void* object) : view(object) {}
    // A copy would hold the same pointer, and the two destructors would delete one object twice.
    ModuleValue(const ModuleValue&) = delete;
    ModuleValue& operator=(const ModuleValue&) = delete;
    // Runs on every way out of a check, early returns included, so a value is given back even when
    // a later expectation fails. Values are declared after their definition, so they are deleted
    // before it is released.
    ~ModuleValue() {
        if (view) {
            view.DeleteObject();
        }
    }
    // Lets a check write v->ClassId() directly on the view. It does not test for null, so callers
    // confirm that the value was made first.
    const module_calls::PropValue* operator->() const { return &view; }
    explicit operator bool() const { return static_cast<bool>(view); }
};

// Takes exactly DataSize() bytes, zeros included, so a terminator is part of the comparison. The
// marker text replaces a null pointer, from which a string must not be built.
std::string BytesOf(const module_calls::PropValue& v) {
    const std::uint8_t* data = v.DataBytes();
    return data == nullptr ? std::string("(no buffer)")
                           : std::string(reinterpret_cast<const char*>(data), v.DataSize());
}

void CheckDwords(Suite& suite, const Context& context) {
    suite.Run("PropDword: class id, CreateCopy and IsEqual", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Radius and centreX are given known numbers, so that -1 and 1 can be told apart from the
        // two zeros below.
        Load(*definition,
             RecordWith({{record::RadiusOffset, 0xFFFFFFFFu}, {record::CentreXOffset, 1}}));
        ModuleValue minusOne(definition->PropertyValue(props::PropRadius));
        ModuleValue one(definition->PropertyValue(props::PropCentreX));
        // A folder heading has no value of its own and yields 0, while spiral velocity is 0 by
        // default. That makes two separate objects with the same number.
        ModuleValue zero(definition->PropertyValue(props::PropGeneralFolder));
        ModuleValue otherZero(definition->PropertyValue(props::PropSpiralVelocity));
        // The lines below call through all four values, so the check ends here if one is missing.
        // Those that were made are still deleted by their wrappers.
        if (!AllMade(c, NoValue, minusOne, one, zero, otherZero)) {
            return;
        }
        // The list holds pointers because the elements of an initializer list are copied, and
        // ModuleValue cannot be.
        for (const ModuleValue* v : {&minusOne, &one, &zero, &otherZero}) {
            c.Equal("GetClassId", (*v)->ClassId(), value::PropDwordClassId);
        }
        // The record word 0xFFFFFFFF has the same bits as the signed number -1.
        c.Equal("value of radius -1", minusOne->DwordValue(), -1);
        // Different objects with equal numbers must compare equal, so an IsEqual that only
        // compared addresses would fail here.
        c.Equal("0 IsEqual 0", zero->IsEqual(otherZero->Object()), 1);
        c.Equal("-1 IsEqual 1", minusOne->IsEqual(one->Object()), 0);
        c.Equal("IsEqual with itself", one->IsEqual(one->Object()), 1);
        // The copy is a separate object to be deleted, so its pointer goes straight into a wrapper
        // of its own.
        ModuleValue copy(minusOne->CreateCopy().Object());
        if (c.Expect(static_cast<bool>(copy), "CreateCopy gave null")) {
            // If the copy were the source itself, both wrappers would delete the same object.
            c.Expect(copy->Object() != minusOne->Object(), "CreateCopy gave the value itself");
            c.Equal("copy's GetClassId", copy->ClassId(), value::PropDwordClassId);
            c.Equal("copy's value", copy->DwordValue(), -1);
            c.Equal("copy IsEqual source", copy->IsEqual(minusOne->Object()), 1);
        }
    });

    suite.Run("PropDword IsEqual with null or a PropData is 0", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // The radius of a new definition is 50. An IsEqual that compared the number without
        // looking at the class would find 50 in both objects and answer 1.
        ModuleValue radius(definition->PropertyValue(props::PropRadius));
        if (!AllMade(c, NoValue, radius)) {
            return;
        }
        // A PropData whose size word equals the PropDword's value.
        const fakes::HostValue data = fakes::HostValue::Data(50, "fifty");
        c.Equal("IsEqual(null)", radius->IsEqual(nullptr), 0);
        c.Equal("IsEqual(PropData)", radius->IsEqual(data.Object()), 0);
    });
}

void CheckData(Suite& suite, const Context& context) {
    suite.Run("PropData of the version: \"1.0\" and its terminator, copied into a new buffer",
              [&](Check& c) {
                  module_calls::Owned<module_calls::Definition> definition =
                      NewDefinition(c, context);
                  if (!definition) {
                      return;
                  }
                  ModuleValue version(definition->PropertyValue(props::PropVersion));
                  if (!AllMade(c, NoValue, version)) {
                      return;
                  }
                  c.Equal("GetClassId", version->ClassId(), value::PropDataClassId);
                  // Three characters and the terminating zero make four bytes.
                  c.Equal("size", version->DataSize(), 4u);
                  // The explicit length 4 keeps the terminator in the expected string. Without it
                  // the string would stop after three characters and could not match.
                  c.Equal("bytes", BytesOf(version.view), std::string("1.0", 4));
                  c.Equal("IsEqual with itself", version->IsEqual(version->Object()), 1);
                  ModuleValue copy(version->CreateCopy().Object());
                  if (!c.Expect(static_cast<bool>(copy), "CreateCopy gave null")) {
                      return;
                  }
                  c.Equal("copy's GetClassId", copy->ClassId(), value::PropDataClassId);
                  c.Equal("copy's bytes", BytesOf(copy.view), std::string("1.0", 4));
                  // Each value releases its buffer when it is deleted, so a shared buffer would be
                  // released twice.
                  c.Expect(copy->DataBytes() != version->DataBytes(), "the copy shares the buffer");
                  // Equality is asked from both sides, because each call runs on a different
                  // object and reads the other one as its argument.
                  c.Equal("copy IsEqual source", copy->IsEqual(version->Object()), 1);
                  c.Equal("source IsEqual copy", version->IsEqual(copy->Object()), 1);
              });

    suite.Run("PropData IsEqual compares size, then every byte", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        ModuleValue version(definition->PropertyValue(props::PropVersion));
        ModuleValue author(definition->PropertyValue(props::PropAuthor));
        if (!AllMade(c, NoValue, version, author)) {
            return;
        }
        // One value to compare with the version, whose own data is the four bytes 1, point, 0 and
        // zero.
        struct Case {
            const char* what;
            std::uint32_t size;
            const void* bytes;
            std::int32_t equal;
        };
        // The first case holds equal bytes at another address, so contents must decide. Size 3 is
        // a mere prefix, and size 5 adds one more zero after four equal bytes, so only the size
        // gives those away. The case of size 4 without a buffer has the right size but nothing to
        // compare, and must give 0. No size exceeds its literal, counting the zero the language
        // appends.
        const Case cases[] = {
            {"same four bytes elsewhere", 4, "1.0", 1},
            {"last byte differs", 4, "1.0x", 0},
            {"first byte differs", 4, "2.0", 0},
            {"size 3", 3, "1.0", 0},
            {"size 5", 5, "1.0\0", 0},
            {"size 4, no buffer", 4, nullptr, 0},
            {"empty", 0, nullptr, 0},
        };
        for (const Case& one : cases) {
            const fakes::HostValue other = fakes::HostValue::Data(one.size, one.bytes);
            c.Equal(std::string("IsEqual, ") + one.what, version->IsEqual(other.Object()),
                    one.equal);
        }
        c.Equal("version IsEqual author", version->IsEqual(author->Object()), 0);
        c.Equal("IsEqual(null)", version->IsEqual(nullptr), 0);
        // The number 4 equals the size of the version's data, so the class has to be checked
        // before the words are compared. The temporary lives until the end of the statement, which
        // covers the call.
        c.Equal("IsEqual(PropDword)", version->IsEqual(fakes::HostValue::Dword(4).Object()), 0);
    });

    suite.Run("PropData of the author: its text and terminator", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        ModuleValue author(definition->PropertyValue(props::PropAuthor));
        if (!AllMade(c, NoValue, author)) {
            return;
        }
        c.Equal("GetClassId", author->ClassId(), value::PropDataClassId);
        const std::uint32_t size = author->DataSize();
        const std::uint8_t* bytes = author->DataBytes();
        // A size of 1 would be a terminator alone. The test also guards the next lines, which
        // index with size - 1 and read through the pointer.
        if (c.Expect(size > 1 && bytes != nullptr, "no text")) {
            c.Equal("last byte", static_cast<std::int32_t>(bytes[size - 1]), 0);
            // The first zero must also be the last byte. For a text of 5 characters the size must
            // be 6; a zero in the middle would make strlen stop early and the sizes differ.
            c.Equal(
                "size", size,
                static_cast<std::uint32_t>(std::strlen(reinterpret_cast<const char*>(bytes)) + 1));
        }
    });
}

// Creates a value and ends it with `end`; the module must give back exactly
// what it took.
void CheckRelease(Suite& suite, const Context& context, const std::string& name,
                  std::uint32_t propId, void (*end)(const module_calls::PropValue&)) {
    // The lambda refers to this function's parameters, so it has to run before the function
    // returns.
    suite.Run(name, [&](Check& c) {
        // With no allocator hooked both differences would be 0, and the comparison at the end
        // would pass without having tested anything.
        if (!c.Expect(context.allocations.Hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // The counters are shared running totals, so only differences mean something. They are
        // read after the definition is made, which keeps its own allocations out of the count.
        const long allocationsBefore = module_calls::AllocationCounter::Allocations();
        const long releasesBefore = module_calls::AllocationCounter::Releases();
        // A bare view and not a ModuleValue, because the end function already deletes the object
        // and a wrapper would delete it again.
        module_calls::PropValue v(definition->PropertyValue(propId));
        if (!AllMade(c, NoValue, v)) {
            return;
        }
        // Must be read before the value is ended, so that it covers what making the value took and
        // nothing later.
        const long allocated = module_calls::AllocationCounter::Allocations() - allocationsBefore;
        end(v);
        // Counts from before the creation, so a temporary block that was taken and released while
        // the value was made appears on both sides. If two blocks were taken and the buffer was
        // forgotten, this gives 1 against 2.
        const long released = module_calls::AllocationCounter::Releases() - releasesBefore;
        c.Equal("blocks released", released, allocated);
    });
}

} // namespace

void CheckPropValues(Suite& suite, const Context& context) {
    CheckDwords(suite, context);
    CheckData(suite, context);
    // Neither lambda captures anything, which is what lets them convert to the plain function
    // pointer that CheckRelease takes.
    auto byDelete = [](const module_calls::PropValue& v) { v.DeleteObject(); };
    auto byDestructor = [](const module_calls::PropValue& v) { v.Destroy(1); };
    // The radius yields a PropDword and the version a PropData with a buffer, so each way of
    // ending a value is tried on both classes.
    CheckRelease(suite, context, "PropDword Delete releases the value", props::PropRadius,
                 byDelete);
    CheckRelease(suite, context, "PropDword destructor with flags 1 releases the value",
                 props::PropRadius, byDestructor);
    CheckRelease(suite, context, "PropData Delete releases the value and its buffer",
                 props::PropVersion, byDelete);
    CheckRelease(suite, context,
                 "PropData destructor with flags 1 releases the value and its buffer",
                 props::PropVersion, byDestructor);
}

} // namespace orvant::mvxhost::validate
