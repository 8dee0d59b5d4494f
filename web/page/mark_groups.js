// A long row of elements placed each on its own (the timeline's marks) kept in groups of a few
// dozen within their box: the browser lays out every placed child of a box again when one of
// them is put in or changes, so that with thousands in one box a single mark recorded costs a
// frame. In groups (each a box of its own, laid out alone), it lays out one group. The row is
// read and changed by index, across the groups, in order.

// A group holds about this many; one that grows to twice as many is split.
const MarksPerGroup = 64;

function newMarkGroup() {
  const group = document.createElement("div");
  group.className = "timeline-mark-group";
  return group;
}

// The group holding the index and the index within it: { group, at }, with at the group's
// length for the index just past the row's end; null past that.
function markPlace(box, index) {
  let first = 0;
  for (const group of box.children) {
    const count = group.childElementCount;
    if (index < first + count) {
      return { group, at: index - first };
    }
    first += count;
  }
  const last = box.lastElementChild;
  return index === first && last ? { group: last, at: last.childElementCount } : null;
}

export function markCount(box) {
  let count = 0;
  for (const group of box.children) {
    count += group.childElementCount;
  }
  return count;
}

// The marks, in order.
export function allMarks(box) {
  return box.querySelectorAll(":scope > * > *");
}

export function markAt(box, index) {
  const found = markPlace(box, index);
  return found ? (found.group.children[found.at] ?? null) : null;
}

// The index of a mark, or -1.
export function indexOfMark(box, mark) {
  let first = 0;
  for (const group of box.children) {
    if (group === mark.parentElement) {
      return first + Array.prototype.indexOf.call(group.children, mark);
    }
    first += group.childElementCount;
  }
  return -1;
}

// A mark put in at the index (at most the row's length).
export function insertMark(box, index, mark) {
  if (box.childElementCount === 0) {
    box.append(newMarkGroup());
  }
  const { group, at } = markPlace(box, index);
  group.insertBefore(mark, group.children[at] ?? null);
  if (group.childElementCount >= 2 * MarksPerGroup) {
    const half = newMarkGroup();
    half.append(...[...group.children].slice(MarksPerGroup));
    group.after(half);
  }
}

export function replaceMark(box, index, mark) {
  markAt(box, index).replaceWith(mark);
}

// The row made of these marks, in groups again: a group that already holds its marks as they
// are is left alone.
export function setMarks(box, marks) {
  const groups = Math.ceil(marks.length / MarksPerGroup);
  while (box.childElementCount < groups) {
    box.append(newMarkGroup());
  }
  while (box.childElementCount > groups) {
    box.lastElementChild.remove();
  }
  [...box.children].forEach((group, index) => {
    const part = marks.slice(index * MarksPerGroup, (index + 1) * MarksPerGroup);
    const same =
      group.childElementCount === part.length &&
      part.every((mark, at) => group.children[at] === mark);
    if (!same) {
      group.replaceChildren(...part);
    }
  });
}
