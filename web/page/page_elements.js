// The page's elements: looked up by id, as the HTML names them, and the canvas, which the view
// draws on and the controls listen to.

export const $ = (id) => document.getElementById(id);

export const canvas = $("view");
