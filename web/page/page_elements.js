// The page's elements: looked up by id, as the HTML names them, and the canvas, which the view
// draws on and the controls listen to.

export const $ = (id) => document.getElementById(id);

export const canvas = $("view");

// The address of this page without its query.
export function pageAddress() {
  return location.href.replace(/[?#].*$/, "");
}

// The id of a setting's field in the form, which the author's units stand beside.
export function settingFieldId(row) {
  return `setting-${row.setting ? row.setting.name : row.propId.toString(16)}`;
}
