#include "framework/ui/Okno.h"

#include "framework/Lista.h"
