#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace quelt
{

enum ntripCarrierType_t : uint32_t { ntripCarrierNone = 0, ntripCarrierL1 = 1, ntripCarrierL1L2 = 2 };
enum ntripSolutionType_t : uint32_t { ntripSolutionSingle = 0, ntripSolutionNetwork = 1 };
enum ntripAuthType_t : uint32_t { ntripAuthNone = 0, ntripAuthBasic = 1, ntripAuthDigest = 2 };

// "None", "L1", "L1L2"; "Single", "Network"; "None", "Basic", "Digest";
// "Unknown" for any other value.
std::ostream &operator<<(std::ostream &os, ntripCarrierType_t value);
std::ostream &operator<<(std::ostream &os, ntripSolutionType_t value);
std::ostream &operator<<(std::ostream &os, ntripAuthType_t value);

// One ";"-separated record of an NTRIP source table. Every accessor is false
// for a missing or empty field and leaves its output alone then.
class ntripRecordDecoder_t
{
public:
    ntripRecordDecoder_t();
    ntripRecordDecoder_t(const ntripRecordDecoder_t &other);
    ntripRecordDecoder_t &operator=(const ntripRecordDecoder_t &other);
    virtual ~ntripRecordDecoder_t();

    // Splits the record; it is passed with its line end, which ends the last field.
    void init(const char *data, unsigned length);

    unsigned fieldCount() const;
    // Null when `index` is not below fieldCount() or the field is empty.
    const std::string *fieldAt(unsigned index) const;

    bool decodeField(unsigned index, std::string &value) const;
    bool decodeField(unsigned index, unsigned &value) const; // decimal
    bool decodeField(unsigned index, float &value) const;
    // "N" false, "Y" true.
    bool decodeYN(unsigned index, bool &value) const;
    // 0 false, 1 true.
    bool decodeOneZero(unsigned index, bool &value) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

// The fields of a stream ("STR") record.
class ntripStreamDecoder_t : public ntripRecordDecoder_t
{
public:
    ntripStreamDecoder_t() = default;
    ntripStreamDecoder_t(const ntripStreamDecoder_t &other) = default;
    ntripStreamDecoder_t &operator=(const ntripStreamDecoder_t &other) = default;
    ~ntripStreamDecoder_t() override = default;

    bool decodeMountPoint(std::string &value) const { return decodeField(1, value); }
    bool decodeIdentifier(std::string &value) const { return decodeField(2, value); }
    bool decodeFormat(std::string &value) const { return decodeField(3, value); }
    bool decodeFormatDetail(std::string &value) const { return decodeField(4, value); }
    bool decodeCarrierType(ntripCarrierType_t &value) const;
    bool decodeNavSystem(std::string &value) const { return decodeField(6, value); }
    bool decodeNetwork(std::string &value) const { return decodeField(7, value); }
    bool decodeCountry(std::string &value) const { return decodeField(8, value); }
    // Degrees as written.
    bool decodeLatitude(float &value) const { return decodeField(9, value); }
    bool decodeLongitude(float &value) const { return decodeField(10, value); }
    bool decodeGgaRequired(bool &value) const { return decodeOneZero(11, value); }
    bool decodeSolutionType(ntripSolutionType_t &value) const;
    bool decodeGenerator(std::string &value) const { return decodeField(13, value); }
    bool decodeEncoding(std::string &value) const { return decodeField(14, value); }
    bool decodeAuthType(ntripAuthType_t &value) const;
    bool decodeFee(bool &value) const { return decodeYN(16, value); }
    bool decodeBitrate(unsigned &value) const { return decodeField(17, value); }
    bool decodeMisc(std::string &value) const { return decodeField(18, value); }
};

} // namespace quelt
