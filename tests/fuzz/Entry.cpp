// The libFuzzer program of one target, which the build names with PELLAMOR_FUZZ_TARGET.
#include "fuzz/Fuzzers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(pellamor::fuzz::PELLAMOR_FUZZ_TARGET(data, size));
    return 0;
}
