#pragma once

#include <cstdint>

// Receives the reports of the tag search of a ByteData.
class ByteDataListener {
public:
    virtual ~ByteDataListener() = default;

    // The tag was found exactly once, at location_int (the tag's own position).
    virtual void on_byte_data_pattern_location_found(std::uint32_t pattern_int,
                                                     std::uint64_t location_int) = 0;
    // The word that follows the tag was read.
    virtual void on_byte_data_pattern_value_found(std::uint32_t pattern_int,
                                                  std::uint32_t value_int) = 0;
};
