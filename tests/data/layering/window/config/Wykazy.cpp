#include "config/Wykazy.h"

#include "framework/ui/Okno.h"
