#include "decoding/receiver/commandbuilders_brevon.h"
