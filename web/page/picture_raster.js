// The module's picture drawn from its SVG text onto a 2D canvas, in a worker as well as on the
// page. The browser draws an SVG only as an image on the page's own thread, where a long path
// takes seconds; the canvas draws the same elements with the same calls the browser's SVG
// drawing makes, so the pixels are those of the SVG drawn by the browser but for a few at the
// edges of captions' white outlines. It knows the elements and attributes the module's pictures
// use and refuses anything else with an Error, so that a picture it cannot draw whole is drawn
// by the browser instead. It stands alone: a picture worker runs it from its source.
export class PictureRaster {
  // Painting attributes: on an element or inherited from the groups around it.
  static Painting = [
    "fill",
    "stroke",
    "stroke-width",
    "stroke-dasharray",
    "stroke-linejoin",
    "font-family",
    "font-size",
    "font-weight",
    "paint-order",
  ];
  // Each element's own attributes; names, classes and data do not change what is drawn.
  static Own = {
    svg: ["xmlns", "width", "height", "viewBox"],
    title: [],
    metadata: ["id"],
    g: ["clip-path"],
    clipPath: ["id"],
    rect: ["x", "y", "width", "height"],
    line: ["x1", "y1", "x2", "y2"],
    circle: ["cx", "cy", "r"],
    polyline: ["points"],
    path: ["d"],
    text: ["x", "y"],
  };
  static Unnamed = ["class", "id"];
  // What SVG paints with where nothing says otherwise.
  static Initial = {
    fill: "black",
    stroke: "none",
    "stroke-width": "1",
    "stroke-linejoin": "miter",
    "font-family": "sans-serif",
    "font-size": "16",
    "font-weight": "normal",
    "paint-order": "normal",
  };
  static Entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
  // Colours as the pictures write them; a canvas would keep its last colour for one it cannot read.
  static Colour = /^(#[0-9a-fA-F]{6}|white|black)$/;

  // Draws the picture onto white paper, `scale` canvas pixels to each of its own.
  static paint(context, svg, scale) {
    context.save();
    try {
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, context.canvas.width, context.canvas.height);
      context.scale(scale, scale);
      PictureRaster.draw(context, svg);
    } finally {
      context.restore();
    }
  }

  static refuse(what) {
    throw new Error(`the picture's ${what} is not drawn here`);
  }

  static number(text, what) {
    const value = Number(text);
    if (text === undefined || text.trim() === "" || !Number.isFinite(value)) {
      PictureRaster.refuse(`${what} "${text}"`);
    }
    return value;
  }

  static draw(context, svg) {
    const { number, refuse } = PictureRaster;
    const tag = /<\?xml[^>]*\?>|<(\/?)([A-Za-z][\w:-]*)((?:\s+[\w:-]+="[^"]*")*)\s*(\/?)>|(\S)/g;
    const groups = [{ ...PictureRaster.Initial }];
    const clips = new Map();
    let size = null;
    let clipId = null; // inside <clipPath id=…>
    let match;
    while ((match = tag.exec(svg))) {
      const [, closing, name, attributeText, empty, stray] = match;
      if (stray !== undefined) {
        refuse(`text outside any element ("${svg.slice(match.index, match.index + 20)}")`);
      }
      if (!name) {
        continue; // the XML declaration
      }
      if (closing) {
        if (name === "g") {
          if (groups.length < 2) {
            refuse("</g> without its <g>");
          }
          if (groups.pop().clipped) {
            context.restore();
          }
        } else if (name === "clipPath") {
          clipId = null;
        } else if (name !== "svg") {
          refuse(`</${name}>`);
        }
        continue;
      }
      if (!(name in PictureRaster.Own)) {
        refuse(`<${name}> element`);
      }
      const attributes = {};
      for (const [, key, value] of attributeText.matchAll(/([\w:-]+)="([^"]*)"/g)) {
        if (
          !PictureRaster.Painting.includes(key) &&
          !PictureRaster.Own[name].includes(key) &&
          !PictureRaster.Unnamed.includes(key) &&
          !key.startsWith("data-")
        ) {
          refuse(`<${name} ${key}> attribute`);
        }
        attributes[key] = PictureRaster.unescaped(value);
      }
      // A group's own clip is undone at its own end only.
      const style = { ...groups.at(-1), clipped: false };
      for (const key of PictureRaster.Painting) {
        if (key in attributes) {
          style[key] = attributes[key];
        }
      }
      for (const key of ["fill", "stroke"]) {
        if (style[key] !== "none" && !PictureRaster.Colour.test(style[key])) {
          refuse(`colour "${style[key]}"`);
        }
      }
      // The content of an element with text: the next "</name>".
      const content = () => {
        if (empty) {
          return "";
        }
        const end = svg.indexOf(`</${name}>`, tag.lastIndex);
        if (end < 0 || svg.lastIndexOf("<", end - 1) >= tag.lastIndex) {
          refuse(`<${name}> content`);
        }
        const text = svg.slice(tag.lastIndex, end);
        tag.lastIndex = end + name.length + 3;
        return PictureRaster.unescaped(text);
      };
      if (clipId !== null) {
        if (name !== "rect" || clips.has(clipId)) {
          refuse("clip path other than one rectangle");
        }
        clips.set(clipId, PictureRaster.rectangle(attributes, size));
        continue;
      }
      switch (name) {
        case "svg": {
          size = {
            width: number(attributes.width, "width"),
            height: number(attributes.height, "height"),
          };
          const box = attributes.viewBox ?? `0 0 ${size.width} ${size.height}`;
          const numbers = box
            .trim()
            .split(/[\s,]+/)
            .map(Number);
          if (
            numbers.length !== 4 ||
            numbers[0] !== 0 ||
            numbers[1] !== 0 ||
            numbers[2] !== size.width ||
            numbers[3] !== size.height
          ) {
            refuse(`view box "${box}"`);
          }
          groups[0] = style;
          break;
        }
        case "title":
        case "metadata":
          content();
          break;
        case "clipPath":
          if (!attributes.id || empty) {
            refuse("clip path");
          }
          clipId = attributes.id;
          break;
        case "g": {
          if (empty) {
            break;
          }
          groups.push(style);
          const clip = attributes["clip-path"];
          if (clip !== undefined) {
            const box = clips.get(/^url\(#([^)]+)\)$/.exec(clip)?.[1]);
            if (!box) {
              refuse(`clip "${clip}"`);
            }
            context.save();
            context.beginPath();
            context.rect(box.x, box.y, box.width, box.height);
            context.clip();
            style.clipped = true;
          }
          break;
        }
        case "rect": {
          const box = PictureRaster.rectangle(attributes, size);
          const path = new Path2D();
          path.rect(box.x, box.y, box.width, box.height);
          PictureRaster.shape(context, path, style);
          break;
        }
        case "line": {
          const path = new Path2D();
          path.moveTo(number(attributes.x1 ?? "0", "x1"), number(attributes.y1 ?? "0", "y1"));
          path.lineTo(number(attributes.x2 ?? "0", "x2"), number(attributes.y2 ?? "0", "y2"));
          PictureRaster.shape(context, path, style);
          break;
        }
        case "circle": {
          const path = new Path2D();
          const r = number(attributes.r, "r");
          path.arc(
            number(attributes.cx ?? "0", "cx"),
            number(attributes.cy ?? "0", "cy"),
            r,
            0,
            2 * Math.PI,
          );
          PictureRaster.shape(context, path, style);
          break;
        }
        case "polyline": {
          const points = (attributes.points ?? "").trim().split(/[\s,]+/);
          if (points.length < 4 || points.length % 2) {
            refuse(`points "${(attributes.points ?? "").slice(0, 40)}"`);
          }
          const path = new Path2D();
          path.moveTo(number(points[0], "point"), number(points[1], "point"));
          for (let i = 2; i < points.length; i += 2) {
            path.lineTo(number(points[i], "point"), number(points[i + 1], "point"));
          }
          PictureRaster.shape(context, path, style);
          break;
        }
        case "path":
          if (!/^[MmLlHhVvZz\d\s.,+-]*$/.test(attributes.d ?? "")) {
            refuse(`path "${attributes.d}"`);
          }
          PictureRaster.shape(context, new Path2D(attributes.d), style);
          break;
        case "text":
          PictureRaster.text(context, PictureRaster.spaced(content()), attributes, style);
          break;
        default:
          refuse(`<${name}> element`);
      }
    }
    if (!size || groups.length !== 1) {
      refuse("document");
    }
  }

  static unescaped(text) {
    return text.replace(/&(\w+);|&/g, (entity, name) => {
      if (!(name in PictureRaster.Entities)) {
        PictureRaster.refuse(`entity "${entity}"`);
      }
      return PictureRaster.Entities[name];
    });
  }

  // Text as SVG lays it out by default: line breaks dropped, tabs as spaces, runs of spaces as
  // one, none at either end.
  static spaced(text) {
    return text.replace(/\n/g, "").replace(/\t/g, " ").replace(/ +/g, " ").trim();
  }

  static rectangle(attributes, size) {
    const { number } = PictureRaster;
    const length = (key, whole) =>
      attributes[key] === "100%" ? whole : number(attributes[key] ?? "0", key);
    return {
      x: length("x", 0),
      y: length("y", 0),
      width: length("width", size?.width ?? 0),
      height: length("height", size?.height ?? 0),
    };
  }

  static stroked(context, style) {
    const { number } = PictureRaster;
    if (style.stroke === "none") {
      return false;
    }
    context.strokeStyle = style.stroke;
    context.lineWidth = number(style["stroke-width"], "stroke width");
    context.lineJoin = style["stroke-linejoin"];
    context.lineCap = "butt";
    context.miterLimit = 4;
    const dashes = style["stroke-dasharray"];
    context.setLineDash(
      dashes === undefined || dashes === "none"
        ? []
        : dashes
            .trim()
            .split(/[\s,]+/)
            .map((dash) => number(dash, "dash")),
    );
    return true;
  }

  // Fill, then stroke, as SVG paints a shape.
  static shape(context, path, style) {
    if (style["paint-order"] !== "normal") {
      PictureRaster.refuse(`paint order "${style["paint-order"]}" on a shape`);
    }
    if (style.fill !== "none") {
      context.fillStyle = style.fill;
      context.fill(path);
    }
    if (PictureRaster.stroked(context, style)) {
      context.stroke(path);
    }
  }

  // At its baseline from (x, y); its stroke first where the paint order says so.
  static text(context, words, attributes, style) {
    const { number, refuse } = PictureRaster;
    const order = style["paint-order"];
    if (order !== "normal" && order !== "stroke") {
      refuse(`paint order "${order}"`);
    }
    const size = number(style["font-size"], "font size");
    context.font = `${style["font-weight"]} ${size}px ${style["font-family"]}`;
    context.textAlign = "left";
    context.textBaseline = "alphabetic";
    const x = number(attributes.x ?? "0", "x");
    const y = number(attributes.y ?? "0", "y");
    const fill = () => {
      if (style.fill !== "none") {
        context.fillStyle = style.fill;
        context.fillText(words, x, y);
      }
    };
    const stroke = () => {
      if (PictureRaster.stroked(context, style)) {
        context.strokeText(words, x, y);
      }
    };
    if (order === "stroke") {
      stroke();
      fill();
    } else {
      fill();
      stroke();
    }
  }
}
