/*
 * Forward-declares TLista for Lista.cpp, whose only include is this header.
 */
#pragma once

class TLista;
