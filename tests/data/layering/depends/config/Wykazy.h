/*
 * Forward-declares TWykazy; both Wykazy.cpp and framework/ui/Okno.cpp include this header.
 */
#pragma once

class TWykazy;
