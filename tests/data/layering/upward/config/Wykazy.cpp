#include "config/Wykazy.h"
