/*
 * Forward-declares TWykazy and includes nothing, so including it pulls in no other header.
 */
#pragma once

class TWykazy;
