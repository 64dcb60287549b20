#include "geodesy/core/tests/fakeplugin/otherinterfaceplugin.h"
