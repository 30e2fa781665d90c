#pragma once

// The silent stop lives with the connection, whose service-password check raises it; the framework's
// windows and operations know it by this header.
#include "platform/qordb/QORPrzerwanie.h"
