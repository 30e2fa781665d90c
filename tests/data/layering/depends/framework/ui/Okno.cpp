#include "framework/ui/Okno.h"

#include "config/Wykazy.h"
#include "framework/Lista.h"
