#pragma once

// One set of sources builds the decoder of every receiver model: yorra (the
// default), kestal, lunder and brevon. A model's library defines
// QUELT_RECEIVER_MODEL_<MODEL> for itself and for every target that links it;
// the model's namespace and the two scanner names that carry the model then
// take the place of yorra's, so that all four libraries can live in one
// process. Every header of the decoder includes this one before it opens its
// namespace.
#if defined(QUELT_RECEIVER_MODEL_KESTAL)
#define yorra kestal
#define yorraMessage kestalMessage
#define decodeyorra decodekestal
#define QUELT_RECEIVER_SLOT_COUNT 128
#define QUELT_RECEIVER_MODEL_LUNDER_ONLY 0
#define QUELT_RECEIVER_MODEL_BREVON_ONLY 0
#elif defined(QUELT_RECEIVER_MODEL_LUNDER)
#define yorra lunder
#define yorraMessage lunderMessage
#define decodeyorra decodelunder
#define QUELT_RECEIVER_SLOT_COUNT 125
#define QUELT_RECEIVER_MODEL_LUNDER_ONLY 1
#define QUELT_RECEIVER_MODEL_BREVON_ONLY 0
#elif defined(QUELT_RECEIVER_MODEL_BREVON)
#define yorra brevon
#define yorraMessage brevonMessage
#define decodeyorra decodebrevon
#define QUELT_RECEIVER_SLOT_COUNT 142
// Brevon's names of two binary views.
#define msg_meas1b_t msg_meas_1b_t
#define msg_starfire_alm1b_t msg_starfire_alm_1b_t
#define QUELT_RECEIVER_MODEL_LUNDER_ONLY 0
#define QUELT_RECEIVER_MODEL_BREVON_ONLY 1
#else
#define QUELT_RECEIVER_SLOT_COUNT 128
#define QUELT_RECEIVER_MODEL_LUNDER_ONLY 0
#define QUELT_RECEIVER_MODEL_BREVON_ONLY 0
#endif

// Yorra and kestal: the full catalogue, with the modems and the leap-second
// report that lunder and brevon lack.
#define QUELT_RECEIVER_MODEL_YORRA_FAMILY                                                                    \
    (!QUELT_RECEIVER_MODEL_LUNDER_ONLY && !QUELT_RECEIVER_MODEL_BREVON_ONLY)
