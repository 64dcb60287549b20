#pragma once

#include "protocols/nmea/decoder.h"
#include "protocols/nmea/nmea.h"

#include <string>

namespace zorvnmea_test
{

// One decoded sentence whose text lives as long as the decoder reads it.
class sentence_t
{
public:
    explicit sentence_t(const std::string &text) : m_text(text)
    {
        m_decoder.decode(m_text.data(), static_cast<unsigned>(m_text.size()));
    }
    sentence_t(const sentence_t &) = delete;
    sentence_t &operator=(const sentence_t &) = delete;

    const zorvnmea::decoder_t *get() const { return &m_decoder; }
    zorvnmea::decoder_t &decoder() { return m_decoder; }
    zorvnmea::nmea_t view() const { return zorvnmea::nmea_t(&m_decoder); }

private:
    std::string m_text;
    zorvnmea::decoder_t m_decoder;
};

} // namespace zorvnmea_test
