#pragma once

#include <cstddef>

// Makes `octets` of the heap ready for use: allocated, touched once and freed, with the allocator told
// to keep them. Called while the splash waits its second, it spares the main window's load the first
// touch of each fresh page of memory (about 10 µs a page on a virtual machine, a few milliseconds for
// the texts and the background picture). Nothing is done under the sanitizers, whose allocator is not
// glibc's.
void PrechauffeTas(std::size_t octets);
