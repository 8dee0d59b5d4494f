#pragma once

// The host's property manager. The module calls two of its operations, each with the address of
// the movement's property table, and ignores their results.

namespace orvant {

struct PropEntry;

class PropertySheet {
public:
    // 1: the host's.
    virtual void HostOperation1() = 0;
    // 2: shows the rows of the table.
    virtual void InsertProps(const PropEntry* table) = 0;
    // 3, 4: the host's.
    virtual void HostOperation3() = 0;
    virtual void HostOperation4() = 0;
    // 5: takes the rows of the table away.
    virtual void RemoveProps(const PropEntry* table) = 0;

protected:
    // The host owns its sheet; the module never destroys one.
    ~PropertySheet() = default;
};

} // namespace orvant
