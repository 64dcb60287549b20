#pragma once

#include "decoding/receiver/commandbuilders_common.h"
