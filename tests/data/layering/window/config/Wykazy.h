/*
 * Forward-declares TWykazy; Wykazy.cpp beside it also includes the header of TOkno.
 */
#pragma once

class TWykazy;
