#include "framework/Lista.h"

#include "config/Wykazy.h"
