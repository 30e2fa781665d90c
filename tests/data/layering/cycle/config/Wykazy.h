/*
 * Forward-declares TWykazy; Lista.cpp in this tree's framework directory includes it.
 */
#pragma once

class TWykazy;
