/*
 * Forward-declares TLista; Okno.cpp, one directory below in ui, includes it.
 */
#pragma once

class TLista;
