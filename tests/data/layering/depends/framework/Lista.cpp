#include "framework/Lista.h"
