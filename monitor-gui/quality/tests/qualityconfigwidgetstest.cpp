#include "monitor-gui/quality/tests/qualitytestsupport.h"
