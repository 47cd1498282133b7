// Timing an engine frame against its twin side by side, for the ratio rows of the summary.
//
// Timed apart, in runs seconds away from each other, the two figures catch different moments of a
// shared machine: on a virtual machine with busy neighbours one run can be a third slower than the
// next, so a ratio of two such medians moves by more than the goals allow. Here both take turns
// inside one benchmark — a block of engine frames, a block of twin frames, again and again, which
// goes first alternating — each block on the thread's CPU clock, and the row is the median of the
// blocks' ratios: whatever the machine does to one falls on its neighbour too.
//
// The first frame of every block runs untimed: it pays for what the other left in the caches.
// Blocks are as many frames as make about a millisecond, so the clock's own cost is lost in them.
// Both sets of data stay in memory side by side: once together they outgrow the cache the cores
// share, each block reads back what the other pushed out, and the ratio says more about the two
// sizes than about either loop. So the rows are paired at the size of their goal, and how a cost
// grows with the work is read from the engine and its twin timed apart.
//
// Counters: "ratio" (the median of the blocks' engine/twin ratios), "engine us" and "twin us" (CPU
// time per timed frame of each, over the whole run).
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

void PairedFrames(benchmark::State& state, const std::function<void()>& engine, const std::function<void()>& twin);

}  // namespace bench
