#include "core/Tas.h"

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void PrechauffeTas(std::size_t octets)
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Blocks up to a few megabytes (a decoded picture) are taken from the heap rather than mapped
    // afresh each time, and memory freed at the top of the heap stays with the program up to twice the
    // size made ready, instead of going back to the system at once.
    constexpr int kGrosBloc = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kGrosBloc);
    mallopt(M_TRIM_THRESHOLD, int(octets * 2));
    constexpr std::size_t kBloc = 256 * 1024;
    constexpr std::size_t kPage = 4096;
    std::vector<void*> blocs;
    blocs.reserve(octets / kBloc + 1);
    for (std::size_t fait = 0; fait < octets; fait += kBloc) {
        auto* bloc = static_cast<volatile char*>(std::malloc(kBloc));
        if (!bloc)
            break;
        for (std::size_t i = 0; i < kBloc; i += kPage)
            bloc[i] = 0;
        blocs.push_back(const_cast<char*>(bloc));
    }
    for (void* bloc : blocs)
        std::free(bloc);
#else
    (void)octets;
#endif
}
