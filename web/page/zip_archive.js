// Several files in one download: a zip archive whose files are stored as they are, which every
// unzip tool and the host's own file dialogs read. The stored records are a few dozen bytes each,
// too small for compression to gain anything. Every file carries the same date (1 January 1980,
// the format's first), so that the same records always make the same archive.

import { crc32 } from "./crc32.js";

// The format's limits, which a page's few records never near: 65,535 files, names of 65,535
// bytes, and 4 GB in all.
const MostFiles = 0xffff;
const MostBytes = 0xffffffff;
const DosDate = 0x0021; // 1 January 1980
const DosTime = 0;

// The archive of the files ([{ name, bytes }], names in plain ASCII, in order), as a Uint8Array.
export function zipArchive(files) {
  if (files.length > MostFiles) {
    throw new RangeError(`a zip archive holds at most ${MostFiles} files, not ${files.length}`);
  }
  const encoder = new TextEncoder();
  const entries = files.map(({ name, bytes }) => ({
    name: encoder.encode(name),
    bytes,
    crc: crc32(bytes),
  }));
  const localSize = entries.reduce((sum, e) => sum + 30 + e.name.length + e.bytes.length, 0);
  const centralSize = entries.reduce((sum, e) => sum + 46 + e.name.length, 0);
  const total = localSize + centralSize + 22;
  if (total > MostBytes) {
    throw new RangeError("the files are too large for a zip archive without its extensions");
  }
  const archive = new Uint8Array(total);
  const view = new DataView(archive.buffer);
  let at = 0;
  const u16 = (value) => {
    view.setUint16(at, value, true);
    at += 2;
  };
  const u32 = (value) => {
    view.setUint32(at, value, true);
    at += 4;
  };
  const put = (bytes) => {
    archive.set(bytes, at);
    at += bytes.length;
  };
  // What a file's local header and its central directory entry share, from the version needed.
  const common = (entry) => {
    u16(10); // version needed: 1.0, stored files
    u16(0); // flags
    u16(0); // stored
    u16(DosTime);
    u16(DosDate);
    u32(entry.crc);
    u32(entry.bytes.length);
    u32(entry.bytes.length);
    u16(entry.name.length);
    u16(0); // no extra field
  };
  const offsets = [];
  for (const entry of entries) {
    offsets.push(at);
    u32(0x04034b50);
    common(entry);
    put(entry.name);
    put(entry.bytes);
  }
  const centralAt = at;
  entries.forEach((entry, index) => {
    u32(0x02014b50);
    u16(10); // made by: 1.0
    common(entry);
    u16(0); // no comment
    u16(0); // disk 0
    u16(0); // internal attributes
    u32(0); // external attributes
    u32(offsets[index]);
    put(entry.name);
  });
  u32(0x06054b50);
  u16(0); // this disk
  u16(0); // the directory's disk
  u16(entries.length);
  u16(entries.length);
  u32(centralSize);
  u32(centralAt);
  u16(0); // no comment
  return archive;
}
