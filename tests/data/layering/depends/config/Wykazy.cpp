#include "config/Wykazy.h"

#include "framework/Lista.h"
