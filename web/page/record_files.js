// The files of the page: the stored record exported and imported (file_drop.js hands it the
// record picked or dropped), and the CSV of the scenario's run.

import { clearMessage, linkKey, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { loadRecord, store } from "./store.js";

const MaxRecordFile = 1 << 20;

// The file handed to the browser to save under that name.
export function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// One record file read into the definition; `others` says what else was dropped with it.
export async function importRecord(file, others = "") {
  const { recordSize } = store.words.limits;
  if (file.size > MaxRecordFile) {
    showMessage(
      "record",
      `${file.name} is far too large for a stored record (${file.size} bytes); ` +
        `the settings are unchanged.${others}`,
      "error",
    );
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (!loadRecord(bytes)) {
    const version = bytes.length > 0 ? `, version byte ${bytes[0]}` : "";
    showMessage(
      "record",
      `The module refused ${file.name} (${bytes.length} bytes${version}): a stored record is ` +
        `${recordSize} bytes with version byte 0. The settings are unchanged.${others}`,
      "error",
    );
    return;
  }
  const flags = store.written().needsRecord
    ? " Its flags say more than Move at Start: see beside it."
    : "";
  showMessage(
    "record",
    `Loaded the settings from ${file.name}.${flags}${others}`,
    others || flags ? "warning" : "info",
  );
  // The settings no longer come from the address.
  clearMessage(linkKey("record"));
  for (const setting of store.words.settings) {
    clearMessage(linkKey(setting.name));
  }
}

export function wireFiles() {
  $("record-size").textContent = store.words.limits.recordSize;
  // Beside the import and the drop zone, where the author dropped or picked the file.
  messagePlace("record", $("record-message"));
  $("export-record").addEventListener("click", () => {
    download(
      new Blob([store.module.saveRecord(store.definition)], { type: "application/octet-stream" }),
      "circular.rec",
    );
  });
  $("export-csv").addEventListener("click", () => {
    download(store.csvBlob(), "circular.csv");
  });
}
