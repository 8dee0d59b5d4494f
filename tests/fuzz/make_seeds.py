#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora under corpus/. Each seed is a named, readable case that
starts the fuzzer on a path worth mutating; the bytes follow the decoding of the targets."""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent


def word(value):
    return struct.pack("<I", value & 0xFFFFFFFF)


def record(version=0, centre_x=200, centre_y=200, radius=50, start_angle=0, min_radius=5,
           max_radius=500, flags=1, on_completion=0, angular_velocity=180, spiral_velocity=0):
    """A stored record, in record order."""
    return bytes([version]) + b"".join(word(v) for v in (
        centre_x, centre_y, radius, start_angle, min_radius, max_radius, flags, on_completion,
        angular_velocity, spiral_velocity))


STORED_RECORD = {
    "defaults": record(),
    "all_bits_set": record(0, *([0xFFFFFFFF] * 10)),
    "version_1": record(version=1),
    "version_ff": record(version=0xFF),
    "short_40": record()[:40],
    "long_42": record() + b"\x00",
}

# The movement's life: definition edits, then the runtime's operations.
PROP_BASE = 0x51FFF  # ChoosePropId: identifier = PROP_BASE + byte % 18
CENTRE_X, RADIUS, ANGULAR, START_ANGLE, SPIRAL, MIN_R, MAX_R, COMPLETION = (
    0x52005, 0x52007, 0x52008, 0x52009, 0x5200A, 0x5200B, 0x5200C, 0x5200D)
AUTHOR, VERSION, MOVE_AT_START = 0x5200E, 0x5200F, 0x52004


def arg(value):
    """Argument(): a choice byte of 128 or more, then the raw word."""
    return bytes([0x80]) + word(value)


def set_value(prop, value):
    return bytes([1, prop - PROP_BASE]) + arg(value) + word(0)


def get_value(prop, memory=2):
    """memory: 0 none at all, 1 only one block, 2 plenty."""
    destroy = bytes([0, 1]) if memory else b""  # the copy through Delete, the value through delete
    return bytes([4, prop - PROP_BASE, memory]) + word(0) + destroy


def load(rec, keep_version=False):
    return bytes([0]) + rec + bytes([0 if keep_version else 1]) + word(0)


RUN = bytes([9, 0])  # end of editing; create the runtime movement


def moves(count):
    """Moves in runs of at most 128 steps."""
    out = b""
    while count > 0:
        step = min(count, 128)
        out += bytes([3, step - 1])
        count -= step
    return out


def action(code, parameter):
    return bytes([11, code - 2344]) + arg(parameter)


MOVEMENT_LIFE = {
    "default_turn": RUN + moves(101),
    "spiral_stop_then_start": set_value(SPIRAL, 100) + RUN + moves(227)
    + bytes([8, 1]) + moves(2),
    "spiral_reverse_movement": set_value(SPIRAL, 100) + set_value(MAX_R, 60)
    + set_value(COMPLETION, 3) + RUN + moves(300),
    "spiral_reverse_spiral": set_value(SPIRAL, -150) + set_value(COMPLETION, 2) + RUN
    + moves(200),
    "spiral_reset": set_value(SPIRAL, 500) + set_value(MAX_R, 80) + set_value(COMPLETION, 1)
    + RUN + moves(40),
    "every_action_code": RUN + b"".join(action(code, 29) for code in range(2344, 2363))
    + moves(2) + b"".join(action(code, -75) for code in range(2344, 2363)),
    "control_operations": RUN + bytes([5]) + arg(350) + arg(250) + moves(1)
    + bytes([9]) + arg(13) + bytes([8, 2, 10]) + bytes([8, 0]) + word(0) + moves(1)
    + bytes([8, 1, 6]) + arg(-40000) + bytes([7]) + arg(40000) + moves(1)
    + bytes([14, 0]) + arg(77) + bytes([10, 14, 1]) + word(1) + word(2) + bytes([9])
    + bytes([15]) + moves(1),
    "edits_and_values": load(record(centre_x=-7, radius=0xFFFFFFFF, flags=0x80000001))
    + get_value(AUTHOR) + get_value(VERSION, memory=1) + get_value(RADIUS, memory=0)
    + get_value(CENTRE_X) + bytes([5, MOVE_AT_START - PROP_BASE]) + arg(0) + word(0)
    + bytes([6, MOVE_AT_START - PROP_BASE]) + word(0) + bytes([7, 2, 0])
    + bytes([8]) + word(0) + bytes([3, CENTRE_X - PROP_BASE, 1]) + bytes(8) + bytes([4])
    + word(0) + load(record(version=1), keep_version=True) + RUN + moves(3),
    "large_angle_and_radius": set_value(START_ANGLE, 0xFFFFFFFF) + set_value(RADIUS, 0x7FFFFFFF)
    + set_value(ANGULAR, 36000) + RUN + moves(5) + action(2357, 0) + action(2358, 0)
    + action(2348, 400) + action(2357, 0) + moves(2),
}


def write(corpus, seeds):
    directory = HERE / "corpus" / corpus
    directory.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (directory / name).write_bytes(data)


if __name__ == "__main__":
    write("stored_record", STORED_RECORD)
    write("movement_life", MOVEMENT_LIFE)
