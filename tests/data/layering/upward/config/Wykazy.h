/*
 * Forward-declares TWykazy for Wykazy.cpp, which includes nothing besides this header.
 */
#pragma once

class TWykazy;
