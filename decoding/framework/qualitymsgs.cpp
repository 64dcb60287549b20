/*
 * Gives the quality sentences' destructors their out-of-line definitions and decodes a satellite
 * list field by field, where the header's other decoders read one field per call.
 */
#include "decoding/framework/qualitymsgs.h"

namespace quelt
{

gbsMsg_t::~gbsMsg_t() = default;
gsaMsg_t::~gsaMsg_t() = default;
gstFields_t::~gstFields_t() = default;
gstMsg_t::~gstMsg_t() = default;
pnctGstMsg_t::~pnctGstMsg_t() = default;
pnctMdeMsg_t::~pnctMdeMsg_t() = default;

bool gsaMsg_t::decodeSatIds(std::vector<unsigned> &ids) const
{
    // With indexes from 0, a count of 15 guarantees field 14, so the loop dereferences field(i)
    // without a null check.
    if (fieldCount() < 15)
        return false;
    for (unsigned i = 3; i <= 14; ++i) {
        if (field(i)->isEmpty())
            continue;
        unsigned id = 0;
        if (!decodeField(i, id))
            return false;
        ids.push_back(id);
    }
    return true;
}

} // namespace quelt
