// The whole values a helper offers, as a list of radio buttons with the times they give: the
// turn helper's and the spiral helper's alike, the first one chosen.

// One choice {value, text} of the radio group `group`, at `index` in the list.
export function choiceItem(group, choice, index) {
  const item = document.createElement("li");
  const radio = document.createElement("input");
  radio.type = "radio";
  radio.name = group;
  radio.id = `${group}-${index}`;
  radio.value = String(choice.value);
  radio.checked = index === 0;
  const label = document.createElement("label");
  label.htmlFor = radio.id;
  label.textContent = choice.text;
  item.append(radio, label);
  return item;
}
