// How much of a line a screenshot shows where it crosses a scan: a line one
// device pixel wide in its own colour counts 1, one anti-aliased over two
// pixels at half strength counts 1 as well, a line the engine dropped 0.

// The share t of `line` in `pixel` when the pixel is `fill` blended with
// `line` (pixel = fill + t (line - fill)), with how far the pixel lies off
// that blend.
function blend(pixel, fill, line) {
  const towards = line.map((value, i) => value - fill[i]);
  const length = towards.reduce((sum, value) => sum + value * value, 0);
  if (length === 0) return { share: 0, off: Infinity };
  const share = Math.min(1, Math.max(0,
    pixel.reduce((sum, value, i) => sum + (value - fill[i]) * towards[i], 0) / length));
  const off = Math.hypot(...pixel.map((value, i) => value - (fill[i] + share * towards[i])));
  return { share, off };
}

// `pixels`: the colours along a scan across the line, starting and ending
// in the fills on either side unless `fills` names them. The sum of the
// line's shares, each pixel taken as a blend with the fill it is nearer to.
function lineInk(pixels, line, fills = [pixels[0], pixels.at(-1)]) {
  return pixels.reduce((sum, pixel) => {
    const [nearer] = fills.map((fill) => blend(pixel, fill, line)).sort((a, b) => a.off - b.off);
    return sum + nearer.share;
  }, 0);
}

module.exports = { lineInk };
