/*
 * Returns freed heap memory to the system, under glibc only.
 */
#include "freedmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

void giveBack() {
#if defined(__GLIBC__)
    // Zero leaves no spare room at the heap's top.
    malloc_trim(0);
#endif
}

} // namespace FreedMemory
