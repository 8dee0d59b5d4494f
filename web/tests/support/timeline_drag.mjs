// A mark of the page's timeline dragged as an author drags it, with the mouse, from its middle to
// the place of a step on the track.
export async function dragTimelineMark(page, index, step, steps) {
  const track = await page.locator("#timeline-track").boundingBox();
  const mark = await page.locator(".timeline-mark").nth(index).boundingBox();
  await page.mouse.move(mark.x + mark.width / 2, mark.y + mark.height / 2);
  await page.mouse.down();
  await page.mouse.move(track.x + (track.width * step) / steps, mark.y + mark.height / 2, {
    steps: 5,
  });
  await page.mouse.up();
}
