/*
 * Forward-declares TLista, which config/Wykazy.cpp and framework/ui/Okno.cpp also include.
 */
#pragma once

class TLista;
