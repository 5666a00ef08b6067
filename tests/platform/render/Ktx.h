#pragma once

#include <cstdint>
#include <string>

namespace pellamor {

/// A KTX file of 4 by 4 red pixels (0xff0202).
inline std::string redKtx() {
    const std::uint32_t header[] = {0x04030201, 0, 1, 0, 0x9274, 0x1907, 4, 4, 0, 0, 1, 1, 0, 8};
    return std::string("\xabKTX 11\xbb\r\n\x1a\n") + std::string(reinterpret_cast<const char*>(header), sizeof header) +
           std::string("\xff\0\0\0\0\0\0\0", 8);
}

}  // namespace pellamor
