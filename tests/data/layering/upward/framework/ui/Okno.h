/*
 * Forward-declares TOkno; its source file adds the include of framework/Lista.h.
 */
#pragma once

class TOkno;
