// Times in seconds read, written back and turned into the step they name at a frame rate.
#include "scenario/event_time.h"

#include "scenario/typed_text.h"
#include "units/decimal.h"
#include "units/frames.h"

namespace scenario {
namespace {

// The caller keeps `places` small: ParseTime stops at MostTimePlaces, and a 64-bit result holds
// powers up to 10 to the 19th.
std::uint64_t PowerOfTen(std::uint32_t places) {
    std::uint64_t power = 1;
    for (std::uint32_t i = 0; i < places; ++i) {
        power *= 10;
    }
    return power;
}

// The time in frames at the frame rate: its whole frames, and whether a fraction of one is left.
struct Frames {
    std::uint64_t whole = 0;
    bool between = false;
    double shown = 0; // for the words
};

// Works in integers, so whether a time lies on a step is decided exactly, without rounding. For
// 2.51s at 60 frames per second, 51 * 60 = 3060 parts of 1/100 make 30 frames and 60 parts over;
// with 2 * 60 that is 150 whole frames, a fraction left, and 150.6 to show.
Frames FramesAt(const Time& time, std::uint32_t framesPerSecond) {
    const std::uint64_t scale = PowerOfTen(time.places);
    const std::uint64_t parts = static_cast<std::uint64_t>(time.fraction) * framesPerSecond;
    Frames frames;
    frames.whole = static_cast<std::uint64_t>(time.whole) * framesPerSecond + parts / scale;
    frames.between = parts % scale != 0;
    frames.shown = static_cast<double>(frames.whole) +
                   static_cast<double>(parts % scale) / static_cast<double>(scale);
    return frames;
}

// `frames` frames in seconds, written exactly: it is called only where the digits end.
std::string FramesAsTime(std::uint64_t frames, std::uint32_t framesPerSecond) {
    // Long division, one decimal per turn: 153 frames at 60 per second give 2 with 33 left, then
    // 330 / 60 = 5 with 30 left, then 300 / 60 = 5 with none left, so 2.55s. The rate must not be
    // 0.
    std::string text = std::to_string(frames / framesPerSecond);
    std::uint64_t rest = frames % framesPerSecond;
    if (rest != 0) {
        text += '.';
    }
    for (std::uint32_t i = 0; rest != 0 && i <= MostTimePlaces; ++i) {
        rest *= 10;
        text += static_cast<char>('0' + rest / framesPerSecond);
        rest %= framesPerSecond;
    }
    return text + "s";
}

// The frames between two times that can be written exactly at the frame rate: what is left of it
// once every factor 2 and 5 is taken out (3 at 60 frames per second: every 0.05 s).
std::uint32_t WrittenGrid(std::uint32_t framesPerSecond) {
    // The rate must not be 0, which would divide by 2 for ever; EventStepAt and RunStepsIn refuse
    // it before they get here. A rate of 50 leaves 1: every frame there has an exact decimal time.
    std::uint32_t grid = framesPerSecond;
    while (grid % 2 == 0) {
        grid /= 2;
    }
    while (grid % 5 == 0) {
        grid /= 5;
    }
    return grid;
}

// "2.51s falls between two steps at 60 frames per second (150.6 frames); the nearest times
// on a step are A and B, or ": the caller ends it with the steps.
std::string BetweenSteps(const Time& time, const Frames& frames, std::uint32_t framesPerSecond,
                         const std::string& before, const char* nearest) {
    const std::uint32_t grid = WrittenGrid(framesPerSecond);
    // Rounds down to a multiple of the grid, so the two times offered enclose the one typed and
    // can both be written exactly. For 150.6 frames at 60 per second the grid is 3, giving frames
    // 150 and 153, or 2.5s and 2.55s.
    const std::uint64_t lower = frames.whole / grid * grid;
    return FormatTime(time) + " falls between two steps at " +
           units::FramesPerSecondText(framesPerSecond) + " (" + units::Decimal(frames.shown) +
           " frames); the nearest " + nearest + " on a step are " + before +
           FramesAsTime(lower, framesPerSecond) + " and " + before +
           FramesAsTime(lower + grid, framesPerSecond) + ", or ";
}

std::string NoFrameRate(const Time& time) {
    return FormatTime(time) + " names no step without a frame rate";
}

} // namespace

// Comparing the fields is enough because ParseTime drops trailing zeros: 2.5s and 2.50s are stored
// alike.
bool Time::operator==(const Time& other) const {
    return whole == other.whole && fraction == other.fraction && places == other.places;
}

// Tests the last letter only, to choose between time and step; ParseTime judges the rest and words
// the refusal.
bool IsTimeText(const std::string& typed) {
    const std::string text = Trimmed(typed);
    return !text.empty() && text.back() == 's';
}

Parsed<Time> ParseTime(const std::string& typed) {
    const std::string all = Trimmed(typed);
    const std::string shape = "; a time is written in seconds with an s, such as 2.5s or 0s";
    if (all.empty() || all.back() != 's') {
        return Refused<Time>(Quoted(typed) + " is not a time" + shape);
    }
    // The second trim allows a space before the unit, as in "2.5 s".
    const std::string text = Trimmed(all.substr(0, all.size() - 1));
    std::size_t at = 0;
    if (!text.empty() && text[0] == '-') {
        return Refused<Time>(Quoted(typed) + " is before the run: times count from 0s, its start");
    }
    if (!text.empty() && text[0] == '+') {
        ++at;
    }
    Time time;
    bool digits = false;
    bool point = false;
    bool huge = false;
    bool tooFine = false;
    std::uint64_t whole = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point ends up here as well, since the branch above takes only the first:
        // "1.2.3s" is refused.
        if (c < '0' || c > '9') {
            return Refused<Time>(Quoted(typed) + " is not a time" + shape);
        }
        digits = true;
        const auto digit = static_cast<std::uint32_t>(c - '0');
        if (!point) {
            whole = whole * 10 + digit;
            huge = huge || whole > MostSeconds;
            // Once past the limit the value is pinned just above it, so no length of input can
            // overflow 64 bits. The loop still goes on, so that a bad character further along is
            // reported as such.
            whole = huge ? MostSeconds + 1ULL : whole;
        } else if (time.places < MostTimePlaces) {
            // The decimals are kept as an integer with their count: ".05" becomes fraction 5 with
            // 2 places.
            time.fraction = time.fraction * 10 + digit;
            ++time.places;
        } else if (digit != 0) {
            tooFine = true;
        }
    }
    // Catches "s", "+s" and ".s". One digit on either side of the point is enough, so ".5s" and
    // "2.s" are read.
    if (!digits) {
        return Refused<Time>(Quoted(typed) + " is not a time" + shape);
    }
    if (huge) {
        return Refused<Time>(Quoted(typed) + " is outside 0s to " + std::to_string(MostSeconds) +
                             "s, the longest run (a million steps at one frame per second)");
    }
    if (tooFine) {
        return Refused<Time>(Quoted(typed) + " has more than " + std::to_string(MostTimePlaces) +
                             " decimals, which no step's time needs");
    }
    time.whole = static_cast<std::uint32_t>(whole);
    // Gives each time a single stored form: 2.50s goes from fraction 50 with 2 places to 5 with 1,
    // and 2.00s ends with no places at all.
    while (time.places > 0 && time.fraction % 10 == 0) {
        time.fraction /= 10;
        --time.places;
    }
    return Taken(time);
}

std::string FormatTime(const Time& time) {
    std::string text = std::to_string(time.whole);
    if (time.places > 0) {
        std::string fraction = std::to_string(time.fraction);
        // Puts back the leading zeros the integer cannot hold: fraction 5 with 2 places becomes
        // "05". The fraction must have no more digits than `places`, which ParseTime ensures, or
        // the unsigned difference would wrap.
        fraction.insert(0, time.places - fraction.size(), '0');
        text += "." + fraction;
    }
    return text + "s";
}

Parsed<std::uint32_t> EventStepAt(const Time& time, std::uint32_t framesPerSecond,
                                  const std::string& written) {
    if (framesPerSecond == 0) {
        return Refused<std::uint32_t>(NoFrameRate(time));
    }
    const Frames frames = FramesAt(time, framesPerSecond);
    if (frames.between) {
        const std::string step = std::to_string(frames.whole + 1);
        return Refused<std::uint32_t>(
            BetweenSteps(time, frames, framesPerSecond, written + "@", "times") +
            "give the step: " + written + "@" + step + " or " + written + "@" +
            std::to_string(frames.whole + 2));
    }
    // At most a million seconds at 1000 frames per second: within 32 bits.
    return Taken(static_cast<std::uint32_t>(frames.whole + 1));
}

// Measures a length, not a place, so nothing is added to the frames: 2.5s at 60 frames per second
// is 150 steps, and 2.51s offers 150 or 151. A time of 0s gives 0 steps and is not refused here.
Parsed<std::uint32_t> RunStepsIn(const Time& time, std::uint32_t framesPerSecond,
                                 std::uint32_t most) {
    if (framesPerSecond == 0) {
        return Refused<std::uint32_t>(NoFrameRate(time));
    }
    const Frames frames = FramesAt(time, framesPerSecond);
    if (frames.between) {
        return Refused<std::uint32_t>(BetweenSteps(time, frames, framesPerSecond, "", "lengths") +
                                      std::to_string(frames.whole) + " or " +
                                      std::to_string(frames.whole + 1) + " steps");
    }
    // Compared while still 64 bits wide; whatever passes is at most `most`, so the narrowing below
    // loses nothing.
    if (frames.whole > most) {
        return Refused<std::uint32_t>(FormatTime(time) + " is " + Counted(frames.whole) +
                                      " steps at " + units::FramesPerSecondText(framesPerSecond) +
                                      ", more than the most, " + Counted(most));
    }
    return Taken(static_cast<std::uint32_t>(frames.whole));
}

} // namespace scenario
