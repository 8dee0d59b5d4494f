// What the benchmarks report of a measure's interleaved rounds: its median and its quartiles,
// each between the two values it falls between.
function quantile(sorted, q) {
  const position = (sorted.length - 1) * q;
  const low = Math.floor(position);
  return (
    sorted[low] + (sorted[Math.min(low + 1, sorted.length - 1)] - sorted[low]) * (position - low)
  );
}

// The lower quartile, the median and the upper quartile.
export function quartiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return [0.25, 0.5, 0.75].map((q) => quantile(sorted, q));
}

export const median = (values) => quartiles(values)[1];
