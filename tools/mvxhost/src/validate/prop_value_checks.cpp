// Checks of the property values the module makes.
#include <cstring>

#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "validate/areas.h"

namespace validate {
namespace {

namespace props = contract::props;
namespace value = contract::value;
namespace record = contract::record;

// A value the module made, deleted through its own Delete at the end.
struct ModuleValue {
    host::PropValue view;
    explicit ModuleValue(void* object) : view(object) {}
    ModuleValue(const ModuleValue&) = delete;
    ModuleValue& operator=(const ModuleValue&) = delete;
    ~ModuleValue() {
        if (view) {
            view.deleteObject();
        }
    }
    const host::PropValue* operator->() const { return &view; }
    explicit operator bool() const { return static_cast<bool>(view); }
};

std::string bytesOf(const host::PropValue& v) {
    const std::uint8_t* data = v.dataBytes();
    return data == nullptr ? std::string("(no buffer)")
                           : std::string(reinterpret_cast<const char*>(data), v.dataSize());
}

void checkDwords(Suite& suite, const Context& context) {
    suite.run("PropDword: class id, CreateCopy and IsEqual", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        load(*definition,
             recordWith({{record::RadiusOffset, 0xFFFFFFFFu}, {record::CentreXOffset, 1}}));
        ModuleValue minusOne(definition->propertyValue(props::PropRadius));
        ModuleValue one(definition->propertyValue(props::PropCentreX));
        ModuleValue zero(definition->propertyValue(props::PropGeneralFolder));
        ModuleValue otherZero(definition->propertyValue(props::PropSpiralVelocity));
        if (!c.expect(minusOne && one && zero && otherZero, "GetPropertyValue gave null")) {
            return;
        }
        for (const ModuleValue* v : {&minusOne, &one, &zero, &otherZero}) {
            c.equal("GetClassId", (*v)->classId(), value::PropDwordClassId);
        }
        c.equal("value of radius -1", minusOne->dwordValue(), -1);
        c.equal("0 IsEqual 0", zero->isEqual(otherZero->object()), 1);
        c.equal("-1 IsEqual 1", minusOne->isEqual(one->object()), 0);
        c.equal("IsEqual with itself", one->isEqual(one->object()), 1);
        ModuleValue copy(minusOne->createCopy().object());
        if (c.expect(static_cast<bool>(copy), "CreateCopy gave null")) {
            c.expect(copy->object() != minusOne->object(), "CreateCopy gave the value itself");
            c.equal("copy's GetClassId", copy->classId(), value::PropDwordClassId);
            c.equal("copy's value", copy->dwordValue(), -1);
            c.equal("copy IsEqual source", copy->isEqual(minusOne->object()), 1);
        }
    });

    suite.run("PropDword IsEqual with null or a PropData is 0", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        ModuleValue radius(definition->propertyValue(props::PropRadius));
        if (!c.expect(static_cast<bool>(radius), "GetPropertyValue gave null")) {
            return;
        }
        // A PropData whose size word equals the PropDword's value.
        const fakes::HostValue data = fakes::HostValue::data(50, "fifty");
        c.equal("IsEqual(null)", radius->isEqual(nullptr), 0);
        c.equal("IsEqual(PropData)", radius->isEqual(data.object()), 0);
    });
}

void checkData(Suite& suite, const Context& context) {
    suite.run("PropData of the version: \"1.0\" and its terminator, copied into a new buffer",
              [&](Check& c) {
                  host::Owned<host::Definition> definition = newDefinition(context);
                  if (!definitionsMade(c, definition)) {
                      return;
                  }
                  ModuleValue version(definition->propertyValue(props::PropVersion));
                  if (!c.expect(static_cast<bool>(version), "GetPropertyValue gave null")) {
                      return;
                  }
                  c.equal("GetClassId", version->classId(), value::PropDataClassId);
                  c.equal("size", version->dataSize(), 4u);
                  c.equal("bytes", bytesOf(version.view), std::string("1.0", 4));
                  c.equal("IsEqual with itself", version->isEqual(version->object()), 1);
                  ModuleValue copy(version->createCopy().object());
                  if (!c.expect(static_cast<bool>(copy), "CreateCopy gave null")) {
                      return;
                  }
                  c.equal("copy's GetClassId", copy->classId(), value::PropDataClassId);
                  c.equal("copy's bytes", bytesOf(copy.view), std::string("1.0", 4));
                  c.expect(copy->dataBytes() != version->dataBytes(), "the copy shares the buffer");
                  c.equal("copy IsEqual source", copy->isEqual(version->object()), 1);
                  c.equal("source IsEqual copy", version->isEqual(copy->object()), 1);
              });

    suite.run("PropData IsEqual compares size, then every byte", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        ModuleValue version(definition->propertyValue(props::PropVersion));
        ModuleValue author(definition->propertyValue(props::PropAuthor));
        if (!c.expect(version && author, "GetPropertyValue gave null")) {
            return;
        }
        struct Case {
            const char* what;
            std::uint32_t size;
            const void* bytes;
            std::int32_t equal;
        };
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
            const fakes::HostValue other = fakes::HostValue::data(one.size, one.bytes);
            c.equal(std::string("IsEqual, ") + one.what, version->isEqual(other.object()),
                    one.equal);
        }
        c.equal("version IsEqual author", version->isEqual(author->object()), 0);
        c.equal("IsEqual(null)", version->isEqual(nullptr), 0);
        c.equal("IsEqual(PropDword)", version->isEqual(fakes::HostValue::dword(4).object()), 0);
    });

    suite.run("PropData of the author: its text and terminator", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        ModuleValue author(definition->propertyValue(props::PropAuthor));
        if (!c.expect(static_cast<bool>(author), "GetPropertyValue gave null")) {
            return;
        }
        c.equal("GetClassId", author->classId(), value::PropDataClassId);
        const std::uint32_t size = author->dataSize();
        const std::uint8_t* bytes = author->dataBytes();
        if (c.expect(size > 1 && bytes != nullptr, "no text")) {
            c.equal("last byte", static_cast<std::int32_t>(bytes[size - 1]), 0);
            c.equal(
                "size", size,
                static_cast<std::uint32_t>(std::strlen(reinterpret_cast<const char*>(bytes)) + 1));
        }
    });
}

// Creates a value and ends it with `end`; the module must give back exactly
// what it took.
void checkRelease(Suite& suite, const Context& context, const std::string& name,
                  std::uint32_t propId, void (*end)(const host::PropValue&)) {
    suite.run(name, [&](Check& c) {
        if (!c.expect(context.allocations.hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        const long allocationsBefore = host::AllocationCounter::allocations();
        const long releasesBefore = host::AllocationCounter::releases();
        host::PropValue v(definition->propertyValue(propId));
        if (!c.expect(static_cast<bool>(v), "GetPropertyValue gave null")) {
            return;
        }
        const long allocated = host::AllocationCounter::allocations() - allocationsBefore;
        end(v);
        const long released = host::AllocationCounter::releases() - releasesBefore;
        c.equal("blocks released", released, allocated);
    });
}

} // namespace

void checkPropValues(Suite& suite, const Context& context) {
    checkDwords(suite, context);
    checkData(suite, context);
    auto byDelete = [](const host::PropValue& v) { v.deleteObject(); };
    auto byDestructor = [](const host::PropValue& v) { v.destroy(1); };
    checkRelease(suite, context, "PropDword Delete releases the value", props::PropRadius,
                 byDelete);
    checkRelease(suite, context, "PropDword destructor with flags 1 releases the value",
                 props::PropRadius, byDestructor);
    checkRelease(suite, context, "PropData Delete releases the value and its buffer",
                 props::PropVersion, byDelete);
    checkRelease(suite, context,
                 "PropData destructor with flags 1 releases the value and its buffer",
                 props::PropVersion, byDestructor);
}

} // namespace validate
