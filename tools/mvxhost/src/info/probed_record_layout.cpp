// Finding which bytes of the stored record each setting changes.
#include "info/probed_record_layout.h"

#include "contract/property_table.h"
#include "fakes/host_values.h"
#include "session/stored_record_file.h"
#include "text/text_format.h"

#include <cstdint>

namespace orvant::mvxhost::info {
namespace {

namespace props = contract::props;

// The record the definition's Save writes; empty when it writes none.
std::string Saved(const module_calls::Definition& definition) {
    std::uint32_t size = 0;
    // The first call passes no buffer and only asks for the size. Any answer but 1, a size of zero
    // or one above 1048576 bytes counts as no record, which also bounds the allocation below.
    if (definition.Save(nullptr, &size) != 1 || size == 0 || size > (1U << 20)) {
        return std::string();
    }
    std::string bytes(size, '\0');
    // Save takes the buffer's size through this variable and gives back what it wrote. A count
    // that differs from the first answer means the buffer is not one whole record, so it is
    // dropped.
    std::uint32_t written = size;
    if (definition.Save(bytes.data(), &written) != 1 || written != size) {
        return std::string();
    }
    return bytes;
}

// A check box has its own setter in the module; every other type goes in as a 32-bit host value.
// That value is a local, so the object handed over must not be needed after the call returns.
void Set(const module_calls::Definition& definition, const session::SheetRow& row,
         std::int32_t value) {
    if (row.type == props::TypeCheckBox) {
        definition.SetPropertyCheck(row.propId, value);
    } else {
        const fakes::HostValue made = fakes::HostValue::Dword(value);
        definition.SetPropertyValue(row.propId, made.Object());
    }
}

// The values the host's sheet offers for the row, as far as they show the bytes it lives in.
std::vector<std::int32_t> Offered(const session::SheetRow& row) {
    if (row.type == props::TypeCheckBox) {
        return {0, 1};
    }
    // A list's value is the index of the chosen item, so three items give 0, 1 and 2.
    if (row.type == props::TypeList) {
        std::vector<std::int32_t> items;
        for (std::size_t item = 0; item < row.listItems.size(); ++item) {
            items.push_back(static_cast<std::int32_t>(item));
        }
        return items;
    }
    if (!row.hasRange) {
        // Without a range, each value flips one byte of the present number and leaves the other
        // three alone: 10 becomes 245 with the first mask. The top mask does not fit a signed
        // 32-bit integer, hence the detour through unsigned.
        return {row.number ^ 0xFF, row.number ^ 0xFF00, row.number ^ 0xFF0000,
                static_cast<std::int32_t>(static_cast<std::uint32_t>(row.number) ^ 0xFF000000U)};
    }
    // The sum is taken in 64 bits because two 32-bit limits can overflow when added. The middle
    // can show a byte the ends miss: with 0 to 256 and a present value of 0, 256 changes only the
    // second byte, 128 only the first.
    const auto middle =
        static_cast<std::int32_t>((static_cast<std::int64_t>(row.minimum) + row.maximum) / 2);
    return {row.minimum, row.maximum, middle};
}

std::string BytesOf(const std::string& bytes, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += Format("%s%02X", i == from ? "" : " ",
                       static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

// Joins names as prose: two give "a and b", three give "a, b and c".
std::string Owners(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : (i + 1 == names.size() ? " and " : ", ")) + names[i];
    }
    return text;
}

// ", which hold its value 10, least significant byte first" where the bytes read so.
std::string HeldValue(const std::string& record, std::size_t from, std::size_t to,
                      const std::vector<session::SheetSetting>& settings, const std::string& name) {
    std::uint32_t bits = 0;
    for (std::size_t i = from; i < to; ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[i]))
                << (8 * (i - from));
    }
    // A shift by 32 is undefined for a 32-bit value, so four bytes get their mask directly. The
    // caller passes one to four bytes. The mask lets a narrow field match a negative number: a
    // single FF equals -1 cut to eight bits.
    const std::uint32_t mask = to - from == 4 ? 0xFFFFFFFFU : (1U << (8 * (to - from))) - 1;
    for (const session::SheetSetting& setting : settings) {
        if (setting.name == name && setting.row.hasNumber &&
            (static_cast<std::uint32_t>(setting.row.number) & mask) == bits) {
            return Format(", holding its value %d%s", static_cast<int>(setting.row.number),
                          to - from > 1 ? ", least significant byte first" : "");
        }
    }
    return "";
}

} // namespace

std::string ProbedRecordLayout(const session::MovementSession& session,
                               const std::vector<session::SheetSetting>& settings) {
    const std::string record = session::SavedRecord(session);
    std::string out = Format("Stored record (%u bytes, as Save writes it; the bytes each setting "
                             "changes, found by setting the values the sheet offers on a copy)\n",
                             static_cast<unsigned>(record.size()));
    // The trial values go to a clone, so the session's definition keeps its own and can still be
    // compared at the end.
    const module_calls::Owned<module_calls::Definition> copy(session.Definition().Clone());
    session.RequireNoFaults();
    std::vector<std::vector<std::string>> owners(record.size());
    if (!copy) {
        out += "  Clone gave no copy to set the values on: the bytes alone\n";
    }
    for (const session::SheetSetting& setting : settings) {
        // Without a copy, every setting is skipped and the owner lists stay empty. A row that is
        // neither a check box nor a number has no value to put back, so it is not tried.
        if (!copy || (setting.row.type != props::TypeCheckBox && !setting.row.hasNumber)) {
            continue;
        }
        // The value to restore: a check box is read from the copy, the rest from the sheet row.
        const std::int32_t kept = setting.row.type == props::TypeCheckBox
                                      ? copy->PropertyCheck(setting.row.propId)
                                      : setting.row.number;
        const std::string before = Saved(*copy);
        for (const std::int32_t value : Offered(setting.row)) {
            Set(*copy, setting.row, value);
            const std::string after = Saved(*copy);
            for (std::size_t i = 0; i < record.size() && after.size() == before.size(); ++i) {
                // Several values of one setting often change the same byte. Names are added one
                // setting at a time, so looking at the last one is enough to keep a setting from
                // being listed again.
                if (after[i] != before[i] &&
                    (owners[i].empty() || owners[i].back() != setting.name)) {
                    owners[i].push_back(setting.name);
                }
            }
        }
        // Restored before the next setting, so that a difference found there is not left over from
        // this one.
        Set(*copy, setting.row, kept);
    }
    session.RequireNoFaults();
    for (std::size_t from = 0; from < record.size();) {
        std::size_t to = from + 1;
        // Neighbouring bytes with equal owner lists become one line. Lists fill in the order of
        // the settings, so the same owners compare equal: A, A, B gives two bytes at offset 0 and
        // one at offset 2.
        while (to < record.size() && owners[to] == owners[from]) {
            ++to;
        }
        std::string what = owners[from].empty() ? "no value the sheet offers changes it"
                                                : "changed by " + Owners(owners[from]);
        // A value is only looked for where a single setting owns the run and it fits 32 bits.
        if (owners[from].size() == 1 && to - from <= 4) {
            what += HeldValue(record, from, to, settings, owners[from][0]);
        }
        out += Format("  offset %u, %u %s: %s: %s\n", static_cast<unsigned>(from),
                      static_cast<unsigned>(to - from), to - from == 1 ? "byte" : "bytes",
                      what.c_str(), BytesOf(record, from, to).c_str());
        from = to;
    }
    const module_calls::Owned<module_calls::Definition> fresh(
        module_calls::Definition(session.Module().CreateMvt(session.MovementId())));
    const std::int32_t taken =
        fresh ? fresh->Load(record.data(), static_cast<std::uint32_t>(record.size())) : 0;
    // The order matters: IsEqual is reached only after Load returned 1, which also means that the
    // new definition exists.
    const bool same = taken == 1 && fresh->IsEqual(session.Definition()) == 1;
    session.RequireNoFaults();
    out += Format("  Load of these bytes into a new definition %s\n",
                  !fresh       ? "cannot be tried: CreateMvt gave none"
                  : taken != 1 ? "refuses them"
                  : same       ? "takes them, and IsEqual finds it the same"
                               : "takes them, but IsEqual finds it different");
    return out;
}

} // namespace orvant::mvxhost::info
