#pragma once

// Every receiver command builder, by family.
#include "decoding/receiver/commandbuilders_antenna.h"
#include "decoding/receiver/commandbuilders_links.h"
#include "decoding/receiver/commandbuilders_navigation.h"
#include "decoding/receiver/commandbuilders_ntrip.h"
#include "decoding/receiver/commandbuilders_output.h"
#include "decoding/receiver/commandbuilders_rtk.h"
#include "decoding/receiver/commandbuilders_starfire.h"
#include "decoding/receiver/commandbuilders_system.h"
#include "decoding/receiver/commandbuilders_upload.h"
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
#include "decoding/receiver/commandbuilders_brevon.h"
#endif
