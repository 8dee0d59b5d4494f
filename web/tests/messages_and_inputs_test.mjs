// The page's messages and typed values in headless Chromium: messages bounded, wrapped, replaced
// and cleared; values kept within the sheet's ranges and quoted as typed; Enter applies a row.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";

const mvxhostTests = process.env.MVXHOST_TESTS;
const session = pageSession();

const open = (query, width) => session.open(query, width);

const visibleMessages = (page) => page.locator("#messages .message:visible").allTextContents();
const pageSize = (page) =>
  page.evaluate(() => [
    document.documentElement.scrollWidth,
    document.documentElement.scrollHeight,
  ]);
const badActions = (count) => Array.from({ length: count }, (_, i) => `nothing${i}:1@1`).join(",");

describe("messages stay bounded", () => {
  test("2,000 bad actions give one message: three quoted, the names once, and a count; the page keeps its height", async () => {
    const plain = await open("?radius=70", 390);
    const [, plainHeight] = await pageSize(plain);
    const page = await open(`?radius=70&actions=${badActions(2000)}`, 390);
    const messages = await visibleMessages(page);
    assert.equal(messages.length, 1, messages.join(" | "));
    assert.match(
      messages[0],
      /"nothing0:1@1".*"nothing1:1@1".*"nothing2:1@1".*; known: setCentreX.*; and 1,997 more actions were left out\./s,
    );
    const [width, height] = await pageSize(page);
    assert.equal(width, 390);
    assert.ok(
      height - plainHeight < 400,
      `the page is ${height} px tall, ${plainHeight} px without the actions`,
    );
  });

  test("more messages than the list shows: the newest four, and a line that counts and shows the rest", async () => {
    const query =
      "?centreX=a&centreY=b&radius=c&startAngle=d&spiralVelocity=e&minSpiralRadius=f&unknown=1";
    const page = await open(query);
    assert.equal((await visibleMessages(page)).length, 4);
    assert.equal(await page.textContent("#messages-more span"), "3 older messages are not shown.");
    await page.click("#messages-more button");
    assert.equal((await visibleMessages(page)).length, 7);
    // Dismissed down to four, the counting line goes.
    for (let i = 0; i < 3; i += 1) {
      await page.locator("#messages .message:visible .dismiss").first().click();
    }
    assert.equal((await visibleMessages(page)).length, 4);
    assert.equal(await page.locator("#messages-more").count(), 0);
  });

  test("a long value wraps at 390 px: the page stays 390 px wide and Dismiss stays on it", async () => {
    const page = await open(`?radius=${"9".repeat(1000)}`, 390);
    const [width] = await pageSize(page);
    assert.equal(width, 390);
    const dismiss = await page.locator("#messages .dismiss").boundingBox();
    assert.ok(dismiss.x + dismiss.width <= 390, `Dismiss ends at ${dismiss.x + dismiss.width} px`);
    // The module quotes the start of what was typed.
    assert.match(
      (await visibleMessages(page))[0],
      /radius: "9{61}\.\.\." is outside -2147483648 to 4294967295/,
    );
  });
});

describe("a field's message", () => {
  test("quotes what was typed, gives way to the next one and goes once the field holds a value", async () => {
    const page = await open();
    const message = page.locator("#speed-message");
    await page.fill("#speed-value", "abc");
    await page.press("#speed-value", "Enter");
    assert.equal(
      await message.textContent(),
      'Set speed: "abc" is not a whole number (digits with an optional sign, or 0x and hexadecimal digits).',
    );
    await page.fill("#speed-value", "12x");
    await page.click("#control-speed");
    assert.equal(
      await message.textContent(),
      'Set speed: "12x" is not a whole number (digits with an optional sign, or 0x and hexadecimal digits).',
    );
    await page.fill("#speed-value", "300");
    assert.equal(await message.isHidden(), true);
    await page.press("#speed-value", "Enter");
    assert.equal(await page.textContent("#speed-readback"), "300");
    assert.deepEqual(await visibleMessages(page), [], "nothing in the list above the page");
  });

  test("a link's message about a setting goes when the author sets it", async () => {
    const page = await open("?radius=abc&centreX=b");
    assert.equal((await visibleMessages(page)).length, 2);
    await page.fill("#setting-radius", "80");
    const messages = await visibleMessages(page);
    assert.equal(messages.length, 1);
    assert.match(messages[0], /centreX: "b"/);
  });
});

describe("typed values", () => {
  // Each typed into a field and confirmed: what the field then holds and what it says beside it.
  const cases = [
    {
      field: "#setting-radius",
      typed: "20000",
      holds: "16000",
      says: /"20000" is outside the sheet's range 0 to 16000: the host's sheet keeps 16000\./,
      where: "#setting-radius-warning",
    },
    {
      field: "#setting-startAngle",
      typed: "-5",
      holds: "0",
      says: /the host's sheet keeps 0\./,
      where: "#setting-startAngle-warning",
    },
    {
      field: "#setting-centreX",
      typed: "12x",
      holds: "200",
      says: /^Centre X: "12x" is not a whole number \(digits with an optional sign, or 0x and hexadecimal digits\); it keeps 200\.$/,
      where: "#setting-centreX-warning",
    },
    {
      field: "#rate-number",
      typed: "0",
      holds: "1",
      says: /"0" is outside 1 to 240 steps per second: the rate is 1\./,
      where: "#rate-message",
    },
    {
      field: "#rate-number",
      typed: "500",
      holds: "240",
      says: /the rate is 240\./,
      where: "#rate-message",
    },
    {
      field: "#rate-number",
      typed: "fast",
      holds: "60",
      says: /^Steps per second: "fast" is not a whole number \(digits with an optional sign, or 0x and hexadecimal digits\); it stays 60\.$/,
      where: "#rate-message",
    },
    {
      field: "#run-steps",
      typed: "ten",
      holds: "100",
      says: /^Steps: "ten" is not a whole number \(digits with an optional sign, or 0x and hexadecimal digits\); a run in seconds ends with s: 8s; they stay 100\.$/,
      where: "#run-steps-message",
    },
  ];
  for (const { field, typed, holds, says, where } of cases) {
    test(`${typed} in ${field}`, async () => {
      const page = await open();
      await page.fill(field, typed);
      await page.press(field, "Enter");
      assert.equal(await page.inputValue(field), holds);
      assert.match(await page.textContent(where), says);
    });
  }

  test("a clamped setting runs and links as the sheet keeps it, and its message goes with a value in range", async () => {
    const page = await open();
    await page.fill("#setting-radius", "20000");
    await page.press("#setting-radius", "Tab");
    assert.equal(new URL(page.url()).search, "?radius=16000");
    await page.fill("#setting-radius", "120");
    assert.equal(await page.locator("#setting-radius-warning").isHidden(), true);
  });

  test("the rate's field and slider agree: 0 is 1 step per second", async () => {
    const page = await open();
    await page.fill("#rate-number", "0");
    await page.press("#rate-number", "Enter");
    assert.equal(await page.inputValue("#rate"), "1");
  });

  test("Enter applies an action's row, and Any code", async () => {
    const page = await open();
    await page.click("#play");
    await page.fill("#action-2349", "120");
    await page.press("#action-2349", "Enter");
    assert.equal(await page.textContent("#getter-2358"), "120");
    await page.fill("#action-2345", "12x");
    await page.press("#action-2345", "Enter");
    assert.equal(
      await page.textContent("#action-2345-message"),
      'setCentreX: "12x" is not a whole number (digits with an optional sign, or 0x and hexadecimal digits).',
    );
    await page.fill("#any-code", "2346");
    await page.fill("#any-parameter", "-40");
    await page.press("#any-parameter", "Enter");
    assert.equal(await page.textContent("#getter-2355"), "-40");
    assert.equal(await page.textContent("#any-result"), "0");
  });
});

describe("a typed event text is taken whole or not at all", () => {
  // Each typed over "stop@3" and confirmed with Enter: the field keeps the text, marked, the
  // scenario stays as it was, and the message quotes what does not read.
  const refused = [
    { name: "a comma slip", text: "setPosition:300,300@90", says: /"setPosition:300"/ },
    {
      name: "a misspelt name among good ones",
      text: "setRadius:120@5,stpo@10,stop@200",
      says: /"stpo@10"/,
    },
    {
      name: "2,000 bad actions",
      text: badActions(2000),
      says: /"nothing0:1@1".*and 1,997 more actions were refused\. The scenario stays as it was/,
    },
  ];
  for (const { name, text, says } of refused) {
    test(name, async () => {
      const page = await open("?actions=stop@3");
      await page.fill("#run-actions", text);
      await page.press("#run-actions", "Enter");
      assert.match(await page.textContent("#run-actions-warning"), says);
      assert.match(
        await page.textContent("#run-actions-warning"),
        /The scenario stays as it was \(1 event, listed below\)/,
      );
      assert.equal(await page.inputValue("#run-actions"), text);
      assert.equal(await page.getAttribute("#run-actions", "aria-invalid"), "true");
      assert.deepEqual((await page.evaluate(() => window.circularPreview.scenario())).events, [
        "stop@3",
      ]);
      // The text kept while the author does something else.
      await page.click("#control-stop");
      assert.equal(await page.inputValue("#run-actions"), text);
    });
  }

  test("fixed, it is taken, and an event past the steps takes them with it", async () => {
    const page = await open("?actions=stop@3");
    await page.fill("#run-actions", "setRadius:120@5,stpo@10,stop@200");
    await page.press("#run-actions", "Enter");
    await page.fill("#run-actions", "setRadius:120@5,stop@10,stop@200");
    await page.press("#run-actions", "Enter");
    const scenario = await page.evaluate(() => window.circularPreview.scenario());
    assert.deepEqual(scenario.events, ["setRadius:120@5", "stop@10", "stop@200"]);
    assert.equal(scenario.steps, 200);
    assert.equal(await page.getAttribute("#run-actions", "aria-invalid"), null);
    assert.match(
      await page.textContent("#run-actions-warning"),
      /^The event at step 200 is past the 100 steps: they are 200 now/,
    );
  });
});

describe("smaller texts and inputs", () => {
  test("a value taken at a half-typed keystroke does not outlive the typing: 12.5 over 180 keeps 180", async () => {
    const page = await open();
    await page.click("#setting-angularVelocity");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("12.5");
    await page.press("#setting-angularVelocity", "Tab");
    assert.equal(await page.inputValue("#setting-angularVelocity"), "180");
    assert.match(
      await page.textContent("#setting-angularVelocity-warning"),
      /"12\.5" is not a whole number .*; it keeps 180\.$/,
    );
    assert.equal(new URL(page.url()).search, "");
  });

  test("Any code starts empty; a read through it is shown, not recorded", async () => {
    const page = await open();
    assert.equal(await page.inputValue("#any-code"), "");
    await page.click("#play");
    for (const code of ["2357", "getRadius"]) {
      await page.fill("#any-code", code);
      await page.click("#any-apply");
      assert.match(await page.textContent("#any-result"), /^-?\d+$/);
    }
    assert.equal(await page.textContent("#any-result"), await page.textContent("#getter-2358"));
    assert.deepEqual((await page.evaluate(() => window.circularPreview.scenario())).events, []);
  });

  // moveAtStart in a link takes only the words its message lists.
  const switches = [
    { value: "1", checked: true },
    { value: "0", checked: false },
    { value: "on", checked: true },
    { value: "no", checked: false },
    { value: "-5", refused: true },
    { value: "%2B5", refused: true },
    { value: "0x10", refused: true },
    { value: "-0", refused: true },
  ];
  for (const { value, checked, refused } of switches) {
    test(`moveAtStart=${value} in a link`, async () => {
      const page = await open(`?moveAtStart=${value}`);
      const messages = await visibleMessages(page);
      if (refused) {
        assert.match(
          messages.join(" | "),
          /is no value for moveAtStart: it takes on or off \(also yes or no, true or false, 1 or 0\)/,
        );
        assert.equal(await page.isChecked("#setting-moveAtStart"), true, "left as it was");
      } else {
        assert.deepEqual(messages, []);
        assert.equal(await page.isChecked("#setting-moveAtStart"), checked);
      }
    });
  }

  test("a signed field takes a minus sign from a phone's keyboard; an unsigned one has the numeric keypad", async () => {
    const page = await open();
    const modes = await page.evaluate(() =>
      Object.fromEntries(
        [
          "setting-centreX",
          "setting-angularVelocity",
          "setting-radius",
          "speed-value",
          "action-2347",
          "any-parameter",
          "run-steps",
          "frame-rate",
        ].map((id) => [id, document.getElementById(id).inputMode]),
      ),
    );
    assert.deepEqual(modes, {
      "setting-centreX": "text",
      "setting-angularVelocity": "text",
      "setting-radius": "numeric",
      "speed-value": "text",
      "action-2347": "text",
      "any-parameter": "text",
      "run-steps": "numeric",
      "frame-rate": "numeric",
    });
  });

  test("the turn helper's last result goes when the frame rate changes its answer", async () => {
    const page = await open();
    await page.fill("#wanted-time", "2");
    await page.click("#wanted-apply");
    assert.equal(await page.textContent("#wanted-result"), "Angular Velocity is now 150.");
    await page.fill("#frame-rate", "50");
    assert.equal(await page.textContent("#wanted-result"), "");
    assert.match(await page.textContent("#wanted-answer"), /at 50 frames per second/);
  });
});

test("the Set speed box follows GetSpeed unless the author has typed in it", async () => {
  const page = await open();
  // Paused: a new setting starts the run again, and the speed of its first steps lasts only until
  // the run reaches the step of the Set speed below.
  await page.click("#play");
  await page.fill("#setting-angularVelocity", "-150");
  await page.press("#setting-angularVelocity", "Tab");
  await page.waitForFunction(() => document.getElementById("speed-value").value === "-150");
  // Set speed now keeps the movement clockwise.
  await page.click("#control-speed");
  assert.equal(await page.textContent("#getter-2356"), "-150");
  await page.fill("#speed-value", "90");
  await page.fill("#setting-angularVelocity", "200");
  await page.press("#setting-angularVelocity", "Tab");
  // The readout has shown the new speed, and the box kept what was typed.
  await page.waitForFunction(() => document.getElementById("speed-readback").textContent === "200");
  assert.equal(
    await page.inputValue("#speed-value"),
    "90",
    "what the author typed stays until applied",
  );
});

test("a drop of two records reads the first and says so, in sight", async () => {
  // On a phone the drop zone lies screens below the picture, where the page opens.
  const page = await open("", 390);
  const record = [...readFileSync(join(mvxhostTests, "records", "flags-3.rec"))];
  await page.evaluate((bytes) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], "first.rec"));
    data.items.add(new File([new Uint8Array(bytes)], "second.rec"));
    document.body.dispatchEvent(
      new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }),
    );
  }, record);
  // Beside the drop zone and the import, not above the page.
  await page.waitForSelector("#record-message");
  const message = await page.textContent("#record-message");
  assert.match(message, /Loaded the settings from first\.rec\./);
  assert.match(
    message,
    /Of the 2 files dropped, only the first was read; drop one file at a time\./,
  );
  assert.ok(
    await page.$eval("#record-message", (element) => {
      const box = element.getBoundingClientRect();
      return box.top >= 0 && box.bottom <= innerHeight + 1;
    }),
    "the message brought into view",
  );
});
