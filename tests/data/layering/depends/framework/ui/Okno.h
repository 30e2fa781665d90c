/*
 * Forward-declares TOkno; the includes of config and Lista are in Okno.cpp.
 */
#pragma once

class TOkno;
