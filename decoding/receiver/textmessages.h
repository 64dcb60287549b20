#pragma once

// Every text message view, by family. The processing views (A2DA) and the
// antenna list have headers of their own.
#include "decoding/receiver/textmessages_antenna.h"
#include "decoding/receiver/textmessages_links.h"
#include "decoding/receiver/textmessages_navigation.h"
#include "decoding/receiver/textmessages_ntrip.h"
#include "decoding/receiver/textmessages_output.h"
#include "decoding/receiver/textmessages_rtk.h"
#include "decoding/receiver/textmessages_starfire.h"
#include "decoding/receiver/textmessages_system.h"
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
#include "decoding/receiver/textmessages_brevon.h"
#endif
