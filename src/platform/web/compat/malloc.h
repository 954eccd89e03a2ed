// The browser's allocator (dlmalloc) has these, but its libc's header does
// not declare them.
#pragma once
#include_next <malloc.h>

#ifdef __cplusplus
extern "C" {
#endif
int malloc_trim(size_t pad);
int mallopt(int param, int value);
#ifdef __cplusplus
}
#endif

#ifndef M_MMAP_THRESHOLD
#define M_MMAP_THRESHOLD (-3)  // dlmalloc's number
#endif
