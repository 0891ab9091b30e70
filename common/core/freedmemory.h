#pragma once

// The memory that the program has freed but its allocator still keeps for later
// blocks: given back to the system at a moment when nothing needs it soon.
namespace FreedMemory {

void giveBack();

} // namespace FreedMemory
