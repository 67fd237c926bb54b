// The primary index (.PX) of a keyed table: a tree of index blocks whose
// lowest level holds, for every data block in chain order, the key of its
// first record, the block number and its record count; each higher level
// holds the first key, block number and record count of the blocks below.
// The root is block 1; the levels follow it downwards, all blocks chained.
// The engine never reads records through it: it rebuilds the index from the
// data file after every change, so that other programs find it current.
#pragma once

#include "tables/DataFile.h"

namespace vx::paradox {

// The whole .PX image for the data file (its header fields, key and block size).
std::vector<uint8_t> BuildPrimaryIndex(const DataFile& data);

// Checks a .PX image against its data file's header; raises ECorruptTable.
void CheckPrimaryIndex(const ByteView& file, const TableHeader& data);

}  // namespace vx::paradox
